#include "solution/PDReplacingFile.h"

#include "io/SysFile.h"
#include "platform/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace {
// Appended to the target's name; a leftover of a crashed write is simply
// overwritten by the next one.
constexpr const char* kScratchSuffix = ".~new";
}  // namespace

PDReplacingFile::PDReplacingFile(const char* path, int textFlag) : target_(path ? path : "") {
    if (target_.empty() || target_.back() == '/') return;
    scratchPath_ = target_ + kScratchSuffix;
    if (scratchPath_.size() > SysFile::kMaxPathLength) return;
    auto scratch = std::make_unique<SysFile>(scratchPath_.c_str());
    if (!scratch->isValid()) return;
    // Whatever an earlier write left at the scratch name goes first, a link
    // as the link itself: opening would write through a link, even one that
    // points nowhere, and put the data outside the directory and the link
    // in the target's place. What cannot be removed fails the write; a
    // directory there is not ours to remove, and opening refuses it.
    platform::FileStatus left;
    if (platform::linkStatus(scratchPath_.c_str(), left) == 0 &&
        (left.mode & platform::kTypeMask) != platform::kTypeDirectory && !platform::removeFile(scratchPath_.c_str()))
        return;
    if (!scratch->open(1, textFlag)) return;
    scratch_ = std::move(scratch);
}

PDReplacingFile::~PDReplacingFile() {
    if (!scratch_ || committed_) return;
    scratch_->close();
    scratch_->remove();
}

bool PDReplacingFile::commit() {
    if (!scratch_ || committed_) return false;
    const bool closed = scratch_->close();
    std::error_code ec;
    if (closed) std::filesystem::rename(scratchPath_, target_, ec);
    if (!closed || ec) {
        scratch_->remove();
        scratch_.reset();
        return false;
    }
    committed_ = true;
    return true;
}
