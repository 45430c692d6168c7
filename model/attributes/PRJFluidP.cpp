/*
 * Stores a fluid's property laws and evaluates density, viscosity and conductivity at a given
 * temperature. One field table drives reading, writing and comparing, so the three agree on which
 * members exist. Viscosity and conductivity are three-element arrays holding value, coefficient
 * and reference temperature, and both are evaluated by linearLaw. Constructors set the thermal
 * status themselves after the values are in place.
 */
#include "model/attributes/PRJFluidP.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "model/entity/ProductFeature.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
// Per kmol, so the molecular weight counts in kg/kmol and the pressure in pascals to give a
// density in kg/m3.
constexpr float gasConstant = 8314.39f;  // J/(kmol K)
constexpr float celsiusOffset = 273.15f;

// A law linear in temperature about a reference: value, coefficient and
// reference temperature in that order; 0 for a model it does not know.
float linearLaw(std::uint32_t type, const float (&law)[3], float temperature, bool constantForTwo) {
    // Code 2 counts as constant for conductivity only; getViscosity passes false, so the same code
    // there falls through to 0.
    if (type == 0 || (constantForTwo && type == 2)) return law[0];
    // With a value of 0.02, a coefficient of 0.0001 and a reference of 25, a temperature of 75
    // gives 50 * 0.0001 + 0.02 = 0.025. The temperature must be in the reference's unit, as
    // nothing is converted here.
    if (type == 1) return (temperature - law[2]) * law[1] + law[0];
    return 0.0f;
}
}  // namespace

// The macro chosen for a row also chooses how equals treats it: values may differ slightly, law
// codes must match exactly, and units are ignored.
#define FLUID_VALUE(offset, member) {offset, Width::F32, Compare::Nearly, QAR_FIELD(PRJFluidP, member)}
#define FLUID_CODE(offset, member) {offset, Width::U32, Compare::Exact, QAR_FIELD(PRJFluidP, member)}
#define FLUID_UNIT(offset, member) {offset, Width::U32, Compare::None, QAR_FIELD(PRJFluidP, member)}

// The record interleaves each value with its unit.
const Field<PRJFluidP> PRJFluidP::fields[] = {
    FLUID_CODE(60, conductivityType),   FLUID_VALUE(64, conductivity[0]),  FLUID_UNIT(68, conductivityUnit[0]),
    FLUID_VALUE(72, conductivity[1]),   FLUID_UNIT(76, conductivityUnit[1]), FLUID_VALUE(80, conductivity[2]),
    FLUID_UNIT(84, conductivityUnit[2]), FLUID_CODE(88, viscosityType),     FLUID_VALUE(92, viscosity[0]),
    FLUID_UNIT(96, viscosityUnit[0]),   FLUID_VALUE(100, viscosity[1]),     FLUID_UNIT(104, viscosityUnit[1]),
    FLUID_VALUE(108, viscosity[2]),     FLUID_UNIT(112, viscosityUnit[2]),  FLUID_CODE(116, densityType),
    FLUID_VALUE(120, density),          FLUID_UNIT(124, densityUnit),       FLUID_VALUE(128, molecularWeight),
    FLUID_VALUE(132, specificHeat),     FLUID_UNIT(136, specificHeatUnit),  FLUID_VALUE(140, expansivity),
    FLUID_UNIT(144, expansivityUnit),   FLUID_VALUE(148, diffusivity),      FLUID_UNIT(152, diffusivityUnit),
};

#undef FLUID_VALUE
#undef FLUID_CODE
#undef FLUID_UNIT

// Delegating to the record constructor gives a default fluid its thermal status by the same path
// as one that was read.
PRJFluidP::PRJFluidP() : PRJFluidP(Record()) {}

PRJFluidP::PRJFluidP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    // Set after the base class has seen the record, so the fluid ends up thermal whatever status
    // the record held.
    setStatus(ProductFeature::Thermal);
}

// The scalars are copied in the list and the arrays in the body, since one array member cannot
// initialise another directly. A new member must be added by hand in one of the two places, or the
// copy keeps the header's default.
PRJFluidP::PRJFluidP(const PRJFluidP& other)
    : PRJRecordAttribute(other),
      conductivityType(other.conductivityType),
      viscosityType(other.viscosityType),
      densityType(other.densityType),
      density(other.density),
      densityUnit(other.densityUnit),
      molecularWeight(other.molecularWeight),
      specificHeat(other.specificHeat),
      specificHeatUnit(other.specificHeatUnit),
      expansivity(other.expansivity),
      expansivityUnit(other.expansivityUnit),
      diffusivity(other.diffusivity),
      diffusivityUnit(other.diffusivityUnit) {
    std::copy(std::begin(other.conductivity), std::end(other.conductivity), conductivity);
    std::copy(std::begin(other.conductivityUnit), std::end(other.conductivityUnit), conductivityUnit);
    std::copy(std::begin(other.viscosity), std::end(other.viscosity), viscosity);
    std::copy(std::begin(other.viscosityUnit), std::end(other.viscosityUnit), viscosityUnit);
    setStatus(ProductFeature::Thermal);
}

PRJFluidP::~PRJFluidP() = default;

// The table starts at offset 60 and has no status row, so the status set on construction does not
// need setting again.
void PRJFluidP::setFromRecord(const Record& record) { attributefields::readFields(*this, fields, record); }

PRJFluidP::Record& PRJFluidP::getRecord(Record& record) const {
    // The table covers bytes 60 to 155 only; what lies before them is left to the frame.
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    return record;
}

bool PRJFluidP::equals(const PRJFluidP& other) const {
    // The identity test saves the comparison and also makes a fluid equal to itself when one of
    // its values is not a number.
    return this == &other || attributefields::equalFields(*this, other, fields);
}

// The buffer must have room for three floats, filled in the order value, coefficient, reference
// temperature. A null buffer is handed back untouched.
float* PRJFluidP::getConductivityValues(float* values) const {
    if (values) std::copy(std::begin(conductivity), std::end(conductivity), values);
    return values;
}

float* PRJFluidP::getViscosityValues(float* values) const {
    if (values) std::copy(std::begin(viscosity), std::end(viscosity), values);
    return values;
}

// Code 0 ignores both arguments, code 1 is the ideal gas and other codes give 0. For 28.97 kg/kmol
// at 101325 Pa and 20 degrees the result is 28.97 * 101325 / (293.15 * 8314.39), about 1.204. The
// pressure is used as given, so it must be absolute. The overload without arguments returns the
// stored density under any law.
float PRJFluidP::getDensity(float pressure, float temperature) const {
    if (densityType == 0) return density;
    if (densityType != 1) return 0.0f;
    const float absolute = celsiusOffset + temperature;
    // Written as negated comparisons so that a value that is not a number is also caught; the
    // second test keeps the division below away from zero.
    if (!(molecularWeight > 0.0f) || !(absolute > 0.0f)) return 0.0f;
    return molecularWeight * pressure / (absolute * gasConstant);
}

float PRJFluidP::getViscosity(float temperature) const { return linearLaw(viscosityType, viscosity, temperature, false); }

float PRJFluidP::getConductivity(float temperature) const {
    return linearLaw(conductivityType, conductivity, temperature, true);
}

std::ostream& PRJFluidP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    // The width applies to the next item only, so it pads the label to 20 characters and leaves
    // the number as it is.
    out << "    " << std::right << std::setw(20) << " DensityType = " << densityType << '\n';
    printValue(out, 2, "Density", density, static_cast<int>(densityUnit));
    out << "    " << std::right << std::setw(20) << " MolecularWeight = " << molecularWeight << '\n' << '\n';
    printValue(out, 1, "SpecificHeat", specificHeat, static_cast<int>(specificHeatUnit)) << '\n';
    printValue(out, 1, "Expansivity", expansivity, static_cast<int>(expansivityUnit)) << '\n';
    printValue(out, 1, "Diffusivity", diffusivity, static_cast<int>(diffusivityUnit)) << '\n';
    out << "    " << std::right << std::setw(20) << " ConductivityType = " << conductivityType << '\n';
    // The labels follow the index order that linearLaw relies on: value, coefficient, reference
    // temperature.
    const char* const conductivityLabels[] = {"Conductivity.Ref", "Conductivity.Coeff", "Conductivity.TRef"};
    for (int i = 0; i < 3; ++i)
        printValue(out, 2, conductivityLabels[i], conductivity[i], static_cast<int>(conductivityUnit[i]));
    out << '\n';
    out << "    " << std::right << std::setw(20) << " ViscosityType = " << viscosityType << '\n';
    const char* const viscosityLabels[] = {"Viscosity.Ref", "Viscosity.Coeff", "Viscosity.TRef"};
    for (int i = 0; i < 3; ++i)
        printValue(out, 2, viscosityLabels[i], viscosity[i], static_cast<int>(viscosityUnit[i]));
    out << '\n';
    return printRule(out);
}
