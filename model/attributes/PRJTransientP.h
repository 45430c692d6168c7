#ifndef QARCORE_MODEL_ATTRIBUTES_PRJTRANSIENTP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJTRANSIENTP_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <list>
#include <set>
#include <utility>

#include "model/attributes/PRJCurvePoint.h"
#include "model/attributes/PRJProperty.h"
#include "model/attributes/PRJTransientSubFunction.h"
#include "core/RecordBuffer.h"

namespace qardata {
class TransientTempCurveDataSet;
class TransientTimeCurveDataSet;
}

// The transient attribute: it makes a value of the attribute it hangs on
// (a thermal power, an ambient or radiant temperature) vary during a
// transient solution by supplying a dimensionless multiplier.
//
// The time type chooses how the multiplier follows the time: 0 through a
// list of time functions, added or multiplied where their windows overlap;
// any other value through a piecewise-linear profile of points. Either may
// repeat with a period. Beside it the attribute carries a temperature
// activation: a monitor point whose temperature drives the multiplier
// through one curve for rising and one for falling temperature.
//
// The attribute owns its time functions and its three curves. Times and
// values are single precision inside; the lists of times and the sampled
// curves that it hands out are doubles.
class PRJTransientP : public PRJProperty {
public:
    static constexpr std::uint32_t typeCode = 7;
    static constexpr std::size_t recordSize = 156;
    using Record = RecordBuffer<recordSize>;
    using FunctionList = std::deque<PRJTransientSubFunction*>;
    using Profile = std::deque<PRJTransCurvePoint>;
    using TemperatureCurve = std::set<PRJTemperatureCurvePoint>;
    // A point handed in or out: x (time or temperature), then the multiplier.
    using Point = std::pair<float, float>;
    using TimeValueList = std::list<std::pair<double, double>>;

    // Record words.
    static constexpr std::size_t statusOffset = 56;
    static constexpr std::size_t overlapOffset = 60;
    static constexpr std::size_t periodicOffset = 64;
    static constexpr std::size_t timeTypeOffset = 120;
    static constexpr std::size_t activationOffset = 124;
    static constexpr std::size_t monitorPointOffset = 128;
    static constexpr std::size_t temperatureUnitOffset = 144;
    static constexpr std::size_t timeUnitOffset = 148;
    static constexpr std::size_t hysteresisOffset = 152;

    // Curve codes: the operations that take one name a curve by them.
    enum Curve : int { TimeProfile = 0, IncreasingCurve = 1, DecreasingCurve = 4 };

    // The period of an attribute whose functions give none: the float
    // nearest to 2e15.
    static constexpr float defaultPeriod = 2e15f;
    static constexpr float valueLimit = PRJTransientSubFunction::valueLimit;

    // Identity, overlap, periodic switch, time type, activation, monitor
    // point, units and hysteresis from the record; no functions, no curves.
    // A record without a serial gets a new one and the running product's
    // analysis mask as its status, otherwise the status word of the record.
    explicit PRJTransientP(const Record& record);
    // Copies the settings and curves and gets duplicates (new serials) of
    // the source's functions; nothing is selected.
    PRJTransientP(const PRJTransientP& other);
    // The name, the settings, the curves and duplicates of the functions;
    // serial, status, notes and attachments stay this attribute's.
    PRJTransientP& operator=(const PRJTransientP& other);
    ~PRJTransientP() override;

    std::uint32_t getType() const override;
    // The opening visit, each function's accept, the closing visit.
    void accept(QARVisitor& visitor) override;
    PRJTransientP* clone() const override;
    // Type code, status and the plain record (the first 164 bytes).
    void getAttributeRecord(AttributeRecord& record) const override;
    // The project's own copy operation: a copy owned by the caller.
    PRJTransientP* duplicate() const;

    // Bytes 85 to 119 and 153 to 155 keep what the caller had there.
    Record& getRecord(Record& record) const;
    // Deletes the functions and empties both temperature curves; the name,
    // the serial, the profile and the selection stay.
    void setFromRecord(const Record& record);
    // Overlap, periodic switch, time type, name and activation mode; the
    // functions, curves, monitor point, hysteresis and units take no part,
    // so an attribute rebuilt from its own record equals it.
    bool equals(const PRJTransientP& other) const;
    // The identity, the periodic switch, the overlap and the function and
    // profile counts with the profile's points.
    std::ostream& dump(std::ostream& out) const;

    // A record from outside bytes: false, and the record untouched, when the
    // bytes are missing or shorter than a record.
    static bool readRecord(Record& record, const unsigned char* bytes, std::size_t length);

    // Time functions.
    //
    // Appends a function of the kind the record's type word names and
    // writes its serial back into the record; false, with nothing created
    // and the record unchanged, for a type word outside the seven kinds.
    bool addTimeFunction(PRJTransientSubFunction::Record& record);
    // Removes and deletes every function with the serial (exchange order,
    // as getSerial gives it); true when one went.
    bool removeTimeFunction(const qarserial& serial);
    bool hasTimeFunction(const PRJTransientSubFunction::Record& record) const;
    // The record of the function at the index; false, with the record
    // untouched, when no function stands there.
    bool getTimeFunctionRecord(PRJTransientSubFunction::Record& record, int index) const;
    std::size_t getTimeFunctionCount() const { return functions_.size(); }
    const FunctionList& getTimeFunctions() const { return functions_; }
    // The function at the index for the project to change in place; null
    // past the list. Call recomputeTimeRange after changing its window.
    PRJTransientSubFunction* getTimeFunction(std::size_t index) const;
    // Replaces the list by duplicates of the given functions; the span is
    // not recomputed.
    void copyTimeFunctions(const FunctionList& functions);
    // The span from the least TStart to the greatest TEnd (the period too
    // when periodic); false, with span 0 to 0 and the default period, for
    // an empty list.
    bool recomputeTimeRange();

    // Switches and modes.
    std::int32_t isPeriodic() const { return periodic_; }
    std::int32_t getOverlap() const { return overlap_; }
    std::int32_t getTimeType() const { return timeType_; }
    bool usesProfile() const { return timeType_ != 0; }
    std::int32_t getActivation() const { return activation_; }
    void setActivation(std::int32_t mode) { activation_ = mode; }
    bool getHysteresis() const { return hysteresis_; }
    std::int32_t getTemperatureUnit() const { return temperatureUnit_; }
    std::int32_t getTimeUnit() const { return timeUnit_; }
    std::int32_t getSelectedTF() const { return selectedTF_; }

    // Start, end and period of whichever behaviour the time type selects:
    // the function span, or the first and last profile point.
    float getStartTime() const;
    float getEndTime() const;
    float getPeriod() const;
    // As start and end, but unbounded (-+1e15) for a periodic attribute.
    float getLowerTimeBound() const;
    float getUpperTimeBound() const;
    // False when the range's first time lies before the lower bound or its
    // last time after the upper bound; the middle element is not read.
    bool isTimeRangeWithin(const float range[3]) const;

    // Monitor point.
    void setMonitorPoint(Interface::IEntity* entity);
    bool releaseMonitorPoint(Interface::IEntity* entity);
    // The stored serial, or the null serial in activation mode 0 (time only).
    qarserial getMonitorPoint() const;

    // Curves. Points with a time or temperature that is not a finite number
    // are refused (false): they would break the ascending order that every
    // look-up relies on.
    //
    // A time nearly equal to one the profile holds is refused with message
    // 19000/1/20.
    bool addTimePoint(float time, float multiplier);
    bool insertTimePoint(const PRJTransCurvePoint& point);
    // A temperature the curve holds already is refused silently.
    bool addIncreasingPoint(float temperature, float multiplier);
    bool addDecreasingPoint(float temperature, float multiplier);
    void removePoint(float x, int curve);
    void removeAt(std::size_t index, int curve);
    std::size_t getPointCount(int curve) const;
    // Missing points read as (0, 0).
    Point getTimePoint(std::size_t index) const;
    Point findTimePoint(float time) const;
    Point getIncreasingPoint(std::size_t index) const;
    Point findIncreasingPoint(float temperature) const;
    Point getDecreasingPoint(std::size_t index) const;
    // Code 0 copies the profile, code 1 the rising-temperature curve.
    void copyCurve(const PRJTransientP& source, int curve);
    const Profile& getProfile() const { return profile_; }
    const TemperatureCurve& getIncreasingCurve() const { return increasing_; }
    const TemperatureCurve& getDecreasingCurve() const { return decreasing_; }
    // The profile's multiplier at t: its first value before the first
    // point, its last after the last, linear between; 0 with fewer than two
    // points.
    float profileValue(float t) const;

    // Values and sampling.
    //
    // The multiplier at t, folded into the period when periodic.
    float getValue(float t) const;
    bool isWithinTimeSpan(float t) const;
    // Start, end and every function's window ends, sorted, exact repeats
    // removed.
    void getBreakTimes(std::list<double>& out) const;
    // (time, value) pairs over the span at 500 (periodic 100) intervals and
    // at the break times; a periodic attribute repeats them four times.
    void sampleCurve(TimeValueList& out, const std::list<double>& breakTimes) const;
    // The break times inside [t0, t1], shifted into it when periodic (a
    // profile attribute gives its first and last point's times). False when
    // a periodic window could not be expanded: window ends that are not
    // finite, or more than kMaxWindowTimes times.
    bool getWindowBreakTimes(std::list<double>& out, double t0, double t1) const;
    // The chart of the multiplier over [t0, t1].
    void fillWindowChart(qardata::TransientTimeCurveDataSet& chart, double t0, double t1) const;
    // The profile over [t0, t1], 0 outside its span when not periodic.
    bool profileWindowCurve(double t0, double t1, TimeValueList& out) const;
    // The points as pairs, repeated over [t0, t1] when periodic (false when
    // the repetition could not be expanded, see PeriodicCurve).
    bool periodicWindowCurve(const std::list<PRJTransCurvePoint>& points, double t0, double t1,
                             TimeValueList& out) const;

    // Above this many times a window is not expanded: a short period over a
    // long window would exhaust memory before anyone could use the list.
    static constexpr std::size_t kMaxWindowTimes = std::size_t(1) << 22;

    // The attribute's sheet: filled from the attribute, and applied back
    // with the former values written into the previous sheet.
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    // Called back by the curve sheets that the attribute owns.
    void fillTemperatureCurveDataSet(qardata::TransientTempCurveDataSet& sheet) const;
    void fillTimeCurveDataSet(qardata::TransientTimeCurveDataSet& sheet) const;

private:
    struct SheetExchange;
    friend struct SheetExchange;

    void takeRecordSettings(const Record& record);
    void copySettings(const PRJTransientP& other);
    void deleteFunctions();
    // The value of the functions at the folded time u (t is the time asked).
    float functionValue(float t, float u) const;
    // The window break times of the function behaviour.
    bool functionWindowTimes(std::list<double>& out, double t0, double t1) const;

    std::int32_t periodic_ = 0;
    std::int32_t overlap_ = 0;
    float tStart_ = 0.0f;
    float tEnd_ = 0.0f;
    float period_ = defaultPeriod;
    std::int32_t timeType_ = 0;
    FunctionList functions_;
    Profile profile_;
    TemperatureCurve increasing_;
    TemperatureCurve decreasing_;
    qarserial monitorPoint_{0, 0, 0, 0};
    bool hysteresis_ = false;
    std::int32_t activation_ = 0;
    std::int32_t temperatureUnit_ = 0;
    std::int32_t timeUnit_ = 0;
    std::int32_t selectedTF_ = -1;
};

#endif
