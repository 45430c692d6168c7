/*
 * Keeps the size of a flat opening and its unit, resizes it, turns it into place and hides sheet
 * members an opening does not use. A resize goes through applySize, which writes the size first
 * and tests it afterwards, so a refused size has to be written back. An accepted one clears the
 * expanded flag, which marks the child rectangle for rebuilding.
 */
#include "smartparts/GORectangle.h"

#include <cmath>

#include "datasets/object/LocationDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJRectangle.h"

namespace {
// A usable extent: positive, finite and not nearly zero.
bool usableExtent(double value) { return value > 0.0 && std::isfinite(value) && !nearlyEqual(value, 0.0); }
} // namespace

GORectangle::GORectangle(const GORectangle& other)
    : GOGenericObject(other), size(other.size), rectangleUnit(other.rectangleUnit) {}

GORectangle::~GORectangle() = default;

void GORectangle::getData(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!sheet) return;
    using namespace sheethiding;
    hide(*sheet, Size | Collapse, Radiation | Thermal | Material | Surface | SurfaceExchange);
    PRJTransfObj::getData(dataSet);
}

void GORectangle::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    PRJTransfObj::setData(newSet, oldSet, record);
}

bool GORectangle::isSizeValid() const { return usableExtent(size.x) && usableExtent(size.y); }

void GORectangle::setRectangleSize(float x, float y, float z) { size = CGVector(x, y, z); }

void GORectangle::setRectangleSize(const CGVector& extents) { size = extents; }

void GORectangle::applySize(const CGVector& extents) {
    const CGVector before = size;
    setRectangleSize(static_cast<float>(std::fabs(extents.x)), static_cast<float>(std::fabs(extents.y)),
                     static_cast<float>(std::fabs(extents.z)));
    // The test reads the member, so the new size must already be in place. Extents of (-2, 3, 0)
    // become (2, 3, 0) and pass, while (0, 3, 1) brings the former size back.
    if (isSizeValid()) {
        setExpanded(0);
        return;
    }
    setRectangleSize(static_cast<float>(before.x), static_cast<float>(before.y), static_cast<float>(before.z));
}

CGVector& GORectangle::getPosition(CGVector& out) const {
    out = getGlobalPosition();
    return out;
}

void GORectangle::orient(std::uint32_t normalAxis) {
    // Turning about the part's own position keeps its origin where it is; a turn about another
    // point would also move the part.
    const CGVector pivot = PRJTransfObj::getPosition();
    if (normalAxis == NormalX)
        rotateAboutAxis(CGVector(0.0, 1.0, 0.0), pivot, -90.0);
    else if (normalAxis == NormalY)
        rotateAboutAxis(CGVector(1.0, 0.0, 0.0), pivot, 90.0);
}

PRJRectangle* GORectangle::getPrimitive() const {
    return children().empty() ? nullptr : dynamic_cast<PRJRectangle*>(children().front());
}
