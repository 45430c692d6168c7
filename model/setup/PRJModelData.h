#ifndef QARCORE_MODEL_SETUP_PRJMODELDATA_H
#define QARCORE_MODEL_SETUP_PRJMODELDATA_H

#include <cstdint>
#include <vector>

#include "model/entity/ReferenceIdentity.h"
#include "model/setup/PRJSetupRecord.h"

// One concentration of the model: whether it is solved, the fluid it is
// carried in and whether its reverse is solved too.
struct ConcentrationEntry {
    std::uint32_t word = 0;
    std::uint32_t solveConc = 0;
    ReferenceIdentity concFluid;
    std::uint32_t reverseConc = 0;
};

// The model set-up: solution type, dimensionality, radiation, steady or
// transient, what is stored, the solar data, and the model's concentrations.
class PRJModelData : public PRJSetupRecord<PRJModelData, 172> {
public:
    // Field offsets that the project reads.
    enum Field : std::size_t {
        SolutionType = 0,
        Dimensionality = 4,
        Radiation = 8,
        SteadyTransient = 12,
        StoreMassFlux = 16,
        StoreHeatFlux = 20,
        StorePowerDensity = 32,
        StoreVisibilityDistance = 36,
        TracerSwitch = 84,
        StoreMRT = 88,
        NorthAxis = 92,
        NorthAngle = 96,
        Latitude = 104,
        DayOfYear = 112,
        SolarTime = 116,
        SolarIntensity = 124,
        SolveSolar = 132,
        Cloudiness = 144,
        SolarCalculationType = 148,
        JouleHeating = 152,
    };

    // The record with unit fields in base units.
    static Record defaultRecord();
    // The record whose unit fields follow the display units (69 entries;
    // null for base units).
    static Record defaultRecord(const std::int32_t* displayUnits);

    ~PRJModelData() override;

    // Opens the model-data section of a walk, hands each concentration
    // entry to the visitor, in order, and closes the section.
    void accept(QARVisitor& visitor) override;

    // Replaces the vector's contents by the model's concentrations, in order.
    void getEntries(std::vector<ConcentrationEntry>& entries) const;
    void addEntry(const ConcentrationEntry& entry) { entries_.push_back(entry); }
    void clearEntries() { entries_.clear(); }

    // Sets the unit fields of this record from the display units (null for
    // base units). Only the first call of the process has an effect, so
    // that a later set of units does not reinterpret stored values.
    void setupUnits(const std::int32_t* displayUnits);

private:
    std::vector<ConcentrationEntry> entries_;
};

namespace qarcore::testing {
// Lets the next unit set-up of a model-data record take effect again.
void resetModelDataUnitSetup();
}  // namespace qarcore::testing

#endif
