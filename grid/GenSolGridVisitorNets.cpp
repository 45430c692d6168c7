// The power-map nets in the solution-grid visitor: in its second pass a net's
// layer boundaries, trace points and via edges become key points of the grid
// being built, and the net keeps a copy of the resulting key points.
#include "grid/GenSolGridVisitor.h"

#include <cmath>
#include <memory>

#include "grid/PRJGridList.h"
#include "grid/PRJKeyPointList.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJSolidCuboid.h"
#include "pcbpowermap/FaceDataGrid.h"
#include "pcbpowermap/Net.h"

namespace {

// A key point of the object; positions that are no numbers (a net with
// unusable cell sizes) are left out rather than put into the list.
void insertPoint(PRJGridList& list, PRJTransfObj* owner, double position, float spacing) {
    // The finiteness test runs on the narrowed value, not on the double, so a position too large
    // for a float, which becomes infinite here, is dropped along with NaN.
    const auto p = static_cast<float>(position);
    if (std::isfinite(p)) list.insertKeyPoint(owner, p, spacing);
}

// A cell index as a coordinate count along a net axis; a reversed axis
// counts from the far end. Worked in double so that an index past the count
// gives a point beyond the board rather than a wrapped count.
double cellCoordinate(std::uint64_t index, std::uint64_t count, bool reversed) {
    // With a count of 10, index 3 gives 7 on a reversed axis and index 12 gives -2; unsigned
    // subtraction would turn the latter into a huge number.
    return reversed ? static_cast<double>(count) - static_cast<double>(index) : static_cast<double>(index);
}

} // namespace

// Pass 0 treats the net like any other object, and pass 1 adds its key points through visitNet.
// Any other pass value does nothing.
void GenSolGridVisitor::visit(PRJZRNet* net) {
    if (!net) return;
    if (pass == 0)
        genericVisit(net);
    else if (pass == 1)
        visitNet(net);
}

// Net axes are numbered 1 to 3 and index the map directly. The result means something for the
// current net only after mapNetAxis has run for that axis.
int GenSolGridVisitor::globalAxisOf(int netAxis) { return netAxisMap[netAxis].axis; }

PRJGridList& GenSolGridVisitor::netAxisList(int netAxis) { return keyPoints->list(globalAxisOf(netAxis)); }

// Finds which global axis a net axis lies along by rotating its unit vector and looking for the
// dominant component. A net turned a quarter about z sends its x axis to (0, 1, 0), giving axis 2,
// not reversed; a half turn gives (-1, 0, 0), which is axis 1, reversed.
void GenSolGridVisitor::mapNetAxis(const PRJZRNet& net, int netAxis) {
    const CGTransform placement = net.getCumulativeTransform();
    AxisMapping mapping;
    // A zero scale would make the division below fail, so such a net keeps the default mapping.
    if (!nearlyEqual(placement.s, 0.0)) {
        double matrix[9];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) matrix[3 * r + c] = placement.m[r][c] / placement.s;
        // The translation is left out because a direction is being transformed, not a point.
        const CGTransform rotation(matrix, CGVector(0.0, 0.0, 0.0), placement.s);
        const CGVector unit(netAxis == 1 ? 1.0 : 0.0, netAxis == 2 ? 1.0 : 0.0, netAxis == 3 ? 1.0 : 0.0);
        const CGVector image = rotation.applyToVector(unit);
        const double components[3] = {image.x, image.y, image.z};
        for (int g = 0; g < 3; ++g) {
            // A vector of unit length has at least one component of about 0.577 or more, so some
            // axis passes 0.5. If two pass, as with 0.707 and 0.707 at 45 degrees, the break lets
            // the lower axis number win.
            if (std::fabs(components[g]) > 0.5) {
                mapping.axis = g + 1;
                mapping.reversed = components[g] < 0.0;
                break;
            }
        }
    }
    netAxisMap[netAxis] = mapping;
}

// Sizes are kept by net axis, in slots 0 to 2, and the lists must come in the same order. This
// differs from netOrigin, which is indexed by global axis from 1.
void GenSolGridVisitor::readNetMinCellSizes(const PRJZRNet& net, PRJGridList* const lists[3]) {
    const int mask = static_cast<int>(getProductFeatureMasks().analysis);
    for (int i = 1; i <= 3; ++i) {
        const PRJGridConstraintP* constraint = net.getGridConstraint(i, mask);
        if (constraint && constraint->isMinimumSizeOn()) netMinCellSizes[i - 1] = constraint->getMinimumCellSize();
    }
    // Written as a negated comparison so that NaN is replaced by the list's spacing too, not just
    // zero and negative sizes.
    for (int i = 0; i < 3; ++i)
        if (!(netMinCellSizes[i] > 0.0f)) netMinCellSizes[i] = lists[i]->currentSpacing();
}

// Fills the per-net state (counts, steps, axis map, origin, cell sizes) and then walks the
// children, whose layer and via visits read it. The state belongs to one net at a time, so it must
// be complete before the walk starts.
void GenSolGridVisitor::visitNet(PRJZRNet* net) {
    // The board cuboid is visited before the checks, so it is gridded even when the net has no
    // power map.
    if (PRJSolidCuboid* board = net->getBoardCuboid()) genericVisit(board);
    std::shared_ptr<zr::net> powerMap = net->getNet();
    if (!powerMap || !keyPoints) return;
    netNx = powerMap->getNx();
    netNy = powerMap->getNy();
    netDx = powerMap->getDx();
    netDy = powerMap->getDy();
    // Has to precede netAxisList below, which looks up the global axis in this map.
    for (int i = 1; i <= 3; ++i) mapNetAxis(*net, i);

    // The origin is the low corner of the global box, so reversed axes must count from the far end
    // to land on the right place.
    const QARDoubleBox box = net->getNetGlobalBox();
    netOrigin[1] = static_cast<float>(box.xmin);
    netOrigin[2] = static_cast<float>(box.ymin);
    netOrigin[3] = static_cast<float>(box.zmin);

    PRJGridList* const lists[3] = {&netAxisList(1), &netAxisList(2), &netAxisList(3)};
    readNetMinCellSizes(*net, lists);

    // The qualified name calls the base class traversal directly, bypassing any override in the
    // net class.
    net->PRJAssembly::accept(*this);

    // Built after the walk so that the points of the layers and vias are included. The lists stand
    // in net axis order: if net x lies along global y, the first one is the global y list.
    net->setKeyPointList(new PRJKeyPointList(*lists[0], *lists[1], *lists[2]));
}

void GenSolGridVisitor::visit(PRJZRNetLayer* layer) {
    if (!layer || !keyPoints) return;
    const zr::layer* data = layer->getLayer();
    const auto* net = dynamic_cast<const PRJZRNet*>(layer->getParent());
    if (data && data->hasPower() && net && net->getNet()) {
        // The origin is looked up by global axis while the cell size below uses the net axis, slot
        // 2 being the thickness direction.
        const double z0 = netOrigin[globalAxisOf(3)];
        const double offset = data->getOffset();
        const double thickness = data->getThickness();
        double bottom = static_cast<float>(z0 + offset);
        double top = static_cast<float>(bottom + thickness);
        // On a reversed axis the layer is measured from the far face. With a total of 1.6, an
        // offset of 0.2 and a thickness of 0.1, the layer runs from z0 + 1.3 to z0 + 1.4 instead
        // of z0 + 0.2 to z0 + 0.3.
        if (netAxisMap[3].reversed) {
            const double total = net->getNet()->getTotalThickness();
            bottom = z0 + total - (offset + thickness);
            top = z0 + total - offset;
        }
        PRJGridList& zList = netAxisList(3);
        insertPoint(zList, layer, bottom, netMinCellSizes[2]);
        insertPoint(zList, layer, top, netMinCellSizes[2]);
    }
    addLayerKeyPoints(layer);
}

// Handles the in-plane points; the two z boundaries are inserted by the caller. A layer without
// power adds none.
void GenSolGridVisitor::addLayerKeyPoints(PRJZRNetLayer* layer) {
    const zr::layer* data = layer->getLayer();
    if (!data || !data->hasPower()) return;
    PRJGridList& xList = netAxisList(1);
    PRJGridList& yList = netAxisList(2);
    for (const zr::outline& item : data->getOutlines()) addLayerItemKeyPoints(layer, item, xList, yList);
}

void GenSolGridVisitor::addLayerItemKeyPoints(PRJZRNetLayer* layer, const zr::outline& item, PRJGridList& xList,
                                              PRJGridList& yList) {
    const bool reverseX = netAxisMap[1].reversed;
    const bool reverseY = netAxisMap[2].reversed;
    const double x0 = netOrigin[globalAxisOf(1)];
    const double y0 = netOrigin[globalAxisOf(2)];
    // Columns run along net x. With 100 columns and a step of 0.5, column 30 lies 15 from the
    // origin, or 35 if the axis is reversed.
    for (const zr::grid_node& point : item.points) {
        const float cells = static_cast<float>(cellCoordinate(point.column, netNx, reverseX));
        insertPoint(xList, layer, static_cast<float>(cells * netDx) + x0, netMinCellSizes[0]);
    }
    // Rows are treated alike along net y, with their own count, step, origin and minimum size.
    for (const zr::grid_node& point : item.points) {
        const float cells = static_cast<float>(cellCoordinate(point.row, netNy, reverseY));
        insertPoint(yList, layer, static_cast<float>(cells * netDy) + y0, netMinCellSizes[1]);
    }
}

void GenSolGridVisitor::visit(PRJZRNetVias* vias) {
    if (!vias || !keyPoints) return;
    const auto* net = dynamic_cast<const PRJZRNet*>(vias->getParent());
    if (!net) return;
    // Holding the shared pointer keeps the via list alive during the loop.
    std::shared_ptr<zr::net> powerMap = net->getNet();
    if (!powerMap) return;
    PRJGridList& xList = netAxisList(1);
    PRJGridList& yList = netAxisList(2);
    for (const auto& via : powerMap->getVias())
        if (via) addViaKeyPoints(vias, *net, *via, xList, yList);
}

// Unlike the outline points, a via needs no reversal handling: its whole box goes through the
// net's transform, and the minimum and maximum are then read in global coordinates.
void GenSolGridVisitor::addViaKeyPoints(PRJZRNetVias* vias, const PRJZRNet& net, const zr::via& via,
                                        PRJGridList& xList, PRJGridList& yList) {
    double min[2], max[2];
    via.getBox2D(min, max);
    // The box is flat in z because just the two in-plane extents are used.
    const QARDoubleBox local(min[0], max[0], min[1], max[1], 0.0, 0.0, 0, 3);
    const QARDoubleBox global = local.transformed(net.getCumulativeTransform());
    int first = globalAxisOf(1);
    int second = globalAxisOf(2);
    if (first < 1 || first > 3) first = 1;
    if (second < 1 || second > 3) second = 2;
    insertPoint(xList, vias, static_cast<float>(global.getMinAlong(first)), netMinCellSizes[0]);
    insertPoint(xList, vias, static_cast<float>(global.getMaxAlong(first)), netMinCellSizes[0]);
    insertPoint(yList, vias, static_cast<float>(global.getMinAlong(second)), netMinCellSizes[1]);
    insertPoint(yList, vias, static_cast<float>(global.getMaxAlong(second)), netMinCellSizes[1]);
}
