#include "model/project/ObjectIndex.h"

#include <tuple>

#include "model/entity/PRJEntity.h"

bool SerialKeyOrder::operator()(const qarserial& a, const qarserial& b) const {
    return std::make_tuple(a.index(), a.seconds(), a.userId(), a.machineId()) <
           std::make_tuple(b.index(), b.seconds(), b.userId(), b.machineId());
}

bool ObjectIndex::insert(PRJEntity* entity) {
    if (!entity) return false;
    return map_.emplace(entity->serial(), entity).second;
}

void ObjectIndex::assign(PRJEntity* entity) {
    if (entity) map_[entity->serial()] = entity;
}

PRJEntity* ObjectIndex::find(const qarserial& serial) const {
    auto found = map_.find(serial);
    return found == map_.end() ? nullptr : found->second;
}

void ObjectIndex::erase(const qarserial& serial) { map_.erase(serial); }

void ObjectIndex::erase(const qarserial& serial, const PRJEntity* entity) {
    auto found = map_.find(serial);
    if (found != map_.end() && found->second == entity) map_.erase(found);
}
