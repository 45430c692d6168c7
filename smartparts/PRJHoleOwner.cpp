#include "model/objects/PRJHole.h"

#include "smartparts/GOBlockWithHoles.h"

// What a hole asks of and tells the block that owns it. A holed block is a
// smart part: its record holds the depth and the collapse the hole takes,
// and it rebuilds its sections once a hole changes, so these are made here.

void PRJHole::markOwner() const
{
    if (auto* part = dynamic_cast<GOGenericObject*>(owner()))
        part->setExpanded(0);
}

double PRJHole::ownerRecordDepth(int axis) const
{
    PRJTransfObj* block = owner();
    if (auto* holed = dynamic_cast<GOBlockWithHoles*>(block)) {
        GOBlockWithHolesRecord record;
        holed->getRecord(record);
        int i = axis == 1 ? 0 : (axis == 2 ? 1 : 2);
        return record.getDouble(GOBlockWithHolesRecord::SizeX + 8 * static_cast<std::size_t>(i));
    }
    const CGVector size = block->getSize();
    return axis == 1 ? size.x : (axis == 2 ? size.y : size.z);
}

bool PRJHole::isOwnerCollapsed() const
{
    PRJTransfObj* block = owner();
    if (auto* holed = dynamic_cast<GOBlockWithHoles*>(block)) {
        GOBlockWithHolesRecord record;
        holed->getRecord(record);
        return record.getInt32(GOBlockWithHolesRecord::Collapsed) != 0;
    }
    return block && block->getCollapsedTo() != 0;
}
