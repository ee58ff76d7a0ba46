// Many keys of one profile file changed as one: the writes go to a copy beside the
// file, and the copy is renamed over the file only when every write went through,
// so a configuration or a packed game is never left half written.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class ProfileBatch {
public:
    // Copies `file` (or starts from nothing when there is none yet). A file that
    // exists but cannot be read fails the batch at once.
    explicit ProfileBatch(std::string file);
    ~ProfileBatch();  // an uncommitted copy is removed
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // One key into the copy; after the first failure the rest are skipped.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // Renames the copy over the file. Returns "" or what went wrong (then the file
    // is as it was before the batch).
    std::string Commit();

private:
    std::string file_, temp_, why_;
};

}  // namespace qv
