#include "smartparts/PRJWirePoint.h"

#include "model/entity/QARVisitor.h"

namespace {
// Wire points take part in the electric analysis.
constexpr std::int32_t wirePointStatus = 2;
} // namespace

PRJWirePoint::PRJWirePoint() { declareKinds(); }

PRJWirePoint::PRJWirePoint(const qarserial& serial) : PRJPoint(serial) { declareKinds(); }

PRJWirePoint::PRJWirePoint(const PRJTransfObjRecord& record) : PRJPoint(record) { declareKinds(); }

PRJWirePoint::~PRJWirePoint() = default;

void PRJWirePoint::declareKinds()
{
    attachmentTable().addKind("transient");
    setStatus(wirePointStatus);
}

void PRJWirePoint::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJWirePoint::clone() const
{
    auto* copy = new PRJWirePoint(*this);
    copy->renewSerial();
    return copy;
}
