#ifndef QARCORE_SMARTPARTS_BOUNDINGBOXVISITOR_H
#define QARCORE_SMARTPARTS_BOUNDINGBOXVISITOR_H

#include "model/entity/QARVisitor.h"
#include "core/QARBox.h"

#include <memory>

// Computes the axis-aligned global box that encloses the solid content of a
// subtree: solid blocks, source blocks, prisms and tetrahedra, and the smart
// parts that stand as one solid, each with its whole global box. Holes,
// resistance blocks, plates, rectangles, points and every other object add
// nothing; containers and expanding smart parts add what they hold.
//
// Construct one, hand it to the accept of the subtree's root, read the
// result; a visitor serves one walk. The result is null when nothing
// contributed, and belongs to the visitor.
class BoundingBoxVisitor : public QARVisitor {
public:
    BoundingBoxVisitor() = default;
    BoundingBoxVisitor(const BoundingBoxVisitor&) = delete;
    BoundingBoxVisitor& operator=(const BoundingBoxVisitor&) = delete;
    ~BoundingBoxVisitor() = default;

    using QARVisitor::visit;
    // Smart parts measured through the primitives they expand into, and
    // the wire, the sloping plate and the cylinder, each with its own box.
    void visit(GOExtractRectangle* part) override;
    void visit(GOSupplyRectangle* part) override;
    void visit(GOHoledCuboid* part) override;
    void visit(SmartAssembly* part) override;
    void visit(GOWire* part) override;
    void visit(GOPerforatedPlate* part) override;
    void visit(GOSquareDiffuser* part) override;
    void visit(GOSlopingPlate* part) override;
    void visit(GORecircDev* part) override;
    void visit(GOPCB* part) override;
    void visit(GOHeatSink* part) override;
    void visit(GOFixedFlow* part) override;
    void visit(GOFan* part) override;
    void visit(GOEnclosure* part) override;
    void visit(GOCylinder* part) override;
    void visit(GOComponent* part) override;
    void visit(GOBlockWithHoles* part) override;
    // Solids, each with its global box.
    void visitOtherSolid(PRJTransfObj* object) override;
    void visit(PRJSolidInvertedTet* object) override;
    void visit(PRJSolidTet* object) override;
    void visit(PRJSolidPrism* object) override;
    void visit(PRJSourceCuboid* object) override;
    void visit(PRJSolidCuboid* object) override;

    // Merges one box into the result: per axis the smaller minimum and the
    // larger maximum, flat only when both are flat along the same axis in
    // the same plane, the larger tolerance. The first box is taken with its
    // flags and the standard tolerance.
    void addBox(const QARBox<double>& box);
    const QARDoubleBox* getResult() const { return result_.get(); }

private:
    void traverse(GOGenericObject* part);

    std::unique_ptr<QARDoubleBox> result_;
};

#endif
