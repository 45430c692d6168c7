/*
 * Holds a heat-transfer coefficient, a reference temperature and a resistance profile, and moves
 * them between the record, the surface exchange sheet and a text dump. The field table drives
 * reading, writing and comparing, while the profile lives only in htcCurve and is exchanged
 * through the sheet's nested curve sheet. getData loads the sheet from the members; setData later
 * compares nothing itself but takes over the values the new sheet reports as modified, giving the
 * old sheet the former ones. Both end in the PRJProperty version, which runs for other sheets too.
 */
#include "model/attributes/PRJSurfExchP.h"

#include <ostream>

#include "datasets/attribute/SurfaceExchangeDataSet.h"
#include "datasets/curves/GraphCurve.h"
#include "datasets/curves/HTCCurveDataSet.h"
#include "model/attributes/SheetExchange.h"
#include "properties/GraphPoint.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
// Both constructors set this status; setFromRecord does not touch it.
constexpr std::uint32_t thermalStatus = 1;
// Only a stored 1 shows as index 1. A stored 0, 2 or 7 shows as index 0.
unsigned oneOrZero(std::uint32_t mode) { return mode == 1 ? 1u : 0u; }
}  // namespace

// The record keeps the curve's y unit before its x unit.
const Field<PRJSurfExchP> PRJSurfExchP::fields[] = {
    {60, Width::U32, Compare::Exact, QAR_FIELD(PRJSurfExchP, htcMode)},
    {64, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfExchP, htc)},
    {68, Width::U32, Compare::None, QAR_FIELD(PRJSurfExchP, htcUnit)},
    {72, Width::U32, Compare::Exact, QAR_FIELD(PRJSurfExchP, refTempMode)},
    {76, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfExchP, refTemp)},
    {80, Width::U32, Compare::None, QAR_FIELD(PRJSurfExchP, refTempUnit)},
    {84, Width::U32, Compare::Exact, QAR_FIELD(PRJSurfExchP, heatTransferMethod)},
    {88, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfExchP, extentOfHeatTransferDelta)},
    {92, Width::U32, Compare::None, QAR_FIELD(PRJSurfExchP, extentUnit)},
    {96, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfExchP, wettedAreaVolumeTransferRatio)},
    {100, Width::U32, Compare::None, QAR_FIELD(PRJSurfExchP, wettedAreaRatioUnit)},
    {104, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfExchP, reservedValue)},
    {108, Width::U32, Compare::Exact, QAR_FIELD(PRJSurfExchP, constantCoefficient)},
    {112, Width::U32, Compare::None, QAR_FIELD(PRJSurfExchP, resistanceUnit)},
    {116, Width::U32, Compare::None, QAR_FIELD(PRJSurfExchP, speedUnit)},
};

// The table covers bytes 60 to 119 and holds no curve points, so an attribute built from a record
// starts with an empty profile.
PRJSurfExchP::PRJSurfExchP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    setStatus(thermalStatus);
}

// The profile is copied along with the fields, although no record carries it. The initialisers
// follow the declaration order, with the speed unit before the resistance unit, which is the
// reverse of their order in the record.
PRJSurfExchP::PRJSurfExchP(const PRJSurfExchP& other)
    : PRJRecordAttribute(other),
      htcMode(other.htcMode),
      htc(other.htc),
      htcUnit(other.htcUnit),
      refTempMode(other.refTempMode),
      refTemp(other.refTemp),
      refTempUnit(other.refTempUnit),
      heatTransferMethod(other.heatTransferMethod),
      extentOfHeatTransferDelta(other.extentOfHeatTransferDelta),
      extentUnit(other.extentUnit),
      wettedAreaVolumeTransferRatio(other.wettedAreaVolumeTransferRatio),
      wettedAreaRatioUnit(other.wettedAreaRatioUnit),
      reservedValue(other.reservedValue),
      constantCoefficient(other.constantCoefficient),
      speedUnit(other.speedUnit),
      resistanceUnit(other.resistanceUnit),
      htcCurve(other.htcCurve) {
    setStatus(thermalStatus);
}

PRJSurfExchP::~PRJSurfExchP() = default;

// Replaces the table's fields only; the curve points and the status stay as they were.
void PRJSurfExchP::setFromRecord(const Record& record) { attributefields::readFields(*this, fields, record); }

PRJSurfExchP::Record& PRJSurfExchP::getRecord(Record& record) const {
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    return record;
}

// Values are compared as stored numbers with no unit conversion, so a coefficient of 5 in one unit
// equals a coefficient of 5 in another.
bool PRJSurfExchP::equals(const PRJSurfExchP& other) const {
    return this == &other || attributefields::equalFields(*this, other, fields);
}

void PRJSurfExchP::addCurvePoint(float x, float y) { htcCurve.insert(PRJHTCCurvePoint(x, y)); }
void PRJSurfExchP::removeCurvePoints(float x) { htcCurve.removeAll(x); }
void PRJSurfExchP::removeCurvePointAt(std::size_t index) { htcCurve.removeAt(index); }
void PRJSurfExchP::getCurvePoint(float& x, float& y, std::size_t index) const { htcCurve.get(x, y, index); }
void PRJSurfExchP::findCurvePoint(float& x, float& y, float atX) const { htcCurve.find(x, y, atX); }

// A null sheet is accepted, and each unit is checked before it is set, so a sheet lacking one
// still gets its points.
void PRJSurfExchP::getCurveData(qardata::HTCCurveDataSet* sheet) {
    if (!sheet) return;
    // The sheet shows speed on x (first unit) and resistance on y.
    if (auto* speed = sheet->getFirstUnit()) speed->initialise(speedUnit);
    if (auto* resistance = sheet->getSecondUnit()) resistance->initialise(resistanceUnit);
    sheet->setCurvePoints(htcCurve.points());
}

// The curve step works on whole profiles: one edited point replaces the complete list.
void PRJSurfExchP::applyHTCCurve(qardata::HTCCurveDataSet& edited, qardata::HTCCurveDataSet& previous) {
    qardata::GraphCurve* curve = nullptr;
    // Without an edit, or with an edit that yields no curve, both the stored profile and the
    // previous sheet are left alone.
    if (!edited.getModifiedCurve(curve) || !curve) return;
    // The old points must reach the previous sheet before clear, or it would receive an empty
    // profile.
    previous.setModifiedCurvePoints(htcCurve.points());
    htcCurve.clear();
    // Null entries are skipped. The stored coordinates are narrowed to the float precision that
    // the profile keeps.
    for (const qardata::GraphPoint* p : curve->getPoints())
        if (p)
            htcCurve.insert(PRJHTCCurvePoint(attributefields::narrow(p->getStoredX()),
                                             attributefields::narrow(p->getStoredY())));
}

void PRJSurfExchP::getData(qardata::DataSet* dataSet) {
    if (auto* s = dynamic_cast<qardata::SurfaceExchangeDataSet*>(dataSet)) {
        s->getHeatTransferMethod().initialise(oneOrZero(heatTransferMethod));
        s->getExtentOfHeatTransferDelta().initialise(extentOfHeatTransferDelta);
        s->getLengthUnit().initialise(extentUnit);
        s->getSurfaceCoefficientType().initialise(oneOrZero(htcMode));
        s->getHtcUnit().initialise(htcUnit);
        // The index runs against the flag: a constant coefficient, flag 1, is item 0, and a
        // profile, flag 0, is item 1.
        s->getVolumeCoefficientType().initialise(constantCoefficient != 0 ? 0u : 1u);
        // The one coefficient fills both the volume's constant field and the surface's specified
        // field, so the two show the same number when the sheet opens.
        s->getConstantCoeffValue().initialise(htc);
        s->getSpecifiedCoeffValue().initialise(htc);
        s->getVelocityUnit().initialise(speedUnit);
        s->getResistanceUnit().initialise(resistanceUnit);
        // The curve sheet gets a pointer to this attribute for its call back to getCurveData, so
        // the attribute has to outlive that use.
        s->getCurveDataSet().setOwner(this);
        s->getCurveDataSet().setCurvePoints(htcCurve.points());
        s->getWettedAreaVolumeTransferRatio().initialise(wettedAreaVolumeTransferRatio);
        s->getInverseLengthUnit().initialise(wettedAreaRatioUnit);
        s->getReferenceTemperatureType().initialise(oneOrZero(refTempMode));
        s->getSpecifiedTempValue().initialise(refTemp);
        s->getTemperatureUnit().initialise(refTempUnit);
        // Comes after the values are loaded, so that the enabled states are worked out from the
        // choices just set and not from earlier ones.
        s->updateEnabledStates();
    }
    PRJProperty::getData(dataSet);
}

namespace {
// A two-way choice edit into a 0/1 member; the old sheet keeps the index
// the member showed.
void applyChoice(qardata::EnumValue& n, qardata::EnumValue& o, std::uint32_t& member) {
    unsigned index = 0;
    // An unedited choice returns here, so a member holding an unlisted value such as 3 keeps it.
    // Once edited, it becomes 0 or 1.
    if (!n.getModifiedValue(index)) return;
    // The old index has to be taken from the member before the next line overwrites it.
    o.setModifiedValue(oneOrZero(member));
    member = index == 1 ? 1u : 0u;
}
}  // namespace

void PRJSurfExchP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                           qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::SurfaceExchangeDataSet*>(newData);
    auto* o = dynamic_cast<qardata::SurfaceExchangeDataSet*>(oldData);
    if (n && o) {
        using sheetexchange::apply;
        applyChoice(n->getHeatTransferMethod(), o->getHeatTransferMethod(), heatTransferMethod);
        apply(n->getExtentOfHeatTransferDelta(), o->getExtentOfHeatTransferDelta(), extentOfHeatTransferDelta);
        apply(n->getLengthUnit(), o->getLengthUnit(), extentUnit);
        applyChoice(n->getSurfaceCoefficientType(), o->getSurfaceCoefficientType(), htcMode);
        unsigned index = 0;
        // This choice cannot use applyChoice because its index is reversed. With the flag at 1 and
        // item 1 picked, the old sheet receives index 0 and the flag becomes 0.
        if (n->getVolumeCoefficientType().getModifiedValue(index)) {
            o->getVolumeCoefficientType().setModifiedValue(constantCoefficient != 0 ? 0u : 1u);
            constantCoefficient = index == 0 ? 1u : 0u;
        }
        // Both fields write to the same member. If both were edited in one go, the specified
        // coefficient is applied second and is the one that stays.
        apply(n->getConstantCoeffValue(), o->getConstantCoeffValue(), htc);
        apply(n->getSpecifiedCoeffValue(), o->getSpecifiedCoeffValue(), htc);
        apply(n->getHtcUnit(), o->getHtcUnit(), htcUnit);
        apply(n->getVelocityUnit(), o->getVelocityUnit(), speedUnit);
        apply(n->getResistanceUnit(), o->getResistanceUnit(), resistanceUnit);
        applyHTCCurve(n->getCurveDataSet(), o->getCurveDataSet());
        apply(n->getWettedAreaVolumeTransferRatio(), o->getWettedAreaVolumeTransferRatio(),
              wettedAreaVolumeTransferRatio);
        apply(n->getInverseLengthUnit(), o->getInverseLengthUnit(), wettedAreaRatioUnit);
        applyChoice(n->getReferenceTemperatureType(), o->getReferenceTemperatureType(), refTempMode);
        apply(n->getSpecifiedTempValue(), o->getSpecifiedTempValue(), refTemp);
        apply(n->getTemperatureUnit(), o->getTemperatureUnit(), refTempUnit);
    }
    // Runs whether or not the casts succeeded, so the base class sees every exchange, after the
    // members above are up to date.
    PRJProperty::setData(newData, oldData, change);
}

// Prints the modes as raw codes and the units as integers. The curve is not part of the dump.
std::ostream& PRJSurfExchP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    printLabelled(out, "HTCMode", htcMode);
    printValue(out, 1, "HTC", htc, static_cast<int>(htcUnit));
    out << '\n';
    printLabelled(out, "RefTempMode", refTempMode);
    printValue(out, 1, "RefTemp", refTemp, static_cast<int>(refTempUnit));
    return printRule(out);
}
