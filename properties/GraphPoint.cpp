/*
 * Gives a curve point null-tolerant access to its two coordinates. Both axes share the helpers
 * below, which turn a missing property into 0 or an empty name. Ordering uses the stored values,
 * while the host reads the displayed ones.
 */
#include "properties/GraphPoint.h"

#include "properties/PropertyInternals.h"

namespace qardata {

namespace {

double stored(const NumericValue<double>* p) {
    return p != nullptr ? p->getStoredValue() : 0.0;
}

double displayed(const NumericValue<double>* p) {
    if (p == nullptr)
        return 0.0;
    double v = 0.0;
    if (p->getValue(v))
        return v;
    // No readable value, so the stored base-unit number is converted here by hand; without a unit
    // link it is shown unchanged.
    v = p->getStoredValue();
    if (p->getUnitProxy() != nullptr)
        p->getUnitProxy()->convertFromBaseUnit(v);
    return v;
}

std::string nameOf(const NumericValue<double>* p) {
    return p != nullptr ? p->getName() : std::string();
}

} // namespace

GraphPoint::GraphPoint(NumericValue<double>* x_, NumericValue<double>* y_) : x(x_), y(y_) {}

GraphPoint::~GraphPoint() {
    // Releases x before y; implicit member destruction would run the other way round.
    x.reset();
    y.reset();
}

double GraphPoint::getStoredX() const { return stored(x.get()); }
double GraphPoint::getStoredY() const { return stored(y.get()); }
double GraphPoint::getDisplayedX() const { return displayed(x.get()); }
double GraphPoint::getDisplayedY() const { return displayed(y.get()); }

void GraphPoint::setX(double v) {
    if (x)
        x->setValue(v);
}

void GraphPoint::setY(double v) {
    if (y)
        y->setValue(v);
}

std::string GraphPoint::getXName() const { return nameOf(x.get()); }
std::string GraphPoint::getYName() const { return nameOf(y.get()); }

// A strict comparison, as standard sorting requires: two points with equal x are each not less
// than the other.
bool GraphPoint::isXLessThan(const GraphPoint& a, const GraphPoint& b) {
    return a.getStoredX() < b.getStoredX();
}

} // namespace qardata
