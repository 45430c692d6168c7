/*
 * Checks how a column description makes the cells of its column. The column type picks the cell
 * class, and what the column was built with, a unit proxy or a resolver and kind, is passed on to
 * the cells. The new cells are unset and share a placeholder name and id 0.
 */
#include "properties/TableColumnSpecification.h"

#include "properties/AttachmentProperty.h"
#include "properties/NodeNameProperty.h"
#include "properties/StringNodeNameProperty.h"
#include "properties/StringProperty.h"
#include "properties/Units.h"
#include "tests/properties/FakeResolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

using namespace qardata;

TEST(TableColumnSpecification, CellClassPerColumnType) {
    struct Row {
        unsigned columnType;
        const std::type_info* cell; // null: no cell
        unsigned cellType;
    };
    // Column type 16 makes cells that report type 11, just like column type 11, so getType cannot
    // tell the two apart and the class itself is compared.
    const Row rows[] = {
        {1, &typeid(StringProperty), 1},
        {2, &typeid(Value<bool>), 2},
        {3, &typeid(NumericValue<int>), 3},
        {4, &typeid(NumericValue<double>), 4},
        {8, &typeid(AttachmentProperty), 8},
        {11, &typeid(NodeNameProperty), 11},
        {16, &typeid(StringNodeNameProperty), 11},
        {0, nullptr, 0}, {5, nullptr, 0}, {6, nullptr, 0}, {12, nullptr, 0}, {17, nullptr, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.columnType);
        TableColumnSpecification column("heading", r.columnType);
        std::unique_ptr<Property> cell(column.createCell());
        EXPECT_EQ(r.cell != nullptr, column.hasCellClass());
        if (r.cell == nullptr) {
            // A type without a cell class gives null, so callers must test the result or ask
            // hasCellClass first.
            EXPECT_EQ(nullptr, cell);
            continue;
        }
        ASSERT_NE(nullptr, cell);
        EXPECT_EQ(*r.cell, typeid(*cell));
        EXPECT_EQ(r.cellType, cell->getType());
        EXPECT_EQ("UNSEENSTRING", cell->getName());
        EXPECT_EQ(0u, cell->getId());
        EXPECT_EQ(StateUnset, cell->getState());
    }
}

TEST(TableColumnSpecification, NumericCellsShareTheColumnsUnitAndNameIt) {
    LengthUnit mm(2);
    UnitProxy proxy(&mm);
    TableColumnSpecification column("startTime", &proxy);
    EXPECT_EQ(4u, column.getColumnType());
    std::unique_ptr<Property> cell(column.createCell());
    auto* number = dynamic_cast<NumericValue<double>*>(cell.get());
    ASSERT_NE(nullptr, number);
    EXPECT_EQ(&proxy, number->getUnitProxy());
    // The unit choice holds no value yet: no unit name.
    EXPECT_EQ("", column.getUnitName());
    // The column reads the name from the unit choice when asked, so initialising the choice is
    // enough to change the answer.
    mm.initialise(2);
    EXPECT_EQ("mm", column.getUnitName());
    mm.resetState();
    // 99 names no unit, and the result is an empty name rather than a failure.
    mm.initialise(99);
    EXPECT_EQ("", column.getUnitName());
    TableColumnSpecification bare("x", static_cast<UnitProxy*>(nullptr));
    EXPECT_EQ("", bare.getUnitName());
    // Two calls give two separate objects, and the caller owns both.
    std::unique_ptr<Property> a(bare.createCell()), b(bare.createCell());
    EXPECT_NE(a.get(), b.get());
}

TEST(TableColumnSpecification, AttachmentCellsCarryResolverAndKind) {
    FakeResolver resolver;
    // Building with a resolver makes this an attachment column, type 8, without naming the type.
    TableColumnSpecification column("fluid", &resolver, 1);
    EXPECT_EQ(8u, column.getColumnType());
    std::unique_ptr<Property> cell(column.createCell());
    auto* attachment = dynamic_cast<AttachmentProperty*>(cell.get());
    ASSERT_NE(nullptr, attachment);
    EXPECT_EQ(&resolver, attachment->getResolver());
    EXPECT_EQ(1u, attachment->getAttachmentKind());
}
