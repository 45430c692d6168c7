/*
 * Checks two setup sheets, one with the ambient defaults and fifteen ambient concentration values,
 * the other with the constants behind the visibility distance. A typical test builds a sheet,
 * loads it with initialise or edits it with setValue, runs updateEnabledStates and reads the
 * result through stateOf, where 0 is open and 2 is closed. The host double supplies the
 * availability flag and the concentration codes, and counts the questions put to it. The
 * availability answer outlives a single sheet, so a test that goes through several hosts has to
 * reset the fixture between them.
 */
#include "datasets/setup/GlobalDataSet.h"
#include "datasets/setup/VisibilityDataSet.h"
#include "properties/PropertySheet.h"
#include "tests/datasets/setup/SetupHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qardata;

namespace {

using GlobalDataSetTest = SetupSheetTest;

// Counts the ambient values in state 0 and returns through "which" the position of the last one
// found. The position identifies the open value when the count is 1; with a higher count it tells
// just the highest position.
unsigned enabledAmbients(const GlobalDataSet& sheet, int& which)
{
    unsigned count = 0;
    // Callers pass the same variable again, so a position from an earlier call must not survive a
    // count of zero.
    which = -1;
    for (unsigned n = 0; n < GlobalDataSet::ambientCount; ++n)
        if (stateOf(*sheet.getAmbientConcentration(n)) == 0) {
            ++count;
            which = static_cast<int>(n);
        }
    return count;
}

TEST_F(GlobalDataSetTest, NewSheetHoldsFifteenAmbientValuesTellingThemApart)
{
    // Building the sheet and looking up its entries need no parent group, host or observer.
    GlobalDataSet sheet(nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(sheet.pressure.getStoredValue(), 1.0);
    EXPECT_DOUBLE_EQ(sheet.defaultRadiantTemperature.getStoredValue(), 35.0);
    EXPECT_DOUBLE_EQ(sheet.defaultAmbientTemperature.getStoredValue(), 35.0);
    for (unsigned n = 0; n < GlobalDataSet::ambientCount; ++n) {
        NumericValue<double>* v = sheet.getAmbientConcentration(n);
        ASSERT_NE(v, nullptr);
        // Ids run on from 8840: position 4 has 8844 and the last, position 14, has 8854, right
        // before the concentration unit at 8855.
        EXPECT_EQ(v->getId(), 8840 + n);
        EXPECT_EQ(sheet.getProperty(8840 + n), v);
        EXPECT_EQ(v->getName(), "ambientConcentration");
        // The fifteen share one name, so the one-based number in the second name tells them apart:
        // position 0 carries "1", position 14 carries "15".
        EXPECT_EQ(v->getSecondName(), std::to_string(n + 1));
    }
    // 15 is the first position past the end and gives null instead of an entry.
    EXPECT_EQ(sheet.getAmbientConcentration(15), nullptr);
    EXPECT_EQ(sheet.getProperty(8855), &sheet.concentrationUnit);
    EXPECT_EQ(sheet.getProperty(8834), &sheet.radiantTransient);
    EXPECT_EQ(sheet.radiantTransient.getAttachmentKind(), 7u);
    EXPECT_FALSE(sheet.hasConcentrations());
}

TEST_F(GlobalDataSetTest, AmbientValuesAreMassFractions)
{
    GlobalDataSet sheet(nullptr, nullptr, nullptr);
    NumericValue<double>& v = *sheet.getAmbientConcentration(4);
    // Both ends of the range belong to it, 0.0 as well as 1.0.
    for (double ok : {0.0, 0.3, 1.0})
        EXPECT_TRUE(v.setValue(ok)) << ok;
    for (double bad : {-0.001, 1.001, 2.0})
        EXPECT_FALSE(v.setValue(bad)) << bad;
    // 1.0 was the last accepted value; the three refused ones after it leave it in place.
    EXPECT_DOUBLE_EQ(v.getStoredValue(), 1.0);
}

TEST_F(GlobalDataSetTest, OnlyTheChosenConcentrationsAmbientValueOpens)
{
    SetupHost host;
    host.available = true;
    host.concentrations = {9, 86, 86, 4711}; // numbers 1 and 7; a repeat and an unknown code
    GlobalDataSet sheet(nullptr, &host, nullptr);
    EXPECT_TRUE(sheet.hasConcentrations());
    // Four codes shrink to two, because the second 86 is a repeat and 4711 matches no
    // concentration.
    EXPECT_EQ(sheet.concentrationName.getCodeCount(), 2u);
    // The choice holds the concentration number, not a place in the list: the list has two codes,
    // yet 7 is valid.
    sheet.concentrationName.initialise(7);
    sheet.updateEnabledStates();
    int which = -1;
    EXPECT_EQ(enabledAmbients(sheet, which), 1u);
    EXPECT_EQ(which, 7) << "the position is the concentration number";
    EXPECT_EQ(stateOf(sheet.concentrationName), 0u);

    // A selection the list no longer offers opens nothing.
    sheet.concentrationName.resetState();
    // The entry is loaded a second time, so its state is cleared first. Position 3 exists among
    // the fifteen values, but the host listed numbers 1 and 7, so it must stay closed.
    sheet.concentrationName.initialise(3);
    sheet.updateEnabledStates();
    EXPECT_EQ(enabledAmbients(sheet, which), 0u);

    // These entries do not depend on the chosen concentration and stay open even when the choice
    // matches nothing.
    for (Property* p : std::initializer_list<Property*>{&sheet.pressure, &sheet.defaultRadiantTemperature,
                                                        &sheet.radiantTransient, &sheet.defaultAmbientTemperature,
                                                        &sheet.ambientTransient})
        EXPECT_EQ(stateOf(*p), 0u) << p->getName();
}

TEST_F(GlobalDataSetTest, NothingOpensWithoutConcentrations)
{
    // Two ways of having no concentrations: codes are defined but reported unavailable, or they
    // are available and the list is empty.
    struct Case {
        bool available;
        std::vector<unsigned> defined;
    } cases[] = {{false, {8, 9}}, {true, {}}};
    for (const Case& c : cases) {
        // Without this the second case would run on the "unavailable" kept from the first and
        // would not reach the empty list at all.
        SetupSheetTest::reset();
        SetupHost host;
        host.available = c.available;
        host.concentrations = c.defined;
        GlobalDataSet sheet(nullptr, &host, nullptr);
        sheet.concentrationName.initialise(0);
        sheet.updateEnabledStates();
        int which = -1;
        EXPECT_EQ(enabledAmbients(sheet, which), 0u) << c.available;
        EXPECT_EQ(stateOf(sheet.concentrationName), 2u) << c.available;
    }
    // With no host there is nobody to ask for a list, and the choice ends closed as in both cases
    // above.
    GlobalDataSet orphan(nullptr, nullptr, nullptr);
    orphan.updateEnabledStates();
    EXPECT_EQ(stateOf(orphan.concentrationName), 2u);
}

TEST_F(GlobalDataSetTest, AvailabilityIsAskedOncePerProcess)
{
    SetupHost first;
    first.available = false;
    first.concentrations = {8};
    GlobalDataSet a(nullptr, &first, nullptr);
    a.updateEnabledStates();
    SetupHost second;
    second.available = true;
    second.concentrations = {8};
    GlobalDataSet b(nullptr, &second, nullptr);
    b.updateEnabledStates();
    // The second host would say yes, but the sheet goes by the no that the first host gave, so the
    // order of the two updates matters here.
    EXPECT_EQ(stateOf(b.concentrationName), 2u);
    EXPECT_EQ(first.availabilityQuestions, 1);
    EXPECT_EQ(second.availabilityQuestions, 0);
}

TEST_F(GlobalDataSetTest, AppendsTwentyOneEntriesAndMakesFreshSheets)
{
    LogicalGroup tab("UNSEEN_STRING", "ModelSetup", 1);
    SetupHost host;
    SetupObserver observer;
    GlobalDataSet sheet(&tab, &host, &observer);
    sheet.fillPropertySheet(nullptr);
    EXPECT_EQ(tab.getMembers().size(), 21u);
    EXPECT_EQ(tab.getMembers()[5], &sheet.concentrationName);
    // Between the choice at 5 and the end lie places 6 to 20, exactly enough for the fifteen
    // ambient values.
    EXPECT_EQ(tab.getMembers()[20], sheet.getAmbientConcentration(14));
    sheet.fillPropertySheet(nullptr);
    // Filling appends without clearing, so a second fill doubles the 21 entries.
    EXPECT_EQ(tab.getMembers().size(), 42u);
    // Moves the pressure off its default, so that 1.0 in the new sheet shows that values are not
    // carried over.
    sheet.pressure.initialise(2.0);
    // The caller owns what createNew returns. The new sheet takes over the links to group, host
    // and observer, but starts from default values.
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* fresh = dynamic_cast<GlobalDataSet*>(made.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_DOUBLE_EQ(fresh->pressure.getStoredValue(), 1.0);
    EXPECT_EQ(fresh->ambientTransient.getResolver(), &host);
    EXPECT_EQ(fresh->getContext(), &observer);
    EXPECT_EQ(fresh->getParentGroup(), &tab);
    EXPECT_FALSE(sheet.merge(fresh));
}

using VisibilityDataSetTest = SetupSheetTest;

TEST_F(VisibilityDataSetTest, NewSheetMapsItsTenEntries)
{
    VisibilityDataSet sheet(nullptr, nullptr);
    // Both ends are included, which makes ten ids; 9610 is the first one without an entry.
    for (unsigned id = 9600; id <= 9609; ++id)
        EXPECT_NE(sheet.getProperty(id), nullptr) << id;
    EXPECT_EQ(sheet.getProperty(9610), nullptr);
    EXPECT_EQ(sheet.proportionalityConstantType.getIndex(), 0u);
    EXPECT_DOUBLE_EQ(sheet.maximumVisibilityDistance.getStoredValue(), 50.0);
    EXPECT_TRUE(sheet.predefinedProportionalityConstantValue.getFlag());
    EXPECT_TRUE(sheet.predefinedSpecificExtinctionCoefficientValue.getFlag());
    for (NumericValue<double>* v :
         {&sheet.proportionalityConstantValue, &sheet.predefinedProportionalityConstantValue,
          &sheet.specificExtinctionCoefficientValue, &sheet.predefinedSpecificExtinctionCoefficientValue,
          &sheet.maximumVisibilityDistance}) {
        // Zero itself is refused here, unlike the mass fractions of the global sheet, whose range
        // starts at 0.
        EXPECT_FALSE(v->setValue(0.0)) << v->getName();
        EXPECT_FALSE(v->setValue(-1.0)) << v->getName();
        EXPECT_TRUE(v->setValue(0.5)) << v->getName();
    }
}

TEST_F(VisibilityDataSetTest, KindChoosesTheUsersOrThePredefinedValue)
{
    for (unsigned kind = 0; kind < 3; ++kind) {
        VisibilityDataSet sheet(nullptr, nullptr);
        sheet.proportionalityConstantType.initialise(kind);
        sheet.specificExtinctionCoefficientType.initialise(kind);
        sheet.updateEnabledStates();
        // Kind 2 stands for the user's own value, 0 and 1 for predefined ones. Of each pair one
        // entry is open and the other closed.
        const bool user = kind == 2;
        EXPECT_EQ(stateOf(sheet.proportionalityConstantValue), user ? 0u : 2u) << kind;
        EXPECT_EQ(stateOf(sheet.predefinedProportionalityConstantValue), user ? 2u : 0u) << kind;
        EXPECT_EQ(stateOf(sheet.specificExtinctionCoefficientValue), user ? 0u : 2u) << kind;
        EXPECT_EQ(stateOf(sheet.predefinedSpecificExtinctionCoefficientValue), user ? 2u : 0u) << kind;
        // Kind 1 loaded by initialise leaves the constant at 1.0, while the same kind chosen
        // through setValue makes it 3.0, as a later test shows.
        EXPECT_DOUBLE_EQ(sheet.predefinedProportionalityConstantValue.getStoredValue(), 1.0)
            << "a filled kind changes no value";
    }
}

TEST_F(VisibilityDataSetTest, UnknownKindsCountAsPredefined)
{
    VisibilityDataSet sheet(nullptr, nullptr);
    // initialise lets in numbers past the list of 0 to 2, which setValue refuses, so the rules
    // must cope with them: whatever is not 2 opens the predefined value.
    sheet.proportionalityConstantType.initialise(5);
    sheet.specificExtinctionCoefficientType.initialise(9);
    sheet.updateEnabledStates();
    EXPECT_EQ(stateOf(sheet.proportionalityConstantValue), 2u);
    EXPECT_EQ(stateOf(sheet.predefinedProportionalityConstantValue), 0u);
    EXPECT_EQ(stateOf(sheet.specificExtinctionCoefficientValue), 2u);
    EXPECT_EQ(stateOf(sheet.predefinedSpecificExtinctionCoefficientValue), 0u);
    EXPECT_FALSE(sheet.proportionalityConstantType.setValue(3)) << "the host cannot choose past the list";
}

TEST_F(VisibilityDataSetTest, EditedKindOffersItsPredefinedConstant)
{
    VisibilityDataSet sheet(nullptr, nullptr);
    sheet.proportionalityConstantType.initialise(0);
    // The edit, not the loaded kind, is what makes the update replace the constant's default of
    // 1.0.
    ASSERT_TRUE(sheet.proportionalityConstantType.setValue(1));
    sheet.updateEnabledStates();
    EXPECT_DOUBLE_EQ(sheet.predefinedProportionalityConstantValue.getStoredValue(), 3.0);

    VisibilityDataSet kept(nullptr, nullptr);
    // Loaded before the kind is edited, the constant counts as set, so the update must not write a
    // predefined value over it.
    kept.predefinedProportionalityConstantValue.initialise(5.0);
    kept.proportionalityConstantType.setValue(0);
    kept.updateEnabledStates();
    EXPECT_DOUBLE_EQ(kept.predefinedProportionalityConstantValue.getStoredValue(), 5.0) << "a set value stays";

    VisibilityDataSet flaming(nullptr, nullptr);
    // Being marked as modified without a value gives state 4. That does not count as a set value,
    // so the update still writes 7600 and the state becomes 1.
    flaming.predefinedSpecificExtinctionCoefficientValue.setModified();
    ASSERT_EQ(flaming.predefinedSpecificExtinctionCoefficientValue.getState(), 4u);
    flaming.specificExtinctionCoefficientType.setValue(1);
    flaming.updateEnabledStates();
    EXPECT_DOUBLE_EQ(flaming.predefinedSpecificExtinctionCoefficientValue.getStoredValue(), 7600.0);
    EXPECT_EQ(flaming.predefinedSpecificExtinctionCoefficientValue.getState(), 1u);

    VisibilityDataSet smouldering(nullptr, nullptr);
    // Kind 0 also counts as an edit when it is set explicitly, and brings its own coefficient.
    smouldering.specificExtinctionCoefficientType.setValue(0);
    smouldering.updateEnabledStates();
    EXPECT_DOUBLE_EQ(smouldering.predefinedSpecificExtinctionCoefficientValue.getStoredValue(), 4300.0);
}

TEST_F(VisibilityDataSetTest, OneTabOfEightEntriesWhateverTheFills)
{
    SetupHost host;
    SetupObserver observer;
    // The observer comes before the host here, the other way round from GlobalDataSet, and no
    // parent group is passed because the sheet supplies its own tab.
    VisibilityDataSet sheet(&observer, &host);
    LogicalGroup* tab = soleTabAfterTwoFills(sheet);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getTitle(), "VisibilityDistanceParameters");
    // A sheet that appended on each fill, as GlobalDataSet does, would not stay at eight.
    EXPECT_EQ(tab->getMembers().size(), 8u);
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* fresh = dynamic_cast<VisibilityDataSet*>(made.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getContext(), &observer);
    EXPECT_EQ(fresh->getAttributeNotifier(), &host);
    EXPECT_FALSE(sheet.merge(fresh));
    // A null property sheet has to be tolerated; the check is that the call returns.
    sheet.fillPropertySheet(nullptr);
}

} // namespace
