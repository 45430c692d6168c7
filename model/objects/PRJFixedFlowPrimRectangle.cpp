/*
 * Ties a fixed-flow attribute to the rectangle: the constructors declare its kind, the attach,
 * detach and get methods reach it through the same link, and dump prints it after the rectangle's
 * own lines.
 */
#include "model/objects/PRJFixedFlowPrimRectangle.h"

#include "model/attributes/PRJFixedFlowP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/AttributeLink.h"

#include <ostream>

namespace {
// Builds a fresh link per call; the kind name stands here alone, so the methods cannot disagree on
// it.
AttributeLink<PRJFixedFlowP> fixedFlowLink(const PRJFixedFlowPrimRectangle& r) { return {r, "fixedflow"}; }
} // namespace

PRJFixedFlowPrimRectangle::PRJFixedFlowPrimRectangle() { declareKinds(); }

PRJFixedFlowPrimRectangle::PRJFixedFlowPrimRectangle(const ReferenceIdentity& identity) : PRJRectangle(identity)
{
    declareKinds();
}

PRJFixedFlowPrimRectangle::PRJFixedFlowPrimRectangle(const PRJTransfObjRecord& record) : PRJRectangle(record)
{
    declareKinds();
}

PRJFixedFlowPrimRectangle::PRJFixedFlowPrimRectangle(const ReferenceIdentity& identity, const CGVector& position,
                                                     const double size[2])
    : PRJRectangle(identity, position, size)
{
    declareKinds();
}

PRJFixedFlowPrimRectangle::PRJFixedFlowPrimRectangle(const PRJFixedFlowPrimRectangle& other) : PRJRectangle(other)
{
    declareKinds();
}

PRJFixedFlowPrimRectangle::~PRJFixedFlowPrimRectangle() = default;

// Each constructor has to call this, the copy constructor included. The defaulted assignment does
// not, since its target declared the kind when it was built.
void PRJFixedFlowPrimRectangle::declareKinds() { fixedFlowLink(*this).declare(); }

void PRJFixedFlowPrimRectangle::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJFixedFlowPrimRectangle::clone() const
{
    auto* copy = new PRJFixedFlowPrimRectangle(*this);
    copy->renewSerial();
    return copy;
}

std::ostream& PRJFixedFlowPrimRectangle::dump(std::ostream& out) const
{
    PRJRectangle::dump(out);
    // Null means nothing is attached and leads to the other line, so printOn is not called on a
    // missing attribute.
    if (const PRJFixedFlowP* attribute = getFixedFlow()) {
        out << "Attached PRJFixedFlowP - " << std::endl;
        attribute->printOn(out);
    } else {
        out << "No Attached PRJFixedFlowP" << std::endl;
    }
    return out;
}

void PRJFixedFlowPrimRectangle::attachFixedFlow(PRJFixedFlowP* fixedFlow) { fixedFlowLink(*this).attach(fixedFlow); }

void PRJFixedFlowPrimRectangle::detachFixedFlow() { fixedFlowLink(*this).detach(); }

PRJFixedFlowP* PRJFixedFlowPrimRectangle::getFixedFlow() const { return fixedFlowLink(*this).get(); }
