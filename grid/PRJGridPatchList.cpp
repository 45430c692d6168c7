#include "grid/PRJGridPatchList.h"

#include <cstring>
#include <ostream>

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

bool PRJGridPatchList::add(PRJGridPatch* patch) {
    if (!patch) return false;
    const int index = directionToIndex(patch->getDirection());
    lists_[index].append(std::unique_ptr<PRJGridPatch>(patch));
    ++counts_[index];
    lastUsed_ = index;
    return true;
}

int PRJGridPatchList::locate(const qarserial& serial) {
    for (int index = 0; index < 3; ++index)
        for (PRJGridPatch* p = lists_[index].toHead(); p; p = lists_[index].step())
            if (p->hasSerial(serial)) return index;
    return -1;
}

PRJGridPatch* PRJGridPatchList::find(const qarserial& serial) {
    const int index = locate(serial);
    if (index < 0) return nullptr;
    lastUsed_ = index;
    return lists_[index].current();
}

PRJGridPatch* PRJGridPatchList::remove(const qarserial& serial) {
    const int index = locate(serial);
    if (index < 0) return nullptr;
    --counts_[index];
    lastUsed_ = index;
    return lists_[index].unlinkCursor().release();
}

PRJGridPatch* PRJGridPatchList::getPatch(const int& number, const int& direction) {
    const int index = directionToIndex(direction);
    if (number < 1 || number > counts_[index]) return nullptr;
    PRJGridPatch* p = lists_[index].toHead();
    for (int k = 1; k < number && p; ++k) p = lists_[index].step();
    return p;
}

bool PRJGridPatchList::insertAfter(PRJGridPatch* patch, const qarserial& serial) {
    if (!patch) return false;
    for (int index = 0; index < 3; ++index)
        for (PRJGridPatch* p = lists_[index].toHead(); p; p = lists_[index].step())
            if (p->hasSerial(serial) && directionToIndex(p->getDirection()) == index) {
                lists_[index].insertAfterCursor(std::unique_ptr<PRJGridPatch>(patch));
                ++counts_[index];
                lastUsed_ = index;
                return true;
            }
    return false;
}

PRJGridPatch* PRJGridPatchList::getCurrent() { return lists_[lastUsed_].current(); }

PRJGridPatch* PRJGridPatchList::getCurrent(const int& direction) {
    lastUsed_ = directionToIndex(direction);
    return getCurrent();
}

std::ostream& PRJGridPatchList::print(std::ostream& out) {
    out << "GridPatchList " << std::endl;
    for (int index = 0; index < 3; ++index) {
        out << " direction " << indexToDirection(index) << std::endl;
        out << " number of patches " << counts_[index] << std::endl;
        for (PRJGridPatch* p = lists_[index].toHead(); p; p = lists_[index].step()) PRJEntity::dump(out, *p);
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, PRJGridPatchList& list) { return list.print(out); }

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
