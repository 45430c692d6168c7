#ifndef QARCORE_MODEL_SETUP_PRJTIMEPATCHLIST_H
#define QARCORE_MODEL_SETUP_PRJTIMEPATCHLIST_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>

#include "model/setup/PRJSetupRecord.h"

class TransientSolutionNotifier;

namespace qardata {
class DataSet;
class TransientTimePatch;
}  // namespace qardata

// One interval of the transient solution with its own step rule. Its plain
// record (92 bytes) opens with the identity (52 bytes), then start time 52
// (s), its display unit 56, end time 60 (s), its unit 64, steps type 68 (0
// a minimum number of steps, 1 a maximum step size, 2 additional steps),
// number of steps 72, step size 76 (s), its unit 80, distribution 84 (0
// uniform, 1 increasing, 2 decreasing, 3 symmetrical power law) and power
// 88.
class PRJTimePatch : public PRJVisitedEntity<PRJTimePatch> {
public:
    static constexpr std::size_t recordSize = 92;
    using Record = RecordBuffer<recordSize>;
    enum Field : std::size_t {
        StartTime = 52,
        StartTimeUnit = 56,
        EndTime = 60,
        EndTimeUnit = 64,
        StepsType = 68,
        NumCells = 72,
        MaxSize = 76,
        MaxSizeUnit = 80,
        Distribution = 84,
        Power = 88,
    };

    // A new serial, no name, every field 0.
    PRJTimePatch() = default;
    // The identity of the record (a null serial gets a new one) and its
    // fields.
    explicit PRJTimePatch(const Record& record);
    PRJTimePatch(const PRJTimePatch& other) = default;
    ~PRJTimePatch() override;

    // A copy with a serial of its own.
    PRJTimePatch* clone() const;

    // The identity and the ten fields.
    void getData(Record& record) const;
    // The ten fields; serial and name stay.
    void setData(const Record& record);

    float getStartTime() const { return startTime_; }
    float getEndTime() const { return endTime_; }
    std::int32_t getStepsType() const { return stepsType_; }
    std::int32_t getNumCells() const { return numCells_; }
    float getMaxSize() const { return maxSize_; }
    // The distribution, with its power (1.0 for a uniform one).
    std::int32_t getDistribution(std::int32_t& distribution, float& power) const;

    static bool sameSerial(const PRJTimePatch& a, const PRJTimePatch& b);
    // Equal times, steps and distribution within 1e-6; the count matters
    // for steps type 0, the step size for the others, the power for a
    // non-uniform distribution. Units, name and serial take no part.
    static bool isEqual(const PRJTimePatch& a, const PRJTimePatch& b);

    // Exchange with one entry of the time-patch sheet: the sheet shows the
    // name and the eight values (not the units); reading takes the current
    // values and gives all three units the sheet's time unit.
    void initialiseDataSet(qardata::TransientTimePatch& entry) const;
    void setFromDataSet(const qardata::TransientTimePatch& entry);

    std::ostream& dump(std::ostream& out) const;

private:
    float startTime_ = 0.0f;
    std::int32_t startTimeUnit_ = 0;
    float endTime_ = 0.0f;
    std::int32_t endTimeUnit_ = 0;
    std::int32_t stepsType_ = 0;
    std::int32_t numCells_ = 0;
    float maxSize_ = 0.0f;
    std::int32_t maxSizeUnit_ = 0;
    std::int32_t distribution_ = 0;
    float power_ = 0.0f;
};

// The time patches of the transient set-up, in the order they were added
// (never sorted); the list owns them.
class PRJTimePatchList {
public:
    PRJTimePatchList() = default;
    PRJTimePatchList(const PRJTimePatchList&) = delete;
    PRJTimePatchList& operator=(const PRJTimePatchList&) = delete;
    virtual ~PRJTimePatchList();
    virtual std::ostream& dump(std::ostream& out) const;

    std::size_t count() const { return patches_.size(); }
    // Null past the end.
    PRJTimePatch* at(std::size_t index) const { return index < patches_.size() ? patches_[index].get() : nullptr; }
    // Appends the patch and takes it over. A null patch, or one whose serial
    // a listed patch has, is refused with false; the caller keeps it then.
    bool add(std::unique_ptr<PRJTimePatch>& patch);
    bool add(std::unique_ptr<PRJTimePatch>&& patch) { return add(patch); }
    // Takes the first patch with the serial (exchange order) out of the
    // list and hands it to the caller; null when none has it.
    std::unique_ptr<PRJTimePatch> removePatch(const qarserial& serial);
    // The first patch with the serial, or null.
    PRJTimePatch* findPatch(const qarserial& serial) const;
    // Deletes patches from the end until at most count remain, each told to
    // the notifier (when there is one) before it goes.
    void truncate(std::size_t count, TransientSolutionNotifier* notifier);
    void clear() { patches_.clear(); }

    // Refills a time-patch sheet with one entry per patch, in list order
    // (anything else is left alone).
    void initialiseDataSet(qardata::DataSet* dataSet) const;
    // Takes the edited sheet's entries by position, keeping the project's
    // former patches in the previous sheet and telling the edited sheet's
    // notifier of every removal, change and addition.
    void setData(qardata::DataSet* edited, qardata::DataSet* previous);

private:
    std::deque<std::unique_ptr<PRJTimePatch>> patches_;
};

std::ostream& operator<<(std::ostream& out, const PRJTimePatchList& list);

#endif
