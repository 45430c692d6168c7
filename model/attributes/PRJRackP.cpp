/*
 * Keeps a rack's values in step between a 160-byte device record, the members and the rack's
 * sheet. One field table serves both record directions and one list of links serves both sheet
 * directions, so a new value needs an entry in each that should carry it. The record calls run the
 * base's part first and then the table. A sheet of another class skips the rack's links, but the
 * base is still called with it.
 */
#include "model/attributes/PRJRackP.h"

#include "datasets/object/RackDataSet.h"
#include "model/attributes/DeviceSheetLinks.h"
#include "model/entity/QARVisitor.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

// Six words fill bytes 104 to 127 and the limits take 128 to 159, which ends the record. The
// limits go as one block of bytes, so the size and member order of PRJRackLimits are part of the
// record's layout.
const Field<PRJRackP> PRJRackP::fields[] = {
    {104, Width::F32, Compare::None, QAR_FIELD(PRJRackP, powerDisipation)},
    {108, Width::U32, Compare::None, QAR_FIELD(PRJRackP, powerUnit)},
    {112, Width::F32, Compare::None, QAR_FIELD(PRJRackP, temperatureChange)},
    {116, Width::U32, Compare::None, QAR_FIELD(PRJRackP, temperatureChangeUnit)},
    {120, Width::F32, Compare::None, QAR_FIELD(PRJRackP, volumeFlowRatePower)},
    {124, Width::U32, Compare::None, QAR_FIELD(PRJRackP, volumeFlowRatePowerUnit)},
    {128, Width::Bytes, Compare::None, QAR_FIELD(PRJRackP, rackLimits), sizeof(PRJRackLimits)},
};

PRJRackP::PRJRackP(const Record& record) : PRJRecircDevBaseP(record) {
    attributefields::readFields(*this, fields, record);
}

// The members are copied by name: one added to the class but not to this list would hold its
// default in each copy.
PRJRackP::PRJRackP(const PRJRackP& other)
    : PRJRecircDevBaseP(other),
      rackLimits(other.rackLimits),
      powerDisipation(other.powerDisipation),
      powerUnit(other.powerUnit),
      temperatureChange(other.temperatureChange),
      temperatureChangeUnit(other.temperatureChangeUnit),
      volumeFlowRatePower(other.volumeFlowRatePower),
      volumeFlowRatePowerUnit(other.volumeFlowRatePowerUnit) {}

PRJRackP::~PRJRackP() = default;

void PRJRackP::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJProperty* PRJRackP::clone() const { return copy(); }

PRJRackP* PRJRackP::copy() const {
    // The copy constructor gives no new serial, so the copy gets one here before the caller sees
    // it.
    auto* c = new PRJRackP(*this);
    c->renewSerial();
    return c;
}

void PRJRackP::setFromRecord(const Record& record) {
    setBaseFromRecord(record);
    attributefields::readFields(*this, fields, record);
}

PRJRackP::Record& PRJRackP::getRecord(Record& record) const {
    getBaseRecord(record);
    attributefields::writeFields(*this, fields, record);
    return record;
}

// The sheet asks whether the airflow is adjusted; the rack keeps whether
// it is not.
devicesheet::Links PRJRackP::sheetLinks(qardata::RackDataSet& s) {
    using devicesheet::Link;
    namespace codes = devicesheet::codes;
    // The kept flow rate and temperature difference of the limits, with their units, have no link:
    // no sheet shows or changes them.
    return {
        Link::real(&s.powerDisipation(), powerDisipation),
        Link::choice(&s.powerUnit, powerUnit),
        Link::real(&s.temperatureChange(), temperatureChange),
        Link::choice(&s.temperatureDifferenceUnit, temperatureChangeUnit),
        Link::real(&s.volumeFlowRatePower(), volumeFlowRatePower),
        Link::choice(&s.volRateOverPowerUnit, volumeFlowRatePowerUnit),
        Link::onOff(&s.airflowAdjustment, rackLimits.noAirflowAdjustment, codes::onIfClear, codes::storeOff),
        Link::real(&s.criticalTemperature(), rackLimits.criticalTemperature),
        Link::choice(&s.temperatureUnit, rackLimits.temperatureUnit),
        Link::real(&s.factor(), rackLimits.factor),
    };
}

void PRJRackP::getData(qardata::DataSet* dataSet) {
    PRJRecircDevBaseP::getData(dataSet);
    auto* s = dynamic_cast<qardata::RackDataSet*>(dataSet);
    if (!s) return;
    devicesheet::initialise(sheetLinks(*s));
}

void PRJRackP::setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::RackDataSet*>(newData);
    auto* o = dynamic_cast<qardata::RackDataSet*>(oldData);
    // Both lists come from the same function, so an entry for the new sheet meets the entry of the
    // same value for the old one.
    if (n && o) devicesheet::apply(sheetLinks(*n), sheetLinks(*o), change);
    PRJRecircDevBaseP::setData(newData, oldData, change);
}
