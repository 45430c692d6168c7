// The grids that the gridder builds from the domain and from grid spaces.

#include "grid/GridSpace.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "grid/PRJKeyPointList.h"

PRJGrid::PRJGrid(PRJTransfObj* domain, float spacingX, float spacingY, float spacingZ)
    : keyPoints_(std::make_unique<PRJKeyPointList>(domain, spacingX, spacingY, spacingZ)) {
    if (!domain) return;
    const QARDoubleBox global = domain->getGlobalBox();
    rootGridSpace_.reset(createGridSpace(global, domain, 0));
    rootGridSpace_->setParentGridSpace(nullptr);
    rootGridSpace_->setOwningGridSpace(nullptr);
    rootGridSpace_->initLineSetRanges();
    rootGridSpace_->setName("gridzero");
    const CGVector size = global.getSize();
    PRJGridList::setTolerances(static_cast<float>(size.x), static_cast<float>(size.y), static_cast<float>(size.z));
}

// A localized grid's file sections begin with the flags line: the extended
// ends of its lists (its halos) travel only there, and the readers of
// localized parts expect it.
PRJGrid::PRJGrid(GridSpace& space, PRJGrid* parent)
    : pointSelection_(parent ? parent->getPointSelection() : 0), parent_(parent),
      keyPoints_(std::make_unique<PRJKeyPointList>(space, true)) {
    if (PRJTransfObj* creator = space.creatingObject()) {
        creatorSerial_ = creator->serial();
        setName(creator->getName());
    }
}
