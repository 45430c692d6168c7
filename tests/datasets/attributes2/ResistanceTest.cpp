/*
 * Checks the resistance sheet on two levels: a single loss block on its own, then the whole sheet
 * with its four blocks, angles and concentration filter. The block tests build two blocks on a
 * bare owner and apply the rules directly. The sheet tests set the selecting properties, call
 * refreshEnabledStates, and read the outcome as strings of 1 and 0. Nothing opens or closes in
 * these strings until that call has run. As the answer on modelled concentrations is kept across
 * sheets, tests that need a new one forget the old one before they build the next sheet or list.
 */
#include "datasets/attribute/ResistanceDataSet.h"

#include "SheetFixture.h"

#include <memory>

using namespace qardata;
using Id = ResistanceDataSet::Id;

namespace {

class LossBlock : public SheetTest {
protected:
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The blocks take the addresses of the owner and the links, so those must stand above
    // them.
    BlockOwner owner;
    LengthUnit length{0};
    UnitProxy lengthLink{&length};
    InverseLengthUnit inverse{0};
    UnitProxy inverseLink{&inverse};
    // A block takes six ids in a row from its base: 2182 to 2187 here and 2188 to 2193 for the
    // next. The bases must stay at least six apart.
    ResistanceLossData planar{&owner, 2182, &lengthLink, "planar"};
    ResistanceLossData axis{&owner, 2188, &lengthLink, &inverseLink, "x0"};
    // The two selectors are not given the owner, so they do not show up among its registered ids.
    ResistanceFormulaTypeEnum formula{2180};
    LossCoefficientTypeEnum basis{2179};

    // The flags stand in id order: free area ratio, loss coefficient, A, B, length scale, index.
    std::string enabled(const ResistanceLossData& block)
    {
        return enabledPattern({&block.getFreeAreaRatio(), &block.getLossCoefficient(), &block.getACoefficient(),
                               &block.getBCoefficient(), &block.getLengthScale(), &block.getIndex()});
    }
};

class ResistanceSheet : public SheetTest {
protected:
    // One digit per block, in the order planar, x0, y0, z0. Two members have to be looked at
    // because the formula opens either the loss coefficient or the index, never both; testing one
    // alone would report an open block as closed.
    std::string blocks(ResistanceDataSet& sheet)
    {
        std::string out;
        for (ResistanceLossData* block : {sheet.getPlanar(), sheet.getX0(), sheet.getY0(), sheet.getZ0()})
            out += block->getIndex().isEnabled() || block->getLossCoefficient().isEnabled() ? '1' : '0';
        return out;
    }
    // The efficiencies' enabled flags, numbers 0 to 14.
    std::string efficiencies(ResistanceDataSet& sheet)
    {
        std::string out;
        for (unsigned n = 0; n < ResistanceDataSet::EfficiencyCount; ++n)
            out += sheet.getEfficiency(n)->isEnabled() ? '1' : '0';
        return out;
    }
    std::string filter(ResistanceDataSet& sheet)
    {
        return enabledPattern(
            {&sheet.getActivateFilter(), &sheet.getConcentrationName(), &sheet.getReferenceLength()});
    }
};

} // namespace

TEST_F(LossBlock, RegistersSixValuesAtOneNamedAfterTheBlock)
{
    std::vector<unsigned> expected = idRange(2182, 2193);
    EXPECT_EQ(registeredIds(owner), expected);
    for (unsigned id : idRange(2182, 2187)) {
        auto* value = dynamic_cast<NumericValue<double>*>(owner.getProperty(id));
        // A missing id or another value type gives null here, and the assertion ends the test
        // before the pointer is used.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getSecondName(), "planar");
        EXPECT_EQ(value->getStoredValue(), 1.0);
    }
    EXPECT_EQ(owner.getProperty(2193)->getSecondName(), "x0");
    // A planar block's coefficients are pure numbers; an axis block's are
    // per length.
    EXPECT_EQ(planar.getLossCoefficient().getUnitProxy(), nullptr);
    EXPECT_EQ(axis.getLossCoefficient().getUnitProxy(), &inverseLink);
    EXPECT_EQ(axis.getBCoefficient().getUnitProxy(), &inverseLink);
    EXPECT_EQ(planar.getLengthScale().getUnitProxy(), &lengthLink);
    // Even in an axis block the ratio and the index have no unit.
    EXPECT_EQ(axis.getFreeAreaRatio().getUnitProxy(), nullptr);
    EXPECT_EQ(axis.getIndex().getUnitProxy(), nullptr);
}

TEST_F(LossBlock, Limits)
{
    EXPECT_EQ(refusal(planar.getFreeAreaRatio(), 0.0), "");
    EXPECT_EQ(refusal(planar.getFreeAreaRatio(), 1.0), "");
    // The ratio accepts both ends of 0 to 1 and refuses the first step beyond either. The index,
    // in contrast, may be negative.
    EXPECT_EQ(refusal(planar.getFreeAreaRatio(), 1.0001), "<max>");
    EXPECT_EQ(refusal(planar.getFreeAreaRatio(), -0.0001), "<min>");
    EXPECT_EQ(refusal(planar.getIndex(), -2.0), "");
    EXPECT_EQ(refusal(axis.getACoefficient(), -1.0), "<min>");
    EXPECT_EQ(refusal(axis.getLengthScale(), 0.0), "");
}

TEST_F(LossBlock, FormulaRules)
{
    struct Case {
        unsigned formula, basis;
        const char* enabled;
    };
    // Formula 0 opens the loss coefficient, formula 1 the A, B, length and index values. A basis
    // other than 0 adds the free area ratio under either formula, so {1, 2} gives "101111". The
    // same block serves all four cases, so each call must also close what the previous one opened.
    for (const Case c : {Case{0, 0, "010000"}, Case{1, 0, "001111"}, Case{0, 1, "110000"}, Case{1, 2, "101111"}}) {
        formula.setModifiedValue(c.formula);
        basis.setModifiedValue(c.basis);
        axis.applyFormulaRules(formula, basis);
        EXPECT_EQ(enabled(axis), c.enabled) << c.formula << " " << c.basis;
    }
    planar.setEnabled(false);
    EXPECT_EQ(enabled(planar), "000000");
}

TEST_F(LossBlock, GroupSkipsOnlyTheInvalidMember)
{
    Listing group;
    planar.addToGroup(group);
    EXPECT_EQ(probe::memberKeys(group),
              (std::vector<std::string>{"freeAreaRatio:2182", "lossCoefficient:2183", "aCoefficient:2184",
                                        "bCoefficient:2185", "lengthScale:2186", "index:2187"}));
    planar.getBCoefficient().setValid(false);
    // addToGroup appends, so without clearing the group the second listing would have 6 + 5 = 11
    // entries.
    group.clearMembers();
    planar.addToGroup(group);
    EXPECT_EQ(probe::memberKeys(group),
              (std::vector<std::string>{"freeAreaRatio:2182", "lossCoefficient:2183", "aCoefficient:2184",
                                        "lengthScale:2186", "index:2187"}));
}

TEST_F(LossBlock, InitialisesFromTheStoredRecord)
{
    // The record's slots do not follow the id order: 0 is the ratio, 1 the length scale, 3 both
    // the loss and the A coefficient, 5 the B coefficient and 7 the index. Slots 2, 4 and 6 hold 9
    // as a marker that must turn up nowhere. The numbers used are exact in float, so they compare
    // equal as double.
    const ResistanceLossData::LossRecord record = {0.5f, 0.25f, 9.f, 3.5f, 9.f, 1.5f, 9.f, 2.f};
    EXPECT_TRUE(planar.modelInitialiseValues(record));
    EXPECT_EQ(planar.getFreeAreaRatio().getStoredValue(), 0.5);
    EXPECT_EQ(planar.getLossCoefficient().getStoredValue(), 3.5);
    EXPECT_EQ(planar.getACoefficient().getStoredValue(), 3.5);
    EXPECT_EQ(planar.getBCoefficient().getStoredValue(), 1.5);
    EXPECT_EQ(planar.getLengthScale().getStoredValue(), 0.25);
    EXPECT_EQ(planar.getIndex().getStoredValue(), 2.0);
    EXPECT_EQ(planar.getIndex().getState(), StateSet);

    const ResistanceLossData::LossRecord other = {1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
    // The values are set by now and refuse a second initialisation: the call returns false and the
    // first record stays.
    EXPECT_FALSE(planar.modelInitialiseValues(other));
    EXPECT_EQ(planar.getFreeAreaRatio().getStoredValue(), 0.5);

    // One refusing value does not stop the others.
    axis.getIndex().initialise(7.0);
    EXPECT_FALSE(axis.modelInitialiseValues(record));
    EXPECT_EQ(axis.getFreeAreaRatio().getStoredValue(), 0.5);
    EXPECT_EQ(axis.getIndex().getStoredValue(), 7.0);
}

TEST_F(LossBlock, FindCriteriaAreNamedByTheirBase)
{
    probe::FindList list;
    // The base id alone selects the key names and the units; each criterion's id is the base plus
    // its position, as in 2188 + 4 = 2192 for the length.
    ResistanceLossData::getFindPropertyList(list.items, 2188);
    EXPECT_EQ(list.keys(), (std::vector<std::string>{
                               "x0DirectionFreeAreaRatio:2188", "x0LossCoeff:2189", "x0DirectionACoeff:2190",
                               "x0DirectionBCoeff:2191", "x0DirectionLength:2192", "x0DirectionIndex:2193"}));
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[0])->getStoredValue(), 1.0);
    // The loss criterion starts at 0.0, unlike the block's own loss coefficient, which starts at
    // 1.0.
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[1])->getStoredValue(), 0.0);
    EXPECT_EQ(list.unitTypeAt(1), static_cast<int>(UnitEnum::InverseLength));
    EXPECT_EQ(list.unitTypeAt(4), static_cast<int>(UnitEnum::Length));
    // A result of -1 marks a criterion without a unit, as for the index here and the planar loss
    // coefficient below.
    EXPECT_EQ(list.unitTypeAt(5), -1);

    probe::FindList planarList;
    ResistanceLossData::getFindPropertyList(planarList.items, 2182);
    EXPECT_EQ(planarList.keys()[1], "planarLossCoeff:2183");
    EXPECT_EQ(planarList.unitTypeAt(1), -1);
    EXPECT_EQ(planarList.unitTypeAt(4), static_cast<int>(UnitEnum::Length));

    // A base of no block: six criteria without keys, per length.
    probe::FindList unknown;
    ResistanceLossData::getFindPropertyList(unknown.items, 3000);
    EXPECT_EQ(unknown.keys(), (std::vector<std::string>{":3000", ":3001", ":3002", ":3003", ":3004", ":3005"}));
    EXPECT_EQ(unknown.unitTypeAt(2), static_cast<int>(UnitEnum::InverseLength));
}

TEST_F(ResistanceSheet, RegistersEveryIdFrom2177To2231)
{
    ResistanceDataSet sheet(&host);
    EXPECT_EQ(registeredIds(sheet), idRange(2177, 2231));
    EXPECT_EQ(sheet.getProperty(2216)->getSecondName(), "1");
    // The second names count from 1 but getEfficiency counts from 0, so 14 is the last valid
    // number and 15 gives null.
    EXPECT_EQ(sheet.getProperty(2230)->getSecondName(), "15");
    EXPECT_EQ(sheet.getProperty(2230)->getName(), "percentageFilterEfficiency");
    EXPECT_EQ(sheet.getProperty(Id::LengthUnitId), &sheet.getLengthUnit());
    EXPECT_EQ(sheet.getProperty(Id::InverseLengthUnitId), &sheet.getInverseLengthUnit());
    EXPECT_EQ(sheet.getProperty(Id::AngleYId), sheet.getAngles().getMember(1));
    EXPECT_EQ(sheet.getProperty(Id::AngleYId)->getName(), "yoNAngle");
    EXPECT_EQ(sheet.getEfficiency(15), nullptr);
    EXPECT_EQ(sheet.getReferenceLength().getStoredValue(), 1.0);
    EXPECT_EQ(sheet.getReferenceLength().getUnitProxy()->getUnit(), &sheet.getLengthUnit());
    // The blocks reach the sheet's own units through their proxies: lengths lead to the length
    // unit, the coefficients of an axis block to the inverse one.
    EXPECT_EQ(sheet.getZ0()->getLengthScale().getUnitProxy()->getUnit(), &sheet.getLengthUnit());
    EXPECT_EQ(sheet.getY0()->getACoefficient().getUnitProxy()->getUnit(), &sheet.getInverseLengthUnit());
}

TEST_F(ResistanceSheet, TabListsFiftyTwoEntriesAfterTheName)
{
    ResistanceDataSet sheet(&host);
    PropertySheet tabs;
    sheet.fillPropertySheet(&tabs);
    EXPECT_EQ(probe::groupAt(tabs, 0)->getTitle(), "Resistance");
    const std::vector<std::string> keys = tabAfterName(sheet);
    // The count is made up of 5 leading entries, 4 blocks of 6, 7 entries from the separator to
    // the concentration name, 15 efficiencies and the reference length: 5 + 24 + 7 + 15 + 1 = 52.
    // The positions used below follow from these sums; the last block entry, for example, is 5 +
    // 24 - 1 = 28.
    ASSERT_EQ(keys.size(), 52u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5),
              (std::vector<std::string>{"resistanceType:2178", "lossCoefficientBasedOn:2179", "formulaType:2180",
                                        "UNUSED_STRING:0", "direction:2181"}));
    EXPECT_EQ(keys[5], "freeAreaRatio:2182");
    EXPECT_EQ(keys[28], "index:2205");
    // The angles take a single entry, 2207. Their own ids do not appear in the tab, which goes on
    // with 2211.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 29, keys.begin() + 36),
              (std::vector<std::string>{"UNUSED_STRING:0", "externalAngledResistance:2206", "UNSEEN_STRING:2207",
                                        "transparentToRadiation:2211", "UNUSED_STRING:0", "activateFilter:2214",
                                        "concentrationName:2215"}));
    EXPECT_EQ(keys[36], "percentageFilterEfficiency:2216");
    EXPECT_EQ(keys[50], "percentageFilterEfficiency:2230");
    EXPECT_EQ(keys[51], "referenceLength:2231");

    // One entry is dropped from the efficiencies and one from inside a block, which leaves 52 - 2
    // = 50.
    sheet.getEfficiency(3)->setValid(false);
    sheet.getX0()->getIndex().setValid(false);
    EXPECT_EQ(tabAfterName(sheet).size(), 50u);
}

TEST_F(ResistanceSheet, TypeDirectionAndRequestChooseTheOpenBlocks)
{
    struct Case {
        unsigned type, direction;
        bool request;
        const char* blocks;
        bool direction_open;
    };
    // Type 0 opens the planar block whatever the direction and the request say. Type 1 opens the
    // axis block picked by the direction, 0 for x0, 1 for y0 and 2 for z0, or all three when the
    // request flag is set.
    const Case cases[] = {
        {0, 0, false, "1000", false}, {0, 2, true, "1000", false}, {1, 1, false, "0010", true},
        {1, 0, false, "0100", true},  {1, 2, false, "0001", true}, {1, 1, true, "0111", false},
    };
    for (const Case& c : cases) {
        ResistanceDataSet sheet(&host);
        sheet.getResistanceType().setModifiedValue(c.type);
        sheet.getDirection().setModifiedValue(c.direction);
        // With the request set, the direction is closed by hand before the refresh, so the last
        // row fails if the refresh opens it again.
        sheet.setRequestFlag(c.request);
        if (c.request)
            sheet.getDirection().setEnabled(false); // left as it was
        sheet.refreshEnabledStates();
        EXPECT_EQ(blocks(sheet), c.blocks) << c.type << c.direction << c.request;
        EXPECT_EQ(sheet.getDirection().isEnabled(), c.direction_open) << c.type << c.direction << c.request;
    }
}

TEST_F(ResistanceSheet, AdvancedPlanarFormulaOpensItsCoefficients)
{
    ResistanceDataSet sheet(&host);
    sheet.getFormulaType().setModifiedValue(1);
    sheet.refreshEnabledStates();
    ResistanceLossData& planar = *sheet.getPlanar();
    EXPECT_FALSE(planar.getLossCoefficient().isEnabled());
    // The basis is left as built, so the ratio stays closed; the formula has no say in it.
    EXPECT_FALSE(planar.getFreeAreaRatio().isEnabled());
    EXPECT_EQ(enabledPattern({&planar.getACoefficient(), &planar.getBCoefficient(), &planar.getLengthScale(),
                              &planar.getIndex()}),
              "1111");
    // The planar block still counts as open, through its index, although its loss coefficient is
    // closed.
    EXPECT_EQ(blocks(sheet), "1000");
    EXPECT_FALSE(sheet.getDirection().isEnabled());
}

TEST_F(ResistanceSheet, AngledResistanceOpensTheAngles)
{
    ResistanceDataSet sheet(&host);
    sheet.getExternalAngledResistance().setModifiedValue(1);
    sheet.refreshEnabledStates();
    // The group and its members carry separate flags, so both are checked. The same sheet is then
    // switched back to show that a refresh closes the angles as well.
    EXPECT_TRUE(sheet.getAngles().isEnabled());
    EXPECT_TRUE(sheet.getAngles().getMember(2)->isEnabled());
    sheet.getExternalAngledResistance().setModifiedValue(0);
    sheet.refreshEnabledStates();
    EXPECT_FALSE(sheet.getAngles().isEnabled());
    EXPECT_FALSE(sheet.getAngles().getMember(0)->isEnabled());
}

TEST_F(ResistanceSheet, FilterNeedsModelledConcentrationsAChoiceAndTheSwitch)
{
    struct Case {
        bool modelled, has, on;
        unsigned type;
        const char* filter;
        bool chosenOpen;
    };
    // The conditions build on each other. The switch opens when concentrations are modelled and
    // the sheet has some; turning it on opens the name and the chosen efficiency; the reference
    // length also needs type 1, hence "110" in the last row.
    const Case cases[] = {
        {false, true, true, 1, "000", false}, {true, false, true, 1, "000", false},
        {true, true, false, 1, "100", false}, {true, true, true, 1, "111", true},
        {true, true, true, 0, "110", true},
    };
    for (const Case& c : cases) {
        // The first row has the host answer no. If that were kept, each later row would read
        // "000".
        qardata::testing::forgetKeptHostAnswers();
        host.concentrationsModelled = c.modelled;
        host.activeConcentrations = {8, 9, 10};
        ResistanceDataSet sheet(&host);
        sheet.getResistanceType().setModifiedValue(c.type);
        sheet.setHasConcentrations(c.has);
        sheet.getActivateFilter().initialise(c.on);
        // Choice 2 opens efficiency number 2, the third digit of the pattern, and leaves the other
        // fourteen closed.
        sheet.getConcentrationName().initialise(2);
        sheet.refreshEnabledStates();
        EXPECT_EQ(filter(sheet), c.filter) << c.modelled << c.has << c.on << c.type;
        EXPECT_EQ(efficiencies(sheet), c.chosenOpen ? "001000000000000" : "000000000000000");
    }
}

TEST_F(ResistanceSheet, FilterAnswerIsKeptForTheProcess)
{
    host.concentrationsModelled = false;
    ResistanceDataSet first(&host);
    first.refreshEnabledStates();
    // The second sheet meets the conditions for an open switch, yet it stays closed: the no given
    // to the first sheet still holds, and the host is not asked again.
    host.concentrationsModelled = true;
    ResistanceDataSet second(&host);
    second.setHasConcentrations(true);
    second.refreshEnabledStates();
    EXPECT_FALSE(second.getActivateFilter().isEnabled());
    EXPECT_EQ(host.concentrationQuestions, 1);

    ResistanceDataSet hostless(nullptr);
    hostless.setHasConcentrations(true);
    hostless.refreshEnabledStates();
    EXPECT_FALSE(hostless.getActivateFilter().isEnabled());
}

TEST_F(ResistanceSheet, EfficiencyLimitsAndCreateNew)
{
    ResistanceDataSet sheet(&host);
    EXPECT_EQ(refusal(*sheet.getEfficiency(0), 0.0), "");
    EXPECT_EQ(refusal(*sheet.getEfficiency(7), 100.0), "");
    // Both ends, 0 and 100, are accepted. The checks are spread over the first, a middle and the
    // last efficiency.
    EXPECT_EQ(refusal(*sheet.getEfficiency(14), 100.5), "<max>");
    EXPECT_EQ(refusal(sheet.getReferenceLength(), -0.1), "<min>");
    std::unique_ptr<DataSet> made(sheet.createNew());
    // The new sheet is built on the same host, seen here through the owner of its concentration
    // name.
    EXPECT_EQ(dynamic_cast<ResistanceDataSet&>(*made).getConcentrationName().getOwner(), &host);
}

TEST_F(ResistanceSheet, FindListHas32CriteriaOr35WithConcentrations)
{
    {
        probe::FindList list;
        ResistanceDataSet::getFindPropertyList(list.items, &host);
        // The 32 are 3 type criteria, 24 from the four blocks, the angled resistance, 3 angles and
        // the transparency. The blocks fill positions 3 to 26, so 27 is the first one after them.
        ASSERT_EQ(list.items.size(), 32u);
        const std::vector<std::string> keys = list.keys();
        EXPECT_EQ(keys[0], "resistanceType:2178");
        EXPECT_EQ(keys[3], "planarFreeAreaRatio:2182");
        EXPECT_EQ(keys[26], "z0DirectionIndex:2205");
        EXPECT_EQ(keys[27], "externalAngledResistance:2206");
        EXPECT_EQ(keys[28], "findAngleXoN:2208");
        EXPECT_EQ(keys[31], "transparentToRadiation:2211");
        EXPECT_EQ(list.unitTypeAt(28), -1);
    }
    // The first list was built with concentrations not modelled, and without this call the second
    // would stay at 32 criteria.
    qardata::testing::forgetKeptHostAnswers();
    host.concentrationsModelled = true;
    probe::FindList list;
    ResistanceDataSet::getFindPropertyList(list.items, &host);
    ASSERT_EQ(list.items.size(), 35u);
    // The three extra criteria go at the end, and not in id order: 2231 comes before 2214.
    EXPECT_EQ(list.keys()[32], "concentrationName:2215");
    EXPECT_EQ(list.keys()[33], "referenceLength:2231");
    EXPECT_EQ(list.keys()[34], "activateConcentrationFilter:2214");
    // The criterion starts at 0.0, while the reference length on a sheet starts at 1.0.
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(list.items[33])->getStoredValue(), 0.0);
}
