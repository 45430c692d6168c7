/*
 * Covers the ways objects are found in the model tree, by type, by name and by combined criteria,
 * and the making of free names for grid constraints. The search tests build small trees of groups,
 * solids and smart assemblies, run a collecting function from the root and compare the exact order
 * of the output. That order is part of what is tested, since containers come before their
 * contents. The later tests check the matching rule on single objects, then the letter codes and
 * the name suggestions built on them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/SearchCriteria.h"
#include "smartparts/SmartAssembly.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using List = std::deque<PRJTransfObj*>;

struct Searches : TreeFixture {
    // Creates a container below the given parent, or below the root when none is given. The call
    // only reports whether it worked, so the new object is looked up by the serial in the record.
    PRJTransfObj* group(const char* name, PRJTransfObj* parent = nullptr) {
        PRJTransfObjRecord record = geometryRecord(5, name);
        if (!project.addContainerFromRecord(identityOf(parent ? *parent : static_cast<PRJTransfObj&>(*root())),
                                            record))
            return nullptr;
        return dynamic_cast<PRJTransfObj*>(project.findBySerial(identitybytes::read(record.data()).serial));
    }
    // A smart assembly standing for the object type.
    SmartAssembly* kit(const char* name, std::uint32_t standsFor) {
        PRJTransfObjRecord record = geometryRecord(SmartAssembly::typeCode, name);
        KindRecordBlock block = kindBlock(SmartAssembly::typeCode);
        auto* made = dynamic_cast<SmartAssembly*>(make(record, nullptr, &block));
        if (made) {
            SmartAssembly::Record kind = made->getKindRecord();
            kind.setUInt32(SmartAssembly::objectTypeOffset, standsFor);
            made->setFromRecord(kind);
        }
        return made;
    }
    const PRJComposite* top() const { return root(); }
};

TEST_F(Searches, TheLimitCountsTheWholeOutputList) {
    PRJTransfObj* a = make(4, "S1");
    PRJTransfObj* b = make(4, "S2");
    PRJTransfObj* c = make(4, "S3");
    List out;
    // The size is compared with the limit after an append. Here the first append makes it 1, which
    // equals the limit, so the search stops with just the first solid.
    PRJGeometricModel::collectObjectsOfType(out, top(), 4, 1);
    EXPECT_EQ(out, (List{a}));
    // Two entries already there: the size never equals 1 after an append.
    List longer{c, c};
    PRJGeometricModel::collectObjectsOfType(longer, top(), 4, 1);
    // Three more solids take the size from 2 to 3, 4 and 5, so the limit of 1 is passed over and
    // all of them are added. The third solid now appears three times: entries already in the list
    // are not looked for.
    EXPECT_EQ(longer, (List{c, c, a, b, c}));
}

TEST_F(Searches, OuterAssembliesComeFirstAndSmartAssembliesNamingTheTypeCount) {
    PRJTransfObj* outer = group("Outer");
    PRJTransfObj* inner = group("Inner", outer);
    List out;
    // A limit of 0 lets the walk collect everything, because the size after an append is at least
    // 1 and cannot equal it.
    PRJGeometricModel::collectObjectsOfType(out, top(), 5, 0);
    EXPECT_EQ(out, (List{outer, inner}));

    // A kit standing for a board takes no children from the factory: the
    // board goes in first.
    SmartAssembly* sink = kit("Sink kit", 0);
    ASSERT_NE(sink, nullptr);
    KindRecordBlock block = kindBlock(24);
    PRJTransfObj* realSink = make(24, "Sink", sink, &block);
    ASSERT_NE(realSink, nullptr);
    SmartAssembly::Record kind = sink->getKindRecord();
    kind.setUInt32(SmartAssembly::objectTypeOffset, 24);
    sink->setFromRecord(kind);
    // The collecting functions append to the list they are given, so it is cleared before the next
    // search.
    out.clear();
    PRJGeometricModel::collectObjectsOfType(out, top(), 24, 0);
    // The kit counts through the type word in its kind record, although its own type is that of a
    // smart assembly. It comes before the sink it contains.
    EXPECT_EQ(out, (List{sink, realSink}));
}

TEST_F(Searches, ActiveWalkSkipsDeactivatedTreesAndIgnoredObjects) {
    PRJTransfObj* off = group("Off");
    make(4, "Hidden", off);
    // Deactivating the group hides the solid inside it as well, although nothing was set on that
    // solid.
    off->setDeactivated(1);
    PRJTransfObj* ignored = make(4, "Ignored");
    // Of the two solids outside the deactivated group, the one with status 16 is left out and the
    // one with status 2 is collected.
    ignored->setStatus(16);
    PRJTransfObj* kept = make(4, "Kept");
    kept->setStatus(2);
    List out;
    PRJGeometricModel::collectActiveObjectsOfType(out, top(), 4);
    EXPECT_EQ(out, (List{kept}));

    // A caller-supplied predicate replaces the type test in the second active search, which
    // collects into a vector instead of a deque.
    struct Named : PRJGeometricModel::ObjectPredicate {
        bool operator()(const PRJTransfObj* o) const override { return o->hasName("Kept"); }
    } named;
    std::vector<PRJTransfObj*> matched;
    PRJGeometricModel::collectActiveObjectsMatching(top(), named, matched);
    EXPECT_EQ(matched, (std::vector<PRJTransfObj*>{kept}));
}

TEST_F(Searches, TheProductFilterAppliesOnlyAtTheTop) {
    // Picks those of the two lowest feature bits that this product does not offer. If the analysis
    // mask has only bit 1 among them, the result is 2. If it has both, the result is 0 and the
    // test is skipped, as no status could then trigger the filter.
    const std::uint32_t unavailable = ~getProductFeatureMasks().analysis & 0x3u;
    if (unavailable == 0) GTEST_SKIP() << "every analysis feature is available";
    PRJTransfObj* outside = make(4, "Outside");
    outside->setStatus(static_cast<std::int32_t>(unavailable));
    PRJTransfObj* folder = group("Folder");
    PRJTransfObj* inside = make(4, "Inside", folder);
    inside->setStatus(static_cast<std::int32_t>(unavailable));
    List out;
    // Both solids carry the same unavailable status, yet only the one directly below the root is
    // dropped. The filter is not applied again inside the folder.
    PRJGeometricModel::collectObjectsOfTypeFiltered(out, top(), 4, 0, true, true);
    EXPECT_EQ(out, (List{inside}));
}

// Both objects share one name, and the search returns the container and not the child inside it. A
// name that no object has gives null.
TEST_F(Searches, AContainerBearingTheNameWinsOverItsChild) {
    PRJTransfObj* twin = group("Twin");
    make(1, "Twin", twin);
    EXPECT_EQ(PRJGeometricModel::findObjectByName(top(), "Twin"), twin);
    EXPECT_EQ(PRJGeometricModel::findObjectByName(top(), "Nobody"), nullptr);
}

TEST_F(Searches, FindRequestsLookInsideSmartParts) {
    SmartAssembly* fans = kit("fan kit", 28);
    ASSERT_NE(fans, nullptr);
    PRJTransfObj* member = make(1, "fan block", fans);
    make(1, "other");
    const int any = 2;
    List out;
    // The pattern is in capitals and the names are in small letters, so the match must ignore
    // case. The block is found although it sits inside a smart assembly, and the kit precedes it
    // in the list.
    PRJGeometricModel::findObjects(out, top(), "FAN", 0, true, true, any, any);
    EXPECT_EQ(out, (List{fans, member}));
}

TEST(SearchCriteria, TableOfCases) {
    struct Case {
        const char* name;
        int type;
        const char* pattern;
        int filter;
        bool substring;
        bool ignoreCase;
        int expected;
    };
    // The first four rows have an empty pattern, which fits any name, so only the filter decides:
    // 20 accepts types 76 and 49 but not 1, and 17 accepts type 16. The other rows use filter 0
    // and test the name alone. Without the substring option "fan" does not match "fan 1", and
    // without the case option "FAN" does not match "fan".
    const Case cases[] = {
        {"Cooler", 76, "", 20, true, false, 1},      {"Kit", 49, "", 20, true, false, 1},
        {"Block", 1, "", 20, true, false, 0},        {"Region", 16, "", 17, true, false, 1},
        {"Inlet fan 2", 1, "FAN", 0, true, true, 1}, {"fan 1", 1, "fan", 0, false, false, 0},
        {"fan", 1, "fan", 0, false, false, 1},       {"fan", 1, "FAN", 0, false, false, 0},
    };
    const int any = 2;
    for (const Case& c : cases) {
        PRJTransfObjRecord record = geometryRecord(1, c.name);
        // Overriding the type lets one simple cuboid stand for every type in the table, without
        // building the real objects.
        struct Typed : PRJSolidCuboid {
            using PRJSolidCuboid::PRJSolidCuboid;
            int type = 1;
            int getObjectType() const override { return type; }
        } typed(record);
        typed.type = c.type;
        EXPECT_EQ(matchesSearchCriteria(&typed, c.pattern, c.filter, c.substring, c.ignoreCase, any, any),
                  c.expected)
            << c.name << " / " << c.pattern;
    }
}

}  // namespace

namespace {

TEST(LetterCode, BaseTwentySixWithoutLeadingA) {
    // The letters are digits with a = 0, so 26 is 1 * 26 + 0, which gives "ba", and 675 is 25 * 26
    // + 25, which gives "zz". The next number, 676, needs a third digit and becomes "baa". Since a
    // is zero, "aa" does not follow "z".
    const std::pair<std::int32_t, const char*> cases[] = {{0, "a"},   {25, "z"},  {26, "ba"},  {27, "bb"},
                                                          {52, "ca"}, {675, "zz"}, {676, "baa"}};
    for (const auto& c : cases) EXPECT_EQ(Project::letterCode(c.first), c.second) << c.first;
}

struct Names : TreeFixture {
    // Adds a constraint with the given name to the project's lists, which is where the suggestion
    // looks for names already taken.
    void constraint(const std::string& name) {
        auto made = std::make_unique<PRJGridConstraintP>();
        made->setName(name.c_str());
        project.getAttributeLists()->add(std::move(made));
    }
};

TEST_F(Names, SuggestsTheFirstFreeLetterCode) {
    EXPECT_EQ(project.suggestGridConstraintName("Fin"), "Fin_a");
    constraint("Fin_a");
    constraint("Fin_c");
    // With a and c taken, the gap at b is filled. The suggestion is the first free code, not the
    // one after the last in use.
    EXPECT_EQ(project.suggestGridConstraintName("Fin"), "Fin_b");
    // Letter case counts.
    constraint("p_a");
    EXPECT_EQ(project.suggestGridConstraintName("P"), "P_a");
    // This takes all 26 single letters, codes 0 to 25, so the next suggestion is code 26, "ba".
    for (char c = 'a'; c <= 'z'; ++c) constraint(std::string("P_") + c);
    EXPECT_EQ(project.suggestGridConstraintName("P"), "P_ba");
}

}  // namespace
