#ifndef QARCORE_MODEL_ATTRIBUTES_PRJFLUIDP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJFLUIDP_H

#include <cstdint>

#include "model/attributes/PRJProperty.h"

// The fluid attribute: the fluid that fills the domain or a region, with the
// models of its density and viscosity (0 constant, 1 varying), which decide
// whether the solver stores density and viscosity fields.
class PRJFluidP : public PRJProperty {
public:
    static constexpr std::uint32_t typeCode = 1;

    PRJFluidP() = default;

    std::uint32_t getType() const override { return typeCode; }
    void accept(QARVisitor& visitor) override;
    PRJFluidP* clone() const override { return new PRJFluidP(*this); }

    std::int32_t getDensityType() const { return densityType_; }
    std::int32_t getViscosityType() const { return viscosityType_; }
    void setDensityType(std::int32_t type) { densityType_ = type; }
    void setViscosityType(std::int32_t type) { viscosityType_ = type; }

private:
    std::int32_t densityType_ = 0;
    std::int32_t viscosityType_ = 0;
};

#endif
