#include "model/objects/PRJRecircDev.h"

#include "model/objects/PRJRectangle.h"
#include "smartparts/GORecircDev.h"

#include <deque>

// What a recirculation body reads of the device that owns it: the device's
// box and openings. The device is a smart part, so these are made here.

namespace {

// The openings of a recirculation device, in member order.
std::deque<PRJRectangle*> sidesOf(const PRJTransfObj* parent)
{
    std::deque<PRJRectangle*> sides;
    if (const auto* device = dynamic_cast<const GORecircDev*>(parent))
        device->collectRectanglePrimitives(sides);
    return sides;
}

} // namespace

QARDoubleBox PRJRecircDev::getLocalBox() const
{
    if (const auto* device = dynamic_cast<const GORecircDev*>(getParent()))
        return device->getLocalBox();
    return QARDoubleBox(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 3);
}

std::uint32_t PRJRecircDev::countSupplies() const
{
    const auto* device = dynamic_cast<const GORecircDevBase*>(getParent());
    return device ? device->countSupplies() : 0;
}

std::uint32_t PRJRecircDev::countExtracts() const
{
    const auto* device = dynamic_cast<const GORecircDevBase*>(getParent());
    return device ? device->countExtracts() : 0;
}

void PRJRecircDev::collectSides(std::deque<PRJTransfObj*>& out) const
{
    for (PRJRectangle* side : sidesOf(getParent()))
        out.push_back(side);
}

float PRJRecircDev::getMembersArea(int memberType) const
{
    const auto* device = dynamic_cast<const GORecircDevBase*>(getParent());
    if (!device)
        return 0.0f;
    std::deque<PRJRectangle*> sides;
    device->collectRectanglePrimitivesOfType(sides, memberType);
    float area = 0.0f;
    for (const PRJRectangle* side : sides)
        area += side->getArea();
    return area;
}

float PRJRecircDev::getTotalSupplyArea() const { return getMembersArea(GORecircDevBase::supplyPartType); }

float PRJRecircDev::getTotalExtractArea() const { return getMembersArea(GORecircDevBase::extractPartType); }
