/*
 * Checks the TEC sheet, which shows a construction group followed by two hot side rating points,
 * then the common groups. The two points hold the same five values under the same keys and are
 * told apart by id and second name. Their values are displayed through the sheet's units, although
 * each point also has units of its own. refreshLimits ties values to one another, ceramic
 * thickness to overall height and the first temperature to the second, so it has to run after
 * those values are set. The tests cover its normal, borderline and non-finite input.
 */
#include "SheetProbe.h"
#include "tests/datasets/HostNotifier.h"

#include "datasets/SheetRows.h"
#include "datasets/object/TECDataSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qardata;

namespace {
// Looks a property up by id and returns it as a number. The id must belong to a double value, and
// the reference points into the sheet, so it is good only while the sheet exists.
NumericValue<double>& numberAt(TECDataSet& s, unsigned id)
{
    auto* p = dynamic_cast<NumericValue<double>*>(s.getProperty(id));
    EXPECT_NE(p, nullptr) << id;
    return *p;
}
} // namespace

TEST(TECDataSet, GroupsAndMembersInOrder)
{
    HostNotifier host;
    TECDataSet s(&host);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    const std::vector<std::string> groups = {"constructionData", "hotSide1", "hotSide2", "location", "attachments",
                                             "notes"};
    EXPECT_EQ(groupNames(sheet), groups);
    // The three leading groups differ by key but carry the same title.
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(dynamic_cast<LogicalGroup*>(sheet.getGroups()[i])->getTitle(), "TEC");
    const std::vector<std::string> construction = {"UNSEEN_STRING", "operationalCurrent", "ceramicThickness",
                                                   "ceramicMaterial"};
    EXPECT_EQ(memberKeys(sheet.getGroups()[0]), construction);
    const std::vector<std::string> side = {"hotSideTemperature", "powerMax", "deltaTempMax", "currentMax",
                                           "voltageMax"};
    EXPECT_EQ(memberKeys(sheet.getGroups()[1]), side);
    EXPECT_EQ(memberKeys(sheet.getGroups()[2]), side);
    // Comparing the address shows that the second group holds the second point's value. The keys
    // alone could not reveal a mix-up, since both points use the same ones.
    EXPECT_EQ(sheet.getGroups()[2]->getMembers()[1], &s.getHotSide2().value(TECHotSideData::PowerMax));

    // A refill does not pile members up; invalid ones stay off.
    PropertySheet again;
    // One property is switched off in each of the first two groups, giving 3 of 4 and 4 of 5
    // members, while the second hot side keeps all 5.
    s.ceramicMaterial.setValid(false);
    s.getHotSide1().value(TECHotSideData::VoltageMax).setValid(false);
    s.fillPropertySheet(&again);
    EXPECT_EQ(again.getGroups()[0]->getMembers().size(), 3u);
    EXPECT_EQ(again.getGroups()[1]->getMembers().size(), 4u);
    EXPECT_EQ(again.getGroups()[2]->getMembers().size(), 5u);
}

TEST(TECDataSet, UnitIdsFindTheSheetsOwnUnits)
{
    TECDataSet s(nullptr);
    EXPECT_EQ(s.getProperty(148), &s.getCurrentUnit());
    EXPECT_EQ(s.getProperty(149), &s.getPowerUnit());
    EXPECT_EQ(s.getProperty(150), &s.getTemperatureUnit());
    EXPECT_EQ(s.getProperty(151), &s.getTemperatureDifferenceUnit());
    EXPECT_EQ(s.getProperty(152), &s.getVoltageUnit());
    // Each point has a current unit too. Looking up the id must lead to the sheet's unit, because
    // that is the one the displayed values follow.
    EXPECT_NE(s.getProperty(148), &s.getHotSide1().currentUnit);
    EXPECT_NE(s.getProperty(148), &s.getHotSide2().currentUnit);

    // Both points share keys and tell themselves apart by id and label.
    Property* first = s.getProperty(157);
    // The second point's ids lie five above the first's: 157 and 162 are both the maximum power,
    // and 160 and 165 both the maximum voltage.
    Property* second = s.getProperty(162);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getName(), "powerMax");
    EXPECT_EQ(second->getName(), "powerMax");
    EXPECT_EQ(first->getSecondName(), "hotSide1");
    EXPECT_EQ(second->getSecondName(), "hotSide2");
    EXPECT_EQ(s.getProperty(165)->getName(), "voltageMax");
    auto* material = dynamic_cast<AttachmentProperty*>(s.getProperty(155));
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->getExtraFlag());
    EXPECT_EQ(material->getAttachmentKind(), 2u);
}

TEST(TECDataSet, PointsAreShownInTheSheetsUnits)
{
    TECDataSet s(nullptr);
    NumericValue<double>& t1 = s.getHotSide1().value(TECHotSideData::HotSideTemperature);
    t1.initialise(25.0);
    // The value sits inside the point but its proxy leads to the sheet's unit, so a unit change on
    // the sheet reaches it.
    EXPECT_EQ(t1.getUnitProxy()->getUnit(), &s.getTemperatureUnit());
    s.getTemperatureUnit().setValue(1u); // another temperature unit than Celsius
    double shown = 0;
    ASSERT_TRUE(t1.getValue(shown));
    EXPECT_NE(shown, 25.0);
    EXPECT_EQ(t1.getStoredValue(), 25.0);
    // The point's own unit is not what the host edits.
    EXPECT_EQ(s.getHotSide1().temperatureUnit.getStoredValue(), 0u);
}

TEST(TECDataSet, RatingLimits)
{
    TECDataSet s(nullptr);
    struct Case {
        unsigned id;
        double value;
        unsigned expected;
    };
    // Absolute zero in Celsius is an allowed temperature and anything lower is not. The current
    // and voltage ratings tried here may be exactly zero, whereas ids 153 and 154 need a value
    // above zero.
    const Case cases[] = {
        {156, -273.15, 0}, {156, -273.2, 1}, {157, -0.001, 1}, {159, 0.0, 0}, {160, 0.0, 0},
        {153, 0.0, 1},     {154, 0.0, 1},    {153, 0.1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberAt(s, c.id).getLimits().check(c.value), c.expected) << c.id << " " << c.value;
}

TEST(TECDataSet, RefreshLimitsKeepsCeramicsThinAndPointsInOrder)
{
    TECDataSet s(nullptr);
    // Member 2 is the height. Two ceramics of 0.002 fill a height of 0.004 completely, so each
    // value sits exactly on the bound derived from the other.
    s.constructionSize.getMember(2)->initialise(0.004);
    s.ceramicThickness.initialise(0.002);
    NumericValue<double>& t1 = s.getHotSide1().value(TECHotSideData::HotSideTemperature);
    NumericValue<double>& t2 = s.getHotSide2().value(TECHotSideData::HotSideTemperature);
    t1.initialise(50.0);
    t2.initialise(50.0);
    s.refreshLimits();
    // Both on their exclusive bounds, so both out.
    EXPECT_NE(s.ceramicThickness.getLimits().check(0.002), 0u);
    EXPECT_NE(s.constructionSize.getMember(2)->getLimits().check(0.004), 0u);
    EXPECT_TRUE(s.ceramicThickness.getLimits().maximumMessage.empty());
    // With equal temperatures each point breaks its own side of the rule: the first is too high
    // (2) and the second too low (1).
    EXPECT_EQ(t1.getLimits().check(50.0), 2u);
    EXPECT_EQ(t2.getLimits().check(50.0), 1u);

    TECDataSet ordered(nullptr);
    ordered.getHotSide1().value(TECHotSideData::HotSideTemperature).initialise(25.0);
    ordered.getHotSide2().value(TECHotSideData::HotSideTemperature).initialise(50.0);
    // The limits are taken from the values present at this call: the first point may not reach 50
    // and the second has to stay above 25.
    ordered.refreshLimits();
    EXPECT_EQ(ordered.getHotSide1().value(TECHotSideData::HotSideTemperature).getLimits().check(25.0), 0u);
    EXPECT_EQ(ordered.getHotSide2().value(TECHotSideData::HotSideTemperature).getLimits().check(50.0), 0u);
    // An edit that would reverse the order is refused.
    EXPECT_FALSE(ordered.getHotSide1().value(TECHotSideData::HotSideTemperature).setValue(60.0));
}

TEST(TECDataSet, RefreshLimitsTakesNoBoundFromANumberThatIsNotFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity and NaN need separate cases, because comparisons with NaN are false and a plain
    // range test can miss it.
    for (double bad : {nan, inf, -inf}) {
        TECDataSet s(nullptr);
        // A fill with good values first, so that stale bounds would show.
        s.constructionSize.getMember(2)->initialise(0.004);
        s.ceramicThickness.initialise(0.001);
        s.getHotSide1().value(TECHotSideData::HotSideTemperature).initialise(25.0);
        s.getHotSide2().value(TECHotSideData::HotSideTemperature).initialise(50.0);
        s.refreshLimits();

        // All the values that feed a derived bound are made unusable together, so after the next
        // refresh no bound can rest on a finite neighbour.
        s.constructionSize.getMember(2)->setModifiedValue(bad);
        s.getHotSide1().value(TECHotSideData::HotSideTemperature).setModifiedValue(bad);
        s.getHotSide2().value(TECHotSideData::HotSideTemperature).setModifiedValue(bad);
        s.ceramicThickness.setModifiedValue(bad);
        s.refreshLimits();
        // Each derived bound went back to the sheet's own.
        EXPECT_EQ(s.ceramicThickness.getLimits().check(1.0), 0u);
        EXPECT_EQ(s.ceramicThickness.getLimits().maximumMode, 1u);
        // The earlier thickness of 0.001 asked for a height above 0.002. Now 0.0001 passes, while
        // zero is still refused by the sheet's own limit.
        EXPECT_EQ(s.constructionSize.getMember(2)->getLimits().check(0.0001), 0u);
        EXPECT_EQ(s.constructionSize.getMember(2)->getLimits().check(0.0), 1u);
        NumericValue<double>& t1 = s.getHotSide1().value(TECHotSideData::HotSideTemperature);
        NumericValue<double>& t2 = s.getHotSide2().value(TECHotSideData::HotSideTemperature);
        // The stale bounds would have been below 50 for the first point and above 25 for the
        // second. Only the absolute zero floor is left.
        EXPECT_EQ(t1.getLimits().check(1000.0), 0u);
        EXPECT_EQ(t2.getLimits().check(-273.15), 0u);
        EXPECT_EQ(t2.getLimits().check(-274.0), 1u);
        // Checked directly, because a NaN maximum would make every comparison false and could let
        // the checks above pass by accident.
        EXPECT_FALSE(std::isnan(t1.getLimits().maximum));
    }
}

TEST(TECDataSet, CreateNewAndFindCriteria)
{
    HostNotifier host;
    TECDataSet s(&host);
    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* copy = dynamic_cast<TECDataSet*>(fresh.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getAttachments().getAttributeNotifier(), &host);
    EXPECT_EQ(copy->getConstructionGroup().getTitle(), "TEC");
    {
        FindList find;
        TECDataSet::getFindPropertyList(find.list, &host);
        // The rating criteria have keys of their own, such as hotSidePowerMax where the sheet has
        // powerMax. The same five keys appear twice, once for each point, so a key alone does not
        // identify a criterion.
        const std::vector<std::string> keys = {
            "findSizeX0",          "findSizeY0",        "findSizeZ0",          "operationalCurrent",
            "ceramicThickness",    "ceramicMaterial",   "hotSideTemperature",  "hotSidePowerMax",
            "hotSideDeltaTempMax", "hotSideCurrentMax", "hotSideVoltageMax",   "hotSideTemperature",
            "hotSidePowerMax",     "hotSideDeltaTempMax", "hotSideCurrentMax", "hotSideVoltageMax"};
        EXPECT_EQ(find.keys(), keys);
        // Positions 6 to 10 hold the first point with ids 156 to 160, and positions 11 to 15 the
        // second with ids 161 to 165.
        for (unsigned i = 0; i < 5; ++i) {
            EXPECT_EQ(find.list[6 + i]->getId(), 156 + i);
            EXPECT_EQ(find.list[6 + i]->getSecondName(), "hotSide1");
            EXPECT_EQ(find.list[11 + i]->getId(), 161 + i);
            EXPECT_EQ(find.list[11 + i]->getSecondName(), "hotSide2");
        }
        double current = 0;
        auto* op = dynamic_cast<NumericValue<double>*>(find.list[3]);
        ASSERT_NE(op, nullptr);
        // This criterion starts at 0.1, not at zero.
        EXPECT_DOUBLE_EQ(op->getStoredValue(), 0.1);
        op->initialise(0.1);
        ASSERT_TRUE(op->getValue(current));
        EXPECT_EQ(dynamic_cast<AttachmentProperty*>(find.list[5])->getResolver(), &host);
    }
    rows::testing::resetCriteriaUnits();
}
