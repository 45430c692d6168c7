#ifndef QARCORE_MODEL_PROJECT_PRJTRANSIENTSAVETIMELIST_H
#define QARCORE_MODEL_PROJECT_PRJTRANSIENTSAVETIMELIST_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <list>
#include <vector>

#include "model/entity/PRJEntity.h"

namespace qardata {
class SaveTimesListProperty;
}

// The instants of simulated time at which a transient solution is saved,
// in seconds, ascending, no two equal within a small relative tolerance.
class PRJTransientSaveTimeList : public PRJEntity {
public:
    PRJTransientSaveTimeList();
    PRJTransientSaveTimeList(const PRJTransientSaveTimeList& other);
    PRJTransientSaveTimeList& operator=(const PRJTransientSaveTimeList&) = delete;
    ~PRJTransientSaveTimeList() override;

    void accept(QARVisitor& visitor) override;

    // Adds t unless an equal time is present, keeping the list ascending;
    // a time that is not finite is ignored.
    void addSaveTime(const float& t);
    // Removes every time equal to t.
    void removeSaveTime(float t);
    // The i-th time from the front; 0 for an index at or past the count.
    float getSaveTime(std::uint64_t i) const;
    // Appends every time, widened, in list order; the vector keeps what it held.
    void getSaveTimes(std::vector<double>& times) const;
    void clear();

    // Empties the property, then appends the times in list order.
    void getData(qardata::SaveTimesListProperty* property) const;
    // Replaces the times by those of the edited property (narrowed, repeats
    // dropped, ascending) and keeps the previous ones, marked modified, in
    // the previous property. The edited property's notifier hears every
    // previous time removed, then every edited time added; a time that is
    // not finite is neither added nor told.
    void setData(qardata::SaveTimesListProperty* edited, qardata::SaveTimesListProperty* previous);
    std::uint64_t count() const { return times_.size(); }

    std::uint32_t getSpareWord() const { return spare_; }

    // Two header lines; the times themselves are not written.
    std::ostream& dump(std::ostream& out) const;

private:
    std::list<float> times_;
    std::uint32_t spare_ = 0;
};

// Two save times are one when they differ by at most 2^-22 of their mean
// magnitude; when either is exactly zero 2^-24 is added to that mean, so a
// time is equal to zero only when it is vanishingly small.
bool isSameSaveTime(float a, float b);

#endif
