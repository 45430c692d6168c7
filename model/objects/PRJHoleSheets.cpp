// The exchange of a hole's values with the hole property sheet.
#include "model/objects/PRJHole.h"

#include "datasets/object/HoleDataSet.h"
#include "model/objects/DataChangeRecord.h"

void PRJHole::getData(qardata::DataSet* dataSet)
{
    if (auto* sheet = dynamic_cast<qardata::HoleDataSet*>(dataSet)) {
        sheet->constructionLengthUnit.initialise(static_cast<unsigned>(lengthUnit));
        sheet->holeLengthX.initialise(length);
        sheet->holeLengthY.initialise(length);
        sheet->holeWidthY.initialise(width);
        sheet->holeWidthZ.initialise(width);
        sheet->holeReplaceWith.modelInitialiseValue(replaceWith);
        sheet->holeMaterial.initialiseAttachment(getMaterial());
        sheet->holeResistance.initialiseAttachment(getResistance());
        sheet->holeModelLevel.modelInitialiseValue(modelLevel);
        sheet->holePosition.modelInitialiseValue(facePosition);
        sheet->holeThickness.initialise(thickness);
        // Only the two dimensions across the hole axis apply.
        const int axis = getHoleAxis();
        sheet->holeLengthX.setValid(axis == 2 || axis == 3);
        sheet->holeLengthY.setValid(axis == 1);
        sheet->holeWidthY.setValid(axis == 3);
        sheet->holeWidthZ.setValid(axis == 1 || axis == 2);
        sheet->updateSizeStates(axis);
        sheet->updateReplacementStates();
    }
    if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        // The block sizes and collapses its holes.
        location->size.setValid(false);
        location->collapse.setValid(false);
        qardata::AttachmentDataSet& attachments = location->getAttachments();
        attachments.invalidateSurfaceAttachment();
        attachments.invalidateSurfaceExchangeAttachment();
        attachments.invalidateThermalAttachment();
        attachments.invalidateRadiationAttachment();
        attachments.invalidateMaterialAttachment();
    }
    PRJTransfObj::getData(dataSet);
}

namespace {

// A changed number: the old sheet keeps the value it replaces.
bool takeChanged(qardata::NumericValue<double>& next, qardata::NumericValue<double>& old, double& member)
{
    double value = member;
    if (!next.getModifiedValue(value))
        return false;
    old.setModifiedValue(member);
    member = value;
    return true;
}

template <class E>
bool takeChangedCode(E& next, E& old, std::int32_t& member)
{
    int value = member;
    if (!next.modelGetModifiedValue(&value))
        return false;
    old.modelSetValue(member);
    member = value;
    return true;
}

} // namespace

void PRJHole::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<qardata::HoleDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::HoleDataSet*>(oldSet);
    if (next && old) {
        unsigned unit = 0;
        if (next->constructionLengthUnit.getModifiedValue(unit)) {
            old->constructionLengthUnit.setModifiedValue(static_cast<unsigned>(lengthUnit));
            lengthUnit = static_cast<std::int32_t>(unit);
            record.setValuesChanged();
        }
        if (next->getGeometryState())
            old->storeGeometryState(this, 0);
        bool placed = false;
        placed |= takeChanged(next->holeLengthX, old->holeLengthX, length);
        placed |= takeChanged(next->holeLengthY, old->holeLengthY, length);
        placed |= takeChanged(next->holeWidthY, old->holeWidthY, width);
        placed |= takeChanged(next->holeWidthZ, old->holeWidthZ, width);
        placed |= takeChangedCode(next->holeModelLevel, old->holeModelLevel, modelLevel);
        placed |= takeChangedCode(next->holePosition, old->holePosition, facePosition);
        placed |= takeChanged(next->holeThickness, old->holeThickness, thickness);
        placed |= takeChangedCode(next->holeReplaceWith, old->holeReplaceWith, replaceWith);
        if (placed)
            record.setModelChanged();
        const struct {
            qardata::AttachmentProperty& next;
            qardata::AttachmentProperty& old;
            int code;
        } attachments[] = {{next->holeMaterial, old->holeMaterial, materialCode},
                           {next->holeResistance, old->holeResistance, resistanceCode}};
        for (const auto& a : attachments) {
            PRJProperty* chosen = nullptr;
            if (!a.next.getModifiedAttachment(chosen))
                continue;
            a.old.setAttachment(getAttribute(a.code, 0));
            dispatchAttach(chosen, a.code, a.next.getResolver(), 0);
            record.addChangedAttributeType(a.code);
        }
        if (record.isModelChanged()) {
            applyGeometry();
            setGeometry();
        }
    }
    PRJTransfObj::setData(newSet, oldSet, record);
}
