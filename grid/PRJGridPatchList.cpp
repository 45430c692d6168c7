/*
 * Keeps grid patches in one list per direction and converts each patch to and from its
 * fixed-offset record. Lookups by serial walk the lists with their own cursors and leave the
 * cursor on the match, and the step that follows (reading, unlinking or inserting) acts on that
 * cursor, so nothing may move it in between. The counts change together with the lists, and the
 * index of the list last used decides what a request for the current patch returns. A patch holds
 * its settings apart from the results of its last application, which never enter the record.
 */
#include "grid/PRJGridPatchList.h"

#include <cstring>
#include <ostream>

#include "grid/GridTextFailure.h"
#include "grid/PRJBasePoint.h"
#include "io/Messenger.h"

namespace {
// The identity head of the record, copied field by field (the name stays
// bounded by its field whether or not the record terminates it).
ReferenceIdentity identityOf(const GridPatchRecord& record) {
    ReferenceIdentity identity;
    // The serial sits at offset 0 and the name at 16, the same places getRecord writes, so the two
    // must change together.
    std::memcpy(&identity.serial, record.data(), sizeof identity.serial);
    std::memcpy(identity.name, record.data() + 16, ReferenceIdentity::nameSize);
    return identity;
}
}  // namespace

bool PRJGridPatchList::add(PRJGridPatch* patch) {
    if (!patch) return false;
    // Direction is read once, here; a direction changed later through setFromRecord does not move
    // the patch to another list.
    const int index = directionToIndex(patch->getDirection());
    lists_[index].append(std::unique_ptr<PRJGridPatch>(patch));
    ++counts_[index];
    lastUsed_ = index;
    return true;
}

// Returns from inside the walk, so the cursor of the returned list still stands on the match; find
// and remove rely on that. A serial found nowhere gives -1, after the cursors of all three lists
// have been moved.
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
    // The index is that of the list the patch was found in, not one worked out from its direction,
    // so the right count drops even if the direction was changed after it was added.
    --counts_[index];
    lastUsed_ = index;
    return lists_[index].unlinkCursor().release();
}

PRJGridPatch* PRJGridPatchList::getPatch(const int& number, const int& direction) {
    const int index = directionToIndex(direction);
    // The bound comes from the count rather than from the list, which is why each insertion and
    // removal must adjust it. Number 3 takes the head and then two steps; 0 or a number above the
    // count gives null without moving the cursor.
    if (number < 1 || number > counts_[index]) return nullptr;
    PRJGridPatch* p = lists_[index].toHead();
    for (int k = 1; k < number && p; ++k) p = lists_[index].step();
    return p;
}

// A match counts only while its direction still belongs to the list it stands in; otherwise the
// walk goes on. The new patch joins that list whatever its own direction is. Ownership passes only
// on success: after false the caller still holds the patch.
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
    // The choice persists, so a later call without a direction answers from this list too.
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

// The offsets must agree with setFromRecord and getRecord. Positions and applied values are not in
// the record and start empty and zero.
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

// For step type 2 both outputs are left untouched, so the caller must test the result before using
// them. getMaxSize is the exact complement: for any step type just one of the two succeeds.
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
    // A uniform patch reports power 1 whatever is stored; the stored power is kept and still goes
    // out through getRecord.
    power = distribution_ == 0 ? 1.0f : power_;
    return distribution_;
}

// The base copy carries the identity over, so the copy compares equal to its source until its
// serial is renewed. The positions and applied values are left out and start afresh.
PRJGridPatch::PRJGridPatch(const PRJGridPatch& other)
    : PRJVisitedEntity<PRJGridPatch>(other),
      start_(other.start_),
      startUnit_(other.startUnit_),
      end_(other.end_),
      endUnit_(other.endUnit_),
      stepType_(other.stepType_),
      cells_(other.cells_),
      maxSize_(other.maxSize_),
      reserved_(other.reserved_),
      distribution_(other.distribution_),
      direction_(other.direction_),
      power_(other.power_) {}

PRJGridPatch* PRJGridPatch::duplicate() const {
    auto* copy = new PRJGridPatch(*this);
    // Without a new serial, a search for the copy could stop at the original, since lookups take
    // the first match.
    copy->renewSerial();
    return copy;
}

void PRJGridPatch::setFromRecord(const GridPatchRecord& record) {
    direction_ = record.getInt32(52);
    start_ = record.getFloat(56);
    startUnit_ = record.getInt32(60);
    end_ = record.getFloat(64);
    endUnit_ = record.getInt32(68);
    stepType_ = record.getInt32(72);
    cells_ = record.getInt32(76);
    maxSize_ = record.getFloat(80);
    reserved_ = record.getUInt32(84);
    distribution_ = record.getInt32(88);
    power_ = record.getFloat(92);
}

GridPatchRecord& PRJGridPatch::getRecord(GridPatchRecord& record) const {
    ReferenceIdentity identity;
    getIdentity(identity);
    std::memcpy(record.data(), &identity.serial, sizeof identity.serial);
    // Clears bytes 16 to 51, the whole stretch between the serial's field and the direction at 52,
    // so that nothing from the caller's buffer remains behind a name shorter than that stretch.
    std::memset(record.data() + 16, 0, 36);
    std::memcpy(record.data() + 16, identity.name, ReferenceIdentity::nameSize);
    record.setInt32(52, direction_);
    record.setFloat(56, start_);
    record.setInt32(60, startUnit_);
    record.setFloat(64, end_);
    record.setInt32(68, endUnit_);
    record.setInt32(72, stepType_);
    record.setInt32(76, cells_);
    record.setFloat(80, maxSize_);
    record.setUInt32(84, reserved_);
    record.setInt32(88, distribution_);
    record.setFloat(92, power_);
    return record;
}

std::ostream& PRJGridPatch::show(std::ostream& out) const {
    printOn(out);
    out << "GridPatch " << std::endl;
    out << "start location    " << start_ << std::endl;
    out << "start location unit" << startUnit_ << std::endl;
    out << "end location      " << end_ << std::endl;
    out << "end location Unit " << endUnit_ << std::endl;
    out << "GridPatchStep     " << stepType_ << std::endl;
    out << "num cells         " << cells_ << std::endl;
    out << "max size          " << maxSize_ << std::endl;
    out << "Patch distribution" << distribution_ << std::endl;
    out << "Patch direction   " << direction_ << std::endl;
    out << "Patch power       " << power_ << std::endl;
    return out;
}

QARBox<double>& PRJGridPatch::getApplicationBox(QARBox<double>& box, int axis) const {
    // The comparison with the patch's direction comes first, so the range check below is reached
    // only when both agree on an invalid axis, such as 0 for a patch whose direction was never
    // set.
    if (axis != direction_) {
        Messenger().message(4000, 1, 999,
                            "A gridpatch was applied to a localising base grid\nbut the application direction is not "
                            "the same as the patch direction");
        throw GridTextFailure("inconsistent patch application direction: the patch refines another axis");
    }
    if (axis < 1 || axis > 3) {
        Messenger().message(4000, 1, 999,
                            "A gridpatch was applied to a localising base grid\nbut the application direction is not valid");
        throw GridTextFailure("bad patch application direction: the axis must be 1 (x), 2 (y) or 3 (z)");
    }
    // Starts from the unit box and narrows one axis: axis 2 with an applied stretch of 0.25 to 0.5
    // gives y from 0.25 to 0.5, with x and z from 0 to 1. The applied ends must have been set
    // beforehand, or that axis collapses to zero.
    double lo[3] = {0, 0, 0};
    double hi[3] = {1, 1, 1};
    lo[axis - 1] = appliedStart_;
    hi[axis - 1] = appliedEnd_;
    box = QARDoubleBox(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], 0, 3);
    return box;
}

bool PRJGridPatch::operator==(const PRJGridPatch& other) const {
    qarserial a;
    qarserial b;
    return getSerial(a) == other.getSerial(b);
}

void PRJGridPatch::addPosition(const PRJBasePoint* point) {
    if (point) positions_.push_back(point->position());
}
