#ifndef QARCORE_MODEL_ATTRIBUTES_PRJFANP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJFANP_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <utility>
#include <vector>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/FanCurvePoint.h"
#include "model/attributes/PRJProperty.h"
#include "core/CGVector.h"
#include "core/RecordBuffer.h"

class FanCurveListener;
class PRJTransientP;
struct ReferenceIdentity;

namespace qardata {
class DataChangeRecord;
class DataSet;
class FanCurveDataSet;
class FanDataSet;
}  // namespace qardata

// The performance data of one fan: how its flow is given (0 a fixed volume,
// 1 a linear characteristic, 2 a fan curve), flow and pressure, swirl,
// power and noise with their derating, failure, the direction and spread of
// the outflow, the free area ratio, the operating pressure and the curve.
//
// The fan smart part owns it and shares its plain exchange record with it:
// the attribute reads and writes only its own fields of that record. A
// record carries the curve only by its two ends, the open flow and the
// stall pressure; the curve itself lives in the attribute. Its values are
// shown in the fan's own sheet (getFanData, setFanData), not in an
// attribute sheet; the base's getData and setData stay for the name and
// notes.
class PRJFanP : public PRJProperty {
public:
    static constexpr std::size_t recordSize = 376;
    using Record = RecordBuffer<recordSize>;
    using CurvePair = FanCurve::Pair;

    // The exponent of the derated power and the coefficient of the derated
    // noise when their environment variables are not set.
    static constexpr float defaultPowerExponent = 3.0f;
    static constexpr float defaultNoiseCoefficient = 50.0f;

    explicit PRJFanP(const Record& record);
    PRJFanP(const Record& record, PRJTransientP* transient);
    // Same serial; shares the attached transient.
    PRJFanP(const PRJFanP& other);
    PRJFanP& operator=(const PRJFanP&) = delete;
    ~PRJFanP() override;

    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override;
    // A copy under a new serial; the caller owns it.
    virtual PRJFanP* copy() const;
    virtual std::ostream& dump(std::ostream& out);

    // Every field of the record; serial, name and status stay. The first
    // form drops the transient, the second attaches the given one (null
    // drops it).
    void setFromRecord(const Record& record);
    void setFromRecord(const Record& record, PRJTransientP* transient);
    // The serial, the name with its NUL, the fan's fields and the identity
    // of the transient (zeros without one); the smart part's bytes stay.
    Record& getRecord(Record& record) const;

    PRJTransientP* getTransient() const;
    void attachTransient(PRJTransientP* transient);
    void detachTransient();
    void collectTransients(std::vector<PRJTransientP*>& transients) const;

    // Curve edits. A point whose flow or pressure is no finite number is
    // refused (false, nothing changed). After every edit that leaves points
    // the open flow is the last point's flow and the stall pressure the
    // first point's pressure.
    std::size_t getCurvePointCount() const { return fanCurve.size(); }
    // Replaces the points of the same flow.
    bool addCurvePoint(float flow, float pressure);
    // Adds the pairs in order as addCurvePoint does, without clearing; the
    // refused pairs are skipped. The number of pairs added.
    std::size_t addCurvePoints(const std::vector<CurvePair>& pairs);
    void removeCurvePointAt(std::size_t index);
    void removeCurvePoints(float flow);
    // Empties the curve; the end values stay.
    void clearCurve() { fanCurve.clear(); }
    void getCurvePoint(CurvePair& point, std::size_t index) const;
    void findCurvePoint(CurvePair& point, float flow) const;
    void getCurvePoints(std::vector<CurvePair>& points) const { fanCurve.getPairs(points); }
    const FanCurve& getFanCurve() const { return fanCurve; }

    std::uint32_t getFanType() const { return fanType; }
    float getHubDiameter() const { return hubDiameter; }
    float getOuterDiameter() const { return outerDiameter; }
    std::uint32_t getFlowType() const { return flowType; }
    // The curve's end values for a fan curve, else the specified values.
    float getFlowRate() const;
    float getPressure() const;
    float getScaledFlowRate() const;
    float getScaledPressure() const;
    std::uint32_t getSwirlType() const { return swirlType; }
    std::uint32_t getSwirlDirection() const { return swirlDirection; }
    float getSwirlSpeed() const { return swirlSpeed; }
    float getScaledSwirlSpeed() const { return deratingFactor * swirlSpeed; }
    float getSwirlAngle() const { return swirlAngle; }
    float getInputPower() const { return inputPower; }
    std::uint32_t getPowerOn() const { return powerOn; }
    std::uint32_t getFailed() const { return failed; }
    std::uint32_t getFlowDirection() const { return flowDirection; }
    CGVector getFlowDirectionVector() const { return flowDirectionVector; }
    // Only the ventilation product counts the free area ratio; elsewhere the
    // fan is open.
    float getFreeAreaRatio() const;
    float getSpreadAngle() const { return spreadAngle; }
    float getTwistAngle() const { return twistAngle; }
    float getOperatingPressure() const { return operatingPressure; }
    void setOperatingPressure(float pressure) { operatingPressure = pressure; }
    float getSpeedRatio() const { return deratingFactor; }
    // The input power scaled by the derating factor raised to the exponent
    // that QAR_FAN_POWER_EXP gives (3 when unset), read at every call.
    float getDeratedPower() const;
    float getFanNoise() const { return fanNoise; }
    // The noise plus the coefficient that QAR_FAN_NOISE_COEFF gives (50
    // when unset) times the decimal logarithm of the derating factor.
    float getDeratedNoise() const;

    // The fan's part of its sheet.
    void getFanData(qardata::FanDataSet& sheet);
    // Applies the edited properties of the fan's part; the old sheet keeps
    // the values they replaced. rotatedAbout is the owning fan's rotation
    // axis (0 for none), owner its identity for the curve listener.
    void setFanData(qardata::FanDataSet& edited, qardata::FanDataSet& previous, qardata::DataChangeRecord* change,
                    std::uint32_t rotatedAbout, const ReferenceIdentity* owner);
    // The curve sheet's call back: its units and the points.
    void getCurveData(qardata::DataSet* dataSet);
    // An edited curve replaces the fan's curve and sets the end values from
    // its end points; the listener (when there is one) is then told.
    void applyFanCurve(qardata::FanCurveDataSet& edited, qardata::FanCurveDataSet& previous,
                       FanCurveListener* listener, const ReferenceIdentity* owner);

private:
    static const attributefields::Field<PRJFanP> fields[];

    void readRecord(const Record& record);
    void coupleUnits();
    void takeCurveEnds();
    void applyFanFields(qardata::FanDataSet& edited, qardata::FanDataSet& previous,
                        qardata::DataChangeRecord* change, std::uint32_t rotatedAbout);
    void applyTransient(qardata::FanDataSet& edited, qardata::FanDataSet& previous);

    std::uint32_t fanType = 0;
    float hubDiameter = 0.0f;
    float outerDiameter = 0.0f;
    std::uint32_t flowType = 0;
    FanCurve fanCurve;
    float flowRate = 0.0f;
    std::uint32_t flowRateUnit = 0;
    float pressure = 0.0f;
    std::uint32_t pressureUnit = 0;
    std::uint32_t swirlType = 0;
    std::uint32_t swirlDirection = 0;
    float swirlSpeed = 0.0f;
    std::uint32_t swirlSpeedUnit = 0;
    float swirlAngle = 0.0f;
    std::uint32_t swirlAngleUnit = 0;
    float inputPower = 0.0f;
    std::uint32_t inputPowerUnit = 0;
    std::uint32_t powerOn = 0;
    std::uint32_t failed = 0;
    std::uint32_t flowDirection = 0;
    CGVector flowDirectionVector;
    float freeAreaRatio = 0.0f;
    float spreadAngle = 0.0f;
    std::uint32_t spreadAngleUnit = 0;
    float twistAngle = 0.0f;
    std::uint32_t twistAngleUnit = 0;
    float operatingPressure = 0.0f;
    float axisFlowRate = 0.0f;
    std::uint32_t axisFlowRateUnit = 0;
    float axisPressure = 0.0f;
    std::uint32_t axisPressureUnit = 0;
    float deratingFactor = 0.0f;
    float fanNoise = 0.0f;
};

namespace fanenvironment {
// The value of an environment variable as the fan reads it: unsetValue
// when the variable is not set; the number when its whole text (blanks
// around it aside) is one finite number within single precision, read in
// the classic "C" locale whatever locale the host chose; else 0, with a
// warning through the message facility once for each text.
float read(const char* name, float unsetValue);
}  // namespace fanenvironment

namespace testing {
// Forgets the host's kept product answer of the fan sheets and the texts
// already warned about.
void resetFanAttributeAnswers();
// Forgets only the environment texts already warned about.
void resetFanEnvironmentReports();
}  // namespace testing

#endif
