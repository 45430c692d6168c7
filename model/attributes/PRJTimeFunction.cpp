/*
 * Stores, edits and evaluates seven kinds of time function, each described by a constant table
 * instead of its own exchange code. A table lists where each coefficient and unit sits in the
 * record and under which key it appears on the sheet; PRJTimeFunction walks it to read, write,
 * dump, compare and edit. The derived classes add their formula in getValue(), whose results pass
 * through clampValue(). makeTimeFunction() picks the class from the type code in a record.
 */
#include "model/attributes/PRJTimeFunction.h"

#include <cmath>
#include <ostream>

#include "model/attributes/TimeFunctionSection.h"
#include "core/NearlyEqual.h"

namespace {

// A row holds the label, the offset of the value, the offset of its unit and whether the dump
// prints that unit. An offset of -1 means that the coefficient has no unit in the record. The
// row's position is the coefficient's index in the sheet tables below.
constexpr TimeFunctionCoefficient kLinear[] = {{"Coeff", 80, 84, true}};
constexpr TimeFunctionCoefficient kPower[] = {{"Coeff", 80, 84, true}, {"Power", 88, -1, false}};
constexpr TimeFunctionCoefficient kExponential[] = {{"ACoeff", 80, 84, true}, {"BCoeff", 88, -1, false}};
constexpr TimeFunctionCoefficient kSinusoidal[] = {{"Coeff", 80, 84, true}, {"Period", 88, 92, true}};
// Centre and width sit in the words where the base keeps ZeroTime.
constexpr TimeFunctionCoefficient kGaussian[] = {
    {"ACoeffValue", 80, -1, false}, {"CCoeffValue", 88, 92, false}, {"BCoeffValue", 96, 100, false}};
// The amplitude sits in the BaseLine word, highTime in the ZeroTime words.
constexpr TimeFunctionCoefficient kPulseTrain[] = {{"amplitude", 76, -1, false},
                                                   {"riseTime", 88, 92, false},
                                                   {"highTime", 96, 100, false},
                                                   {"fallTime", 104, 108, false}};
constexpr TimeFunctionCoefficient kDoubleExponential[] = {
    {"amplitude", 76, -1, false}, {"riseTime", 88, 92, false}, {"fallTime", 104, 108, false}};

// The rates per second choose among the reciprocal-of-time units; the other
// unit codes do not reach the sheet.
constexpr TimeFunctionSheetRow kLinearSheet[] = {{0, false, "coefficient"}, {0, true, "reciprocalOfTimeUnit"}};
constexpr TimeFunctionSheetRow kPowerSheet[] = {
    {0, false, "coefficient"}, {1, false, "powerIndex"}, {0, true, "reciprocalOfTimeUnit"}};
constexpr TimeFunctionSheetRow kExponentialSheet[] = {
    {0, false, "aCoefficient"}, {1, false, "bCoefficient"}, {0, true, "reciprocalOfTimeUnit"}};
constexpr TimeFunctionSheetRow kSinusoidalSheet[] = {{0, false, "sinusoidalCoefficient"}, {1, false, "period"}};
// The sheet names the centre B and the width C.
constexpr TimeFunctionSheetRow kGaussianSheet[] = {
    {0, false, "gaussianACoefficient"}, {1, false, "gaussianBCoefficient"}, {2, false, "gaussianCCoefficient"}};
constexpr TimeFunctionSheetRow kPulseTrainSheet[] = {
    {0, false, "amplitude"}, {1, false, "riseTime"}, {2, false, "highTime"}, {3, false, "fallTime"}};
// The index links the rows, not their order: "decay" is coefficient 2, the fallTime at 104, and
// "rise" is coefficient 1, the riseTime at 88.
constexpr TimeFunctionSheetRow kDoubleExponentialSheet[] = {
    {0, false, "amplitude"}, {2, false, "decay"}, {1, false, "rise"}};

// Takes the counts from the array types, so they cannot drift from the tables. The result points
// at the arrays, which must therefore have static lifetime.
template <std::size_t C, std::size_t S>
constexpr TimeFunctionKind kindOf(std::uint32_t code, const TimeFunctionCoefficient (&c)[C],
                                  const TimeFunctionSheetRow (&s)[S]) {
    return TimeFunctionKind{code, c, C, s, S};
}

// The natural logarithm of the value limit, and that of the largest float
// rounded to a float: beyond them a power or an exponential can only
// overflow.
constexpr double kLogValueLimit = 34.53877638190179;
// The exponent is narrowed to float before the test. The next float below this one, about
// 88.722832, still lies under the exact logarithm, about 88.722839, so an exponent that passes
// gives a finite float.
constexpr double kLogFloatMax = 88.72283935546875;

}  // namespace

const TimeFunctionKind PRJLinearTF::kindTable = kindOf(PRJTransientSubFunction::Linear, kLinear, kLinearSheet);
const TimeFunctionKind PRJPowerTF::kindTable = kindOf(PRJTransientSubFunction::PowerLaw, kPower, kPowerSheet);
const TimeFunctionKind PRJExponentialTF::kindTable =
    kindOf(PRJTransientSubFunction::Exponential, kExponential, kExponentialSheet);
const TimeFunctionKind PRJSinusoidalTF::kindTable =
    kindOf(PRJTransientSubFunction::Sinusoidal, kSinusoidal, kSinusoidalSheet);
const TimeFunctionKind PRJGaussianTF::kindTable = kindOf(PRJTransientSubFunction::Gaussian, kGaussian, kGaussianSheet);
const TimeFunctionKind PRJPulseTrainTF::kindTable =
    kindOf(PRJTransientSubFunction::PulseTrain, kPulseTrain, kPulseTrainSheet);
const TimeFunctionKind PRJDoubleExponentialTF::kindTable =
    kindOf(PRJTransientSubFunction::DoubleExponential, kDoubleExponential, kDoubleExponentialSheet);

PRJTimeFunction::PRJTimeFunction(const TimeFunctionKind& kind, const Record& record)
    : PRJTransientSubFunction(record), kind_(&kind) {
    // Needs kind_, which the initialiser list has set by now.
    readCoefficients(record);
}

PRJTimeFunction::~PRJTimeFunction() = default;

void PRJTimeFunction::readCoefficients(const Record& record) {
    for (std::size_t i = 0; i < kind_->coefficientCount; ++i) {
        const TimeFunctionCoefficient& row = kind_->coefficients[i];
        coefficients_[i] = record.getFloat(row.valueOffset);
        // A coefficient without a unit leaves its slot in units_ alone. The sign is tested before
        // the cast, which would turn -1 into a huge offset.
        if (row.unitOffset >= 0) units_[i] = record.getInt32(static_cast<std::size_t>(row.unitOffset));
    }
}

std::ostream& PRJTimeFunction::dump(std::ostream& out) const {
    PRJTransientSubFunction::dump(out);
    setDumpFormat(out);
    for (std::size_t i = 0; i < kind_->coefficientCount; ++i) {
        const TimeFunctionCoefficient& row = kind_->coefficients[i];
        // Some units are stored but not printed: the riseTime of a pulse has one at 92, yet the
        // dump shows the bare value.
        if (row.dumpsUnit)
            dumpValueAndUnit(out, row.label, coefficients_[i], units_[i]);
        else
            dumpValue(out, row.label, coefficients_[i]);
    }
    return dumpRule(out);
}

PRJTransientSubFunction::Record& PRJTimeFunction::getRecord(Record& record) const {
    // The base has to write first, because some kinds reuse its words. A pulse puts its amplitude
    // at 76 over BaseLine and its highTime at 96 over ZeroTime; the other way round the base would
    // overwrite them.
    PRJTransientSubFunction::getRecord(record);
    // The code comes from the kind table, so makeTimeFunction() builds the same class again from
    // this record.
    record.setUInt32(typeOffset, kind_->code);
    for (std::size_t i = 0; i < kind_->coefficientCount; ++i) {
        const TimeFunctionCoefficient& row = kind_->coefficients[i];
        record.setFloat(row.valueOffset, coefficients_[i]);
        if (row.unitOffset >= 0) record.setInt32(static_cast<std::size_t>(row.unitOffset), units_[i]);
    }
    return record;
}

void PRJTimeFunction::setFromRecord(const Record& record) {
    PRJTransientSubFunction::setFromRecord(record);
    // The kind stays as constructed: the record is read with this object's layout, whatever type
    // code it carries.
    readCoefficients(record);
}

void PRJTimeFunction::fillDataSet(qardata::DataSet& section) const {
    for (std::size_t r = 0; r < kind_->sheetRowCount; ++r) {
        const TimeFunctionSheetRow& row = kind_->sheetRows[r];
        if (row.unit)
            timefunctionsection::initialiseUnit(section, row.key, units_[row.coefficient]);
        else
            timefunctionsection::initialiseNumber(section, row.key, coefficients_[row.coefficient]);
    }
    PRJTransientSubFunction::fillDataSet(section);
}

// Follows the same sheet rows as fillDataSet(), so a value returns to the coefficient it was shown
// from. Coefficients and units without a row cannot be changed from the sheet.
void PRJTimeFunction::applyDataSet(qardata::DataSet& newSection, qardata::DataSet& oldSection) {
    for (std::size_t r = 0; r < kind_->sheetRowCount; ++r) {
        const TimeFunctionSheetRow& row = kind_->sheetRows[r];
        if (row.unit)
            timefunctionsection::applyUnit(newSection, oldSection, row.key, units_[row.coefficient]);
        else
            timefunctionsection::applyNumber(newSection, oldSection, row.key, coefficients_[row.coefficient]);
    }
    PRJTransientSubFunction::applyDataSet(newSection, oldSection);
}

void PRJTimeFunction::storeInDataSet(qardata::DataSet& section) const {
    for (std::size_t r = 0; r < kind_->sheetRowCount; ++r) {
        const TimeFunctionSheetRow& row = kind_->sheetRows[r];
        if (row.unit)
            timefunctionsection::storeUnit(section, row.key, units_[row.coefficient]);
        else
            timefunctionsection::storeNumber(section, row.key, coefficients_[row.coefficient]);
    }
    PRJTransientSubFunction::storeInDataSet(section);
}

bool PRJTimeFunction::equals(const PRJTransientSubFunction& other) const {
    if (!PRJTransientSubFunction::equals(other)) return false;
    const auto* same = dynamic_cast<const PRJTimeFunction*>(&other);
    // Each kind has a single table, so comparing the pointers compares the kinds. It also ensures
    // that both objects use the same number of coefficients in the loop.
    if (same == nullptr || same->kind_ != kind_) return false;
    for (std::size_t i = 0; i < kind_->coefficientCount; ++i)
        if (!nearlyEqual(coefficients_[i], same->coefficients_[i])) return false;
    return true;
}

bool sameTimeFunction(const PRJTransientSubFunction& a, const PRJTransientSubFunction& b) {
    if (const auto* kind = dynamic_cast<const PRJTimeFunction*>(&a)) return kind->equals(b);
    // Keeps the answer independent of the argument order: with the two swapped, the cast inside
    // equals() would fail and give false as well.
    if (dynamic_cast<const PRJTimeFunction*>(&b) != nullptr) return false;
    return a.equals(b);
}

// The formulas keep the precision of each step: single precision unless a
// step is taken in double, and then narrowed where the result is a float.

float PRJLinearTF::getValue(float t) const {
    const float v = (t - getZeroTime()) * getCoeff() + getBaseLine();
    return clampValue(v);
}

float PRJPowerTF::getValue(float t) const {
    const double x = static_cast<float>((t - getZeroTime()) * getCoeff());
    const double power = getPower();
    float v;
    if (x > 0.0) {
        // log(x) * power is the logarithm of the result, so an overflow is seen before pow() runs.
        // For x = 10, a power of 16 gives 36.8 and takes the limit, while 14 gives 32.2 and is
        // calculated.
        if (power > 1.0 && std::log(x) * power > kLogValueLimit)
            v = valueLimit;
        else
            v = narrowToFloat(static_cast<double>(getBaseLine()) + std::pow(x, power));
    } else {
        // pow() is kept away from negative bases, where a fractional power has no real result. At
        // the zero time the value is the base line whatever the power; clearly below it, it is 0
        // without the base line.
        v = nearlyEqual(x, 0.0) ? getBaseLine() : 0.0f;
    }
    return clampValue(v);
}

float PRJExponentialTF::getValue(float t) const {
    const float b = getBCoeff();
    // Without a factor the exponential adds nothing, and this return also keeps log() below from
    // seeing zero.
    if (b == 0.0f) return clampValue(getBaseLine());
    const double x = static_cast<float>((t - getZeroTime()) * getACoeff());
    float v;
    if (x >= kLogFloatMax)
        v = valueLimit;
    else if (std::fabs(b) >= 1.0f && std::log(std::fabs(static_cast<double>(b))) + x >= kLogFloatMax)
        v = valueLimit;
    else
        v = getBaseLine() + b * narrowToFloat(std::exp(x));
    return clampValue(v);
}

float PRJSinusoidalTF::getValue(float t) const {
    const float period = getPeriod();
    // Written as a negation so that a NaN period is caught together with zero and negative ones.
    // The result is then 0, not the base line.
    if (!(period > 0.0f)) return clampValue(0.0f);
    const float d = t - getZeroTime();
    // The angle is formed in double and the sine narrowed afterwards. A quarter period after the
    // zero time, say d = 1 with period 4, the sine is 1 and the value is the coefficient plus the
    // base line.
    const float s = static_cast<float>(std::sin(static_cast<double>(d) * 6.283185307179586 / period));
    return clampValue(getCoeff() * s + getBaseLine());
}

float PRJGaussianTF::getValue(float t) const {
    const float a = getACoeffValue();
    const float width = getBCoeffValue();
    // A zero width would divide by zero below.
    if (width == 0.0f || a == 0.0f) return clampValue(0.0f);
    // C is the centre and B the width here, the reverse of the sheet's letters. With a = 2, centre
    // 5 and width 3, t = 8 gives d = 1 and 2 * exp(-1), about 0.74.
    const float d = (t - getCCoeffValue()) / width;
    const double d2 = static_cast<double>(d) * static_cast<double>(d);
    return clampValue(a * static_cast<float>(std::exp(-d2)));
}

// One pulse made of a ramp up, a plateau and a ramp down, and 0 outside. With start 1, rise 2,
// high 3, fall 4 and amplitude 10 the corners are 3, 6 and 10: t = 2 gives 5, t = 4 gives 10, t =
// 8 gives 5 and t = 10 gives 0.
float PRJPulseTrainTF::getValue(float t) const {
    const float start = getTStart();
    const float amplitude = getAmplitude();
    const float r1 = start + getRiseTime();
    const float r2 = r1 + getHighTime();
    const float r3 = r2 + getFallTime();
    float v = 0.0f;
    // An empty ramp can hold no t, so neither division can be by zero.
    if (start < t && t < r1)
        v = amplitude / getRiseTime() * (t - start);
    else if (r1 <= t && t < r2)
        v = amplitude;
    else if (r2 <= t && t < r3)
        v = (r3 - t) * amplitude / (r3 - r2);
    return clampValue(v);
}

float PRJDoubleExponentialTF::getValue(float t) const {
    const float start = getTStart();
    // The start itself still gives 0, and so does a NaN t, which fails the comparison. Below this
    // line dt is positive.
    if (!(t > start)) return clampValue(0.0f);
    const float dt = t - start;
    const float v = getAmplitude() * (std::exp(-dt / getRiseTime()) - std::exp(-dt / getFallTime()));
    return clampValue(v);
}

namespace {

// A constructor has no address, so this wrapper gives each class a function that fits the table.
template <class K>
PRJTransientSubFunction* build(const PRJTransientSubFunction::Record& record) {
    return new K(record);
}

// Indexed by kind code.
constexpr PRJTransientSubFunction* (*kFactories[])(const PRJTransientSubFunction::Record&) = {
    &build<PRJLinearTF>,   &build<PRJPowerTF>,      &build<PRJExponentialTF>,      &build<PRJSinusoidalTF>,
    &build<PRJGaussianTF>, &build<PRJPulseTrainTF>, &build<PRJDoubleExponentialTF>};
// Checks the number of entries, not their order. A new kind has to be placed at the position of
// its code.
static_assert(sizeof kFactories / sizeof kFactories[0] == PRJTransientSubFunction::kindCount,
              "one factory per kind");

}  // namespace

PRJTransientSubFunction* makeTimeFunction(const PRJTransientSubFunction::Record& record) {
    const std::uint32_t code = record.getUInt32(PRJTransientSubFunction::typeOffset);
    // The code is unsigned, so one comparison covers the whole range. An unknown code gives null,
    // which callers must expect; otherwise they receive an object created with new.
    return code < PRJTransientSubFunction::kindCount ? kFactories[code](record) : nullptr;
}
