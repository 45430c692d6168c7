/*
 * Resolves serials to entities through a hash table with linear probing, and mirrors each entry in
 * an ordered map for walks in serial order. Both insert and assign go through store, which grows
 * the table, probes it and then writes both containers; the erase calls likewise change both, so
 * the two hold the same keys. An entity whose serial changes later stays under its old key, which
 * findBearer detects.
 */
#include "model/project/ObjectIndex.h"

#include <cstdint>
#include <tuple>

#include "core/SerialWriteCount.h"
#include "model/entity/PRJEntity.h"

bool SerialKeyOrder::operator()(const qarserial& a, const qarserial& b) const {
    return std::make_tuple(a.index(), a.seconds(), a.userId(), a.machineId()) <
           std::make_tuple(b.index(), b.seconds(), b.userId(), b.machineId());
}

namespace {

bool sameWords(const qarserial& a, const qarserial& b) {
    return a.index() == b.index() && a.seconds() == b.seconds() && a.userId() == b.userId() &&
           a.machineId() == b.machineId();
}

}  // namespace

// Needs a non-empty table, since the mask comes from its size; callers check that or grow first.
// The walk ends because at least half of the slots are free.
std::size_t ObjectIndex::probe(const qarserial& serial) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = SerialKeyHash()(serial) & mask;
    while (slots_[i].entity && !sameWords(slots_[i].serial, serial)) i = (i + 1) & mask;
    return i;
}

void ObjectIndex::growIfFull() {
    // Counts the entry about to come: with 64 slots the 32nd still fits (2 * 32 <= 64), and the
    // 33rd doubles the table to 128. Entries are probed anew because their home slots depend on
    // the mask.
    if (2 * (used_ + 1) <= slots_.size()) return;
    std::vector<Slot> old(slots_.empty() ? 0 : slots_.size() * 2);
    old.swap(slots_);
    if (slots_.empty()) slots_.resize(64);
    for (const Slot& slot : old)
        if (slot.entity) slots_[probe(slot.serial)] = slot;
}

void ObjectIndex::freeSlot(std::size_t slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = slot;
    for (std::size_t j = (hole + 1) & mask; slots_[j].entity; j = (j + 1) & mask) {
        const std::size_t home = SerialKeyHash()(slots_[j].serial) & mask;
        // The entry at j may fill the hole unless its home lies cyclically
        // after the hole and up to j.
        const bool staysPut = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        // With 64 slots, a hole at 62 and an entry at 1, a home of 63 stays put, while a home of
        // 62 moves back, as a probe from 62 would stop at the hole.
        if (staysPut) continue;
        slots_[hole] = slots_[j];
        hole = j;
    }
    slots_[hole] = Slot();
    --used_;
}

qarserial storedSerialOf(const PRJEntity& entity) {
    qarserial exchange;
    return entity.getSerial(exchange).reversed();
}

bool ObjectIndex::store(PRJEntity* entity, bool replace) {
    if (!entity) return false;
    const qarserial key = storedSerialOf(*entity);
    growIfFull();
    Slot& slot = slots_[probe(key)];
    if (slot.entity && !replace) return false;
    if (!slot.entity) ++used_;
    slot.serial = key;
    slot.entity = entity;
    slot.seenAt = serialWriteCount();
    map_[key] = entity;
    return true;
}

bool ObjectIndex::insert(PRJEntity* entity) { return store(entity, false); }

void ObjectIndex::assign(PRJEntity* entity) { store(entity, true); }

PRJEntity* ObjectIndex::find(const qarserial& serial) const {
    if (slots_.empty()) return nullptr;
    return slots_[probe(serial)].entity;
}

PRJEntity* ObjectIndex::findBearer(const qarserial& serial) {
    if (slots_.empty()) return nullptr;
    Slot& slot = slots_[probe(serial)];
    if (!slot.entity) return nullptr;
    const std::uint64_t now = serialWriteCount();
    // An unchanged write count means no serial was opened for writing since the last check, so the
    // comparison can be skipped.
    if (slot.seenAt == now) return slot.entity;
    if (storedSerialOf(*slot.entity) != serial) return nullptr;
    slot.seenAt = now;
    return slot.entity;
}

void ObjectIndex::erase(const qarserial& serial) {
    if (slots_.empty()) return;
    const std::size_t slot = probe(serial);
    if (!slots_[slot].entity) return;
    freeSlot(slot);
    map_.erase(serial);
}

void ObjectIndex::erase(const qarserial& serial, const PRJEntity* entity) {
    if (slots_.empty()) return;
    const std::size_t slot = probe(serial);
    if (!slots_[slot].entity || slots_[slot].entity != entity) return;
    freeSlot(slot);
    map_.erase(serial);
}

void ObjectIndex::clear() {
    map_.clear();
    slots_.clear();
    used_ = 0;
}
