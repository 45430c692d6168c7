/*
 * Keeps a supply rectangle's flow settings in step between the members, bytes 88 to 135 of the
 * record and the supply sheet. The constructor and setFromRecord both go through readRecord, which
 * walks the field table and then takes the direction vector by hand; getRecord runs the same two
 * steps the other way. For the sheet, sheetLinks binds the shown values to their members, and
 * getData and setData both work from that one list. A new setting therefore needs an entry in the
 * table, in the copy constructor and in sheetLinks.
 */
#include "model/attributes/PRJSupplyRectangleP.h"

#include <ostream>

#include "datasets/object/SupplyDataSet.h"
#include "model/entity/QARVisitor.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
// Three consecutive floats at 92, 96 and 100 fill the gap that the field table leaves between the
// direction code at 88 and the free area ratio at 104.
constexpr std::size_t vectorOffset = 92;
constexpr int kineticEnergyVariable = 5;
constexpr int dissipationVariable = 6;

// The sheet's choices against the attribute's codes; a code that no item
// names shows as the first item and stays stored until that choice is
// edited.
unsigned directionIndex(std::uint32_t code) {
    // The stored word is reread as signed before the lookup, so 0xFFFFFFFF reaches the enum as -1
    // and not as a large positive number.
    return qardata::SupplyFlowDirectionEnum::modelCodeToIndex(static_cast<int>(static_cast<std::int32_t>(code)));
}
std::uint32_t directionCode(unsigned index) {
    return static_cast<std::uint32_t>(qardata::SupplyFlowDirectionEnum::indexToModelCode(index));
}
// Codes 1 and 2 stand against indices 0 and 1. A stored 0 also shows as index 0, but picking that
// item writes 1.
unsigned shearIndex(std::uint32_t code) { return code == 2 ? 1u : 0u; }
std::uint32_t shearCode(unsigned index) { return index == 1 ? 2u : 1u; }
unsigned zeroOrOneIndex(std::uint32_t code) { return code == 1 ? 1u : 0u; }
}  // namespace

// The entries are all four bytes wide, so the last one at 132 ends exactly at the record size of
// 136.
const Field<PRJSupplyRectangleP> PRJSupplyRectangleP::fields[] = {
    {88, Width::U32, Compare::None, QAR_FIELD(PRJSupplyRectangleP, supplyDirection)},
    {104, Width::F32, Compare::None, QAR_FIELD(PRJSupplyRectangleP, freeAreaRatio)},
    {108, Width::F32, Compare::None, QAR_FIELD(PRJSupplyRectangleP, turbulentKineticEnergy)},
    {112, Width::U32, Compare::None, QAR_FIELD(PRJSupplyRectangleP, turbulentKineticEnergyUnit)},
    {116, Width::F32, Compare::None, QAR_FIELD(PRJSupplyRectangleP, turbulentDissipationRate)},
    {120, Width::U32, Compare::None, QAR_FIELD(PRJSupplyRectangleP, turbulentDissipationRateUnit)},
    {124, Width::U32, Compare::None, QAR_FIELD(PRJSupplyRectangleP, shearDirection)},
    {128, Width::U32, Compare::None, QAR_FIELD(PRJSupplyRectangleP, maxVelocityLocation)},
    {132, Width::U32, Compare::None, QAR_FIELD(PRJSupplyRectangleP, shearModel)},
};

PRJSupplyRectangleP::PRJSupplyRectangleP(const Record& record) : PRJProperty(record.data()) { readRecord(record); }

// A member left out of this list would take its default initialiser in the copy, for instance a
// free area ratio of 0, and duplicate would hand that on.
PRJSupplyRectangleP::PRJSupplyRectangleP(const PRJSupplyRectangleP& other)
    : PRJProperty(other),
      supplyDirection(other.supplyDirection),
      directionVector(other.directionVector),
      freeAreaRatio(other.freeAreaRatio),
      turbulentKineticEnergy(other.turbulentKineticEnergy),
      turbulentKineticEnergyUnit(other.turbulentKineticEnergyUnit),
      turbulentDissipationRate(other.turbulentDissipationRate),
      turbulentDissipationRateUnit(other.turbulentDissipationRateUnit),
      shearDirection(other.shearDirection),
      maxVelocityLocation(other.maxVelocityLocation),
      shearModel(other.shearModel) {}

PRJSupplyRectangleP::~PRJSupplyRectangleP() = default;

// The cast selects the visitor's PRJProperty overload, so visitors meet this class as a plain
// attribute.
void PRJSupplyRectangleP::accept(QARVisitor& visitor) { visitor.visit(static_cast<PRJProperty*>(this)); }

PRJProperty* PRJSupplyRectangleP::clone() const { return duplicate(); }

PRJSupplyRectangleP* PRJSupplyRectangleP::duplicate() const {
    // The serial is renewed after the copy is built, so that the copy does not go out under the
    // serial of its source.
    auto* c = new PRJSupplyRectangleP(*this);
    c->renewSerial();
    return c;
}

void PRJSupplyRectangleP::readRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    directionVector.x = record.getFloat(vectorOffset);
    directionVector.y = record.getFloat(vectorOffset + 4);
    directionVector.z = record.getFloat(vectorOffset + 8);
}

void PRJSupplyRectangleP::setFromRecord(const Record& record) { readRecord(record); }

PRJSupplyRectangleP::Record& PRJSupplyRectangleP::getRecord(Record& record) const {
    attributefields::writeFields(*this, fields, record);
    // The components are narrowed to float for the record, so a value finer than a float can hold
    // comes back rounded after a write and a read.
    record.setFloat(vectorOffset, static_cast<float>(directionVector.x));
    record.setFloat(vectorOffset + 4, static_cast<float>(directionVector.y));
    record.setFloat(vectorOffset + 8, static_cast<float>(directionVector.z));
    return record;
}

float PRJSupplyRectangleP::getTurbulenceValue(int variable) const {
    if (variable == kineticEnergyVariable) return turbulentKineticEnergy;
    if (variable == dissipationVariable) return turbulentDissipationRate;
    return 0.0f;
}

// The vector comes back as stored, whatever the direction mode and without being normalised here;
// a caller that needs an angled supply has to check getSupplyDirection for 1 first.
CGVector& PRJSupplyRectangleP::getUnitVector(CGVector& out) const {
    out = directionVector;
    return out;
}

// A changed direction mode changes what the host draws (flag 0); the units
// only change how values are shown (no flag).
devicesheet::Links PRJSupplyRectangleP::sheetLinks(qardata::SupplyDataSet& s) {
    using devicesheet::Link;
    namespace codes = devicesheet::codes;
    // The member is signed but is linked as an unsigned code. Viewing an int32 through its
    // unsigned counterpart is allowed by the aliasing rules, and it must be a reference to the
    // member itself, since an edit written to a copy would be lost.
    auto& direction = reinterpret_cast<std::uint32_t&>(supplyDirection);
    return {
        Link::real(&s.freeAreaRatio, freeAreaRatio),
        Link::choice(&s.supplyDirection, direction, devicesheet::Model, directionIndex, nullptr, directionCode),
        Link::real(s.direction.getMember(0), directionVector.x),
        Link::real(s.direction.getMember(1), directionVector.y),
        Link::real(s.direction.getMember(2), directionVector.z),
        Link::choice(&s.shearDirection, shearDirection, devicesheet::Values, shearIndex, nullptr, shearCode),
        Link::choice(&s.maxVelocityLocation, maxVelocityLocation, devicesheet::Values, zeroOrOneIndex),
        Link::choice(&s.shearModel, shearModel, devicesheet::Values, zeroOrOneIndex),
        Link::real(&s.turbulentKinecticEnergy, turbulentKineticEnergy),
        Link::choice(&s.specificEnergyUnit, turbulentKineticEnergyUnit, devicesheet::NoFlag, codes::same),
        Link::real(&s.turbulentDissipationRate, turbulentDissipationRate),
        Link::choice(&s.specificPowerUnit, turbulentDissipationRateUnit, devicesheet::NoFlag, codes::same),
    };
}

void PRJSupplyRectangleP::getData(qardata::DataSet* dataSet) {
    if (auto* s = dynamic_cast<qardata::SupplyDataSet*>(dataSet)) devicesheet::initialise(sheetLinks(*s));
}

void PRJSupplyRectangleP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                                  qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::SupplyDataSet*>(newData);
    auto* o = dynamic_cast<qardata::SupplyDataSet*>(oldData);
    // Unless both sheets are supply sheets nothing changes here. The two lists come from the same
    // function, so they agree in length and order and refer to the same members; a link added only
    // under some condition of the sheet would break that match.
    if (n && o) devicesheet::apply(sheetLinks(*n), sheetLinks(*o), change);
}

std::ostream& PRJSupplyRectangleP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    printLabelled(out, "Angle", supplyDirection);
    // The vector is printed for mode 1 only; in mode 0 or 4 the stored components are left out.
    if (supplyDirection == angledSupply) {
        out << "        Unit-Vector:\n";
        directionVector.print(out);
    }
    printValue(out, 1, "TurbKE", turbulentKineticEnergy, static_cast<int>(turbulentKineticEnergyUnit));
    printValue(out, 1, "TurbDiss", turbulentDissipationRate, static_cast<int>(turbulentDissipationRateUnit));
    printLabelled(out, "Free Area Ratio", freeAreaRatio);
    return printRule(out);
}
