/*
 * Copies, clones, prints and places a flat region: copying carries the mean-flow value along, a
 * clone renews its serial, and fitting to another object resizes in global axes before moving.
 */
#include "model/objects/PRJRegionRectangle.h"

#include "model/entity/QARVisitor.h"

#include <ostream>

PRJRegionRectangle& PRJRegionRectangle::operator=(const PRJRegionRectangle& other)
{
    if (this == &other)
        return *this;
    PRJRectangle::operator=(other);
    fMeanFlow = other.fMeanFlow;
    return *this;
}

PRJRegionRectangle::~PRJRegionRectangle() = default;

void PRJRegionRectangle::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJRegionRectangle::clone() const
{
    auto* copy = new PRJRegionRectangle(*this);
    copy->renewSerial();
    return copy;
}

std::ostream& PRJRegionRectangle::dump(std::ostream& out) const
{
    PRJRectangle::dump(out);
    out << "fMeanFlow - " << fMeanFlow << std::endl;
    return out;
}

void PRJRegionRectangle::visitGridConstraint(KeyListable*, TransientTimeCollector*) {}

bool PRJRegionRectangle::fitToObject(const PRJTransfObj& other)
{
    const QARDoubleBox box = other.getGlobalBox();
    setSizeInGlobal(box.xmax - box.xmin, box.ymax - box.ymin, box.zmax - box.zmin, 1);
    // The move comes last because resizing may shift the minimum corner; a target spanning 2 to 5
    // in x gives the width 3, then x = 2.
    moveToInGlobal(box.xmin, box.ymin, box.zmin);
    return true;
}
