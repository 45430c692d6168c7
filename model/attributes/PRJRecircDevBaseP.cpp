/*
 * Handles what the recirculating devices share: the base's part of the record, the base's part of
 * a device sheet, and the fan curve. The curve and the members volumeFlowRate and pressure
 * describe the same two ends, so a change on one side is carried to the other: point edits go
 * through takeCurveEnds, and sheet edits of a single value move the matching end of the curve.
 * Units are stored beside their values and no value is converted here.
 */
#include "model/attributes/PRJRecircDevBaseP.h"

#include <ostream>

#include "datasets/curves/FanCurveDataSet.h"
#include "datasets/object/RecircBaseDataSet.h"
#include "model/attributes/DeviceRecordFields.h"
#include "model/attributes/SheetExchange.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

// Bytes 68 to 87 are in no entry, so a kind that uses them needs an entry in its own table, as the
// recirculation device has for byte 72.
const Field<PRJRecircDevBaseP> PRJRecircDevBaseP::fields[] = {
    {56, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevBaseP, flowType)},
    {60, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevBaseP, volumeFlowRate)},
    {64, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevBaseP, volumeFlowRateUnit)},
    {88, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevBaseP, thermostatTransientSolutionOnly)},
    {92, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevBaseP, pressure)},
    {96, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevBaseP, pressureUnit)},
    {100, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevBaseP, operatingPressure)},
};

// Unlike building from a record, which starts with empty group links and a two-point curve,
// copying takes over the links and the whole curve.
PRJRecircDevBaseP::PRJRecircDevBaseP(const PRJRecircDevBaseP& other)
    : PRJProperty(other),
      thermostatTransientSolutionOnly(other.thermostatTransientSolutionOnly),
      coldAisle(other.coldAisle),
      hotAisle(other.hotAisle),
      coldAisleSub(other.coldAisleSub),
      hotAisleSub(other.hotAisleSub),
      cracGroup(other.cracGroup),
      volumeFlowRate(other.volumeFlowRate),
      volumeFlowRateUnit(other.volumeFlowRateUnit),
      flowType(other.flowType),
      pressure(other.pressure),
      pressureUnit(other.pressureUnit),
      operatingPressure(other.operatingPressure),
      fanCurve(other.fanCurve) {}

PRJRecircDevBaseP::~PRJRecircDevBaseP() = default;

// This sets members only and leaves the curve as it was. The callers bring it into line: the
// constructor builds it anew, and setBaseFromRecord reshapes it for flow type 3 alone.
void PRJRecircDevBaseP::readBase(const unsigned char* record, std::size_t length) {
    attributefields::readFields(*this, fields, record, length);
}

void PRJRecircDevBaseP::writeBase(unsigned char* record, std::size_t length) const {
    devicerecord::writeSerialAndName(*this, record, length);
    attributefields::writeFields(*this, fields, record, length);
}

// The cast names the visitor's overload for a plain attribute; a kind that overrides this passes
// its own type.
void PRJRecircDevBaseP::accept(QARVisitor& visitor) { visitor.visit(static_cast<PRJProperty*>(this)); }

std::ostream& PRJRecircDevBaseP::dump(std::ostream& out) { return printHeader(out); }

float PRJRecircDevBaseP::getTemperatureChange() const { return 0.0f; }

float PRJRecircDevBaseP::getPower() const { return 0.0f; }

void PRJRecircDevBaseP::takeCurveEnds() { fanCurve.getEnds(volumeFlowRate, pressure); }

bool PRJRecircDevBaseP::addCurvePoint(float flow, float pressureAtFlow) {
    // The check comes before the removal, so a refused point leaves the curve whole. Removing the
    // same flow first keeps one point per flow: with (0, 50) and (2, 5), adding (2, 10) replaces
    // the second point, and the ends stay flow 2 and pressure 50.
    if (!FanCurve::isUsable(flow, pressureAtFlow)) return false;
    fanCurve.removeSameFlow(flow);
    fanCurve.insert(flow, pressureAtFlow);
    takeCurveEnds();
    return true;
}

void PRJRecircDevBaseP::removeCurvePointAt(std::size_t index) {
    // An index that removes nothing leaves the flow rate and the pressure untouched too.
    if (fanCurve.removeAt(index)) takeCurveEnds();
}

void PRJRecircDevBaseP::removeCurvePoints(float flow) {
    fanCurve.removeSameFlow(flow);
    takeCurveEnds();
}

void PRJRecircDevBaseP::getCurvePoint(float& flow, float& pressureAtFlow, std::size_t index) const {
    fanCurve.get(flow, pressureAtFlow, index);
}

void PRJRecircDevBaseP::findCurvePoint(float& flow, float& pressureAtFlow, float atFlow) const {
    fanCurve.find(flow, pressureAtFlow, atFlow);
}

// Only the curve moves; the caller sets volumeFlowRate itself, as setData does.
void PRJRecircDevBaseP::adjustCurveToFlowRate(double flow) { fanCurve.adjustToFlowRate(attributefields::narrow(flow)); }

void PRJRecircDevBaseP::applyFanCurve(qardata::FanCurveDataSet& edited, qardata::FanCurveDataSet& previous) {
    fanCurve.applyEdited(edited, previous, volumeFlowRate, pressure);
}

void PRJRecircDevBaseP::getData(qardata::DataSet* dataSet) {
    auto* s = dynamic_cast<qardata::RecircBaseDataSet*>(dataSet);
    if (!s) return;
    if (s->flowType) s->flowType->modelInitialiseValue(flowType);
    s->volumeFlowRate().initialise(volumeFlowRate);
    s->pressure().initialise(pressure);
    // A sheet with the request flag set gets the three values above and neither units nor curve.
    if (s->getRequestFlag()) return;
    s->pressureUnit.initialise(pressureUnit);
    s->volRateUnit.initialise(volumeFlowRateUnit);
    s->fanCurve.setCurvePoints(fanCurve.points());
}

void PRJRecircDevBaseP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                                qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::RecircBaseDataSet*>(newData);
    auto* o = dynamic_cast<qardata::RecircBaseDataSet*>(oldData);
    if (!n || !o) return;
    // Passes the edited flag through, so it can wrap a condition, and marks the change record on
    // the way. The record may be null.
    auto applied = [change](bool edited) {
        if (edited && change) change->setValuesChanged();
        return edited;
    };
    unsigned code = 0;
    if (n->flowType && o->flowType && applied(n->flowType->modelGetModifiedValue(&code))) {
        o->flowType->modelSetValue(flowType);
        flowType = code;
    }
    double flow = 0.0;
    if (applied(n->volumeFlowRate().getModifiedValue(flow))) {
        // The former flow rate must reach the old sheet before the member is overwritten. The
        // curve follows: with points at flows 0, 1 and 2, an edit to 0.8 moves the last point
        // there and drops the one at 1.
        o->volumeFlowRate().setModifiedValue(volumeFlowRate);
        volumeFlowRate = attributefields::narrow(flow);
        adjustCurveToFlowRate(flow);
    }
    // The exchange has already put the new pressure in the member when the curve's first point
    // takes it.
    if (applied(sheetexchange::apply(n->pressure(), o->pressure(), pressure))) fanCurve.setFirstPressure(pressure);
    applied(sheetexchange::apply(n->pressureUnit, o->pressureUnit, pressureUnit));
    applied(sheetexchange::apply(n->volRateUnit, o->volRateUnit, volumeFlowRateUnit));
    applyFanCurve(n->fanCurve, o->fanCurve);
}

void PRJRecircDevBaseP::getCurveData(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<qardata::FanCurveDataSet*>(dataSet);
    if (!sheet) return;
    sheet->setCurvePoints(fanCurve.points());
    // The sheet's first unit is the pressure's and its second the flow's, the reverse of the
    // flow-then-pressure order of the point methods. Either may be absent.
    if (auto* unit = sheet->getFirstUnit()) unit->initialise(pressureUnit);
    if (auto* unit = sheet->getSecondUnit()) unit->initialise(volumeFlowRateUnit);
}
