/*
 * Holds the inputs for the visibility distance and shows, for two coefficients, a user value next
 * to a predefined one. The constructor registers the properties, and fillPropertySheet lists them
 * in the set's own group. updateEnabledStates passes each kind, with its pair of values and its
 * table of constants, to switchCoefficient, which unlocks one value of the pair. Call it after a
 * kind is edited, because that is when the predefined value receives its new constant.
 */
#include "datasets/setup/VisibilityDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
// Matches the order of the proxies given to numbers in the constructor.
enum Unit { Extinction, Length };

// Coefficients and distances are positive; the predefined values are too,
// whatever sets them.
constexpr rows::NumericRow numberRows[] = {
    {"proportionalityConstantValue", 9602, 1.0, rows::noUnit, rows::exclusive(0.0), rows::none},
    {"predefinedProportionalityConstantValue", 9603, 1.0, rows::noUnit, rows::exclusive(0.0), rows::none},
    {"specificExtinctionCoefficientValue", 9605, 1.0, Extinction, rows::exclusive(0.0), rows::none},
    {"predefinedSpecificExtinctionCoefficientValue", 9606, 1.0, Extinction, rows::exclusive(0.0), rows::none},
    {"maximumVisibilityDistance", 9608, 50.0, Length, rows::exclusive(0.0), rows::none},
};
// Positions in numberRows, used to bind the public references, so both lists must change together.
// The underscore in Extinction_ keeps it apart from the Extinction unit, as both unscoped enums
// share one namespace.
enum Number { Proportionality, PredefinedProportionality, Extinction_, PredefinedExtinction, Distance };

constexpr unsigned extinctionUnitId = 9607;
constexpr unsigned lengthUnitId = 9609;

// The predefined values of the kinds before the user-defined one, by
// index: illuminated and reflecting signs; smouldering and flaming
// combustion (m^2/kg).
constexpr unsigned userDefined = 2;
// userDefined is both the index of the user's kind and the length of these arrays. A further
// predefined kind needs a constant in the array and moves the user's index up by one.
constexpr double proportionalityConstants[userDefined] = {8.0, 3.0};
constexpr double extinctionCoefficients[userDefined] = {4300.0, 7600.0};

// Enables either the user's or the predefined value of one coefficient
// and offers the predefined value the constant of an edited kind.
void switchCoefficient(unsigned kind, bool kindEdited, NumericValue<double>& user,
                       NumericValue<double>& predefined, const double (&constants)[userDefined])
{
    // The predefined value is only locked here; its number stays, even if the kind was just
    // edited.
    if (kind == userDefined) {
        predefined.setEnabled(false);
        user.setEnabled(true);
        return;
    }
    user.setEnabled(false);
    predefined.setEnabled(true);
    // Without an edit the predefined value is left alone, so a stored one survives a mere refresh.
    // After an edit to kind 1 the proportionality constant becomes 3.0. An index above 2 also ends
    // at constants[1], which keeps the read inside the array.
    if (kindEdited)
        predefined.initialise(kind < userDefined ? constants[kind] : constants[1]);
}
} // namespace

// The header's declaration order matters: units come before the proxies that point at them, and
// numbers before the references taken from it.
VisibilityDataSet::VisibilityDataSet(ModelSetupNotifier* context_, AttributeNotifierInterface* notifier_)
    : context(context_), notifier(notifier_), selectedConcentration("selectedConcentration", notifier_, 9600, false),
      proportionalityConstantType("proportionalityConstantType", 9601),
      specificExtinctionCoefficientType("specificExtinctionCoefficientType", 9604), specificExtinctionCoeffUnit(0),
      lengthUnit(0), extinctionProxy(&specificExtinctionCoeffUnit), lengthProxy(&lengthUnit),
      numbers(*this, numberRows, {&extinctionProxy, &lengthProxy}),
      proportionalityConstantValue(*numbers.at(Proportionality)),
      predefinedProportionalityConstantValue(*numbers.at(PredefinedProportionality)),
      specificExtinctionCoefficientValue(*numbers.at(Extinction_)),
      predefinedSpecificExtinctionCoefficientValue(*numbers.at(PredefinedExtinction)),
      maximumVisibilityDistance(*numbers.at(Distance)), group("UNSEEN_STRING", "VisibilityDistanceParameters", 1)
{
    // The numeric rows are absent from this list because numbers was given the data set itself
    // when it was built.
    insertProperty(&selectedConcentration);
    insertProperty(&proportionalityConstantType);
    insertProperty(&specificExtinctionCoefficientType);
    addProperty(extinctionUnitId, &specificExtinctionCoeffUnit);
    addProperty(lengthUnitId, &lengthUnit);
    // The host shows the predefined values as derived ones.
    predefinedProportionalityConstantValue.setFlag(true);
    predefinedSpecificExtinctionCoefficientValue.setFlag(true);
}

// The group points at members of this object, so it is emptied before any of them is destroyed.
VisibilityDataSet::~VisibilityDataSet() { group.clearMembers(); }

// Takes nothing from the other set and reports false.
bool VisibilityDataSet::merge(DataSet*) { return false; }

void VisibilityDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Emptying the group first lets the sheet be filled repeatedly without listing a row twice.
    group.clearMembers();
    for (Property* p : {static_cast<Property*>(&selectedConcentration),
                        static_cast<Property*>(&proportionalityConstantType),
                        static_cast<Property*>(&proportionalityConstantValue),
                        static_cast<Property*>(&predefinedProportionalityConstantValue),
                        static_cast<Property*>(&specificExtinctionCoefficientType),
                        static_cast<Property*>(&specificExtinctionCoefficientValue),
                        static_cast<Property*>(&predefinedSpecificExtinctionCoefficientValue),
                        static_cast<Property*>(&maximumVisibilityDistance)})
        group.addMember(p);
    // With a null sheet the group is still filled, just not attached to anything.
    if (sheet) {
        sheet->clear();
        sheet->addGroup(&group);
    }
}

// Passes on the context and notifier only; the values start from their defaults.
DataSet* VisibilityDataSet::createNew() { return new VisibilityDataSet(context, notifier); }

void VisibilityDataSet::updateEnabledStates()
{
    // Receives the edited index that getModifiedValue hands out; only the returned yes or no is
    // used below.
    unsigned edited = 0;
    const unsigned proportionality = proportionalityConstantType.getIndex();
    // Smouldering is the predefined value of any kind but flaming.
    const unsigned extinction = specificExtinctionCoefficientType.getIndex() == 1 ? 1 : 0;
    // The raw index is passed here, so switchCoefficient deals with an unknown kind: an edited
    // index 7 gives 3.0.
    switchCoefficient(proportionality, proportionalityConstantType.getModifiedValue(edited),
                      proportionalityConstantValue, predefinedProportionalityConstantValue, proportionalityConstants);
    // Kinds 1 and 2 pass through, and anything else becomes 0. An edited index 7 therefore gives
    // 4300.0, the first constant, where the proportionality constant would fall back to its
    // second.
    switchCoefficient(specificExtinctionCoefficientType.getIndex() == userDefined ? userDefined : extinction,
                      specificExtinctionCoefficientType.getModifiedValue(edited), specificExtinctionCoefficientValue,
                      predefinedSpecificExtinctionCoefficientValue, extinctionCoefficients);
}

} // namespace qardata
