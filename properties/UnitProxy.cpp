/*
 * Hands each value to the linked unit choice for in-place conversion and drops the result code, so
 * callers cannot detect a failure.
 */
#include "properties/UnitProxy.h"

#include "properties/UnitEnum.h"

namespace qardata {

UnitProxy::UnitProxy(UnitEnum* unit_) : unit(unit_) {}

UnitProxy::~UnitProxy() = default;

void UnitProxy::convertFromBaseUnit(double& v) const {
    if (unit != nullptr)
        unit->convertFromBaseUnit(&v);
}

void UnitProxy::convertToBaseUnit(double& v) const {
    if (unit != nullptr)
        unit->convertToBaseUnit(&v);
}

} // namespace qardata
