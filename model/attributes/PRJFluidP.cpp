#include "model/attributes/PRJFluidP.h"

#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"

void PRJFluidP::accept(QARVisitor& visitor) {
    if (hasProductFeatures(static_cast<std::uint32_t>(getStatus())) || visitor.visitsUnavailableObjects())
        visitor.visit(this);
}
