#ifndef QARCORE_DATASETS_CURVES_CURVEPOINTS_H
#define QARCORE_DATASETS_CURVES_CURVEPOINTS_H

#include <utility>
#include <vector>

namespace qardata {
namespace curvepoints {

// The coordinates of a model object's stored curve point, widened to double.
// The owners keep their curves in their own point types: curve points with
// an x and a y, fan points with a flow and a pressure, plain pairs, and
// pointers to any of these.
template <class P>
auto pointX(const P& p) -> decltype(static_cast<double>(p.x)) {
    return static_cast<double>(p.x);
}
template <class P>
auto pointY(const P& p) -> decltype(static_cast<double>(p.y)) {
    return static_cast<double>(p.y);
}
template <class P>
auto pointX(const P& p) -> decltype(static_cast<double>(p.flow)) {
    return static_cast<double>(p.flow);
}
template <class P>
auto pointY(const P& p) -> decltype(static_cast<double>(p.pressure)) {
    return static_cast<double>(p.pressure);
}
template <class A, class B>
double pointX(const std::pair<A, B>& p) {
    return static_cast<double>(p.first);
}
template <class A, class B>
double pointY(const std::pair<A, B>& p) {
    return static_cast<double>(p.second);
}
template <class P>
double pointX(const P* p) {
    return pointX(*p);
}
template <class P>
double pointY(const P* p) {
    return pointY(*p);
}

template <class P>
bool isPresent(const P&) {
    return true;
}
template <class P>
bool isPresent(const P* p) {
    return p != nullptr;
}

// The stored points in their stored order as (x, y) in base units; a null
// entry of a list of pointers stands for no point.
template <class Points>
std::vector<std::pair<double, double>> widen(const Points& stored) {
    std::vector<std::pair<double, double>> out;
    for (const auto& p : stored)
        if (isPresent(p))
            out.emplace_back(pointX(p), pointY(p));
    return out;
}

} // namespace curvepoints
} // namespace qardata

#endif
