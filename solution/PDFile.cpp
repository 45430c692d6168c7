/*
 * Creates, copies and opens a file node of the solution tree, checking status, access and
 * permissions on the way. Most openers only decide whether the open is admitted and leave closing
 * the old handle and reopening to openIf. The status ties the steps together: create sets it from
 * its outcome, and a zero refuses the later opens.
 */
#include "solution/PDFile.h"

#include "io/SysFile.h"
#include "solution/PDDirectory.h"

#include <filesystem>

PDFile::PDFile(const char* name, int access, unsigned textFlag) : PDNode(name, access, -1), textFlag_(textFlag) {
    setStatus(1);
}

PDFile::~PDFile() = default;

int PDFile::create() {
    SysFile* f = file();
    int result = 0;
    if (f && parent() && parent()->isWritable()) {
        f->create(0, static_cast<int>(textFlag_));
        // Success is judged by the file being on disk afterwards, not by what the call returned.
        result = f->exists() ? 1 : 0;
    }
    setStatus(result);
    return result;
}

int PDFile::copyFrom(const char* source, int plainCopy) {
    SysFile* f = file();
    // A link in this node's place would carry the copy outside the tree.
    if (!f || !source || !*source || isLinkInPlace(path())) return 0;
    f->close();
    SysFile from(source);
    if (!from.isValid()) return 0;
    if (plainCopy) return f->copyFrom(from) ? 1 : 0;
    try {
        return from.copyTree(path()) ? 1 : 0;
    } catch (const std::filesystem::filesystem_error&) {
        // An exception from the tree copy becomes the same 0 as an ordinary failure.
        return 0;
    }
}

int PDFile::build() { return buildByRule(); }

void PDFile::updatePath() { assignPath(false); }

const char* PDFile::fileName() const { return name(); }

bool PDFile::openIf(bool admitted, unsigned mode) {
    if (!admitted) return false;
    SysFile* f = file();
    if (f->isOpen()) f->close();
    return f->open(mode, static_cast<int>(textFlag_)) && f->isOpen();
}

bool PDFile::openForRead() { return openIf(status() != 0 && isReadable(), 0); }

bool PDFile::openForWrite() { return openIf(status() != 0 && access() == 0 && isWritable(), 1); }

bool PDFile::openForAppend() { return openIf(status() != 0 && access() == 0 && isWritable(), 2); }

bool PDFile::open(unsigned mode) {
    // Modes 0 and 5 need only a readable file; any other mode must pass the checks for writing.
    if (mode == 0 || mode == 5) return openIf(status() != 0 && isReadable(), mode);
    return openIf(status() != 0 && access() == 0 && isWritable(), mode);
}

void PDFile::openForRewrite() {
    if (access() == 1) return;
    if (!exists()) {
        create();
        if (status() == 0) return;
    } else {
        setStatus(1);
    }
    if (access() == 0 && isWritable()) {
        SysFile* f = file();
        if (f->isOpen()) f->close();
        f->open(1, static_cast<int>(textFlag_));
    }
}
