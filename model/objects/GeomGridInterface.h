#ifndef QARCORE_MODEL_OBJECTS_GEOMGRIDINTERFACE_H
#define QARCORE_MODEL_OBJECTS_GEOMGRIDINTERFACE_H

#include <vector>

class QARDoubleBox;

// How a geometric object reaches the grid that holds it: the grid's cell
// counts and the grids that a box falls into.
class GeomGridInterface {
public:
    virtual ~GeomGridInterface() = default;
    // The number of cells along an axis (1 x, 2 y, 3 z).
    virtual int numCells(const int& axis) const = 0;
    virtual GeomGridInterface* findGridFor(const QARDoubleBox& box, int side, GeomGridInterface** out) = 0;
    virtual int gridsCovering(const QARDoubleBox& box, int side, std::vector<GeomGridInterface*>& out) = 0;
};

#endif
