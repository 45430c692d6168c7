#ifndef QARCORE_MODEL_ATTRIBUTES_PRJSOURCEP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJSOURCEP_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/attributes/PRJRecordAttribute.h"

class PRJTransientP;

namespace qardata {
class SourceCurveDataSet;
class SourceDataSet;
class SourceOptionData;
}  // namespace qardata

// One value of a source entry: the value in its base unit, the unit class
// its creator gave (carried, never interpreted) and the display unit.
struct SourceValue {
    float value = 0.0f;
    std::uint32_t unitClass = 0;
    std::uint32_t unit = 0;
};

// The source of one solved variable: how it is given (option 0 per area,
// 1 per volume, 2 total, 3 a fixed value of the variable, 4 linear, 5 the
// power-temperature curve), the six values the options use, whether it is
// active, and the transient that varies it, of which the entry holds one
// use.
class SourceVariable {
public:
    // Bytes of the entry's fields in the plain exchange record.
    static constexpr std::size_t firstOffset = 60;
    static constexpr std::size_t endOffset = 148;

    // The defaults: a total source of 0, per-volume unit 2, inactive.
    explicit SourceVariable(std::int32_t code);
    SourceVariable(const SourceVariable& other);
    // The fields from record bytes 60 to 147 and the transient.
    SourceVariable(const RecordBuffer<200>& record, PRJTransientP* transient);
    SourceVariable& operator=(const SourceVariable&) = delete;
    ~SourceVariable();

    // Releases the present transient and takes a use of the new one.
    void setTransient(PRJTransientP* transient);
    PRJTransientP* getTransient() const { return transient; }
    // Writes bytes 60 to 147.
    void write(RecordBuffer<200>& record) const;
    // Codes, option and flags exactly, values nearly, and the transient's
    // serial; units are not compared.
    bool matches(const RecordBuffer<200>& record) const;
    // The value the option uses; 0 for an option outside 0..5.
    float valueOfOption() const;

    std::int32_t variable = 0;
    std::uint32_t option = 2;
    SourceValue sourcePerVolume;
    SourceValue sourcePerArea;
    SourceValue totalSource;
    SourceValue fixedValue;
    SourceValue linearCoeff;
    SourceValue linearValue;
    std::uint32_t applyTransToCoeff = 0;
    std::uint32_t active = 0;

private:
    PRJTransientP* transient = nullptr;
};

// The source attribute: sources of the solved variables (heat, mass,
// momentum, species, current), one entry per variable code, with the
// power-temperature curve of the non-linear heat source. Its sheet shows
// one variable at a time and remembers which.
class PRJSourceP : public PRJRecordAttribute<PRJSourceP, 6, 200> {
public:
    using CurvePoint = std::pair<float, float>;  // temperature, power
    using Variables = std::map<std::int32_t, std::unique_ptr<SourceVariable>>;
    static constexpr std::int32_t temperatureCode = 7;
    static constexpr std::int32_t pressureCode = 1;

    // Serial and name of the record; no variable (the callers add it).
    explicit PRJSourceP(const Record& record);
    PRJSourceP(const PRJSourceP& other);
    PRJSourceP& operator=(const PRJSourceP&) = delete;
    ~PRJSourceP() override;

    void accept(QARVisitor& visitor) override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    virtual std::ostream& dump(std::ostream& out);
    // The heat of an active total temperature source.
    virtual bool getTotalPower(double& power) const;

    SourceVariable* findVariable(std::int32_t code) const;
    std::uint64_t getVariableCount() const { return variables.size(); }
    std::uint32_t getOption(std::int32_t code) const;
    float getVariableValue(std::int32_t code) const;
    float getLinearCoefficient(std::int32_t code) const;
    std::uint32_t isActive(std::int32_t code) const;
    std::uint32_t getApplyTransToCoeff(std::int32_t code) const;
    bool activate(std::int32_t code);
    bool deactivate(std::int32_t code);
    PRJTransientP* getTransient(std::int32_t code) const;
    void getVariableCodes(std::vector<std::int32_t>& out, bool activeOnly) const;
    void collectTransients(std::vector<PRJTransientP*>& out) const;

    // Replaces the entry of the variable's code by a copy of it.
    void setVariable(const SourceVariable& variable);
    void setFromRecord(const Record& record);
    void setFromRecord(const Record& record, PRJTransientP* transient);
    bool removeVariable(std::int32_t code);
    void clearVariables();

    // The frame and the variable of the code (zeros when absent); bytes
    // the record does not name keep what the caller put there.
    Record& getRecord(Record& record, std::int32_t code) const;
    // The envelope's form: the variable the record's own field names.
    Record& getRecord(Record& record) const;
    bool matchesRecord(const Record& record) const;
    bool isEqual(const PRJSourceP& other) const;

    std::uint32_t getCurvePointCount() const { return static_cast<std::uint32_t>(curve.size()); }
    CurvePoint getCurvePoint(std::size_t index) const;
    // Piecewise linear, extended beyond the ends; 0 without points.
    float getPowerAtTemperature(float temperature) const;
    // In temperature order, before points at the same temperature. A point
    // without a temperature (NaN) would break the order and is refused.
    bool insertCurvePoint(const CurvePoint& point);
    // Inserts unless a point stands at that temperature already.
    bool addCurvePoint(const CurvePoint& point);
    void removeCurvePoints(float temperature);
    // Throws std::range_error "removeAt invalid index" past the points.
    void removeCurvePointAt(std::size_t index);
    const std::deque<CurvePoint>& getCurve() const { return curve; }

    std::uint32_t getCurrentVariable() const { return currentVariable; }
    const Variables& getVariables() const { return variables; }

    // The entry of the code, made with the user's display units when the
    // attribute has none; null for a code that names no variable.
    SourceVariable* createVariable(std::int32_t code, qardata::SourceDataSet* sheet);
    // The curve sheet's call back: its units and the points.
    void getCurveData(qardata::SourceCurveDataSet* sheet);

private:
    void initialiseGroup(qardata::SourceOptionData& group, const SourceVariable& entry);
    void applyGroup(qardata::SourceOptionData& group, qardata::SourceOptionData& previous, SourceVariable& entry,
                    qardata::SourceDataSet& edited, qardata::SourceDataSet& old);
    void initialiseUnits(qardata::SourceDataSet& sheet, SourceVariable& entry);

    Variables variables;
    std::deque<CurvePoint> curve;
    std::uint32_t currentVariable = 0;
};

#endif
