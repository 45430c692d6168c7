#include "solution/PDLockFile.h"

#include "io/SysFile.h"
#include "solution/PDFile.h"

#include <cstdint>

namespace pdlock {

SysFile* lockFirstByte(PDFile* node) {
    if (!node) return nullptr;
    SysFile* f = node->file();
    if (!f) return nullptr;
    const bool openedHere = !f->isOpen();
    if (openedHere) {
        // A lock file removed since the build is made again: the library
        // may always write it.
        if (!f->exists()) node->build();
        const std::int64_t size = f->exists() ? f->size() : 0;
        if (!node->openForAppend()) return nullptr;
        if (size < 1) f->write("A", 1);
    }
    f->rewind();
    if (f->lock(1)) return f;
    // Nobody unlocks a lock that was not taken: what was opened for it is
    // closed again.
    if (openedHere) f->close();
    return nullptr;
}

void unlockFirstByte(SysFile* file) {
    if (!file) return;
    file->rewind();
    file->unlock(1);
    file->close();
}

int firstByteLocked(PDFile* node, int retries) {
    if (!node) return 0;
    SysFile* f = node->file();
    if (!f) return 0;
    const bool openedHere = !f->isOpen();
    if (openedHere && !f->exists()) node->build();
    // A lock file that cannot even be opened cannot be seen free.
    if (openedHere && !node->openForAppend()) return 1;
    f->rewind();
    const int locked = f->isLocked(1, retries) ? 1 : 0;
    if (openedHere) f->close();
    return locked;
}

}  // namespace pdlock
