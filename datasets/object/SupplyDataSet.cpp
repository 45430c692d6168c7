#include "datasets/object/SupplyDataSet.h"

#include "datasets/object/ExtractDataSet.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {
enum Unit { Length, Energy, Power };

constexpr rows::NumericRow valueRows[] = {
    {"sizeX0", 143, 0.01, Length, rows::exclusive(0.0), rows::none},
    {"sizeY0", 144, 0.01, Length, rows::exclusive(0.0), rows::none},
    {"freeAreaRatio", 146, 1.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
    {"turbulentKinecticEnergy", 155, 0.0, Energy, rows::none, rows::none},
    {"turbulentDissipationRate", 157, 0.0, Power, rows::none, rows::none},
};

constexpr unsigned directionId = 148;
constexpr unsigned lengthUnitId = 145;
constexpr unsigned energyUnitId = 156;
constexpr unsigned powerUnitId = 158;

// Direction mode codes of the direction choice.
constexpr int angled = 1;
constexpr int sheared = 4;
} // namespace

SupplyDataSet::SupplyDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), sizeUnit(0), specificEnergyUnit(0), specificPowerUnit(0), sizeProxy(&sizeUnit),
      energyProxy(&specificEnergyUnit), powerProxy(&specificPowerUnit),
      values(*this, valueRows, {&sizeProxy, &energyProxy, &powerProxy}), sizeX0(*values.at(0)),
      sizeY0(*values.at(1)), freeAreaRatio(*values.at(2)), supplyDirection(147),
      direction("directionXoN", "yoN", "zoN", 0.0, 0.0, 1.0, nullptr), shearDirection(152),
      maxVelocityLocation(153), shearModel(154), turbulentKinecticEnergy(*values.at(3)),
      turbulentDissipationRate(*values.at(4)), construction("constructionData", "Supply", 1)
{
    insertProperty(&supplyDirection);
    addProperty(directionId, &direction);
    for (unsigned i = 0; i < 3; ++i)
        addProperty(directionId + 1 + i, direction.getMember(i));
    insertProperty(&shearDirection);
    insertProperty(&maxVelocityLocation);
    insertProperty(&shearModel);
    addProperty(lengthUnitId, &sizeUnit);
    addProperty(energyUnitId, &specificEnergyUnit);
    addProperty(powerUnitId, &specificPowerUnit);
    // The flow must leave the opening: no direction along or against it.
    direction.getMember(2)->setMinimum(0.0, 1, "");
    openings::prepareLocation(*this, "mustHaveAtLeastOneActiveSupply");
}

SupplyDataSet::~SupplyDataSet() { construction.clearMembers(); }

void SupplyDataSet::fillPropertySheet(PropertySheet* sheet)
{
    construction.clearMembers();
    if (sheet)
        sheet->addGroup(&construction);
    rows::appendValid(construction, {&sizeX0, &sizeY0, &freeAreaRatio, &supplyDirection, &direction,
                                     &shearDirection, &maxVelocityLocation, &shearModel, &turbulentKinecticEnergy,
                                     &turbulentDissipationRate});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* SupplyDataSet::createNew() { return new SupplyDataSet(attachments.getAttributeNotifier()); }

void SupplyDataSet::refreshState()
{
    const int mode = supplyDirection.modelGetValue();
    direction.setEnabled(mode == angled);
    for (Property* p : {static_cast<Property*>(&shearDirection), static_cast<Property*>(&maxVelocityLocation),
                        static_cast<Property*>(&shearModel)})
        p->setEnabled(mode == sheared);
    AttributeNotifierInterface* host = attachments.getAttributeNotifier();
    const bool turbulence = host && host->isTurbulenceModelled();
    turbulentKinecticEnergy.setEnabled(turbulence);
    turbulentDissipationRate.setEnabled(turbulence);
}

void SupplyDataSet::getFindPropertyList(std::vector<Property*>& list) { openings::appendSizeCriteria(list); }

} // namespace qardata
