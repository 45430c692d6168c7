/*
 * Holds one fixed flow's settings and moves them between a 192-byte record, a property sheet and a
 * text dump, and answers what the incoming flow carries. The plain fields go through one table for
 * reading and writing; the direction vector and the ambient's identity are handled beside it. The
 * ambient is kept twice: as a counted link that supplies inlet values, and as an identity that
 * goes into the record. The two are set by different routes, so code that changes one must
 * consider the other.
 */
#include "model/attributes/PRJFixedFlowP.h"

#include <ostream>

#include "datasets/object/FixedFlowDataSet.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/entity/QARVisitor.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
// Three four-byte floats at 120, 124 and 128, filling the gap the field table leaves between the
// flow angle at 116 and the free area ratio at 132.
constexpr std::size_t vectorOffset = 120;
// The ambient's serial and name share the gap from 136 up to the solar code at 188; the name
// begins at 152, so 36 bytes remain for it.
constexpr std::size_t ambientSerialOffset = 136;
constexpr std::size_t ambientNameOffset = 152;

constexpr int kineticEnergyVariable = 5;
constexpr int dissipationVariable = 6;
constexpr int temperatureVariable = 7;

// The concentration (1 to 15) a solver variable carries; 0 for none.
int concentrationOf(int variable) {
    // Two separate ranges map onto one run of numbers: 8 gives 1 and 12 gives 5, then 84 continues
    // with 6 and 93 ends at 15.
    if (variable >= 8 && variable <= 12) return variable - 7;
    if (variable >= 84 && variable <= 93) return variable - 78;
    return 0;
}
}  // namespace

// Each row ties a byte offset and width to a member, and both readRecord and getRecord walk this
// table, so a row added here is read and written alike. The last row ends at byte 192, the record
// size. The gaps at 120 and 136 belong to the vector and the ambient link.
const Field<PRJFixedFlowP> PRJFixedFlowP::fields[] = {
    {68, Width::U32, Compare::None, QAR_FIELD(PRJFixedFlowP, flowType)},
    {72, Width::F32, Compare::None, QAR_FIELD(PRJFixedFlowP, flowRate)},
    {76, Width::U32, Compare::None, QAR_FIELD(PRJFixedFlowP, volumeFlowRateUnit)},
    {80, Width::F32, Compare::None, QAR_FIELD(PRJFixedFlowP, flowSpeed)},
    {84, Width::U32, Compare::None, QAR_FIELD(PRJFixedFlowP, flowSpeedUnit)},
    {88, Width::U32, Compare::None, QAR_FIELD(PRJFixedFlowP, flowDirection)},
    {92, Width::F32, Compare::None, QAR_FIELD(PRJFixedFlowP, supplyTemperature)},
    {96, Width::U32, Compare::None, QAR_FIELD(PRJFixedFlowP, supplyTemperatureUnit)},
    {100, Width::F32, Compare::None, QAR_FIELD(PRJFixedFlowP, turbulentKineticEnergy)},
    {104, Width::U32, Compare::None, QAR_FIELD(PRJFixedFlowP, turbulentKineticEnergyUnit)},
    {108, Width::F32, Compare::None, QAR_FIELD(PRJFixedFlowP, turbulentDissipation)},
    {112, Width::U32, Compare::None, QAR_FIELD(PRJFixedFlowP, turbulentDissipationUnit)},
    {116, Width::U32, Compare::None, QAR_FIELD(PRJFixedFlowP, flowAngle)},
    {132, Width::F32, Compare::None, QAR_FIELD(PRJFixedFlowP, freeAreaRatio)},
    {188, Width::U32, Compare::None, QAR_FIELD(PRJFixedFlowP, transparentToSolar)},
};

// The link comes from the pointer, while the ambient's identity comes from the record; nothing
// here checks that they name the same ambient, so the caller must pass a matching pair.
PRJFixedFlowP::PRJFixedFlowP(const Record& record, PRJAmbientP* ambientAttr)
    : PRJProperty(record.data()), ambientAttribute(ambientAttr) {
    readRecord(record);
}

// Members are listed by hand: a new one left out of this list would compile but start from its
// default in the header instead of the source's value.
PRJFixedFlowP::PRJFixedFlowP(const PRJFixedFlowP& other)
    : PRJProperty(other),
      flowType(other.flowType),
      flowDirection(other.flowDirection),
      flowRate(other.flowRate),
      volumeFlowRateUnit(other.volumeFlowRateUnit),
      flowSpeed(other.flowSpeed),
      flowSpeedUnit(other.flowSpeedUnit),
      flowAngle(other.flowAngle),
      flowVector(other.flowVector),
      supplyTemperature(other.supplyTemperature),
      supplyTemperatureUnit(other.supplyTemperatureUnit),
      turbulentKineticEnergy(other.turbulentKineticEnergy),
      turbulentKineticEnergyUnit(other.turbulentKineticEnergyUnit),
      turbulentDissipation(other.turbulentDissipation),
      turbulentDissipationUnit(other.turbulentDissipationUnit),
      freeAreaRatio(other.freeAreaRatio),
      ambient(other.ambient),
      ambientAttribute(other.ambientAttribute),
      transparentToSolar(other.transparentToSolar),
      coldAisle(other.coldAisle),
      hotAisle(other.hotAisle),
      coldAisleSub(other.coldAisleSub),
      hotAisleSub(other.hotAisleSub) {}

// Defined here, where PRJAmbientP is a complete type, because destroying the object also destroys
// its counted link and the header only forward-declares that class.
PRJFixedFlowP::~PRJFixedFlowP() = default;

void PRJFixedFlowP::accept(QARVisitor& visitor) { visitor.visit(this); }

// Goes through the virtual copy, so a derived class that overrides copy changes what clone returns
// as well.
PRJProperty* PRJFixedFlowP::clone() const { return copy(); }

PRJFixedFlowP* PRJFixedFlowP::copy() const {
    auto* c = new PRJFixedFlowP(*this);
    c->renewSerial();
    return c;
}

// Overwrites the table fields, the vector and the ambient identity. The aisle groups have no place
// in the record, and the ambient link is left for the callers to set.
void PRJFixedFlowP::readRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    flowVector.x = record.getFloat(vectorOffset);
    flowVector.y = record.getFloat(vectorOffset + 4);
    flowVector.z = record.getFloat(vectorOffset + 8);
    ambient = devicerecord::readLink(record, ambientSerialOffset, ambientNameOffset);
}

// The identity stored afterwards is the one in the record, not one asked from the pointer, which
// is where this differs from setAmbient.
void PRJFixedFlowP::setFromRecord(const Record& record, PRJAmbientP* ambientAttr) {
    ambientAttribute.reset(ambientAttr);
    readRecord(record);
}

PRJFixedFlowP::Record& PRJFixedFlowP::getRecord(Record& record) const {
    devicerecord::writeSerialAndName(*this, record);
    attributefields::writeFields(*this, fields, record);
    // The record keeps the vector in single precision, so components read from a record come back
    // unchanged, while finer ones are rounded on writing.
    record.setFloat(vectorOffset, static_cast<float>(flowVector.x));
    record.setFloat(vectorOffset + 4, static_cast<float>(flowVector.y));
    record.setFloat(vectorOffset + 8, static_cast<float>(flowVector.z));
    devicerecord::writeLink(ambient, record, ambientSerialOffset, ambientNameOffset);
    return record;
}

void PRJFixedFlowP::setAmbient(PRJAmbientP* ambientAttr) {
    // With a null pointer the link is emptied and the identity stays. From then on getInletValue
    // answers the attribute's own values, although getRecord and dump still give the earlier
    // ambient.
    ambientAttribute.reset(ambientAttr);
    if (ambientAttr) ambientAttr->getIdentity(ambient);
}

// Needs no attribute, so a caller can ask it first and tell a carried variable whose value is 0
// from one the flow does not carry; getInletValue answers 0 for both.
bool PRJFixedFlowP::isInletVariable(int variable) {
    return variable == kineticEnergyVariable || variable == dissipationVariable || variable == temperatureVariable ||
           concentrationOf(variable) != 0;
}

// A linked ambient replaces the attribute's own values completely; the two are not mixed. Variable
// 7 gives the ambient's temperature, or supplyTemperature when the link is empty.
float PRJFixedFlowP::getInletValue(int variable) const {
    const PRJAmbientP* a = ambientAttribute.get();
    switch (variable) {
        case kineticEnergyVariable: return a ? a->getTurbulentKineticEnergy() : turbulentKineticEnergy;
        case dissipationVariable: return a ? a->getTurbulentDissipationRate() : turbulentDissipation;
        case temperatureVariable: return a ? a->getTemperature() : supplyTemperature;
        default: break;
    }
    // Reached by variables other than the three above. For 86 the number is 8, so the ambient's
    // eighth concentration is returned; without an ambient the same call gives 0, because the
    // attribute stores no concentrations.
    const int n = concentrationOf(variable);
    return a && n != 0 ? a->getConcentration(n) : 0.0f;
}

// The choices show the stored code; the old sheet reads any set code as
// the second item, except the direction, which keeps the code itself. A
// changed direction changes what the host draws (flag 0 in place of 16).
devicesheet::Links PRJFixedFlowP::sheetLinks(qardata::FixedFlowDataSet& s) {
    using devicesheet::Link;
    namespace codes = devicesheet::codes;
    // One list pairs sheet fields with members for both filling and applying, so a setting added
    // here takes part in both. Supply temperature, turbulence and the ambient are not in it, so
    // this exchange does not touch them.
    return {
        Link::choice(&s.fixedFlowType, flowType, devicesheet::Values, codes::same, codes::oneIfSet,
                     codes::storeOneIfSet),
        Link::real(&s.normalVelocity, flowSpeed),
        Link::choice(&s.velocityUnit, flowSpeedUnit),
        Link::real(&s.volumeFlowRate, flowRate),
        Link::choice(&s.volRateUnit, volumeFlowRateUnit),
        Link::real(&s.freeAreaRatio, freeAreaRatio),
        Link::choice(&s.fixedFlowAngle, flowAngle, devicesheet::Values, codes::same, codes::oneIfSet,
                     codes::storeOneIfOne),
        Link::real(&s.flowAngleX0N, flowVector.x),
        Link::real(&s.flowAngleY0N, flowVector.y),
        Link::real(&s.flowAngleZ0N, flowVector.z),
        Link::choice(&s.fixedFlowDirectionType, flowDirection, devicesheet::Model, codes::same, codes::same,
                     codes::storeOneIfOne),
        Link::onOff(&s.transparentToSolar, transparentToSolar),
    };
}

void PRJFixedFlowP::fillDataSet(qardata::FixedFlowDataSet& sheet) { devicesheet::initialise(sheetLinks(sheet)); }

void PRJFixedFlowP::applyDataSet(qardata::FixedFlowDataSet& edited, qardata::FixedFlowDataSet& previous,
                                 qardata::DataChangeRecord* change) {
    // Both lists come from the same function and so have the same order: entry by entry they pair
    // the edited field, the previous field and the same member.
    devicesheet::apply(sheetLinks(edited), sheetLinks(previous), change);
}

std::ostream& PRJFixedFlowP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    // The second argument clears the stream's earlier float notation first, so a fixed setting
    // left by the caller does not combine with scientific.
    out.setf(std::ios::scientific, std::ios::floatfield);
    printLabelled(out, "FlowType", flowType);
    printLabelled(out, "FlowDir", flowDirection);
    // Rate and speed are both printed as stored, whatever the flow type; getFlowRate and
    // getFlowSpeed would answer 0 for the one not in use.
    printValue(out, 1, "FlowRate", flowRate, static_cast<int>(volumeFlowRateUnit));
    printValue(out, 1, "FlowSpeed", flowSpeed, static_cast<int>(flowSpeedUnit));
    out << '\n';
    out << "    Flow Direction:\n";
    printLabelled(out, "Flow Direction", flowAngle == 1 ? "Angled" : "Normal");
    // The vector has meaning for an angled flow only. Any code other than 1 is labelled Normal and
    // the vector is left out, even if one is stored.
    if (flowAngle == 1) {
        out << "        Unit-Vector:\n";
        flowVector.print(out);
    }
    out << '\n';
    // These three are the attribute's own values. With an ambient linked they are not what
    // getInletValue answers.
    printValue(out, 1, "TurbKE", turbulentKineticEnergy, static_cast<int>(turbulentKineticEnergyUnit));
    printValue(out, 1, "TurbDiss", turbulentDissipation, static_cast<int>(turbulentDissipationUnit));
    printValue(out, 1, "SupplyTemperature", supplyTemperature, static_cast<int>(supplyTemperatureUnit));
    printLabelled(out, "FreeAreaRatio", freeAreaRatio);
    out << "Ambient=" << ambient.name << '\n';
    out << "Cold Aisle Group=" << coldAisle.name << '\n';
    out << "Hot Aisle Group=" << hotAisle.name << '\n';
    out << "Cold Aisle Sub Group=" << coldAisleSub.name << '\n';
    out << "Hot Aisle Sub Group=" << hotAisleSub.name << '\n';
    return printRule(out);
}
