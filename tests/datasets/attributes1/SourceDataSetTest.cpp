/*
 * Tests the source sheet, which keeps one entry of options per solved quantity, along with a
 * shared curve and a set of unit properties. The host's notifier decides whether concentrations
 * get entries from the start; otherwise such an entry is made when first asked for. Entries are
 * addressed by quantity index, and their properties also by id. After activation, option, source
 * type or request flag changes, updateVariableSourceStates works out which properties are enabled.
 * The remaining tests cover power scaling, sheet-wide operations, merging and the criteria offered
 * for finding.
 */
#include "datasets/attribute/SourceDataSet.h"

#include "SheetProbe.h"
#include "tests/datasets/HostNotifier.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

namespace {

// A host whose model may carry concentrations.
class SourceHost : public HostNotifier {
public:
    bool hasConcentrations() override { return concentrations; }
    // Tests set this before building a sheet or a find list, because the starting entries and the
    // criteria depend on the answer.
    bool concentrations = false;
};

// The quantity names of the entries a filled sheet lists, in order.
std::vector<std::string> listedQuantities(SourceDataSet& data)
{
    // An entry lists one property named "activate", whose second name is the quantity. Collecting
    // those names gives one item per listed entry, in sheet order.
    PropertySheet sheet;
    data.fillPropertySheet(&sheet);
    std::vector<std::string> names;
    for (const Property* p : probe::groupAt(sheet, 0)->getMembers())
        if (p->getName() == "activate")
            names.push_back(p->getSecondName());
    return names;
}

// The keys of an entry's enabled properties, and "chart" when the curve is.
std::set<std::string> enabledOf(SourceDataSet& data, SourceOptionData& entry)
{
    // A set makes the comparison independent of the order in which the properties are visited.
    std::set<std::string> on;
    for (const Property* p : std::initializer_list<const Property*>{
             &entry.activate, &entry.option, &entry.fixedValue, &entry.sourceArea, &entry.sourceVolume,
             &entry.totalSource, &entry.value, &entry.coefficient, &entry.applyTransientToCoeff,
             &entry.transientAttribute})
        if (p->isEnabled())
            on.insert(p->getName());
    // The curve belongs to the sheet and not to the entry, so it is checked apart and given a key
    // of its own.
    if (data.getCurveDataSet().getGraphProperty()->isEnabled())
        on.insert("chart");
    return on;
}

// These are indices 0 to 6 followed by potential, whose index is 22 and not 7. Indices 7 to 21 are
// left for C1 to C15, which is why concentrations are listed before potential.
const std::vector<std::string> withoutConcentrations = {"pressure", "xVelocity", "yVelocity", "zVelocity",
                                                        "temperature", "kETurb", "dissTurb", "potential"};

} // namespace

TEST(SourceSheet, WithoutConcentrationsItStartsWithEightEntries)
{
    SourceHost host;
    SourceDataSet data(&host);
    EXPECT_EQ(data.getTitle(), "Source");
    EXPECT_EQ(data.getEntries().size(), 8u);
    EXPECT_EQ(listedQuantities(data), withoutConcentrations);
    PropertySheet sheet;
    data.fillPropertySheet(&sheet);
    const auto& members = probe::groupAt(sheet, 0)->getMembers();
    ASSERT_GE(members.size(), 2u);
    // The source type choice comes second in the group, ahead of the entries' own properties.
    EXPECT_EQ(members[1], &data.getSourceType());
}

TEST(SourceSheet, ANullNotifierCountsAsAModelWithoutConcentrations)
{
    SourceDataSet data(nullptr);
    EXPECT_EQ(listedQuantities(data), withoutConcentrations);
    // The update must also cope with having no notifier to ask.
    data.updateVariableSourceStates();
    std::unique_ptr<DataSet> fresh(data.createNew());
    auto* other = dynamic_cast<SourceDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getNotifier(), nullptr);
    EXPECT_EQ(other->getEntries().size(), 8u);
}

TEST(SourceSheet, WithConcentrationsEveryQuantityHasItsEntry)
{
    SourceHost host;
    host.concentrations = true;
    SourceDataSet data(&host);
    EXPECT_EQ(data.getEntries().size(), 23u);
    const std::vector<std::string> listed = listedQuantities(data);
    // The size is asserted first because the lines below index up to 22.
    ASSERT_EQ(listed.size(), 23u);
    EXPECT_EQ(listed[7], "C1");
    EXPECT_EQ(listed[21], "C15");
    EXPECT_EQ(listed[22], "potential");
    // The last concentration closes the entries' ids.
    SourceOptionData* last = data.getVariableSource(21);
    // An entry takes ten consecutive ids, from activate to transientAttribute. For Cn the first is
    // 227 + 10 * (n - 1), so C15 runs from 367 to 376, directly below the first unit id, 377.
    EXPECT_EQ(last->activate.getId(), 367u);
    EXPECT_EQ(last->transientAttribute.getId(), 376u);
    std::unique_ptr<DataSet> fresh(data.createNew());
    EXPECT_EQ(dynamic_cast<SourceDataSet*>(fresh.get())->getEntries().size(), 23u);
}

TEST(SourceSheet, AConcentrationEntryIsMadeWhenFirstAskedFor)
{
    SourceHost host;
    SourceDataSet data(&host);
    // Index 9 is C3, since C1 is index 7. The model has no concentrations, so this call has to
    // make the entry.
    SourceOptionData* c3 = data.getVariableSource(9);
    ASSERT_NE(c3, nullptr);
    EXPECT_EQ(c3->variableCode, 10u);
    EXPECT_EQ(c3->activate.getId(), 247u);
    EXPECT_EQ(c3->transientAttribute.getId(), 256u);
    EXPECT_EQ(c3->fixedValue.getSecondName(), "C3");
    // The new entry must be found by id as well: 250 is its first id, 247, plus 3 for sourceArea.
    EXPECT_EQ(data.getProperty(250), &c3->sourceArea);
    // Asking again returns the same object, so pointers to an entry stay good and edits are not
    // lost to a second copy.
    EXPECT_EQ(data.getVariableSource(9), c3);
    // A concentration's fixed value and linear source value both lie between 0 and 1, ends
    // included. A refused edit leaves the last accepted value, 1.0.
    for (NumericValue<double>* v : {&c3->fixedValue, &c3->value}) {
        EXPECT_TRUE(v->setValue(0.0));
        EXPECT_TRUE(v->setValue(1.0));
        EXPECT_FALSE(v->setValue(1.01));
        EXPECT_FALSE(v->setValue(-0.01));
        EXPECT_EQ(v->getStoredValue(), 1.0);
    }
    std::vector<std::string> expected = withoutConcentrations;
    // C3 goes in before the last name, because potential stays at the end of the list.
    expected.insert(expected.end() - 1, "C3");
    EXPECT_EQ(listedQuantities(data), expected);
}

TEST(SourceSheet, IndicesOutsideTheQuantitiesGiveNoEntry)
{
    SourceHost host;
    SourceDataSet data(&host);
    // The range ends at 22, so 23 is the first index refused above it. The last item is the
    // smallest 32-bit int, written as a subtraction because its positive literal would not fit in
    // an int.
    for (int index : {23, -1, 100, -2147483647 - 1}) {
        EXPECT_EQ(data.getVariableSource(index), nullptr) << index;
        EXPECT_EQ(data.createVariableSource(index), nullptr) << index;
    }
    // An unknown solver variable maps to -1.
    EXPECT_EQ(data.getVariableSource(SourceProperty::mapValue(999)), nullptr);
    // The refused indices must not leave empty entries behind in the map.
    EXPECT_EQ(data.getEntries().size(), 8u);
    // A bad index or a null entry must be ignored; reaching the end of the test is the check.
    data.refreshVariableSourceState(23, nullptr);
    data.refreshVariableSourceState(-1, data.getVariableSource(0));
}

TEST(SourceSheet, EntriesCarryTheirUnitsAndBounds)
{
    SourceHost host;
    SourceDataSet data(&host);
    SourceOptionData* temperature = data.getVariableSource(4);
    EXPECT_EQ(temperature->totalSource.getUnitProxy()->getUnit(), data.getUnit(380));
    EXPECT_EQ(temperature->coefficient.getUnitProxy()->getUnit(), data.getUnit(387));
    // The lower bound is inclusive and holds for both temperatures: -273.15 passes and -273.16
    // does not.
    for (NumericValue<double>* v : {&temperature->fixedValue, &temperature->value}) {
        EXPECT_TRUE(v->setValue(-273.15));
        EXPECT_FALSE(v->setValue(-273.16));
    }
    // The temperature limit applies to temperatures only, so the total source of the same entry
    // may be strongly negative, as for a heat sink.
    EXPECT_TRUE(temperature->totalSource.setValue(-1e9));
    SourceOptionData* pressure = data.getVariableSource(0);
    // An invalid property marks an option the quantity does not offer: a fixed value for pressure
    // here, and the linear source for potential below.
    EXPECT_FALSE(pressure->fixedValue.isValid());
    EXPECT_EQ(pressure->value.getUnitProxy()->getUnit(), data.getUnit(378));
    SourceOptionData* potential = data.getVariableSource(22);
    EXPECT_FALSE(potential->value.isValid());
    EXPECT_FALSE(potential->coefficient.isValid());
    EXPECT_EQ(potential->totalSource.getUnitProxy()->getUnit(), data.getUnit(397));
    SourceOptionData* dissipation = data.getVariableSource(6);
    EXPECT_EQ(dissipation->sourceVolume.getUnitProxy()->getUnit(), data.getUnit(395));
}

TEST(SourceSheet, LooksUpTheChartTheChoiceAndTheUnits)
{
    SourceHost host;
    SourceDataSet data(&host);
    EXPECT_EQ(data.getProperty(143), data.getCurveDataSet().getGraphProperty());
    EXPECT_EQ(data.getProperty(143)->getName(), "powerTemperatureChart");
    EXPECT_EQ(data.getProperty(146), &data.getSourceType());
    const std::pair<unsigned, const char*> units[] = {
        {377, "temperatureUnit"}, {380, "powerUnit"}, {387, "htcaUnit"}, {389, "velocityUnit"},
        {392, "concentrationUnit"}, {396, "voltageUnit"}, {399, "currentPerVolumeUnit"}};
    for (const auto& u : units) {
        ASSERT_NE(data.getProperty(u.first), nullptr) << u.first;
        EXPECT_EQ(data.getProperty(u.first), data.getUnit(u.first));
        EXPECT_EQ(data.getProperty(u.first)->getName(), u.second);
    }
    // Unit ids run from 377 to 399. 376 belongs to the last concentration entry and 400 lies past
    // the end, so neither gives a unit.
    EXPECT_EQ(data.getUnit(376), nullptr);
    EXPECT_EQ(data.getUnit(400), nullptr);
    EXPECT_EQ(data.getProperty(400), nullptr);
    // The curve is drawn in the sheet's power and temperature units.
    EXPECT_EQ(data.getCurveDataSet().getFirstUnit(), data.getUnit(380));
    EXPECT_EQ(data.getCurveDataSet().getSecondUnit(), data.getUnit(377));
}

TEST(SourceSheet, OptionsEnableWhatTheyUse)
{
    struct Case {
        int index;
        bool activate;
        unsigned optionCode;
        std::set<std::string> enabled;
    };
    // An active entry with an option its quantity offers has these three enabled; the option then
    // adds its own properties.
    const std::set<std::string> chosen = {"activate", "option", "transientAttribute"};
    auto with = [&](std::initializer_list<const char*> more) {
        std::set<std::string> s = chosen;
        s.insert(more.begin(), more.end());
        return s;
    };
    // The option codes are 0 for volume, 1 for area, 2 for total, 3 for linear, 4 for fixed value
    // and 5 for the curve. A code the quantity does not offer closes the whole entry, even
    // activate, as with the curve for index 6. An inactive entry keeps just activate enabled so
    // that it can be switched on.
    const Case cases[] = {
        {4, true, 5, with({"chart"})},
        {4, true, 2, with({"totalSource"})},
        {4, false, 2, {"activate"}},
        {0, true, 3, with({"value", "coefficient", "applyTransientToCoeff"})},
        // Pressure offers no fixed value: the whole entry closes.
        {0, true, 4, {}},
        {22, true, 4, with({"fixedValue"})},
        {22, true, 3, {}},
        {1, true, 1, with({"sourceArea"})},
        {5, true, 0, with({"sourceVolume"})},
        {6, true, 5, {}},
    };
    for (const Case& c : cases) {
        SourceHost host;
        SourceDataSet data(&host);
        // With the flag set, an entry opens whatever the source type choice says, so each case
        // depends on its own activation and option alone.
        data.setRequestFlag(true);
        SourceOptionData* entry = data.getVariableSource(c.index);
        entry->activate.initialise(c.activate);
        // The qualified call uses the base class's initialise, which takes the option code itself.
        // The number is therefore a code and not a position in the list of choices.
        entry->option.Value<unsigned>::initialise(c.optionCode);
        data.updateVariableSourceStates();
        EXPECT_EQ(enabledOf(data, *entry), c.enabled) << c.index << " " << c.optionCode;
    }
}

TEST(SourceSheet, ANonLinearTemperatureSourceGetsAnEditableCurve)
{
    SourceHost host;
    SourceDataSet data(&host);
    data.setRequestFlag(true);
    SourceOptionData* temperature = data.getVariableSource(4);
    temperature->activate.initialise(true);
    temperature->option.Value<unsigned>::initialise(5);
    // There is no active curve at first; the update makes one once the entry is active and its
    // option is the curve.
    EXPECT_EQ(data.getCurveDataSet().getGraphProperty()->getActiveCurve(), nullptr);
    data.updateVariableSourceStates();
    GraphCurve* curve = data.getCurveDataSet().getGraphProperty()->getActiveCurve();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->getName(), "specifiedCurve");
}

TEST(SourceSheet, ThePotentialsFourthChoiceIsTheFixedValue)
{
    SourceHost host;
    SourceDataSet data(&host);
    data.setRequestFlag(true);
    SourceOptionData* potential = data.getVariableSource(22);
    potential->activate.initialise(true);
    data.updateVariableSourceStates();
    // setValue takes a position in the list. Potential does not offer code 3, the linear source,
    // so its choices are codes 0, 1, 2 and 4: position 3 stores code 4, and position 4 does not
    // exist.
    ASSERT_TRUE(potential->option.setValue(3));
    EXPECT_EQ(potential->option.getStoredValue(), 4u);
    data.updateVariableSourceStates();
    EXPECT_TRUE(potential->fixedValue.isEnabled());
    EXPECT_FALSE(potential->option.setValue(4));
}

TEST(SourceSheet, WithoutTheRequestFlagOnlyTheChosenQuantityOpens)
{
    SourceHost host;
    SourceDataSet data(&host);
    for (auto& entry : data.getEntries()) {
        entry.second->activate.initialise(true);
        // Option 0 uses sourceVolume, so whether that property is enabled tells if the entry is
        // open.
        entry.second->option.Value<unsigned>::initialise(0);
    }
    // The source type is set to 4, the temperature's index, so that entry alone opens while the
    // request flag is off.
    ASSERT_TRUE(data.getSourceType().initialise(4));
    data.updateVariableSourceStates();
    for (auto& entry : data.getEntries())
        EXPECT_EQ(entry.second->sourceVolume.isEnabled(), entry.first == 4) << entry.first;

    data.setRequestFlag(true);
    data.updateVariableSourceStates();
    for (auto& entry : data.getEntries())
        EXPECT_TRUE(entry.second->sourceVolume.isEnabled()) << entry.first;
}

TEST(SourceSheet, ScalingDoublesTheTotalHeatSource)
{
    SourceHost host;
    SourceDataSet data(&host);
    // Going through DataSet* first drops the concrete type, so the cast shows that code holding a
    // plain DataSet can find the scaling interface.
    PowerScalableDataSet* scalable = dynamic_cast<PowerScalableDataSet*>(static_cast<DataSet*>(&data));
    ASSERT_NE(scalable, nullptr);
    NumericValue<double>& total = data.getVariableSource(4)->totalSource;
    total.initialise(5.0);
    scalable->scalePower(2.0);
    EXPECT_DOUBLE_EQ(total.getStoredValue(), 10.0);
    EXPECT_EQ(total.getState(), StateEdited);
    // Scaling a value that differs between merged sheets must record the edit without losing the
    // difference, hence the combined state.
    total.setState(StateDiffer);
    scalable->scalePower(2.0);
    EXPECT_EQ(total.getState(), StateDifferEdited);
    // Other quantities keep their totals.
    EXPECT_EQ(data.getVariableSource(22)->totalSource.getState(), StateUnset);
}

TEST(SourceSheet, SheetWideOperationsReachTheChartButMergeLeavesIt)
{
    SourceHost host;
    SourceDataSet a(&host);
    SourceDataSet b(&host);
    a.getVariableSource(4)->totalSource.initialise(1.0);
    b.getVariableSource(4)->totalSource.initialise(2.0);
    // Equal values on both sides are the counterpart to the differing totals: 3.0 against 3.0
    // stays StateSet, while 1.0 against 2.0 becomes StateDiffer.
    a.getVariableSource(22)->sourceArea.initialise(3.0);
    b.getVariableSource(22)->sourceArea.initialise(3.0);
    a.merge(&b);
    EXPECT_EQ(a.getVariableSource(4)->totalSource.getState(), StateDiffer);
    EXPECT_EQ(a.getVariableSource(22)->sourceArea.getState(), StateSet);
    EXPECT_EQ(a.getCurveDataSet().getGraphProperty()->getState(), StateUnset);

    a.setAllPropertyFlags(true);
    EXPECT_TRUE(a.getCurveDataSet().getGraphProperty()->getFlag());
    EXPECT_TRUE(a.getVariableSource(0)->activate.getFlag());
    a.setAllModified();
    EXPECT_EQ(a.getCurveDataSet().getGraphProperty()->getState(), StateEdited);
    a.resetAllStates();
    EXPECT_EQ(a.getCurveDataSet().getGraphProperty()->getState(), StateUnset);
    EXPECT_EQ(a.getVariableSource(4)->totalSource.getState(), StateUnset);
}

TEST(SourceSheet, FindListNamesEachQuantitysCriteria)
{
    probe::FindList find;
    SourceDataSet::getFindPropertyList(find.items, nullptr);
    // Pressure has no fixed value, potential no linear source.
    EXPECT_EQ(find.items.size(), 7u + 3u * 8u + 3u * 8u + 5u);
    // The order is not that of the ids: volume, 191, comes before area, 190. The linear criteria
    // also carry longer names than the sheet's "value", "coefficient" and "applyTransientToCoeff".
    const std::vector<std::string> pressure = {"activate:187",        "sourceVolume:191",
                                               "sourceArea:190",      "totalSource:192",
                                               "linearSourceValue:193", "linearSourceCoefficient:194",
                                               "linearSourceApplyTransientToCoeff:195"};
    const std::vector<std::string> keys = find.keys();
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 7), pressure);
    EXPECT_EQ(find.items[0]->getSecondName(), "pressure");
    EXPECT_EQ(find.items.back()->getName(), "fixedValue");
    EXPECT_EQ(find.items.back()->getId(), 199u);
    EXPECT_EQ(find.items.back()->getSecondName(), "potential");
    std::vector<std::string> order;
    for (const Property* p : find.items)
        if (p->getName() == "activate")
            order.push_back(p->getSecondName());
    EXPECT_EQ(order, withoutConcentrations);

    SourceHost host;
    probe::FindList none;
    SourceDataSet::getFindPropertyList(none.items, &host);
    EXPECT_EQ(none.items.size(), find.items.size());
    host.concentrations = true;
    probe::FindList all;
    SourceDataSet::getFindPropertyList(all.items, &host);
    ASSERT_EQ(all.items.size(), find.items.size() + 15u * 8u);
    // The concentrations follow the 60 base criteria, so this is item 66, the seventh of C1. Its
    // id is C1's first id, 227, plus 8.
    const Property* c1Apply = all.items[find.items.size() + 6];
    EXPECT_EQ(c1Apply->getName(), "linearSourceApplyTransientToCoeff");
    EXPECT_EQ(c1Apply->getId(), 235u);
    EXPECT_EQ(c1Apply->getSecondName(), "C1");
    // The temperature's total source is shown in the power unit.
    std::size_t temperatureTotal = 7 + 3 * 8 + 3;
    EXPECT_EQ(find.items[temperatureTotal]->getId(), 152u);
    EXPECT_EQ(find.unitTypeAt(temperatureTotal), static_cast<int>(UnitEnum::Power));
}
