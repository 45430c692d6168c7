/*
 * Defines one small class per physical quantity that can be shown in different units. Each passes
 * itself and its quantity code to a shared template, which fetches the property name and symbols
 * from the table in Units.cpp and supplies cloning and the item list. The selected index, held in
 * the base class, picks both the symbol in that list and the unit used for conversion. A new
 * quantity therefore needs a code, a table row, an entry in the unit-class map and a class here,
 * all agreeing on the order of units.
 */
#ifndef QARCORE_PROPERTIES_UNITS_H
#define QARCORE_PROPERTIES_UNITS_H

#include "properties/UnitEnum.h"

#include <string>
#include <utility>
#include <vector>

namespace qardata {

namespace detail {
// The symbols of a quantity's unit choice, in index order.
const char* const* unitKeywords(unsigned unitType, unsigned& count);
// The property name a quantity's unit choice is listed under.
const char* unitPropertyName(unsigned unitType);
} // namespace detail

// What every unit class shares: its name, code and symbol list come from
// one table row, selected by its quantity code. The list is class-wide,
// built on first use and shared by every instance and copy.
template <typename Derived, unsigned Type>
class UnitChoice : public UnitEnum {
public:
    // The name comes from a free function keyed by the template argument, since no virtual call
    // could reach the derived class while its bases are still being built.
    explicit UnitChoice(unsigned initialIndex)
        : UnitEnum(detail::unitPropertyName(Type), initialIndex, Type) {}

    // The cast holds only if Derived is the class that inherits from this very instantiation. The
    // copy is made with new and belongs to the caller. A class derived further from, say,
    // LengthUnit would need its own clone, or it would be copied as a plain LengthUnit.
    Property* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }

    // The length of this list also limits conversion: UnitEnum refuses an index at or past its end
    // with code 3, leaving the value unchanged.
    std::vector<EnumValueItem>* getItems() const override {
        // Each instantiation has its own static list, so quantities never mix their symbols. The
        // fill below takes no lock and relies on one caller at a time.
        static std::vector<EnumValueItem> items;
        if (items.empty()) {
            unsigned count = 0;
            const char* const* keywords = detail::unitKeywords(Type, count);
            fillItems(items, keywords, count);
        }
        // The pointer is not const although the method is: a change made through it shows in every
        // object of the class. Callers must not delete it.
        return &items;
    }

protected:
    // Takes a name in place of the table's. Inherited constructors keep their access, so the using
    // declarations below do not open this one to outside code; LengthUnit and TimeUnit each
    // declare a public one that forwards here.
    UnitChoice(std::string name, unsigned initialIndex)
        : UnitEnum(std::move(name), initialIndex, Type) {}
};

// Heat, power and electricity.
class ConductivityUnit : public UnitChoice<ConductivityUnit, UnitEnum::Conductivity> { public: using UnitChoice::UnitChoice; };
class HeatXFerCoeffUnit : public UnitChoice<HeatXFerCoeffUnit, UnitEnum::HeatXFerCoeff> { public: using UnitChoice::UnitChoice; };
class TemperatureUnit : public UnitChoice<TemperatureUnit, UnitEnum::Temperature> { public: using UnitChoice::UnitChoice; };
class ConductivityCoefficientUnit : public UnitChoice<ConductivityCoefficientUnit, UnitEnum::ConductivityCoefficient> { public: using UnitChoice::UnitChoice; };
class PowerUnit : public UnitChoice<PowerUnit, UnitEnum::Power> { public: using UnitChoice::UnitChoice; };
// Offers three symbols, so index 3 or higher is refused even where the conversion class has such a
// unit.
class ResistanceUnit : public UnitChoice<ResistanceUnit, UnitEnum::Resistance> { public: using UnitChoice::UnitChoice; };
// Adding a third symbol here would select the third unit of the electrical capacitance class,
// which is not a thermal one.
class ThermalCapacitanceUnit : public UnitChoice<ThermalCapacitanceUnit, UnitEnum::ThermalCapacitance> { public: using UnitChoice::UnitChoice; };
class SpecificHeatUnit : public UnitChoice<SpecificHeatUnit, UnitEnum::SpecificHeat> { public: using UnitChoice::UnitChoice; };
// The symbols are those of resistivity, not of resistance: 1 Ohm m is 100,000,000 micro Ohm cm.
class ElectricalResistanceUnit : public UnitChoice<ElectricalResistanceUnit, UnitEnum::ElectricalResistance> { public: using UnitChoice::UnitChoice; };
class ElectricalResistanceCoeffUnit : public UnitChoice<ElectricalResistanceCoeffUnit, UnitEnum::ElectricalResistanceCoeff> { public: using UnitChoice::UnitChoice; };
class CurrentUnit : public UnitChoice<CurrentUnit, UnitEnum::Current> { public: using UnitChoice::UnitChoice; };
// The last three symbols change both current and area: 1,000,000 A/m^2 is 1 A/mm^2 or 1000
// mA/mm^2.
class CurrentDensityUnit : public UnitChoice<CurrentDensityUnit, UnitEnum::CurrentDensity> { public: using UnitChoice::UnitChoice; };
class CurrentPerVolumeUnit : public UnitChoice<CurrentPerVolumeUnit, UnitEnum::CurrentPerVolume> { public: using UnitChoice::UnitChoice; };
// Kept apart from TemperatureUnit because a difference has no zero offset: a difference of 10
// degrees Celsius is 18 degrees Fahrenheit, while a temperature of 10 degrees Celsius is 50
// degrees Fahrenheit.
class TemperatureDifferenceUnit : public UnitChoice<TemperatureDifferenceUnit, UnitEnum::TemperatureDifference> { public: using UnitChoice::UnitChoice; };
class PowerAreaUnit : public UnitChoice<PowerAreaUnit, UnitEnum::PowerArea> { public: using UnitChoice::UnitChoice; };
class VoltageUnit : public UnitChoice<VoltageUnit, UnitEnum::Voltage> { public: using UnitChoice::UnitChoice; };
class PowerVolumeUnit : public UnitChoice<PowerVolumeUnit, UnitEnum::PowerVolume> { public: using UnitChoice::UnitChoice; };
class HeatXFerCoeffTimesAreaUnit : public UnitChoice<HeatXFerCoeffTimesAreaUnit, UnitEnum::HeatXFerCoeffTimesArea> { public: using UnitChoice::UnitChoice; };
class ReciprocalOfHeatTransferCoefficientUnit : public UnitChoice<ReciprocalOfHeatTransferCoefficientUnit, UnitEnum::ReciprocalOfHeatTransferCoefficient> { public: using UnitChoice::UnitChoice; };
// Per kelvin and per degree Celsius are equal in size, so indexes 0 and 1 differ only in the
// symbol shown.
class ExpansivityUnit : public UnitChoice<ExpansivityUnit, UnitEnum::Expansivity> { public: using UnitChoice::UnitChoice; };
class PowerDissipationUnit : public UnitChoice<PowerDissipationUnit, UnitEnum::PowerDissipation> { public: using UnitChoice::UnitChoice; };
class PowerDissipationAreaUnit : public UnitChoice<PowerDissipationAreaUnit, UnitEnum::PowerDissipationArea> { public: using UnitChoice::UnitChoice; };
class PowerDissipationVolumeUnit : public UnitChoice<PowerDissipationVolumeUnit, UnitEnum::PowerDissipationVolume> { public: using UnitChoice::UnitChoice; };
class SpecificEnergyUnit : public UnitChoice<SpecificEnergyUnit, UnitEnum::SpecificEnergy> { public: using UnitChoice::UnitChoice; };
class SpecificExtinctionCoeffUnit : public UnitChoice<SpecificExtinctionCoeffUnit, UnitEnum::SpecificExtinctionCoeff> { public: using UnitChoice::UnitChoice; };
class SpecificPowerUnit : public UnitChoice<SpecificPowerUnit, UnitEnum::SpecificPower> { public: using UnitChoice::UnitChoice; };
class ElectricalResistanceAreaUnit : public UnitChoice<ElectricalResistanceAreaUnit, UnitEnum::ElectricalResistanceArea> { public: using UnitChoice::UnitChoice; };

// Geometry, time, motion and flow.
class LengthUnit : public UnitChoice<LengthUnit, UnitEnum::Length> {
public:
    using UnitChoice::UnitChoice;
    // Data sets show several lengths or times under names of their own.
    LengthUnit(std::string name, unsigned initialIndex) : UnitChoice(std::move(name), initialIndex) {}
};
class AngleUnit : public UnitChoice<AngleUnit, UnitEnum::Angle> { public: using UnitChoice::UnitChoice; };
class PressureUnit : public UnitChoice<PressureUnit, UnitEnum::Pressure> { public: using UnitChoice::UnitChoice; };
class VolRateUnit : public UnitChoice<VolRateUnit, UnitEnum::VolRate> { public: using UnitChoice::UnitChoice; };
class VolumeRateOverPowerUnit : public UnitChoice<VolumeRateOverPowerUnit, UnitEnum::VolumeRateOverPower> { public: using UnitChoice::UnitChoice; };
class AngularVelocityUnit : public UnitChoice<AngularVelocityUnit, UnitEnum::AngularVelocity> { public: using UnitChoice::UnitChoice; };
// With "dB" as its single symbol, only index 0 converts, from the base unit to itself.
class NoiseUnit : public UnitChoice<NoiseUnit, UnitEnum::Noise> { public: using UnitChoice::UnitChoice; };
class DensityUnit : public UnitChoice<DensityUnit, UnitEnum::Density> { public: using UnitChoice::UnitChoice; };
// Symbols follow the order of LengthUnit, but the factors are inverted: 1 1/m is 0.001 1/mm, while
// 1 m is 1000 mm.
class InverseLengthUnit : public UnitChoice<InverseLengthUnit, UnitEnum::InverseLength> { public: using UnitChoice::UnitChoice; };
class AccelerationUnit : public UnitChoice<AccelerationUnit, UnitEnum::Acceleration> { public: using UnitChoice::UnitChoice; };
class AreaUnit : public UnitChoice<AreaUnit, UnitEnum::Area> { public: using UnitChoice::UnitChoice; };
// The first two symbols are the same mass ratio, so only "ppm" changes the number: 0.002 kg/kg is
// 2000 ppm.
class ConcentrationUnit : public UnitChoice<ConcentrationUnit, UnitEnum::Concentration> { public: using UnitChoice::UnitChoice; };
class DiffusivityUnit : public UnitChoice<DiffusivityUnit, UnitEnum::Diffusivity> { public: using UnitChoice::UnitChoice; };
class DynamicViscosityUnit : public UnitChoice<DynamicViscosityUnit, UnitEnum::DynamicViscosity> { public: using UnitChoice::UnitChoice; };
class ViscosityCoefficientUnit : public UnitChoice<ViscosityCoefficientUnit, UnitEnum::ViscosityCoefficient> { public: using UnitChoice::UnitChoice; };
class MassUnit : public UnitChoice<MassUnit, UnitEnum::Mass> { public: using UnitChoice::UnitChoice; };
class VelocityUnit : public UnitChoice<VelocityUnit, UnitEnum::Velocity> { public: using UnitChoice::UnitChoice; };
class TimeUnit : public UnitChoice<TimeUnit, UnitEnum::Time> {
public:
    using UnitChoice::UnitChoice;
    // Data sets show several lengths or times under names of their own.
    TimeUnit(std::string name, unsigned initialIndex) : UnitChoice(std::move(name), initialIndex) {}
};
class MassFlowratePerAreaUnit : public UnitChoice<MassFlowratePerAreaUnit, UnitEnum::MassFlowratePerArea> { public: using UnitChoice::UnitChoice; };
class MassFlowratePerVolumeUnit : public UnitChoice<MassFlowratePerVolumeUnit, UnitEnum::MassFlowratePerVolume> { public: using UnitChoice::UnitChoice; };
class ForceVolumeUnit : public UnitChoice<ForceVolumeUnit, UnitEnum::ForceVolume> { public: using UnitChoice::UnitChoice; };
class ForceUnit : public UnitChoice<ForceUnit, UnitEnum::Force> { public: using UnitChoice::UnitChoice; };
class PressureCoefficientUnit : public UnitChoice<PressureCoefficientUnit, UnitEnum::PressureCoefficient> { public: using UnitChoice::UnitChoice; };
class MassFlowrateUnit : public UnitChoice<MassFlowrateUnit, UnitEnum::MassFlowrate> { public: using UnitChoice::UnitChoice; };
// Index for index the reciprocals of TimeUnit's symbols, so 1 1/s is 60 1/min at index 2.
class ReciprocalOfTimeUnit : public UnitChoice<ReciprocalOfTimeUnit, UnitEnum::ReciprocalOfTime> { public: using UnitChoice::UnitChoice; };

// The degree sign is the single byte 0xB0 in every keyword: texts typed in
// another encoding of it do not match a unit.
std::string getDegreesCelsiusSymbol();
// Equals the symbol at index 1 of both TemperatureUnit and TemperatureDifferenceUnit byte for
// byte, so it can be compared with them directly.
std::string getDegreesFahrenheitSymbol();
// UTF-8 writes this sign as two bytes, 0xC2 0xB0, so such text has to be converted before it is
// compared with a symbol.
std::string getDegreeSymbol();

} // namespace qardata

#endif
