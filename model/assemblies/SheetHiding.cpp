/*
 * Turns two bit masks into validity marks on a location sheet and its nested attachment sheet. A
 * set bit marks its property not valid; a clear bit leaves it untouched, so successive calls add
 * up.
 */
#include "model/assemblies/SheetHiding.h"

#include "datasets/object/LocationDataSet.h"

namespace sheethiding {

void hide(qardata::LocationDataSet& sheet, std::uint32_t location, std::uint32_t attachments)
{
    // Bits combine freely: Size | Collapse is 1 + 4 = 5 and passes just these two tests.
    if (location & Size)
        sheet.size.setValid(false);
    if (location & Position)
        sheet.position.setValid(false);
    if (location & Collapse)
        sheet.collapse.setValid(false);
    if (location & LocalizeGrid)
        sheet.localizeGrid.setValid(false);
    if (location & DeActivate)
        sheet.deActivate.setValid(false);
    qardata::AttachmentDataSet& a = sheet.getAttachments();
    if (attachments & Surface)
        a.invalidateSurfaceAttachment();
    if (attachments & SurfaceExchange)
        a.invalidateSurfaceExchangeAttachment();
    if (attachments & Thermal)
        a.invalidateThermalAttachment();
    if (attachments & GridConstraint)
        a.invalidateGridConstraintAttachment();
    if (attachments & Radiation)
        a.invalidateRadiationAttachment();
    if (attachments & Material)
        a.invalidateMaterialAttachment();
}

} // namespace sheethiding
