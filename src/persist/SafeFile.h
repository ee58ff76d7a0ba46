// Player files are never overwritten in place. A new version is written beside the
// old one under a temporary name, flushed to the disk, and only then renamed over
// it, so a crash, a kill or a full disk leaves either the old file or the new one,
// never half of either.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

// A file and what it is to hold, for replacing several as one.
struct NewContents {
    std::string path;
    std::string_view contents;
};

// Replaces every file of `files` (all in one folder) as one: each is written whole
// beside its old version first, then a small marker naming every pair of temporary
// and file is flushed to the disk, the temporaries are renamed, and the marker goes.
// A kill at any moment leaves either all the old files or, once the marker is on the
// disk, everything FinishReplacements needs to put all the new ones in place.
// Returns "" or what went wrong: the old files are then as they were, unless a
// rename itself failed part-way, which leaves the marker for the next look at the
// folder to finish.
std::string ReplaceTogether(const std::vector<NewContents>& files);

// Finishes the replacements a kill interrupted in `folder` (the renames its markers
// name; a marker whose temporaries are gone was already done and is removed), then
// removes the temporaries no marker names, of files ending in one of `endings`
// (".QVW") and of the markers. Other files are never touched. While another game is
// committing in the folder nothing is done: its temporaries are not stray.
void FinishReplacements(const std::string& folder, std::initializer_list<std::string_view> endings);

// The whole file, or false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& contents);

}  // namespace qv
