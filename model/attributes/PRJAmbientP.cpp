/*
 * Moves the outside conditions between a 304-byte record, an editing sheet, a text dump and copies
 * of the attribute. The field table drives the record read, the record write and part of the
 * comparison, while the wind, held as a double vector, is handled by hand beside it. The two
 * transients are not data members but attachments told apart by a level string, so the getters
 * look them up at every call. getData fills the sheet and setData takes the modified values back;
 * both rely on the number of the concentration on show, which is sheet state and not part of the
 * record.
 */
#include "model/attributes/PRJAmbientP.h"

#include <algorithm>
#include <ostream>

#include "datasets/attribute/AmbientDataSet.h"
#include "datasets/attribute/ConcentrationProperty.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/SheetExchange.h"
#include "core/NearlyEqual.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
constexpr std::uint32_t thermalStatus = 1;
// The two transients are attachments of one kind, so the level string is what keeps them apart.
// Getter and setter of a transient must use the same string, or a transient that was set is not
// found again.
const std::string ambientLevel("ambproperty");
const std::string radiantLevel("radproperty");
// The x component of the wind; y and z follow at steps of 8, at 108 and 116. The word after each
// component holds its unit, which is why the field table lists the wind units at 104, 112 and 120.
constexpr std::size_t windOffset = 100;
// Each transient identity has 52 bytes: the ambient one runs from 200 to 251, the radiant one from
// 252 to 303, which is the end of the 304-byte record.
constexpr std::size_t ambientTransientOffset = 200;
constexpr std::size_t radiantTransientOffset = 252;
}  // namespace

// Compare rules are those of equals, which also walks the wind and the
// concentrations; the wind is kept in doubles and read apart.
const Field<PRJAmbientP> PRJAmbientP::fields[] = {
    {60, Width::F32, Compare::Nearly, QAR_FIELD(PRJAmbientP, pressure)},
    {64, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, pressureUnit)},
    {68, Width::F32, Compare::Nearly, QAR_FIELD(PRJAmbientP, temperature)},
    {72, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, temperatureUnit)},
    {76, Width::F32, Compare::Nearly, QAR_FIELD(PRJAmbientP, kineticEnergy)},
    {80, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, kineticEnergyUnit)},
    {84, Width::F32, Compare::Nearly, QAR_FIELD(PRJAmbientP, dissipationRate)},
    {88, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, dissipationRateUnit)},
    {92, Width::F32, Compare::Nearly, QAR_FIELD(PRJAmbientP, heatTransferCoefficient)},
    {96, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, heatTransferCoefficientUnit)},
    {104, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, windUnits[0])},
    {112, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, windUnits[1])},
    {120, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, windUnits[2])},
    {124, Width::Bytes, Compare::None, QAR_FIELD(PRJAmbientP, concentrations), 4 * concentrationCount},
    {184, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, concentrationUnit)},
    {188, Width::F32, Compare::Nearly, QAR_FIELD(PRJAmbientP, radiantTemperature)},
    {192, Width::U32, Compare::None, QAR_FIELD(PRJAmbientP, radiantTemperatureUnit)},
    {196, Width::U32, Compare::Exact, QAR_FIELD(PRJAmbientP, solarActive)},
};

// Takes the values only. The identities of the transients in the record are not resolved here; a
// caller that has looked them up uses the constructor below or the setters.
PRJAmbientP::PRJAmbientP(const Record& record) : PRJRecordAttribute(record) {
    readRecord(record);
    attachmentTable().addKind(transientlink::kind);
    setStatus(thermalStatus);
}

// The delegated constructor runs first, so the transient kind is already registered with the
// attachment table when the two setters attach to it.
PRJAmbientP::PRJAmbientP(const Record& record, PRJTransientP* ambient, PRJTransientP* radiant)
    : PRJAmbientP(record) {
    setRadiantTransient(radiant);
    setAmbientTransient(ambient);
}

// The member list leaves out the number of the concentration on show, so a copy starts at number 0
// whatever the source was showing. The kind and the status are set again here, as in the record
// constructor.
PRJAmbientP::PRJAmbientP(const PRJAmbientP& other)
    : PRJRecordAttribute(other),
      pressure(other.pressure),
      pressureUnit(other.pressureUnit),
      temperature(other.temperature),
      temperatureUnit(other.temperatureUnit),
      kineticEnergy(other.kineticEnergy),
      kineticEnergyUnit(other.kineticEnergyUnit),
      dissipationRate(other.dissipationRate),
      dissipationRateUnit(other.dissipationRateUnit),
      heatTransferCoefficient(other.heatTransferCoefficient),
      heatTransferCoefficientUnit(other.heatTransferCoefficientUnit),
      wind(other.wind),
      windUnits(other.windUnits),
      concentrations(other.concentrations),
      concentrationUnit(other.concentrationUnit),
      radiantTemperature(other.radiantTemperature),
      radiantTemperatureUnit(other.radiantTemperatureUnit),
      solarActive(other.solarActive) {
    attachmentTable().addKind(transientlink::kind);
    setStatus(thermalStatus);
}

PRJAmbientP::~PRJAmbientP() = default;

// The table has no entries for the wind because its members are doubles while the record holds
// floats; the three components are read here and widened. A new record value needs either a table
// entry or a line both here and in getRecord.
void PRJAmbientP::readRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    wind = CGVector(record.getFloat(windOffset), record.getFloat(windOffset + 8), record.getFloat(windOffset + 16));
}

void PRJAmbientP::setFromRecord(const Record& record) { setFromRecord(record, nullptr, nullptr); }

// Both setters run even for null, which is how transients attached earlier are dropped. The number
// of the concentration on show is not in the record and keeps its value.
void PRJAmbientP::setFromRecord(const Record& record, PRJTransientP* ambient, PRJTransientP* radiant) {
    readRecord(record);
    setRadiantTransient(radiant);
    setAmbientTransient(ambient);
}

// Mirrors readRecord and adds the parts it does not read: the frame and the identities of the two
// transients. The wind is narrowed to float, which loses nothing for components that came from a
// record or from the sheet, since both supply single precision.
PRJAmbientP::Record& PRJAmbientP::getRecord(Record& record) const {
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    record.setFloat(windOffset, static_cast<float>(wind.x));
    record.setFloat(windOffset + 8, static_cast<float>(wind.y));
    record.setFloat(windOffset + 16, static_cast<float>(wind.z));
    transientlink::writeIdentity(record.data(), recordSize, ambientTransientOffset, getAmbientTransient());
    transientlink::writeIdentity(record.data(), recordSize, radiantTransientOffset, getRadiantTransient());
    return record;
}

// Units take no part, neither those in the table nor those of the wind: two attributes with the
// same numbers in different units are equal. The solar flag must match exactly, the physical
// values only nearly.
bool PRJAmbientP::equals(const PRJAmbientP& other) const {
    if (this == &other) return true;
    if (!attributefields::equalFields(*this, other, fields)) return false;
    if (!nearlyEqual(wind.x, other.wind.x) || !nearlyEqual(wind.y, other.wind.y) || !nearlyEqual(wind.z, other.wind.z))
        return false;
    // The table carries the concentrations as one block of bytes without a compare rule, so they
    // are compared one by one here, with the same tolerance as the other values.
    for (std::size_t i = 0; i < concentrationCount; ++i)
        if (!nearlyEqual(concentrations[i], other.concentrations[i])) return false;
    // Transients are compared by pointer: two separate transients with identical contents make the
    // attributes unequal, and two missing ones are equal.
    return getAmbientTransient() == other.getAmbientTransient() &&
           getRadiantTransient() == other.getRadiantTransient();
}

PRJTransientP* PRJAmbientP::getAmbientTransient() const { return transientlink::find(*this, ambientLevel); }
PRJTransientP* PRJAmbientP::getRadiantTransient() const { return transientlink::find(*this, radiantLevel); }
void PRJAmbientP::setAmbientTransient(PRJTransientP* t) { transientlink::set(*this, ambientLevel, t); }
void PRJAmbientP::setRadiantTransient(PRJTransientP* t) { transientlink::set(*this, radiantLevel, t); }

// Appends without clearing the vector, ambient first, and skips a missing transient. One transient
// serving both levels is listed twice.
void PRJAmbientP::collectTransients(std::vector<PRJTransientP*>& out) const {
    if (PRJTransientP* t = getAmbientTransient()) out.push_back(t);
    if (PRJTransientP* t = getRadiantTransient()) out.push_back(t);
}

// Number 1 reads element 0 and number 15 reads element 14; 0 and 16 give 0. The sheet code counts
// from 0 instead, so its numbers must not be passed here unchanged.
float PRJAmbientP::getConcentration(int n) const {
    if (n < 1 || n > static_cast<int>(concentrationCount)) return 0.0f;
    return concentrations[static_cast<std::size_t>(n - 1)];
}

// Fills an ambient sheet, then lets the base handle the data set whatever its class. It is not a
// pure read: it can change the number of the concentration on show.
void PRJAmbientP::getData(qardata::DataSet* dataSet) {
    if (auto* s = dynamic_cast<qardata::AmbientDataSet*>(dataSet)) {
        s->getPressureUnit().initialise(pressureUnit);
        s->getGaugePressure().initialise(pressure);
        s->getTemperatureUnit().initialise(temperatureUnit);
        // The sheet has one temperature unit for both temperatures, so both stored units are
        // handed to the same value. setData does the reverse and writes one edited unit to both
        // members.
        s->getTemperatureUnit().initialise(radiantTemperatureUnit);
        s->getAmbientTemperature().initialise(temperature);
        s->getRadiantTemperature().initialise(radiantTemperature);
        s->getKineticEnergy().initialise(kineticEnergy);
        s->getEnergyUnit().initialise(kineticEnergyUnit);
        s->getDissipationRate().initialise(dissipationRate);
        s->getDissipationUnit().initialise(dissipationRateUnit);
        s->getHeatTransferUnit().initialise(heatTransferCoefficientUnit);
        s->getHeatTransferCoefficient().initialise(heatTransferCoefficient);
        for (std::uint32_t unit : windUnits) s->getVelocityUnit().initialise(unit);
        s->getVelocityX().initialise(wind.x);
        s->getVelocityY().initialise(wind.y);
        s->getVelocityZ().initialise(wind.z);
        s->getRadiantTransient().initialiseAttachment(getRadiantTransient(), false);
        s->getAmbientTransient().initialiseAttachment(getAmbientTransient(), false);
        unsigned shown = 0;
        // Asks the choice for a code it can show, given the stored number. The result is used as
        // an array index below, so it has to be brought under 15 first: a code of 20 becomes 0,
        // and the sheet then shows the first concentration.
        const bool any = s->getConcentrationChoice().selectValidCode(concentrationNumber, shown);
        s->setConcentrationChoiceValid(any);
        // The choice offers concentration numbers 0..14 only.
        if (shown >= concentrationCount) shown = 0;
        s->getConcentrationChoice().initialise(shown);
        s->getAmbientConcentration().initialise(concentrations[shown]);
        // When the sheet cannot show the stored number, the attribute follows the sheet, so that
        // the value on show and the element setData writes stay the same one. The choice is marked
        // as modified because its value no longer is the one stored before.
        if (shown != concentrationNumber) {
            concentrationNumber = shown;
            s->getConcentrationChoice().setModified();
        }
        s->getConcentrationUnit().initialise(concentrationUnit);
        s->setConcentrationValues(std::vector<float>(concentrations.begin(), concentrations.end()));
        s->updateEnabledStates();
    }
    PRJProperty::getData(dataSet);
}

namespace {
// A wind component from the sheet keeps single precision, like every other
// value of the attribute, so that its record reads back exactly.
bool applyWind(qardata::NumericValue<double>& n, qardata::NumericValue<double>& o, double& member) {
    double v = 0.0;
    if (!n.getModifiedValue(v)) return false;
    // The old component must reach the old data set before the next line overwrites it. An entry
    // of 0.1 is then stored as the nearest float, about 0.1000000015.
    o.setModifiedValue(member);
    member = static_cast<double>(attributefields::narrow(v));
    return true;
}
}  // namespace

// Takes over the modified values only if both data sets are ambient sheets; otherwise the base
// call at the end is all that happens. Old values go to the old data set as new ones come in.
void PRJAmbientP::setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::AmbientDataSet*>(newData);
    auto* o = dynamic_cast<qardata::AmbientDataSet*>(oldData);
    if (n && o) {
        using sheetexchange::apply;
        apply(n->getPressureUnit(), o->getPressureUnit(), pressureUnit);
        apply(n->getGaugePressure(), o->getGaugePressure(), pressure);
        // The radiant unit follows only when the sheet's unit was really applied; otherwise two
        // differing units from a record stay as they are.
        if (apply(n->getTemperatureUnit(), o->getTemperatureUnit(), temperatureUnit))
            radiantTemperatureUnit = temperatureUnit;
        apply(n->getAmbientTemperature(), o->getAmbientTemperature(), temperature);
        apply(n->getRadiantTemperature(), o->getRadiantTemperature(), radiantTemperature);
        apply(n->getKineticEnergy(), o->getKineticEnergy(), kineticEnergy);
        apply(n->getEnergyUnit(), o->getEnergyUnit(), kineticEnergyUnit);
        apply(n->getDissipationRate(), o->getDissipationRate(), dissipationRate);
        apply(n->getDissipationUnit(), o->getDissipationUnit(), dissipationRateUnit);
        apply(n->getHeatTransferUnit(), o->getHeatTransferUnit(), heatTransferCoefficientUnit);
        apply(n->getHeatTransferCoefficient(), o->getHeatTransferCoefficient(), heatTransferCoefficient);
        // One velocity unit on the sheet serves all three components, so an applied edit of the
        // first unit is copied to the other two.
        if (apply(n->getVelocityUnit(), o->getVelocityUnit(), windUnits[0])) windUnits[1] = windUnits[2] = windUnits[0];
        applyWind(n->getVelocityX(), o->getVelocityX(), wind.x);
        applyWind(n->getVelocityY(), o->getVelocityY(), wind.y);
        applyWind(n->getVelocityZ(), o->getVelocityZ(), wind.z);
        unsigned number = 0;
        // Only the number of a stored concentration can be shown.
        if (n->getConcentrationChoice().getModifiedValue(number) && number < concentrationCount) {
            // The number has to change before the concentration value is applied below, as that
            // value belongs to the newly chosen element. With a change from 2 to 5 and a value of
            // 0.3, element 5 becomes 0.3 and element 2 keeps its value.
            o->getConcentrationChoice().setModifiedValue(concentrationNumber);
            concentrationNumber = number;
        }
        apply(n->getConcentrationUnit(), o->getConcentrationUnit(), concentrationUnit);
        // The whole list replaces the single edit here. The smaller of the two sizes limits the
        // copy: of 20 values the first 15 are taken, and 10 values leave the last five elements as
        // they were.
        if (n->isAllModified()) {
            std::vector<float> values;
            n->getConcentrationValues(values);
            std::copy_n(values.begin(), std::min(values.size(), concentrations.size()), concentrations.begin());
        } else if (concentrationNumber < concentrationCount) {
            apply(n->getAmbientConcentration(), o->getAmbientConcentration(), concentrations[concentrationNumber]);
        }
        // The lambdas send a changed transient through the setters, so that it is attached under
        // its own level.
        transientlink::apply(n->getRadiantTransient(), o->getRadiantTransient(), *this, getRadiantTransient(),
                             [this](PRJTransientP* t) { setRadiantTransient(t); });
        transientlink::apply(n->getAmbientTransient(), o->getAmbientTransient(), *this, getAmbientTransient(),
                             [this](PRJTransientP* t) { setAmbientTransient(t); });
    }
    PRJProperty::setData(newData, oldData, change);
}

std::ostream& PRJAmbientP::dump(std::ostream& out) {
    printHeader(out);
    // The precision and the scientific notation stay set on the caller's stream after the return.
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    printValue(out, 1, "Pressure", pressure, static_cast<int>(pressureUnit));
    printValue(out, 1, "Temperature", temperature, static_cast<int>(temperatureUnit));
    printValue(out, 1, "TurbKE", kineticEnergy, static_cast<int>(kineticEnergyUnit));
    printValue(out, 1, "TurbDiss", dissipationRate, static_cast<int>(dissipationRateUnit));
    printValue(out, 1, "HTC", heatTransferCoefficient, static_cast<int>(heatTransferCoefficientUnit));
    printValue(out, 1, "X-dir Wind", static_cast<float>(wind.x), static_cast<int>(windUnits[0]));
    printValue(out, 1, "Y-dir Wind", static_cast<float>(wind.y), static_cast<int>(windUnits[1]));
    printValue(out, 1, "Z-dir Wind", static_cast<float>(wind.z), static_cast<int>(windUnits[2]));
    for (float c : concentrations) printValue(out, 1, "Concentration", c, static_cast<int>(concentrationUnit));
    printValue(out, 1, "Radiant Temperature", radiantTemperature, static_cast<int>(radiantTemperatureUnit));
    out << " Solar active : " << solarActive << '\n';
    // A missing transient still gets a line, so the output shows both levels in every case.
    if (const PRJTransientP* t = getAmbientTransient())
        t->dump(out);
    else
        out << "    " << "No Ambient Transient" << '\n';
    if (const PRJTransientP* t = getRadiantTransient())
        t->dump(out);
    else
        out << "    " << "No Radiant Transient" << '\n';
    return out;
}
