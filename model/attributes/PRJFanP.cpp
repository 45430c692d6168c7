/*
 * Keeps a fan's performance data in step with its exchange record, its fan curve and an attached
 * transient. Reading starts in readRecord; coupleUnits then makes the two flow units equal and the
 * two pressure units equal, and the curve is built or reshaped from its two ends. The point edits
 * finish in takeCurveEnds, which copies the curve's ends into axisFlowRate and axisPressure, and
 * flowType decides whether those or the specified pair count as the fan's flow and pressure.
 * Derated power and noise are worked out at each call with numbers that fanenvironment::read takes
 * from the environment.
 */
#include "model/attributes/PRJFanP.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <set>
#include <string>
#include <system_error>

#include "config/ProductConfig.h"
#include "io/Messenger.h"
#include "model/attributes/DeviceRecordFields.h"
#include "model/attributes/PRJTransientP.h"
#include "model/entity/QARVisitor.h"
#include "platform/System.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {

// Kind and level together are the key of the transient in the attachment table; attach, find and
// detach must use the same two.
const char* const transientKind = "transient";
const char* const transientLevel = "property";
constexpr std::uint32_t curveFlowType = 2;

// The fields of the smart part's record that the fan keeps as 32-bit
// words; the two diameters (doubles in the record), the direction vector
// and the transient's identity are read and written by hand.
constexpr std::size_t hubDiameterOffset = 64;
// Byte offsets into the record. They fill gaps in the field table below, so a new table entry must
// not overlap them.
constexpr std::size_t outerDiameterOffset = 72;
constexpr std::size_t directionOffset = 144;
constexpr std::size_t transientOffset = 324;

}  // namespace

// One table drives both readFields and writeFields, so an offset or width changed here changes
// reading and writing together. The first number is the byte offset in the record. Bytes 180 to
// 183 and 212 to 315 have no entry and are not touched through this table.
const Field<PRJFanP> PRJFanP::fields[] = {
    {60, Width::U32, Compare::None, QAR_FIELD(PRJFanP, fanType)},
    {92, Width::U32, Compare::None, QAR_FIELD(PRJFanP, flowType)},
    {96, Width::F32, Compare::None, QAR_FIELD(PRJFanP, flowRate)},
    {100, Width::U32, Compare::None, QAR_FIELD(PRJFanP, flowRateUnit)},
    {104, Width::F32, Compare::None, QAR_FIELD(PRJFanP, pressure)},
    {108, Width::U32, Compare::None, QAR_FIELD(PRJFanP, pressureUnit)},
    {112, Width::U32, Compare::None, QAR_FIELD(PRJFanP, swirlType)},
    {116, Width::U32, Compare::None, QAR_FIELD(PRJFanP, swirlDirection)},
    {120, Width::F32, Compare::None, QAR_FIELD(PRJFanP, swirlSpeed)},
    {124, Width::U32, Compare::None, QAR_FIELD(PRJFanP, swirlSpeedUnit)},
    {128, Width::F32, Compare::None, QAR_FIELD(PRJFanP, inputPower)},
    {132, Width::U32, Compare::None, QAR_FIELD(PRJFanP, inputPowerUnit)},
    {136, Width::U32, Compare::None, QAR_FIELD(PRJFanP, failed)},
    {140, Width::U32, Compare::None, QAR_FIELD(PRJFanP, flowDirection)},
    {156, Width::F32, Compare::None, QAR_FIELD(PRJFanP, freeAreaRatio)},
    {160, Width::F32, Compare::None, QAR_FIELD(PRJFanP, spreadAngle)},
    {164, Width::U32, Compare::None, QAR_FIELD(PRJFanP, spreadAngleUnit)},
    {168, Width::F32, Compare::None, QAR_FIELD(PRJFanP, operatingPressure)},
    {172, Width::F32, Compare::None, QAR_FIELD(PRJFanP, twistAngle)},
    {176, Width::U32, Compare::None, QAR_FIELD(PRJFanP, twistAngleUnit)},
    {184, Width::F32, Compare::None, QAR_FIELD(PRJFanP, swirlAngle)},
    {188, Width::U32, Compare::None, QAR_FIELD(PRJFanP, swirlAngleUnit)},
    {192, Width::F32, Compare::None, QAR_FIELD(PRJFanP, axisFlowRate)},
    {196, Width::U32, Compare::None, QAR_FIELD(PRJFanP, axisFlowRateUnit)},
    {200, Width::F32, Compare::None, QAR_FIELD(PRJFanP, axisPressure)},
    {204, Width::U32, Compare::None, QAR_FIELD(PRJFanP, axisPressureUnit)},
    {208, Width::U32, Compare::None, QAR_FIELD(PRJFanP, powerOn)},
    {316, Width::F32, Compare::None, QAR_FIELD(PRJFanP, deratingFactor)},
    {320, Width::F32, Compare::None, QAR_FIELD(PRJFanP, fanNoise)},
};

// The record must be read first, because coupling the units and building the curve both work on
// the members it fills. The kind is registered here so that a transient can be attached
// afterwards.
PRJFanP::PRJFanP(const Record& record) : PRJProperty(record.data()) {
    readRecord(record);
    coupleUnits();
    fanCurve.buildFromEnds(axisFlowRate, axisPressure);
    attachmentTable().addKind(transientKind);
}

// Delegating first means the transient kind is already registered when the transient is attached.
PRJFanP::PRJFanP(const Record& record, PRJTransientP* transient) : PRJFanP(record) { attachTransient(transient); }

// The members are copied one by one, so a new field must be added to this list too; left out, it
// would silently start from its default in the class instead of the other fan's value.
PRJFanP::PRJFanP(const PRJFanP& other)
    : PRJProperty(other),
      fanType(other.fanType),
      hubDiameter(other.hubDiameter),
      outerDiameter(other.outerDiameter),
      flowType(other.flowType),
      fanCurve(other.fanCurve),
      flowRate(other.flowRate),
      flowRateUnit(other.flowRateUnit),
      pressure(other.pressure),
      pressureUnit(other.pressureUnit),
      swirlType(other.swirlType),
      swirlDirection(other.swirlDirection),
      swirlSpeed(other.swirlSpeed),
      swirlSpeedUnit(other.swirlSpeedUnit),
      swirlAngle(other.swirlAngle),
      swirlAngleUnit(other.swirlAngleUnit),
      inputPower(other.inputPower),
      inputPowerUnit(other.inputPowerUnit),
      powerOn(other.powerOn),
      failed(other.failed),
      flowDirection(other.flowDirection),
      flowDirectionVector(other.flowDirectionVector),
      freeAreaRatio(other.freeAreaRatio),
      spreadAngle(other.spreadAngle),
      spreadAngleUnit(other.spreadAngleUnit),
      twistAngle(other.twistAngle),
      twistAngleUnit(other.twistAngleUnit),
      operatingPressure(other.operatingPressure),
      axisFlowRate(other.axisFlowRate),
      axisFlowRateUnit(other.axisFlowRateUnit),
      axisPressure(other.axisPressure),
      axisPressureUnit(other.axisPressureUnit),
      deratingFactor(other.deratingFactor),
      fanNoise(other.fanNoise) {
    // This constructor does not delegate to the record constructor, so it has to register the kind
    // itself.
    attachmentTable().addKind(transientKind);
}

// The destructor body runs before the base is destroyed, so the attachment table can still be used
// here.
PRJFanP::~PRJFanP() { detachTransient(); }

void PRJFanP::accept(QARVisitor& visitor) { visitor.visit(this); }

// Goes through the virtual copy, so a derived class that overrides copy gets the right type from
// clone as well.
PRJProperty* PRJFanP::clone() const { return copy(); }

PRJFanP* PRJFanP::copy() const {
    auto* c = new PRJFanP(*this);
    c->renewSerial();
    return c;
}

// Overwrites the plain members and nothing else. Units are not yet coupled afterwards, and curve
// and transient are untouched; the callers do those steps.
void PRJFanP::readRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    // The diameters are doubles in the record but floats here, so a value may come back from
    // getRecord slightly changed: 0.1 returns as about 0.1000000015.
    hubDiameter = attributefields::narrow(record.getDouble(hubDiameterOffset));
    outerDiameter = attributefields::narrow(record.getDouble(outerDiameterOffset));
    flowDirectionVector.x = record.getFloat(directionOffset);
    // Three floats in a row at 144, 148 and 152, ending just before the free area ratio at 156.
    flowDirectionVector.y = record.getFloat(directionOffset + 4);
    flowDirectionVector.z = record.getFloat(directionOffset + 8);
}

// The specified and the curve's units describe one quantity each; the flow
// type says which pair the record meant.
void PRJFanP::coupleUnits() {
    // Example: with flow type 2, axisFlowRateUnit 5 and flowRateUnit 1 both become 5; with flow
    // type 0 both become 1. Other code relies on the units being equal and reads whichever one is
    // at hand.
    if (flowType == curveFlowType) {
        flowRateUnit = axisFlowRateUnit;
        pressureUnit = axisPressureUnit;
    } else {
        axisFlowRateUnit = flowRateUnit;
        axisPressureUnit = pressureUnit;
    }
}

void PRJFanP::setFromRecord(const Record& record) {
    readRecord(record);
    // The existing curve is fitted to the new ends only when the record describes a curve fan. For
    // the other flow types the points stay as they are, even though axisFlowRate and axisPressure
    // were just read.
    if (flowType == curveFlowType) fanCurve.reshapeEnds(axisFlowRate, axisPressure);
    coupleUnits();
    detachTransient();
}

void PRJFanP::setFromRecord(const Record& record, PRJTransientP* transient) {
    readRecord(record);
    if (flowType == curveFlowType) fanCurve.reshapeEnds(axisFlowRate, axisPressure);
    coupleUnits();
    attachTransient(transient);
}

PRJFanP::Record& PRJFanP::getRecord(Record& record) const {
    devicerecord::writeSerialAndName(*this, record);
    attributefields::writeFields(*this, fields, record);
    record.setDouble(hubDiameterOffset, hubDiameter);
    record.setDouble(outerDiameterOffset, outerDiameter);
    record.setFloat(directionOffset, static_cast<float>(flowDirectionVector.x));
    record.setFloat(directionOffset + 4, static_cast<float>(flowDirectionVector.y));
    record.setFloat(directionOffset + 8, static_cast<float>(flowDirectionVector.z));
    // The identity is written even without a transient, so that one left in the record by an
    // earlier write does not survive.
    ReferenceIdentity transient;
    if (const PRJTransientP* t = getTransient()) t->getIdentity(transient);
    devicerecord::writeIdentity(transient, record, transientOffset);
    return record;
}

// Null when nothing is attached under the key, and also when what is attached is not a
// PRJTransientP.
PRJTransientP* PRJFanP::getTransient() const {
    return dynamic_cast<PRJTransientP*>(attachmentTable().find(transientKind, transientLevel));
}

void PRJFanP::attachTransient(PRJTransientP* transient) {
    if (transient)
        attachmentTable().attach(transient, transientKind, transientLevel);
    else
        detachTransient();
}

void PRJFanP::detachTransient() {
    // The test makes a call with nothing attached do nothing, which the destructor and
    // setFromRecord depend on.
    if (attachmentTable().find(transientKind, transientLevel)) attachmentTable().detach(transientKind, transientLevel);
}

// Appends to the caller's list without clearing it; a fan without a transient adds no null entry.
void PRJFanP::collectTransients(std::vector<PRJTransientP*>& transients) const {
    if (PRJTransientP* t = getTransient()) transients.push_back(t);
}

// Example: points (0, 300), (1, 200), (2, 0) give axisFlowRate 2 and axisPressure 300. Call it
// after a change to the points, or getFlowRate and getPressure report the old ends of a curve fan.
void PRJFanP::takeCurveEnds() { fanCurve.getEnds(axisFlowRate, axisPressure); }

bool PRJFanP::addCurvePoint(float flow, float pressureAtFlow) {
    // Checked before anything is removed, so a refused point cannot delete the existing one of the
    // same flow.
    if (!FanCurve::isUsable(flow, pressureAtFlow)) return false;
    fanCurve.removeSameFlow(flow);
    fanCurve.insert(flow, pressureAtFlow);
    takeCurveEnds();
    return true;
}

// The ends are taken once after the loop rather than per pair. A later pair replaces an earlier
// one of the same flow yet both are counted: (1, 100) and (1, 120) return 2 and leave one point
// with pressure 120.
std::size_t PRJFanP::addCurvePoints(const std::vector<CurvePair>& pairs) {
    std::size_t added = 0;
    for (const CurvePair& p : pairs) {
        if (!FanCurve::isUsable(p.first, p.second)) continue;
        fanCurve.removeSameFlow(p.first);
        fanCurve.insert(p.first, p.second);
        ++added;
    }
    // An empty list on an empty curve has no end point to take: the end
    // values then stay as they were.
    takeCurveEnds();
    return added;
}

void PRJFanP::removeCurvePointAt(std::size_t index) {
    // If removeAt reports that it removed nothing, the end values are left alone.
    if (fanCurve.removeAt(index)) takeCurveEnds();
}

void PRJFanP::removeCurvePoints(float flow) {
    if (fanCurve.empty()) return;
    fanCurve.removeSameFlow(flow);
    takeCurveEnds();
}

void PRJFanP::getCurvePoint(CurvePair& point, std::size_t index) const {
    fanCurve.get(point.first, point.second, index);
}

void PRJFanP::findCurvePoint(CurvePair& point, float flow) const { fanCurve.find(point.first, point.second, flow); }

// Picks by the same flow type test as coupleUnits and the sheet code; these must agree, or a value
// would be edited in one pair and read from the other.
float PRJFanP::getFlowRate() const { return flowType == curveFlowType ? axisFlowRate : flowRate; }

float PRJFanP::getPressure() const { return flowType == curveFlowType ? axisPressure : pressure; }

float PRJFanP::getScaledFlowRate() const { return deratingFactor * getFlowRate(); }

// Flow follows the speed ratio and pressure its square, as in the fan laws. Example: a factor of
// 0.8 turns a flow of 10 into 8 and a pressure of 100 into 64.
float PRJFanP::getScaledPressure() const { return deratingFactor * deratingFactor * getPressure(); }

float PRJFanP::getFreeAreaRatio() const {
    return ProductConfig::instance().isProductBrisane() ? freeAreaRatio : 1.0f;
}

// Example: factor 0.8 and exponent 3 give 0.512, so an input power of 1000 becomes 512. A variable
// with unreadable text yields exponent 0, and the power then stays at its full value.
float PRJFanP::getDeratedPower() const {
    const float exponent = fanenvironment::read("QAR_FAN_POWER_EXP", defaultPowerExponent);
    return powf(deratingFactor, exponent) * inputPower;
}

// Example: factor 0.5 and coefficient 50 lower a noise of 80 by about 15.05 to 64.95. A factor of
// 1 leaves the noise as it is, because its logarithm is 0.
float PRJFanP::getDeratedNoise() const {
    const float coefficient = fanenvironment::read("QAR_FAN_NOISE_COEFF", defaultNoiseCoefficient);
    return coefficient * log10f(deratingFactor) + fanNoise;
}

std::ostream& PRJFanP::dump(std::ostream& out) {
    printHeader(out);
    // Precision and scientific notation stay set on the caller's stream after the dump.
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    printLabelled(out, "FanType", fanType);
    printLabelled(out, "FlowType", flowType);
    printValue(out, 1, "FlowRate", flowRate, static_cast<int>(flowRateUnit));
    printValue(out, 1, "Pressure", pressure, static_cast<int>(pressureUnit));
    printLabelled(out, "SwirlType", swirlType);
    printLabelled(out, "SwirlDirection", swirlDirection);
    printValue(out, 1, "SwirlSpeed", swirlSpeed, static_cast<int>(swirlSpeedUnit));
    printValue(out, 1, "InputPower", inputPower, static_cast<int>(inputPowerUnit));
    printLabelled(out, "Failed", failed);
    out << '\n';
    if (!fanCurve.empty()) {
        out << "    Fan-curve for NonLinear Fan\n";
        out << "        " << std::right << std::setw(20) << "No. of Points" << " = " << fanCurve.size() << '\n';
        std::size_t i = 0;
        for (const FanCurvePoint& p : fanCurve.points()) {
            // The width applies to the index alone, since setw lasts for one output; the index
            // counts from 0, as getCurvePoint expects.
            out << "        " << std::right << std::setw(6) << i++ << ' ' << p.flow << ' ' << p.pressure << ' '
                << static_cast<float>(p.thirdWord) << ' ' << static_cast<float>(p.fourthWord) << '\n';
        }
        out << '\n';
    }
    out << "    Flow Direction:\n";
    printLabelled(out, "Flow Direction", flowDirection == 1 ? "Angled" : "Normal");
    if (flowDirection == 1) {
        out << "        Unit-Vector:\n";
        flowDirectionVector.print(out);
    }
    printLabelled(out, "FreeAreaRatio", freeAreaRatio);
    printValue(out, 1, "SpreadAngle", spreadAngle, static_cast<int>(spreadAngleUnit));
    printValue(out, 1, "TwistAngle", twistAngle, static_cast<int>(twistAngleUnit));
    printLabelled(out, "OperatingPressure", operatingPressure);
    printValue(out, 1, "AxisFlowRate", axisFlowRate, static_cast<int>(axisFlowRateUnit));
    printValue(out, 1, "AxisPressure", axisPressure, static_cast<int>(axisPressureUnit));
    if (const PRJTransientP* t = getTransient())
        t->dump(out);
    else
        out << "    No Transient\n";
    return printRule(out);
}

namespace {

// Tests the character codes directly, space and tab through carriage return, so the host's locale
// has no say as it would with isspace.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The whole text as one finite number within single precision, in the
// classic notation whatever the locale: blanks around it are allowed, a
// leading '+' too; anything else (a decimal comma, trailing letters, an
// empty text, NaN, infinity, a value out of range) is not a number.
bool parseNumber(const std::string& text, float& value) {
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end && isBlank(*p)) ++p;
    while (end > p && isBlank(end[-1])) --end;
    // from_chars does not accept a leading plus, so it is stepped over here. Without the second
    // test "+-5" would then be read as -5.
    if (p < end && *p == '+') {
        ++p;
        if (p < end && *p == '-') return false;
    }
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(p, end, v);
    // Comparing the stop position with the end refuses "3,5", where parsing stops at the comma.
    // from_chars accepts "inf" and "nan", hence the finite test. The range test must come before
    // the cast, because converting a double beyond the float range is undefined; 1e39 is refused
    // here.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
    value = static_cast<float>(v);
    return true;
}

// The texts already reported, so that a value read a million times warns
// once.
std::set<std::string>& reportedTexts() {
    static std::set<std::string> texts;
    return texts;
}

constexpr int environmentGroup = 1000;
constexpr int warningLevel = 2;
constexpr int wholeText = 999;

}  // namespace

// Unset and unreadable are different cases: an unset variable gives the caller's default, while a
// set one with a text such as "3,0" gives 0.
float fanenvironment::read(const char* name, float unsetValue) {
    std::string text;
    if (!platform::getEnvironment(name, text)) return unsetValue;
    float value = 0.0f;
    if (parseNumber(text, value)) return value;
    // The name is part of the key, so the same bad text in both variables is reported once for
    // each.
    const std::string key = std::string(name) + '=' + text;
    if (reportedTexts().insert(key).second) {
        // Only the message is shortened to 64 characters. The key holds the full text, so two long
        // texts that differ near their end are still reported separately.
        const std::string shown = text.size() > 64 ? text.substr(0, 64) + "..." : text;
        const std::string message = std::string("The value \"") + shown + "\" of " + name +
                                    " is not a number; the fan uses 0 in its place.";
        Messenger().message(environmentGroup, warningLevel, wholeText, message.c_str());
    }
    return 0.0f;
}

void testing::resetFanEnvironmentReports() { reportedTexts().clear(); }
