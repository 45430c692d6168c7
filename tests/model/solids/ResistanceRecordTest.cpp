/*
 * Writes the geometry record of a flat sheet, overwrites its rotation fields with values that
 * describe no usable turn, and builds a new sheet from the result. The rebuilt sheet must behave
 * as if it had no rotation, both when asked for its box and when moved.
 */
#include <gtest/gtest.h>

#include "model/objects/PRJResistanceCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "tests/model/solids/SolidFixtures.h"

#include <cmath>
#include <limits>

namespace {

// Geometry records whose rotation no sheet can take: the sheet lies flat.
TEST(ResistanceRecordTest, RotationsOutsideTheAxesOrNotFiniteIncliningNothing)
{
    struct Row {
        int axis;
        double angle;
    };
    // Two rows pair a finite angle with an axis outside 1 to 3; the other two pair the valid axis
    // 1 with a NaN or infinite angle.
    const Row rows[] = {{5, 30.0},
                        {-1, 30.0},
                        {1, std::numeric_limits<double>::quiet_NaN()},
                        {1, std::numeric_limits<double>::infinity()}};
    for (const Row& row : rows) {
        PRJResistanceCuboid source(qarserial(), CGVector(0, 0, 0), CGVector(1, 1, 1));
        source.setCollapse(1, 3);
        PRJTransfObjRecord record;
        source.getGeometryRecord(record, false);
        record.setInt32(PRJTransfObjRecord::RotationAxis, row.axis);
        record.setDouble(PRJTransfObjRecord::RotationAngle, row.angle);
        PRJResistanceCuboid r(record);
        EXPECT_TRUE(nearBox(r.getAngledGlobalBox(), 0, 1, 0, 1, 0, 0)) << row.axis << " " << row.angle;
        // Moving takes a separate path from the box query, so the flat result is checked again
        // after it.
        r.moveToInGlobal(1.0, 1.0, 1.0);
        EXPECT_TRUE(nearBox(r.getAngledGlobalBox(), 1, 2, 1, 2, 1, 1)) << row.axis << " " << row.angle;
    }
}

} // namespace
