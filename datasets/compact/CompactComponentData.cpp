/*
 * Forwards each request of a part to the owning sheet, so that parts reach one another without
 * holding pointers of their own.
 */
#include "datasets/compact/CompactComponentData.h"

#include "datasets/compact/CompactComponentDataSet.h"

namespace qardata {

// The pointers stay owned by the sheet. They are null for a part not yet built or already
// destroyed, so callers test them before use.
CompactComponentModelData* CompactComponentData::getModelData() const { return owner.modelData.get(); }
CompactComponentBodyData* CompactComponentData::getBodyData() const { return owner.bodyData.get(); }
CompactComponentBallsPinsData* CompactComponentData::getBallsPinsData() const { return owner.ballsPinsData.get(); }
CompactComponentLeadsData* CompactComponentData::getLeadsData() const { return owner.leadsData.get(); }
CompactComponentNetworkData* CompactComponentData::getNetworkData() const { return owner.networkData.get(); }

AttributeNotifierInterface* CompactComponentData::getAttributeNotifier() const
{
    return owner.getAttachments().getAttributeNotifier();
}

PRJTransfObj* CompactComponentData::getObject() const { return owner.getObject(); }

// Reads the sheet's flag at the time of the call; no copy is kept here.
bool CompactComponentData::isAllModified() const { return owner.allModified; }

} // namespace qardata
