/*
 * Checks which problem codes a network part reports for a faulty package. Each case starts from
 * the sound package of the fixture, breaks one or more fields and compares the codes in the order
 * they are found. Core sizes form one group of checks and standoffs or leads another, and in the
 * cases here a group reports its first problem and stops. The remaining tests cover when the check
 * does not apply and which fill materials it refuses.
 */
#include "NetworkFixture.h"

#include "model/attributes/PRJMaterialP.h"

#include <cmath>
#include <functional>

namespace {

// The codes the check finds for a package, on a part whose valid flag was
// cleared first (a valid part reports nothing).
std::vector<std::uint32_t> problemsOf(GONetwork& part)
{
    part.setValid(0);
    // Slot 0 stays 0 and codes start at slot 1, so four slots hold three codes. The returned count
    // is not limited by the size of the list, so a case expecting more codes needs a longer list
    // here.
    std::vector<std::uint32_t> codes(4, 0);
    const int count = part.checkData(codes);
    EXPECT_EQ(codes[0], 0u);
    return std::vector<std::uint32_t>(codes.begin() + 1, codes.begin() + 1 + count);
}

struct CheckCase {
    const char* what;
    std::function<void(GONetworkRecord&)> edit;
    std::vector<std::uint32_t> codes;
};

} // namespace

TEST(GONetworkCheck, FindsEachPackageProblemInItsOrder)
{
    // Equality is treated differently: a bottom core as long as the body passes, while a top core
    // of that length gives 2. The body is 0.01 x 0.01, so an inner area of 1.0e-4 is exactly its
    // footprint and gives 8.
    const CheckCase cases[] = {
        {"sound area array", [](GONetworkRecord&) {}, {}},
        {"bottom core as long as the body", [](GONetworkRecord& r) { r.bottomCoreLengthX0 = r.bodyLengthX0; }, {}},
        {"top core as long as the body", [](GONetworkRecord& r) { r.topCoreLengthX0 = r.bodyLengthX0; }, {2}},
        {"bottom core too wide and top too long",
         [](GONetworkRecord& r) {
             // Both cores are too large, but the bottom one is looked at first and its code 1
             // hides the 2.
             r.bottomCoreWidthY0 = 1.0f;
             r.topCoreLengthX0 = 1.0f;
         },
         {1}},
        {"inner area equals the body", [](GONetworkRecord& r) { r.standoffAreaInnerBallsPins = 1.0e-4f; }, {8}},
        {"inner and outer areas too large",
         [](GONetworkRecord& r) {
             r.standoffAreaInnerBallsPins = 1.0f;
             r.standoffAreaOuterBallsPins = 1.0f;
         },
         {8}},
        {"outer area too large", [](GONetworkRecord& r) { r.standoffAreaOuterBallsPins = 1.0f; }, {9}},
        {"package type 2 is an area array", [](GONetworkRecord& r) {
             r.packageType = 2;
             r.standoffAreaOuterBallsPins = 1.0f;
         },
         {9}},
        {"raised core with quad full-height leads", [](GONetworkRecord& r) {
             r.packageType = 1;
             r.topStyle = 1;
             r.leadsInterconnect = 1;
         },
         {3}},
        {"raised core with dual full-height leads skips the rest", [](GONetworkRecord& r) {
             // The standoff and extent set here would give 5 or 6 by themselves. The raised core
             // ends the lead checks before they are reached.
             r.packageType = 1;
             r.topStyle = 1;
             r.leadsInterconnect = 3;
             r.standoffThickness = 1.0f;
             r.xoExtent = 1.0f;
         },
         {4}},
        {"standoff too thick and extent too large gives the first", [](GONetworkRecord& r) {
             // A thickness of 0.0021 is just above two layers of 0.001. The extent alone would
             // give 6, but the standoff comes first.
             r.packageType = 1;
             r.standoffThickness = 0.0021f;
             r.xoExtent = 1.0f;
         },
         {5}},
        {"leads beyond the body along Y", [](GONetworkRecord& r) {
             r.packageType = 1;
             r.yoExtent = 1.0f;
         },
         {7}},
        {"a core and a lead problem at once", [](GONetworkRecord& r) {
             // The two groups do not stop each other, so one code from each is reported, the
             // core's first.
             r.packageType = 1;
             r.xoExtent = 1.0f;
             r.topCoreWidthY0 = 1.0f;
         },
         {2, 6}},
        {"a size that is not a number raises nothing it compares",
         [](GONetworkRecord& r) { r.topCoreLengthX0 = std::nanf(""); }, {}},
    };
    for (const CheckCase& c : cases) {
        GONetworkRecord r = generalPackage();
        c.edit(r);
        GONetwork part(r, nullptr);
        EXPECT_EQ(problemsOf(part), c.codes) << c.what;
        EXPECT_EQ(part.isValid(), 0u);
    }
}

TEST(GONetworkCheck, TwoResistorModelAndValidPartsReportNothing)
{
    GONetworkRecord r = generalPackage();
    // Model type 0 skips the package checks: neither the oversized cores nor the orthotropic fill
    // is reported.
    r.modelType = 0;
    r.topCoreLengthX0 = 1.0f;
    r.bottomCoreLengthX0 = 1.0f;
    PRJMaterialP::Record record;
    record.setUInt32(128, 2);
    PRJMaterialP orthotropic(record);
    GONetwork twoResistor(r, &orthotropic);
    EXPECT_TRUE(problemsOf(twoResistor).empty());
    twoResistor.setFromRecord(r, nullptr);

    GONetworkRecord bad = generalPackage();
    bad.topCoreLengthX0 = 1.0f;
    GONetwork part(bad, nullptr);
    EXPECT_EQ(part.isValid(), 0u);
    // The flag is set by hand on a part that is still faulty. checkData() trusts it and returns 0
    // without looking; once it is cleared, the problem is counted even though the empty list has
    // no room for its code.
    part.setValid(1);
    std::vector<std::uint32_t> none;
    EXPECT_EQ(part.checkData(none), 0);
    part.setValid(0);
    EXPECT_EQ(part.checkData(none), 1);
    EXPECT_TRUE(none.empty());
}

TEST(GONetworkCheck, AFillMaterialMustConductTheSameEverywhere)
{
    PRJMaterialP::Record record;
    PRJMaterialP constant(record);
    // Word 128 selects the kind of conductivity. The first material was built before this change
    // and stays constant, so one record serves for both. Having no fill material at all is
    // accepted too.
    record.setUInt32(128, 1);
    PRJMaterialP temperatureDependent(record);
    GONetwork part(generalPackage(), &constant);
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_TRUE(problemsOf(part).empty());
    EXPECT_FALSE(part.setFromRecord(generalPackage(), &temperatureDependent));
    EXPECT_EQ(problemsOf(part), std::vector<std::uint32_t>{11});
    EXPECT_TRUE(part.setFromRecord(generalPackage(), nullptr));
}
