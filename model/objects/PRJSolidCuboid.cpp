#include "model/objects/PRJSolidCuboid.h"

#include "model/entity/QARVisitor.h"

namespace {
const char* const blockCorrectionKind = "blockcorrection";
const char* const objectLevel = "object";
// In the order every solid declares them.
const char* const solidKinds[] = {"surfacefinish", "surfaceexchange", "radiation",
                                  "thermal",       "material",        blockCorrectionKind};
}  // namespace

PRJSolidCuboid::PRJSolidCuboid() { declareKinds(); }

PRJSolidCuboid::PRJSolidCuboid(const qarserial& serial) : PRJCuboid(serial) { declareKinds(); }

PRJSolidCuboid::PRJSolidCuboid(const PRJTransfObjRecord& record) : PRJCuboid(record) { declareKinds(); }

PRJSolidCuboid::PRJSolidCuboid(const qarserial& serial, const CGVector& position, const CGVector& size)
    : PRJCuboid(serial, position, size) {
    declareKinds();
}

PRJSolidCuboid::PRJSolidCuboid(const PRJSolidCuboid& other) : PRJCuboid(other) { declareKinds(); }

PRJSolidCuboid::~PRJSolidCuboid() = default;

void PRJSolidCuboid::declareKinds() {
    // Declaring a kind the copied table already holds keeps its entries.
    for (const char* kind : solidKinds) attachmentTable().addKind(kind);
}

void PRJSolidCuboid::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJSolidCuboid::clone() const {
    auto* copy = new PRJSolidCuboid(*this);
    copy->renewSerial();
    return copy;
}

void PRJSolidCuboid::attachBlockCorrection(Interface::IEntity* group) {
    attachmentTable().detach(blockCorrectionKind, objectLevel);
    if (group) attachmentTable().attach(group, blockCorrectionKind, objectLevel);
}

void PRJSolidCuboid::detachBlockCorrection() { attachmentTable().detach(blockCorrectionKind, objectLevel); }

PRJEntity* PRJSolidCuboid::getBlockCorrection() const {
    return dynamic_cast<PRJEntity*>(attachmentTable().find(blockCorrectionKind, objectLevel));
}
