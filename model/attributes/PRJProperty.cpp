#include "model/attributes/PRJProperty.h"

#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"

std::uint32_t PRJProperty::getType() const { return untypedCode; }

void PRJProperty::accept(QARVisitor& visitor) {
    if (!hasProductFeatures(static_cast<std::uint32_t>(getStatus())) && !visitor.visitsUnavailableObjects()) return;
    visitor.visit(this);
}

void PRJProperty::cloneAttachments(std::set<Interface::IProperty*>& clones,
                                   std::map<Interface::IProperty*, Interface::IProperty*>& cloneOf) {
    attachmentTable().cloneAttachments(clones, cloneOf);
}
