#ifndef QARCORE_GRID_GRIDSPACE_H
#define QARCORE_GRID_GRIDSPACE_H

#include "grid/GridLineSet.h"
#include "model/geometry/QARBox.h"
#include "model/objects/PRJTransfObj.h"

// A box-shaped region of the solution domain with its own grid lines along
// x, y and z. The gridder builds a tree of them: the root spans the domain
// and carries the system grid, and every object that asks for a localized
// grid gets one around its box. Grid spaces report through their message
// operation, which kinds of grid space may filter.
class GridSpace : public PRJTransfObj {
public:
    // An empty grid space, not live: default box, no creating object.
    GridSpace();
    // The grid space of the box for the object that asked for it (may be
    // null); state 0 is live, 1 not live. The line sets' ranges are set by
    // initLineSetRanges.
    GridSpace(const QARBox<double>& box, PRJTransfObj* creatingObject, int state);
    GridSpace(const GridSpace&) = delete;
    GridSpace& operator=(const GridSpace&) = delete;
    ~GridSpace() override;

    // A grid space is never copied as a model object.
    PRJTransfObj* clone() const override { return nullptr; }
    int getObjectType() const override { return 1; }
    QARDoubleBox getLocalBox() const override;

    // Passes the message on to the message facility unchanged.
    virtual void message(int group, int level, int number, const char* text);

    // Sets the range of each axis's line set to the box along that axis
    // (single precision); the result of the z set.
    int initLineSetRanges();
    // The line set of axis 1 (x), 2 (y) or 3 (z); any other code gives z,
    // as the key-point lists do.
    GridLineSet& lineSet(int axis);
    const GridLineSet& lineSet(int axis) const;

    const QARBox<double>& box() const { return box_; }
    PRJTransfObj* creatingObject() const { return creatingObject_; }
    int isLive() const { return state_ == 0 ? 1 : 0; }
    int isDissolved() const { return state_ == 1 ? 1 : 0; }

private:
    GridLineSet lineSets_[3];
    int state_ = 1;
    QARBox<double> box_;
    PRJTransfObj* creatingObject_ = nullptr;
};

#endif
