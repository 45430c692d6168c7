// The layer and via objects below a PCB power-map net.
#include "model/assemblies/PRJZRNet.h"

#include "datasets/object/LocationDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/entity/QARVisitor.h"
#include "pcbpowermap/Net.h"

PRJZRNetPart::~PRJZRNetPart() = default;

PRJProperty* PRJZRNetPart::getAttribute(int code, int face) const
{
    // The request goes to whatever object is the parent, with code and face unchanged; a part that
    // stands outside a tree answers null.
    const PRJTransfObj* net = getParent();
    return net ? net->getAttribute(code, face) : nullptr;
}

int PRJZRNetPart::getAttributeState(int code, int face) const
{
    const PRJTransfObj* net = getParent();
    // Without a parent the state is 0, in step with the null attribute above.
    return net ? net->getAttributeState(code, face) : 0;
}

QARDoubleBox PRJZRNetPart::getLocalBox() const { return QARDoubleBox(0, 1, 0, 1, 0, 1, 0, 3); }

// Nothing of their own is shown but the name.
void PRJZRNetPart::getData(qardata::DataSet* dataSet)
{
    // Only a location sheet has these properties to hide; another kind of data set fails the cast
    // and goes straight to the base class.
    if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        using namespace sheethiding;
        hide(*location, Size | Position | Collapse | LocalizeGrid | DeActivate,
             SurfaceExchange | Thermal | Surface | GridConstraint | Radiation | Material);
    }
    PRJTransfObj::getData(dataSet);
}

PRJZRNetLayer::~PRJZRNetLayer() = default;

void PRJZRNetLayer::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJZRNetLayer::clone() const
{
    auto* copy = new PRJZRNetLayer(*this);
    // The copy needs a serial of its own, or it would share one with its source.
    copy->renewSerial();
    return copy;
}

const zr::layer* PRJZRNetLayer::getLayer() const
{
    const auto* owner = dynamic_cast<const PRJZRNet*>(getParent());
    if (!owner || getPositionInParent() < 1)
        return nullptr;
    std::shared_ptr<zr::net> net = owner->getNet();
    // Positions count from 1 and the net's layers from 0, so the child at position 3 asks for
    // layer 2. The local pointer holds the net during this call only; the returned layer does not
    // prolong its life.
    return net ? net->getLayer(static_cast<std::int64_t>(getPositionInParent()) - 1) : nullptr;
}

PRJZRNetVias::~PRJZRNetVias() = default;

void PRJZRNetVias::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJZRNetVias::clone() const
{
    auto* copy = new PRJZRNetVias(*this);
    copy->renewSerial();
    return copy;
}
