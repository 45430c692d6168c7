/*
 * Implements the body of a recirculating device, which reaches the device's openings through its
 * parent rather than owning them. Queries cast the parent to a composite and collect its children
 * by type code; dumps, placement changes and grid requests then loop over the collected sides. The
 * device's attribute is handled through a short-lived link object. Separately, a small accumulator
 * tells whether a run of values is uniform, and it must be reset before each new run.
 */
#include "model/objects/PRJRecircDev.h"

#include "model/assemblies/PRJComposite.h"
#include "model/attributes/PRJRecircDevP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/AttributeLink.h"
#include "model/objects/IdentityName.h"
#include "model/objects/PRJExtractRectangle.h"
#include "model/objects/PRJRectangle.h"

#include <cstring>
#include <ostream>

namespace {

// Declare, attach, detach and lookup all build their link here, so they cannot disagree on the
// kind string.
AttributeLink<PRJRecircDevP> recircLink(const PRJRecircDev& body) { return {body, "recircdev"}; }

// Serial and name must both match. The name comparison stops at a terminator or after nameSize
// characters, so a name filling the whole field needs no terminator.
bool sameIdentity(const PRJEntity& entity, const ReferenceIdentity& identity)
{
    ReferenceIdentity own;
    entity.getIdentity(own);
    return own.serial == identity.serial &&
           std::strncmp(own.name, identity.name, ReferenceIdentity::nameSize) == 0;
}

} // namespace

PRJRecircDev::PRJRecircDev() { declareKinds(); }

PRJRecircDev::PRJRecircDev(const ReferenceIdentity& identity) : PRJTransfObj(identity.serial.reversed())
{
    takeIdentityName(*this, identity);
    declareKinds();
}

PRJRecircDev::PRJRecircDev(const PRJTransfObjRecord& record) : PRJTransfObj(record) { declareKinds(); }

PRJRecircDev& PRJRecircDev::operator=(const PRJRecircDev& other)
{
    if (this == &other)
        return *this;
    PRJTransfObj::operator=(other);
    // The thermostat is shared, not duplicated. The accumulator keeps its own state here, whereas
    // the defaulted copy constructor copies it.
    fThermostat = other.fThermostat;
    return *this;
}

PRJRecircDev::~PRJRecircDev() = default;

void PRJRecircDev::declareKinds() { recircLink(*this).declare(); }

void PRJRecircDev::accept(QARVisitor& visitor)
{
    PRJTransfObj::accept(visitor);
    visitor.visit(this);
    // The cast makes overload resolution see a PRJEntity instead of a PRJRecircDev.
    visitor.endVisit(static_cast<PRJEntity*>(this));
}

PRJTransfObj* PRJRecircDev::clone() const
{
    auto* copy = new PRJRecircDev(*this);
    copy->renewSerial();
    return copy;
}

bool PRJRecircDev::acceptsChildType(int type) const { return type == 13 || type == 64 || type == 65; }

std::ostream& PRJRecircDev::dump(std::ostream& out) const
{
    PRJTransfObj::dump(out);
    if (const PRJRecircDevP* attribute = getRecircDev()) {
        out << "Attached PRJRecircDevP - " << std::endl;
        attribute->printOn(out);
    } else {
        out << "No Attached PRJRecircDevP" << std::endl;
    }
    std::deque<PRJTransfObj*> sides;
    collectSides(sides);
    for (const PRJTransfObj* side : sides) {
        out << (side->getObjectType() == PRJExtractRectangle::typeCode ? "Extract - " : "Supply - ") << std::endl;
        side->dump(out);
    }
    return out;
}

void PRJRecircDev::onTransformChanged()
{
    const CGTransform placement = getCumulativeTransform();
    std::deque<PRJTransfObj*> sides;
    collectSides(sides);
    // The openings hang under the device, not under this body, so the placement has to be pushed
    // to them explicitly.
    for (PRJTransfObj* side : sides)
        side->setParentTransform(placement);
}

void PRJRecircDev::visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times)
{
    std::deque<PRJTransfObj*> sides;
    collectSides(sides);
    for (PRJTransfObj* side : sides)
        side->visitGridConstraint(receiver, times);
}

void PRJRecircDev::attachRecircDev(PRJRecircDevP* attribute) { recircLink(*this).attach(attribute); }

void PRJRecircDev::detachRecircDev() { recircLink(*this).detach(); }

PRJRecircDevP* PRJRecircDev::getRecircDev() const { return recircLink(*this).get(); }

std::uint32_t PRJRecircDev::collectChildrenOfType(std::deque<PRJTransfObj*>& out, int type) const
{
    // The cast gives null both for a missing parent and for one that is no composite; out is then
    // left untouched.
    const auto* device = dynamic_cast<const PRJComposite*>(getParent());
    return device ? device->collectChildrenOfType(out, type) : 0;
}

std::uint32_t PRJRecircDev::collectSupplies(std::deque<PRJTransfObj*>& out) const
{
    return collectChildrenOfType(out, PRJSupplyRectangle::typeCode);
}

std::uint32_t PRJRecircDev::collectExtracts(std::deque<PRJTransfObj*>& out) const
{
    return collectChildrenOfType(out, PRJExtractRectangle::typeCode);
}

PRJTransfObj* PRJRecircDev::findByIdentity(const ReferenceIdentity& identity, int type) const
{
    std::deque<PRJTransfObj*> found;
    collectChildrenOfType(found, type);
    // The first match in collection order wins if several objects share an identity.
    for (PRJTransfObj* object : found)
        if (sameIdentity(*object, identity))
            return object;
    return nullptr;
}

PRJSupplyRectangle* PRJRecircDev::findSupply(const ReferenceIdentity& identity) const
{
    // A null result passes through the cast unchanged.
    return dynamic_cast<PRJSupplyRectangle*>(findByIdentity(identity, PRJSupplyRectangle::typeCode));
}

PRJExtractRectangle* PRJRecircDev::findExtract(const ReferenceIdentity& identity) const
{
    return dynamic_cast<PRJExtractRectangle*>(findByIdentity(identity, PRJExtractRectangle::typeCode));
}

// The stored value needs no clearing, because the first flag makes the next value overwrite it. A
// run with no values counts as uniform.
int PRJRecircDev::resetCommonValue()
{
    fCommonFirst = 1;
    fCommonEqual = 1;
    return 1;
}

// The result speaks for this value alone, while fCommonEqual remembers any mismatch until the next
// reset. Feeding 4, 4, 7, 4 returns 1, 1, 0, 1 and leaves fCommonEqual at 0, with 4 still the
// reference.
int PRJRecircDev::accumulateCommonValue(std::int32_t value)
{
    if (fCommonFirst) {
        fCommonFirst = 0;
        fCommonValue = value;
        return 1;
    }
    if (value == fCommonValue)
        return 1;
    fCommonEqual = 0;
    return 0;
}
