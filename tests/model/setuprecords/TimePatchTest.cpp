/*
 * Exercises a time patch first as a single object and then inside the list that owns it. The patch
 * tests build a fixed-layout record with patchRecord, hand it to a patch, and read it back through
 * getData or the getters, so they pin both the byte positions and what the setters leave alone.
 * The list tests work on heap patches from named and follow ownership as it passes into the list
 * through add and back out through removePatch. Serials tie the two halves together: a copy keeps
 * its serial, a clone gets another, and the list looks patches up by it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "model/setup/PRJTimePatchList.h"
#include "tests/model/setuprecords/RecordObservers.h"

namespace {

// Leaves the serial, the name and the unit fields as a default Record has them. The serial is
// therefore null, which makes the patch built from the record ask for a new one.
PRJTimePatch::Record patchRecord(float start, float end, int stepsType, int cells, float maxSize, int distribution,
                                 float power) {
    PRJTimePatch::Record r;
    r.setFloat(PRJTimePatch::StartTime, start);
    r.setFloat(PRJTimePatch::EndTime, end);
    r.setInt32(PRJTimePatch::StepsType, stepsType);
    r.setInt32(PRJTimePatch::NumCells, cells);
    r.setFloat(PRJTimePatch::MaxSize, maxSize);
    r.setInt32(PRJTimePatch::Distribution, distribution);
    r.setFloat(PRJTimePatch::Power, power);
    return r;
}

std::unique_ptr<PRJTimePatch> named(const char* name) {
    auto p = std::make_unique<PRJTimePatch>();
    p->setName(name);
    return p;
}

// Passing 0 as the search position lets rfind match only at the start of the line, so the same
// words further along a line are not counted.
int countLines(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) ++n;
    return n;
}

TEST(TimePatch, RecordRoundTripKeepsSerialAndNameApartFromTheFields) {
    PRJTimePatch::Record r = patchRecord(0.5f, 2.0f, 1, 7, 0.25f, 2, 1.5f);
    r.setInt32(PRJTimePatch::StartTimeUnit, 3);
    r.setInt32(PRJTimePatch::MaxSizeUnit, 4);
    // The name field starts at byte 16 and is 33 bytes wide: 32 characters and a terminator,
    // ending at byte 48.
    r.setText(16, 33, "burst");
    PRJTimePatch patch(r);
    EXPECT_STREQ(patch.getName(), "burst");
    qarserial serial;
    EXPECT_FALSE(patch.getSerial(serial).isNull());  // a null serial asked for a new one

    PRJTimePatch::Record out;
    patch.getData(out);
    EXPECT_EQ(out.getFloat(PRJTimePatch::StartTime), 0.5f);
    EXPECT_EQ(out.getInt32(PRJTimePatch::StartTimeUnit), 3);
    EXPECT_EQ(out.getInt32(PRJTimePatch::NumCells), 7);
    EXPECT_EQ(out.getInt32(PRJTimePatch::MaxSizeUnit), 4);
    EXPECT_EQ(out.getFloat(PRJTimePatch::Power), 1.5f);
    // The serial sits at the very front of the record. It has to be the one the patch reports, not
    // the null one that came in.
    EXPECT_EQ(std::memcmp(out.data(), &serial, sizeof serial), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "burst");

    // setData takes the fields only.
    PRJTimePatch::Record other = patchRecord(9.0f, 10.0f, 0, 1, 0, 0, 0);
    other.setText(16, 33, "other");
    patch.setData(other);
    EXPECT_STREQ(patch.getName(), "burst");
    EXPECT_EQ(patch.getStartTime(), 9.0f);
    qarserial after;
    EXPECT_EQ(patch.getSerial(after), serial);
}

TEST(TimePatch, AnUnterminatedNameIsCutAtItsBound) {
    PRJTimePatch::Record r;
    std::memset(r.data() + 16, 'N', 36);  // runs into the padding and the first field
    PRJTimePatch patch(r);
    EXPECT_EQ(std::string(patch.getName()), std::string(32, 'N'));
    PRJTimePatch::Record out;
    patch.getData(out);
    // Byte 48 is 16 + 32, the last byte of the name field. The input had an 'N' there, so the zero
    // shows that getData writes a terminated name again.
    EXPECT_EQ(out.data()[48], 0);
}

TEST(TimePatch, CloneHasASerialOfItsOwn) {
    PRJTimePatch patch(patchRecord(0, 1, 0, 3, 0, 0, 0));
    std::unique_ptr<PRJTimePatch> copy(patch.clone());
    EXPECT_FALSE(PRJTimePatch::sameSerial(patch, *copy));
    EXPECT_TRUE(PRJTimePatch::isEqual(patch, *copy));
    // The copy constructor keeps the serial where clone replaces it. The list tests rely on this
    // to produce a duplicate.
    PRJTimePatch same(patch);
    EXPECT_TRUE(PRJTimePatch::sameSerial(patch, same));
}

TEST(TimePatch, EqualityLooksAtWhatTheStepsTypeAndDistributionUse) {
    // The two records of a pair differ in one field, so the expected result tells whether that
    // field matters for the given steps type and distribution. An end time of 1.0000005 is about
    // 5e-7 away from 1 and still equal, while a start of 0.001 is outside the tolerance.
    struct Case {
        PRJTimePatch::Record a, b;
        bool equal;
    } cases[] = {
        // steps type 0 counts steps: the size does not matter
        {patchRecord(0, 1, 0, 5, 0.1f, 0, 0), patchRecord(0, 1, 0, 5, 0.2f, 0, 0), true},
        {patchRecord(0, 1, 0, 5, 0.1f, 0, 0), patchRecord(0, 1, 0, 6, 0.1f, 0, 0), false},
        // steps type 1 uses the size
        {patchRecord(0, 1, 1, 5, 0.1f, 0, 0), patchRecord(0, 1, 1, 5, 0.2f, 0, 0), false},
        {patchRecord(0, 1, 1, 5, 0.1f, 0, 0), patchRecord(0, 1, 1, 9, 0.1f, 0, 0), true},
        // the power only for a power law
        {patchRecord(0, 1, 0, 5, 0, 0, 1.0f), patchRecord(0, 1, 0, 5, 0, 0, 3.0f), true},
        {patchRecord(0, 1, 0, 5, 0, 1, 1.0f), patchRecord(0, 1, 0, 5, 0, 1, 3.0f), false},
        // times within 1e-6
        {patchRecord(0, 1, 0, 5, 0, 0, 0), patchRecord(0, 1.0000005f, 0, 5, 0, 0, 0), true},
        {patchRecord(0, 1, 0, 5, 0, 0, 0), patchRecord(0.001f, 1, 0, 5, 0, 0, 0), false},
        {patchRecord(0, 1, 0, 5, 0, 0, 0), patchRecord(0, 1, 2, 5, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        PRJTimePatch a(c.a), b(c.b);
        EXPECT_EQ(PRJTimePatch::isEqual(a, b), c.equal);
    }
}

TEST(TimePatch, AUniformPatchReportsPowerOne) {
    // The stored power is 7, but distribution 0 makes the getter answer 1. With distribution 1 the
    // same stored 7 comes back unchanged.
    PRJTimePatch uniform(patchRecord(0, 1, 0, 5, 0, 0, 7.0f));
    std::int32_t d = -1;
    float power = 0;
    EXPECT_EQ(uniform.getDistribution(d, power), 0);
    EXPECT_EQ(power, 1.0f);
    PRJTimePatch rising(patchRecord(0, 1, 0, 5, 0, 1, 7.0f));
    rising.getDistribution(d, power);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(power, 7.0f);
}

TEST(TimePatch, DumpPrintsTheEntityThenEveryFieldButTheStepSizeUnit) {
    PRJTimePatch patch(patchRecord(0.5f, 2.0f, 1, 7, 0.25f, 2, 1.5f));
    patch.setName("p");
    std::ostringstream out;
    patch.dump(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("Name - p\n"), std::string::npos);
    // Labels fill 18 columns before the value. "Patch distribution" is exactly 18 characters long,
    // which is why its value follows without a space below.
    EXPECT_NE(text.find("TimePatch \nstart time        0.5\n"), std::string::npos);
    EXPECT_NE(text.find("num cells         7\n"), std::string::npos);
    EXPECT_NE(text.find("Patch distribution2\n"), std::string::npos);
    EXPECT_NE(text.find("Patch power       1.5\n"), std::string::npos);
    // A line for the unit of the step size would be a second one starting with this label, so the
    // count must stay at one.
    EXPECT_EQ(countLines(text, "max size"), 1);
}

TEST(TimePatchList, RefusesATakenSerialAndLeavesThePatchWithTheCaller) {
    PRJTimePatchList list;
    auto first = named("a");
    auto twin = std::make_unique<PRJTimePatch>(*first);  // same serial
    // add empties the caller's pointer only when it accepts the patch. After a refusal the caller
    // still owns the patch and has to deal with it.
    EXPECT_TRUE(list.add(first));
    EXPECT_FALSE(first);
    EXPECT_FALSE(list.add(twin));
    ASSERT_TRUE(twin);  // still the caller's
    EXPECT_EQ(list.count(), 1u);
    std::unique_ptr<PRJTimePatch> none;
    // An empty pointer is refused with false, like a duplicate.
    EXPECT_FALSE(list.add(none));
}

TEST(TimePatchList, FindsAndRemovesByExchangeSerial) {
    PRJTimePatchList list;
    list.add(named("a"));
    list.add(named("b"));
    qarserial serialOfB;
    list.at(1)->getSerial(serialOfB);
    EXPECT_STREQ(list.findPatch(serialOfB)->getName(), "b");
    // Removal hands the patch back to the caller instead of destroying it. Afterwards its serial
    // is unknown to the list, and a second removal returns null.
    std::unique_ptr<PRJTimePatch> b = list.removePatch(serialOfB);
    ASSERT_TRUE(b);
    EXPECT_STREQ(b->getName(), "b");
    EXPECT_EQ(list.count(), 1u);
    EXPECT_EQ(list.findPatch(serialOfB), nullptr);
    EXPECT_EQ(list.removePatch(serialOfB), nullptr);
    EXPECT_EQ(list.at(1), nullptr);
    // The largest index there is must give null just like the first one past the end.
    EXPECT_EQ(list.at(static_cast<std::size_t>(-1)), nullptr);
}

TEST(TimePatchList, TruncateReportsEachPatchFromTheEndBeforeItGoes) {
    PRJTimePatchList list;
    for (const char* n : {"p1", "p2", "p3", "p4", "p5"}) list.add(named(n));
    TransientCalls calls;
    // The argument is the number of patches to keep, so 2 of 5 leaves p1 and p2. Going from the
    // end means the order reported is p5, p4, p3.
    list.truncate(2, &calls);
    EXPECT_EQ(calls.removed, (std::vector<std::string>{"p5", "p4", "p3"}));
    EXPECT_EQ(list.count(), 2u);
    EXPECT_STREQ(list.at(1)->getName(), "p2");
    // The observer is optional: null is accepted and the patches still go.
    list.truncate(0, nullptr);
    EXPECT_EQ(list.count(), 0u);
}

TEST(TimePatchList, DumpPrintsOnlyTheEntityLinesOfItsPatches) {
    PRJTimePatchList list;
    list.add(named("a"));
    list.add(named("b"));
    std::ostringstream out;
    out << list;
    const std::string text = out.str();
    EXPECT_EQ(text.rfind(" Time PatchList \n", 0), 0u);
    EXPECT_EQ(countLines(text, "Serial - "), 2);
    EXPECT_EQ(countLines(text, "Name - "), 2);
    EXPECT_EQ(countLines(text, "Use Count - "), 2);
    // The trailing space matters. It matches the heading a patch prints above its own fields,
    // while the list's heading is spelled differently and cannot match.
    EXPECT_EQ(text.find("TimePatch "), std::string::npos);
}

}  // namespace
