/*
 * Checks the grid constraint sheet and the inflation block it holds once for the low and once for
 * the high side. Stored values are written first, then refresh or updateEnabledStates derives from
 * them which fields are open and, on the sheet, how the minimum and maximum size bound each other.
 * The inflation tests run one block on a bare owner with its own length unit; the sheet tests show
 * that one unit and one update serve both sides. Several tests refill the same object, which calls
 * for resetAllStates before the new values.
 */
#include "datasets/attribute/GridConstraintDataSet.h"

#include "SheetFixture.h"

#include <limits>
#include <memory>

using namespace qardata;
using Id = GridConstraintDataSet::Id;

namespace {

// The order of the members matters: the link takes the address of the unit, and the block takes
// those of the owner and the link, so each has to exist before the next.
class Inflation : public SheetTest {
protected:
    BlockOwner owner;
    LengthUnit length{0};
    UnitProxy lengthLink{&length};
    GridConstraintInflationData side{&owner, 2185, &lengthLink, "lowSideInflation"};

    // The six digits stand for kind, percentage, size, mesh definition, maximum size and minimum
    // number. The case table below is written in this order.
    std::string enabled()
    {
        return enabledPattern({&side.getInflationKind(), &side.getPercentage(), &side.getSize(),
                               &side.getMeshDefinition(), &side.getMaximumSize(), &side.getMinimumNumber()});
    }
};

class GridConstraint : public SheetTest {
protected:
    GridConstraintDataSet sheet;

    // Fills as the attribute does: switch, meshDefinition and both sizes.
    void fill(bool minimumOn, bool byNumber, double minimum, double maximum)
    {
        // The reset comes first because a test fills the same sheet more than once, and the update
        // last because it works out the bounds from the values just stored.
        sheet.resetAllStates();
        sheet.getMinimumSizeSwitch().initialise(minimumOn);
        // The flag is stored the other way round: true means given by a maximum size, false by a
        // number of cells.
        sheet.getMeshDefinition().modelInitialiseValue(!byNumber);
        sheet.getMinimumSize().initialise(minimum);
        sheet.getMaximumSize().initialise(maximum);
        sheet.updateEnabledStates();
    }
};

// Builds the tab entries of one side as key:id. For base 2185 the percentage is at 2185 + 1 = 2186
// and the length at 2187, but the length is listed first. The separator has id 0.
const std::vector<std::string> sideEntries(const char* side, unsigned base)
{
    auto at = [&](const char* key, unsigned offset) { return std::string(key) + ":" + std::to_string(base + offset); };
    return {std::string(side) + ":0",  at("inflation", 0),    at("size", 2),        at("percentSize", 1),
            at("minNoMaxSize", 3),      at("minimumNumber", 4), at("maximumSize", 5)};
}

} // namespace

TEST_F(Inflation, RegistersSixIdsAndNamesEveryMemberAfterItsSide)
{
    EXPECT_EQ(registeredIds(owner), idRange(2185, 2190));
    BlockOwner high;
    GridConstraintInflationData other(&high, 2191, &lengthLink, "highSideInflation");
    // Six ids for each side, so the high side can start at 2191 right after the low side ends at
    // 2190.
    EXPECT_EQ(registeredIds(high), idRange(2191, 2196));
    for (const Property* p : {static_cast<const Property*>(&side.getSeparator()),
                              static_cast<const Property*>(&side.getInflationKind()),
                              static_cast<const Property*>(&side.getMinimumNumber()),
                              static_cast<const Property*>(&side.getMaximumSize())})
        EXPECT_EQ(p->getSecondName(), "lowSideInflation");
    EXPECT_EQ(side.getSeparator().getName(), "lowSideInflation");
    // A percentage has no unit to choose, so its link is null, while the length goes through the
    // link handed in.
    EXPECT_EQ(side.getPercentage().getUnitProxy(), nullptr);
    EXPECT_EQ(side.getSize().getUnitProxy()->getUnit(), &length);
}

TEST_F(Inflation, GroupPutsTheLengthBeforeThePercentage)
{
    Listing group;
    side.addToGroup(group);
    EXPECT_EQ(probe::memberKeys(group), sideEntries("lowSideInflation", 2185));
    side.getPercentage().setValid(false);
    group.clearMembers();
    side.addToGroup(group);
    // Seven entries less the percentage. The separator still comes first, as it does not depend on
    // that member.
    EXPECT_EQ(group.getMembers().size(), 6u);
    EXPECT_EQ(group.getMembers()[0], &side.getSeparator());
}

TEST_F(Inflation, RefreshLooksAtTheAmountOfTheChosenKind)
{
    struct Case {
        unsigned kind;
        double percent, size;
        bool byNumber;
        const char* enabled;
    };
    // Kind 0 looks at the percentage and kind 1 at the size; the other amount is ignored. So kind
    // 0 with 0 percent and size 5 gives 110000, as the mesh fields stay closed. With 10 percent
    // they open, together with either the maximum size (110110) or the minimum number (110101).
    // NaN is not equal to zero and counts as an amount.
    const Case cases[] = {
        {0, 0.0, 5.0, false, "110000"},  {0, 10.0, 0.0, true, "110101"}, {0, 10.0, 0.0, false, "110110"},
        {1, 10.0, 0.0, false, "101000"}, {1, 0.0, 0.2, false, "101110"},
        {0, std::numeric_limits<double>::quiet_NaN(), 0.0, false, "110110"},
    };
    for (const Case& c : cases) {
        // Clears the states left by the case before, so that the values of this case are taken.
        owner.resetAllStates();
        side.getInflationKind().initialise(c.kind);
        side.getPercentage().initialise(c.percent);
        side.getSize().initialise(c.size);
        side.getMeshDefinition().modelInitialiseValue(!c.byNumber);
        side.refresh();
        EXPECT_EQ(enabled(), c.enabled) << c.kind << " " << c.percent << " " << c.size;
    }
}

TEST_F(Inflation, Limits)
{
    EXPECT_EQ(refusal(side.getMinimumNumber(), 0), "");
    // The number of cells may be 0 here, up to 32767 inclusive. The sheet's own minimum number
    // starts at 1 instead.
    EXPECT_EQ(refusal(side.getMinimumNumber(), 32767), "");
    EXPECT_EQ(refusal(side.getMinimumNumber(), 32768), "<max>");
    EXPECT_EQ(refusal(side.getMinimumNumber(), -1), "<min>");
    EXPECT_EQ(refusal(side.getPercentage(), 0.0), "");
    EXPECT_EQ(refusal(side.getSize(), 0.0), "");
    EXPECT_EQ(refusal(side.getMaximumSize(), -0.1), "<min>");
}

TEST_F(GridConstraint, RegistersAllButTheSeparatorsAnd2184)
{
    // 2184 stays free between the sheet's own ids and the low side. The separators have id 0 and
    // are not registered.
    std::vector<unsigned> expected = idRange(2177, 2183);
    for (unsigned id : idRange(2185, 2196))
        expected.push_back(id);
    EXPECT_EQ(registeredIds(sheet), expected);
    EXPECT_EQ(sheet.getProperty(Id::LengthUnitId), &sheet.getLengthUnit());
    EXPECT_EQ(sheet.getTitle(), "GridConstraint");
    // One length unit shows the lengths of both sides.
    EXPECT_EQ(sheet.getLowSide()->getSize().getUnitProxy()->getUnit(), &sheet.getLengthUnit());
    // Both sides show their lengths in the sheet's unit, so a change of that unit reaches the two
    // of them at once.
    EXPECT_EQ(sheet.getHighSide()->getMaximumSize().getUnitProxy()->getUnit(), &sheet.getLengthUnit());
}

TEST_F(GridConstraint, TabListsItsValuesThenBothSides)
{
    // The switch with id 2179 stands before the value 2178 that it opens, so the tab does not
    // follow the ids.
    std::vector<std::string> expected = {"minimumSize:2179", "minimumSizeValue:2178", "minNoMaxSize:2181",
                                         "minimumNumber:2182", "maximumSize:2183"};
    for (const auto& part : {sideEntries("lowSideInflation", 2185), sideEntries("highSideInflation", 2191)})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(tabAfterName(sheet), expected);
}

TEST_F(GridConstraint, SizesBoundEachOtherWhileTheMinimumIsOn)
{
    fill(true, false, 0.002, 0.01);
    // The bounds are strict: with 0.002 and 0.01 stored, a minimum of 0.01 is refused because the
    // two sizes may not be equal, while 0.005 passes.
    EXPECT_EQ(refusal(sheet.getMinimumSize(), 0.01), "<max>gridMinimumSize");
    EXPECT_EQ(refusal(sheet.getMinimumSize(), 0.005), "");
    EXPECT_EQ(refusal(sheet.getMaximumSize(), 0.002), "<min>gridMaximumSize");
    EXPECT_EQ(refusal(sheet.getMaximumSize(), 0.011), "");
    EXPECT_EQ(enabledPattern({&sheet.getMinimumSize(), &sheet.getMaximumSize(), &sheet.getMinimumNumber()}), "110");

    // Switched off, the bounds are the sheet's own again.
    fill(false, false, 0.002, 0.01);
    // 0.001 is below the stored minimum of 0.002 and still passes, because a minimum that is
    // switched off bounds nothing. Zero is refused even so, since a size must be greater than
    // zero.
    EXPECT_EQ(refusal(sheet.getMaximumSize(), 0.001), "");
    EXPECT_EQ(refusal(sheet.getMaximumSize(), 0.0), "<min>");
    EXPECT_EQ(refusal(sheet.getMinimumSize(), 0.0), "<min>");
    EXPECT_EQ(refusal(sheet.getMinimumSize(), 1.0), "");
    // The message goes back together with the bound; otherwise a later refusal would speak of a
    // minimum size that no longer applies.
    EXPECT_EQ(sheet.getMinimumSize().getLimits().maximumMessage, "maximumNumericLimit");
    EXPECT_FALSE(sheet.getMinimumSize().isEnabled());

    // Given by a number of cells, too, even with the minimum on.
    fill(true, true, 0.002, 0.01);
    // By number, the maximum size closes and the minimum number opens. The pair no longer bounds
    // each other, so both sizes may take the value that was refused above.
    EXPECT_EQ(enabledPattern({&sheet.getMinimumSize(), &sheet.getMaximumSize(), &sheet.getMinimumNumber()}), "101");
    EXPECT_EQ(refusal(sheet.getMinimumSize(), 0.01), "");
    EXPECT_EQ(refusal(sheet.getMaximumSize(), 0.002), "");
}

TEST_F(GridConstraint, SizesThatAreNoLengthBoundNothing)
{
    // Sets the bounds of a finite pair, which the loop expects to survive each odd pair.
    fill(true, false, 0.002, 0.01);
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double v : odd) {
        fill(true, false, v, v);
        // 0.01 and 0.002 are still the bounds of the first fill: values that are not finite are
        // passed over, and resetAllStates does not touch the limits. 0.003 passes because it lies
        // above 0.002.
        EXPECT_EQ(refusal(sheet.getMinimumSize(), 0.01), "<max>gridMinimumSize");
        EXPECT_EQ(refusal(sheet.getMaximumSize(), 0.002), "<min>gridMaximumSize");
        EXPECT_EQ(refusal(sheet.getMaximumSize(), 0.003), "");
    }
}

TEST_F(GridConstraint, MinimumNumberMustBeAtLeastOne)
{
    EXPECT_EQ(refusal(sheet.getMinimumNumber(), 1), "");
    EXPECT_EQ(refusal(sheet.getMinimumNumber(), 32767), "");
    EXPECT_EQ(refusal(sheet.getMinimumNumber(), 0), "<min>");
    EXPECT_EQ(refusal(sheet.getMinimumNumber(), 32768), "<max>");
}

TEST_F(GridConstraint, RefreshReachesBothSides)
{
    // The low side alone gets kind 1, so a refresh that mixed up the sides would show. The high
    // side keeps percentage 0, which leaves its mesh definition closed.
    sheet.getLowSide()->getInflationKind().initialise(1);
    sheet.updateEnabledStates();
    EXPECT_FALSE(sheet.getLowSide()->getPercentage().isEnabled());
    EXPECT_TRUE(sheet.getHighSide()->getPercentage().isEnabled());
    EXPECT_FALSE(sheet.getHighSide()->getMeshDefinition().isEnabled());
    std::unique_ptr<DataSet> made(sheet.createNew());
    // The new sheet starts from the defaults: its low side has the percentage open although the
    // source was set to kind 1.
    EXPECT_TRUE(dynamic_cast<GridConstraintDataSet&>(*made).getLowSide()->getPercentage().isEnabled());
}

TEST_F(GridConstraint, FindList)
{
    probe::FindList list;
    GridConstraintDataSet::getFindPropertyList(list.items);
    std::vector<std::string> expected = {"minimumSizeOn:2179", "minimumSize:2178", "minNoMaxSize:2181",
                                         "minimumNumber:2182", "maximumSize:2183"};
    // The find list has no separator, so part[0] is skipped, and it puts the percentage (part[3])
    // before the length (part[2]), the reverse of the tab.
    for (const auto& part : {sideEntries("", 2185), sideEntries("", 2191)}) {
        expected.push_back(part[1]);
        expected.push_back(part[3]);
        expected.push_back(part[2]);
        expected.insert(expected.end(), part.begin() + 4, part.end());
    }
    EXPECT_EQ(list.keys(), expected);
    // Five sheet entries come first, then six for each side: low takes positions 5 to 10 and high
    // 11 to 16. Position 6 is the low percentage, which has no unit, and 7 the low length.
    EXPECT_EQ(list.items[6]->getSecondName(), "lowSideInflation");
    EXPECT_EQ(list.items[16]->getSecondName(), "highSideInflation");
    EXPECT_EQ(list.items[0]->getSecondName(), "");
    EXPECT_EQ(list.unitTypeAt(1), static_cast<int>(UnitEnum::Length));
    EXPECT_EQ(list.unitTypeAt(6), -1);
    EXPECT_EQ(list.unitTypeAt(7), static_cast<int>(UnitEnum::Length));
}
