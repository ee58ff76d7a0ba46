// Player files are never overwritten in place. A new version is written beside the
// old one under a temporary name, flushed to the disk, and only then renamed over
// it, so a crash, a kill or a full disk leaves either the old file or the new one,
// never half of either.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Writes `contents` to a fresh temporary file in the folder of `path` and flushes
// it to the disk; `temp` receives its name. Returns "" or what went wrong (the
// temporary is then removed).
std::string WriteBeside(const std::string& path, std::string_view contents, std::string& temp);
// Renames a temporary written by WriteBeside over `path`; returns "" or the reason.
std::string MoveOver(const std::string& temp, const std::string& path);
// Removes a temporary that will not be used.
void DiscardTemp(const std::string& temp);
// Both steps for one file.
std::string ReplaceFile(const std::string& path, std::string_view contents);

// The whole file, or false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& contents);

}  // namespace qv
