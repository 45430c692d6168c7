#ifndef QARCORE_DATASETS_ATTRIBUTE_CONDUCTIVITYDATA_H
#define QARCORE_DATASETS_ATTRIBUTE_CONDUCTIVITYDATA_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/TransientMaterialGridEnums.h"

#include <string>
#include <utility>
#include <vector>

namespace qardata {

class DataSet;
class Group;
class Property;

// The thermal conductivity of a solid or a fluid as one block of a sheet:
// how it is given (constant, linear in temperature, or per axis) and the
// values of each way. The block's properties are registered in the owning
// sheet under ids counted from a base the owner passes, so that the
// material and the fluid sheet can each place it where their ids allow.
//
// The model forwarders of each part (modelInitialise…, modelSet…,
// modelGetModified…) are how the attribute objects fill the block, record
// their previous values and read back the user's edits: numbers in the base
// unit, unit choices by unit index.

// A conductivity that does not depend on temperature.
class ConstantConductivityData {
public:
    ConstantConductivityData(DataSet* owner, unsigned base);
    ConstantConductivityData(const ConstantConductivityData&) = delete;
    ConstantConductivityData& operator=(const ConstantConductivityData&) = delete;
    ~ConstantConductivityData();

    void addToGroup(Group& group);
    void setEnabled(bool enabled);

    bool modelInitialiseConductivity(double v) { return getConductivity().initialise(v); }
    void modelSetConductivity(double v) { getConductivity().setModifiedValue(v); }
    bool modelGetModifiedConductivity(double* out) const { return out && getConductivity().getModifiedValue(*out); }
    bool modelInitialiseConductivityUnit(unsigned index) { return conductivityUnit.initialise(index); }
    void modelSetConductivityUnit(unsigned index) { conductivityUnit.setModifiedValue(index); }
    bool modelGetModifiedConductivityUnit(unsigned* out) const
    {
        return out && conductivityUnit.getModifiedValue(*out);
    }

    // Appends the conductivity's search criterion (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list, unsigned base);

    NumericValue<double>& getConductivity() const { return *numbers.at(0); }
    ConductivityUnit& getConductivityUnit() { return conductivityUnit; }

private:
    ConductivityUnit conductivityUnit;
    UnitProxy conductivityProxy;
    rows::NumericRows numbers;
};

// A conductivity that changes linearly with temperature about a reference
// temperature; its constant part is the conductivity at that temperature.
class TemperatureDependentConductivityData : public ConstantConductivityData {
public:
    TemperatureDependentConductivityData(DataSet* owner, unsigned base);
    ~TemperatureDependentConductivityData();

    void addToGroup(Group& group);
    void setEnabled(bool enabled);
    // The coefficient and the reference temperature only.
    void setTemperatureTermsEnabled(bool enabled);

    bool modelInitialiseCoefficient(double v) { return getCoefficient().initialise(v); }
    void modelSetCoefficient(double v) { getCoefficient().setModifiedValue(v); }
    bool modelGetModifiedCoefficient(double* out) const { return out && getCoefficient().getModifiedValue(*out); }
    bool modelInitialiseCoefficientUnit(unsigned index) { return coefficientUnit.initialise(index); }
    void modelSetCoefficientUnit(unsigned index) { coefficientUnit.setModifiedValue(index); }
    bool modelGetModifiedCoefficientUnit(unsigned* out) const
    {
        return out && coefficientUnit.getModifiedValue(*out);
    }
    bool modelInitialiseReferenceTemperature(double v) { return getReferenceTemperature().initialise(v); }
    void modelSetReferenceTemperature(double v) { getReferenceTemperature().setModifiedValue(v); }
    bool modelGetModifiedReferenceTemperature(double* out) const
    {
        return out && getReferenceTemperature().getModifiedValue(*out);
    }
    bool modelInitialiseTemperatureUnit(unsigned index) { return temperatureUnit.initialise(index); }
    void modelSetTemperatureUnit(unsigned index) { temperatureUnit.setModifiedValue(index); }
    bool modelGetModifiedTemperatureUnit(unsigned* out) const
    {
        return out && temperatureUnit.getModifiedValue(*out);
    }

    // The conductivity's criterion, then the coefficient's and the
    // reference temperature's.
    static void getFindPropertyList(std::vector<Property*>& list, unsigned base);

    NumericValue<double>& getCoefficient() const { return *numbers.at(0); }
    NumericValue<double>& getReferenceTemperature() const { return *numbers.at(1); }
    ConductivityCoefficientUnit& getCoefficientUnit() { return coefficientUnit; }
    TemperatureUnit& getTemperatureUnit() { return temperatureUnit; }

private:
    ConductivityCoefficientUnit coefficientUnit;
    UnitProxy coefficientProxy;
    TemperatureUnit temperatureUnit;
    UnitProxy temperatureProxy;
    rows::NumericRows numbers;
};

// Three conductivities, one per axis, shown in one unit of their own. That
// unit is registered under the fixed id 10 whatever the base, so a sheet
// must keep id 10 free for it.
class OrthotropicConductivityData {
public:
    static constexpr unsigned UnitId = 10;

    OrthotropicConductivityData(DataSet* owner, unsigned base);
    OrthotropicConductivityData(const OrthotropicConductivityData&) = delete;
    OrthotropicConductivityData& operator=(const OrthotropicConductivityData&) = delete;
    ~OrthotropicConductivityData();

    void addToGroup(Group& group);
    void setEnabled(bool enabled);
    void setUnitSecondName(std::string name) { conductivityUnit.setVariableName(std::move(name)); }

    bool modelInitialiseKX(double v) { return getKX().initialise(v); }
    void modelSetKX(double v) { getKX().setModifiedValue(v); }
    bool modelGetModifiedKX(double* out) const { return out && getKX().getModifiedValue(*out); }
    bool modelInitialiseKY(double v) { return getKY().initialise(v); }
    void modelSetKY(double v) { getKY().setModifiedValue(v); }
    bool modelGetModifiedKY(double* out) const { return out && getKY().getModifiedValue(*out); }
    bool modelInitialiseKZ(double v) { return getKZ().initialise(v); }
    void modelSetKZ(double v) { getKZ().setModifiedValue(v); }
    bool modelGetModifiedKZ(double* out) const { return out && getKZ().getModifiedValue(*out); }
    bool modelInitialiseConductivityUnit(unsigned index) { return conductivityUnit.initialise(index); }
    void modelSetConductivityUnit(unsigned index) { conductivityUnit.setModifiedValue(index); }
    bool modelGetModifiedConductivityUnit(unsigned* out) const
    {
        return out && conductivityUnit.getModifiedValue(*out);
    }

    // The three axis criteria, shown in a unit choice of their own.
    static void getFindPropertyList(std::vector<Property*>& list, unsigned base);

    NumericValue<double>& getKX() const { return *numbers.at(0); }
    NumericValue<double>& getKY() const { return *numbers.at(1); }
    NumericValue<double>& getKZ() const { return *numbers.at(2); }
    ConductivityUnit& getConductivityUnit() { return conductivityUnit; }

private:
    ConductivityUnit conductivityUnit;
    UnitProxy conductivityProxy;
    rows::NumericRows numbers;
};

class ConductivityData {
public:
    // The variant selects the ways offered (CVEnum): 0 constant and
    // temperature dependent, 1 also per axis, 2 also as a resistance.
    ConductivityData(DataSet* owner, unsigned base, unsigned variant);
    ConductivityData(const ConductivityData&) = delete;
    ConductivityData& operator=(const ConductivityData&) = delete;
    ~ConductivityData();

    // Enables the values of the chosen way and disables the others; with no
    // way chosen (unset, differing or not valid) every value is disabled.
    void refresh();
    // The type, the axis values, then the conductivity and its temperature
    // terms, whether valid or not: the block always shows all seven.
    void addToGroup(Group& group);

    TemperatureDependentConductivityData* getTemperatureDependentData() { return &temperatureDependent; }
    OrthotropicConductivityData* getOrthotropicData() { return &orthotropic; }
    CVEnum& getConductivityType() { return conductivityType; }

    bool modelInitialiseConductivityType(unsigned code)
    {
        return conductivityType.modelInitialiseCVValue(static_cast<int>(code));
    }
    void modelSetConductivityType(unsigned code) { conductivityType.modelSetCVValue(static_cast<int>(code)); }
    bool modelGetModifiedConductivityType(unsigned* code) const;

    // The type's criterion, the temperature-dependent criteria and, where
    // the variant offers it, the axis criteria.
    static void getFindPropertyList(std::vector<Property*>& list, unsigned base, unsigned variant);

private:
    CVEnum conductivityType;
    TemperatureDependentConductivityData temperatureDependent;
    OrthotropicConductivityData orthotropic;
};

} // namespace qardata

#endif
