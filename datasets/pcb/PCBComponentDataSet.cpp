/*
 * Builds the sheet of a board component and keeps its enabled states and pattern bounds in step
 * with the values it holds. Tables describe the numbers and their search criteria; the constructor
 * creates the values from one of them, registers the other properties and binds named references
 * to the rows. fillPropertySheet lists them in one group and then lets the base sheet add its
 * part. updateDependentProperties reads the modelling option, sizes, pitches and counts, and must
 * be called again after one of them changes, since no method of the class calls it.
 */
#include "datasets/pcb/PCBComponentDataSet.h"

#include "core/NearlyEqual.h"
#include "properties/PropertySheet.h"

#include <cfloat>

namespace qardata {

namespace {
// Positions in the proxy lists of the constructor and of getFindPropertyList, which must both keep
// this order.
enum Unit : int { Power = 0, Length, Resistance };
// Indexes of valueRows, used by the constructor to bind the named references. A row added in the
// middle needs its entry here at the same place, or the names after it bind to the wrong value.
enum Position { PowerPos, LengthX0, WidthY0, HeightZ0, JunctionBoard, JunctionCaseTop, JunctionSides, PitchX, PitchY };
using Id = PCBComponentDataSet::Id;

constexpr rows::NumericRow valueRows[] = {
    {"power", Id::PowerId, 0.0, Power, rows::inclusive(0.0), rows::none},
    {"lengthX0", Id::LengthX0Id, 0.01, Length, rows::exclusive(0.0), rows::none},
    {"widthY0", Id::WidthY0Id, 0.01, Length, rows::exclusive(0.0), rows::none},
    {"heightZ0", Id::HeightZ0Id, 0.01, Length, rows::exclusive(0.0), rows::none},
    {"junctionBoardResistance", Id::JunctionBoardId, 0.0, Resistance, rows::inclusive(0.0), rows::none},
    {"junctionCaseTopResistance", Id::JunctionCaseTopId, 0.0, Resistance, rows::inclusive(0.0), rows::none},
    {"junctionSidesResistance", Id::JunctionSidesId, 0.0, Resistance, rows::inclusive(0.0), rows::none},
    {"pitchInX0", Id::PitchInX0Id, 0.0, Length, rows::inclusive(0.0), rows::none},
    {"pitchInY0", Id::PitchInY0Id, 0.0, Length, rows::inclusive(0.0), rows::none},
};

// The criteria are split in three so that getFindPropertyList can put the side, the option, the
// material and the counts between them in the order of the sheet.
constexpr rows::CriterionRow sizeCriteria[] = {{"power", Id::PowerId, Power},
                                               {"lengthX0", Id::LengthX0Id, Length},
                                               {"widthY0", Id::WidthY0Id, Length},
                                               {"heightZ0", Id::HeightZ0Id, Length}};
constexpr rows::CriterionRow resistanceCriteria[] = {{"junctionBoardResistance", Id::JunctionBoardId, Resistance},
                                                     {"junctionCaseTopResistance", Id::JunctionCaseTopId, Resistance},
                                                     {"junctionSidesResistance", Id::JunctionSidesId, Resistance}};
constexpr rows::CriterionRow pitchCriteria[] = {{"verbosePitchInX0", Id::PitchInX0Id, Length},
                                                {"verbosePitchInY0", Id::PitchInY0Id, Length}};

constexpr unsigned materialKind = 2;
constexpr unsigned boolType = 2;
constexpr unsigned intType = 3;

// One direction of the repeat pattern: components that repeat may be no
// longer than their pitch, and a pitch shorter than the component leaves
// room for one component only.
struct PatternAxis {
    // References into the sheet, so a bound set through the axis lands on the sheet's own value.
    NumericValue<double>& size;
    NumericValue<double>& pitch;
    NumericValue<int>& count;
    const char* sizeKey;
    const char* pitchKey;
    const char* countKey;
};

// Bounds size and pitch by each other when two or more components repeat. With size 10, pitch 12
// and count 3, the size may be at most 12 and the pitch at least 10, both inclusive, so components
// may touch. With count 1 both go back to their wide bounds, which also removes bounds left from
// an earlier call.
void applyPattern(const PatternAxis& axis)
{
    const double size = axis.size.getStoredValue();
    const double pitch = axis.pitch.getStoredValue();
    const bool repeats = axis.count.getStoredValue() >= 2;
    if (repeats)
        axis.size.setMaximum(pitch, 2, axis.sizeKey);
    else
        axis.size.setMaximum(static_cast<double>(FLT_MAX), 1, gMaximumNumericLimit);
    if (repeats)
        axis.pitch.setMinimum(size, 2, axis.pitchKey);
    else
        axis.pitch.setMinimum(0.0, 2, "");
}

// Size 10 with pitch 8 limits the count to 1; pitch 12 lifts the limit. A pitch that differs from
// the size only by rounding counts as equal, so touching components may still repeat.
void applyCountBound(const PatternAxis& axis)
{
    const double size = axis.size.getStoredValue();
    const double pitch = axis.pitch.getStoredValue();
    if (pitch < size && !nearlyEqual(pitch, size)) {
        axis.count.setMaximum(1, 2, axis.countKey);
    } else {
        // Off, with the key left as it was.
        axis.count.getLimits().maximumMode = NumericLimits<int>::None;
    }
}
} // namespace

// The header's order of declaration decides the order of initialisation: units, then their
// proxies, then values, which takes the proxies' addresses, then the references to its rows.
// Moving values below one of those references would call at on an object not yet constructed.
PCBComponentDataSet::PCBComponentDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), powerUnit(0), constructionLengthUnit("constructionLengthUnit", 0), resistanceUnit(0),
      powerProxy(&powerUnit), lengthProxy(&constructionLengthUnit), resistanceProxy(&resistanceUnit),
      values(*this, valueRows, {&powerProxy, &lengthProxy, &resistanceProxy}), power(*values.at(PowerPos)),
      lengthX0(*values.at(LengthX0)), widthY0(*values.at(WidthY0)), heightZ0(*values.at(HeightZ0)),
      sideOfBoard("sideOfBoard", SideOfBoardId), modelingOption("modelingOption", ModelingOptionId),
      componentMaterial("componentMaterial", notifier, materialKind, ComponentMaterialId),
      junctionBoardResistance(*values.at(JunctionBoard)), junctionCaseTopResistance(*values.at(JunctionCaseTop)),
      junctionSidesResistance(*values.at(JunctionSides)), patternSeparator("pattern"),
      numberInX0("numberInX0", intType, NumberInX0Id, 1, nullptr),
      numberInY0("numberInY0", intType, NumberInY0Id, 1, nullptr), pitchInX0(*values.at(PitchX)),
      pitchInY0(*values.at(PitchY)), lumpComponents("lumpComponents", boolType, LumpComponentsId, false),
      construction("constructionData", "PCBComponent", 1)
{
    componentMaterial.setExtraFlag(true);
    addProperty(PowerUnitId, &powerUnit);
    addProperty(LengthUnitId, &constructionLengthUnit);
    addProperty(ResistanceUnitId, &resistanceUnit);
    for (Property* p : std::initializer_list<Property*>{&sideOfBoard, &modelingOption, &componentMaterial, &numberInX0,
                                                        &numberInY0, &lumpComponents})
        insertProperty(p);
    // Set once, as updateDependentProperties changes only the maximum of the counts. Mode 2
    // includes the bound, so a single component is allowed and zero is not.
    numberInX0.setMinimum(1, 2, "");
    numberInY0.setMinimum(1, 2, "");
}

PCBComponentDataSet::~PCBComponentDataSet() { construction.clearMembers(); }

void PCBComponentDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Emptied first, since the fill below appends and would otherwise list the rows again on a
    // second call.
    construction.clearMembers();
    if (sheet)
        sheet->addGroup(&construction);
    rows::appendValid(construction,
                      {&power, &lengthX0, &widthY0, &heightZ0, &sideOfBoard, &modelSeparator, &modelingOption,
                       &componentMaterial, &junctionBoardResistance, &junctionCaseTopResistance,
                       &junctionSidesResistance, &patternSeparator, &numberInX0, &numberInY0, &pitchInX0, &pitchInY0,
                       &lumpComponents});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* PCBComponentDataSet::createNew() { return new PCBComponentDataSet(attachments.getAttributeNotifier()); }

void PCBComponentDataSet::updateDependentProperties()
{
    // The material and junction resistances belong to the solid model alone. Lumping applies to
    // the footprint and the solid model; with neither chosen, the five properties switched here
    // are off.
    const bool discrete = modelingOption.isDiscreteFootprint();
    const bool solid = modelingOption.isSolidComponent();
    for (Property* p : std::initializer_list<Property*>{&componentMaterial, &junctionBoardResistance,
                                                        &junctionCaseTopResistance, &junctionSidesResistance})
        p->setEnabled(solid);
    lumpComponents.setEnabled(discrete || solid);

    const PatternAxis x{lengthX0,
                        pitchInX0,
                        numberInX0,
                        "componentLengthXConstrainedByPatternPitchX",
                        "componentPatternPitchXConstrainedByLengthX",
                        "componentPatternNumberXConstrainedByPatternPitchX"};
    const PatternAxis y{widthY0,
                        pitchInY0,
                        numberInY0,
                        "componentWidthYConstrainedByPatternPitchY",
                        "componentPatternPitchYConstrainedByWidthY",
                        "componentPatternNumberYConstrainedByPatternPitchY"};
    // Every rule reads the values only, never another rule's bound.
    applyPattern(x);
    applyPattern(y);
    applyCountBound(x);
    applyCountBound(y);
}

void PCBComponentDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    // One proxy per unit, shared by the three appendCriteria calls, each of which needs the full
    // list because its rows index it by Unit.
    UnitProxy* powerUnit = rows::criteriaProxy<PowerUnit>();
    UnitProxy* length = rows::criteriaProxy<LengthUnit>();
    UnitProxy* resistance = rows::criteriaProxy<ResistanceUnit>();
    rows::appendCriteria(list, sizeCriteria, {powerUnit, length, resistance});
    list.push_back(new PCBCompSideOfBoardEnum("sideOfBoard", SideOfBoardId));
    list.push_back(new PCBCompModelingOptionEnum("modelingOption", ModelingOptionId));
    list.push_back(new AttachmentProperty("componentMaterial", notifier, materialKind, ComponentMaterialId));
    rows::appendCriteria(list, resistanceCriteria, {powerUnit, length, resistance});
    list.push_back(new NumericValue<int>("verboseNumberInX0", intType, NumberInX0Id, 0, nullptr));
    list.push_back(new NumericValue<int>("verboseNumberInY0", intType, NumberInY0Id, 0, nullptr));
    rows::appendCriteria(list, pitchCriteria, {powerUnit, length, resistance});
}

} // namespace qardata
