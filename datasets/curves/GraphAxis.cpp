/*
 * Pairs an axis name with a borrowed unit proxy and asks that proxy for the unit at each call.
 */
#include "datasets/curves/GraphAxis.h"

#include "properties/UnitProxy.h"

#include <utility>

namespace qardata {

GraphAxis::GraphAxis(std::string name_, UnitProxy* unitProxy_)
    : name(std::move(name_)), unitProxy(unitProxy_) {}

GraphAxis::~GraphAxis() = default;

UnitEnum* GraphAxis::getUnit() const { return unitProxy != nullptr ? unitProxy->getUnit() : nullptr; }

} // namespace qardata
