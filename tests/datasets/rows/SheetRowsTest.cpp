/*
 * Exercises helpers that turn a constant table of rows into numeric properties, register them with
 * a data set and give them limits and units. RowSheet is the sheet under test: its constructor
 * passes the table and two unit proxies to NumericRows, whose properties are then found by id or
 * by position. The last test covers find criteria, which take their unit from a proxy shared
 * across the process.
 */
#include "datasets/SheetRows.h"

#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

namespace {

// The fourth field is a position in the proxy list handed to NumericRows: 0 picks the length
// proxy, 1 the temperature proxy, and noUnit leaves the proxy null.
constexpr rows::NumericRow kRows[] = {
    {"sizeX0", 143, 0.01, 0, rows::exclusive(0.0), rows::none},
    {"freeAreaRatio", 146, 1.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
    {"temperature", 150, 20.0, 1, rows::inclusive(-273.15), rows::none, "lowTemperature", ""},
};

class RowSheet : public DataSet {
public:
    RowSheet() : lengthUnit(0), temperatureUnit(0), lengthProxy(&lengthUnit), temperatureProxy(&temperatureUnit),
                 members(*this, kRows, {&lengthProxy, &temperatureProxy}) {}
    void fillPropertySheet(PropertySheet*) override {}
    DataSet* createNew() override { return new RowSheet; }

    // Declaration order matters, because members are initialised in this order: the proxies take
    // the addresses of the units, and the rows take the addresses of the proxies.
    LengthUnit lengthUnit;
    TemperatureUnit temperatureUnit;
    UnitProxy lengthProxy;
    UnitProxy temperatureProxy;
    rows::NumericRows members;
};

TEST(SheetRows, BuildsRegistersAndBoundsEveryRow)
{
    RowSheet sheet;
    ASSERT_EQ(sheet.members.size(), 3u);
    for (unsigned id : {143u, 146u, 150u})
        EXPECT_EQ(sheet.getProperty(id), sheet.members.byId(id));
    EXPECT_EQ(sheet.members.byId(999), nullptr);
    EXPECT_EQ(sheet.members.at(3), nullptr);

    struct Case {
        unsigned id;
        double value;
        bool accepted;
    };
    // Exclusive and inclusive limits differ at the limit itself: 143 refuses 0.0 but takes 1e-9,
    // while 146 takes both 0.0 and 1.0 and refuses 1.01.
    const Case cases[] = {
        {143, 0.0, false}, {143, 1e-9, true},  {146, 0.0, true},   {146, 1.0, true},
        {146, 1.01, false}, {150, -273.15, true}, {150, -274.0, false},
    };
    for (const Case& c : cases) {
        NumericValue<double>* v = sheet.members.byId(c.id);
        EXPECT_EQ(v->setValue(c.value), c.accepted) << c.id << " " << c.value;
    }
    EXPECT_EQ(sheet.members.byId(150)->getLimits().minimumMessage, "lowTemperature");
    EXPECT_EQ(sheet.members.byId(146)->getUnitProxy(), nullptr);
    EXPECT_EQ(sheet.members.byId(143)->getUnitProxy(), &sheet.lengthProxy);
}

TEST(SheetRows, AnIdAlreadyRegisteredKeepsItsFirstProperty)
{
    class Clash : public RowSheet {
    public:
        // The base class is constructed first, so its rows register the ids before this second set
        // tries the same ones.
        Clash() : second(*this, kRows) {}
        rows::NumericRows second;
    } sheet;
    EXPECT_EQ(sheet.getProperty(143), sheet.members.byId(143));
}

TEST(SheetRows, AppendsOnlyValidMembersInOrder)
{
    RowSheet sheet;
    sheet.members.byId(146)->setValid(false);
    Group group("g");
    sheet.members.appendValid(group);
    // The first call adds 143 and 150, since 146 is invalid. This one skips 146 and the null and
    // adds 143 again, so duplicates are kept.
    rows::appendValid(group, {sheet.members.at(1), nullptr, sheet.members.at(0)});
    ASSERT_EQ(group.getMembers().size(), 3u);
    EXPECT_EQ(group.getMembers()[0]->getId(), 143u);
    EXPECT_EQ(group.getMembers()[1]->getId(), 150u);
    EXPECT_EQ(group.getMembers()[2]->getId(), 143u);
    group.clearMembers();
}

TEST(SheetRows, CriteriaShareOneProcessWideUnitUntilReset)
{
    constexpr rows::CriterionRow criteria[] = {{"verboseSizeX0", 143, 0}, {"findRatio", 146, rows::noUnit}};
    std::vector<Property*> list;
    UnitProxy* proxy = rows::criteriaProxy<LengthUnit>();
    EXPECT_EQ(proxy, rows::criteriaProxy<LengthUnit>());
    rows::appendCriteria(list, criteria, {proxy});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getName(), "verboseSizeX0");
    EXPECT_EQ(static_cast<NumericValue<double>*>(list[0])->getUnitProxy(), proxy);
    EXPECT_EQ(static_cast<NumericValue<double>*>(list[1])->getUnitProxy(), nullptr);
    // The criteria belong to the caller. They go before the reset, so none is left pointing at the
    // shared proxy.
    for (Property* p : list)
        delete p;
    rows::testing::resetCriteriaUnits();
    EXPECT_NE(rows::criteriaProxy<LengthUnit>(), nullptr);
    // Asking for the proxy above created the unit again, so it is reset once more to leave nothing
    // for later tests.
    rows::testing::resetCriteriaUnits();
}

} // namespace
