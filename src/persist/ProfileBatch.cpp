/*
 * Carries one error text, why_, from the constructor through the writes to Commit. doc_ stays null
 * when the read failed, so why_ must be tested before doc_ is used.
 */
#include "persist/ProfileBatch.h"

#include "persist/ProfileDocument.h"
#include "persist/ProfileLines.h"
#include "persist/SafeFile.h"

namespace qv {

ProfileBatch::ProfileBatch(std::string file) : file_(std::move(file)) {
    std::string contents;
    why_ = profile::ReadProfileText(file_, contents);
    if (why_.empty()) doc_ = std::make_unique<profile::ProfileDocument>(contents);
}

// Defined here because unique_ptr can destroy only a complete ProfileDocument.
ProfileBatch::~ProfileBatch() = default;

void ProfileBatch::Write(std::string_view section, std::string_view key, std::string_view value) {
    if (why_.empty()) why_ = doc_->Set(section, key, value);
}

std::string ProfileBatch::Commit() {
    if (why_.empty()) why_ = ReplaceFile(file_, doc_->Text());
    return why_;
}

}  // namespace qv
