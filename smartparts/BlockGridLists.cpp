#include "smartparts/BlockGridLists.h"

#include <algorithm>

void BlockGridLists::init(double uLow, double uHigh, double vLow, double vHigh)
{
    uMin = uLow;
    uMax = uHigh;
    vMin = vLow;
    vMax = vHigh;
    tolerance = 0.0001 * std::min(uHigh - uLow, vHigh - vLow);
    u.assign({uLow, uHigh});
    v.assign({vLow, vHigh});
}

// The list is ascending and its lines lie more than the tolerance apart, so
// only the first line not below x - tolerance can be near x, and the new
// value goes in front of the first line not below x + tolerance.
void BlockGridLists::insert(std::vector<double>& list, double x, double low, double high) const
{
    if (!(x > low - tolerance && x < high + tolerance))
        return;
    auto near = std::lower_bound(list.begin(), list.end(), x - tolerance);
    if (near != list.end() && *near <= x + tolerance)
        return;
    list.insert(std::lower_bound(near, list.end(), x + tolerance), x);
}

void BlockGridLists::addPoint(double pu, double pv)
{
    insert(u, pu, uMin, uMax);
    insert(v, pv, vMin, vMax);
}

int BlockGridLists::indexOf(const std::vector<double>& list, double x) const
{
    if (list.empty())
        return -1;
    if (x <= list.front() + tolerance)
        return 0;
    if (x >= list.back() - tolerance)
        return static_cast<int>(list.size()) - 1;
    auto near = std::lower_bound(list.begin() + 1, list.end(), x - tolerance);
    if (near != list.end() && *near <= x + tolerance)
        return static_cast<int>(near - list.begin());
    return -1;
}

double BlockGridLists::coordinateAt(const std::vector<double>& list, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : 0.0;
}
