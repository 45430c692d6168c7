// The checks of a fan: whether its geometry and its fan attribute are
// consistent, and the problem codes of a fan that is not.
#include "smartparts/GOFan.h"

#include <cmath>

#include "core/NearlyEqual.h"
#include "smartparts/ProblemList.h"

namespace {

constexpr double pi = 3.14159265358979323846;

bool threeDimensional(std::uint32_t model) { return model != GOFan::Simple2D && model != GOFan::Hub2D; }
bool squareHub(std::uint32_t model) { return model == GOFan::Facet8Hub4 || model == GOFan::Facet12Hub4; }

// A size from outside that is no finite number fails the rule of its
// field as a size out of range would: such a fan could only expand into
// boxes without bounds.
bool notAbove0(double x) { return !(x > 0.0) || !std::isfinite(x); }
bool below0(double x) { return x < 0.0 || !std::isfinite(x); }

} // namespace

double GOFan::squareHubDiagonal(double d, double D)
{
    if (nearlyEqual(d, 0.0))
        return 0.0;
    return std::sqrt(pi * D * D * 0.25 - pi * (D * D - d * d) * 0.25) * 1.4142135623730951;
}

double GOFan::annulusArea(double d, double D) { return (D * D - d * d) * pi * 0.25; }

std::uint32_t GOFan::validate()
{
    setValid(0);
    if (!fanAttribute)
        return 0;
    const double d = hubDiameter;
    const double D = outerDiameter;
    const std::uint32_t model = effectiveModel();
    if (isRectangular()) {
        if (notAbove0(d) || notAbove0(D))
            return 0;
    } else {
        if (below0(d) || notAbove0(D))
            return 0;
        if (!(d < D)) {
            if (model != Simple2D)
                return 0;
        } else if (threeDimensional(model) && notAbove0(fanDepth)) {
            return 0;
        }
        if (squareHub(model) && !(squareHubDiagonal(d, D) < D))
            return 0;
        const double spread = fanAttribute->getSpreadAngle();
        if (spread < 10.0 || spread > 90.0)
            return 0;
    }
    if (!(fanAttribute->getSpeedRatio() > 0.0f) || fanAttribute->getInputPower() < 0.0f)
        return 0;
    setValid(1);
    return 1;
}

int GOFan::checkData(std::vector<std::uint32_t>& problems)
{
    if (isValid() == 1)
        return 0;
    ProblemList list(problems);
    auto add = [&](std::uint32_t code) { list.add(code); };
    if (!fanAttribute) {
        add(1);
        return list.count();
    }
    const double d = hubDiameter;
    const double D = outerDiameter;
    const std::uint32_t model = effectiveModel();
    if (isRectangular()) {
        if (notAbove0(d))
            add(2);
        if (notAbove0(D))
            add(3);
    } else {
        if (below0(d))
            add(4);
        if (notAbove0(D))
            add(5);
        if (!(d < D))
            add(6);
        if (threeDimensional(model) && notAbove0(fanDepth))
            add(7);
        if (squareHub(model) && !(squareHubDiagonal(d, D) < D))
            add(8);
        const double spread = fanAttribute->getSpreadAngle();
        if (spread < 10.0 || spread > 90.0)
            add(9);
    }
    if (!(fanAttribute->getSpeedRatio() > 0.0f))
        add(10);
    if (fanAttribute->getInputPower() < 0.0f)
        add(11);
    return list.count();
}
