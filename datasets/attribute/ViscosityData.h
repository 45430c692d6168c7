#ifndef QARCORE_DATASETS_ATTRIBUTE_VISCOSITYDATA_H
#define QARCORE_DATASETS_ATTRIBUTE_VISCOSITYDATA_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/TransientMaterialGridEnums.h"

#include <vector>

namespace qardata {

class DataSet;
class Group;
class Property;

// The viscosity of a fluid as one block of its sheet: constant, or linear
// in temperature about a reference temperature. Its properties are
// registered in the owning sheet under ids counted from a base.
class ViscosityData {
public:
    enum Offset : unsigned {
        TypeOffset = 0,
        ViscosityOffset = 1,
        ViscosityUnitOffset = 2,
        CoefficientOffset = 3,
        CoefficientUnitOffset = 4,
        ReferenceOffset = 5,
        TemperatureUnitOffset = 6
    };

    ViscosityData(DataSet* owner, unsigned base);
    ViscosityData(const ViscosityData&) = delete;
    ViscosityData& operator=(const ViscosityData&) = delete;
    ~ViscosityData();

    // The valid ones of the type, the viscosity and its temperature terms.
    void addToGroup(Group& group);
    // Opens the temperature terms for the temperature-dependent law.
    void refresh();

    bool modelInitialiseViscosityType(unsigned code)
    {
        return viscosityType.modelInitialiseCVValue(static_cast<int>(code));
    }
    void modelSetViscosityType(unsigned code) { viscosityType.modelSetCVValue(static_cast<int>(code)); }
    bool modelGetModifiedViscosityType(unsigned* code) const;

    // Appends the block's search criteria (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list, unsigned base);

    CVEnum& getViscosityType() { return viscosityType; }
    NumericValue<double>& getViscosity() const { return *numbers.at(0); }
    NumericValue<double>& getCoefficient() const { return *numbers.at(1); }
    NumericValue<double>& getReferenceTemperature() const { return *numbers.at(2); }
    DynamicViscosityUnit& getViscosityUnit() { return viscosityUnit; }
    ViscosityCoefficientUnit& getCoefficientUnit() { return coefficientUnit; }
    TemperatureUnit& getTemperatureUnit() { return temperatureUnit; }

private:
    CVEnum viscosityType;
    DynamicViscosityUnit viscosityUnit;
    UnitProxy viscosityProxy;
    ViscosityCoefficientUnit coefficientUnit;
    UnitProxy coefficientProxy;
    TemperatureUnit temperatureUnit;
    UnitProxy temperatureProxy;
    rows::NumericRows numbers;
};

} // namespace qardata

#endif
