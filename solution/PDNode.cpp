/*
 * Carries the behaviour shared by the entries of the solution tree: the name, the path on disk,
 * the file object made from it and the last error. setParent, detach and rename go through the
 * virtual updatePath, here a call of assignPath, which rebuilds the path from the parent's path
 * and the node's name. Queries about the disk go through file(), so a node with an empty path
 * answers them with false. Operations such as child, create and remove do nothing here and are
 * left to derived kinds; buildByRule combines exists and create for them.
 */
#include "solution/PDNode.h"

#include "io/PathUtils.h"
#include "io/SysFile.h"
#include "platform/FileSystem.h"
#include "solution/PDDirectory.h"
#include "solution/PDError.h"

#include <cstdio>
#include <cstring>

namespace {

void realSleep(unsigned milliseconds) { sleepMilliseconds(milliseconds); }
// Never null: setSleeper puts realSleep in place of a null argument, so wait can call it
// unchecked.
pdnode_detail::testing::Sleeper g_sleeper = &realSleep;

// Copies a text into a buffer of PDNode::kTextBufferSize, cut to fit.
void copyText(char* buffer, const char* text) {
    std::snprintf(buffer, PDNode::kTextBufferSize, "%s", text ? text : "");
}

// Formats into a small buffer first and allocates only when needed. snprintf returns the length
// without the terminator: 63 characters still fit the 64 bytes, while 64 need a second pass into
// 65 bytes, after which resize drops the terminator.
std::string formatted(const char* format, const char* name, unsigned index) {
    char small[64];
    int n = std::snprintf(small, sizeof small, format, name, index);
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < sizeof small) return small;
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(&out[0], out.size(), format, name, index);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

}  // namespace

namespace pdnode_detail {
namespace testing {
Sleeper setSleeper(Sleeper sleeper) {
    Sleeper previous = g_sleeper;
    g_sleeper = sleeper ? sleeper : &realSleep;
    return previous;
}
}  // namespace testing
void wait(unsigned milliseconds) { g_sleeper(milliseconds); }
}  // namespace pdnode_detail

bool isLinkInPlace(const char* path) {
    if (!path || !*path) return false;
    std::string p(path);
    // Trailing slashes go first, since a path ending in '/' makes the system follow the link and
    // report its target; "/" itself stays whole.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    platform::FileStatus st;
    return platform::linkStatus(p.c_str(), st) == 0 && (st.mode & platform::kTypeMask) == platform::kTypeSymlink;
}

PDNode::PDNode(const char* name, int access, int index) : index_(index), access_(access) {
    const char* base = name ? name : "";
    // Index 0 counts too: "part" with 0 becomes "part_0", while -1 leaves the name as it is.
    name_ = index >= 0 ? indexedName(base, static_cast<unsigned>(index)) : std::string(base);
    // A node without a parent has its own name as path until updatePath
    // runs; a name that does not fit gives no path at all.
    if (name_.size() < kTextBufferSize && name_.size() <= SysFile::kMaxPathLength)
        copyText(path_, name_.c_str());
    else
        path_[0] = '\0';
    errorText_[0] = '\0';
}

// Defined here, where SysFile is a complete type; the unique_ptr member could not delete it from
// the header, which only declares the class.
PDNode::~PDNode() = default;

PDNode* PDNode::child(int) { return nullptr; }
PDNode* PDNode::childAt(int) { return nullptr; }
const char* PDNode::path() const { return path_; }

void PDNode::setParent(PDDirectory* directory) {
    parent_ = directory;
    updatePath();
}

void PDNode::detach() {
    parent_ = nullptr;
    // The file object still names the place under the old parent; dropping it makes file() build
    // one from the new path.
    file_.reset();
    updatePath();
}

PDNode* PDNode::detachChild(int) { return nullptr; }
void PDNode::removeChild(PDNode*) {}
int PDNode::appendChild(PDNode*) { return 0; }

bool PDNode::exists() {
    SysFile* f = file();
    return f && f->exists();
}

int PDNode::create() { return 0; }
void PDNode::releaseFiles() { file_.reset(); }
int PDNode::copyTo(const char*, int) { return 0; }
int PDNode::copyFrom(const char*, int) { return 0; }
int PDNode::build() { return 0; }
int PDNode::remove() { return 0; }
int PDNode::purgeResults() { return 1; }
void PDNode::writeHeader() {}
void PDNode::readHeader() {}
int PDNode::isLocked(int) { return 0; }
void PDNode::updatePath() { assignPath(true); }

void PDNode::assignPath(bool asDirectory) {
    // Cleared first, so that each early return below leaves the node without a path instead of
    // with its old one.
    path_[0] = '\0';
    bool joined;
    if (parent_) {
        // Below an empty parent path a join would name "/name/" at the root
        // of the file system: the whole subtree stays without a path.
        const char* parentPath = parent_->path();
        if (!parentPath[0] || !isEntryName(name_.c_str())) return;
        joined = asDirectory ? joinDirectoryPath(parentPath, name_.c_str(), path_)
                             : joinPath(parentPath, name_.c_str(), path_);
    } else {
        if (name_.empty()) return;
        joined = asDirectory ? joinDirectoryPath(name_.c_str(), "", path_) : joinPath(name_.c_str(), "", path_);
    }
    if (!joined) path_[0] = '\0';
}

// Present on disk gives 1 whatever the access; a missing entry gives create's result for access 0,
// and 0 for access 1 or 2.
int PDNode::buildByRule() {
    if (exists())
        status_ = 1;
    else if (access_ == 0)
        status_ = create();
    else
        status_ = 0;
    return status_;
}

SysFile* PDNode::file() {
    if (!file_ && path_[0]) file_ = std::make_unique<SysFile>(path_);
    return file_.get();
}

bool PDNode::hasFile() { return file() != nullptr; }

bool PDNode::reopenFile() {
    if (!path_[0]) return false;
    file_ = std::make_unique<SysFile>(path_);
    return true;
}

// Changes the node only: the entry on disk keeps its old name, and the file object stands for the
// new path from here on.
void PDNode::rename(const char* newName) {
    name_ = newName ? newName : "";
    updatePath();
    if (path_[0])
        file_ = std::make_unique<SysFile>(path_);
    else
        file_.reset();
}

bool PDNode::isWritable() {
    SysFile* f = file();
    return f && f->isWritable();
}

bool PDNode::isReadable() {
    SysFile* f = file();
    return f && f->isReadable();
}

bool PDNode::isUnchanged(std::int64_t modificationTime, std::int64_t size) {
    SysFile* f = file();
    return f && f->modificationTime() == modificationTime && f->size() == size;
}

void PDNode::recordError(const PDError& error, const char*) { setError(error.code(), error.detail().c_str()); }

void PDNode::setError(int code, const char* text) {
    errorCode_ = code;
    copyText(errorText_, text);
}

std::string PDNode::indexedName(const char* name, unsigned index) { return formatted("%s_%-u", name ? name : "", index); }

std::string PDNode::valuedName(const char* name, float value) {
    char number[48];
    std::snprintf(number, sizeof number, "%-.5e", static_cast<double>(value));
    return std::string(name ? name : "") + "_" + number;
}

bool PDNode::scenarioPath(const char* directory, unsigned scenario, std::string& out) {
    // Cleared before anything can fail. For "run/" and scenario 2 the two joins give
    // "run/DataSets/" and then "run/DataSets/Scenario_2/".
    out.clear();
    char dataSets[SysFile::kMaxPathLength + 1];
    char result[SysFile::kMaxPathLength + 1];
    if (!joinDirectoryPath(directory, "DataSets", dataSets)) return false;
    const std::string leaf = scenario == 0 ? std::string("BaseSolution") : indexedName("Scenario", scenario);
    if (!joinDirectoryPath(dataSets, leaf.c_str(), result)) return false;
    out = result;
    return true;
}

bool PDNode::isEntryName(const char* name) {
    if (!name || !*name) return false;
    if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) return false;
    return !std::strchr(name, '/') && !std::strchr(name, '\\');
}
