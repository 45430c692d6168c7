/*
 * Keeps notes under their own serial and owns them until they are taken or destroyed: insert and
 * take pass ownership through unique_ptr, while find only lends a pointer.
 */
#include "model/project/NotesBySerial.h"

bool NotesBySerial::insert(std::unique_ptr<PRJNotes>& notes) {
    if (!notes) return false;
    const qarserial key = notes->serial();
    if (map_.count(key)) return false;
    map_.emplace(key, std::move(notes));
    return true;
}

PRJNotes* NotesBySerial::find(const qarserial& serial) const {
    auto found = map_.find(serial);
    return found == map_.end() ? nullptr : found->second.get();
}

std::unique_ptr<PRJNotes> NotesBySerial::take(const qarserial& serial) {
    auto found = map_.find(serial);
    if (found == map_.end()) return nullptr;
    // The notes move out before the erase, which would otherwise delete them with the entry.
    std::unique_ptr<PRJNotes> notes = std::move(found->second);
    map_.erase(found);
    return notes;
}

void NotesBySerial::destroyAll() {
    for (auto& entry : map_) entry.second.reset();
    map_.clear();
}
