#include "core/Colour.h"

#include <cmath>
#include <istream>
#include <ostream>

namespace {

// A NaN is out of range as well: both comparisons are false for it.
bool inRange(double c) { return c >= 0.0 && c <= 1.0; }

// Relative difference against the mean magnitude; a small floor is added
// when either side is exactly zero so that zero compares with tiny values.
bool componentsMatch(double a, double b) {
    double m = (std::fabs(a) + std::fabs(b)) * 0.5;
    if (a == 0.0 || b == 0.0)
        m += 5.9604644775390625e-8; // 2^-24
    return std::fabs(a - b) / m <= 2.384185791015625e-7; // 2^-22
}

} // namespace

Colour::Colour() = default;

Colour::Colour(double r, double g, double b) { setRGB(r, g, b); }

Colour::Colour(int t, double r, double g, double b) : type(t) { setRGB(r, g, b); }

Colour::Colour(const Colour& other) = default;

Colour& Colour::operator=(const Colour& other) = default;

Colour::~Colour() = default;

bool Colour::operator==(const Colour& other) const {
    if (this == &other)
        return true;
    return componentsMatch(red, other.red) && componentsMatch(green, other.green) &&
           componentsMatch(blue, other.blue);
}

bool Colour::operator<(const Colour& other) const {
    // "Differ or unordered" moves on to the comparison itself, which is
    // false for a NaN; only exactly equal components pass to the next one.
    if (!(red == other.red))
        return red < other.red;
    if (!(green == other.green))
        return green < other.green;
    return blue < other.blue;
}

int Colour::setRGB(double r, double g, double b) {
    if (!inRange(r) || !inRange(g) || !inRange(b))
        return 0;
    red = r;
    green = g;
    blue = b;
    return 1;
}

namespace {

int setComponent(double& field, double value) {
    if (!inRange(value))
        return 0;
    field = value;
    return 1;
}

} // namespace

int Colour::setRed(double r) { return setComponent(red, r); }

int Colour::setGreen(double g) { return setComponent(green, g); }

int Colour::setBlue(double b) { return setComponent(blue, b); }

int Colour::setType(int t) {
    if (t < 0)
        return 0;
    type = t;
    return 1;
}

void Colour::getRGB(float rgb[3]) const {
    rgb[0] = static_cast<float>(red);
    rgb[1] = static_cast<float>(green);
    rgb[2] = static_cast<float>(blue);
}

std::ostream& operator<<(std::ostream& out, const Colour& colour) {
    return out << colour.getRed() << ' ' << colour.getGreen() << ' ' << colour.getBlue();
}

std::istream& operator>>(std::istream& in, Colour& colour) {
    // Each component goes through a temporary: a failed extraction writes
    // 0 into its target, which must not reach the colour.
    double* const fields[3] = {&colour.red, &colour.green, &colour.blue};
    for (double* field : fields) {
        double v = 0.0;
        if (!(in >> v))
            break;
        *field = v;
    }
    return in;
}
