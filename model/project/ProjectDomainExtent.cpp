// Geometric questions over the whole model: the domain extent that
// encloses it with a margin, and the object another one sits on.
#include <algorithm>

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/SurfObjCheckVisitor.h"
#include "smartparts/BoundingBoxVisitor.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

namespace {

// Share of the model's largest extent left as free space beyond each face that may move: a model
// of 10 x 4 x 2 gets 3 on every such side.
constexpr double marginFactor = 0.3;

// Face codes of the low and the high face of each axis.
constexpr int lowFace[3] = {2, 4, 6};
constexpr int highFace[3] = {1, 3, 5};

// Boundary states 1 and 2 hold a face where the domain has it; in any other state the suggestion
// may place the face anew.
bool isFixed(const PRJOverAll& domain, int face) {
    const int state = domain.getFaceBoundary(face);
    return state == 1 || state == 2;
}

}  // namespace

void Project::suggestDomainExtent(double origin[3], double size[3]) {
    if (!origin || !size) return;
    // Both outputs are zeroed before the first lookup, so a project without a domain hands back
    // zeros and not the caller's old values.
    std::fill(origin, origin + 3, 0.0);
    std::fill(size, size + 3, 0.0);
    PRJAssembly* root = geometricModel_ ? geometricModel_->getRootAssembly() : nullptr;
    PRJOverAll* domain = geometricModel_ ? geometricModel_->getDomain(0) : nullptr;
    if (!domain) return;
    const QARDoubleBox box = domain->getGlobalBox();
    const double domainLow[3] = {box.xmin, box.ymin, box.zmin};
    const double domainHigh[3] = {box.xmax, box.ymax, box.zmax};
    BoundingBoxVisitor visitor;
    if (root) root->accept(visitor);
    const QARDoubleBox* model = visitor.getResult();
    // Without a model box there is nothing to enclose, so the present domain is handed back as it
    // stands, in origin and size form.
    if (!model) {
        for (int i = 0; i < 3; ++i) {
            origin[i] = domainLow[i];
            size[i] = domainHigh[i] - domainLow[i];
        }
        return;
    }
    const double modelLow[3] = {model->xmin, model->ymin, model->zmin};
    const double modelHigh[3] = {model->xmax, model->ymax, model->zmax};
    // One margin serves all three axes, so a flat model gets room across its thin direction too.
    // Starting from zero keeps the margin from going negative.
    float largest = 0.0f;
    for (int i = 0; i < 3; ++i) largest = std::max(largest, static_cast<float>(modelHigh[i] - modelLow[i]));
    const double margin = marginFactor * largest;
    for (int i = 0; i < 3; ++i) {
        // Each face is decided on its own. With the model at 0 to 10 in x, a margin of 3, the low
        // face fixed at -1 and the high face free, low is -1, high is 13 and the size is 14.
        const double low = isFixed(*domain, lowFace[i]) ? domainLow[i] : modelLow[i] - margin;
        const double high = isFixed(*domain, highFace[i]) ? domainHigh[i] : modelHigh[i] + margin;
        origin[i] = low;
        size[i] = high - low;
    }
}

// Returns 1 when the visitor found an enclosing object. On 0, identity and face keep the caller's
// values.
std::int32_t Project::findSupportOfObject(const qarserial& serial, ReferenceIdentity& identity, std::int32_t& face,
                                          double tolerance) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(serial));
    if (!object || !geometricModel_) return 0;
    SurfObjCheckVisitor visitor(object, tolerance);
    geometricModel_->accept(visitor);
    if (!visitor.hasEnclosingObject()) return 0;
    visitor.getEnclosingObject()->getIdentity(identity);
    face = visitor.getEnclosingObjectFace();
    return 1;
}

std::int32_t Project::findSupportOfGivenObject(PRJTransfObj* object, ReferenceIdentity& identity,
                                               std::int32_t& face, double tolerance) {
    if (!object || !geometricModel_) return 0;
    SurfObjCheckVisitor visitor(object, tolerance);
    geometricModel_->accept(visitor);
    // The overall object is asked first, so a cut-out is reported only when the visitor has no
    // overall object.
    if (visitor.hasOverallObject()) {
        visitor.getOverallObject()->getIdentity(identity);
        face = visitor.getOverallObjectFace();
        return 1;
    }
    if (visitor.hasCutOut()) {
        visitor.getCutOut()->getIdentity(identity);
        face = visitor.getCutOutFace();
        return 1;
    }
    return 0;
}
