#ifndef QARCORE_MODEL_ATTRIBUTES_PRJTRANSIENTSUBFUNCTION_H
#define QARCORE_MODEL_ATTRIBUTES_PRJTRANSIENTSUBFUNCTION_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "model/attributes/PRJProperty.h"
#include "core/ReferenceIdentity.h"
#include "core/RecordBuffer.h"

namespace qardata {
class DataSet;
}

// One time function of a transient attribute: a multiplier as a function of
// time, active on the window (TStart, TEnd]. The base keeps what every kind
// has (the window, a baseline value, the time origin of the shifted kinds,
// the display-unit codes of the three times and the kind's code) and fixes
// the contract of the family: one clamp on every value, the activity test,
// equality, the 112-byte plain exchange record, the text dump and the
// exchange with the time-function section of the transient sheet.
//
// Times and values are held in base units; the unit codes only travel with
// the function so that the sheet shows the units the user chose.
//
// The base is a function in its own right, of value 0: the transient
// attribute builds one from an identity as the key of a search by serial.
class PRJTransientSubFunction : public PRJProperty {
public:
    static constexpr std::uint32_t typeCode = 12;
    static constexpr std::size_t recordSize = 112;
    using Record = RecordBuffer<recordSize>;

    // Kind codes: the item indexes of the sub-function type choice.
    enum Kind : std::uint32_t {
        Linear = 0,
        PowerLaw = 1,
        Exponential = 2,
        Sinusoidal = 3,
        Gaussian = 4,
        PulseTrain = 5,
        DoubleExponential = 6,
        kindCount = 7
    };

    // Record words of the base; the kinds write their coefficients over
    // some of them.
    static constexpr std::size_t typeOffset = 56;
    static constexpr std::size_t tStartOffset = 60;
    static constexpr std::size_t tStartUnitOffset = 64;
    static constexpr std::size_t tEndOffset = 68;
    static constexpr std::size_t tEndUnitOffset = 72;
    static constexpr std::size_t baseLineOffset = 76;
    static constexpr std::size_t zeroTimeOffset = 96;
    static constexpr std::size_t zeroTimeUnitOffset = 100;

    // The magnitude beyond which no value leaves the family: the float
    // nearest to 1e15.
    static constexpr float valueLimit = 1e15f;

    // Serial (a null one replaced by a new serial) and name from the record,
    // then the type, the window, BaseLine, ZeroTime and the unit codes.
    explicit PRJTransientSubFunction(const Record& record);
    // Serial and name only; every field 0.
    explicit PRJTransientSubFunction(const ReferenceIdentity& identity);
    // Every field and the serial.
    PRJTransientSubFunction(const PRJTransientSubFunction& other);
    ~PRJTransientSubFunction() override;

    std::uint32_t getType() const override;
    // The visit of the object's own class; no product test: a function
    // lives only inside a transient attribute, which has had its own.
    void accept(QARVisitor& visitor) override;
    PRJTransientSubFunction* clone() const override;
    // Type code, status and the kind's record (the first 120 bytes).
    void getAttributeRecord(AttributeRecord& record) const override;

    // A copy of the object's own class with a newly generated serial, owned
    // by the caller.
    virtual PRJTransientSubFunction* duplicate() const;
    // The rule, then TStart, TEnd and ZeroTime with their unit codes and
    // BaseLine, then a rule; in scientific notation with six decimals.
    virtual std::ostream& dump(std::ostream& out) const;
    // The value at t, through clampValue. The window is not looked at: the
    // transient attribute asks only active functions.
    virtual float getValue(float t) const;
    virtual Record& getRecord(Record& record) const;
    // Name, window, BaseLine, ZeroTime, unit codes and type from the record;
    // the serial stays.
    virtual void setFromRecord(const Record& record);
    // The time-function section is the transient attribute sheet, whose
    // properties the functions find by key; a key the sheet lacks is passed
    // over.
    virtual void fillDataSet(qardata::DataSet& section) const;
    // Takes the values that the new section reports edited, each after
    // writing the previous value into the old section as an edit.
    virtual void applyDataSet(qardata::DataSet& newSection, qardata::DataSet& oldSection);
    // Writes the values into the section as edits.
    virtual void storeInDataSet(qardata::DataSet& section) const;

    float getTStart() const { return tStart_; }
    float getTEnd() const { return tEnd_; }
    float getBaseLine() const { return baseLine_; }
    float getZeroTime() const { return zeroTime_; }
    void setTStart(float t) { tStart_ = t; }
    void setTEnd(float t) { tEnd_ = t; }
    std::int32_t getTStartUnit() const { return tStartUnit_; }
    std::int32_t getTEndUnit() const { return tEndUnit_; }
    std::int32_t getZeroTimeUnit() const { return zeroTimeUnit_; }
    // The kind code as stored: a record may carry any word here.
    std::uint32_t getSubFunctionType() const { return type_; }

    // True when t > TStart x 1.00001 and t <= TEnd x 1.00001, in double: the
    // start instant itself is outside, the end instant inside, with a
    // relative margin that lies on the other side for negative times.
    bool isActive(float t) const;
    // Same type, nearly equal window, BaseLine and ZeroTime, same serial;
    // unit codes take no part.
    bool equals(const PRJTransientSubFunction& other) const;
    // By serial alone.
    bool operator==(const PRJTransientSubFunction& other) const;
    bool operator!=(const PRJTransientSubFunction& other) const;

    // Magnitudes of valueLimit and beyond become valueLimit with their sign;
    // a value that is not a number becomes -valueLimit.
    static float clampValue(float v);

    // A record read from outside bytes: false, and the record untouched,
    // when the bytes are missing or shorter than a record.
    static bool readRecord(Record& record, const unsigned char* bytes, std::size_t length);

protected:
    // The dump's lines: three indents, the label right-aligned in 20
    // characters, then "Value = " value " Unit = " code, or " = " value.
    static void dumpValueAndUnit(std::ostream& out, const char* label, float value, std::int32_t unit);
    static void dumpValue(std::ostream& out, const char* label, float value);
    static std::ostream& dumpRule(std::ostream& out);
    // Scientific notation with six decimals, as every dump line uses.
    static void setDumpFormat(std::ostream& out);

private:
    void readFields(const Record& record);

    float tStart_ = 0.0f;
    float tEnd_ = 0.0f;
    float baseLine_ = 0.0f;
    float zeroTime_ = 0.0f;
    std::int32_t tStartUnit_ = 0;
    std::int32_t tEndUnit_ = 0;
    std::int32_t zeroTimeUnit_ = 0;
    std::uint32_t type_ = 0;
};

// A double from a sheet narrowed to a float: a magnitude beyond the float
// range becomes an infinity of its sign rather than an undefined conversion.
float narrowToFloat(double value);

#endif
