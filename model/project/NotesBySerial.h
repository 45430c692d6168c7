#ifndef QARCORE_MODEL_PROJECT_NOTESBYSERIAL_H
#define QARCORE_MODEL_PROJECT_NOTESBYSERIAL_H

#include <cstddef>
#include <map>
#include <memory>

#include "model/entity/PRJNotes.h"
#include "model/project/ObjectIndex.h"

// Notes the project made that no entity has taken over yet, by the notes'
// own serial, in the order of the object index. The store owns its notes.
class NotesBySerial {
public:
    using Map = std::map<qarserial, std::unique_ptr<PRJNotes>, SerialKeyOrder>;

    // Takes the notes over under their own serial. When the serial is taken
    // (or the notes are null) nothing is stored, false is returned and the
    // notes stay with the caller, so a second note never silently goes.
    bool insert(std::unique_ptr<PRJNotes>& notes);
    PRJNotes* find(const qarserial& serial) const;
    // Removes the entry and hands its notes to the caller; null when absent.
    std::unique_ptr<PRJNotes> take(const qarserial& serial);
    // Deletes every note, in key order, and empties the store.
    void destroyAll();

    std::size_t size() const { return map_.size(); }
    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }

private:
    Map map_;
};

#endif
