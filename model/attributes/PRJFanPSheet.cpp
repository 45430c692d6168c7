/*
 * Carries the fan's values to its property sheet and takes the edits back. getFanData fills the
 * sheet, turning model codes into list indexes, and getCurveData does the same for a curve sheet
 * alone. setFanData applies the plain fields first, then the transient and last the curve, so that
 * the end values of an edited curve win over typed ones. A field edit puts the replaced value into
 * the previous sheet and marks the change record if one was given; the four kept values skip both.
 */
#include "model/attributes/PRJFanP.h"

#include "datasets/attribute/AttachmentDataSet.h"
#include "datasets/curves/FanCurveDataSet.h"
#include "datasets/object/FanDataSet.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/SheetExchange.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJTransfObj.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/FanCurveListener.h"

namespace {

constexpr std::uint32_t curveFlowType = 2;
// A code of flowDirection. The 3 that needsLongSwirlList tests is a swirlType and unrelated to it.
constexpr std::uint32_t swirlFlow = 3;
constexpr std::uint32_t rectangularFan = 1;
constexpr unsigned transientTypeCode = 7;

// Whether the thermal product runs, as the host answered the first fill
// that could ask it; the product does not change while the process runs.
struct ThermalAnswer {
    // Tells "not asked yet" apart from an answer of false, which the second flag alone could not
    // do.
    bool asked = false;
    bool thermal = false;
};

ThermalAnswer& thermalAnswer() {
    static ThermalAnswer answer;
    return answer;
}

// Without a host the result is false but nothing is stored, so a later call with a host still
// asks. Once stored, the answer holds for all fans until resetFanAttributeAnswers.
bool isThermalHost(qardata::AttachmentDataSet* attachments) {
    ThermalAnswer& a = thermalAnswer();
    if (!a.asked) {
        AttributeNotifierInterface* host = attachments ? attachments->getAttributeNotifier() : nullptr;
        if (!host) return false;
        a.asked = true;
        a.thermal = host->isThermalProduct();
    }
    return a.thermal;
}

// The swirl models the product lists are constant speed and its own
// speed-dependent model; a stored model of the other product needs the
// long list, in which that model shows disabled.
bool needsLongSwirlList(bool thermal, std::uint32_t swirlType) {
    // Example: type 3 needs the long list in the thermal product and the short one elsewhere; type
    // 2 is the other way round. All other types use the short list.
    return thermal ? swirlType == 3 : swirlType == 2;
}

// The two lists have their own index mappings, so longList must be the value that was given to the
// sheet's setVariant.
unsigned swirlIndex(bool longList, std::uint32_t swirlType) {
    const int code = static_cast<int>(swirlType);
    return longList ? qardata::FanSwirlModelEnum::modelCodeToLongListIndex(code)
                    : qardata::FanSwirlModelEnum::modelCodeToIndex(code);
}

unsigned flowTypeIndex(std::uint32_t code) {
    return qardata::FanFlowTypeEnum::modelCodeToIndex(static_cast<int>(code));
}

unsigned flowDirectionIndex(std::uint32_t code) {
    return qardata::FanFlowDirectionEnum::modelCodeToIndex(static_cast<int>(code));
}

// Any code other than 1 counts as 0, so a stored 2 shows as the first choice.
unsigned oneOrZero(std::uint32_t code) { return code == 1 ? 1u : 0u; }

// Null when the sheet has no nested data set or one of another type; the callers test for it.
qardata::AttachmentDataSet* attachmentsOf(qardata::DataSet& sheet) {
    return dynamic_cast<qardata::AttachmentDataSet*>(sheet.getNestedDataSet());
}

// A null change record is allowed and means nobody wants the marks. A power change sets its own
// mark in addition to the general one.
void raise(qardata::DataChangeRecord* change, bool power) {
    if (!change) return;
    if (power) change->setPowerChanged();
    change->setValuesChanged();
}

// An edited value into a float member with the old sheet keeping the
// member's value; flag 16 (and 6 for the power values) when applied.
void applyValue(qardata::NumericValue<double>& edited, qardata::NumericValue<double>& previous, float& member,
                qardata::DataChangeRecord* change, bool power = false) {
    // apply returns true only when it took an edit, so an untouched property leaves no mark in the
    // change record.
    if (sheetexchange::apply(edited, previous, member)) raise(change, power);
}

// The direction vector's components are doubles and cannot bind to the float reference above,
// hence this second form.
void applyValue(qardata::NumericValue<double>& edited, qardata::NumericValue<double>& previous, double& member,
                qardata::DataChangeRecord* change) {
    if (sheetexchange::apply(edited, previous, member)) raise(change, false);
}

void applyUnit(qardata::Value<unsigned>& edited, qardata::Value<unsigned>& previous, std::uint32_t& member,
               qardata::DataChangeRecord* change) {
    if (sheetexchange::apply(edited, previous, member)) raise(change, false);
}

// A yes/no edit into a word kept as 1 or 0.
void applySwitch(qardata::Value<bool>& edited, qardata::Value<bool>& previous, std::uint32_t& member,
                 qardata::DataChangeRecord* change) {
    bool on = false;
    // An unedited switch returns here, leaving the member and the previous sheet alone.
    if (!edited.getModifiedValue(on)) return;
    // The old value must be saved before the member is overwritten. Any nonzero word counts as
    // yes, but an edit stores exactly 1 or 0.
    previous.setModifiedValue(member != 0);
    member = on ? 1u : 0u;
    raise(change, true);
}

}  // namespace

void testing::resetFanAttributeAnswers() {
    // The next fill asks its host again, as in a fresh process.
    thermalAnswer() = ThermalAnswer();
    resetFanEnvironmentReports();
}

void PRJFanP::getFanData(qardata::FanDataSet& s) {
    qardata::AttachmentDataSet* attachments = attachmentsOf(s);
    s.flowSpecification.initialise(flowTypeIndex(flowType));
    s.pressureAtStagnation().initialise(getPressure());
    // One unit serves both pressures, the specified and the curve's, because coupleUnits and
    // applyFanFields keep the two units equal. The flow rate unit below works the same way.
    s.pressureUnit.initialise(pressureUnit);
    s.flowRate().initialise(getFlowRate());
    s.volRateUnit.initialise(flowRateUnit);
    s.deratingFactor().initialise(deratingFactor);
    s.freeAreaRatio().initialise(freeAreaRatio);
    s.flowType.initialise(flowDirectionIndex(flowDirection));
    s.xFlowDirection().initialise(flowDirectionVector.x);
    s.yFlowDirection().initialise(flowDirectionVector.y);
    s.zFlowDirection().initialise(flowDirectionVector.z);
    // The list is chosen before the index is computed, and the same flag goes to both calls.
    const bool longList = needsLongSwirlList(isThermalHost(attachments), swirlType);
    s.swirlModel.setVariant(longList);
    s.swirlModel.initialise(swirlIndex(longList, swirlType));
    s.swirlDirection.initialise(oneOrZero(swirlDirection));
    s.twistAngle().initialise(twistAngle);
    s.swirlAngle().initialise(swirlAngle);
    s.swirlSpeed().initialise(swirlSpeed);
    s.angularVelocityUnit.initialise(swirlSpeedUnit);
    s.powerOn.initialise(powerOn != 0);
    s.power().initialise(inputPower);
    s.powerUnit.initialise(inputPowerUnit);
    s.deratedPower().initialise(getDeratedPower());
    s.fanNoise().initialise(fanNoise);
    s.deratedNoise().initialise(getDeratedNoise());
    s.fanFailed.initialise(failed != 0);
    // The curve sheet gets a pointer to this sheet's derating property, not a copy of its value;
    // getCurveData has no such property to pass.
    s.fanCurve.setCurvePoints(fanCurve.points(), &s.deratingFactor());
    // The first unit is the pressure's and the second the flow's, the reverse of the (flow,
    // pressure) order in the point pairs. A curve sheet may have no unit, hence the tests.
    if (auto* unit = s.fanCurve.getFirstUnit()) unit->initialise(axisPressureUnit);
    if (auto* unit = s.fanCurve.getSecondUnit()) unit->initialise(axisFlowRateUnit);
    s.fanType.initialise(oneOrZero(fanType));
    if (attachments) attachments->initTransientAttachment(getTransient(), false);
    // The sheet keeps the specified values and the curve's ends whichever
    // the flow type shows.
    s.unseenValue(0).initialise(flowRate);
    s.unseenValue(1).initialise(axisFlowRate);
    s.unseenValue(2).initialise(pressure);
    s.unseenValue(3).initialise(axisPressure);
    s.jetAngle().initialise(spreadAngle);
    // Comes last, when the values that dependent properties may build on are in place.
    s.refreshDependentProperties();
}

// The order of the steps matters: later tests read members that earlier steps have just changed. n
// holds the edits and o receives the values they replace.
void PRJFanP::applyFanFields(qardata::FanDataSet& n, qardata::FanDataSet& o, qardata::DataChangeRecord* change,
                             std::uint32_t rotatedAbout) {
    unsigned index = 0;
    // A swirling flow rules the rectangular type out.
    if (n.fanType.getModifiedValue(index)) {
        const std::uint32_t code = index == 1 ? 1u : 0u;
        // Uses the flow direction from before this edit, since the new one is applied further
        // down. Example: with direction 3 stored, a switch to type 1 is dropped without a mark,
        // while a switch to type 0 goes through.
        if (!(flowDirection == swirlFlow && code == rectangularFan)) {
            o.fanType.setModifiedValue(oneOrZero(fanType));
            fanType = code;
            if (change) change->setModelChanged();
        }
    }
    if (n.flowSpecification.getModifiedValue(index)) {
        o.flowSpecification.setModifiedValue(flowTypeIndex(flowType));
        // The sheet speaks in list indexes and the member holds a model code, so each direction
        // needs its own conversion.
        flowType = static_cast<std::uint32_t>(qardata::FanFlowTypeEnum::indexToModelCode(index));
        raise(change, false);
    }
    // The flow type just applied decides which pair the values are.
    const bool curve = flowType == curveFlowType;
    // Example: one edit that sets flow type 2 and pressure 250 writes axisPressure and leaves the
    // specified pressure alone.
    applyValue(n.pressureAtStagnation(), o.pressureAtStagnation(), curve ? axisPressure : pressure, change);
    unsigned unit = 0;
    if (n.pressureUnit.getModifiedValue(unit)) {
        o.pressureUnit.setModifiedValue(pressureUnit);
        // Both units change together, which keeps them equal as coupleUnits left them.
        pressureUnit = axisPressureUnit = unit;
        raise(change, false);
    }
    applyValue(n.flowRate(), o.flowRate(), curve ? axisFlowRate : flowRate, change);
    if (n.volRateUnit.getModifiedValue(unit)) {
        o.volRateUnit.setModifiedValue(flowRateUnit);
        flowRateUnit = axisFlowRateUnit = unit;
        raise(change, false);
    }
    applyValue(n.deratingFactor(), o.deratingFactor(), deratingFactor, change, true);
    applyValue(n.freeAreaRatio(), o.freeAreaRatio(), freeAreaRatio, change);
    // A rectangular fan cannot swirl, and one rotated about an axis keeps a
    // normal flow.
    if (n.flowType.getModifiedValue(index)) {
        const auto code = static_cast<std::uint32_t>(qardata::FanFlowDirectionEnum::indexToModelCode(index));
        // fanType already holds the edited type here. Example: type 1 refuses code 3 with or
        // without an axis, and refuses code 1 when rotatedAbout is 42 but takes it when it is 0.
        // Type 0 takes any code, and code 0 is accepted for any type.
        const bool refused = fanType != 0 && code != 0 && (code == swirlFlow || rotatedAbout != 0);
        if (!refused) {
            o.flowType.setModifiedValue(flowDirectionIndex(flowDirection));
            flowDirection = code;
            raise(change, false);
        }
    }
    // Each component is applied on its own and the vector is not scaled to unit length here.
    applyValue(n.xFlowDirection(), o.xFlowDirection(), flowDirectionVector.x, change);
    applyValue(n.yFlowDirection(), o.yFlowDirection(), flowDirectionVector.y, change);
    applyValue(n.zFlowDirection(), o.zFlowDirection(), flowDirectionVector.z, change);
    int swirl = 0;
    // This property hands back the model code itself, so it does not matter which of the two lists
    // the sheet was showing.
    if (n.swirlModel.modelGetModifiedValue(&swirl)) {
        o.swirlModel.modelSetValue(static_cast<int>(swirlType));
        swirlType = static_cast<std::uint32_t>(swirl);
        raise(change, false);
    }
    if (n.swirlDirection.getModifiedValue(index)) {
        o.swirlDirection.setModifiedValue(oneOrZero(swirlDirection));
        swirlDirection = index == 1 ? 1u : 0u;
        raise(change, false);
    }
    applyValue(n.swirlSpeed(), o.swirlSpeed(), swirlSpeed, change);
    applyValue(n.twistAngle(), o.twistAngle(), twistAngle, change);
    applyValue(n.swirlAngle(), o.swirlAngle(), swirlAngle, change);
    applyUnit(n.angularVelocityUnit, o.angularVelocityUnit, swirlSpeedUnit, change);
    // Switching power on or off sets the power mark too, as does the failed switch below.
    applySwitch(n.powerOn, o.powerOn, powerOn, change);
    applyValue(n.power(), o.power(), inputPower, change, true);
    applyUnit(n.powerUnit, o.powerUnit, inputPowerUnit, change);
    applyValue(n.fanNoise(), o.fanNoise(), fanNoise, change);
    applySwitch(n.fanFailed, o.fanFailed, failed, change);
    applyValue(n.jetAngle(), o.jetAngle(), spreadAngle, change);
    // The kept values go straight in: they are the sheet's own copy of what
    // the flow type does not show, not edits the host must undo.
    float* kept[] = {&flowRate, &axisFlowRate, &pressure, &axisPressure};
    // The order of kept must match the indexes used in getFanData: 0 flowRate, 1 axisFlowRate, 2
    // pressure, 3 axisPressure.
    for (unsigned i = 0; i < 4; ++i) {
        double v = 0.0;
        // Runs after the visible values, so a modified kept value has the last word on a member
        // that both address.
        if (n.unseenValue(i).getModifiedValue(v)) *kept[i] = attributefields::narrow(v);
    }
}

void PRJFanP::applyTransient(qardata::FanDataSet& n, qardata::FanDataSet& o) {
    qardata::AttachmentDataSet* edited = attachmentsOf(n);
    qardata::AttachmentDataSet* previous = attachmentsOf(o);
    // Done before the early return, so the previous sheet's attachment is validated even when the
    // transient did not change.
    if (previous) previous->validateTransientAttachment();
    PRJProperty* chosen = nullptr;
    // A false result means no edit. A true result with chosen still null means the user removed
    // the transient.
    if (!edited || !edited->getChangedTransientAttachment(chosen)) return;
    // The old transient is recorded before attachTransient replaces it; afterwards getTransient
    // would return the new one.
    if (previous) previous->setTransientAttachment(getTransient(), false);
    PRJTransientP* transient = dynamic_cast<PRJTransientP*>(chosen);
    attachTransient(transient);
    // The host is told after the fan has changed, so a fan it looks at during the call already has
    // its new state.
    if (AttributeNotifierInterface* host = edited->getAttributeNotifier()) {
        if (chosen)
            host->notifyAttach(chosen, this, 0, 0);
        else
            host->notifyDetach(this, transientTypeCode, 0, 0);
    }
}

void PRJFanP::setFanData(qardata::FanDataSet& edited, qardata::FanDataSet& previous,
                         qardata::DataChangeRecord* change, std::uint32_t rotatedAbout,
                         const ReferenceIdentity* owner) {
    applyFanFields(edited, previous, change, rotatedAbout);
    applyTransient(edited, previous);
    // The host keeps its listener as the sheet's object; a sheet without
    // one still takes the curve.
    auto* listener = dynamic_cast<FanCurveListener*>(edited.getObject());
    // Runs whatever the flow type is. With a null listener the curve is still applied and only the
    // notice is left out.
    applyFanCurve(edited.fanCurve, previous.fanCurve, listener, owner);
}

void PRJFanP::getCurveData(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<qardata::FanCurveDataSet*>(dataSet);
    // A data set of another type, or null, is ignored and nothing is filled.
    if (!sheet) return;
    sheet->setCurvePoints(fanCurve.points());
    if (auto* unit = sheet->getFirstUnit()) unit->initialise(axisPressureUnit);
    if (auto* unit = sheet->getSecondUnit()) unit->initialise(axisFlowRateUnit);
}

void PRJFanP::applyFanCurve(qardata::FanCurveDataSet& edited, qardata::FanCurveDataSet& previous,
                            FanCurveListener* listener, const ReferenceIdentity* owner) {
    // The end members are passed along to be set from the edited curve. When applyEdited reports
    // no change, the listener is not called.
    if (!fanCurve.applyEdited(edited, previous, axisFlowRate, axisPressure)) return;
    if (!listener) return;
    // The pairs are gathered after the edit, so the listener sees the new curve. The vector lives
    // only until this method returns.
    std::vector<CurvePair> pairs;
    fanCurve.getPairs(pairs);
    listener->fanCurveChanged(owner, pairs);
}
