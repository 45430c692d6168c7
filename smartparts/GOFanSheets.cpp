// The exchange of a fan's values with its property sheet.
#include "smartparts/GOFan.h"

#include <optional>

#include "datasets/object/FanDataSet.h"
#include "io/Messenger.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/AttributeNotifierInterface.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

using projectattributes::resistanceKind;
// Passed together to Messenger when setData has to pull the hub back inside the fan.
constexpr int messageGroup = 19000;
constexpr int warningLevel = 2;
constexpr int hubResetMessage = 1;

// Whether the host handles resistance attachments on a fan's sheet: asked
// once for filling and once for applying sheets, and remembered for the
// process. A sheet without a host counts as "not handled" and decides
// nothing.
std::optional<bool>& fillAnswer()
{
    // Made on the first call and handed out by reference, so that handlesResistance can store the
    // answer in it and the test reset can empty it.
    static std::optional<bool> answer;
    return answer;
}

std::optional<bool>& applyAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

// A remembered answer wins even over a missing notifier. If the first call has no notifier, it
// returns false and stores nothing; a second call whose notifier says true stores true, and a
// third call without a notifier then returns true.
bool handlesResistance(std::optional<bool>& answer, AttributeNotifierInterface* notifier)
{
    if (answer)
        return *answer;
    if (!notifier)
        return false;
    answer = notifier->isThermalProduct();
    return *answer;
}

// These three turn any stored code into an index the sheet can show. Codes outside the known range
// fall back instead of failing: a model beyond Facet12Hub4 becomes Facet4, an axis of 5 becomes 0,
// and a location of 7 becomes 0.
unsigned modelIndex(std::uint32_t code) { return code <= GOFan::Facet12Hub4 ? code : GOFan::Facet4; }
unsigned axisIndex(int code) { return code == 1 || code == 2 ? static_cast<unsigned>(code) : 0u; }
unsigned locationIndex(std::uint32_t code) { return code == 1 ? 1u : 0u; }

bool squareHub(std::uint32_t model) { return model == GOFan::Facet8Hub4 || model == GOFan::Facet12Hub4; }

} // namespace

// Both answers have to go: emptying only one would leave filling and applying sheets with answers
// from different hosts.
void testing::resetFanResistanceAnswers()
{
    fillAnswer().reset();
    applyAnswer().reset();
}

// The two casts are tested independently, so a data set that is both a location sheet and a fan
// sheet passes through both blocks before the base class fills its share.
void GOFan::getData(qardata::DataSet* dataSet)
{
    if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        location->size.setValid(false);
        location->collapse.setValid(false);
        qardata::AttachmentDataSet& attachments = location->getAttachments();
        attachments.invalidateFaceAttachments();
        attachments.invalidateSurfaceAttachment();
        attachments.invalidateSurfaceExchangeAttachment();
        attachments.invalidateThermalAttachment();
        // The resistance entry is made valid and filled only when the host handles it; otherwise
        // the sheet leaves this function without the part having touched that entry.
        if (handlesResistance(fillAnswer(), attachments.getAttributeNotifier())) {
            attachments.validateResistanceAttachment();
            attachments.initResistanceAttachment(getResistance(), false);
        }
    }
    if (auto* sheet = dynamic_cast<qardata::FanDataSet*>(dataSet)) {
        sheet->fanCurve.setOwner(this);
        sheet->constructionLengthUnit.initialise(constructionLengthUnit);
        sheet->angleUnit.initialise(static_cast<unsigned>(rotationState));
        // The two diameters double as the X and Y lengths of a rectangular fan, so the same two
        // fields serve both shapes.
        sheet->initialiseHubOrLengthX0(hubDiameter);
        sheet->initialiseOuterOrLengthY0(outerDiameter);
        sheet->initialiseFanDepth(fanDepth);
        // Shows the stored model, whereas the size checks and the expansion go by
        // effectiveModel().
        sheet->fanModel.initialise(modelIndex(fanModel));
        sheet->fanRotatedAbout.initialise(axisIndex(getRotationAxis()));
        sheet->fanAngle().initialise(getRotationAngle());
        sheet->primitiveLocation.initialise(locationIndex(primitiveLocation));
        if (fanAttribute)
            fanAttribute->getFanData(*sheet);
    }
    PRJTransfObj::getData(dataSet);
}

// Applies the edits in a fixed order, because later checks rely on earlier results: axis, fan
// attribute, sizes, model, then angle. Before a field is overwritten, its current value goes into
// the old set, which thus ends up with the values that were replaced. An edit that does not fit is
// dropped without a message and the field stays as it was.
void GOFan::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<qardata::FanDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::FanDataSet*>(oldSet);
    auto* nextLocation = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* oldLocation = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    if (nextLocation && oldLocation) {
        nextLocation->getAttachments().invalidateFaceAttachments();
        oldLocation->getAttachments().invalidateFaceAttachments();
    }
    if (next && old) {
        AttributeNotifierInterface* notifier = next->getAttachments().getAttributeNotifier();
        if (handlesResistance(applyAnswer(), notifier)) {
            old->getAttachments().validateResistanceAttachment();
            PRJProperty* chosen = nullptr;
            if (next->getAttachments().getChangedResistanceAttachment(chosen)) {
                // The current resistance must be noted before dispatchAttach, since
                // getResistance() is asked for the one in place and the attach may replace it.
                old->getAttachments().setResistanceAttachment(getResistance(), false);
                dispatchAttach(chosen, resistanceKind, notifier, 0);
                record.addChangedAttributeType(resistanceKind);
            }
        }
        unsigned index = 0;
        if (next->fanRotatedAbout.getModifiedValue(index)) {
            // Axis 0 can be chosen at any time; axes 1 and 2 need a fan attribute with flow
            // direction 0. Any other index is ignored.
            const bool normalFlow = fanAttribute && fanAttribute->getFlowDirection() == 0;
            if (index == 0 || ((index == 1 || index == 2) && normalFlow)) {
                old->fanRotatedAbout.setModifiedValue(axisIndex(rotationAxis));
                rotationAxis = static_cast<std::int32_t>(index);
                record.setModelChanged();
            }
        }
        if (fanAttribute) {
            ReferenceIdentity identity;
            getIdentity(identity);
            // Gets the axis as just edited or kept, which is why the axis is settled first.
            fanAttribute->setFanData(*next, *old, &record, static_cast<std::uint32_t>(rotationAxis), &identity);
        }
        // Read after the axis and the attribute have taken their edits, so that whatever those
        // change in shape or model counts for the size checks below.
        const bool rectangular = isRectangular();
        const std::uint32_t model = effectiveModel();
        double hub = 0.0;
        double outer = 0.0;
        // The outer size is fetched before the hub is judged, because both may be edited at once.
        // Going from hub 0.1 and outer 0.2 to 0.3 and 0.5, the hub is compared with 0.5 and fits;
        // against the stored 0.2 it would be refused.
        const bool outerEdited = next->getModifiedOuterOrLengthY0(outer, rectangular ? 1 : 0);
        if (next->getModifiedHubOrLengthX0(hub, rectangular ? 1 : 0)) {
            const double D = outerEdited ? outer : outerDiameter;
            // A square hub must fit by its diagonal, which works out at about 1.2533 times the hub
            // diameter. With an outer diameter of 1, a hub of 0.79 gives 0.990 and fits, while 0.8
            // gives 1.003 and is refused.
            const bool fits = rectangular || (squareHub(model) ? squareHubDiagonal(hub, D) < D : hub < D);
            if (fits) {
                old->setHubOrLengthX0(hubDiameter);
                hubDiameter = hub;
                record.setModelChanged();
            }
        }
        if (outerEdited) {
            // The hub already holds its new value here. Shrinking from 0.3 and 0.5 to 0.1 and 0.2
            // therefore compares 0.2 with 0.1; compared with the former hub of 0.3 the outer size
            // would be refused.
            const double d = hubDiameter;
            const bool fits =
                rectangular || (squareHub(model) ? squareHubDiagonal(d, outer) < outer : outer > d);
            if (fits) {
                old->setOuterOrLengthY0(outerDiameter);
                outerDiameter = outer;
                record.setModelChanged();
            }
        }
        // Runs even when no size was edited, for instance when a rectangle of 0.4 by 0.3 has
        // become a round fan: the hub then drops to 0.15 and the user gets a message. The negated
        // comparison also catches a size that is not a number.
        if (!rectangular && !(hubDiameter < outerDiameter)) {
            old->setHubOrLengthX0(hubDiameter);
            hubDiameter = outerDiameter * 0.5;
            record.setModelChanged();
            Messenger().messageNoText(messageGroup, warningLevel, hubResetMessage);
        }
        double depth = 0.0;
        // Stored without a check of its own; the validate() at the end decides whether the fan is
        // still usable with this depth.
        if (next->getModifiedFanDepth(depth)) {
            old->setFanDepth(fanDepth);
            fanDepth = depth;
            record.setModelChanged();
        }
        // Only the unit's index changes and the sizes keep their numbers, so this counts as a
        // change of values, not of the model.
        if (next->constructionLengthUnit.getModifiedValue(index)) {
            old->constructionLengthUnit.setModifiedValue(constructionLengthUnit);
            constructionLengthUnit = index;
            record.setValuesChanged();
        }
        if (next->angleUnit.getModifiedValue(index)) {
            old->angleUnit.setModifiedValue(static_cast<unsigned>(rotationState));
            rotationState = static_cast<std::int32_t>(index);
            record.setValuesChanged();
        }
        if (next->fanModel.getModifiedValue(index)) {
            const std::uint32_t chosen = modelIndex(index);
            // Judged with the sizes accepted above. With hub 0.85 and outer 1 the diagonal is
            // about 1.065, so a square hub model is refused and the present model stays.
            if (!squareHub(chosen) || squareHubDiagonal(hubDiameter, outerDiameter) < outerDiameter) {
                old->fanModel.setModifiedValue(modelIndex(fanModel));
                fanModel = chosen;
                record.setModelChanged();
            }
        }
        double angle = 0.0;
        if (next->fanAngle().getModifiedValue(angle)) {
            old->fanAngle().setModifiedValue(getRotationAngle());
            // Uses the stored axis, which by now is the edited one or, if that edit was refused,
            // the former one.
            setRotation(rotationAxis, angle);
            record.setModelChanged();
        }
        if (next->primitiveLocation.getModifiedValue(index)) {
            old->primitiveLocation.setModifiedValue(locationIndex(primitiveLocation));
            primitiveLocation = index;
            record.setModelChanged();
        }
    }
    GOGenericObject::setData(newSet, oldSet, record);
    // The fields were assigned directly, so the valid flag has to be worked out again once the
    // last of them is in place.
    validate();
}

// Fills curve data sets from the fan attribute; other data sets, and a fan without an attribute,
// are left alone.
void GOFan::emptyHook(qardata::DataSet* dataSet)
{
    if (fanAttribute && dynamic_cast<qardata::FanCurveDataSet*>(dataSet))
        fanAttribute->getCurveData(dataSet);
}
