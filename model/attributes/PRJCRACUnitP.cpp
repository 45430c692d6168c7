/*
 * Keeps the data of a cooling unit on top of its recirculating-device base and moves it between
 * records, sheets and copies. The base handles its own part of each transfer, while a field table
 * covers the record bytes from 104 on and one list of links serves both directions of the cooler
 * sheet. The capacity curve travels apart from both: it is not in the record, and only copies, the
 * sheets and the point edits carry it. The last three methods check the flow type and the settings
 * against the unit's cooling-unit group.
 */
#include "model/attributes/PRJCRACUnitP.h"

#include "datasets/curves/CapacityCurveDataSet.h"
#include "datasets/curves/GraphCurve.h"
#include "datasets/object/CoolerDataSet.h"
#include "io/PlatformHelpers.h"
#include "model/attributes/DeviceSheetLinks.h"
#include "model/entity/QARVisitor.h"
#include "properties/GraphPoint.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

// The entries cover the record without gaps, and the two control structures are copied as blocks:
// 136 plus 28 bytes ends at 164, and 164 plus 36 ends at 200. Adding or reordering a member in
// either structure therefore changes the record layout. No entry has a compare rule.
const Field<PRJCRACUnitP> PRJCRACUnitP::fields[] = {
    {104, Width::U32, Compare::None, QAR_FIELD(PRJCRACUnitP, capacityLimit)},
    {108, Width::F32, Compare::None, QAR_FIELD(PRJCRACUnitP, power)},
    {112, Width::U32, Compare::None, QAR_FIELD(PRJCRACUnitP, powerUnit)},
    {116, Width::Bytes, Compare::None, QAR_FIELD(PRJCRACUnitP, keptWords), 8},
    {124, Width::F32, Compare::None, QAR_FIELD(PRJCRACUnitP, airflow)},
    {128, Width::U32, Compare::None, QAR_FIELD(PRJCRACUnitP, keptAfterAirflow)},
    {132, Width::F32, Compare::None, QAR_FIELD(PRJCRACUnitP, airflowReferenceExponent)},
    {136, Width::Bytes, Compare::None, QAR_FIELD(PRJCRACUnitP, remoteRackControl), sizeof(RemoteRackControl)},
    {164, Width::Bytes, Compare::None, QAR_FIELD(PRJCRACUnitP, temperatureDifferenceControl),
     sizeof(TemperatureDifferenceControl)},
    {200, Width::Bytes, Compare::None, QAR_FIELD(PRJCRACUnitP, keptLimits), sizeof(PRJRackLimits)},
};

PRJCRACUnitP::PRJCRACUnitP(const Record& record) : PRJRecircDevBaseP(record) {
    attributefields::readFields(*this, fields, record);
}

// Copies the capacity curve too, which a trip through getRecord and setFromRecord would not bring
// along to another unit.
PRJCRACUnitP::PRJCRACUnitP(const PRJCRACUnitP& other)
    : PRJRecircDevBaseP(other),
      remoteRackControl(other.remoteRackControl),
      temperatureDifferenceControl(other.temperatureDifferenceControl),
      keptLimits(other.keptLimits),
      capacityLimit(other.capacityLimit),
      power(other.power),
      powerUnit(other.powerUnit),
      airflow(other.airflow),
      keptAfterAirflow(other.keptAfterAirflow),
      airflowReferenceExponent(other.airflowReferenceExponent),
      capacityCurve(other.capacityCurve),
      keptWords{other.keptWords[0], other.keptWords[1]} {}

PRJCRACUnitP::~PRJCRACUnitP() = default;

void PRJCRACUnitP::accept(QARVisitor& visitor) { visitor.visit(this); }

// Goes through the virtual copy, so a derived class that overrides copy changes what clone returns
// as well.
PRJProperty* PRJCRACUnitP::clone() const { return copy(); }

PRJCRACUnitP* PRJCRACUnitP::copy() const {
    auto* c = new PRJCRACUnitP(*this);
    c->renewSerial();
    return c;
}

void PRJCRACUnitP::setFromRecord(const Record& record) {
    setBaseFromRecord(record);
    attributefields::readFields(*this, fields, record);
}

PRJCRACUnitP::Record& PRJCRACUnitP::getRecord(Record& record) const {
    getBaseRecord(record);
    attributefields::writeFields(*this, fields, record);
    return record;
}

// The check comes before the removal, so a refused point leaves the curve untouched. Removing
// first keeps one point per temperature: with (20, 50) present, adding (20, 60) leaves only (20,
// 60).
bool PRJCRACUnitP::addCurvePoint(float temperature, float capacity) {
    if (!FanCurve::isUsable(temperature, capacity)) return false;
    capacityCurve.removeAll(temperature);
    capacityCurve.insert(PRJCapacityCurvePoint(temperature, capacity));
    return true;
}

void PRJCRACUnitP::removeCurvePointAt(std::size_t index) { capacityCurve.removeAt(index); }

void PRJCRACUnitP::removeCurvePoints(float temperature) { capacityCurve.removeAll(temperature); }

void PRJCRACUnitP::getCurvePoint(float& temperature, float& capacity, std::size_t index) const {
    capacityCurve.get(temperature, capacity, index);
}

void PRJCRACUnitP::findCurvePoint(float& temperature, float& capacity, float atTemperature) const {
    capacityCurve.find(temperature, capacity, atTemperature);
}

// An unmodified or missing curve leaves everything as it is, but a modified curve without usable
// points empties the capacity curve. The old points are handed to the previous data set before the
// clear, as they are gone afterwards.
void PRJCRACUnitP::applyCapacityCurve(qardata::CapacityCurveDataSet& edited,
                                      qardata::CapacityCurveDataSet& previous) {
    qardata::GraphCurve* curve = nullptr;
    if (!edited.getModifiedCurve(curve) || !curve) return;
    previous.setModifiedCurvePoints(capacityCurve.points());
    capacityCurve.clear();
    // A point that is no finite number has no place in an ordered curve.
    for (const qardata::GraphPoint* p : curve->getPoints()) {
        if (!p) continue;
        // Coordinates are narrowed before the check, so that it judges the floats that would be
        // stored and not the wider values of the sheet.
        const float x = attributefields::narrow(p->getStoredX());
        const float y = attributefields::narrow(p->getStoredY());
        if (FanCurve::isUsable(x, y)) capacityCurve.insert(PRJCapacityCurvePoint(x, y));
    }
}

// Ties each sheet value to the member it edits. Filling and applying both use this list, so a
// value added here works in both directions. The kept words have no link and cannot be changed
// from the sheet.
devicesheet::Links PRJCRACUnitP::sheetLinks(qardata::CoolerDataSet& s) {
    RemoteRackControl& remote = remoteRackControl;
    TemperatureDifferenceControl& difference = temperatureDifferenceControl;
    using devicesheet::Link;
    return {
        Link::real(&s.temperatureDifference(), difference.temperatureDifference),
        Link::choice(&s.temperatureDifferenceUnit, difference.temperatureDifferenceUnit),
        Link::real(&s.differenceMaxFlowRate(), difference.maxFlowRate),
        Link::real(&s.differenceMinFlowRate(), difference.minFlowRate),
        Link::choice(&s.rackInletTemperature, remote.rackInletTemperature),
        Link::real(&s.remoteRackMaxFlowRate(), remote.maxFlowRate),
        Link::real(&s.remoteRackMinFlowRate(), remote.minFlowRate),
        Link::real(&s.targetTemperature(), remote.targetTemperature),
        Link::choice(&s.temperatureUnit, remote.temperatureUnit),
        Link::choice(&s.temperatureSetPointLocation, difference.temperatureSetPointLocation),
        Link::real(&s.temperatureSetPointValue(), difference.temperatureSetPointValue),
        Link::choice(&s.capacityLimit, capacityLimit),
        Link::real(&s.power(), power),
        Link::choice(&s.powerUnit, powerUnit),
        Link::real(&s.airflow(), airflow),
        Link::real(&s.airflowReferenceExponent(), airflowReferenceExponent),
    };
}

// The base has already filled its part when the class of the sheet is tested, so the early return
// skips only the cooler values.
void PRJCRACUnitP::getData(qardata::DataSet* dataSet) {
    PRJRecircDevBaseP::getData(dataSet);
    auto* s = dynamic_cast<qardata::CoolerDataSet*>(dataSet);
    if (!s) return;
    devicesheet::initialise(sheetLinks(*s));
    s->capacityCurve.setCurvePoints(capacityCurve.points());
}

void PRJCRACUnitP::setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::CoolerDataSet*>(newData);
    auto* o = dynamic_cast<qardata::CoolerDataSet*>(oldData);
    if (n && o) {
        // The lists for the new and the old sheet come from the same function, which makes their
        // entries correspond one to one. Both refer to the members of this unit.
        devicesheet::apply(sheetLinks(*n), sheetLinks(*o), change);
        applyCapacityCurve(n->capacityCurve, o->capacityCurve);
    }
    PRJRecircDevBaseP::setData(newData, oldData, change);
}

// The class of the sheet decides which curve is shown; a null data set fails the cast and goes to
// the base too. Each unit is set only if the sheet has one.
void PRJCRACUnitP::getCurveData(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<qardata::CapacityCurveDataSet*>(dataSet);
    if (!sheet) {
        PRJRecircDevBaseP::getCurveData(dataSet);
        return;
    }
    sheet->setCurvePoints(capacityCurve.points());
    // The capacity sheet shows power (its first unit) against temperature.
    if (auto* unit = sheet->getSecondUnit()) unit->initialise(remoteRackControl.temperatureUnit);
    if (auto* unit = sheet->getFirstUnit()) unit->initialise(powerUnit);
}

// Each early return means there is nothing to disagree about. The limits and the target are
// compared exactly, without a tolerance, so even a tiny difference counts as disagreement.
bool PRJCRACUnitP::checkRemoteRackSettings(const PRJCRACUnitP& other) const {
    if (getFlowType() != remoteRackFlowType) return true;
    const ReferenceIdentity mine = getCRACGroup();
    const ReferenceIdentity theirs = other.getCRACGroup();
    if (!serialNameEquals(&mine, &theirs)) return true;
    const RemoteRackControl& a = remoteRackControl;
    const RemoteRackControl& b = other.remoteRackControl;
    return a.maxFlowRate == b.maxFlowRate && a.minFlowRate == b.minFlowRate &&
           a.targetTemperature == b.targetTemperature;
}

// A null serial in the link means the unit is in no group. The output is written only on success;
// on false the caller's value is unchanged.
bool PRJCRACUnitP::getRemoteRackGroup(ReferenceIdentity& group) const {
    const ReferenceIdentity link = getCRACGroup();
    if (getFlowType() != remoteRackFlowType || link.serial.reversed().isNull()) return false;
    group = link;
    return true;
}

// A unit in no group always passes. Within a group, flow type 4 fails and type 5 passes, while
// fixed flow (0) and the linear curve pass only with a set-point location other than 0: type 0
// with location 0 gives false, with location 1 true.
bool PRJCRACUnitP::checkGroupFlowType() const {
    if (getCRACGroup().serial.reversed().isNull()) return true;
    const std::uint32_t type = getFlowType();
    if (type == setPointFlowType) return false;
    if (type != 0 && type != linearCurveFlowType) return true;
    return temperatureDifferenceControl.temperatureSetPointLocation != 0;
}
