/*
 * Pins down the electromagnetic setup records as byte layouts: which defaults stand at which
 * offsets, and what survives when a record is taken from foreign bytes. The two output lists are
 * tested as sorted sets of floats whose equality is approximate. The model data is tested through
 * the axes it derives from its code or vector, and a recording visitor shows that each entity
 * dispatches as its own type. The tests share no state, only the two helpers that read words and
 * build model data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "model/entity/QARVisitor.h"
#include "model/setup/PRJEMRecords.h"

namespace {

// Reads n consecutive 32-bit words from offset 0, so a failed comparison prints the leading part
// of the record at once. The caller keeps 4 * n within the record.
template <class R>
std::vector<std::int32_t> words(const R& record, std::size_t n) {
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(record.getInt32(4 * i));
    return out;
}

TEST(EMRecords, NewRecordsHoldTheirDefaultsAndServeTheElectromagneticProduct) {
    PRJEMCBroadbandEmission broadband;
    PRJEMCBroadbandEmission::Record r;
    broadband.getData(r);
    EXPECT_EQ(words(r, 5), (std::vector<std::int32_t>{0, 3, 0, 0, 0}));
    EXPECT_EQ(broadband.getStatus(), 2);
    EXPECT_EQ(words(PRJEMCCellCombining().record(), 4), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(words(PRJFarField().record(), 9), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0}));

    const PRJCylindricalSurface cylinder;
    EXPECT_EQ(cylinder.record().getInt32(8), 2);
    EXPECT_FLOAT_EQ(cylinder.record().getFloat(28), 3.0f);
    EXPECT_FLOAT_EQ(cylinder.record().getFloat(32), 3.0f);

    const PRJEMCAdvCntl advanced;
    EXPECT_FLOAT_EQ(advanced.record().getFloat(28), 1000.0f);
    for (std::size_t at : {8u, 16u, 44u}) EXPECT_EQ(advanced.record().getInt32(at), 3) << at;
    for (std::size_t at : {20u, 32u, 56u, 60u, 64u}) EXPECT_EQ(advanced.record().getInt32(at), 1) << at;
    EXPECT_EQ(advanced.record().getInt32(100), 0);

    const PRJEMCSolCntl solver;
    const auto& s = solver.record();
    EXPECT_FLOAT_EQ(s.getFloat(12), 300.0f);
    EXPECT_EQ(s.getInt32(16), 2);
    EXPECT_EQ(s.getInt32(28), 4);
    EXPECT_EQ(s.getInt32(44), 2);
    EXPECT_FLOAT_EQ(s.getFloat(324), 1.0f);
    // The texts lie inside the record as plain characters and are read in place, which works only
    // while each one ends in a NUL within its field.
    EXPECT_STREQ(reinterpret_cast<const char*>(s.data() + 76), "<None>");
    EXPECT_STREQ(reinterpret_cast<const char*>(s.data() + 145), "<No Data>");
    EXPECT_STREQ(reinterpret_cast<const char*>(s.data() + 209), "");
    EXPECT_EQ(solver.getStatus(), 2);

    const PRJEMModelData model;
    EXPECT_FLOAT_EQ(model.record().getFloat(8), 1.0e9f);
    EXPECT_EQ(model.getAxis(), 2);
    EXPECT_DOUBLE_EQ(model.getVector().y, 1.0);
    EXPECT_FLOAT_EQ(model.record().getFloat(72), 1.0e-4f);
}

TEST(EMRecords, RecordsAreCarriedWholeAndTheSolverTextsStayTerminated) {
    PRJEMCAdvCntl::Record advanced;
    // The factor 7 shares no divisor with 256, so the pattern 0, 7, 14 and so on repeats only
    // after 256 bytes. A field that was moved or skipped would therefore show up in the
    // comparison.
    for (std::size_t i = 0; i < advanced.size; ++i) advanced.data()[i] = static_cast<unsigned char>(i * 7);
    const PRJEMCAdvCntl copy(advanced);
    EXPECT_EQ(copy.record(), advanced);

    PRJEMCSolCntl::Record solver;
    // No byte of this record is a NUL, so without a terminator written on construction strlen
    // would run on past the field.
    std::memset(solver.data(), 'A', solver.size);
    PRJEMCSolCntl control(solver);
    for (const auto& field : PRJEMCSolCntl::textFields) {
        const char* text = reinterpret_cast<const char*>(control.record().data() + field.offset);
        // A length of width - 1 means that only the last byte of the field gave way to the NUL and
        // the rest of the text was kept.
        EXPECT_EQ(std::strlen(text), field.width - 1) << field.offset;
    }
    // Bytes outside the text fields stay as they came: the first byte, and 327, the last byte of
    // the float at offset 324.
    EXPECT_EQ(control.record().data()[0], 'A');
    EXPECT_EQ(control.record().data()[327], 'A');
}

TEST(EMRecords, DumpsShowOnlyTheRuleAndTheTitle) {
    std::ostringstream out;
    PRJEMCSolCntl().dump(out);
    PRJEMCOutputLists().dump(out);
    EXPECT_EQ(out.str(), " --------------------------------------------- \n EMCSolCntl \n"
                         " --------------------------------------------- \n EMCOutputLists \n");
}

// Values are inserted in ascending order whatever the order of the calls, and the result of an add
// tells whether the list grew.
TEST(EMOutputLists, KeepEachListOrderedWithoutNearlyEqualValues) {
    PRJEMCOutputLists lists;
    EXPECT_TRUE(lists.addToFirst(1.0f));
    EXPECT_TRUE(lists.addToFirst(0.5f));
    // As a float this is the next value above 1, so an exact comparison would have let it in.
    EXPECT_FALSE(lists.addToFirst(1.0000001f));
    EXPECT_EQ(lists.first(), (std::vector<float>{0.5f, 1.0f}));

    EXPECT_TRUE(lists.addToSecond(1e-30f));
    // Zero counts as equal to the stored 1e-30, whereas 0.001 is far enough away to be added. The
    // entry that came first stays; it is not replaced by the zero.
    EXPECT_FALSE(lists.addToSecond(0.0f));
    EXPECT_TRUE(lists.addToSecond(0.001f));
    EXPECT_TRUE(lists.addToSecond(-2.0f));
    EXPECT_EQ(lists.second(), (std::vector<float>{-2.0f, 1e-30f, 0.001f}));

    PRJEMCOutputLists zeros;
    EXPECT_TRUE(zeros.addToFirst(0.001f));
    EXPECT_TRUE(zeros.addToFirst(0.0f));
    EXPECT_EQ(zeros.first(), (std::vector<float>{0.0f, 0.001f}));
}

// NaN has no place in an ordered list and is turned away, while infinity is an ordinary largest
// value.
TEST(EMOutputLists, RefuseValuesThatAreNoNumberAndAnswerZeroPastTheEnd) {
    PRJEMCOutputLists lists;
    EXPECT_FALSE(lists.addToFirst(std::nanf("")));
    EXPECT_TRUE(lists.addToFirst(HUGE_VALF));
    // Infinity minus infinity is NaN, so a test on the difference alone could miss this duplicate.
    EXPECT_FALSE(lists.addToFirst(HUGE_VALF));
    EXPECT_TRUE(lists.addToFirst(3.0f));
    EXPECT_EQ(lists.first(), (std::vector<float>{3.0f, HUGE_VALF}));
    // Index 1 is the last of two entries. Index 2, and index 0 of the empty second list, lie past
    // the end and give 0 instead of reading outside the list.
    EXPECT_EQ(lists.firstAt(1), HUGE_VALF);
    EXPECT_EQ(lists.firstAt(2), 0.0f);
    EXPECT_EQ(lists.secondAt(0), 0.0f);
}

TEST(EMOutputLists, RemoveEveryNearlyEqualValueAndCopyWhole) {
    PRJEMCOutputLists lists;
    for (float v : {1.0f, 2.0f, 3.0f}) lists.addToFirst(v);
    lists.addToSecond(5.0f);
    // Removal returns the number of entries taken out, so a value that is not in the list gives 0
    // and is no error.
    EXPECT_EQ(lists.removeFromFirst(2.0000001f), 1u);
    EXPECT_EQ(lists.first(), (std::vector<float>{1.0f, 3.0f}));
    EXPECT_EQ(lists.removeFromSecond(7.0f), 0u);

    const PRJEMCOutputLists copy(lists);
    EXPECT_EQ(copy.first(), lists.first());
    EXPECT_EQ(copy.second(), lists.second());
    EXPECT_EQ(copy.getFirstWord(), 3);
    EXPECT_EQ(copy.getSecondWord(), 0);
    // Clearing the source after the copy shows that the copy holds lists of its own.
    lists.clear();
    EXPECT_EQ(lists.firstCount() + lists.secondCount(), 0u);
    EXPECT_EQ(copy.firstCount(), 2u);
}

// Starts from the default record and overwrites just the words that decide the direction, so the
// cases below differ in nothing else.
PRJEMModelData modelData(std::int32_t axis, std::int32_t flag, std::int32_t code, double x, double y, double z,
                         std::int32_t selector = 0) {
    PRJEMModelData::Record r = PRJEMModelData::defaultRecord();
    r.setInt32(PRJEMModelData::Axis, axis);
    r.setInt32(PRJEMModelData::VectorFlag, flag);
    r.setInt32(PRJEMModelData::DirectionCode, code);
    r.setDouble(PRJEMModelData::VectorX, x);
    r.setDouble(PRJEMModelData::VectorY, y);
    r.setDouble(PRJEMModelData::VectorZ, z);
    r.setInt32(PRJEMModelData::Selector, selector);
    return PRJEMModelData(r);
}

// With the flag at 0 the code alone gives the direction: 0, 3 and 5 mean axes 1, 2 and 3, and the
// unlisted 9 gives 0. With the flag at 1 the code 6 is passed over and the vector decides.
TEST(EMModelData, ReadsTheDirectionFromTheCodeOrTheVector) {
    struct Case {
        std::int32_t axis, flag, code;
        double x, y, z;
        std::int32_t directionAxis, normalAxis;
        bool valid;
    };
    const double nan = std::nan("");
    // A vector along one axis gives that axis whatever its sign, so (0, 0, -5) is axis 3, and a
    // stray 1e-17 counts as zero. Two equal components give direction 0 but remain valid; three
    // components or NaN do not. An axis word of 7 leaves the normal axis at 0.
    const Case cases[] = {
        {2, 0, 0, 0, 1, 0, 1, 2, true},   {2, 0, 3, 0, 1, 0, 2, 2, true},  {2, 0, 5, 0, 1, 0, 3, 2, true},
        {2, 1, 6, 0, 0, -5, 3, 1, true},  {2, 1, 6, 1, 1, 0, 0, 3, true},  {2, 1, 6, 1, 1, 1, 0, 1, false},
        {2, 1, 6, 0, 1e-17, 4, 3, 1, true}, {1, 1, 6, 1, 0, 0, 1, 0, true}, {7, 1, 6, 0, 0, 1, 3, 0, true},
        {2, 0, 9, 0, 1, 0, 0, 2, true},   {2, 1, 6, nan, nan, nan, 0, 1, false},
    };
    for (const Case& c : cases) {
        const PRJEMModelData d = modelData(c.axis, c.flag, c.code, c.x, c.y, c.z);
        EXPECT_EQ(d.getDirectionAxis(), c.directionAxis) << c.code << " " << c.x << c.y << c.z;
        EXPECT_EQ(d.getNormalAxis(), c.normalAxis) << c.axis << " " << c.x << c.y << c.z;
        EXPECT_EQ(d.isDirectionValid(), c.valid) << c.x << c.y << c.z;
    }
    // The two calls differ only in the selector, so the change from 2 to 0 comes from it alone.
    EXPECT_EQ(modelData(2, 0, 0, 0, 1, 0).getSelectedWord(), 2);
    EXPECT_EQ(modelData(2, 0, 0, 0, 1, 0, 1).getSelectedWord(), 0);
}

struct EMVisitor : QARVisitor {
    std::vector<std::string> seen;
    void visit(PRJEMCSolCntl*) override { seen.push_back("solver"); }
    void visit(PRJEMCOutputLists*) override { seen.push_back("lists"); }
    void visit(PRJEMModelData*) override { seen.push_back("model"); }
};

TEST(EMRecords, EachRecordIsVisitedAsItsOwnKind) {
    EMVisitor v;
    PRJEMCSolCntl solver;
    PRJEMCOutputLists lists;
    PRJEMModelData model;
    // Calling accept through the base pointer makes the choice of visit overload depend on the
    // object's own type, not on the type written here.
    PRJEntity* all[] = {&solver, &lists, &model};
    for (PRJEntity* e : all) e->accept(v);
    EXPECT_EQ(v.seen, (std::vector<std::string>{"solver", "lists", "model"}));
}

}  // namespace
