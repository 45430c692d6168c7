#ifndef QARCORE_GRID_GRIDDABLE_H
#define QARCORE_GRID_GRIDDABLE_H

class PRJGridList;
class PRJKeyPointList;

// How the rest of the library reads and steers a grid: its cell limits,
// its key points and the line list of each axis (1 x, 2 y, 3 z). A bad axis
// gives 0 or null and changes nothing.
class Griddable {
public:
    virtual ~Griddable() = default;

    // Cells of the axis no larger than percent per cent of its extent.
    virtual void limitCellSizeX(const float& percent, float spacing) = 0;
    virtual void limitCellSizeY(const float& percent, float spacing) = 0;
    virtual void limitCellSizeZ(const float& percent, float spacing) = 0;
    // At least `cells` cells over the whole axis.
    virtual void ensureCellCountX(const int& cells, float spacing) = 0;
    virtual void ensureCellCountY(const int& cells, float spacing) = 0;
    virtual void ensureCellCountZ(const int& cells, float spacing) = 0;
    // Non-zero when a key point of the axis lies at the position.
    virtual int hasKeyPointAt(const int& axis, float position) = 0;
    // Switches off the interior lines of the axis at the position.
    virtual void deactivateKeyPoint(const int& axis, const float* position) = 0;
    virtual PRJKeyPointList* keyPoints() = 0;
    virtual PRJGridList* axisList(const int& axis) = 0;
};

#endif
