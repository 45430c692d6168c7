// The exchange of a block with holes with its property sheet, and its
// conversion into a plain assembly.
#include "smartparts/GOBlockWithHoles.h"

#include <memory>
#include <new>

#include "datasets/object/HoledCuboidDataSet.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJThermalP.h"
#include "core/NearlyEqual.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJHole.h"
#include "smartparts/GOEnclosure.h"

namespace {

double& along(CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }

// Hole direction codes 1 to 3 are shown as the indices 0 to 2.
unsigned directionIndex(std::uint32_t code) { return code >= 1 && code <= 3 ? code - 1 : 0; }
// Here 0 is a value of its own, meaning no collapse, so codes 1 to 3 are not shifted as the
// direction codes are. Codes above 3 show as no collapse.
unsigned collapseIndex(std::uint32_t code) { return code <= 3 ? code : 0; }

} // namespace

// Switches off the general properties that do not apply to this block. Collapse and size are
// hidden for every such block, as the sheet has its own fields for them; a wall also loses
// placement, activation and further attachments. A data set that has no location part is left
// alone.
void GOBlockWithHoles::hideDataSetProperties(qardata::DataSet* dataSet, bool wall)
{
    auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!location)
        return;
    location->collapse.setValid(false);
    location->size.setValid(false);
    qardata::AttachmentDataSet& attachments = location->getAttachments();
    attachments.invalidateSurfaceAttachment();
    if (!wall)
        return;
    location->position.setValid(false);
    location->localizeGrid.setValid(false);
    location->deActivate.setValid(false);
    location->hide.setValid(false);
    attachments.invalidateMaterialAttachment();
    attachments.invalidateSurfaceExchangeAttachment();
    attachments.invalidateThermalAttachment();
    attachments.invalidateRadiationAttachment();
    attachments.invalidateGridConstraintAttachment();
}

// Fills the sheet of a free-standing block. The stored direction and collapse codes are turned
// into list indices here, and applyDataSet() turns them back, so the two must be changed together.
void GOBlockWithHoles::fillDataSet(qardata::HoledCuboidDataSet& sheet) const
{
    sheet.invalidateWallProperties();
    sheet.holedCuboidMode = true;
    sheet.getConstructionGroup().setTitle("HoledCuboid");
    sheet.setHolePropertiesValid();
    sheet.sizeLengthUnit.initialise(sizeLengthUnit);
    for (unsigned i = 0; i < 3; ++i)
        if (qardata::NumericValue<double>* part = sheet.constructionSize.getMember(i))
            part->initialise(i == 0 ? size.x : (i == 1 ? size.y : size.z));
    sheet.holeDirection.initialise(directionIndex(holeDirection));
    sheet.collapseTo.initialise(collapseIndex(collapseTo));
}

// An enclosure wall gets its values from the enclosure, a free-standing block from itself. In both
// cases the unsuitable properties are hidden before the base class adds its share.
void GOBlockWithHoles::getData(qardata::DataSet* dataSet)
{
    const bool wall = isEnclosureWall() != 0;
    if (auto* sheet = dynamic_cast<qardata::HoledCuboidDataSet*>(dataSet)) {
        hideDataSetProperties(sheet, wall);
        if (!wall)
            fillDataSet(*sheet);
        else if (auto* enclosure = dynamic_cast<GOEnclosure*>(getParent()))
            enclosure->fillWallData(this, *sheet);
    } else {
        hideDataSetProperties(dataSet, wall);
    }
    PRJTransfObj::getData(dataSet);
}

// Takes over only the values modified in the new sheet. For each one the present value goes into
// the old sheet before the field is overwritten, which leaves the old sheet with what is needed to
// go back. A change of unit is reported as a change of values; size, direction and collapse are
// reported as model changes.
void GOBlockWithHoles::applyDataSet(qardata::HoledCuboidDataSet& next, qardata::HoledCuboidDataSet& old,
                                    qardata::DataChangeRecord& record)
{
    unsigned unit = 0;
    if (next.sizeLengthUnit.getModifiedValue(unit)) {
        old.sizeLengthUnit.setModifiedValue(sizeLengthUnit);
        sizeLengthUnit = unit;
        record.setValuesChanged();
    }
    for (unsigned i = 0; i < 3; ++i) {
        qardata::NumericValue<double>* part = next.constructionSize.getMember(i);
        double value = 0.0;
        if (!part || !part->getModifiedValue(value))
            continue;
        // A reference to the block's own size, so the previous value must be saved before the
        // assignment below.
        double& field = along(size, static_cast<int>(i) + 1);
        if (qardata::NumericValue<double>* before = old.constructionSize.getMember(i))
            before->setModifiedValue(field);
        field = value;
        record.setModelChanged();
    }
    unsigned index = 0;
    if (next.holeDirection.getModifiedValue(index)) {
        old.holeDirection.setModifiedValue(directionIndex(holeDirection));
        // Index 0 to 2 becomes code 1 to 3, and a larger index is held at 3.
        holeDirection = index <= 2 ? index + 1 : 3;
        record.setModelChanged();
        // Called once the new direction is stored, since the holes have to be fitted to the new
        // plane.
        refitHoles();
    }
    if (next.collapseTo.getModifiedValue(index)) {
        old.collapseTo.setModifiedValue(collapseIndex(collapseTo));
        collapseTo = index;
        // The flag and the target side are set together, because the expansion reads the flag to
        // decide whether to collapse at all.
        collapsed = index != 0 ? 1 : 0;
        record.setModelChanged();
    }
    resetCachedBox();
}

// Values are applied only if both sheets are of the holed cuboid kind. A wall passes them to its
// enclosure. The base class gets its turn in every case.
void GOBlockWithHoles::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<qardata::HoledCuboidDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::HoledCuboidDataSet*>(oldSet);
    if (next && old) {
        if (isEnclosureWall() == 0)
            applyDataSet(*next, *old, record);
        else if (auto* enclosure = dynamic_cast<GOEnclosure*>(getParent()))
            enclosure->applyWallData(this, *next, *old, record);
    }
    GOGenericObject::setData(newSet, oldSet, record);
}

// Copies the expanded primitives into a new assembly. The result is emptied first and filled at
// the very end, so a failed conversion hands out nothing.
void GOBlockWithHoles::buildAssembly(AssemblyConversion& result)
{
    result = AssemblyConversion();
    if (expand() == 0)
        return;
    distributeThermalPower();
    std::vector<PRJTransfObj*> primitives;
    getChildren(primitives);
    std::vector<PRJThermalP*> copies;
    auto fail = [&](PRJAssembly* assembly) {
        // The assembly is deleted before the attribute copies, because its children may still have
        // them attached.
        clearPrimitives();
        delete assembly;
        for (PRJThermalP* copy : copies)
            delete copy;
        result = AssemblyConversion();
    };
    auto* assembly = new PRJAssembly(static_cast<const PRJComposite&>(*this));
    PRJProperty* own = getThermal();
    for (PRJTransfObj* primitive : primitives) {
        const int type = primitive->getObjectType();
        if (type != 1 && type != 2 && type != 3)
            continue;
        PRJTransfObj* copy = primitive->clone();
        if (!copy) {
            fail(assembly);
            return;
        }
        auto* thermal = dynamic_cast<PRJThermalP*>(primitive->getAttribute(5, 0));
        // The block's own thermal attribute is attached to the copy as it is. A different one is
        // duplicated, so that the assembly does not depend on attributes made for the primitives.
        if (thermal && thermal == own) {
            copy->attachAttribute(thermal, 0);
        } else if (thermal) {
            PRJThermalP* shared = nullptr;
            // For thermal model 0, attributes of nearly equal total power share one duplicate:
            // powers of 5, 5 and 8 give two. Other models get a duplicate for each primitive.
            if (thermal->getThermalModel() == 0)
                for (PRJThermalP* made : copies)
                    if (nearlyEqual(made->getTotalPower(), thermal->getTotalPower()))
                        shared = made;
            if (!shared) {
                shared = new (std::nothrow) PRJThermalP(*thermal);
                if (!shared) {
                    // This copy is not yet a child of the assembly, so deleting the assembly would
                    // not reach it.
                    delete copy;
                    fail(assembly);
                    return;
                }
                copies.push_back(shared);
                result.attributes.push_back(shared);
            }
            copy->attachAttribute(shared, 0);
        }
        assembly->addChild(copy);
    }
    result.assembly = assembly;
    // Counts the duplicated attributes, not the copied primitives.
    result.count = static_cast<std::uint32_t>(copies.size());
}
