#ifndef QARCORE_MODEL_SETUP_PRJTRANSIENTCONTROL_H
#define QARCORE_MODEL_SETUP_PRJTRANSIENTCONTROL_H

#include <cstddef>

#include "core/RecordBuffer.h"

class QARVisitor;

namespace qardata {
class DataSet;
}  // namespace qardata

// The overall timing of a transient solution. Its plain record (44 bytes):
// total start time 0 (s), the display time unit 4, total end time 8, period
// start 16, period duration 24 and the tolerance within which time points
// merge 32 (all s), a flag byte at 40; the words at 12, 20, 28 and 36 are
// spare and only travel with the record. It has no identity of its own;
// the project embeds it.
class PRJTransientControl {
public:
    using Record = RecordBuffer<44>;
    enum Field : std::size_t {
        TotalStartTime = 0,
        TimeUnit = 4,
        TotalEndTime = 8,
        PeriodStartTime = 16,
        PeriodDuration = 24,
        KeypointTolerance = 32,
        Flag = 40,
    };

    // One second from 0, one period over it, a tolerance of 1e-10 s.
    PRJTransientControl();
    explicit PRJTransientControl(const Record& record) : record_(record) {}
    virtual ~PRJTransientControl() = default;
    virtual void accept(QARVisitor& visitor);

    // The project's initial record: as a new one with a tolerance of 1e-5 s.
    static Record defaultRecord();
    static Record newRecord();
    void setData(const Record& record) { record_ = record; }
    void getData(Record& record) const { record = record_; }
    const Record& record() const { return record_; }

    float getTotalStartTime() const { return record_.getFloat(TotalStartTime); }
    float getTotalEndTime() const { return record_.getFloat(TotalEndTime); }
    float getPeriodStartTime() const { return record_.getFloat(PeriodStartTime); }
    void setPeriodStartTime(float time) { record_.setFloat(PeriodStartTime, time); }
    float getPeriodDuration() const { return record_.getFloat(PeriodDuration); }
    float getKeypointTolerance() const { return record_.getFloat(KeypointTolerance); }
    bool getFlag() const { return record_.data()[Flag] != 0; }

    // Exchange with the overall transient sheet: the time unit and the five
    // times (anything else is left alone).
    void initialiseDataSet(qardata::DataSet* dataSet) const;
    void applyDataSet(qardata::DataSet* edited, qardata::DataSet* previous);
    void setFlag(bool flag) { record_.data()[Flag] = flag ? 1 : 0; }

private:
    Record record_;
};

#endif
