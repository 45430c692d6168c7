/*
 * Builds the sheet of a flow resistance and decides which of its parts are open. The constructor
 * makes the loss blocks and filter rows and registers the other properties by id.
 * refreshEnabledStates reads the stored type, direction, formula and filter switch and sets the
 * states of the dependent parts, handing the formula rules on to each open loss block.
 * fillPropertySheet then lists the valid members in display order. Whether the model solves
 * concentrations is kept at file level, once for the sheets and once for the search criteria, so
 * all sheets share one answer.
 */
#include "datasets/attribute/ResistanceDataSet.h"

#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

#include <array>
#include <string>

namespace qardata {

namespace {

using Id = ResistanceDataSet::Id;

constexpr unsigned boolType = 2;
constexpr unsigned planarType = 0;
constexpr unsigned angled = 1;
constexpr unsigned filterRows = ResistanceDataSet::EfficiencyCount + 1;

// Unit positions of the filter rows.
enum Unit : int { Length };

// The efficiencies take consecutive ids: n = 0 gives 2216 and n = 14 gives 2230, so the reference
// length follows directly at 2231. Its place after the efficiencies, index 15, is the one
// getReferenceLength reads.
std::array<rows::NumericRow, filterRows> filterRowTable()
{
    std::array<rows::NumericRow, filterRows> table{};
    for (unsigned n = 0; n < ResistanceDataSet::EfficiencyCount; ++n)
        table[n] = {"percentageFilterEfficiency", Id::FirstEfficiencyId + n, 0.0, rows::noUnit,
                    rows::inclusive(0.0), rows::inclusive(100.0)};
    table[ResistanceDataSet::EfficiencyCount] = {"referenceLength", Id::ReferenceLengthId, 1.0, Length,
                                                 rows::inclusive(0.0), rows::none};
    return table;
}

// These keys differ from the names the sheet gives its angles; the ids are the same, and they link
// a criterion to its angle.
constexpr rows::CriterionRow angleCriteria[] = {{"findAngleXoN", Id::AngleXId, rows::noUnit},
                                                {"findAngleYoN", Id::AngleYId, rows::noUnit},
                                                {"findAngleZoN", Id::AngleZId, rows::noUnit}};
constexpr rows::CriterionRow referenceCriterion[] = {{"referenceLength", Id::ReferenceLengthId, Length}};

// The sheet's refresh and its find list each keep their own answer.
KeptHostAnswer sheetConcentrations(&AttributeNotifierInterface::hasConcentrations);
KeptHostAnswer criteriaConcentrations(&AttributeNotifierInterface::hasConcentrations);

} // namespace

// The units and proxies are declared before the loss blocks and the filter rows, which take
// pointers to them. The filter table is a temporary that ends with the initialiser of
// filterValues, so its rows have to be read during that construction.
ResistanceDataSet::ResistanceDataSet(AttributeNotifierInterface* notifier)
    : AttributeDataSet("Resistance"), resistanceType(ResistanceTypeId), lossBasis(LossBasisId),
      formulaType(FormulaTypeId), direction(0, "direction", DirectionId), lengthUnit(0), lengthProxy(&lengthUnit),
      inverseLengthUnit(0), inverseLengthProxy(&inverseLengthUnit),
      planar(std::make_unique<ResistanceLossData>(this, PlanarBase, &lengthProxy, "planar")),
      x0(std::make_unique<ResistanceLossData>(this, X0Base, &lengthProxy, &inverseLengthProxy, "x0")),
      y0(std::make_unique<ResistanceLossData>(this, Y0Base, &lengthProxy, &inverseLengthProxy, "y0")),
      z0(std::make_unique<ResistanceLossData>(this, Z0Base, &lengthProxy, &inverseLengthProxy, "z0")),
      externalAngle(ExternalAngleId), angles("xoNAngle", "yoNAngle", "zoNAngle", 0.0, 0.0, 0.0, nullptr),
      transparentToRadiation("transparentToRadiation", boolType, TransparentId, false),
      activateFilter("activateFilter", boolType, ActivateFilterId, false),
      concentrationName("concentrationName", notifier, ConcentrationId, false),
      filterValues(*this, filterRowTable().data(), filterRows, {&lengthProxy})
{
    insertProperty(&resistanceType);
    insertProperty(&lossBasis);
    insertProperty(&formulaType);
    insertProperty(&direction);
    insertProperty(&externalAngle);
    // The triplet is registered as a whole and its three members once more under ids of their own,
    // 2208 to 2210, so that each angle has an id as well.
    addProperty(AnglesId, &angles);
    addProperty(AngleXId, angles.getMember(0));
    addProperty(AngleYId, angles.getMember(1));
    addProperty(AngleZId, angles.getMember(2));
    insertProperty(&transparentToRadiation);
    addProperty(InverseLengthUnitId, &inverseLengthUnit);
    addProperty(LengthUnitId, &lengthUnit);
    insertProperty(&activateFilter);
    insertProperty(&concentrationName);
    // The efficiencies share one key and go by their concentration's
    // number counted from 1.
    for (unsigned n = 0; n < EfficiencyCount; ++n)
        filterValues.at(n)->setVariableName(std::to_string(n + 1));
}

ResistanceDataSet::~ResistanceDataSet() = default;

void ResistanceDataSet::fillPropertySheet(PropertySheet* sheet)
{
    AttributeDataSet::fillPropertySheet(sheet);
    LogicalGroup& group = getAttributeGroup();
    rows::appendValid(group, {&resistanceType, &lossBasis, &formulaType});
    // Separators are added without a test, so one appears even where the part before it adds
    // nothing.
    group.addMember(&separator);
    rows::appendValid(group, {&direction});
    for (ResistanceLossData* block : {planar.get(), x0.get(), y0.get(), z0.get()})
        block->addToGroup(group);
    group.addMember(&separator);
    rows::appendValid(group, {&externalAngle, &angles, &transparentToRadiation});
    group.addMember(&separator);
    rows::appendValid(group, {&activateFilter, &concentrationName});
    filterValues.appendValid(group);
}

// The sheet has no notifier member; the concentration property holds it as its owner.
DataSet* ResistanceDataSet::createNew() { return new ResistanceDataSet(concentrationName.getOwner()); }

void ResistanceDataSet::refreshEnabledStates()
{
    const std::array<ResistanceLossData*, 3> axes = {x0.get(), y0.get(), z0.get()};
    const bool planarResistance = resistanceType.getStoredValue() == planarType;
    if (planarResistance) {
        // The formula rules have to follow the general switch: the other way round, all six values
        // of the block would end up open.
        planar->setEnabled(true);
        planar->applyFormulaRules(formulaType, lossBasis);
        direction.setEnabled(false);
        for (ResistanceLossData* axis : axes)
            axis->setEnabled(false);
    } else {
        planar->setEnabled(false);
        // With the request flag set, all three axes open whatever the direction says. Otherwise
        // the direction is the index of the open axis: a stored 1 opens y0 and closes x0 and z0.
        const bool all = getRequestFlag();
        if (!all)
            direction.setEnabled(true);
        for (unsigned i = 0; i < axes.size(); ++i) {
            const bool open = all || direction.getStoredValue() == i;
            axes[i]->setEnabled(open);
            if (open)
                axes[i]->applyFormulaRules(formulaType, lossBasis);
        }
    }
    angles.setEnabled(externalAngle.getStoredValue() == angled);

    // Both the kept answer of the host and this sheet's own flag must be true. The flag starts as
    // false, so the filter stays closed until setHasConcentrations(true) is followed by a refresh.
    const bool available = sheetConcentrations.get(concentrationName.getOwner()) && hasConcentrations;
    activateFilter.setEnabled(available);
    const bool filtering = available && activateFilter.getStoredValue();
    const unsigned chosen = concentrationName.getSelectedCode();
    // At most one efficiency is open. A selected code of 3 opens the one with id 2219 and the
    // variable name "4"; a code of 15 or more opens none.
    for (unsigned n = 0; n < EfficiencyCount; ++n)
        filterValues.at(n)->setEnabled(filtering && n == chosen);
    concentrationName.setEnabled(filtering);
    // The reference length needs a volume resistance besides an active filter.
    getReferenceLength().setEnabled(filtering && !planarResistance);
}

void ResistanceDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    list.push_back(new ResistanceTypeEnum(ResistanceTypeId));
    list.push_back(new LossCoefficientTypeEnum(LossBasisId));
    list.push_back(new ResistanceFormulaTypeEnum(FormulaTypeId));
    // Each block adds six criteria, so the four bases give 24.
    for (unsigned base : {PlanarBase, X0Base, Y0Base, Z0Base})
        ResistanceLossData::getFindPropertyList(list, base);
    list.push_back(new ExternalAngledResistanceTypeEnum(ExternalAngleId));
    rows::appendCriteria(list, angleCriteria, {});
    list.push_back(new Value<bool>("transparentToRadiation", boolType, TransparentId, false));
    // Without concentrations the list ends here, leaving out the concentration, the reference
    // length and the filter switch.
    if (!criteriaConcentrations.get(notifier))
        return;
    list.push_back(new ConcentrationProperty("concentrationName", notifier, ConcentrationId, true));
    rows::appendCriteria(list, referenceCriterion, {rows::criteriaProxy<LengthUnit>()});
    // The filter switch is found under a key of its own, with the sheet's id.
    list.push_back(new Value<bool>("activateConcentrationFilter", boolType, ActivateFilterId, false));
}

} // namespace qardata
