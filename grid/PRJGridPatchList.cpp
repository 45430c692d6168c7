#include "grid/PRJGridPatchList.h"

#include <cstring>

namespace {
// The identity head of the record, copied field by field (the name stays
// bounded by its field whether or not the record terminates it).
ReferenceIdentity identityOf(const GridPatchRecord& record) {
    ReferenceIdentity identity;
    std::memcpy(&identity.serial, record.data(), sizeof identity.serial);
    std::memcpy(identity.name, record.data() + 16, ReferenceIdentity::nameSize);
    return identity;
}
}  // namespace

std::size_t PRJGridPatchList::count(int direction) const {
    return direction >= 1 && direction <= 3 ? lists_[direction - 1].size() : 0;
}

PRJGridPatch* PRJGridPatchList::patch(int direction, std::size_t number) const {
    if (number < 1 || number > count(direction)) return nullptr;
    return lists_[direction - 1][number - 1].get();
}

bool PRJGridPatchList::add(int direction, std::unique_ptr<PRJGridPatch> patch) {
    if (!patch || direction < 1 || direction > 3) return false;
    lists_[direction - 1].push_back(std::move(patch));
    return true;
}

PRJGridPatch::PRJGridPatch(const GridPatchRecord& record)
    : PRJVisitedEntity<PRJGridPatch>(identityOf(record)),
      start_(record.getFloat(56)),
      startUnit_(record.getInt32(60)),
      end_(record.getFloat(64)),
      endUnit_(record.getInt32(68)),
      stepType_(record.getInt32(72)),
      cells_(record.getInt32(76)),
      maxSize_(record.getFloat(80)),
      reserved_(record.getUInt32(84)),
      distribution_(record.getInt32(88)),
      direction_(record.getInt32(52)),
      power_(record.getFloat(92)) {}

bool PRJGridPatch::getCellCount(int& stepType, int& cells) const {
    if (stepType_ == 2) return false;
    stepType = stepType_;
    cells = cells_;
    return true;
}

bool PRJGridPatch::getMaxSize(int& stepType, float& size) const {
    if (stepType_ != 2) return false;
    stepType = 2;
    size = maxSize_;
    return true;
}

int PRJGridPatch::getDistribution(int& distribution, float& power) const {
    distribution = distribution_;
    power = distribution_ == 0 ? 1.0f : power_;
    return distribution_;
}
