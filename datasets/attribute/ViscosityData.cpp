/*
 * Adds a viscosity block to a sheet, with ids counted from a base the caller chooses, so that
 * blocks with different bases can be told apart. The constructor registers the type, three values
 * and their units with the owner. refresh derives the enabled states from the stored type.
 */
#include "datasets/attribute/ViscosityData.h"

#include "properties/DataSet.h"
#include "properties/Group.h"

namespace qardata {

namespace {

// Unit positions of the numeric rows, in the order the proxies are given.
enum Unit : int { Viscosity, Coefficient, Temperature };

constexpr double absoluteZero = -273.15;

} // namespace

// The rows are written here and not in a constant table because their ids depend on base, known
// only at run time. owner must not be null.
ViscosityData::ViscosityData(DataSet* owner, unsigned base)
    : viscosityType(0, "viscosityType", base + TypeOffset), viscosityUnit(0), viscosityProxy(&viscosityUnit),
      coefficientUnit(0), coefficientProxy(&coefficientUnit), temperatureUnit(0),
      temperatureProxy(&temperatureUnit),
      numbers(*owner,
              {{"viscosity", base + ViscosityOffset, 0.0, Viscosity, rows::inclusive(0.0), rows::none},
               {"viscosityCoeff", base + CoefficientOffset, 0.0, Coefficient, rows::none, rows::none},
               {"viscosityTref", base + ReferenceOffset, 0.0, Temperature, rows::inclusive(absoluteZero),
                rows::none}},
              {&viscosityProxy, &coefficientProxy, &temperatureProxy})
{
    // Tells this temperature unit from the sheet's other temperature units.
    temperatureUnit.setVariableName("viscosity");
    owner->insertProperty(&viscosityType);
    owner->addProperty(base + ViscosityUnitOffset, &viscosityUnit);
    owner->addProperty(base + CoefficientUnitOffset, &coefficientUnit);
    owner->addProperty(base + TemperatureUnitOffset, &temperatureUnit);
}

ViscosityData::~ViscosityData() = default;

void ViscosityData::addToGroup(Group& group)
{
    rows::appendValid(group, {&viscosityType, &getViscosity(), &getCoefficient(), &getReferenceTemperature()});
}

// Type 0 closes the coefficient and the reference temperature, any other type opens them. The
// viscosity itself keeps its state in both cases.
void ViscosityData::refresh()
{
    const bool temperatureDependent = viscosityType.getStoredValue() != 0;
    getCoefficient().setEnabled(temperatureDependent);
    getReferenceTemperature().setEnabled(temperatureDependent);
}

// The null test comes first, so a null code returns false without asking the type. On false, *code
// is left as it was.
bool ViscosityData::modelGetModifiedViscosityType(unsigned* code) const
{
    int modified = 0;
    if (!code || !viscosityType.modelGetModifiedCVValue(&modified))
        return false;
    *code = static_cast<unsigned>(modified);
    return true;
}

// base has to be the one the sheet's block was built with, or the criteria carry ids that differ
// from the block's.
void ViscosityData::getFindPropertyList(std::vector<Property*>& list, unsigned base)
{
    const rows::CriterionRow criteria[] = {{"viscosity", base + ViscosityOffset, Viscosity},
                                           {"findViscosityCoeff", base + CoefficientOffset, Coefficient},
                                           {"findViscosityTref", base + ReferenceOffset, Temperature}};
    list.push_back(new CVEnum(0, "viscosityType", base + TypeOffset));
    rows::appendCriteria(list, criteria,
                         {rows::criteriaProxy<DynamicViscosityUnit>(), rows::criteriaProxy<ViscosityCoefficientUnit>(),
                          rows::criteriaProxy<TemperatureUnit>()});
}

} // namespace qardata
