#ifndef QARCORE_MODEL_SETUP_PRJMODELDATA_H
#define QARCORE_MODEL_SETUP_PRJMODELDATA_H

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "model/attributes/CountedRef.h"
#include "core/DisplayUnitRecord.h"
#include "model/setup/PRJSetupRecord.h"

class PRJFluidP;

namespace qardata {
class DataSet;
class ModelSetupDataChangeRecord;
}  // namespace qardata

// The model set-up: solution type, dimensionality, radiation, steady or
// transient, what the solver stores, the solar and visibility inputs, and
// the model's fifteen concentrations (numbered 1 to 15), each with the
// fluid that carries it. The plain record (172 bytes) is kept whole; the
// concentrations travel apart from it, one 64-byte record each.
class PRJModelData : public PRJSetupRecord<PRJModelData, 172> {
public:
    static constexpr std::uint32_t concentrationCount = 15;
    using ConcentrationRecord = CountedRef::Record;

    // Field offsets of the record.
    enum Field : std::size_t {
        SolutionType = 0,
        // 0 two-dimensional, any other value three-dimensional.
        Dimensionality = 4,
        // 0 on, 1 off, 2 on with high accuracy.
        Radiation = 8,
        SteadyTransient = 12,
        StoreMassFlux = 16,
        StoreHeatFlux = 20,
        StoreGradT = 24,
        StoreBnAndSc = 28,
        StorePowerDensity = 32,
        StoreVisibilityDistance = 36,
        MaxVisibilityDistance = 40,
        VisibilityLengthUnit = 44,
        ExtinctionType = 48,
        ExtinctionInEffect = 52,
        ExtinctionUnitWord = 56,
        UserExtinction = 60,
        ExtinctionUnit = 64,
        ProportionalityType = 68,
        ProportionalityInEffect = 72,
        UserProportionality = 76,
        VisibilityConcentration = 80,
        TracerSwitch = 84,
        StoreMRT = 88,
        NorthAxis = 92,
        NorthAngle = 96,
        AngleUnit = 100,
        Latitude = 104,
        DayOfYear = 112,
        SolarTime = 116,
        SolarTimeUnit = 120,
        SolarIntensity = 124,
        SolarIntensityUnit = 128,
        SolveSolar = 132,
        StoreSurfaceTemperatures = 136,
        Cloudiness = 144,
        SolarCalculationType = 148,
        JouleHeating = 152,
        StoreLMA = 156,
        RecirculationRatio = 160,
        Calculate = 164,
        SubGroups = 168,
    };

    // The values of a new model and the fifteen concentrations, none
    // solved, without fluid.
    PRJModelData();
    // The record and the fifteen concentrations.
    explicit PRJModelData(const Record& record);
    // The record, and concentration k carries the k-th fluid (null for
    // none). The model has fifteen concentrations: fluids past the
    // fifteenth have no concentration to carry and are not taken.
    PRJModelData(const Record& record, const std::vector<PRJFluidP*>& fluids);
    PRJModelData(const PRJModelData&) = delete;
    PRJModelData& operator=(const PRJModelData&) = delete;
    ~PRJModelData() override;

    // The project's initial record with unit fields in base units.
    static Record defaultRecord();
    // The project's initial record whose unit fields follow the display
    // units (null for base units).
    static Record defaultRecord(const DisplayUnitRecord* displayUnits);
    // The record of a new model data.
    static Record newRecord();

    std::int32_t getSolutionType() const { return record_.getInt32(SolutionType); }
    bool isTransient() const { return record_.getInt32(SteadyTransient) == 1; }
    bool isTwoDimensional() const { return record_.getInt32(Dimensionality) == 0; }
    bool isJouleHeatingOn() const { return record_.getInt32(JouleHeating) == 1; }

    // Opens the model-data section of a walk, hands each concentration to
    // the visitor in number order, and closes the section.
    void accept(QARVisitor& visitor) override;

    // Concentrations. A number outside 1 to 15 names none: the setters
    // refuse it (false, nothing counted), the queries answer with nothing.
    //
    // The concentration of the record's number takes the record's solve
    // and reverse flags and the fluid (null for none); the fluid it had is
    // released, the new one counted.
    bool setConcentration(const ConcentrationRecord& record, PRJFluidP* fluid);
    bool setConcentration(std::uint32_t number, std::uint32_t solve, PRJFluidP* fluid, std::uint32_t reverse);
    // Replaces the list's contents by the record of every concentration,
    // in number order.
    void getEntries(std::vector<ConcentrationRecord>& records) const;
    // The concentration's record; outside 1 to 15 the number with every
    // other field zero.
    ConcentrationRecord getConcentrationRecord(std::uint32_t number) const;
    PRJFluidP* getConcentrationFluid(std::uint32_t number) const;
    void clearConcentrationFluid(std::uint32_t number);
    // Deletes every concentration (the project does so before it goes,
    // while the fluids still exist), releasing their fluids.
    void clearEntries() { entries_.clear(); }
    // Appends concentrations until there are fifteen.
    void fillConcentrations();
    std::size_t getConcentrationCount() const { return entries_.size(); }
    CountedRef* getConcentration(std::uint32_t number) const;

    // Sets the unit fields of this record from the display units (null for
    // base units). Only the first call of the process has an effect, so
    // that a later set of units does not reinterpret stored values.
    void setupUnits(const std::int32_t* displayUnits);

    std::ostream& dump(std::ostream& out) const;

    // Sheets. Fills write through the properties' initialise; applies take
    // only what the user changed, give the old sheet the previous value and
    // tell the sheet's set-up observer when anything changed.
    void initialiseModelDataSet(qardata::DataSet* dataSet);
    void applyModelDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                           qardata::ModelSetupDataChangeRecord* change);
    // The transient switch of the overall transient sheet.
    void initialiseTransientFlag(qardata::DataSet* dataSet);
    void applyTransientFlag(qardata::DataSet* newData, qardata::DataSet* oldData,
                            qardata::ModelSetupDataChangeRecord* change);
    void initialiseSolarDataSet(qardata::DataSet* dataSet);
    void applySolarDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                           qardata::ModelSetupDataChangeRecord* change);
    void initialiseVisibilityDataSet(qardata::DataSet* dataSet);
    void applyVisibilityDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                                qardata::ModelSetupDataChangeRecord* change);
    void initialiseConcentrationsDataSet(qardata::DataSet* dataSet);
    // Appends the record of every concentration whose row changed.
    void applyConcentrationsDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                                    std::vector<ConcentrationRecord>& changed);

private:
    void createConcentrations();
    // Sets the constant and the coefficient in effect from their kinds.
    void updateVisibilityValues();

    std::vector<std::unique_ptr<CountedRef>> entries_;
};

namespace qarcore::testing {
// Lets the next unit set-up of a model-data record take effect again.
void resetModelDataUnitSetup();
}  // namespace qarcore::testing

#endif
