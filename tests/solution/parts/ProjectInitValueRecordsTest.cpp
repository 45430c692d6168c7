/*
 * Checks that Project stores initial value records by variable id, replacing an entry that exists,
 * and answers a blank record for an unknown id.
 */
#include "model/project/Project.h"

#include <gtest/gtest.h>

namespace {

PRJInitVar::Record initRecord(std::int32_t id, float value) {
    PRJInitVar::Record r;
    r.setInt32(PRJInitVar::VariableId, id);
    r.setInt32(PRJInitVar::InitType, 2);
    r.setFloat(PRJInitVar::UserValue, value);
    return r;
}

TEST(ProjectInitValueRecords, StoringMarksTheSetUpAndUpdatesOrAppends) {
    Project p;
    // Cleared first, so that the 1 seen later comes from the store.
    p.setChangeFlagA(0);
    const std::size_t before = p.getInitVarList()->size();
    p.storeInitVarRecord(initRecord(7, 25.0f));
    EXPECT_EQ(1, p.getChangeFlagA());
    EXPECT_NE(0, p.isModified());
    const std::size_t after = p.getInitVarList()->size();
    // Equality is allowed, so the test also holds if a new project already lists id 7.
    EXPECT_LE(before, after);
    EXPECT_EQ(25.0f, p.initVarRecordOf(7).getFloat(PRJInitVar::UserValue));
    p.storeInitVarRecord(initRecord(7, 30.0f));
    EXPECT_EQ(after, p.getInitVarList()->size()) << "the entry of the id is updated, not added again";
    EXPECT_EQ(30.0f, p.initVarRecordOf(7).getFloat(PRJInitVar::UserValue));
}

TEST(ProjectInitValueRecords, MissingIdAnswersARecordCarryingTheId) {
    Project p;
    const PRJInitVar::Record r = p.initVarRecordOf(4321);
    EXPECT_EQ(4321, r.getInt32(PRJInitVar::VariableId));
    EXPECT_EQ(0, r.getInt32(PRJInitVar::InitType));
    EXPECT_EQ(0.0f, r.getFloat(PRJInitVar::UserValue));
    // These bytes are zero although the id is 4321, so the id lies outside them.
    for (std::size_t b = 0; b < 52; ++b)
        EXPECT_EQ(0, r.data()[b]) << b;
}

}  // namespace
