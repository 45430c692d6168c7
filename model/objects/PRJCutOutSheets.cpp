// The cut-out's and the overall object's own parts of their sheets.
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJOverAll.h"

#include "datasets/object/CutoutDataSet.h"
#include "model/attributes/PRJProperty.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/AttributeNotifierInterface.h"

using qardata::CutoutDataSet;
using qardata::EnumValue;
using qardata::LocationDataSet;

namespace {

// The face attachment calls and the change record in setData share this code, so they have to
// match.
constexpr int ambientCode = 9;

// The boundary choice shows symmetry for state 1 and open for every other
// state; it reads back symmetry as 1 and open as 0.
unsigned choiceOf(int state) { return state == PRJCutOut::Symmetry ? 1u : 0u; }

// Gives false and leaves state untouched when there is no item or its value was not modified, so a
// caller can tell that from an edit to open. An index other than 1 reads as open.
bool editedChoice(EnumValue* item, int& state)
{
    unsigned index = 0;
    if (!item || !item->getModifiedValue(index))
        return false;
    state = index == 1 ? PRJCutOut::Symmetry : PRJCutOut::Open;
    return true;
}

} // namespace

// Fills in the cut-out's part, then hands the sheet to PRJTransfObj. The two casts are tested
// separately, so a location sheet that is no CutoutDataSet still has its switches turned off.
void PRJCutOut::getData(qardata::DataSet* dataSet)
{
    if (auto* sheet = dynamic_cast<LocationDataSet*>(dataSet)) {
        // A cut-out is neither collapsed nor gridded locally from its sheet,
        // and carries no solid attachments.
        sheet->collapse.setValid(false);
        sheet->localizeGrid.setValid(false);
        qardata::AttachmentDataSet& a = sheet->getAttachments();
        a.invalidateMaterialAttachment();
        a.invalidateSurfaceAttachment();
        a.invalidateSurfaceExchangeAttachment();
        a.invalidateThermalAttachment();
        a.invalidateRadiationAttachment();
    }
    if (auto* sheet = dynamic_cast<CutoutDataSet*>(dataSet)) {
        qardata::EnumPropertyGroup* group = sheet->getBoundaryTypeGroup();
        // Faces count from 1 in faceBoundary and parts from 0 in the group: face 6 fills part 5.
        for (unsigned face = 1; face <= 6; ++face)
            if (EnumValue* item = group->getPart(face - 1))
                item->initialise(choiceOf(faceBoundary[face]));
        group->updatePrototype();
        getFaceAttachmentProperty(ambientCode, *sheet->getAmbientAttachments());
    }
    PRJTransfObj::getData(dataSet);
}

// Moves edited values into the object and the values they replace into oldSet. An edited all-faces
// choice wins unless the edited faces disagree; otherwise the edited faces are handled one by one.
// Sheets of another type go straight to the base.
void PRJCutOut::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<CutoutDataSet*>(newSet);
    auto* old = dynamic_cast<CutoutDataSet*>(oldSet);
    if (next && old) {
        qardata::EnumPropertyGroup* nextGroup = next->getBoundaryTypeGroup();
        qardata::EnumPropertyGroup* oldGroup = old->getBoundaryTypeGroup();
        int all = 0;
        bool agree = editedChoice(nextGroup->getPrototype(), all);
        if (agree) {
            // Every edited face must agree with the first face for the
            // all-faces choice to stand.
            unsigned firstIndex = 0;
            nextGroup->getPart(0)->Value<unsigned>::getValue(firstIndex);
            for (unsigned i = 1; i < 6 && agree; ++i) {
                unsigned index = 0;
                // With the first face at 1, a fourth face edited to 0 ends the agreement and the
                // per-face branch runs instead. Unedited faces do not count.
                if (nextGroup->getPart(i)->getModifiedValue(index) && index != firstIndex)
                    agree = false;
            }
        }
        if (agree) {
            oldGroup->getPrototype()->setModifiedValue(choiceOf(faceBoundary[1]));
            for (int face = 1; face <= 6; ++face)
                faceBoundary[face] = all;
        } else {
            for (unsigned face = 1; face <= 6; ++face) {
                int state = 0;
                if (!editedChoice(nextGroup->getPart(face - 1), state))
                    continue;
                // The state being replaced is saved first, since the next line overwrites it.
                oldGroup->getPart(face - 1)->setModifiedValue(choiceOf(faceBoundary[face]));
                faceBoundary[face] = state;
            }
        }
        bool changed = setFaceAttachmentProperty(ambientCode, *next->getAmbientAttachments(),
                                                 *old->getAmbientAttachments());
        // The general attachment group is tried only if the ambient group brought no change, and
        // ambientCode is recorded at most once.
        if (!changed)
            changed = setFaceAttachmentProperty(ambientCode, *next->getAttachments().getAmbientAttachmentGroup(),
                                                *old->getAttachments().getAmbientAttachmentGroup());
        if (changed)
            record.addChangedAttributeType(ambientCode);
    }
    PRJTransfObj::setData(newSet, oldSet, record);
}

void PRJOverAll::getData(qardata::DataSet* dataSet)
{
    // A sheet that is no LocationDataSet is left alone: not even the base versions run.
    auto* sheet = dynamic_cast<LocationDataSet*>(dataSet);
    if (!sheet)
        return;
    PRJCutOut::getData(dataSet);
    sheet->deActivate.setValid(false);
    sheet->hide.setValid(false);
    sheet->getAttachments().invalidateGridConstraintAttachment();
    // The domain is always shown as the system, whatever its entity name.
    sheet->name.setModifiedValue("System");
    sheet->name.setFlag(true);
}

void PRJOverAll::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    PRJCutOut::setData(newSet, oldSet, record);
}

void PRJOverAll::fillFluidProperty(qardata::AttachmentProperty& property) const
{
    property.initialiseAttachment(getFluid(), false);
}

// Swaps the fluid for the one picked on the sheet. False means no pick was made; a modified but
// null pick is a real edit that detaches the fluid and returns true.
bool PRJOverAll::setModelConfigAttachment(qardata::AttachmentProperty& next, qardata::AttachmentProperty& old)
{
    PRJProperty* chosen = nullptr;
    if (!next.getModifiedAttachment(chosen))
        return false;
    // Must come before detachFluid, while getFluid still gives the fluid being replaced.
    old.setAttachment(getFluid(), false);
    if (AttributeNotifierInterface* resolver = next.getResolver())
        resolver->notifyAttach(chosen, this, 0, 0);
    detachFluid();
    if (chosen)
        attachFluid(chosen);
    return true;
}
