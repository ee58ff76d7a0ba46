// Many keys of one profile file changed as one: the writes go to a copy of the file
// held in memory, and the file is replaced (through a temporary file and a rename)
// only when every write went through, so a configuration or a packed game is never
// left half written.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qv {

namespace profile {
class ProfileDocument;
}

class ProfileBatch {
public:
    // Reads `file` (or starts from nothing when there is none yet). A file that
    // exists but cannot be read fails the batch at once.
    explicit ProfileBatch(std::string file);
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // One key into the copy; after the first failure the rest are skipped.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // Replaces the file with the copy. Returns "" or what went wrong (then the file
    // is as it was before the batch).
    std::string Commit();

private:
    std::string file_, why_;
    std::unique_ptr<profile::ProfileDocument> doc_;
};

}  // namespace qv
