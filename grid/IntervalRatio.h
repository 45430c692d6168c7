#ifndef QARCORE_GRID_INTERVALRATIO_H
#define QARCORE_GRID_INTERVALRATIO_H

#include <cstdint>
#include <iosfwd>
#include <string>

class PRJGrid;

// Two intervals along axes of one grid, typically a cell's extent against
// another's: the ratio is the first's length over the second's. The record
// knows its grid, so that it can ask whether the second interval's ends are
// key points of a grid in the tree and hand out its ends with the grid's
// origin and extent. A plain value, copied freely; the grid is not owned.
class IntervalRatio {
public:
    // An axis code (1 x, 2 y, 3 z) and a position along it.
    struct Point {
        std::uint32_t axis = 0;
        float position = 0.0f;

        Point() = default;
        Point(std::uint32_t axisCode, float at) : axis(axisCode), position(at) {}
    };

    // What getPointBoxes hands out for each end: the grid's minimum corner
    // and extent, then the point.
    struct PointBox {
        float origin[3] = {0.0f, 0.0f, 0.0f};
        float extent[3] = {0.0f, 0.0f, 0.0f};
        std::uint32_t axis = 0;
        float position = 0.0f;
    };

    IntervalRatio() = default;

    void setGrid(PRJGrid* grid) { gridOf = grid; }
    PRJGrid* getGrid() const { return gridOf; }

    // One end at a time; the record does not become valid by these.
    void setFirstLow(const std::uint32_t& axis, float position) { points[0] = Point(axis, position); }
    void setFirstHigh(const std::uint32_t& axis, float position) { points[1] = Point(axis, position); }
    void setSecondLow(const std::uint32_t& axis, float position) { points[2] = Point(axis, position); }
    void setSecondHigh(const std::uint32_t& axis, float position) { points[3] = Point(axis, position); }
    // Both intervals (each end of an interval takes the interval's axis);
    // the record is valid afterwards.
    void set(const std::uint32_t& firstAxis, float firstLow, float firstHigh, const std::uint32_t& secondAxis,
             float secondLow, float secondHigh);

    bool isValid() const { return valid != 0; }
    const Point& firstLow() const { return points[0]; }
    const Point& firstHigh() const { return points[1]; }
    const Point& secondLow() const { return points[2]; }
    const Point& secondHigh() const { return points[3]; }

    // The grid's id; 0 without a grid.
    int gridId() const;
    // 1 while invalid or while the second interval is not longer than 0.
    float ratio() const;
    // Whether both ends of the second interval are key points of the grid
    // or of a grid below it; false without a grid.
    bool secondOnGrid() const;
    // For a valid record, the four ends with the grid's origin and extent;
    // an invalid one (or one without a grid) leaves the output untouched.
    PointBox* getPointBoxes(PointBox out[4]) const;

    // "X", "Y", "Z", or "???" for any other code.
    static std::string axisName(std::uint32_t axis);

private:
    std::uint8_t valid = 0;
    PRJGrid* gridOf = nullptr;
    Point points[4];
};

// Each end as axis=position and a blank, then "=> " and the ratio.
std::ostream& operator<<(std::ostream& out, const IntervalRatio& ratio);

#endif
