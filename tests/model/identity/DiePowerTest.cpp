/*
 * Checks the commands that add power to a die, set the powers in bulk and clear them. The fixture
 * makes a die with both of its lists empty: discrete sources, which have a rectangle and a name,
 * and plain total coverage values. Commands are built as raw bytes for the project to decode, and
 * the results are read straight from the die's two lists. Which list a bulk update fills depends
 * on two words in the die's record, which a helper changes between steps.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "smartparts/GODie.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct DiePowers : TreeFixture {
    GODie* die = nullptr;
    // A failed assertion here keeps the test body from running, so the tests can use die without
    // checking it again.
    void SetUp() override {
        KindRecordBlock block = kindBlock(GODie::typeCode);
        die = dynamic_cast<GODie*>(make(GODie::typeCode, "Die", nullptr, &block));
        ASSERT_NE(die, nullptr);
        // A die from the record factory starts with its default source and
        // cells; these tests fill both lists from the commands alone.
        die->clearDiscreteSources();
        die->clearTotalCoverage();
    }
    // Lays out one command: the identity at the front, four doubles for the rectangle at byte 56,
    // the power at byte 88 and a 40-byte name at byte 96. The fields end at byte 136, so
    // dieCommandSize must be at least that.
    std::vector<unsigned char> command(const double rectangle[4], double power, const char* name) {
        std::vector<unsigned char> bytes(Project::dieCommandSize, 0);
        identitybytes::write(bytes.data(), identityOf(*die));
        std::memcpy(bytes.data() + 56, rectangle, 4 * sizeof(double));
        std::memcpy(bytes.data() + 56 + 32, &power, sizeof power);
        // The name field is filled with letters first and the name is copied over it without its
        // terminator. A short name like Core thus becomes a run of 40 characters with no zero in
        // the field, which tests how the reader limits it.
        std::memset(bytes.data() + 56 + 40, 'n', 40);
        std::memcpy(bytes.data() + 56 + 40, name, std::strlen(name));
        return bytes;
    }
    void setWords(std::int32_t list, std::int32_t mode) {
        KindRecord record;
        // The current record is read first so that only the words at 92 and 100 change and
        // everything else goes back as it was.
        die->getRecord(record);
        record.setInt32(92, list);
        record.setInt32(100, mode);
        die->setFromRecord(record, nullptr);
    }
};

TEST_F(DiePowers, TheRectangleChoosesBetweenSourceAndPlainValue) {
    const double zero[4] = {0, 0, 0, 0};
    const double box[4] = {0.0, 0.5, 0.0, 0.5};
    std::vector<unsigned char> plain = command(zero, 5.0, "");
    std::vector<unsigned char> source = command(box, 2.0, "Core");
    // An all-zero rectangle sends the power, 5.0, to the plain values. The command with a box of 0
    // to 0.5 becomes a discrete source instead, so each list ends with one entry.
    EXPECT_EQ(project.addDiePower(plain.data(), plain.size()), 1);
    EXPECT_EQ(project.addDiePower(source.data(), source.size()), 1);
    EXPECT_EQ(die->totalCoverageValues, std::vector<double>{5.0});
    ASSERT_EQ(die->discreteSources.size(), 1u);
    EXPECT_EQ(die->discreteSources[0].power, 2.0);
    // The 40-byte name field came unterminated: the name stops at 32.
    EXPECT_EQ(std::strlen(die->discreteSources[0].name), 32u);
    // A command too short for its payload changes nothing.
    EXPECT_EQ(project.addDiePower(source.data(), source.size() - 1), 0);
    // The command was one byte short, so the source count is still the 1 reached above.
    EXPECT_EQ(die->discreteSources.size(), 1u);
}

TEST_F(DiePowers, SetPowersFollowsTheRecordWords) {
    const double box[4] = {0.0, 0.5, 0.0, 0.5};
    // Two sources with power 1.0 give the bulk update a list of known length to match against.
    for (int i = 0; i < 2; ++i) {
        std::vector<unsigned char> source = command(box, 1.0, "S");
        project.addDiePowerSource(source.data(), source.size());
    }
    setWords(1, 0);
    // Three powers for two sources change nothing, and the first source keeps 1.0. The call still
    // returns 1, so the return value does not show whether the powers were taken.
    EXPECT_EQ(project.setDiePowers(identityOf(*die), {3.0, 4.0, 5.0}), 1);
    EXPECT_EQ(die->discreteSources[0].power, 1.0);
    // With as many powers as sources they are assigned in order, so the second source gets 4.0.
    EXPECT_EQ(project.setDiePowers(identityOf(*die), {3.0, 4.0}), 1);
    EXPECT_EQ(die->discreteSources[1].power, 4.0);
    // With the second word at 1 the same call fills the plain values, here with the single 7.0.
    setWords(1, 1);
    project.setDiePowers(identityOf(*die), {7.0});
    EXPECT_EQ(die->totalCoverageValues, std::vector<double>{7.0});
    // One call empties both lists, although its name mentions only sources. An object that is not
    // a die gives 0.
    EXPECT_EQ(project.clearDiePowerSources(identityOf(*die)), 1);
    EXPECT_TRUE(die->discreteSources.empty());
    EXPECT_TRUE(die->totalCoverageValues.empty());
    PRJTransfObj* block = make(1, "Block");
    EXPECT_EQ(project.clearDiePowerSources(identityOf(*block)), 0);
}

}  // namespace
