/*
 * Gives a solid block the narrower behaviour it has inside a thermal network, largely by
 * restricting its base class. Conversion from a plain solid detaches what should not be inherited,
 * acceptsAttachmentKind decides what may be attached afterwards, and getData hides sheet
 * properties before the placed-object fill runs.
 */
#include "model/assemblies/PRJNetworkCuboid.h"

#include "datasets/object/LocationDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/entity/QARVisitor.h"
#include "core/ReferenceIdentity.h"

namespace {

constexpr int materialCode = 2;
constexpr int surfaceCode = 3;
constexpr int thermalCode = 5;
constexpr int radiationCode = 8;
constexpr int surfaceExchangeCode = 10;
constexpr int gridConstraintCode = 11;
constexpr int heatPipeType = 52;
constexpr int slopeFace = 7;

} // namespace

PRJNetworkCuboid::PRJNetworkCuboid() = default;

PRJNetworkCuboid::PRJNetworkCuboid(const ReferenceIdentity& identity) : PRJSolidCuboid(identity) {}

PRJNetworkCuboid::PRJNetworkCuboid(const PRJTransfObjRecord& record) : PRJSolidCuboid(record) {}

// The base constructor used here takes a bare serial, in reversed form, and no name, so the name
// has to be taken from the identity separately.
PRJNetworkCuboid::PRJNetworkCuboid(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size)
    : PRJSolidCuboid(identity.serial.reversed(), position, size)
{
    takeName(identity);
}

PRJNetworkCuboid::PRJNetworkCuboid(const PRJSolidCuboid& solid) : PRJSolidCuboid(solid)
{
    // Index 0 addresses the whole object. Material is removed here although acceptsAttachmentKind
    // allows it, so a converted block starts without the solid's own material.
    for (int code : {thermalCode, materialCode, surfaceExchangeCode})
        if (PRJSolidCuboid::getAttribute(code, 0))
            PRJSolidCuboid::detachAttribute(code, 0);
    if (PRJSolidCuboid::getBlockCorrection())
        PRJSolidCuboid::detachBlockCorrection();
}

PRJNetworkCuboid::PRJNetworkCuboid(const PRJNetworkCuboid& other)
    : PRJSolidCuboid(other), createdBySmartPart(other.createdBySmartPart), nodeNumber(other.nodeNumber)
{
}

PRJNetworkCuboid& PRJNetworkCuboid::operator=(const PRJNetworkCuboid& other)
{
    if (this != &other)
        PRJSolidCuboid::operator=(other);
    return *this;
}

PRJNetworkCuboid::~PRJNetworkCuboid() = default;

void PRJNetworkCuboid::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJNetworkCuboid::clone() const
{
    // The copy constructor keeps the serial, so without the renewal the clone and its source would
    // share one.
    auto* copy = new PRJNetworkCuboid(*this);
    copy->renewSerial();
    return copy;
}

bool PRJNetworkCuboid::acceptsAttachmentKind(int code, int face) const
{
    if (code == surfaceCode || code == radiationCode)
        return face != slopeFace;
    return code == materialCode || code == gridConstraintCode;
}

void PRJNetworkCuboid::getData(qardata::DataSet* dataSet)
{
    auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!location)
        return;
    using namespace sheethiding;
    const PRJTransfObj* container = getParent();
    // Collapse is hidden just for a block placed directly in a container of type 52; with another
    // parent, or none, it stays on the sheet.
    hide(*location, DeActivate | (container && container->getObjectType() == heatPipeType ? Collapse : 0u),
         SurfaceExchange | Thermal | Material);
    // The solid block's own addition to the fill does not apply.
    PRJTransfObj::getData(dataSet);
}
