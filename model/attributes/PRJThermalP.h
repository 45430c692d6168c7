#ifndef QARCORE_MODEL_ATTRIBUTES_PRJTHERMALP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJTHERMALP_H

#include "model/attributes/PRJRecordAttribute.h"

// The thermal attribute: how an object takes part in heat transfer
// (conduction with a power, fixed temperature, fixed heat flow, Joule
// heating) with its values.
class PRJThermalP : public PRJRecordAttribute<PRJThermalP, 5, 168, 40> {
public:
    static constexpr std::size_t thermalModelOffset = 60;
    using PRJRecordAttribute::PRJRecordAttribute;

    std::int32_t getThermalModel() const { return record_.getInt32(thermalModelOffset); }
};

// Zero-fills the record and writes the name (null for none). A source
// attribute would fill the power fields; none is given here.
void initThermalRecord(PRJThermalP::Record& record, const char* name);

#endif
