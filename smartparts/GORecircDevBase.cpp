#include "smartparts/GORecircDevBase.h"

#include "model/attributes/PRJRecircDevBaseP.h"

#include "model/entity/QARVisitor.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJRecircDev.h"
#include "smartparts/GORectangle.h"

#include <cstdio>
#include <vector>

GORecircDevBase::GORecircDevBase(const GORecircDevBase& other)
    : GOGenericObject(other), thermostatLocation(other.thermostatLocation) {
    if (other.device_) device_.reset(static_cast<PRJRecircDevBaseP*>(other.device_->clone()));
}

GORecircDevBase::~GORecircDevBase() = default;

void GORecircDevBase::setDeviceAttribute(PRJRecircDevBaseP* attribute) { device_.reset(attribute); }

void GORecircDevBase::acceptMembers(QARVisitor& visitor)
{
    visitor.visit(this);
    if (visitor.visitMembers()) {
        std::vector<PRJTransfObj*> members;
        getMembers(members);
        for (PRJTransfObj* member : members) {
            if (visitor.getTraversalMode() == 1 && member->isDeactivated() == 1)
                continue;
            member->accept(visitor);
        }
    }
    visitor.endVisit(this);
}

void GORecircDevBase::accept(QARVisitor& visitor) { acceptMembers(visitor); }

QARDoubleBox GORecircDevBase::getLocalBox() const { return QARDoubleBox(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0, 3); }

int GORecircDevBase::expand()
{
    if (!isValid())
        return 0;
    if (isExpanded())
        return 1;
    clearPrimitives();
    PRJRecircDev* body = createPrimitive();
    if (!body)
        return 0;
    addChild(body);
    ReferenceIdentity identity;
    std::snprintf(identity.name, sizeof identity.name, "%s", "Thermostat");
    auto* thermostat = new PRJMonitorPoint(identity, thermostatLocation);
    body->setThermostat(thermostat);
    addChild(thermostat);
    setExpanded(1);
    return 1;
}

void GORecircDevBase::collectSideRectanglesOfType(std::deque<PRJRectangle*>& out, int type) const
{
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    for (PRJTransfObj* member : members) {
        auto* opening = dynamic_cast<GORectangle*>(member);
        if (!opening || (type != 0 && opening->getObjectType() != type))
            continue;
        if (PRJRectangle* side = opening->getPrimitive())
            out.push_back(side);
    }
}

void GORecircDevBase::collectSideRectangles(std::deque<PRJRectangle*>& out) const
{
    collectSideRectanglesOfType(out, 0);
}

std::uint32_t GORecircDevBase::countMembersOfType(int type) const
{
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    std::uint32_t count = 0;
    for (const PRJTransfObj* member : members)
        if (member->getObjectType() == type && member->isDeactivated() != 1)
            ++count;
    return count;
}
