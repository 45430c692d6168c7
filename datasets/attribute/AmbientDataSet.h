#ifndef QARCORE_DATASETS_ATTRIBUTE_AMBIENTDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_AMBIENTDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/attribute/ConcentrationProperty.h"
#include "properties/AttachmentProperty.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of an ambient attribute, the surroundings of the model: gauge
// pressure, ambient and radiant temperature, the turbulence of the air
// coming in, a heat-transfer coefficient, the external velocity, the ambient
// value of one chosen concentration, and the transient attributes of the
// radiant and the ambient conditions.
//
// The sheet carries the ambient values of every concentration alongside,
// one entry per concentration number; the one shown is the chosen one's.
// When the whole sheet was marked edited, the attribute takes every entry
// back; otherwise only the chosen one.
class AmbientDataSet : public AttributeDataSet {
public:
    enum Id : unsigned {
        GaugePressureId = 2178,
        PressureUnitId = 2179,
        AmbientTemperatureId = 2180,
        RadiantTemperatureId = 2181,
        TemperatureUnitId = 2182,
        KineticEnergyId = 2183,
        EnergyUnitId = 2184,
        DissipationRateId = 2185,
        DissipationUnitId = 2186,
        HeatTransferCoefficientId = 2187,
        HeatTransferUnitId = 2188,
        VelocityXId = 2189,
        VelocityYId = 2190,
        VelocityZId = 2191,
        VelocityUnitId = 2192,
        RadiantTransientId = 2193,
        AmbientTransientId = 2194,
        ConcentrationChoiceId = 2195,
        AmbientConcentrationId = 2196,
        ConcentrationUnitId = 2197
    };
    // The kind of attachment the two transient choices offer.
    static constexpr unsigned TransientKind = 7;

    // The notifier resolves the transient attributes, offers the
    // concentrations and answers what the model solves; the sheet keeps it
    // only in the properties it hands it to.
    explicit AmbientDataSet(AttributeNotifierInterface* notifier);
    ~AmbientDataSet() override;

    // The valid values, a separator, the valid concentration pair, the same
    // separator again and the valid transient choices.
    void fillPropertySheet(PropertySheet* sheet) override;
    // Remembers that the whole sheet was marked edited.
    void setAllModified() override;
    // A new, empty sheet with the same notifier.
    DataSet* createNew() override;
    // Opens the turbulence values when the model solves turbulence (asked
    // every time) and the concentration part when the model solves
    // concentrations (asked once per process) and the attribute's
    // concentration was found among those offered.
    void updateEnabledStates();

    void setConcentrationValues(const std::vector<float>& values);
    void getConcentrationValues(std::vector<float>& values) const;
    bool isAllModified() const { return allModified; }
    void setConcentrationChoiceValid(bool valid) { concentrationChoiceValid = valid; }

    // Appends the search criteria of ambient attributes (owned by the
    // caller); the concentration pair only when the model solves
    // concentrations, which is asked once per process.
    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    NumericValue<double>& getGaugePressure() const { return value(GaugePressureId); }
    NumericValue<double>& getAmbientTemperature() const { return value(AmbientTemperatureId); }
    NumericValue<double>& getRadiantTemperature() const { return value(RadiantTemperatureId); }
    NumericValue<double>& getKineticEnergy() const { return value(KineticEnergyId); }
    NumericValue<double>& getDissipationRate() const { return value(DissipationRateId); }
    NumericValue<double>& getHeatTransferCoefficient() const { return value(HeatTransferCoefficientId); }
    NumericValue<double>& getVelocityX() const { return value(VelocityXId); }
    NumericValue<double>& getVelocityY() const { return value(VelocityYId); }
    NumericValue<double>& getVelocityZ() const { return value(VelocityZId); }
    NumericValue<double>& getAmbientConcentration() const { return value(AmbientConcentrationId); }
    AttachmentProperty& getRadiantTransient() { return radiantTransient; }
    AttachmentProperty& getAmbientTransient() { return ambientTransient; }
    ConcentrationProperty& getConcentrationChoice() { return concentrationChoice; }
    SplitterProperty& getSeparator() { return separator; }
    PressureUnit& getPressureUnit() { return pressureUnit; }
    TemperatureUnit& getTemperatureUnit() { return temperatureUnit; }
    SpecificEnergyUnit& getEnergyUnit() { return energyUnit; }
    SpecificPowerUnit& getDissipationUnit() { return dissipationUnit; }
    HeatXFerCoeffUnit& getHeatTransferUnit() { return heatTransferUnit; }
    VelocityUnit& getVelocityUnit() { return velocityUnit; }
    ConcentrationUnit& getConcentrationUnit() { return concentrationUnit; }

private:
    NumericValue<double>& value(unsigned id) const { return *numbers.byId(id); }

    PressureUnit pressureUnit;
    UnitProxy pressureProxy;
    TemperatureUnit temperatureUnit;
    UnitProxy temperatureProxy;
    SpecificEnergyUnit energyUnit;
    UnitProxy energyProxy;
    SpecificPowerUnit dissipationUnit;
    UnitProxy dissipationProxy;
    HeatXFerCoeffUnit heatTransferUnit;
    UnitProxy heatTransferProxy;
    VelocityUnit velocityUnit;
    UnitProxy velocityProxy;
    ConcentrationUnit concentrationUnit;
    UnitProxy concentrationProxy;
    rows::NumericRows numbers;
    AttachmentProperty radiantTransient;
    AttachmentProperty ambientTransient;
    ConcentrationProperty concentrationChoice;
    std::vector<float> concentrationValues;
    bool allModified = false;
    bool concentrationChoiceValid = false;
    // Shown twice on the sheet and never registered, so the operations on
    // every property of the sheet do not reach it.
    SplitterProperty separator;
};

} // namespace qardata

#endif
