/*
 * Builds one quantity's block of source settings, ten properties with consecutive ids, and derives
 * which of them can be edited. The constructor registers the members with the owning sheet and
 * then clears the valid flag of values the quantity does not offer; appendValidProperties lists
 * members by that flag. The enabled flags are separate: the per-quantity update methods hand
 * updateStates a bit mask of accepted options, and it enables what the stored option needs.
 * Outside its all-off case updateStates only switches flags on, so flags left from an earlier
 * option stay set unless disableAll runs first.
 */
#include "datasets/attribute/SourceOptionData.h"

#include "datasets/curves/SourceCurveDataSet.h"
#include "properties/DataSet.h"
#include "properties/Group.h"

#include <initializer_list>
#include <utility>

namespace qardata {

namespace {
constexpr unsigned boolType = 2;
constexpr unsigned doubleType = 4;
constexpr unsigned transientKind = 7;

// These are solver variable codes, not quantity indexes: temperature is code 7 here but entry 4 on
// the sheet. They must match the codes in the quantity table of SourceProperty.
constexpr unsigned pressureCode = 1;
constexpr unsigned temperatureCode = 7;
constexpr unsigned potentialCode = 104;

// The option codes (stored indexes of the option choice).
enum Option : unsigned { Volume = 0, Area = 1, Total = 2, Linear = 3, Fixed = 4, NonLinear = 5 };

// Packs option codes into a mask in which bit n stands for code n, so {Volume, Area, Total, Fixed}
// gives 1 + 2 + 4 + 16 = 23.
constexpr unsigned accepts(std::initializer_list<unsigned> options)
{
    unsigned mask = 0;
    for (unsigned o : options)
        mask |= 1u << o;
    return mask;
}

// The masks and hideUnofferedValues must agree: pressure lacks Fixed here and loses fixedValue
// there, and potential lacks Linear here and loses value and coefficient there.
constexpr unsigned pressureOptions = accepts({Volume, Area, Total, Linear});
constexpr unsigned transportOptions = accepts({Volume, Area, Total, Linear, Fixed});
constexpr unsigned temperatureOptions = accepts({Volume, Area, Total, Linear, Fixed, NonLinear});
constexpr unsigned potentialOptions = accepts({Volume, Area, Total, Fixed});
} // namespace

SourceOptionData::SourceOptionData(DataSet* owner, unsigned base, AttributeNotifierInterface* notifier,
                                   unsigned code, UnitProxy* fixedValueUnit, UnitProxy* sourceAreaUnit,
                                   UnitProxy* sourceVolumeUnit, UnitProxy* totalSourceUnit, UnitProxy* valueUnit,
                                   UnitProxy* coefficientUnit, std::string quantityName)
    : variableCode(code), activate("activate", boolType, base, false), option("option", base + 1),
      fixedValue("fixedValue", doubleType, base + 2, 0.0, fixedValueUnit),
      sourceArea("sourceArea", doubleType, base + 3, 0.0, sourceAreaUnit),
      sourceVolume("sourceVolume", doubleType, base + 4, 0.0, sourceVolumeUnit),
      totalSource("totalSource", doubleType, base + 5, 0.0, totalSourceUnit),
      value("value", doubleType, base + 6, 0.0, valueUnit),
      coefficient("coefficient", doubleType, base + 7, 0.0, coefficientUnit),
      applyTransientToCoeff("applyTransientToCoeff", boolType, base + 8, false),
      transientAttribute("transientAttribute", notifier, transientKind, base + 9)
{
    // Without an owner the members are still named, just not registered.
    for (Property* p : members()) {
        if (owner)
            owner->insertProperty(p);
        p->setVariableName(quantityName);
    }
    hideUnofferedValues();
}

SourceOptionData::~SourceOptionData() = default;

std::array<Property*, SourceOptionData::memberCount> SourceOptionData::members()
{
    // The order matters: appendValidProperties relies on the transient attribute being last. The
    // list must also fill all memberCount places, because a missing entry would become a null
    // pointer that the loops dereference.
    return {&activate, &option, &fixedValue, &sourceArea, &sourceVolume, &totalSource,
            &value, &coefficient, &applyTransientToCoeff, &transientAttribute};
}

void SourceOptionData::hideUnofferedValues()
{
    if (variableCode == pressureCode) {
        fixedValue.setValid(false);
    } else if (variableCode == potentialCode) {
        value.setValid(false);
        coefficient.setValid(false);
    }
}

void SourceOptionData::disableAll()
{
    for (Property* p : members())
        p->setEnabled(false);
}

void SourceOptionData::updateStates(unsigned acceptedOptions, SourceCurveDataSet* curve)
{
    // Activation is enabled before its value is read, so a block that is switched off can be
    // switched on again.
    activate.setEnabled(true);
    if (!activate.getStoredValue())
        return;
    option.setEnabled(true);
    transientAttribute.setEnabled(true);
    // The range test has to come before the shift, since shifting a 32-bit value by 32 or more is
    // undefined. For example, Fixed is code 4, bit 16: the pressure mask 15 does not contain it,
    // while the potential mask 23 does.
    const unsigned code = option.getStoredValue();
    // A stored option this kind does not offer (or no option at all, from
    // a damaged record) leaves nothing editable but the activation, which
    // the all-off case switches off too.
    if (code >= 32 || (acceptedOptions & (1u << code)) == 0) {
        disableAll();
        return;
    }
    switch (code) {
    case Volume:
        sourceVolume.setEnabled(true);
        break;
    case Area:
        sourceArea.setEnabled(true);
        break;
    case Total:
        totalSource.setEnabled(true);
        break;
    case Linear:
        value.setEnabled(true);
        coefficient.setEnabled(true);
        applyTransientToCoeff.setEnabled(true);
        break;
    case Fixed:
        fixedValue.setEnabled(true);
        break;
    // Reached only through updateTemperatureStates, whose mask alone has bit 5. No number of this
    // block is enabled, as the curve supplies the source; with a null curve only activate, option
    // and the transient attribute are on.
    case NonLinear:
        if (curve)
            curve->enableCurve(true);
        break;
    default:
        break;
    }
}

void SourceOptionData::updatePressureStates() { updateStates(pressureOptions, nullptr); }
void SourceOptionData::updateVelocityStates() { updateStates(transportOptions, nullptr); }
void SourceOptionData::updateTemperatureStates(SourceCurveDataSet* curve) { updateStates(temperatureOptions, curve); }
void SourceOptionData::updateKineticEnergyStates() { updateStates(transportOptions, nullptr); }
void SourceOptionData::updateDissipationStates() { updateStates(transportOptions, nullptr); }
void SourceOptionData::updateConcentrationStates() { updateStates(transportOptions, nullptr); }
void SourceOptionData::updatePotentialStates() { updateStates(potentialOptions, nullptr); }

void SourceOptionData::appendValidProperties(Group& group, SourceCurveDataSet* curve)
{
    const std::array<Property*, memberCount> all = members();
    // The transient attachment comes last, after the curve's place.
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i]->isValid())
            group.addMember(all[i]);
    // The variable code is tested as well as the pointer, so a curve passed to another quantity's
    // block is ignored.
    if (variableCode == temperatureCode && curve)
        curve->addToGroup(group);
    if (transientAttribute.isValid())
        group.addMember(&transientAttribute);
}

} // namespace qardata
