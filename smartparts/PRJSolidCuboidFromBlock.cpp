/*
 * Builds a solid cuboid from a holed block in one constructor. The base starts from the block's
 * reference serial, then attributes and grid constraints are attached by pointer, notes are
 * cloned, and a record of the block supplies size, position and collapse. Kinds are declared
 * before the first attachment.
 */
#include "model/objects/PRJSolidCuboid.h"

#include "core/CGTransform.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/SolidFaceAttachments.h"
#include "smartparts/GOBlockWithHoles.h"

// A solid cuboid made from a holed block: the block's attachments, notes,
// placement and collapse, read from the smart part, so it is made here.

namespace {

qarserial storedSerialOf(const PRJEntity& entity)
{
    qarserial serial(0, 0, 0, 0);
    return entity.getReferenceSerial(serial);
}

} // namespace

PRJSolidCuboid::PRJSolidCuboid(const GOBlockWithHoles& block) : PRJCuboid(storedSerialOf(block))
{
    declareKinds();
    attachBlockCorrection(block.getBlockCorrection());
    // The casts drop both a null and an attribute of another type, so an empty slot attaches
    // nothing.
    if (auto* thermalAttribute = dynamic_cast<PRJThermalP*>(block.getAttribute(SolidFaceAttachments::thermal, 0)))
        attachAttribute(thermalAttribute, 0);
    // Thermal is taken whatever its state, but material only when its state is onObject.
    if (block.getAttributeState(SolidFaceAttachments::material, 0) == SolidFaceAttachments::onObject)
        if (auto* own = dynamic_cast<PRJMaterialP*>(block.getAttribute(SolidFaceAttachments::material, 0)))
            attachAttribute(own, 0);
    // Seven slots are read, 0 to 6, for both radiation and surface exchange.
    for (int face = 0; face <= 6; ++face) {
        if (auto* r = dynamic_cast<PRJRadiationP*>(block.getAttribute(SolidFaceAttachments::radiation, face)))
            attachAttribute(r, face);
        if (auto* e = dynamic_cast<PRJSurfExchP*>(block.getAttribute(SolidFaceAttachments::surfaceExchange, face)))
            attachAttribute(e, face);
    }
    const int mask = static_cast<int>(getProductFeatureMasks().analysis);
    for (int direction = 1; direction <= 3; ++direction)
        if (PRJGridConstraintP* constraint = block.getGridConstraint(direction, mask))
            attachGridConstraint(constraint, direction);
    // The clone gives the cuboid notes of its own, unlike the attributes above, which are handed
    // on by pointer.
    if (PRJNotes* notes = block.getNotes())
        setNotes(notes->clone());
    GOBlockWithHolesRecord record;
    block.getRecord(record);
    // The three doubles lie 8 bytes apart, so index 2 of SizeX is read at SizeX + 16.
    auto at = [&record](std::size_t offset, int i) { return record.getDouble(offset + 8 * static_cast<std::size_t>(i)); };
    // Composition depends on order: scaling, then translation, then the block's relative
    // transform.
    CGTransform place = CGTransform::compose(
        CGTransform::makeAxisScaling(at(GOBlockWithHolesRecord::SizeX, 0), at(GOBlockWithHolesRecord::SizeX, 1),
                                     at(GOBlockWithHolesRecord::SizeX, 2)),
        CGTransform::makeTranslation(at(GOBlockWithHolesRecord::PositionX, 0),
                                     at(GOBlockWithHolesRecord::PositionX, 1),
                                     at(GOBlockWithHolesRecord::PositionX, 2)));
    transform(CGTransform::compose(place, block.getRelativeTransform()));
    if (record.getInt32(GOBlockWithHolesRecord::Collapsed) == 1)
        setCollapse(record.getInt32(GOBlockWithHolesRecord::CollapseValue),
                    record.getInt32(GOBlockWithHolesRecord::CollapseDirection));
}
