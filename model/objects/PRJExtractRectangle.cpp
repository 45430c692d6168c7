/*
 * Supplies visitor dispatch, cloning, boxes and dumps for the two openings of a flow device,
 * leaning on PRJRectangle for most of it and adding a grid constraint lookup for the supply
 * opening.
 */
#include "model/objects/PRJExtractRectangle.h"

#include "model/entity/QARVisitor.h"

PRJExtractRectangle::~PRJExtractRectangle() = default;

void PRJExtractRectangle::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJExtractRectangle::clone() const
{
    auto* copy = new PRJExtractRectangle(*this);
    copy->renewSerial();
    return copy;
}

QARDoubleBox PRJExtractRectangle::getLocalBox() const { return unitSquare(); }

std::ostream& PRJExtractRectangle::dump(std::ostream& out) const { return PRJRectangle::dump(out); }

PRJSupplyRectangle& PRJSupplyRectangle::operator=(const PRJSupplyRectangle& other)
{
    // supplyAttribute is not assigned here, so a member added to the class later has to be handled
    // by hand too.
    PRJRectangle::operator=(other);
    return *this;
}

PRJSupplyRectangle::~PRJSupplyRectangle() = default;

void PRJSupplyRectangle::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJSupplyRectangle::clone() const
{
    auto* copy = new PRJSupplyRectangle(*this);
    copy->renewSerial();
    return copy;
}

QARDoubleBox PRJSupplyRectangle::getLocalBox() const { return unitSquare(); }

std::ostream& PRJSupplyRectangle::dump(std::ostream& out) const { return PRJRectangle::dump(out); }

// Gives null when the rectangle has no grid space.
PRJGridConstraintP* PRJSupplyRectangle::getGridConstraintOverride(int direction, int analysisMask) const
{
    return gridSpace ? gridSpace->getGridConstraint(direction, analysisMask) : nullptr;
}
