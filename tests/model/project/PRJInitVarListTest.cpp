#include "model/setup/PRJInitVarList.h"

#include <gtest/gtest.h>

namespace {

PRJInitVar::Record recordFor(std::int32_t id, float value) {
    PRJInitVar::Record record;
    record.setInt32(PRJInitVar::VariableId, id);
    record.setFloat(PRJInitVar::UserValue, value);
    record.setInt32(60, 7);
    return record;
}

TEST(PRJInitVarList, PuttingUpdatesTheEntryOfTheVariableOrAppendsOne) {
    PRJInitVarList list;
    list.put(recordFor(7, 20.0f));
    list.put(recordFor(1, 0.5f));
    list.put(recordFor(7, 35.0f));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.firstVariableId(), 7);
    EXPECT_FLOAT_EQ(list.find(7)->record().getFloat(PRJInitVar::UserValue), 35.0f);

    PRJInitVar::Record out;
    list.getRecord(out, 1);
    EXPECT_FLOAT_EQ(out.getFloat(PRJInitVar::UserValue), 0.5f);
    EXPECT_EQ(out.getInt32(PRJInitVar::VariableId), 1);
    EXPECT_EQ(list.recordOf(7).getInt32(60), 7);
}

TEST(PRJInitVarList, AMissingVariableIsToldApartFromAnEntry) {
    PRJInitVarList list;
    list.put(recordFor(7, 20.0f));

    // The caller's leading bytes stay; the tail says "no entry".
    PRJInitVar::Record out;
    for (std::size_t offset = 0; offset < PRJInitVar::Record::size; offset += 4) out.setInt32(offset, -1);
    list.getRecord(out, 104);
    EXPECT_EQ(out.getInt32(0), -1);
    EXPECT_EQ(out.getInt32(48), -1);
    EXPECT_EQ(out.getInt32(PRJInitVar::VariableId), 0);
    EXPECT_EQ(out.getInt32(56), 0);
    EXPECT_EQ(out.getInt32(60), 1);
    EXPECT_EQ(out.getInt32(72), 0);

    // The whole record of a missing variable is zero but for its id and the
    // unit class of its quantity (a voltage); without an owner the unit is
    // the base one.
    const PRJInitVar::Record none = list.recordOf(104);
    for (std::size_t i = 0; i < PRJInitVar::Record::size; ++i) {
        const bool id = i >= PRJInitVar::VariableId && i < PRJInitVar::VariableId + 4;
        const bool unitClass = i >= PRJInitVar::UnitClass && i < PRJInitVar::UnitClass + 4;
        if (!id && !unitClass) {
            ASSERT_EQ(none.data()[i], 0) << i;
        }
    }
    EXPECT_EQ(none.getInt32(PRJInitVar::VariableId), 104);
    EXPECT_EQ(none.getUInt32(PRJInitVar::UnitClass), 51u);

    // An entry made for a missing variable starts from the same record.
    list.ensureEntries({104});
    ASSERT_NE(list.find(104), nullptr);
    const PRJInitVar::Record made = list.find(104)->record();
    for (std::size_t i = PRJInitVar::VariableId; i < PRJInitVar::Record::size; ++i) {
        ASSERT_EQ(made.data()[i], none.data()[i]) << i;
    }
}

}  // namespace
