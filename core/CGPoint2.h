#ifndef QARCORE_CORE_CGPOINT2_H
#define QARCORE_CORE_CGPOINT2_H

#include <iosfwd>

// A point of the plane: x, then y.
class CGPoint2 {
public:
    double x = 0.0;
    double y = 0.0;

    constexpr CGPoint2() = default;
    constexpr CGPoint2(double px, double py) : x(px), y(py) {}

    // "(x,y)" with the stream's number format and no line end.
    std::ostream& print(std::ostream& os) const;
};

#endif
