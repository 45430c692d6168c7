/*
 * Adds to the shared device part the thermal model, heat exchanger, thermostat, filtration and
 * inflow of a recirculation device. Record values go through the field table, except the ambient
 * and fluid links, which are read and written at their own offsets. Sheet values go through lists
 * of links, except the chosen concentration and the percentages, which getData and setData
 * exchange themselves. The two attribute handles come from the caller, next to the record that
 * names the same attributes by serial and name.
 */
#include "model/attributes/PRJRecircDevP.h"

#include <ostream>

#include "datasets/object/RecirculationDataSet.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJFluidP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
// Each link starts with its serial and has its name 16 bytes further on. The ambient link has
// bytes 224 to 275 and the fluid link 276 to 327, which fills the gap the field table leaves
// between inflowUnit at 220 and the word at 328.
constexpr std::size_t ambientSerialOffset = 224;
constexpr std::size_t ambientNameOffset = 240;
constexpr std::size_t fluidSerialOffset = 276;
constexpr std::size_t fluidNameOffset = 292;
}  // namespace

// The percentages start at byte 152 and the next entry is at 212, so there is room for 60 bytes,
// or 15 floats; a larger concentrationCount would overlap inflowOfPrimaryFluid. The kept words
// have no sheet link and pass from record to record as they came. The chosen concentration number
// has no entry, so a record neither sets nor carries it.
const Field<PRJRecircDevP> PRJRecircDevP::fields[] = {
    {72, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, keptAtByte72)},
    {104, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, velocity)},
    {108, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, velocityUnit)},
    {112, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, thermalType)},
    {116, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, temperatureChange)},
    {120, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, temperatureChangeUnit)},
    {124, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, heatInputExtractionRate)},
    {128, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, powerUnit)},
    {132, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, secondaryTemperature)},
    {136, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, temperatureUnit)},
    {140, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, heatTransferCoefficient)},
    {144, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, heatTransferCoefficientUnit)},
    {148, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, filtration)},
    {152, Width::Bytes, Compare::None, QAR_FIELD(PRJRecircDevP, percentageFiltration), 4 * concentrationCount},
    {212, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, inflowOfPrimaryFluid)},
    {216, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, inflowVolumeFlowRate)},
    {220, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, inflowUnit)},
    {328, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, keptBeforeSecondary)},
    {332, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, secondaryVolumeFlowRate)},
    {336, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, configurationType)},
    {340, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, thermostatTemperature)},
    {344, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, keptAfterThermostat)},
    {348, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, applyThermostatTo)},
    {352, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, deadbandTemperature)},
    {356, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, keptAfterDeadband)},
    {360, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, exchangerModel)},
    {364, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, maximumPower)},
    {368, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, keptAfterMaximumPower)},
    {372, Width::F32, Compare::None, QAR_FIELD(PRJRecircDevP, desiredTemperature)},
    {376, Width::U32, Compare::None, QAR_FIELD(PRJRecircDevP, keptAfterDesired)},
};

PRJRecircDevP::PRJRecircDevP(const Record& record, PRJAmbientP* ambientAttr, PRJFluidP* fluidAttr)
    : PRJRecircDevBaseP(record), ambientAttribute(ambientAttr), fluidAttribute(fluidAttr) {
    readRecord(record);
}

// Memberwise, so the handles, the links and the concentration number come along, and a new member
// is copied without a change here.
PRJRecircDevP::PRJRecircDevP(const PRJRecircDevP& other) = default;

PRJRecircDevP::~PRJRecircDevP() = default;

void PRJRecircDevP::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJProperty* PRJRecircDevP::clone() const { return copy(); }

PRJRecircDevP* PRJRecircDevP::copy() const {
    auto* c = new PRJRecircDevP(*this);
    // The copy needs a serial of its own, as the copy constructor does not renew it.
    c->renewSerial();
    return c;
}

void PRJRecircDevP::readRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    // The links hold what the record says; they are not checked against the attributes the caller
    // hands over.
    ambient = devicerecord::readLink(record, ambientSerialOffset, ambientNameOffset);
    fluid = devicerecord::readLink(record, fluidSerialOffset, fluidNameOffset);
}

void PRJRecircDevP::setFromRecord(const Record& record, PRJAmbientP* ambientAttr, PRJFluidP* fluidAttr) {
    // Both handles are replaced on each call, so the caller passes the attributes that belong to
    // this record even when only other values changed.
    ambientAttribute.reset(ambientAttr);
    fluidAttribute.reset(fluidAttr);
    readRecord(record);
    // The base's part covers other bytes than readRecord, so neither overwrites the other. It also
    // fits the ends of a linear curve to the new flow rate and pressure.
    setBaseFromRecord(record);
}

PRJRecircDevP::Record& PRJRecircDevP::getRecord(Record& record) const {
    getBaseRecord(record);
    attributefields::writeFields(*this, fields, record);
    // The names and serials written are those of the links, not of the attributes behind the
    // handles.
    devicerecord::writeLink(ambient, record, ambientSerialOffset, ambientNameOffset);
    devicerecord::writeLink(fluid, record, fluidSerialOffset, fluidNameOffset);
    return record;
}

float PRJRecircDevP::getPercentageFiltration(int n) const {
    // Counts from 1, while the sheet's percentages count from 0: n = 1 gives element 0 and n =
    // concentrationCount the last one. Anything outside that range, 0 and negatives included,
    // gives 0.
    if (n < 1 || n > static_cast<int>(concentrationCount)) return 0.0f;
    return percentageFiltration[static_cast<std::size_t>(n - 1)];
}

// A list of its own because it is used twice: as a part of the whole sheet, and alone when only
// the heat exchanger's values are applied.
devicesheet::Links PRJRecircDevP::exchangerLinks(qardata::RecirculationDataSet& s) {
    using devicesheet::Link;
    return {
        Link::choice(&s.exchangerModel, exchangerModel),
        Link::real(&s.secondaryVolumeFlowRate(), secondaryVolumeFlowRate),
        Link::real(&s.secondaryTemperature(), secondaryTemperature),
        Link::real(&s.heatTransferCoefficient(), heatTransferCoefficient),
        Link::choice(&s.htcaUnit, heatTransferCoefficientUnit),
        Link::choice(&s.configurationType, configurationType),
    };
}

// Only 1 counts as on for the inflow and the thermostat switches. The heat
// input or extraction rate is a power value of the device, so its edit is
// flagged as one.
devicesheet::Links PRJRecircDevP::sheetLinks(qardata::RecirculationDataSet& s) {
    using devicesheet::Link;
    namespace codes = devicesheet::codes;
    devicesheet::Links links = {
        Link::choice(&s.thermalProperty, thermalType),
        Link::real(&s.velocity(), velocity),
        Link::choice(&s.velocityUnit, velocityUnit),
        Link::real(&s.temperatureChange(), temperatureChange),
        Link::choice(&s.temperatureDifferenceUnit, temperatureChangeUnit),
        Link::choice(&s.temperatureUnit, temperatureUnit),
        Link::real(&s.heatInputExtractionRate(), heatInputExtractionRate, devicesheet::Values | devicesheet::Power),
        Link::choice(&s.powerUnit, powerUnit),
        Link::onOff(&s.inflowOfPrimaryFluid, inflowOfPrimaryFluid, codes::onIfOne),
        Link::real(&s.inflowVolumeFlowRate(), inflowVolumeFlowRate),
    };
    // Kept in a variable because the begin and end given to insert must belong to one and the same
    // list.
    const devicesheet::Links exchanger = exchangerLinks(s);
    links.insert(links.end(), exchanger.begin(), exchanger.end());
    const devicesheet::Links rest = {
        Link::real(&s.maximumPower(), maximumPower),
        Link::real(&s.desiredTemperature(), desiredTemperature),
        Link::onOff(&s.thermostatTransientSolutionOnly, thermostatTransientSolutionOnly, codes::onIfOne,
                    codes::storeOn, devicesheet::Values | devicesheet::Model),
        Link::choice(&s.applyThermostatTo, applyThermostatTo, devicesheet::Values, codes::oneIfSet, nullptr,
                     codes::storeOneIfSet),
        Link::real(&s.thermostatTemperature(), thermostatTemperature),
        Link::real(&s.deadbandTemperature(), deadbandTemperature),
        Link::onOff(&s.filtration, filtration),
    };
    // The order of the three parts is the same for each sheet, which lets apply set the new
    // sheet's list against the old one's.
    links.insert(links.end(), rest.begin(), rest.end());
    return links;
}

void PRJRecircDevP::getData(qardata::DataSet* dataSet) {
    // A request flag on the sheet shortens only the base's part; the links below are filled in
    // either case.
    PRJRecircDevBaseP::getData(dataSet);
    auto* s = dynamic_cast<qardata::RecirculationDataSet*>(dataSet);
    if (!s) return;
    devicesheet::initialise(sheetLinks(*s));
    // The sheet shows a concentration the model has; the stored number
    // moves only when the sheet is applied, so a changed one is marked
    // edited for the apply to keep.
    unsigned shown = 0;
    // Say 4 is stored and the sheet can only offer 0: the sheet starts at 0 and is marked edited,
    // and the next setData stores 0 here and puts 4 in the old sheet. The member still holds 4
    // until then.
    s->setConcentrationsAvailable(s->concentrationName.selectValidCode(concentrationNumber, shown));
    s->concentrationName.initialise(shown);
    // The sheet may have no field for a given percentage, hence the test of each pointer.
    for (unsigned i = 0; i < concentrationCount; ++i)
        if (auto* p = s->percentageFiltration(i)) p->initialise(percentageFiltration[i]);
    if (shown != concentrationNumber) s->concentrationName.setModified();
}

void PRJRecircDevP::setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::RecirculationDataSet*>(newData);
    auto* o = dynamic_cast<qardata::RecirculationDataSet*>(oldData);
    if (n && o) {
        devicesheet::apply(sheetLinks(*n), sheetLinks(*o), change);
        unsigned number = 0;
        // Only the number of a kept percentage can be the chosen one.
        if (n->concentrationName.getModifiedValue(number) && number < concentrationCount) {
            // The former number goes to the old sheet before it is overwritten. A number of
            // concentrationCount or more never gets here, so the member, the old sheet and the
            // change record all stay as they were.
            o->concentrationName.setModifiedValue(concentrationNumber);
            concentrationNumber = number;
            if (change) change->setValuesChanged();
        }
        // The two links of a round stand for the same percentage, one in the new sheet and one in
        // the old, just as the two lists above do for the other values.
        for (unsigned i = 0; i < concentrationCount; ++i)
            devicesheet::Link::real(n->percentageFiltration(i), percentageFiltration[i])
                .apply(devicesheet::Link::real(o->percentageFiltration(i), percentageFiltration[i]), change);
    }
    // The base checks the sheets itself, so it is called even when they are not recirculation
    // sheets.
    PRJRecircDevBaseP::setData(newData, oldData, change);
}

void PRJRecircDevP::applyHeatExchangerData(qardata::RecirculationDataSet& edited,
                                           qardata::RecirculationDataSet& previous,
                                           qardata::DataChangeRecord* change) {
    // Applies the six exchanger values and nothing else: no base part, no concentration and no
    // percentages.
    devicesheet::apply(exchangerLinks(edited), exchangerLinks(previous), change);
}

std::ostream& PRJRecircDevP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    printLabelled(out, "ThermalType", thermalType);
    printValue(out, 1, "FlowSpeed", velocity, static_cast<int>(velocityUnit));
    printValue(out, 1, "TemperatureRise", temperatureChange, static_cast<int>(temperatureChangeUnit));
    printValue(out, 1, "Power", heatInputExtractionRate, static_cast<int>(powerUnit));
    printValue(out, 1, "HTC", heatTransferCoefficient, static_cast<int>(heatTransferCoefficientUnit));
    // When filtration is on, each percentage gets a line under the same label, in array order and
    // without its number.
    if (filtration != 0)
        for (float percentage : percentageFiltration) printLabelled(out, "filtration", percentage);
    // Any value but 0 prints the inflow here, whereas on the sheet only 1 shows as on. The
    // ambient's name comes from the link, so the attribute handle is not needed.
    if (inflowOfPrimaryFluid != 0) {
        printValue(out, 1, "PrimaryFlow", inflowVolumeFlowRate, static_cast<int>(inflowUnit));
        out << "    Ambient " << ambient.name << '\n';
    }
    return printRule(out);
}
