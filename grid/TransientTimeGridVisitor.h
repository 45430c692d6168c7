#ifndef QARCORE_GRID_TRANSIENTTIMEGRIDVISITOR_H
#define QARCORE_GRID_TRANSIENTTIMEGRIDVISITOR_H

#include "model/entity/QARVisitor.h"

class PRJGridList;
class PRJProperty;

// The walk of the model that puts into the time grid of a transient
// solution every time at which a transient attribute of a solid, a source
// cuboid or a fan starts or stops acting, periodic repetitions included. It
// only adds points: the grid list merges near ones and ignores times
// outside its range. Without a time grid it adds nothing.
class TransientTimeGridVisitor : public QARVisitor {
public:
    explicit TransientTimeGridVisitor(PRJGridList* timeGrid);
    ~TransientTimeGridVisitor() = default;

    using QARVisitor::visit;

    void visit(GOFan* fan) override;
    void visit(PRJSolidInvertedTet* object) override;
    void visit(PRJSolidTet* object) override;
    void visit(PRJSolidPrism* object) override;
    void visit(PRJSourceCuboid* object) override;
    void visit(PRJSolidCuboid* object) override;
    void visit(PRJEntity* entity) override;

    // The times of the attribute's transient attribute (a thermal or fan
    // attribute; anything else gives nothing), attributed to the object.
    void collectTimes(PRJTransfObj* object, PRJProperty* attribute);
    // The times of one transient attribute.
    void collectTransientTimes(PRJTransfObj* object, const PRJTransientP& transient);

    PRJGridList* getTimeGrid() const { return timeGrid; }

private:
    void visitSolid(PRJTransfObj* object);
    void insert(PRJTransfObj* object, float time);

    PRJGridList* timeGrid;
};

#endif
