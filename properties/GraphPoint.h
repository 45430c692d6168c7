#ifndef QARCORE_PROPERTIES_GRAPHPOINT_H
#define QARCORE_PROPERTIES_GRAPHPOINT_H

#include "properties/NumericValue.h"

#include <memory>
#include <string>

namespace qardata {

// One point of an editable curve: an x and a y property, each with its own
// unit, state and name. The curve gives its points the units of its axes.
// The point owns both properties; either may be missing.
class GraphPoint {
public:
    GraphPoint(NumericValue<double>* x, NumericValue<double>* y);
    GraphPoint(const GraphPoint&) = delete;
    GraphPoint& operator=(const GraphPoint&) = delete;
    ~GraphPoint();

    NumericValue<double>* getX() const { return x.get(); }
    NumericValue<double>* getY() const { return y.get(); }
    bool hasX() const { return x != nullptr; }
    bool hasY() const { return y != nullptr; }

    // The stored base-unit value, whatever the state. The accessors below
    // need the coordinate to exist: a missing one reads as 0 and ignores
    // writes.
    double getStoredX() const;
    double getStoredY() const;
    // The value as the host sees it. A coordinate without a readable value
    // (unset, differing or invalid) shows its stored value in the displayed
    // unit instead.
    double getDisplayedX() const;
    double getDisplayedY() const;
    // A user edit, in the displayed unit; refused values leave the point.
    void setX(double v);
    void setY(double v);
    std::string getXName() const;
    std::string getYName() const;

    // Order along the x axis by stored value, so the order does not depend
    // on the unit shown.
    static bool isXLessThan(const GraphPoint& a, const GraphPoint& b);

private:
    std::unique_ptr<NumericValue<double>> x;
    std::unique_ptr<NumericValue<double>> y;
};

} // namespace qardata

#endif
