#ifndef QARCORE_MODEL_PROJECT_OBJECTINDEX_H
#define QARCORE_MODEL_PROJECT_OBJECTINDEX_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/qarserial.h"

class PRJEntity;

// The entity's serial in stored order, read without taking the writable
// reference (taking it counts as a chance of change, see serialWriteCount).
qarserial storedSerialOf(const PRJEntity& entity);

// The order of the project's maps by serial: the index word first, then the
// seconds, the user id and the machine id. Serials made in one session
// differ in their index, so the maps walk them in order of creation.
struct SerialKeyOrder {
    bool operator()(const qarserial& a, const qarserial& b) const;
};

// The project's objects by serial, so that a serial resolves to its object
// without a walk of the model tree. Serials are given as the entities carry
// them. The index owns nothing.
//
// A look-up goes through an open-addressed hash table (one probe into one
// array in the common case, where a node-based table chases pointers into a
// heap shared with the whole model); the ordered map beside it holds the
// same entries for those who walk them in serial order.
class ObjectIndex {
public:
    using Map = std::map<qarserial, PRJEntity*, SerialKeyOrder>;

    // Keyed by the entity's own serial. False (and nothing is stored) for a
    // null entity or when the serial is taken: the entry already there stays.
    bool insert(PRJEntity* entity);
    // As insert, but an entry under the serial is replaced by the entity.
    void assign(PRJEntity* entity);
    // The entity registered under the serial, or null.
    PRJEntity* find(const qarserial& serial) const;
    // As find, but null when the entity no longer bears the serial.
    PRJEntity* findBearer(const qarserial& serial);
    // Removes the entry; an absent serial changes nothing. Nothing is deleted.
    void erase(const qarserial& serial);
    // Removes the entry only while it still names the entity.
    void erase(const qarserial& serial, const PRJEntity* entity);
    void clear();

    std::size_t size() const { return map_.size(); }
    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }

private:
    struct Slot {
        qarserial serial{0, 0, 0, 0};
        PRJEntity* entity = nullptr;  // null marks a free slot
        // serialWriteCount when the entity was last seen to bear the serial.
        std::uint64_t seenAt = 0;
    };
    // The slot holding the serial, or the free slot where it would go.
    std::size_t probe(const qarserial& serial) const;
    // Stores the entity under its serial; false when the serial is taken
    // and replace is not asked for.
    bool store(PRJEntity* entity, bool replace);
    void growIfFull();
    // Frees the slot and moves later entries of its run back, so that every
    // entry stays reachable from its home slot without tombstones.
    void freeSlot(std::size_t slot);

    Map map_;
    std::vector<Slot> slots_;  // a power of two long, at most half full
    std::size_t used_ = 0;
};

#endif
