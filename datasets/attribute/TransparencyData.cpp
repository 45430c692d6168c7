/*
 * Adds a block of optical properties to a sheet owned elsewhere: the constructor registers the
 * switch, the model, the unit and four values with the owner under fixed ids. refresh then opens
 * the values of one model or of none, and has to run again once the switch or the model changes.
 * The members live in this object, while the owner is given their addresses.
 */
#include "datasets/attribute/TransparencyData.h"

#include "properties/DataSet.h"
#include "properties/Group.h"

namespace qardata {

namespace {

using Id = TransparencyData::Id;

constexpr unsigned boolType = 2;
constexpr unsigned absorptionModel = 0;

// In registration order: the three pure numbers, then the coefficient.
constexpr rows::NumericRow numericRows[] = {
    {"refractiveIndex", Id::RefractiveIndexId, 0.0, rows::noUnit, rows::inclusive(1.0), rows::inclusive(100.0)},
    {"transmittance", Id::TransmittanceId, 0.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
    {"reflectance", Id::ReflectanceId, 0.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
    {"absorptionCoeff", Id::AbsorptionId, 0.0, 0, rows::inclusive(0.0), rows::none},
};

// Unit 0 is the position of the only proxy, the inverse length, in the list passed to
// appendCriteria; the pure numbers carry noUnit.
constexpr rows::CriterionRow criteria[] = {
    {"absorptionCoeff", Id::AbsorptionId, 0},
    {"refractiveIndex", Id::RefractiveIndexId, rows::noUnit},
    {"transmittance", Id::TransmittanceId, rows::noUnit},
    {"reflectance", Id::ReflectanceId, rows::noUnit},
};

} // namespace

// owner is dereferenced to build numbers, so it must not be null. absorptionProxy is declared
// before numbers and is therefore ready by then.
TransparencyData::TransparencyData(DataSet* owner)
    : transparent("transparentMaterial", boolType, TransparentId, false), model("transparencyModel", ModelId),
      absorptionUnit(0), absorptionProxy(&absorptionUnit), numbers(*owner, numericRows, {&absorptionProxy})
{
    // The help topic shown while the coefficient is closed.
    getAbsorptionCoefficient().setMessageKey("solarAbsorptionCoeff");
    owner->insertProperty(&transparent);
    owner->insertProperty(&model);
    owner->addProperty(AbsorptionUnitId, &absorptionUnit);
}

TransparencyData::~TransparencyData() = default;

// For a transparent material, model 0 opens the coefficient and the refractive index, any other
// model the transmittance and the reflectance. With the switch off, both pairs close whatever the
// model.
void TransparencyData::refresh()
{
    const bool on = transparent.getStoredValue();
    const bool absorption = model.getStoredValue() == absorptionModel;
    model.setEnabled(on);
    setAbsorptionModelEnabled(on && absorption);
    setTransmissionModelEnabled(on && !absorption);
}

void TransparencyData::setAbsorptionModelEnabled(bool enabled)
{
    getAbsorptionCoefficient().setEnabled(enabled);
    getRefractiveIndex().setEnabled(enabled);
}

void TransparencyData::setTransmissionModelEnabled(bool enabled)
{
    getTransmittance().setEnabled(enabled);
    getReflectance().setEnabled(enabled);
}

void TransparencyData::addToGroup(Group& group)
{
    rows::appendValid(group, {&transparent, &model, &getAbsorptionCoefficient(), &getRefractiveIndex(),
                              &getTransmittance(), &getReflectance()});
}

void TransparencyData::getFindPropertyList(std::vector<Property*>& list)
{
    list.push_back(new Value<bool>("transparentMaterial", boolType, TransparentId, false));
    list.push_back(new TransparencyModelEnum("transparencyModel", ModelId));
    rows::appendCriteria(list, criteria, {rows::criteriaProxy<InverseLengthUnit>()});
}

} // namespace qardata
