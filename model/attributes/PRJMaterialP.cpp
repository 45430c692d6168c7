/*
 * Converts a material between its 480-byte exchange record and typed members, and evaluates its
 * resistivity and conductivity. One field table drives reading, writing and comparing, while the
 * phase change converts itself at byte 424 and the surface finish is kept in the attachment table
 * instead of a member. The record constructor and setFromRecord share one reading step, and
 * getRecord is the way back. Debye terms are not part of this record: the material owns them in a
 * list, makes them from records of their own and finds them by index, by value or by serial.
 */
#include "model/attributes/PRJMaterialP.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

#include "model/attributes/PRJSurfaceP.h"
#include "model/entity/QARVisitor.h"
#include "core/ReferenceIdentity.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
// Attaching and looking up the finish must use this same pair of kind and level, or
// getSurfaceFinish would not find what was attached.
const char* const surfaceFinishKind = "surfacefinish";
const char* const propertyLevel = "property";
constexpr std::size_t electromagneticOffset = 208;
// 42 words of 4 bytes are 168 bytes, so the block covers 208 to 375 and ends right where the
// resistivity type starts at 376. The array member in the header has the same length and must
// change together with this.
constexpr std::size_t electromagneticWords = 42;
// Words of the electromagnetic block, counted from its start.
constexpr std::size_t electricLossModel = 1;
constexpr std::size_t magneticLossModel = 2;
// The conductivity, permeability, permittivity and tangent entries each name the first of four
// consecutive words, the isotropic value followed by x, y and z. The frequencies are single words.
// The permittivity, for example, takes words 22 to 25, which are record bytes 296 to 311.
constexpr std::size_t electricConductivityWord = 5;
constexpr std::size_t magneticConductivityWord = 10;
constexpr std::size_t permeabilityWord = 18;
constexpr std::size_t permittivityWord = 22;
constexpr std::size_t electricTangentWord = 26;
constexpr std::size_t electricFrequencyWord = 30;
constexpr std::size_t magneticTangentWord = 32;
constexpr std::size_t magneticFrequencyWord = 36;
constexpr double twoPi = 6.283185307179586;
constexpr double vacuumPermittivity = 8.8541878176e-12;
}  // namespace

// The three macros differ in how equals treats a field: measured values are compared as Nearly,
// codes must match exactly, and units are not compared.
#define MATERIAL_VALUE(offset, member) {offset, Width::F32, Compare::Nearly, QAR_FIELD(PRJMaterialP, member)}
#define MATERIAL_CODE(offset, member) {offset, Width::U32, Compare::Exact, QAR_FIELD(PRJMaterialP, member)}
#define MATERIAL_UNIT(offset, member) {offset, Width::U32, Compare::None, QAR_FIELD(PRJMaterialP, member)}

// Each entry ties a record offset to a member, and reading, writing and comparing all follow this
// table. A new stored value needs an entry here and also a line in the copy constructor, which
// does not use the table. The identity frame, the finish and the phase change are left out because
// other code handles them.
const Field<PRJMaterialP> PRJMaterialP::fields[] = {
    MATERIAL_VALUE(112, density),
    MATERIAL_UNIT(116, densityUnit),
    MATERIAL_VALUE(120, specificHeat),
    MATERIAL_UNIT(124, specificHeatUnit),
    MATERIAL_CODE(128, conductivityType),
    MATERIAL_VALUE(132, conductivity[0]),
    MATERIAL_VALUE(136, conductivity[1]),
    MATERIAL_VALUE(140, conductivity[2]),
    MATERIAL_VALUE(144, conductivity[3]),
    MATERIAL_VALUE(148, conductivity[4]),
    MATERIAL_VALUE(152, conductivity[5]),
    // The record holds the coefficient's unit before the conductivity's.
    MATERIAL_UNIT(156, conductivityUnit[1]),
    MATERIAL_UNIT(160, conductivityUnit[0]),
    MATERIAL_UNIT(164, conductivityUnit[2]),
    MATERIAL_UNIT(168, conductivityUnit[3]),
    MATERIAL_UNIT(172, conductivityUnit[4]),
    MATERIAL_UNIT(176, conductivityUnit[5]),
    MATERIAL_CODE(180, transparent),
    MATERIAL_CODE(184, transparencyModel),
    MATERIAL_VALUE(188, transmittance),
    MATERIAL_VALUE(192, reflectance),
    MATERIAL_VALUE(196, absorptionCoefficient),
    MATERIAL_UNIT(200, absorptionCoefficientUnit),
    MATERIAL_VALUE(204, refractiveIndex),
    {electromagneticOffset, Width::Bytes, Compare::None, QAR_FIELD(PRJMaterialP, electromagnetic),
     electromagneticWords * 4},
    MATERIAL_CODE(376, resistivityType),
    MATERIAL_VALUE(380, resistivity),
    MATERIAL_UNIT(384, resistivityUnit),
    MATERIAL_VALUE(388, resistivityCoefficient),
    MATERIAL_UNIT(392, resistivityCoefficientUnit),
    MATERIAL_VALUE(396, resistivityTref),
    MATERIAL_UNIT(400, resistivityTrefUnit),
    MATERIAL_VALUE(404, resistivityTlow),
    MATERIAL_UNIT(408, resistivityTlowUnit),
    MATERIAL_VALUE(412, resistivityThigh),
    MATERIAL_UNIT(416, resistivityThighUnit),
};

#undef MATERIAL_VALUE
#undef MATERIAL_CODE
#undef MATERIAL_UNIT

// The zero record has no serial, so the constructor it delegates to sets status 0, and the null
// default leaves the material without a finish.
PRJMaterialP::PRJMaterialP() : PRJMaterialP(Record()) {}

PRJMaterialP::PRJMaterialP(const Record& record, PRJSurfaceP* finish) : PRJRecordAttribute(record) {
    readRecord(record);
    attachmentTable().addKind(surfaceFinishKind);
    attachmentTable().attach(finish, surfaceFinishKind, propertyLevel);
    // A record without a serial is a fresh template whose status word means
    // nothing yet.
    setStatus(record.getUInt32(0) != 0 ? record.getInt32(statusOffset) : 0);
}

// Every member is listed by hand, so a new one that is forgotten here would silently start from
// its default in the copy. The finish is not mentioned because it comes with the base class copy.
PRJMaterialP::PRJMaterialP(const PRJMaterialP& other)
    : PRJRecordAttribute(other),
      density(other.density),
      densityUnit(other.densityUnit),
      specificHeat(other.specificHeat),
      specificHeatUnit(other.specificHeatUnit),
      conductivityType(other.conductivityType),
      transparent(other.transparent),
      transparencyModel(other.transparencyModel),
      absorptionCoefficient(other.absorptionCoefficient),
      absorptionCoefficientUnit(other.absorptionCoefficientUnit),
      refractiveIndex(other.refractiveIndex),
      transmittance(other.transmittance),
      reflectance(other.reflectance),
      electromagnetic(other.electromagnetic),
      resistivityType(other.resistivityType),
      resistivity(other.resistivity),
      resistivityUnit(other.resistivityUnit),
      resistivityCoefficient(other.resistivityCoefficient),
      resistivityCoefficientUnit(other.resistivityCoefficientUnit),
      resistivityTref(other.resistivityTref),
      resistivityTrefUnit(other.resistivityTrefUnit),
      resistivityTlow(other.resistivityTlow),
      resistivityTlowUnit(other.resistivityTlowUnit),
      resistivityThigh(other.resistivityThigh),
      resistivityThighUnit(other.resistivityThighUnit),
      phaseChange(other.phaseChange) {
    // Built-in arrays cannot be initialised from another array in the list above, so they are
    // copied here.
    std::copy(std::begin(other.conductivity), std::end(other.conductivity), conductivity);
    std::copy(std::begin(other.conductivityUnit), std::end(other.conductivityUnit), conductivityUnit);
    // The terms are held by unique_ptr and cannot be shared, so each one is duplicated and the
    // copy owns the result. The order is kept, so an index means the same term in both materials.
    for (const auto& term : other.debyeTerms) debyeTerms.emplace_back(term->duplicate());
}

PRJMaterialP::~PRJMaterialP() = default;

// Reads the values only; the finish, the status and the Debye terms are left to the callers. The
// phase change takes the bytes from 424 on, after the last table field, which ends at 420.
void PRJMaterialP::readRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    phaseChange.fromRecord(record.data() + phaseChangeOffset);
}

void PRJMaterialP::setFromRecord(const Record& record, PRJSurfaceP* finish) {
    attachmentTable().attach(finish, surfaceFinishKind, propertyLevel);
    readRecord(record);
    // Unlike the constructor, this takes the status word even when the record carries no serial.
    setStatus(record.getInt32(statusOffset));
}

// Writes the identity frame, the finish reference, the table fields and the phase change into the
// caller's record. Debye terms have no place in it and are fetched one at a time with
// getDebyeTermRecord.
PRJMaterialP::Record& PRJMaterialP::getRecord(Record& record) const {
    writeFrame(record);
    if (const PRJSurfaceP* finish = getSurfaceFinish()) {
        ReferenceIdentity identity;
        finish->getIdentity(identity);
        std::memcpy(record.data() + finishSerialOffset, &identity.serial, sizeof identity.serial);
        std::memcpy(record.data() + finishNameOffset, identity.name, ReferenceIdentity::nameSize);
    } else {
        // The length is 76 + 1 - 60 = 17 bytes: the 16 of the serial and the first byte of the
        // name, which is enough to make the name an empty string.
        std::memset(record.data() + finishSerialOffset, 0, finishNameOffset + 1 - finishSerialOffset);
    }
    attributefields::writeFields(*this, fields, record);
    phaseChange.toRecord(record.data() + phaseChangeOffset);
    return record;
}

PRJSurfaceP* PRJMaterialP::getSurfaceFinish() const {
    // The cast gives null when nothing is attached and also when the attached object is not a
    // surface, so callers have to test the result.
    return dynamic_cast<PRJSurfaceP*>(attachmentTable().find(surfaceFinishKind, propertyLevel));
}

bool PRJMaterialP::equals(const PRJMaterialP& other) const {
    if (this == &other) return true;
    if (!attributefields::equalFields(*this, other, fields)) return false;
    const PRJSurfaceP* mine = getSurfaceFinish();
    const PRJSurfaceP* theirs = other.getSurfaceFinish();
    // Materials that share one finish, as a copy does with its source, skip the comparison of its
    // values.
    if (mine && theirs && mine != theirs && !mine->equals(*theirs)) return false;
    return phaseChange == other.phaseChange;
}

void PRJMaterialP::accept(QARVisitor& visitor) {
    visitor.visit(this);
    const int mode = visitor.getTraversalMode();
    // Modes 0 and 1 visit the material alone. In other modes the terms are visited between visit
    // and endVisit, so a visitor sees them nested inside their material.
    if (mode != 0 && mode != 1)
        for (const auto& term : debyeTerms) term->accept(visitor);
    visitor.endVisit(static_cast<PRJEntity*>(this));
}

float* PRJMaterialP::getConductivityValues(float* values) const {
    // The caller's array must hold six floats, whatever the conductivity type. Type 0 uses entry
    // 0, type 1 uses entries 0 to 2 as reference value, coefficient and reference temperature, and
    // type 2 uses entries 3 to 5 for the axes.
    if (values) std::copy(std::begin(conductivity), std::end(conductivity), values);
    return values;
}

// Only the constant type is tested, and zero passes; for other types the result is true whatever
// the values are.
bool PRJMaterialP::isConductivityValid() const { return conductivityType != 0 || !(conductivity[0] < 0.0f); }

float PRJMaterialP::getResistivity(float temperature) const {
    // Any type other than 1 counts as constant, so the temperature is ignored.
    if (resistivityType != 1) return resistivity;
    float t = temperature;
    if (t < resistivityTlow)
        t = resistivityTlow;
    else if (t > resistivityThigh)
        t = resistivityThigh;
    // With resistivity 2, coefficient 0.01, reference 20 and limits 0 and 100, a temperature of
    // 150 is first cut to 100 and gives 2 + 80 * 0.01 = 2.8.
    return resistivity + (t - resistivityTref) * resistivityCoefficient;
}

bool PRJMaterialP::isResistivityRangeValid() const {
    if (resistivityType != 1) return true;
    // Limits equal to the reference are accepted. A NaN in one of the three temperatures makes the
    // result false.
    return resistivityTlow <= resistivityTref && resistivityTref <= resistivityThigh;
}

// Checks the stored value and, for the linear law, the values at both temperature limits. A
// straight line has its extremes at its ends, so no temperature in between needs testing.
bool PRJMaterialP::isResistivityPositive() const {
    if (resistivity <= 0.0f) return false;
    if (resistivityType != 1) return true;
    // This has to come before the division below. With the reference between the limits, one end
    // is at least as large as the positive stored value, so for finite input the divisor m is
    // positive.
    if (!isResistivityRangeValid()) return false;
    const float low = resistivity + resistivityCoefficient * (resistivityTlow - resistivityTref);
    const float high = resistivity + resistivityCoefficient * (resistivityThigh - resistivityTref);
    const float m = std::max({high - low + 1.1754944e-38f, low, high});
    const float tolerance = -1.1920929e-7f;
    // Dividing by m makes the tolerance relative, so an end that is below zero only by rounding
    // still passes. With resistivity 1, coefficient -0.02, reference 20 and limits 0 and 100, the
    // ends are 1.4 and -0.6; the ratio -0.6 / 1.4 is about -0.43, and the result is false.
    return !(low / m < tolerance || high / m < tolerance);
}

bool PRJMaterialP::isResistivityInRange() const {
    if (resistivity == 0.0f || std::isnan(resistivity)) return false;
    // Both bounds are inclusive. isResistivityOutOfRange is the exact opposite, so a change to the
    // bounds must be made in both.
    return resistivity >= 1e-30f && resistivity <= 1e10f;
}

bool PRJMaterialP::isResistivityOutOfRange() const {
    // NaN needs its own test here, because both comparisons with the bounds are false for it.
    return resistivity == 0.0f || std::isnan(resistivity) || resistivity < 1e-30f || resistivity > 1e10f;
}

void PRJMaterialP::derivedConductivity(float* out, std::size_t conductivityWord, std::size_t lossModel,
                                       std::size_t tangent, std::size_t frequency, std::size_t relative) const {
    // The block mixes integer codes and floats in 32-bit words. Copying the bytes reads a word as
    // a float without converting its integer value and without breaking the aliasing rules.
    auto word = [this](std::size_t i) {
        float v;
        std::memcpy(&v, &electromagnetic[i], sizeof v);
        return v;
    };
    for (std::size_t i = 0; i < 4; ++i) out[i] = word(conductivityWord + i);
    // The loss model is read as an integer. Unless it is 1, the four stored conductivities just
    // copied to out are the result.
    if (electromagnetic[lossModel] != 1) return;
    const double f = static_cast<double>(word(frequency)) * twoPi * vacuumPermittivity;
    // Every component is a conductivity, whether or not the anisotropy flag
    // makes the solver read it.
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = attributefields::narrow(static_cast<double>(word(tangent + i)) * word(relative + i) * f);
}

float* PRJMaterialP::getElectricConductivity(float* out) const {
    if (out)
        derivedConductivity(out, electricConductivityWord, electricLossModel, electricTangentWord,
                            electricFrequencyWord, permittivityWord);
    return out;
}

float* PRJMaterialP::getMagneticConductivity(float* out) const {
    if (out)
        derivedConductivity(out, magneticConductivityWord, magneticLossModel, magneticTangentWord,
                            magneticFrequencyWord, permeabilityWord);
    return out;
}

// Nothing here looks for an equal term, so adding the same values twice gives two entries. The
// serial written to the start of the record is the one removeDebyeTerm accepts.
void PRJMaterialP::addDebyeTerm(PRJDebyeP::Record& record) {
    debyeTerms.push_back(std::make_unique<PRJDebyeP>(record));
    qarserial serial;
    debyeTerms.back()->getSerial(serial);
    std::memcpy(record.data(), &serial, sizeof serial);
}

bool PRJMaterialP::hasDebyeTerm(const PRJDebyeP::Record& record) const {
    // A temporary term is built from the record so that the comparison uses the same equals as
    // stored terms do.
    const PRJDebyeP probe(record);
    return std::any_of(debyeTerms.begin(), debyeTerms.end(),
                       [&](const std::unique_ptr<PRJDebyeP>& term) { return term->equals(probe); });
}

PRJDebyeP* PRJMaterialP::getDebyeTerm(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= debyeTerms.size()) return nullptr;
    // The material keeps ownership. The pointer stays good while the list grows, since the list
    // stores pointers to the terms, and ends with the term's removal or the material's
    // destruction.
    return debyeTerms[static_cast<std::size_t>(index)].get();
}

PRJDebyeP::Record& PRJMaterialP::getDebyeTermRecord(PRJDebyeP::Record& record, int index) const {
    if (const PRJDebyeP* term = getDebyeTerm(index)) term->getRecord(record);
    return record;
}

bool PRJMaterialP::removeDebyeTerm(const qarserial& serial) {
    for (auto it = debyeTerms.begin(); it != debyeTerms.end(); ++it) {
        if ((*it)->hasSerial(serial)) {
            // Erasing invalidates the iterator, so the loop must end here. Terms behind the
            // removed one move down by one index.
            debyeTerms.erase(it);
            return true;
        }
    }
    return false;
}

std::ostream& PRJMaterialP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    out << "    " << "Surface: " << '\n';
    if (const PRJSurfaceP* finish = getSurfaceFinish())
        finish->printOn(out);
    else
        out << "None" << '\n';
    printValue(out, 2, "Density", density, static_cast<int>(densityUnit));
    printValue(out, 2, "SpecificHeat", specificHeat, static_cast<int>(specificHeatUnit));
    out << "    " << std::right << std::setw(20) << "ConductivityType: " << conductivityType << '\n';
    // Each type prints just the entries it uses, with their units; a type outside 0 to 2 prints no
    // values.
    switch (conductivityType) {
        case 0:
            printValue(out, 2, "Conductivity", conductivity[0], static_cast<int>(conductivityUnit[0]));
            break;
        case 1:
            printValue(out, 2, "Conductivity.Ref", conductivity[0], static_cast<int>(conductivityUnit[0]));
            printValue(out, 2, "Conductivity.Coeff", conductivity[1], static_cast<int>(conductivityUnit[1]));
            printValue(out, 2, "Conductivity.TRef", conductivity[2], static_cast<int>(conductivityUnit[2]));
            break;
        case 2:
            out << "    " << "    Conductivity: Unit = " << conductivityUnit[3] << " " << conductivityUnit[4] << " "
                << conductivityUnit[5] << '\n';
            out << "    " << "    Values = (" << conductivity[3] << ", " << conductivity[4] << ", "
                << conductivity[5] << ") " << '\n';
            break;
        default: break;
    }
    // The optical values are printed only for a transparent material, and only those that belong
    // to its model: refraction and absorption for 0, transmittance and reflectance for 1.
    if (transparent != 0) {
        if (transparencyModel == 0) {
            out << "    " << "    Transparency model 0, " << " Refractive index = " << refractiveIndex << '\n';
            printValue(out, 2, "Absorption coefficient", absorptionCoefficient,
                       static_cast<int>(absorptionCoefficientUnit));
        } else if (transparencyModel == 1) {
            out << "    " << "    Transparency model 1, " << " Transmittance = " << transmittance << " Reflectance "
                << reflectance << '\n';
        }
    }
    return printRule(out);
}
