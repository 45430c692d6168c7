#include "model/attributes/PRJMaterialP.h"

namespace {
const char* const surfaceFinishKind = "surfacefinish";
const char* const propertyLevel = "property";
}  // namespace

void PRJMaterialP::declareKinds() { attachmentTable().addKind(surfaceFinishKind); }

PRJProperty* PRJMaterialP::getSurfaceFinish() const {
    return dynamic_cast<PRJProperty*>(attachmentTable().find(surfaceFinishKind, propertyLevel));
}

void PRJMaterialP::setSurfaceFinish(PRJProperty* finish) {
    attachmentTable().detach(surfaceFinishKind, propertyLevel);
    for (std::size_t word = 0; word < 4; ++word) record_.setUInt32(finishSerialOffset + 4 * word, 0);
    record_.setText(finishNameOffset, finishNameField, nullptr);
    if (!finish) return;
    attachmentTable().attach(finish, surfaceFinishKind, propertyLevel);
    const qarserial& s = finish->serial();
    record_.setUInt32(finishSerialOffset, s.index());
    record_.setUInt32(finishSerialOffset + 4, s.seconds());
    record_.setUInt32(finishSerialOffset + 8, s.userId());
    record_.setUInt32(finishSerialOffset + 12, s.machineId());
    record_.setText(finishNameOffset, finishNameField, finish->getName());
}
