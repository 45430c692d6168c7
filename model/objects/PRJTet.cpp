#include "model/objects/PRJTet.h"

#include "grid/CGPlane.h"
#include "grid/GeomGridInterface.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJTransfObjRecord.h"
#include "solution/SSSTetSlopeIterator.h"

#include <cstdint>
#include <limits>

namespace {

// Longer crossing lists than this are refused rather than allocated: a
// grid of a thousand lines per axis needs three million values.
constexpr std::int64_t maxCrossings = std::int64_t(1) << 28;

} // namespace

PRJTet::PRJTet() : slopePlane_(new CGPlane()) {}

PRJTet::PRJTet(const qarserial& serial) : PRJTransfObj(serial), slopePlane_(new CGPlane()) {}

PRJTet::PRJTet(const PRJTransfObjRecord& record)
    : PRJTransfObj(record), objectType(record.getInt32(PRJTransfObjRecord::ObjectType)), slopePlane_(new CGPlane())
{
}

PRJTet::PRJTet(const qarserial& serial, const CGVector& position, const CGVector& size, int type)
    : PRJTransfObj(serial), objectType(type), slopePlane_(new CGPlane())
{
    transform(CGTransform::compose(CGTransform::makeAxisScaling(size), CGTransform::makeTranslation(position)));
}

PRJTet::PRJTet(const PRJTet& other)
    : PRJTransfObj(other), objectType(other.objectType), slopePlane_(new CGPlane(*other.slopePlane_))
{
}

PRJTet& PRJTet::operator=(const PRJTet& other)
{
    if (this == &other)
        return *this;
    objectType = other.objectType;
    PRJTransfObj::operator=(other);
    return *this;
}

PRJTet::~PRJTet() = default;

void PRJTet::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJTet::clone() const { return nullptr; }

void PRJTet::setSize(double sx, double sy, double sz, int mode) { AnchoredResize().apply(*this, sx, sy, sz, mode, false); }

void PRJTet::setSizeInGlobal(double sx, double sy, double sz, int mode)
{
    AnchoredResize().apply(*this, sx, sy, sz, mode, true);
}

PRJProperty* PRJTet::getAttributeForGlobalFace(int code, int globalFace) const
{
    switch (code) {
    case 2:
    case 5:
        return getAttribute(code, 0);
    case 3:
    case 8:
    case 10:
        return getAttribute(code, globalFace >= 1 && globalFace <= 6 ? getLocalFace(globalFace) : globalFace);
    default:
        return nullptr;
    }
}

void PRJTet::makeCellIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                              GeomGridInterface* grid) const
{
    auto* projectGrid = dynamic_cast<PRJGrid*>(grid);
    if (!projectGrid) {
        out.reset();
        return;
    }
    out = std::make_shared<SSSTetCellIterator>(cells, projectGrid, this);
}

void PRJTet::makeSlopeIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                               GeomGridInterface* grid) const
{
    auto* projectGrid = dynamic_cast<PRJGrid*>(grid);
    if (!projectGrid) {
        out.reset();
        return;
    }
    out = std::make_shared<SSSTetSlopeIterator>(cells, projectGrid, this);
}

QARDoubleBox PRJTet::getLocalBox() const { return QARDoubleBox(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0, 3); }

void PRJTet::onTransformChanged() { updateSlopePlane(); }

void PRJTet::setFirstValue(float) {}
float PRJTet::getFirstValue() const { return 0.0f; }
void PRJTet::setSecondValue(float) {}
float PRJTet::getSecondValue() const { return 0.0f; }
PRJProperty* PRJTet::getMaterial() const { return nullptr; }

void PRJTet::updateSlopePlane()
{
    CGVector corners[3];
    slopeCorners(getObjectType(), corners);
    const CGTransform t = getCumulativeTransform();
    slopePlane_->set(t.applyToPoint(corners[0]), t.applyToPoint(corners[1]), t.applyToPoint(corners[2]));
}

double PRJTet::getSurfaceArea() const
{
    // The right-angled faces lie on the three low faces of the solid's own
    // box; their areas come from the placed edges, which for a solid turned
    // off the axes are not the extents of its global box.
    const CGTransform t = getCumulativeTransform();
    const CGVector a = t.applyToVector(CGVector(1.0, 0.0, 0.0));
    const CGVector b = t.applyToVector(CGVector(0.0, 1.0, 0.0));
    const CGVector c = t.applyToVector(CGVector(0.0, 0.0, 1.0));
    const double sides = CGVector::cross(a, b).length() + CGVector::cross(b, c).length() +
                         CGVector::cross(a, c).length();
    const double factor = getObjectType() == invertedTetType ? 1.5 : 0.5;
    return slopePlane_->getArea() + factor * sides;
}

bool PRJTet::computeGridIntersections(PRJGrid& grid)
{
    xCrossings.clear();
    yCrossings.clear();
    zCrossings.clear();
    QARIntBox box;
    grid.indexBox(box, getGlobalBox(), 1);
    const int i0 = box.xmin < 0 ? 0 : box.xmin;
    const int j0 = box.ymin < 0 ? 0 : box.ymin;
    const int k0 = box.zmin < 0 ? 0 : box.zmin;
    const int i1 = box.xmax;
    const int j1 = box.ymax;
    const int k1 = box.zmax;
    // An index box that lies before the grid on some axis has no lines to
    // cross; 64-bit products keep large grids from wrapping.
    if (i1 < i0 || j1 < j0 || k1 < k0)
        return false;
    const std::int64_t ni = std::int64_t(i1) - i0 + 1;
    const std::int64_t nj = std::int64_t(j1) - j0 + 1;
    const std::int64_t nk = std::int64_t(k1) - k0 + 1;
    if (nj * nk > maxCrossings || ni * nk > maxCrossings || ni * nj > maxCrossings)
        return false;
    PRJGridList* xs = grid.axisList(1);
    PRJGridList* ys = grid.axisList(2);
    PRJGridList* zs = grid.axisList(3);
    if (!xs || !ys || !zs)
        return false;
    auto at = [](PRJGridList* list, int index) {
        return static_cast<double>(list->position(static_cast<std::uint32_t>(index)));
    };
    xCrossings.reserve(static_cast<std::size_t>(nj * nk));
    yCrossings.reserve(static_cast<std::size_t>(ni * nk));
    zCrossings.reserve(static_cast<std::size_t>(ni * nj));
    const CGPlane& plane = *slopePlane_;
    const double zLength = at(zs, k1) - at(zs, k0);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
            zCrossings.push_back(plane.axisIntersection(CGVector(at(xs, i), at(ys, j), at(zs, k0)), zLength, 3));
    const double xLength = at(xs, i1) - at(xs, i0);
    for (int j = j0; j <= j1; ++j)
        for (int k = k0; k <= k1; ++k)
            xCrossings.push_back(plane.axisIntersection(CGVector(at(xs, i0), at(ys, j), at(zs, k)), xLength, 1));
    const double yLength = at(ys, j1) - at(ys, j0);
    for (int i = i0; i <= i1; ++i)
        for (int k = k0; k <= k1; ++k)
            yCrossings.push_back(plane.axisIntersection(CGVector(at(xs, i), at(ys, j0), at(zs, k)), yLength, 2));
    return true;
}
