#ifndef QARCORE_MODEL_ATTRIBUTES_CONDUCTIVITYEXCHANGE_H
#define QARCORE_MODEL_ATTRIBUTES_CONDUCTIVITYEXCHANGE_H

#include <cstddef>
#include <cstdint>

#include "datasets/attribute/ConductivityData.h"
#include "model/attributes/SheetExchange.h"

namespace sheetexchange {

// Applies the conductivity type and the temperature-dependent conductivity
// (value, coefficient and reference temperature with their units, the first
// three members of each array) from the edited block, keeping the previous
// values in the old block. The material and the fluid keep these alike.
template <std::size_t N>
void applyTemperatureDependentConductivity(qardata::ConductivityData& edited, qardata::ConductivityData& previous,
                                           std::uint32_t& type, float (&values)[N], std::uint32_t (&units)[N]) {
    static_assert(N >= 3, "the temperature-dependent conductivity has three values");
    unsigned code = 0;
    if (edited.modelGetModifiedConductivityType(&code)) {
        previous.modelSetConductivityType(type);
        type = code;
    }
    qardata::TemperatureDependentConductivityData& tn = *edited.getTemperatureDependentData();
    qardata::TemperatureDependentConductivityData& to = *previous.getTemperatureDependentData();
    apply(tn.getConductivity(), to.getConductivity(), values[0]);
    apply(tn.getConductivityUnit(), to.getConductivityUnit(), units[0]);
    apply(tn.getCoefficient(), to.getCoefficient(), values[1]);
    apply(tn.getCoefficientUnit(), to.getCoefficientUnit(), units[1]);
    apply(tn.getReferenceTemperature(), to.getReferenceTemperature(), values[2]);
    apply(tn.getTemperatureUnit(), to.getTemperatureUnit(), units[2]);
}

}  // namespace sheetexchange

#endif
