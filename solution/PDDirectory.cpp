/*
 * Keeps a list of owned child nodes and carries out the disk work of the directory they hang from:
 * creating, copying, replacing, emptying and removing it. The copy calls first settle one source
 * and one target, then check, clear and copy in that order, so a failed check leaves the disk as
 * it was. A status of 0, set by the constructor and by clearChildren, makes them answer 0 without
 * touching the disk. Copies and removals that fail are thrown, while lookups answer null or false.
 */
#include "solution/PDDirectory.h"

#include "io/DirectoryScanner.h"
#include "io/SysFile.h"
#include "platform/FileSystem.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

constexpr unsigned kAwaitWait = 1000;
constexpr int kAwaitTries = 3;
constexpr unsigned kRemoveWait = 100;
constexpr int kRemoveTries = 3;

// The file layer's tree copy; its errors count as a failed copy.
bool copyTreeOf(SysFile& source, const char* target) {
    // Only filesystem_error becomes false, which the callers turn into PDECannotCopy; an exception
    // of another type, such as std::bad_alloc, passes through.
    try {
        return source.copyTree(target);
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
}

bool isDirectoryPath(const std::string& path) {
    SysFile f(path.c_str());
    return f.isValid() && f.isDirectory();
}

}  // namespace

PDDirectory::PDDirectory(const char* name, int access, int index) : PDNode(name, access, index) { setStatus(0); }

// Inside the destructor this call reaches this class's own clearChildren, not an override, because
// the derived part is already gone.
PDDirectory::~PDDirectory() { clearChildren(); }

// Walks the list while counting the position down to 0, so the cost grows with the position; one
// at or past the end runs out of children and gives null.
PDNode* PDDirectory::child(int position) {
    if (position < 0) return nullptr;
    for (auto& c : children_) {
        if (position-- == 0) return c.get();
    }
    return nullptr;
}

PDNode* PDDirectory::childAt(int position) { return child(position); }

PDNode* PDDirectory::detachChild(int position) {
    PDNode* node = child(position);
    if (node) removeChild(node);
    return node;
}

// Takes the node out of the list without deleting it: release() has to come before erase, which
// would otherwise destroy the node through its unique_ptr. detachChild relies on this to hand back
// a live node, which its caller must then delete or append elsewhere.
void PDDirectory::removeChild(PDNode* node) {
    if (!node) return;
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == node) {
            // The caller owns the node from here on.
            it->release();
            children_.erase(it);
            break;
        }
    }
    node->detach();
}

int PDDirectory::appendChild(PDNode* node) {
    if (!node) return 0;
    int position = 0;
    for (auto& c : children_) {
        if (c.get() == node) return position;
        ++position;
    }
    // The former parent lets go first, because two lists each holding a unique_ptr to the node
    // would delete it twice.
    if (node->parent() && node->parent() != this) node->parent()->removeChild(node);
    children_.emplace_back(node);
    node->setParent(this);
    return static_cast<int>(children_.size()) - 1;
}

void PDDirectory::addChild(PDNode* node) {
    if (!node) return;
    for (auto& c : children_) {
        if (c.get() == node) return;
    }
    if (node->parent() && node->parent() != this) node->parent()->removeChild(node);
    children_.emplace_front(node);
    node->setParent(this);
}

// With access 0 the directory is made here and checked afterwards. With another access it is only
// polled for, three times with a wait of 1000 before each look, and the answer is 0 when it has
// still not appeared.
int PDDirectory::create() {
    if (exists()) return 1;
    if (access() == 0) {
        SysFile* f = file();
        if (!f) throw PDECannotCreate("NULL file");
        f->makeDirectory();
        return f->exists() ? 1 : 0;
    }
    // Somebody else makes this directory: give them a little time.
    for (int i = 0; i < kAwaitTries; ++i) {
        pdnode_detail::wait(kAwaitWait);
        if (exists()) return 1;
    }
    return 0;
}

void PDDirectory::releaseFiles() {
    for (auto& c : children_)
        c->releaseFiles();
    PDNode::releaseFiles();
}

int PDDirectory::copyTo(const char* destination, int exactPath) {
    if (status() == 0) return 0;
    char target[SysFile::kMaxPathLength + 1];
    bool joined;
    // An exact path is used as given if it fits: the buffer has one place more than kMaxPathLength
    // for the terminator that strcpy writes. A null destination leaves joined false and ends in
    // PDECannotCopy.
    if (exactPath) {
        joined = destination && std::strlen(destination) <= SysFile::kMaxPathLength;
        if (joined) std::strcpy(target, destination);
    } else {
        joined = joinDirectoryPath(destination, name(), target);
    }
    if (!joined || !target[0]) throw PDECannotCopy(path());
    // The target is cleared before the copy. Nothing is removed unless this
    // tree is there to be copied and lies apart from the target: copied onto
    // itself, into its own subtree or into a directory that holds it, the
    // clearing would take the source with it.
    SysFile* f = file();
    if (!f || !f->isDirectory() || treesOverlap(path(), target)) throw PDECannotCopy(path());
    // An existing target is removed whole rather than copied over, so files found only there do
    // not survive.
    SysFile existing(target);
    if (existing.exists()) {
        if (isLinkInPlace(target) || !existing.removeDirectory()) throw PDECannotDelete(target);
    }
    if (!copyTreeOf(*f, target)) throw PDECannotCopy(path());
    return 1;
}

int PDDirectory::copyFrom(const char* source, int move) {
    if (status() == 0) return 0;
    char sourceTree[SysFile::kMaxPathLength + 1];
    if (!joinDirectoryPath(source, name(), sourceTree)) throw PDECannotCopy(source ? source : "");
    return replaceTreeFrom(sourceTree, move);
}

int PDDirectory::copyFromPath(const char* source, int move) {
    if (status() == 0) return 0;
    return replaceTreeFrom(source ? source : "", move);
}

int PDDirectory::replaceTreeFrom(const std::string& sourceTree, int move) {
    // The tree here is wiped before the copy: make sure there is something
    // to copy first, and that it lies apart from this tree, so a missing or
    // overlapping source never costs the existing data.
    if (!path()[0] || sourceTree.empty() || !isDirectoryPath(sourceTree) ||
        treesOverlap(sourceTree.c_str(), path()))
        throw PDECannotCopy(sourceTree);
    if (exists()) {
        if (isLinkInPlace(path()) || !file()->removeDirectory()) throw PDECannotDelete(path());
        reopenFile();
    }
    SysFile from(sourceTree.c_str());
    if (!copyTreeOf(from, path())) throw PDECannotCopy(sourceTree);
    // The source goes only after the copy has succeeded, and the answer stays 1 even when the
    // source cannot be removed.
    if (move) from.removeDirectory();
    return 1;
}

int PDDirectory::build() { return buildByRule(); }

// A directory that is already gone counts as removed. Otherwise up to three tries are made with a
// wait of 100 after each, the successful one included, and reopenFile runs before either the
// result or the exception.
int PDDirectory::remove() {
    if (!exists()) return 1;
    if (isLinkInPlace(path())) throw PDECannotDelete(name());
    for (int i = 0; i < kRemoveTries; ++i) {
        bool removed = file()->removeDirectory();
        pdnode_detail::wait(kRemoveWait);
        if (removed) {
            reopenFile();
            return 1;
        }
    }
    reopenFile();
    throw PDECannotDelete(name());
}

int PDDirectory::purgeResults() { return deleteFiles(); }

// The own path is assigned before the children are visited, so they find the new parent path when
// they update theirs.
void PDDirectory::updatePath() {
    assignPath(true);
    for (auto& c : children_)
        c->updatePath();
}

// Deletes the child nodes, so pointers obtained earlier from child, findChild or createFile must
// not be used afterwards.
void PDDirectory::clearChildren() {
    children_.clear();
    setStatus(0);
}

PDNode* PDDirectory::findChild(const char* name) {
    if (!name) return nullptr;
    for (auto& c : children_) {
        if (!std::strcmp(c->name(), name)) return c.get();
    }
    return nullptr;
}

PDNode* PDDirectory::findNode(const char* name) { return findChild(name); }

PDNode* PDDirectory::findChild(int kind, int index) {
    for (auto& c : children_) {
        if (c->kind() == kind && c->index() == index) return c.get();
    }
    return nullptr;
}

// The starting child must match both kind and index, but the neighbour only the kind. With
// children (kind 1, index 0), (2, 0), (1, 5), a call with 1, 0 and direction 1 passes over the
// second and returns the third. A missing start, no neighbour or another direction gives null.
PDNode* PDDirectory::stepChild(int kind, int index, int direction) {
    auto match = std::find_if(children_.begin(), children_.end(), [&](const std::unique_ptr<PDNode>& c) {
        return c->kind() == kind && c->index() == index;
    });
    if (match == children_.end()) return nullptr;
    if (direction == 0) return match->get();
    if (direction == 1) {
        for (auto it = std::next(match); it != children_.end(); ++it) {
            if ((*it)->kind() == kind) return it->get();
        }
        return nullptr;
    }
    if (direction == -1) {
        for (auto it = match; it != children_.begin();) {
            --it;
            if ((*it)->kind() == kind) return it->get();
        }
        return nullptr;
    }
    return nullptr;
}

int PDDirectory::deleteFiles() {
    if (!path()[0]) return 0;
    SysFile* f = file();
    if (!f->exists()) return 1;  // nothing there, nothing left to delete
    if (isLinkInPlace(path()) || !f->isDirectory()) return 0;
    // Entry names are appended straight to this copy, so the path has to end in a separator
    // already.
    const std::string directory = path();
    DirectoryScanner scanner;
    scanner.open(directory.c_str(), nullptr);
    const char* entry = scanner.findFirst();
    // A directory always lists "." and "..": no entry at all means it could
    // not be listed, and its files are still there.
    int result = entry ? 1 : 0;
    for (; entry; entry = scanner.findNext()) {
        if (!std::strcmp(entry, ".") || !std::strcmp(entry, "..")) continue;
        // The entry goes by its bare name below this directory; only regular
        // files themselves are removed, never what a link points to.
        const std::string full = directory + entry;
        platform::FileStatus st;
        // An entry whose status cannot be read is passed over without changing the result, and so
        // are subdirectories.
        if (platform::linkStatus(full.c_str(), st) != 0) continue;
        if ((st.mode & platform::kTypeMask) != platform::kTypeRegular) continue;
        // The first failure ends the run: files removed before it stay gone, and leaving by break
        // still lets the scanner be closed.
        if (!platform::removeFile(full.c_str())) {
            result = 0;
            break;
        }
    }
    scanner.close();
    return result;
}

// The node is appended before build runs, so that it already has its parent when the directory is
// made. The list owns it; the returned pointer is only borrowed.
PDDirectory* PDDirectory::createSubdirectory(const char* name) {
    auto* directory = new PDDirectory(name, access(), -1);
    appendChild(directory);
    directory->build();
    return directory;
}

PDFile* PDDirectory::createFile(const char* name, unsigned textFlag) {
    auto* f = new PDFile(name, access(), textFlag);
    appendChild(f);
    return f;
}

// A negative index looks for the name as it stands, any other for the name that indexedName forms
// from both.
bool PDDirectory::hasSubdirectory(const char* name, int index) {
    if (!path()[0]) return false;
    const std::string entry = index < 0 ? std::string(name ? name : "") : indexedName(name, static_cast<unsigned>(index));
    if (!isEntryName(entry.c_str())) return false;
    char joined[SysFile::kMaxPathLength + 1];
    if (!joinDirectoryPath(path(), entry.c_str(), joined)) return false;
    return isDirectoryPath(joined);
}

bool PDDirectory::entryExists(const char* name, bool& isDirectory) {
    // Cleared first, so the caller never sees an old value when the answer is false.
    isDirectory = false;
    if (!path()[0] || !isEntryName(name)) return false;
    char joined[SysFile::kMaxPathLength + 1];
    if (!joinDirectoryPath(path(), name, joined)) return false;
    SysFile f(joined);
    if (!f.isValid() || !f.exists()) return false;
    isDirectory = f.isDirectory();
    return true;
}
