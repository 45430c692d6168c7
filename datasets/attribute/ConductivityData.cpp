/*
 * Builds the properties of a conductivity block inside an owning data set: a type choice, a
 * constant value, a coefficient with its reference temperature, and three axis values. The parts
 * hand their numbers and units to the owner as they are constructed, mostly at fixed offsets from
 * one base id. refresh then enables the parts that the chosen type uses; the constructor does not
 * call it, so the enabled states follow the type only once it has run. The static methods build
 * separate search criteria at the same offsets.
 */
#include "datasets/attribute/ConductivityData.h"

#include "datasets/attribute/DefaultedCriteria.h"
#include "properties/DataSet.h"
#include "properties/Group.h"

namespace qardata {

namespace {

// In degrees Celsius; the lower limit of the reference temperature.
constexpr double absoluteZero = -273.15;
// Every conductivity value and criterion starts at 1 W/(m K).
constexpr double unitConductivity = 1.0;

// Ids relative to the block's base.
enum Offset : unsigned {
    // With a base of 100 the coefficient is 103 and kZ is 109. The offsets take up ten ids in a
    // row, which nothing else in the same data set may use.
    TypeOffset = 0,
    ConductivityOffset = 1,
    ConductivityUnitOffset = 2,
    CoefficientOffset = 3,
    CoefficientUnitOffset = 4,
    ReferenceOffset = 5,
    TemperatureUnitOffset = 6,
    KXOffset = 7,
    KYOffset = 8,
    KZOffset = 9
};

// The way of giving the conductivity that enables each part.
constexpr unsigned constantType = 0;
// There is no constant for the axis-wise way: refresh treats every code other than these two as
// that.
constexpr unsigned temperatureDependentType = 1;

// The axis criteria are shown in a unit choice apart from the one of the
// conductivity's criterion, so that changing one leaves the other alone.
class AxisCriteriaUnit : public ConductivityUnit {
public:
    using ConductivityUnit::ConductivityUnit;
};

} // namespace

// owner must not be null, since it is dereferenced before the body runs. The 0 after the default
// in the row is the index of the unit proxy in the list that follows.
ConstantConductivityData::ConstantConductivityData(DataSet* owner, unsigned base)
    : conductivityUnit(0), conductivityProxy(&conductivityUnit),
      numbers(*owner,
              {{"conductivity", base + ConductivityOffset, unitConductivity, 0, rows::inclusive(0.0), rows::none}},
              {&conductivityProxy})
{
    owner->addProperty(base + ConductivityUnitOffset, &conductivityUnit);
}

ConstantConductivityData::~ConstantConductivityData() = default;

void ConstantConductivityData::addToGroup(Group& group) { group.addMember(&getConductivity()); }

void ConstantConductivityData::setEnabled(bool enabled) { getConductivity().setEnabled(enabled); }

void ConstantConductivityData::getFindPropertyList(std::vector<Property*>& list, unsigned base)
{
    const DefaultedCriterionRow criteria[] = {{"conductivity", base + ConductivityOffset, unitConductivity, 0}};
    appendDefaultedCriteria(list, criteria, {rows::criteriaProxy<ConductivityUnit>()});
}

// The coefficient has no limits and so may be negative, while the reference temperature stops at
// -273.15. Their proxy indexes, 0 and 1, pick the coefficient unit and the temperature unit.
TemperatureDependentConductivityData::TemperatureDependentConductivityData(DataSet* owner, unsigned base)
    : ConstantConductivityData(owner, base), coefficientUnit(0), coefficientProxy(&coefficientUnit),
      temperatureUnit(0), temperatureProxy(&temperatureUnit),
      numbers(*owner,
              {{"conductivityCoeff", base + CoefficientOffset, unitConductivity, 0, rows::none, rows::none},
               {"conductivityTref", base + ReferenceOffset, unitConductivity, 1, rows::inclusive(absoluteZero),
                rows::none}},
              {&coefficientProxy, &temperatureProxy})
{
    owner->addProperty(base + CoefficientUnitOffset, &coefficientUnit);
    owner->addProperty(base + TemperatureUnitOffset, &temperatureUnit);
    // Tells this temperature unit from the sheet's other temperature units.
    temperatureUnit.setVariableName("conductivity");
}

TemperatureDependentConductivityData::~TemperatureDependentConductivityData() = default;

void TemperatureDependentConductivityData::addToGroup(Group& group)
{
    ConstantConductivityData::addToGroup(group);
    group.addMember(&getCoefficient());
    group.addMember(&getReferenceTemperature());
}

void TemperatureDependentConductivityData::setEnabled(bool enabled)
{
    ConstantConductivityData::setEnabled(enabled);
    setTemperatureTermsEnabled(enabled);
}

// Kept apart from setEnabled so that the constant type can leave the conductivity enabled with
// these two off.
void TemperatureDependentConductivityData::setTemperatureTermsEnabled(bool enabled)
{
    getCoefficient().setEnabled(enabled);
    getReferenceTemperature().setEnabled(enabled);
}

// The conductivity criterion comes first, from the base class. The two added here keep the ids of
// the sheet's properties but have keys of their own, findConductivityCoeff against
// conductivityCoeff.
void TemperatureDependentConductivityData::getFindPropertyList(std::vector<Property*>& list, unsigned base)
{
    ConstantConductivityData::getFindPropertyList(list, base);
    const DefaultedCriterionRow criteria[] = {
        {"findConductivityCoeff", base + CoefficientOffset, unitConductivity, 0},
        {"findConductivityTref", base + ReferenceOffset, unitConductivity, 1}};
    appendDefaultedCriteria(list, criteria,
                            {rows::criteriaProxy<ConductivityCoefficientUnit>(),
                             rows::criteriaProxy<TemperatureUnit>()});
}

OrthotropicConductivityData::OrthotropicConductivityData(DataSet* owner, unsigned base)
    : conductivityUnit(0), conductivityProxy(&conductivityUnit),
      numbers(*owner,
              {{"kX", base + KXOffset, unitConductivity, 0, rows::inclusive(0.0), rows::none},
               {"kY", base + KYOffset, unitConductivity, 0, rows::inclusive(0.0), rows::none},
               {"kZ", base + KZOffset, unitConductivity, 0, rows::inclusive(0.0), rows::none}},
              {&conductivityProxy})
{
    // Registered under the fixed UnitId, so unlike the axis values this id does not move with
    // base.
    owner->addProperty(UnitId, &conductivityUnit);
}

OrthotropicConductivityData::~OrthotropicConductivityData() = default;

void OrthotropicConductivityData::addToGroup(Group& group)
{
    group.addMember(&getKX());
    group.addMember(&getKY());
    group.addMember(&getKZ());
}

void OrthotropicConductivityData::setEnabled(bool enabled)
{
    getKX().setEnabled(enabled);
    getKY().setEnabled(enabled);
    getKZ().setEnabled(enabled);
}

void OrthotropicConductivityData::getFindPropertyList(std::vector<Property*>& list, unsigned base)
{
    const DefaultedCriterionRow criteria[] = {{"findkX", base + KXOffset, unitConductivity, 0},
                                              {"findkY", base + KYOffset, unitConductivity, 0},
                                              {"findkZ", base + KZOffset, unitConductivity, 0}};
    appendDefaultedCriteria(list, criteria, {rows::criteriaProxy<AxisCriteriaUnit>()});
}

ConductivityData::ConductivityData(DataSet* owner, unsigned base, unsigned variant)
    : conductivityType(variant, "conductivityType", base + TypeOffset), temperatureDependent(owner, base),
      orthotropic(owner, base)
{
    // The parts have already added their units in their own constructors, so the type is
    // registered after them.
    owner->insertProperty(&conductivityType);
    // Tells the axis unit from the conductivity's own unit of the same class.
    orthotropic.setUnitSecondName("orthotropic");
}

ConductivityData::~ConductivityData() = default;

// Has to run again after each change of type, since it sets the enabled flags from the type as it
// stands. Each branch sets every part, so nothing is left over from the type before.
void ConductivityData::refresh()
{
    unsigned type = 0;
    // Without a type to go by, every value is disabled; the type choice itself is not touched.
    if (!conductivityType.getValue(type)) {
        temperatureDependent.setEnabled(false);
        orthotropic.setEnabled(false);
    } else if (type == constantType) {
        // The qualified call reaches the conductivity alone; the derived setEnabled would switch
        // on the temperature terms as well.
        temperatureDependent.ConstantConductivityData::setEnabled(true);
        temperatureDependent.setTemperatureTermsEnabled(false);
        orthotropic.setEnabled(false);
    } else if (type == temperatureDependentType) {
        temperatureDependent.setEnabled(true);
        orthotropic.setEnabled(false);
    } else {
        // Any code from 2 upwards lands here.
        temperatureDependent.setEnabled(false);
        orthotropic.setEnabled(true);
    }
}

// Adds every part whatever the type, so values the type does not use stay listed and are only
// disabled by refresh. The axis values come before the conductivity.
void ConductivityData::addToGroup(Group& group)
{
    group.addMember(&conductivityType);
    orthotropic.addToGroup(group);
    temperatureDependent.addToGroup(group);
}

bool ConductivityData::modelGetModifiedConductivityType(unsigned* code) const
{
    int modified = 0;
    // On a null pointer or an unmodified type the caller's code is left as it was. The value is
    // read into an int first because the property reports it as one.
    if (!code || !conductivityType.modelGetModifiedCVValue(&modified))
        return false;
    *code = static_cast<unsigned>(modified);
    return true;
}

void ConductivityData::getFindPropertyList(std::vector<Property*>& list, unsigned base, unsigned variant)
{
    list.push_back(new CVEnum(variant, "conductivityType", base + TypeOffset));
    TemperatureDependentConductivityData::getFindPropertyList(list, base);
    // Variant 0 gets no axis criteria, although the block itself builds its axis values for every
    // variant.
    if (variant != 0)
        OrthotropicConductivityData::getFindPropertyList(list, base);
}

} // namespace qardata
