/*
 * Checks the record that gathers what an edit has changed: numbered flags, a set of attribute
 * types and a set of links. Two tables drive the flag tests, one of raising operations with the
 * flags they must set and one of named queries ordered by flag position. Each raising case runs on
 * a new record and is compared with all flags, so a missing flag and an extra one both fail. The
 * combined queries, which answer for geometry, surface, view and solution, have their own table of
 * expected answers.
 */
#include "model/objects/DataChangeRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using qardata::DataChangeRecord;

namespace {

using Q = DataChangeRecord;

// The flags that every raising operation must leave set, and nothing else.
struct RaiseCase {
    const char* name;
    std::function<void(DataChangeRecord&)> raise;
    // Positions that must read true afterwards. All others must read false.
    std::set<std::size_t> expected;
};

// Two operations raise a second flag: visibility also raises display, and system grid also raises
// grid. The reverse does not hold, so the display and grid cases list only their own flag.
std::vector<RaiseCase> raiseCases()
{
    return {
        {"model", [](Q& r) { r.setModelChanged(); }, {Q::ModelChanged}},
        {"name", [](Q& r) { r.setNameChanged(); }, {Q::NameChanged}},
        {"display", [](Q& r) { r.setDisplayChanged(); }, {Q::DisplayChanged}},
        {"visibility", [](Q& r) { r.setVisibilityChanged(); }, {Q::DisplayChanged, Q::VisibilityChanged}},
        {"status", [](Q& r) { r.setStatusChanged(); }, {Q::StatusChanged}},
        {"presence", [](Q& r) { r.setPresenceChanged(); }, {Q::PresenceChanged}},
        {"power", [](Q& r) { r.setPowerChanged(); }, {Q::PowerChanged}},
        {"material", [](Q& r) { r.setMaterialValuesChanged(); }, {Q::MaterialValuesChanged}},
        {"systemGrid", [](Q& r) { r.setSystemGridChanged(); }, {Q::SystemGridChanged, Q::GridChanged}},
        {"fluidName", [](Q& r) { r.setFluidNameChanged(); }, {Q::FluidNameChanged}},
        {"monitorName", [](Q& r) { r.setMonitorPointNameChanged(); }, {Q::MonitorPointNameChanged}},
        {"grid", [](Q& r) { r.setGridChanged(); }, {Q::GridChanged}},
        {"12", [](Q& r) { r.setChangeFlag12(); }, {Q::ChangeFlag12}},
        {"13", [](Q& r) { r.setChangeFlag13(); }, {Q::ChangeFlag13}},
        {"14", [](Q& r) { r.setChangeFlag14(); }, {Q::ChangeFlag14}},
        {"15", [](Q& r) { r.setChangeFlag15(); }, {Q::ChangeFlag15}},
        {"values", [](Q& r) { r.setValuesChanged(); }, {Q::ValuesChanged}},
        {"shape", [](Q& r) { r.setShapeChanged(); }, {Q::ShapeChanged}},
        {"variables", [](Q& r) { r.setVariableSettingsChanged(); }, {Q::VariableSettingsChanged}},
        {"19", [](Q& r) { r.setChangeFlag19(); }, {Q::ChangeFlag19}},
        {"20", [](Q& r) { r.setChangeFlag20(); }, {Q::ChangeFlag20}},
        {"21", [](Q& r) { r.setChangeFlag21(); }, {Q::ChangeFlag21}},
    };
}

// The named queries, by flag position, so that a query wired to the wrong
// flag shows up.
std::vector<std::function<bool(const DataChangeRecord&)>> namedQueries()
{
    // The order is the contract: entry i is compared with flag i. A query for a new flag has to go
    // in at that flag's position, not simply at the end.
    return {
        [](const Q& r) { return r.isModelChanged(); },
        [](const Q& r) { return r.isNameChanged(); },
        [](const Q& r) { return r.isDisplayChanged(); },
        [](const Q& r) { return r.isVisibilityChanged(); },
        [](const Q& r) { return r.isStatusChanged(); },
        [](const Q& r) { return r.isPresenceChanged(); },
        [](const Q& r) { return r.isPowerChanged(); },
        [](const Q& r) { return r.isMaterialValuesChanged(); },
        [](const Q& r) { return r.isSystemGridChanged(); },
        [](const Q& r) { return r.isFluidNameChanged(); },
        [](const Q& r) { return r.isMonitorPointNameChanged(); },
        [](const Q& r) { return r.isGridChanged(); },
        [](const Q& r) { return r.isChangeFlag12(); },
        [](const Q& r) { return r.isChangeFlag13(); },
        [](const Q& r) { return r.isChangeFlag14(); },
        [](const Q& r) { return r.isChangeFlag15(); },
        [](const Q& r) { return r.isValuesChanged(); },
        [](const Q& r) { return r.isShapeChanged(); },
        [](const Q& r) { return r.isVariableSettingsChanged(); },
        [](const Q& r) { return r.isChangeFlag19(); },
        [](const Q& r) { return r.isChangeFlag20(); },
        [](const Q& r) { return r.isChangeFlag21(); },
    };
}

} // namespace

TEST(DataChangeRecord, NewRecordAnswersFalseEverywhere)
{
    DataChangeRecord r;
    auto queries = namedQueries();
    // A flag added without a query stops the test here. The raise test indexes this list up to
    // FlagCount, so a shorter list would make it read past the end.
    ASSERT_EQ(queries.size(), static_cast<std::size_t>(Q::FlagCount));
    for (std::size_t i = 0; i < queries.size(); ++i)
        EXPECT_FALSE(queries[i](r)) << i;
    // The combined queries and both sets must also start out empty-handed, not just the single
    // flags.
    EXPECT_FALSE(r.isGeometryAffected());
    EXPECT_FALSE(r.isSurfaceAffected());
    EXPECT_FALSE(r.isViewAffected());
    EXPECT_FALSE(r.isSolutionAffected());
    EXPECT_TRUE(r.getChangedAttributeTypes().empty());
    EXPECT_TRUE(r.getChangedLinks().empty());
}

TEST(DataChangeRecord, EachRaiseSetsExactlyItsFlags)
{
    auto queries = namedQueries();
    for (const auto& c : raiseCases()) {
        DataChangeRecord r;
        c.raise(r);
        c.raise(r); // raising twice leaves it raised
        // Going through every flag, and not only the expected ones, is what catches an operation
        // that raises too much.
        for (std::size_t i = 0; i < Q::FlagCount; ++i) {
            bool want = c.expected.count(i) != 0;
            EXPECT_EQ(queries[i](r), want) << c.name << " flag " << i;
            // The lookup by position must agree with the named query for the same flag.
            EXPECT_EQ(r.isFlagSet(i), want) << c.name << " flag " << i;
        }
    }
}

TEST(DataChangeRecord, FlagsAccumulateAcrossEdits)
{
    DataChangeRecord r;
    r.setNameChanged();
    r.setGridChanged();
    // Raising the name flag again after another flag must neither toggle it nor disturb the grid
    // flag.
    r.setNameChanged();
    EXPECT_TRUE(r.isNameChanged());
    EXPECT_TRUE(r.isGridChanged());
    // FlagCount is the first position after the last flag. Positions from there on answer false
    // and do not fail.
    EXPECT_FALSE(r.isFlagSet(Q::FlagCount));
    EXPECT_FALSE(r.isFlagSet(1000));
}

TEST(DataChangeRecord, SetsKeepEachItemOnce)
{
    DataChangeRecord r;
    r.addChangedAttributeType(5);
    r.addChangedAttributeType(5);
    r.addChangedAttributeType(11);
    // Type 5 was added twice but is held once, so the set has two entries after three calls.
    EXPECT_EQ(r.getChangedAttributeTypes(), (std::set<int>{5, 11}));
    EXPECT_TRUE(r.hasChangedAttributeType(11));
    EXPECT_FALSE(r.hasChangedAttributeType(2));
    r.addChangedLink(3);
    r.addChangedLink(3);
    EXPECT_EQ(r.getChangedLinks(), (std::set<int>{3}));
    EXPECT_TRUE(r.hasChangedLink(3));
    // Zero is a usable link number, as the link 0 row of the combined queries shows, so it must
    // not count as present until it is added.
    EXPECT_FALSE(r.hasChangedLink(0));
}

TEST(DataChangeRecord, CombinedQueries)
{
    // The four answers expected after fill has run on a new record.
    struct Row {
        const char* name;
        std::function<void(DataChangeRecord&)> fill;
        bool geometry, surface, view, solution;
    };
    // Model is the only row that affects both geometry and view. The grid rows affect geometry and
    // solution but leave the view alone. Attribute types 2 and 3 touch surface and solution, while
    // type 5 touches the solution only. Visibility affects none of the four, although it raises
    // the display flag as well, so neither of those flags may feed a combined query.
    const Row rows[] = {
        {"model", [](Q& r) { r.setModelChanged(); }, true, false, true, true},
        {"grid", [](Q& r) { r.setGridChanged(); }, true, false, false, true},
        {"systemGrid", [](Q& r) { r.setSystemGridChanged(); }, true, false, false, true},
        {"name", [](Q& r) { r.setNameChanged(); }, false, false, true, false},
        {"presence", [](Q& r) { r.setPresenceChanged(); }, false, false, true, false},
        {"values", [](Q& r) { r.setValuesChanged(); }, false, false, true, false},
        {"power", [](Q& r) { r.setPowerChanged(); }, false, false, false, true},
        {"materialValues", [](Q& r) { r.setMaterialValuesChanged(); }, false, false, false, true},
        {"thermal type", [](Q& r) { r.addChangedAttributeType(5); }, false, false, false, true},
        {"material type", [](Q& r) { r.addChangedAttributeType(2); }, false, true, false, true},
        {"surface type", [](Q& r) { r.addChangedAttributeType(3); }, false, true, false, true},
        {"link 0", [](Q& r) { r.addChangedLink(0); }, false, false, false, true},
        {"visibility", [](Q& r) { r.setVisibilityChanged(); }, false, false, false, false},
        {"host-only 12", [](Q& r) { r.setChangeFlag12(); }, false, false, false, false},
    };
    for (const auto& row : rows) {
        // A new record for each row keeps flags from adding up across rows, which would turn later
        // expected false answers true.
        DataChangeRecord r;
        row.fill(r);
        EXPECT_EQ(r.isGeometryAffected(), row.geometry) << row.name;
        EXPECT_EQ(r.isSurfaceAffected(), row.surface) << row.name;
        EXPECT_EQ(r.isViewAffected(), row.view) << row.name;
        EXPECT_EQ(r.isSolutionAffected(), row.solution) << row.name;
    }
}
