#ifndef QARCORE_MODEL_ENTITY_SURFOBJCHECKVISITOR_H
#define QARCORE_MODEL_ENTITY_SURFOBJCHECKVISITOR_H

#include "model/entity/QARVisitor.h"
#include "core/QARBox.h"

// Finds, for one placeable object (the surface object), the object whose
// box holds it and, when it is a plate, the cut-out and the overall object
// on one of whose faces it lies, with the face it lies on in that object's
// own frame.
//
// Walk the geometric model or an assembly with it, then read the results.
// Each later match replaces an earlier one, so the innermost object of a
// nest, met last in walk order, is the one kept. Results are never cleared:
// a visitor serves one walk. They point into the model and stay valid while
// the model is unchanged.
//
// Only objects visited as plain placeable objects, solid cuboids or prisms are
// tested for enclosure; objects whose accept calls a visit of their own
// class (sources, holes, networks, assemblies) are not.
class SurfObjCheckVisitor : public QARVisitor {
public:
    // tolerance is relative, as a box's tolerance is.
    SurfObjCheckVisitor(PRJTransfObj* surfaceObject, double tolerance);

    using QARVisitor::visit;
    void visit(PRJOverAll* object) override;
    void visit(PRJCutOut* object) override;
    void visit(PRJTransfObj* object) override;
    // Solid blocks and prisms are tested like any placeable object.
    void visit(PRJSolidCuboid* object) override;
    void visit(PRJSolidPrism* object) override;
    // De-activated children and members stay out of the check.
    int getTraversalMode() override { return 1; }

    bool hasEnclosingObject() const { return enclosingObject_ != nullptr; }
    PRJTransfObj* getEnclosingObject() const { return enclosingObject_; }
    bool hasCutOut() const { return cutOut_ != nullptr; }
    PRJTransfObj* getCutOut() const { return cutOut_; }
    bool hasOverallObject() const { return overallObject_ != nullptr; }
    PRJTransfObj* getOverallObject() const { return overallObject_; }

    // Face-direction codes (0 none, 1 +x, 2 -x, 3 +y, 4 -y, 5 +z, 6 -z) in
    // the found object's frame; 0 when nothing was found.
    int getEnclosingObjectFace() const { return getFaceOn(enclosingObject_); }
    int getCutOutFace() const { return getFaceOn(cutOut_); }
    int getOverallObjectFace() const { return getFaceOn(overallObject_); }
    // The face of object whose plane holds the surface object's plane, taken
    // along the surface object's collapse direction; 0 for null or when
    // neither of the two faces lies in that plane.
    int getFaceOn(PRJTransfObj* object) const;

private:
    // Whether a box computed against the reference box is that box, bound by
    // bound, within the larger absolute tolerance of the two on each axis.
    bool matchesReference(QARDoubleBox& overlap) const;
    // Whether the surface object lies on one of the object's six faces.
    bool liesOnFace(PRJTransfObj* object) const;

    QARDoubleBox referenceBox_;
    PRJTransfObj* surfaceObject_;
    PRJTransfObj* enclosingObject_ = nullptr;
    PRJTransfObj* cutOut_ = nullptr;
    PRJTransfObj* overallObject_ = nullptr;
    double tolerance_;
};

#endif
