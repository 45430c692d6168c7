/*
 * Converts time patches to and from their 92-byte record, compares them and keeps them in an
 * owning list. The serial identifies a patch there: add refuses one already listed, and removal
 * and search stop at the first match. Ownership moves with the unique_ptr, into the list on add
 * and out of it on removal.
 */
#include "model/setup/PRJTimePatchList.h"

#include <cmath>
#include <ostream>

#include "model/setup/RecordFields.h"
#include "properties/TransientSolutionNotifier.h"

namespace {

// An absolute tolerance: from 16 upwards neighbouring floats lie further apart than this, so there
// only identical values match.
constexpr float equalTimes = 1e-6f;

// False when either value is NaN, so a patch with a NaN time does not even equal itself.
bool within(float a, float b) { return std::fabs(a - b) <= equalTimes; }

}  // namespace

// The identity comes from the first 52 bytes and is read only here; setData leaves it alone.
PRJTimePatch::PRJTimePatch(const Record& record)
    : PRJVisitedEntity<PRJTimePatch>(recordfields::readIdentity(record, 0)) {
    setData(record);
}

PRJTimePatch::~PRJTimePatch() = default;

PRJTimePatch* PRJTimePatch::clone() const {
    auto* copy = new PRJTimePatch(*this);
    // With its own serial the copy can join the list that holds the original, as add refuses a
    // serial already there. The caller owns the returned pointer.
    copy->renewSerial();
    return copy;
}

// Identity (52 bytes) and ten fields of 4 bytes cover all 92, so nothing of the target's former
// content remains.
void PRJTimePatch::getData(Record& record) const {
    ReferenceIdentity identity;
    recordfields::writeIdentity(record, 0, getIdentity(identity));
    record.setFloat(StartTime, startTime_);
    record.setInt32(StartTimeUnit, startTimeUnit_);
    record.setFloat(EndTime, endTime_);
    record.setInt32(EndTimeUnit, endTimeUnit_);
    record.setInt32(StepsType, stepsType_);
    record.setInt32(NumCells, numCells_);
    record.setFloat(MaxSize, maxSize_);
    record.setInt32(MaxSizeUnit, maxSizeUnit_);
    record.setInt32(Distribution, distribution_);
    record.setFloat(Power, power_);
}

void PRJTimePatch::setData(const Record& record) {
    startTime_ = record.getFloat(StartTime);
    startTimeUnit_ = record.getInt32(StartTimeUnit);
    endTime_ = record.getFloat(EndTime);
    endTimeUnit_ = record.getInt32(EndTimeUnit);
    stepsType_ = record.getInt32(StepsType);
    numCells_ = record.getInt32(NumCells);
    maxSize_ = record.getFloat(MaxSize);
    maxSizeUnit_ = record.getInt32(MaxSizeUnit);
    distribution_ = record.getInt32(Distribution);
    power_ = record.getFloat(Power);
}

std::int32_t PRJTimePatch::getDistribution(std::int32_t& distribution, float& power) const {
    distribution = distribution_;
    power = distribution_ == 0 ? 1.0f : power_;
    return distribution_;
}

bool PRJTimePatch::sameSerial(const PRJTimePatch& a, const PRJTimePatch& b) { return a.hasSameSerial(b); }

bool PRJTimePatch::isEqual(const PRJTimePatch& a, const PRJTimePatch& b) {
    if (!within(a.startTime_, b.startTime_) || !within(a.endTime_, b.endTime_)) return false;
    if (a.stepsType_ != b.stepsType_) return false;
    // Only the value the step rule uses counts: two patches of type 1 with step size 0.5 are equal
    // though their counts are 10 and 20.
    if (a.stepsType_ == 0 ? a.numCells_ != b.numCells_ : !within(a.maxSize_, b.maxSize_)) return false;
    if (a.distribution_ != b.distribution_) return false;
    return a.distribution_ == 0 || within(a.power_, b.power_);
}

std::ostream& PRJTimePatch::dump(std::ostream& out) const {
    PRJEntity::dump(out, *this);
    out << "TimePatch " << '\n';
    out << "start time        " << startTime_ << '\n';
    out << "start time unit   " << startTimeUnit_ << '\n';
    out << "end time          " << endTime_ << '\n';
    out << "end time unit     " << endTimeUnit_ << '\n';
    out << "TimePatchStep     " << stepsType_ << '\n';
    out << "num cells         " << numCells_ << '\n';
    out << "max size          " << maxSize_ << '\n';
    out << "Patch distribution" << distribution_ << '\n';
    out << "Patch power       " << power_ << '\n';
    return out;
}

PRJTimePatchList::~PRJTimePatchList() = default;

bool PRJTimePatchList::add(std::unique_ptr<PRJTimePatch>& patch) {
    if (!patch) return false;
    for (const auto& listed : patches_)
        if (PRJTimePatch::sameSerial(*listed, *patch)) return false;
    // Leaves the caller's pointer null, so a caller that still needs the patch must take its raw
    // address before the call.
    patches_.push_back(std::move(patch));
    return true;
}

std::unique_ptr<PRJTimePatch> PRJTimePatchList::removePatch(const qarserial& serial) {
    for (auto it = patches_.begin(); it != patches_.end(); ++it) {
        if (!(*it)->hasSerial(serial)) continue;
        // Moved out before the erase, which would otherwise delete the patch. The erase also
        // invalidates the iterator, hence the immediate return.
        std::unique_ptr<PRJTimePatch> patch = std::move(*it);
        patches_.erase(it);
        return patch;
    }
    return nullptr;
}

PRJTimePatch* PRJTimePatchList::findPatch(const qarserial& serial) const {
    for (const auto& patch : patches_)
        if (patch->hasSerial(serial)) return patch.get();
    return nullptr;
}

void PRJTimePatchList::truncate(std::size_t count, TransientSolutionNotifier* notifier) {
    while (patches_.size() > count) {
        // The patch leaves the list before the notifier hears of it but lives to the end of the
        // pass, so its identity can still be read. With five patches and a count of 3, the fifth
        // goes first, then the fourth.
        std::unique_ptr<PRJTimePatch> last = std::move(patches_.back());
        patches_.pop_back();
        if (notifier) {
            ReferenceIdentity identity;
            notifier->timePatchRemoved(last->getIdentity(identity));
        }
    }
}

std::ostream& PRJTimePatchList::dump(std::ostream& out) const {
    out << " Time PatchList " << '\n';
    for (const auto& patch : patches_) PRJEntity::dump(out, *patch);
    return out;
}

std::ostream& operator<<(std::ostream& out, const PRJTimePatchList& list) { return list.dump(out); }
