/*
 * Checks a bounded number that also has a position on a scale, as a slider would need. The
 * position comes from equal steps between the limits, or from a search in an increasing or
 * decreasing table. Value and position are kept apart: a refused value can still move the
 * position, so the tests check both after an operation. Odd input such as NaN, a short table or a
 * scale with one position must still give a position on the scale.
 */
#include "properties/BoundedDoubleValue.h"

#include "properties/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace qardata;

namespace {

// -19 to 19, as the false-time-step damping scale uses.
const std::vector<double>& dampingTable() {
    // The property keeps a pointer to the table instead of a copy, so the table has to live as
    // long as the program.
    static const std::vector<double> table = [] {
        std::vector<double> t;
        for (int i = -19; i <= 19; ++i)
            t.push_back(i);
        return t;
    }();
    return table;
}

// 100 down to 1.5 over 51 positions, second entry below 95.
const std::vector<double>& decreasingTable() {
    static const std::vector<double> table = [] {
        std::vector<double> t{100.0};
        for (int i = 1; i < 51; ++i)
            t.push_back(94.0 - (94.0 - 1.5) * (i - 1) / 49.0);
        return t;
    }();
    return table;
}

BoundedDoubleValue linearPercent() {
    // 101 positions from 0 to 100 make a step of 1, so a position equals the whole part of the
    // value.
    BoundedDoubleValue b(1, "shininess", 101, BoundedDoubleValue::Linear, nullptr, 0.0, 0);
    b.setMinimum(0.0, 2, gMinimumNumericLimit);
    b.setMaximum(100.0, 2, gMaximumNumericLimit);
    return b;
}

} // namespace

TEST(BoundedDoubleValue, LinearScalePositions) {
    BoundedDoubleValue b = linearPercent();
    EXPECT_EQ(5u, b.getType());
    // Positions are cut down, not rounded: 99.99 gives 99, and only the maximum itself gives 100.
    const std::pair<double, unsigned> rows[] = {{37.5, 37}, {100.0, 100}, {0.0, 0}, {99.99, 99}};
    for (const auto& r : rows) {
        b.updatePosition(r.first);
        EXPECT_EQ(r.second, b.getPosition()) << r.first;
    }
    EXPECT_DOUBLE_EQ(37.0, b.valueAtPosition(37));
}

TEST(BoundedDoubleValue, LinearPositionsStayOnTheScale) {
    BoundedDoubleValue b = linearPercent();
    const double offScale[] = {-5.0, 250.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()};
    for (double v : offScale) {
        b.updatePosition(v);
        // For NaN and infinity only the range is checked; converting such a value to an integer
        // unprepared would be undefined in C++.
        EXPECT_LE(b.getPosition(), 100u) << v;
    }
    b.updatePosition(-5.0);
    EXPECT_EQ(0u, b.getPosition());
    b.updatePosition(250.0);
    EXPECT_EQ(100u, b.getPosition());
    // A position past the end is read as the last one, 100.
    EXPECT_DOUBLE_EQ(100.0, b.valueAtPosition(500));
}

TEST(BoundedDoubleValue, DegenerateLinearScalesHaveOnePosition) {
    // One position, or equal limits, leave no step to divide by.
    BoundedDoubleValue single(1, "s", 1, BoundedDoubleValue::Linear, nullptr, 0.0, 0);
    single.setMinimum(0.0, 2, "");
    single.setMaximum(10.0, 2, "");
    single.updatePosition(5.0);
    EXPECT_EQ(0u, single.getPosition());
    EXPECT_EQ(0.0, single.valueAtPosition(0));

    BoundedDoubleValue flat(1, "f", 11, BoundedDoubleValue::Linear, nullptr, 0.0, 0);
    flat.setMinimum(3.0, 2, "");
    flat.setMaximum(3.0, 2, "");
    flat.updatePosition(3.0);
    EXPECT_EQ(0u, flat.getPosition());
    EXPECT_TRUE(std::isfinite(flat.valueAtPosition(5)));

    // A count of zero must also give position 0, although such a scale has no positions at all.
    BoundedDoubleValue none(1, "n", 0, BoundedDoubleValue::Linear, nullptr, 0.0, 0);
    none.updatePosition(1.0);
    EXPECT_EQ(0u, none.getPosition());
}

TEST(BoundedDoubleValue, IncreasingTableSearch) {
    BoundedDoubleValue b(1, "falseTimeStepDamping", 39, BoundedDoubleValue::Increasing, nullptr,
                         0.0, 0);
    b.setBoundedValue(dampingTable().data(), dampingTable().size(), 0.0, 0.0, 1.0);
    // The search takes the first entry that is not below the value, so 0.5 goes to entry 20, which
    // is 1. A tiny excess is tolerated: 1.0000001 still counts as 1, while 1.000001 goes on to 21.
    // The first entry has no such tolerance, so -18.9999999 gives 1.
    const std::pair<double, unsigned> rows[] = {
        {-19.0, 0}, {-100.0, 0}, {0.0, 19}, {0.5, 20}, {1.0000001, 20},
        {1.000001, 21}, {19.0, 38}, {1e9, 38}, {-18.9999999, 1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.second, b.findPositionIncreasing(r.first)) << r.first;
    EXPECT_EQ(-19.0, b.valueAtPosition(0));
    EXPECT_EQ(0.0, b.valueAtPosition(19));
}

TEST(BoundedDoubleValue, DecreasingTableSearch) {
    BoundedDoubleValue b(1, "minimumSize", 51, BoundedDoubleValue::Decreasing, nullptr, 0.0, 0);
    b.setBoundedValue(decreasingTable().data(), decreasingTable().size(), 95.0, 95.0, 1.0);
    // The search takes the first entry that is not above the value: 100 is above 95 and 94 is not,
    // so the position is 1.
    EXPECT_EQ(1u, b.getPosition());
    const std::pair<double, unsigned> rows[] = {{100.0, 0}, {200.0, 0}, {95.0, 1}, {1.5, 50}, {0.1, 50}};
    for (const auto& r : rows) {
        b.updatePosition(r.first);
        EXPECT_EQ(r.second, b.getPosition()) << r.first;
    }
}

TEST(BoundedDoubleValue, TableFactorScalesEveryEntry) {
    BoundedDoubleValue b(1, "minimumSize", 51, BoundedDoubleValue::Decreasing, nullptr, 0.0, 0);
    b.setBoundedValue(decreasingTable().data(), decreasingTable().size(), 0.2, 0.2, 0.002);
    // Scaled by 0.002 the first entry is 0.2, which matches the value; unscaled, 0.2 would lie
    // below the whole table and give 50.
    EXPECT_EQ(0u, b.getPosition());
    EXPECT_DOUBLE_EQ(0.003, b.valueAtPosition(50));
}

TEST(BoundedDoubleValue, ShortTableServesOnlyItsOwnEntries) {
    const double shortTable[] = {1.0, 2.0, 3.0};
    BoundedDoubleValue b(1, "minimumNumber", 51, BoundedDoubleValue::Increasing, nullptr, 0.0, 0);
    b.setBoundedValue(shortTable, 3, 50.0, 50.0, 1.0);
    // The scale claims 51 positions but the table has three entries, so both the search and the
    // reading stop at index 2.
    EXPECT_EQ(2u, b.getPosition());
    EXPECT_EQ(3.0, b.valueAtPosition(40));
    EXPECT_EQ(2.0, b.valueAtPosition(1));
}

TEST(BoundedDoubleValue, AFixedTableBringsItsOwnLength) {
    static const double minimumNumbers[] = {1.0, 2.0, 3.0, 4.0};
    BoundedDoubleValue b(1, "minimumNumber", 51, BoundedDoubleValue::Increasing, nullptr, 0.0, 0);
    // This form takes the length from the array type, so 4 need not be passed. 9 lies above the
    // last entry and gives index 3.
    b.setBoundedValue(minimumNumbers, 9.0, 9.0, 1.0);
    EXPECT_EQ(4u, b.getTableLength());
    EXPECT_EQ(3u, b.getPosition());
    EXPECT_EQ(4.0, b.valueAtPosition(50));

    BoundedDoubleValue linear(1, "b", 101, BoundedDoubleValue::Increasing, nullptr, 0.0, 0);
    linear.setMinimum(0.0, 2, "");
    linear.setMaximum(100.0, 2, "");
    linear.setBoundedValue(nullptr, 40.0, 40.0, 1.0);
    EXPECT_EQ(nullptr, linear.getTable());
    EXPECT_EQ(40u, linear.getPosition());
}

TEST(BoundedDoubleValue, NullTableMakesTheScaleLinearWhateverItsKind) {
    BoundedDoubleValue b(1, "b", 101, BoundedDoubleValue::Decreasing, nullptr, 0.0, 0);
    b.setMinimum(0.0, 2, "");
    b.setMaximum(100.0, 2, "");
    // With no table the length 39 and the Decreasing kind have no effect: 25 on 0 to 100 with 101
    // positions is position 25.
    b.setBoundedValue(nullptr, 39, 25.0, 25.0, 1.0);
    EXPECT_EQ(nullptr, b.getTable());
    EXPECT_EQ(25u, b.getPosition());
    EXPECT_EQ(StateSet, b.getState());
}

TEST(BoundedDoubleValue, PositionFollowsEveryValueOperation) {
    BoundedDoubleValue b = linearPercent();
    // A refused host value still moves the position.
    b.initialise(40.0);
    EXPECT_EQ(40u, b.getPosition());
    // 150 is above the maximum, so the value stays 40 while the position goes to the end of the
    // scale.
    EXPECT_FALSE(b.setValue(150.0));
    EXPECT_EQ(100u, b.getPosition());
    double v = 0.0;
    ASSERT_TRUE(b.getValue(v));
    EXPECT_EQ(40.0, v);
    EXPECT_EQ(StateSet, b.getState());
    // initialise in state 1 keeps the value and places the kept value.
    EXPECT_FALSE(b.initialise(10.0));
    EXPECT_EQ(40u, b.getPosition());
    b.setModifiedValue(60.0);
    EXPECT_EQ(60u, b.getPosition());
    EXPECT_EQ(StateEdited, b.getState());
    // Restoring a stored value leaves the position alone.
    b.setFromValueString("20", 0);
    EXPECT_EQ(60u, b.getPosition());
}

TEST(BoundedDoubleValue, InitialiseInStateDifferPlacesTheRefusedArgument) {
    BoundedDoubleValue shown = linearPercent(), further = linearPercent();
    shown.initialise(10.0);
    further.initialise(20.0);
    shown.merge(further);
    ASSERT_EQ(StateDiffer, shown.getState());
    // Unlike in StateSet, the position follows the refused 70 and not the kept value.
    EXPECT_FALSE(shown.initialise(70.0));
    EXPECT_EQ(70u, shown.getPosition());
}

TEST(BoundedDoubleValue, PositionsFollowTheDisplayedUnit) {
    LengthUnit mm(2);
    UnitProxy proxy(&mm);
    BoundedDoubleValue b(1, "smoothingValue", 11, BoundedDoubleValue::Linear, &proxy, 0.0, 0);
    b.setMinimum(0.0, 2, "");
    b.setMaximum(0.01, 2, "");
    b.initialise(0.005);
    // Limits and host value are given in the base unit and shown 1000 times larger: 0 to 0.01
    // becomes 0 to 10, a step of 1, and 0.005 becomes 5. setValue and valueAtPosition work in the
    // displayed unit.
    EXPECT_EQ(5u, b.getPosition());
    EXPECT_NEAR(3.0, b.valueAtPosition(3), 1e-9);
    EXPECT_TRUE(b.setValue(7.0));
    EXPECT_EQ(7u, b.getPosition());
}

TEST(BoundedDoubleValue, CloneIsAFullIndependentCopy) {
    BoundedDoubleValue b(1, "falseTimeStepDamping", 39, BoundedDoubleValue::Increasing, nullptr,
                         0.0, 0);
    b.setBoundedValue(dampingTable().data(), dampingTable().size(), 3.0, 3.0, 1.0);
    b.setMarkFlag(true);
    b.setMarkedPositions({0, 19, 38});
    std::unique_ptr<Property> copy(b.clone());
    auto* c = dynamic_cast<BoundedDoubleValue*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(b.getPosition(), c->getPosition());
    // Both copies point to the same table, whereas the marks are copied, so changing them in the
    // source afterwards leaves the clone as it was.
    EXPECT_EQ(b.getTable(), c->getTable());
    EXPECT_TRUE(c->getMarkFlag());
    EXPECT_EQ(StateSet, c->getState());
    b.setMarkedPositions({1});
    std::vector<unsigned> marks;
    c->getMarkedPositions(marks);
    EXPECT_EQ((std::vector<unsigned>{0, 19, 38}), marks);
    EXPECT_FALSE(c->boundedQuery());
}
