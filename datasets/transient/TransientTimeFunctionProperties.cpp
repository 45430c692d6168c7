/*
 * Builds the time controls of a transient attribute's sheet and decides which of them can be used.
 * The constructor creates the properties in a dependent order, with the charts and numeric rows
 * sharing one time unit through a proxy, and enters the properties into the sheet. addToGroup then
 * fixes their display order, and updateEnabledStates derives the enabled states from the
 * activation switch, the chosen type, the selected table row and the sub-function type. The refill
 * and record methods keep the function table's edit record in step with the caller's function
 * list, while copies of functions are held until this object is destroyed.
 */
#include "datasets/transient/TransientTimeFunctionProperties.h"

#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/TableColumnSpecification.h"

namespace qardata {

namespace {
constexpr unsigned timeUnitId = 2208;
constexpr unsigned reciprocalTimeUnitId = 2209;
// One past the last SubFunction value, DoubleExponential, which is 6. It therefore fails every
// type test in updateEnabledStates, including the range test against Sinusoidal.
constexpr unsigned noSubFunction = 7;
constexpr unsigned profileType = 0;
constexpr unsigned profileDialog = 5;
constexpr unsigned functionDialog = 6;
constexpr unsigned subFunctionDialog = 7;

// Positions in the proxy list handed to NumericRows, so the order of that list in the constructor
// must match: 0 is the time unit's proxy, 1 the reciprocal's.
enum UnitPosition : int { Time = 0, PerTime = 1 };

// The row order is binding: the constructor ties its named references to these rows by position,
// from at(0) for baselineValue to at(16) for rise. A row inserted in the middle would shift each
// later reference to the wrong coefficient unless those indexes are changed too.
constexpr rows::NumericRow coefficientRows[] = {
    {"baselineValue", 2188, 0.0, rows::noUnit, rows::none, rows::none},
    {"baselineTime", 2189, 0.0, Time, rows::none, rows::none},
    {"coefficient", 2190, 0.0, PerTime, rows::none, rows::none},
    {"powerIndex", 2191, 0.0, rows::noUnit, rows::none, rows::none},
    {"aCoefficient", 2192, 0.0, PerTime, rows::none, rows::none},
    {"bCoefficient", 2193, 0.0, rows::noUnit, rows::none, rows::none},
    {"sinusoidalCoefficient", 2194, 0.0, rows::noUnit, rows::none, rows::none},
    {"period", 2195, 0.0, Time, rows::none, rows::none},
    {"gaussianACoefficient", 2196, 0.0, rows::noUnit, rows::none, rows::none},
    {"gaussianBCoefficient", 2197, 0.0, Time, rows::none, rows::none},
    {"gaussianCCoefficient", 2198, 0.0, Time, rows::none, rows::none},
    {"amplitude", 2199, 0.0, rows::noUnit, rows::none, rows::none},
    {"riseTime", 2200, 0.0, Time, rows::none, rows::none},
    {"highTime", 2201, 0.0, Time, rows::none, rows::none},
    {"fallTime", 2202, 0.0, Time, rows::none, rows::none},
    {"decay", 2203, 0.0, Time, rows::none, rows::none},
    {"rise", 2204, 0.0, Time, rows::none, rows::none},
};
// The span gets a proxy list with one entry, so Time is the one unit position these rows can use.
constexpr rows::NumericRow spanRows[] = {
    {"tStart", 2206, 0.0, Time, rows::none, rows::none},
    {"tEnd", 2207, 0.0, Time, rows::none, rows::none},
};

// Sub-function types by the coefficients they show.
enum SubFunction : unsigned { Linear, PowerLaw, Exponential, Sinusoidal, Gaussian, Pulse, DoubleExponential };

void appendIfValid(Group& group, Property& p)
{
    if (p.isValid())
        group.addMember(&p);
}
} // namespace

// Members are initialised in the order the header declares them, whatever the order written here.
// That order has to keep timeUnitProxy ahead of the charts, and coefficients and span ahead of the
// references bound to their elements.
TransientTimeFunctionProperties::TransientTimeFunctionProperties(DataSet& sheet, AttributeNotifierInterface* notifier_)
    : activateTime("activateTime", 2, 2184, false), type("type", 2180), timeUnit("timeUnit", 0),
      timeUnitProxy(&timeUnit),
      profileChart("transientTimeChart", &timeUnitProxy, &timeUnit, profileDialog),
      repeatedProfileChart("transientTimeChart", &timeUnitProxy, &timeUnit, profileDialog),
      subFunctionChart("subFunctionTimeChart", &timeUnitProxy, &timeUnit, subFunctionDialog),
      functionChart("functionTimeChart", &timeUnitProxy, &timeUnit, functionDialog), overlap("overlap", 2185),
      subFunctionTable(2186), subFunctionType("subFunctionType", 2187), reciprocalTimeUnit(0u),
      reciprocalTimeUnitProxy(&reciprocalTimeUnit),
      coefficients(sheet, coefficientRows, {&timeUnitProxy, &reciprocalTimeUnitProxy}),
      baselineValue(*coefficients.at(0)), baselineTime(*coefficients.at(1)), coefficient(*coefficients.at(2)),
      powerIndex(*coefficients.at(3)), aCoefficient(*coefficients.at(4)), bCoefficient(*coefficients.at(5)),
      sinusoidalCoefficient(*coefficients.at(6)), period(*coefficients.at(7)),
      gaussianACoefficient(*coefficients.at(8)), gaussianBCoefficient(*coefficients.at(9)),
      gaussianCCoefficient(*coefficients.at(10)), amplitude(*coefficients.at(11)), riseTime(*coefficients.at(12)),
      highTime(*coefficients.at(13)), fallTime(*coefficients.at(14)), decay(*coefficients.at(15)),
      rise(*coefficients.at(16)), periodic("periodic", 2, 2205, false),
      span(sheet, spanRows, {&timeUnitProxy}), tStart(*span.at(0)), tEnd(*span.at(1)), notifier(notifier_)
{
    tStart.setFlag(true);
    tEnd.setFlag(true);
    repeatedProfileChart.setGraphOption3();
    subFunctionChart.setGraphOption3();
    functionChart.setGraphOption3();
    // The units are entered under ids given here, whereas the properties in the loop below go in
    // without a separate id.
    sheet.addProperty(timeUnitId, &timeUnit);
    sheet.addProperty(reciprocalTimeUnitId, &reciprocalTimeUnit);
    // The coefficients and the span are left out of this list because their NumericRows objects
    // were given the sheet when they were constructed. The casts give the braced list a single
    // element type.
    for (Property* p : {static_cast<Property*>(&activateTime), static_cast<Property*>(&type),
                        static_cast<Property*>(&overlap), static_cast<Property*>(&subFunctionTable),
                        static_cast<Property*>(&subFunctionType), static_cast<Property*>(&periodic)})
        sheet.insertProperty(p);
    subFunctionTable.setOptionA(false);
    subFunctionTable.setOptionB(true);
    subFunctionTable.addColumn(new TableColumnSpecification("name", TableColumnSpecification::StringColumn));
    subFunctionTable.addColumn(new TableColumnSpecification("startTime", &timeUnitProxy));
    subFunctionTable.addColumn(new TableColumnSpecification("endTime", &timeUnitProxy));
}

TransientTimeFunctionProperties::~TransientTimeFunctionProperties() = default;

// The order of the calls is the order of the group's members. Properties that are not valid are
// left out, but the separators are added without that check.
void TransientTimeFunctionProperties::addToGroup(Group& group)
{
    appendIfValid(group, activateTime);
    appendIfValid(group, type);
    profileChart.addToGroup(group);
    repeatedProfileChart.addToGroup(group);
    appendIfValid(group, overlap);
    group.addMember(&functionSeparator);
    functionChart.addToGroup(group);
    appendIfValid(group, subFunctionTable);
    appendIfValid(group, subFunctionType);
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        appendIfValid(group, *coefficients.at(i));
    subFunctionChart.addToGroup(group);
    group.addMember(&periodSeparator);
    appendIfValid(group, periodic);
    appendIfValid(group, tStart);
    appendIfValid(group, tEnd);
}

void TransientTimeFunctionProperties::updateEnabledStates()
{
    // With the switch off, a, p and f are all false, so everything set below is disabled.
    // activateTime itself is not touched, which leaves it available for switching time back on.
    // With the switch on, exactly one of p and f is true.
    const bool a = activateTime.getStoredValue();
    const bool p = a && type.getStoredValue() == profileType;
    const bool f = a && !p;
    unsigned c = subFunctionType.getStoredValue();
    const int selected = subFunctionTable.getSelectedRow();

    type.setEnabled(a);
    periodSeparator.setEnabled(a);
    profileChart.enableCurve(p);
    repeatedProfileChart.enableCurve(p);
    overlap.setEnabled(f);
    subFunctionTable.setEnabled(f);
    subFunctionType.setEnabled(f);
    // Without a selected row there is no function whose type could be shown, so the stored type is
    // ignored. For example, a stored type of 2 with selected at -1 becomes 7, and the coefficients
    // below are all disabled.
    if (c == noSubFunction || selected == -1) {
        subFunctionType.setEnabled(false);
        c = noSubFunction;
    }
    functionSeparator.setEnabled(f);
    // The two function charts have different conditions: this one needs functions to exist, the
    // next one needs a selected row.
    functionChart.enableCurve(f && hasFunctions);
    subFunctionChart.enableCurve(f && selected != -1);
    // The range test relies on the enum order, in which Linear to Sinusoidal are 0 to 3. A
    // selected Exponential (2) thus enables both baselines, aCoefficient and bCoefficient, while a
    // Pulse (5) enables amplitude and its three times but no baseline.
    baselineValue.setEnabled(f && c <= Sinusoidal);
    baselineTime.setEnabled(f && c <= Sinusoidal);
    coefficient.setEnabled(f && (c == Linear || c == PowerLaw));
    powerIndex.setEnabled(f && c == PowerLaw);
    aCoefficient.setEnabled(f && c == Exponential);
    bCoefficient.setEnabled(f && c == Exponential);
    sinusoidalCoefficient.setEnabled(f && c == Sinusoidal);
    period.setEnabled(f && c == Sinusoidal);
    for (NumericValue<double>* g : {&gaussianACoefficient, &gaussianBCoefficient, &gaussianCCoefficient})
        g->setEnabled(f && c == Gaussian);
    amplitude.setEnabled(f && (c == Pulse || c == DoubleExponential));
    for (NumericValue<double>* q : {&riseTime, &highTime, &fallTime})
        q->setEnabled(f && c == Pulse);
    decay.setEnabled(f && c == DoubleExponential);
    rise.setEnabled(f && c == DoubleExponential);
    // Periodicity and the span apply to a profile as well as to functions, so they depend on the
    // switch alone.
    periodic.setEnabled(a);
    tStart.setEnabled(a);
    tEnd.setEnabled(a);
}

// The charts are forwarded to by hand because the constructor does not enter them into the sheet
// as it does the single properties.
void TransientTimeFunctionProperties::resetAllStates()
{
    for (TransientTimeCurveDataSet* chart : {&profileChart, &repeatedProfileChart, &subFunctionChart, &functionChart})
        chart->resetAllStates();
}

void TransientTimeFunctionProperties::setAllModified()
{
    // resetAllStates does not clear this flag again.
    allModified = true;
    for (TransientTimeCurveDataSet* chart : {&profileChart, &repeatedProfileChart, &subFunctionChart, &functionChart})
        chart->setAllModified();
}

void TransientTimeFunctionProperties::setAllPropertyFlags(bool flag)
{
    for (TransientTimeCurveDataSet* chart : {&profileChart, &repeatedProfileChart, &subFunctionChart, &functionChart})
        chart->setAllPropertyFlags(flag);
}

void TransientTimeFunctionProperties::refillAndRecordRowEdit(const FunctionList& functions, int row, bool added)
{
    // The refill comes first, so the row is recorded against the table as it now stands.
    fillSubFunctionTable(functions);
    subFunctionTable.setModified();
    // A negative row still leaves the table marked as modified but records no row. Without the
    // test, -1 would be cast to 18446744073709551615.
    if (row >= 0)
        subFunctionTable.recordRowEdit(static_cast<std::uint64_t>(row), added);
}

void TransientTimeFunctionProperties::refillAndRecordRowRemoved(const FunctionList& functions, int row)
{
    fillSubFunctionTable(functions);
    subFunctionTable.setModified();
    if (row >= 0)
        subFunctionTable.recordRowRemoved(static_cast<std::uint64_t>(row));
}

void TransientTimeFunctionProperties::recordRowAdded(int row)
{
    // The table content is left as it is, so this suits a row that the table already holds.
    subFunctionTable.setModified();
    if (row >= 0)
        subFunctionTable.recordRowAdded(static_cast<std::uint64_t>(row));
}

bool TransientTimeFunctionProperties::getCurrentSubFunctionEdit(TableRow*& row, std::uint64_t& index,
                                                                unsigned& kind) const
{
    return subFunctionTable.getCurrentEdit(row, index, kind);
}

void TransientTimeFunctionProperties::addFunctionCopy(PRJTransientSubFunction* copy)
{
    // A null copy is ignored. Ownership passes with the call, so the same pointer must not be
    // handed over twice, or it would be deleted twice.
    if (copy)
        functionCopies.emplace_back(copy);
}

void TransientTimeFunctionProperties::getFindPropertyList(std::vector<Property*>&) {}

} // namespace qardata
