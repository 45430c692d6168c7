#ifndef QARCORE_MODEL_ATTRIBUTES_PRJTIMEFUNCTION_H
#define QARCORE_MODEL_ATTRIBUTES_PRJTIMEFUNCTION_H

#include <cstddef>
#include <cstdint>

#include "model/attributes/PRJTransientSubFunction.h"
#include "model/entity/QARVisitor.h"

// The seven time functions. They differ in their formula and in data: how
// many coefficients they add, where each travels in the record, how the dump
// labels it and which property of the sheet shows it. The data is one table
// per kind (TimeFunctionKind); PRJTimeFunction runs the record, dump, sheet
// and equality operations from it, and each class adds only its formula and
// named accessors.

// One coefficient of a kind, in the kind's field order.
struct TimeFunctionCoefficient {
    const char* label;        // dump label
    std::size_t valueOffset;  // record word of the value
    int unitOffset;           // record word of its unit code; -1: it has none
    bool dumpsUnit;           // the dump line shows the unit code
};

// One property of the sheet's time-function section that a kind handles,
// in the order the kind handles them.
struct TimeFunctionSheetRow {
    std::size_t coefficient;  // index into the kind's coefficients
    bool unit;                // the row carries that coefficient's unit code
    const char* key;
};

struct TimeFunctionKind {
    std::uint32_t code;
    const TimeFunctionCoefficient* coefficients;
    std::size_t coefficientCount;
    const TimeFunctionSheetRow* sheetRows;
    std::size_t sheetRowCount;
};

// A time function with its kind's coefficients and unit codes.
class PRJTimeFunction : public PRJTransientSubFunction {
public:
    static constexpr std::size_t maxCoefficients = 4;

    PRJTimeFunction(const PRJTimeFunction& other) = default;
    ~PRJTimeFunction() override;

    // The base dump, then the kind's lines and a closing rule.
    std::ostream& dump(std::ostream& out) const override;
    // The base words, then the kind's code at byte 56 and its own words
    // over the base's.
    Record& getRecord(Record& record) const override;
    // The base reads the record first, so where a kind keeps a coefficient
    // in a base word (BaseLine, ZeroTime) the base field takes that value too.
    void setFromRecord(const Record& record) override;
    void fillDataSet(qardata::DataSet& section) const override;
    void applyDataSet(qardata::DataSet& newSection, qardata::DataSet& oldSection) override;
    void storeInDataSet(qardata::DataSet& section) const override;

    // The base part, then each coefficient nearly equal; unit codes take no
    // part. Functions of different kinds are never equal.
    bool equals(const PRJTransientSubFunction& other) const;

    const TimeFunctionKind& kind() const { return *kind_; }
    float coefficient(std::size_t i) const { return i < maxCoefficients ? coefficients_[i] : 0.0f; }
    std::int32_t coefficientUnit(std::size_t i) const { return i < maxCoefficients ? units_[i] : 0; }

protected:
    PRJTimeFunction(const TimeFunctionKind& kind, const Record& record);

    float c(std::size_t i) const { return coefficients_[i]; }

private:
    void readCoefficients(const Record& record);

    const TimeFunctionKind* kind_;
    float coefficients_[maxCoefficients] = {};
    std::int32_t units_[maxCoefficients] = {};
};

// What every kind repeats: its own visit, duplicate and clone.
template <class Derived>
class PRJTimeFunctionOf : public PRJTimeFunction {
public:
    void accept(QARVisitor& visitor) override { visitor.visit(static_cast<Derived*>(this)); }
    PRJTransientSubFunction* duplicate() const override {
        auto* copy = new Derived(static_cast<const Derived&>(*this));
        copy->renewSerial();
        return copy;
    }
    PRJTransientSubFunction* clone() const override { return duplicate(); }

protected:
    explicit PRJTimeFunctionOf(const Record& record) : PRJTimeFunction(Derived::kindTable, record) {}
    PRJTimeFunctionOf(const PRJTimeFunctionOf&) = default;
};

// (t - ZeroTime) x Coeff + BaseLine.
class PRJLinearTF final : public PRJTimeFunctionOf<PRJLinearTF> {
public:
    static const TimeFunctionKind kindTable;
    explicit PRJLinearTF(const Record& record) : PRJTimeFunctionOf(record) {}
    PRJLinearTF(const PRJLinearTF&) = default;
    float getValue(float t) const override;
    float getCoeff() const { return c(0); }
};

// BaseLine + ((t - ZeroTime) x Coeff)^Power for a positive base; BaseLine
// at a base of nearly zero and 0 below.
class PRJPowerTF final : public PRJTimeFunctionOf<PRJPowerTF> {
public:
    static const TimeFunctionKind kindTable;
    explicit PRJPowerTF(const Record& record) : PRJTimeFunctionOf(record) {}
    PRJPowerTF(const PRJPowerTF&) = default;
    float getValue(float t) const override;
    float getCoeff() const { return c(0); }
    float getPower() const { return c(1); }
};

// BaseLine + BCoeff x e^((t - ZeroTime) x ACoeff); BaseLine when BCoeff is 0.
class PRJExponentialTF final : public PRJTimeFunctionOf<PRJExponentialTF> {
public:
    static const TimeFunctionKind kindTable;
    explicit PRJExponentialTF(const Record& record) : PRJTimeFunctionOf(record) {}
    PRJExponentialTF(const PRJExponentialTF&) = default;
    float getValue(float t) const override;
    float getACoeff() const { return c(0); }
    float getBCoeff() const { return c(1); }
};

// Coeff x sin(2 pi (t - ZeroTime) / Period) + BaseLine; 0 without a
// positive period.
class PRJSinusoidalTF final : public PRJTimeFunctionOf<PRJSinusoidalTF> {
public:
    static const TimeFunctionKind kindTable;
    explicit PRJSinusoidalTF(const Record& record) : PRJTimeFunctionOf(record) {}
    PRJSinusoidalTF(const PRJSinusoidalTF&) = default;
    float getValue(float t) const override;
    float getCoeff() const { return c(0); }
    float getPeriod() const { return c(1); }
};

// A bell of height ACoeffValue centred on CCoeffValue with width
// BCoeffValue; 0 for a zero height or width.
class PRJGaussianTF final : public PRJTimeFunctionOf<PRJGaussianTF> {
public:
    static const TimeFunctionKind kindTable;
    explicit PRJGaussianTF(const Record& record) : PRJTimeFunctionOf(record) {}
    PRJGaussianTF(const PRJGaussianTF&) = default;
    float getValue(float t) const override;
    float getACoeffValue() const { return c(0); }
    float getCCoeffValue() const { return c(1); }
    float getBCoeffValue() const { return c(2); }
};

// One trapezoid from TStart: a rise to amplitude, a plateau and a fall.
class PRJPulseTrainTF final : public PRJTimeFunctionOf<PRJPulseTrainTF> {
public:
    static const TimeFunctionKind kindTable;
    explicit PRJPulseTrainTF(const Record& record) : PRJTimeFunctionOf(record) {}
    PRJPulseTrainTF(const PRJPulseTrainTF&) = default;
    float getValue(float t) const override;
    float getAmplitude() const { return c(0); }
    float getRiseTime() const { return c(1); }
    float getHighTime() const { return c(2); }
    float getFallTime() const { return c(3); }
};

// amplitude x (e^(-dt / riseTime) - e^(-dt / fallTime)) after TStart.
class PRJDoubleExponentialTF final : public PRJTimeFunctionOf<PRJDoubleExponentialTF> {
public:
    static const TimeFunctionKind kindTable;
    explicit PRJDoubleExponentialTF(const Record& record) : PRJTimeFunctionOf(record) {}
    PRJDoubleExponentialTF(const PRJDoubleExponentialTF&) = default;
    float getValue(float t) const override;
    float getAmplitude() const { return c(0); }
    float getRiseTime() const { return c(1); }
    float getFallTime() const { return c(2); }
};

// Equality of two functions as their own kinds compare them: the base part
// for base objects, the coefficients too for the kinds.
bool sameTimeFunction(const PRJTransientSubFunction& a, const PRJTransientSubFunction& b);

// The function of the kind the record's type word names, built from the
// record and owned by the caller; null for a word outside the kinds.
PRJTransientSubFunction* makeTimeFunction(const PRJTransientSubFunction::Record& record);

#endif
