#ifndef QARCORE_DATASETS_ATTRIBUTE_SOURCEOPTIONDATA_H
#define QARCORE_DATASETS_ATTRIBUTE_SOURCEOPTIONDATA_H

#include "properties/AttachmentProperty.h"
#include "properties/NumericValue.h"
#include "properties/Value.h"
#include "properties/enums/SourceResistanceEnums.h"

#include <array>
#include <cstddef>
#include <string>

class AttributeNotifierInterface;

namespace qardata {

class DataSet;
class Group;
class SourceCurveDataSet;
class UnitProxy;

// The settings of a source of one solved quantity on the source sheet:
// whether it is active, how it is given (per volume, per area, as a total,
// linear in the quantity, as a fixed value of it, or for temperature as a
// power-temperature curve), the number for each way and the transient
// attribute that varies it. The sheet keeps one block per quantity; the
// source attribute reaches the members directly.
class SourceOptionData {
public:
    // Ten consecutive ids from the base, in member order. The member names
    // the block's quantity in each member's second name string. Any unit
    // proxy may be null: the value is then a pure number.
    SourceOptionData(DataSet* owner, unsigned baseId, AttributeNotifierInterface* notifier, unsigned variableCode,
                     UnitProxy* fixedValueUnit, UnitProxy* sourceAreaUnit, UnitProxy* sourceVolumeUnit,
                     UnitProxy* totalSourceUnit, UnitProxy* valueUnit, UnitProxy* coefficientUnit,
                     std::string quantityName);
    SourceOptionData(const SourceOptionData&) = delete;
    SourceOptionData& operator=(const SourceOptionData&) = delete;
    ~SourceOptionData();

    // Takes the values that the quantity's option list does not offer off
    // the sheet: no fixed value of pressure, no linear source of potential.
    void hideUnofferedValues();
    void disableAll();

    // Each enables activate, and while it is on, the option, the transient
    // attachment and the values of the chosen option; an option the kind
    // does not accept switches the whole block off.
    void updatePressureStates();
    void updateVelocityStates();
    // The curve, when given, is enabled for the non-linear option.
    void updateTemperatureStates(SourceCurveDataSet* curve);
    void updateKineticEnergyStates();
    void updateDissipationStates();
    void updateConcentrationStates();
    void updatePotentialStates();

    // Appends the valid members in order; the temperature block also
    // appends the curve's graph before its transient attachment.
    void appendValidProperties(Group& group, SourceCurveDataSet* curve);

    unsigned getVariableCode() const { return variableCode; }

    const unsigned variableCode;
    Value<bool> activate;
    SourceOptionEnum option;
    NumericValue<double> fixedValue;
    NumericValue<double> sourceArea;
    NumericValue<double> sourceVolume;
    NumericValue<double> totalSource;
    NumericValue<double> value;
    NumericValue<double> coefficient;
    Value<bool> applyTransientToCoeff;
    AttachmentProperty transientAttribute;

    static constexpr std::size_t memberCount = 10;

private:
    // The members in their order of registration and display.
    std::array<Property*, memberCount> members();
    void updateStates(unsigned acceptedOptions, SourceCurveDataSet* curve);
};

} // namespace qardata

#endif
