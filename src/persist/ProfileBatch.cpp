#include "persist/ProfileBatch.h"

#include <filesystem>

#include "persist/Profile.h"
#include "persist/SafeFile.h"

namespace qv {

ProfileBatch::ProfileBatch(std::string file) : file_(std::move(file)) {
    std::string contents;
    std::error_code ec;
    if (std::filesystem::exists(file_, ec) && !ReadWholeFile(file_, contents)) {
        why_ = "it cannot be read";
        return;
    }
    why_ = WriteBeside(file_, contents, temp_);
}

ProfileBatch::~ProfileBatch() {
    if (!temp_.empty()) DiscardTemp(temp_);
}

void ProfileBatch::Write(std::string_view section, std::string_view key, std::string_view value) {
    if (!why_.empty()) return;
    why_ = WritePrivateProfileString(section, key, value, temp_);
}

std::string ProfileBatch::Commit() {
    if (why_.empty()) {
        why_ = MoveOver(temp_, file_);
        temp_.clear();  // renamed, or removed by MoveOver
    }
    return why_;
}

}  // namespace qv
