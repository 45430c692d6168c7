/*
 * Checks the die sheet as a whole: its defaults, the limits on its entries, the way the two
 * choices steer enabling and power scaling, validation, tab filling and the exchange with the
 * owning die. Most tests work on the fixture's sheet, which already has an owner: they set
 * properties directly, call one sheet method, then read back values, states or captured messages.
 * Enabled flags are read after updateEnabledStates has run for the new choices. Sheets built
 * inside a test have no owner and serve as fresh, second or orphaned ones.
 */
#include "tests/datasets/die/DieFixture.h"

#include "properties/PropertySheet.h"
#include "tests/datasets/objects/SheetProbe.h"

#include <cmath>
#include <memory>

using namespace qardata;

TEST_F(DieSheetTest, StartsWithDefaultChoicesCountsAndPowers)
{
    // The fixture's sheet already has an owner, so the defaults, among them the null owner, are
    // read from a sheet of its own.
    DieDataSet fresh(&notifier);
    EXPECT_EQ(fresh.powerDissipationType.getStoredValue(), 0u);
    EXPECT_EQ(fresh.sourceType.getStoredValue(), 0u);
    EXPECT_EQ(fresh.numberInX0Direction.getStoredValue(), 5);
    EXPECT_EQ(fresh.numberInY0Direction.getStoredValue(), 5);
    EXPECT_EQ(fresh.powerUniform.getStoredValue(), 0.0);
    EXPECT_EQ(fresh.powerNonUniform.getStoredValue(), 0.0);
    EXPECT_TRUE(fresh.powerNonUniform.getFlag());
    EXPECT_EQ(fresh.totalCoverageSources.getNumberOfColumns(), 0u);
    EXPECT_EQ(fresh.discreteSources.getColumns().size(), 6u);
    EXPECT_EQ(fresh.getErrorRow(), 0u);
    EXPECT_EQ(fresh.getOwner(), nullptr);
    // Lookup by number must give back the member itself, so addresses are compared. Zero is an
    // ordinary key here and finds nonUniformSource.
    const std::pair<unsigned, Property*> ids[] = {
        {148, &fresh.powerUnit},          {149, &fresh.dieMaterial},
        {150, &fresh.powerDissipationType}, {151, &fresh.powerUniform},
        {152, &fresh.powerNonUniform},    {154, &fresh.sourceType},
        {155, &fresh.discreteSources},    {156, &fresh.totalCoverageSources},
        {157, &fresh.numberInX0Direction}, {158, &fresh.numberInY0Direction},
        {258, &fresh.sourceDefinitionDiscrete}, {259, &fresh.sourceDefinitionTotal},
        {0, &fresh.nonUniformSource},     {147, &fresh.sizeLengthUnit},
    };
    for (const auto& id : ids)
        EXPECT_EQ(fresh.getProperty(id.first), id.second) << id.first;
    // The tables refer to the sheet's own unit and count properties, not to copies with equal
    // values.
    EXPECT_EQ(fresh.discreteSources.getPowerUnit(), &fresh.powerUnit);
    EXPECT_EQ(fresh.discreteSources.getLengthUnit(), &fresh.sizeLengthUnit);
    EXPECT_EQ(fresh.totalCoverageSources.getNumberInY(), &fresh.numberInY0Direction);
}

TEST_F(DieSheetTest, CountsNeedAtLeastOneAndPowersNoNegative)
{
    EXPECT_FALSE(sheet.numberInX0Direction.setValue(0));
    EXPECT_TRUE(sheet.numberInX0Direction.setValue(1));
    EXPECT_TRUE(sheet.powerUniform.setValue(0.0));
    EXPECT_FALSE(sheet.powerUniform.setValue(-0.5));
    EXPECT_FALSE(sheet.powerNonUniform.setValue(-1.0));
}

TEST_F(DieSheetTest, ChoicesEnableTheirEntries)
{
    // The source choice counts only while dissipation is 1: {1, 0} opens the discrete entry and
    // {1, 1} the total one, but {0, 1} opens neither. A dissipation of 7 is treated like 0 and
    // leaves just the uniform power enabled.
    struct Case {
        unsigned dissipation, source;
        bool uniform, nonUniform, type, discrete, total;
    } cases[] = {
        {0, 1, true, false, false, false, false},
        {1, 0, false, true, true, true, false},
        {1, 1, false, true, true, false, true},
        {7, 1, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        sheet.powerDissipationType.setModifiedValue(c.dissipation);
        sheet.sourceType.setModifiedValue(c.source);
        sheet.updateEnabledStates();
        EXPECT_EQ(sheet.powerUniform.isEnabled(), c.uniform);
        EXPECT_EQ(sheet.powerNonUniform.isEnabled(), c.nonUniform);
        EXPECT_EQ(sheet.nonUniformSource.isEnabled(), c.nonUniform);
        EXPECT_EQ(sheet.sourceType.isEnabled(), c.type);
        EXPECT_EQ(sheet.sourceDefinitionDiscrete.isEnabled(), c.discrete);
        EXPECT_EQ(sheet.sourceDefinitionTotal.isEnabled(), c.total);
    }
    // The last case left dissipation at 7, which enables powerUniform, so it is switched off by
    // hand first. An update that ignored the invalid choice would switch it on again.
    sheet.powerDissipationType.setValid(false);
    sheet.powerUniform.setEnabled(false);
    sheet.updateEnabledStates();
    EXPECT_FALSE(sheet.powerUniform.isEnabled());
}

TEST_F(DieSheetTest, ScalePowerFollowsTheChoices)
{
    sheet.powerUniform.initialise(10.0);
    sheet.scalePower(0.5);
    EXPECT_EQ(sheet.powerUniform.getStoredValue(), 5.0);
    EXPECT_EQ(sheet.powerUniform.getState(), StateEdited);

    // With dissipation 1 and the source choice still at its default 0, the discrete table is the
    // one scaled: its power of 4 becomes 2.
    sheet.powerDissipationType.setModifiedValue(1);
    sheet.powerNonUniform.initialise(3.0);
    sheet.setDiscreteSources({record("a", 0, 1, 0, 1, 4)});
    sheet.scalePower(0.5);
    EXPECT_EQ(cellValue(sheet.discreteSources.getRow(0), 5), 2.0);
    EXPECT_EQ(sheet.discreteSources.getState(), StateEdited);

    // Two columns and one row put 4 in cell 1, which is halved to 2. The powers not chosen must
    // stay put: powerNonUniform keeps 3, and powerUniform keeps the 5 left by the first scaling.
    sheet.sourceType.setModifiedValue(1);
    sheet.setTotalCoverageValues({2, 4}, 2, 1);
    sheet.scalePower(0.5);
    EXPECT_EQ(cellValue(sheet.totalCoverageSources.getRow(0), 1), 2.0);
    EXPECT_EQ(sheet.totalCoverageSources.getState(), StateEdited);
    EXPECT_EQ(sheet.powerNonUniform.getStoredValue(), 3.0);
    EXPECT_EQ(sheet.powerUniform.getStoredValue(), 5.0);
}

TEST_F(DieSheetTest, ValidateWithoutAnImportFailsAtRowOne)
{
    EXPECT_FALSE(sheet.validate());
    // Error rows count from one, since zero is what a fresh sheet and a successful import report.
    // The message text carries the same row.
    EXPECT_EQ(sheet.getErrorRow(), 1u);
    ASSERT_EQ(handler.messages.size(), 1u);
    EXPECT_EQ(handler.messages[0].group, 18000);
    EXPECT_EQ(handler.messages[0].text, "1");
}

TEST_F(DieSheetTest, FillsTheDieTabInOrder)
{
    PropertySheet shown;
    sheet.fillPropertySheet(&shown);
    ASSERT_FALSE(shown.getGroups().empty());
    EXPECT_EQ(shown.getGroups().front(), &sheet.getConstructionGroup());
    EXPECT_EQ(sheet.getConstructionGroup().getTitle(), "Die");
    EXPECT_EQ(memberKeys(&sheet.getConstructionGroup()),
              (std::vector<std::string>{"UNSEEN_STRING", "dieMaterial", "powerDissipationType", "|", "sourceType",
                                        "powerUniform", "sourceDefinitionDiscrete", "sourceDefinitionTotal",
                                        "powerNonUniform"}));
    // Both entries drop out of the tab once invalid. The group belongs to the sheet and is filled
    // a second time, so its earlier members must be gone, or the first key would still be the old
    // one.
    sheet.constructionSize.setValid(false);
    sheet.dieMaterial.setValid(false);
    PropertySheet again;
    sheet.fillPropertySheet(&again);
    EXPECT_EQ(memberKeys(&sheet.getConstructionGroup()).front(), "powerDissipationType");
}

TEST_F(DieSheetTest, SourceEntriesStandForTheirTables)
{
    DieSourceProperty fresh("entry", 7);
    EXPECT_FALSE(fresh.getStoredValue());
    EXPECT_EQ(fresh.getState(), StateUnset);
    EXPECT_FALSE(fresh.getEditFlag());
    EXPECT_EQ(fresh.getSourceTable(), nullptr);
    EXPECT_EQ(fresh.getType(), 14u);

    // The entry adds its table behind the units already in the list, so what the caller put there
    // survives.
    std::vector<Property*> units{&sheet.powerUnit};
    sheet.sourceDefinitionTotal.getUnits(units);
    EXPECT_EQ(units, (std::vector<Property*>{&sheet.powerUnit, &sheet.totalCoverageSources}));

    DieDataSet other(&notifier);
    // A value set on one side alone does not make the merge fail. A disabled or invalid entry on
    // the other side does, and that condition is carried over to this sheet's entry.
    other.sourceDefinitionDiscrete.setValue(true);
    EXPECT_TRUE(sheet.sourceDefinitionDiscrete.merge(other.sourceDefinitionDiscrete));
    other.sourceDefinitionDiscrete.setEnabled(false);
    EXPECT_FALSE(sheet.sourceDefinitionDiscrete.merge(other.sourceDefinitionDiscrete));
    EXPECT_FALSE(sheet.sourceDefinitionDiscrete.isEnabled());
    other.sourceDefinitionTotal.setValid(false);
    EXPECT_FALSE(sheet.sourceDefinitionTotal.merge(other.sourceDefinitionTotal));
    EXPECT_FALSE(sheet.sourceDefinitionTotal.isValid());
}

TEST_F(DieSheetTest, CreateNewAndEditedSourcesForThePreviousSheet)
{
    std::unique_ptr<DataSet> made(sheet.createNew());
    ASSERT_NE(dynamic_cast<DieDataSet*>(made.get()), nullptr);

    // The getters return true because these values went in as edited; sources that are merely set
    // are not handed out this way.
    sheet.setDiscreteSourcesEdited({record("a", 0, 1, 0, 1, 1)});
    std::vector<DieDiscreteSourceRecord> out;
    EXPECT_TRUE(sheet.getDiscreteSources(out));
    EXPECT_EQ(out.size(), 1u);
    sheet.setTotalCoverageValuesEdited({1, 2}, 1, 2);
    std::vector<double> values;
    EXPECT_TRUE(sheet.getTotalCoverageValues(values));
    EXPECT_EQ(values, (std::vector<double>{1, 2}));
}

TEST_F(DieSheetTest, NotifyOwnerReloadsFromTheDie)
{
    // The die is changed behind the sheet's back, and notifyOwner pulls its values in. The power
    // unit starts at 0 so that the 6 can only come from the die.
    die.powerUnitIndex = 6;
    die.lengthUnitIndex = 1;
    die.discreteSources = {record("x", 0, 0.001, 0, 0.001, 2)};
    sheet.powerUnit.initialise(0);
    sheet.notifyOwner();
    EXPECT_EQ(sheet.powerUnit.getStoredValue(), 6u);
    EXPECT_EQ(sheet.sizeLengthUnit.getStoredValue(), 1u);
    ASSERT_EQ(sheet.discreteSources.getNumberOfRows(), 1u);
    EXPECT_EQ(cellText(sheet.discreteSources.getRow(0), 0), "x");

    // Source code 1 turns the reload to the total coverage values, and the die's two columns
    // replace the default count of 5.
    die.sourceCode = 1;
    die.totalCoverageColumns = 2;
    die.totalCoverageRows = 1;
    die.totalCoverageValues = {3, 4};
    sheet.notifyOwner();
    EXPECT_EQ(sheet.numberInX0Direction.getStoredValue(), 2);
    EXPECT_EQ(sheet.totalCoverageSources.getNumberOfColumns(), 2u);

    // Without an owner there is nothing to reload, yet the unit set to 3 still falls back to
    // unset. Row validation fails and leaves the caller's flags alone, which the 4 shows.
    DieDataSet orphan(&notifier);
    orphan.powerUnit.initialise(3);
    orphan.notifyOwner();
    EXPECT_EQ(orphan.powerUnit.getState(), StateUnset);
    std::vector<unsigned> flags{4};
    EXPECT_FALSE(orphan.validateRows(flags));
    EXPECT_EQ(flags, std::vector<unsigned>{4});
}
