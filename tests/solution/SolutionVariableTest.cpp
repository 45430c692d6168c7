/*
 * Pins the settings a new solution variable starts with and the values its default control record
 * holds at given offsets.
 */
#include "solution/SolutionVariable.h"

#include <gtest/gtest.h>

namespace {

TEST(SolutionVariable, StartsWithItsCataloguePositionAndNeutralSettings) {
    const SolutionVariable temperature(7);
    EXPECT_EQ(temperature.id, 7);
    EXPECT_EQ(temperature.catalogueIndex, 7);
    EXPECT_EQ(temperature.solved, 0);
    EXPECT_FLOAT_EQ(temperature.lowerLimit, -1e10f);
    EXPECT_FLOAT_EQ(temperature.upperLimit, 1e10f);
    EXPECT_EQ(temperature.blockCorrectionCode, 5);
    EXPECT_EQ(temperature.errorFrequency, 5);
    EXPECT_EQ(temperature.solverCode, 1);
    EXPECT_FLOAT_EQ(temperature.falseTimeStep, 1e15f);
    EXPECT_EQ(temperature.lastSetting, 25);
    EXPECT_TRUE(temperature.terminators.empty());

    // An id the catalogue does not know is kept as given, with position 0 marking it as not found.
    const SolutionVariable unknown(500);
    EXPECT_EQ(unknown.id, 500);
    EXPECT_EQ(unknown.catalogueIndex, 0);
}

TEST(SolutionVariable, DefaultControlRecordGivesSlowVariablesMoreSweeps) {
    struct Row { int id; int sweeps; };
    // Several rows sit at the edges of the concentration ids: 12 ends the first block, 84 and 93
    // bound the second, and 94, just past it, drops back to one sweep.
    const Row rows[] = {{1, 50}, {7, 100}, {9, 100}, {12, 100}, {84, 100}, {93, 100}, {104, 1000}, {2, 1}, {13, 1}, {94, 1}};
    for (const Row& r : rows) {
        const VarControlRecord record = defaultVarControlRecord(r.id);
        EXPECT_EQ(record.getInt32(72), r.sweeps) << r.id;
        EXPECT_EQ(record.getInt32(52), r.id);
        EXPECT_FLOAT_EQ(record.getFloat(60), 1e14f);
        EXPECT_FLOAT_EQ(record.getFloat(68), 1e-10f);
        EXPECT_EQ(record.getInt32(0), 0);
        EXPECT_EQ(record.getInt32(104), 0);
    }
}

}  // namespace
