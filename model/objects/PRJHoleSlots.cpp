// What a slot of a block with holes gives the grid generation: the planes
// at its ends and a cell of its own when it is narrower than the cells.
#include "model/objects/PRJHole.h"

#include "model/objects/PRJRegionCuboid.h"

#include <cmath>
#include <string>

void PRJHole::enableSlotEndPoints()
{
    lowEndPoint = 1;
    highEndPoint = 1;
}

int PRJHole::slotAxes(int& lengthAxis, int& widthAxis) const
{
    lengthAxis = widthAxis = 0;
    if (!isSlot())
        return 0;
    int normal = getCumulativeTransform().mapAxis(getHoleAxis());
    CGVector e = PRJTransfObj::getGlobalBox().getSize();
    // With equal extents the long axis is the later one.
    switch (normal) {
    case 1:
        lengthAxis = e.z < e.y ? 2 : 3;
        break;
    case 2:
        lengthAxis = e.z < e.x ? 1 : 3;
        break;
    case 3:
        lengthAxis = e.y < e.x ? 1 : 2;
        break;
    default:
        return 0;
    }
    widthAxis = 6 - normal - lengthAxis;
    return normal;
}

int PRJHole::getSlotNormalAxis() const
{
    int l = 0, w = 0;
    return slotAxes(l, w);
}

int PRJHole::getSlotLengthAxis() const
{
    int l = 0, w = 0;
    slotAxes(l, w);
    return l;
}

int PRJHole::getSlotWidthAxis() const
{
    int l = 0, w = 0;
    slotAxes(l, w);
    return w;
}

PRJRegionCuboid* PRJHole::makeSlotEndPointRegion() const
{
    int longAxis = getSlotLengthAxis();
    if (longAxis == 0 || (!lowEndPoint && !highEndPoint))
        return nullptr;
    QARDoubleBox box = PRJTransfObj::getGlobalBox();
    float lo = static_cast<float>(box.getMinAlong(longAxis));
    float hi = static_cast<float>(box.getMaxAlong(longAxis));
    float low[3] = {-1e10f, -1e10f, -1e10f};
    float high[3] = {1e10f, 1e10f, 1e10f};
    low[longAxis - 1] = lowEndPoint ? lo : hi;
    high[longAxis - 1] = highEndPoint ? hi : lo;
    auto* region = new PRJRegionCuboid();
    // The unit cube scaled straight to the widths: a plane at one end has
    // width 0, which sizing would leave as it is.
    const float w[3] = {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
    region->transform(CGTransform::compose(CGTransform::makeAxisScaling(w[0], w[1], w[2]),
                                           CGTransform::makeTranslation(low[0], low[1], low[2])));
    std::string name = std::string(getName()) + ":SLOTENDPOINTS";
    region->setName(name.c_str());
    return region;
}
