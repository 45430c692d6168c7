/*
 * Checks how objects are found by name, type and display state, first with matchesSearchCriteria
 * on a lone box, then with Project::collectObjects on a small tree. The ObjectSearch fixture
 * builds that tree, and its find helper fixes the pattern "fan" so that its callers vary only
 * container and type. Results land in the fixture's deque, which a search is expected to empty
 * before filling. namesOf then turns the pointers into names, so that the order of the walk can be
 * compared as well.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/SearchCriteria.h"

namespace {

// A box that reports another object type, for the type filter.
class TypedBox : public PRJSolidCuboid {
public:
    explicit TypedBox(int type, const char* name = "box") : type_(type) { setName(name); }
    int getObjectType() const override { return type_; }

private:
    int type_;
};

// An assembly that reports another container type.
class TypedAssembly : public PRJAssembly {
public:
    explicit TypedAssembly(int type, const char* name) : type_(type) { setName(name); }
    int getObjectType() const override { return type_; }

private:
    int type_;
};

std::vector<std::string> namesOf(const std::deque<PRJTransfObj*>& objects) {
    std::vector<std::string> names;
    for (const PRJTransfObj* o : objects) names.emplace_back(o->getName());
    return names;
}

// For the grid and collapse filters 0 and 1 each demand that state, while 2 leaves the filter off.
const int any = 2;

// The first four fields set up the object, the next six go to the matcher in this order, and the
// last is its answer. Rows are filled by position.
struct CriteriaCase {
    int objectType;
    const char* name;
    int localizedGrid;
    bool collapsed;
    const char* pattern;
    int typeFilter;
    bool substring;
    bool ignoreCase;
    int gridFilter;
    int collapseFilter;
    int expected;
};

TEST(SearchCriteria, DecidesByTypeStatesAndName) {
    // A type filter can stand for a group: 20 accepts types 76, 49 and 78 but turns away 1 and 50,
    // while 16 and 17 each accept the other. Filter 0 leaves the type open.
    const CriteriaCase cases[] = {
        {76, "tec", 0, false, "tec", 20, false, false, any, any, 1},      // smart part
        {49, "tec", 0, false, "tec", 20, false, false, any, any, 1},      // smart assembly
        {78, "tec", 0, false, "tec", 20, false, false, any, any, 1},
        {1, "tec", 0, false, "tec", 20, false, false, any, any, 0},       // solid is no smart part
        {50, "tec", 0, false, "tec", 20, false, false, any, any, 0},
        {16, "r", 0, false, "r", 17, false, false, any, any, 1},          // regions go together
        {17, "r", 0, false, "r", 16, false, false, any, any, 1},
        {4, "r", 0, false, "r", 17, false, false, any, any, 0},
        {4, "r", 0, false, "r", 4, false, false, any, any, 1},
        {4, "r", 0, false, "r", 0, false, false, any, any, 1},
        {1, "Inlet fan 2", 0, false, "FAN", 0, true, true, any, any, 1},
        {1, "Inlet fan 2", 0, false, "FAN", 0, true, false, any, any, 0},
        {1, "fan 1", 0, false, "fan", 0, false, false, any, any, 0},      // exact without substring
        {1, "fan 1", 0, false, "", 0, true, false, any, any, 1},          // empty occurs everywhere
        {1, "Fan", 0, false, "fan", 0, false, false, any, any, 0},        // case counts
        {1, "Fan", 0, false, "fan", 0, false, true, any, any, 1},
        {1, "box", 1, false, "box", 0, false, false, 1, any, 1},          // localized grid
        {1, "box", 1, false, "box", 0, false, false, 0, any, 0},
        {1, "box", 0, false, "box", 0, false, false, 1, any, 0},
        {1, "box", 0, true, "box", 0, false, false, any, 1, 1},           // collapsed
        {1, "box", 0, true, "box", 0, false, false, any, 0, 0},
        {1, "box", 0, false, "box", 0, false, false, any, 1, 0},
        {1, "box", 1, true, "box", 0, false, false, 7, -1, 1},            // other values filter nothing
    };
    for (const CriteriaCase& c : cases) {
        // A new box per row keeps a collapsed state from leaking into the next row, since nothing
        // here undoes setCollapse.
        TypedBox object(c.objectType, c.name);
        object.setLocalizedGrid(c.localizedGrid);
        if (c.collapsed) object.setCollapse(1, 2);
        EXPECT_EQ(matchesSearchCriteria(&object, c.pattern, c.typeFilter, c.substring, c.ignoreCase, c.gridFilter,
                                        c.collapseFilter),
                  c.expected)
            << c.name << " / " << c.pattern << " type " << c.objectType << " filter " << c.typeFilter;
    }
}

TEST(SearchCriteria, LongOrMissingPatternsAreSafe) {
    TypedBox object(1, "abcdefghijklmnopqrstuvwxyzabcdef");  // 32 characters, a full name
    const int a = any;
    EXPECT_EQ(matchesSearchCriteria(&object, "abcdefghijklmnopqrstuvwxyzabcdef", 0, false, false, a, a), 1);
    // One character more can neither equal nor occur in any name, and must
    // not be cut down to a pattern that would.
    const std::string longer = std::string("abcdefghijklmnopqrstuvwxyzabcdef") + "g";
    EXPECT_EQ(matchesSearchCriteria(&object, longer.c_str(), 0, true, false, a, a), 0);
    const std::string huge(100000, 'a');
    EXPECT_EQ(matchesSearchCriteria(&object, huge.c_str(), 0, true, true, a, a), 0);
    // A null pattern behaves like an empty one: it occurs in the name as a substring, but does not
    // equal a 32-character name.
    EXPECT_EQ(matchesSearchCriteria(&object, nullptr, 0, true, false, a, a), 1);
    EXPECT_EQ(matchesSearchCriteria(&object, nullptr, 0, false, false, a, a), 0);
    EXPECT_EQ(matchesSearchCriteria(nullptr, "x", 0, true, false, a, a), 0);
}

// Root: "fan rack" (assembly) { "fan A", "net" (network assembly) { "fan B" } },
// "fan D", "fan board" (a smart part) { "fan E" }.
class ObjectSearch : public ::testing::Test {
protected:
    // Insertion order matters, because the walk test expects the names in this order. A null
    // parent puts the object at the root.
    void SetUp() override {
        rack = new PRJAssembly();
        rack->setName("fan rack");
        ASSERT_EQ(project.insertObject(nullptr, rack), 1);
        fanA = new TypedBox(1, "fan A");
        ASSERT_EQ(project.insertObject(rack, fanA), 1);
        net = new TypedAssembly(54, "net");
        ASSERT_EQ(project.insertObject(rack, net), 1);
        ASSERT_EQ(project.insertObject(net, new TypedBox(1, "fan B")), 1);
        ASSERT_EQ(project.insertObject(nullptr, new TypedBox(1, "fan D")), 1);
        // board is a PRJAssembly in C++ and accepts a child, yet its reported type 24 keeps the
        // search out of it. Type 54 on net is walked into.
        board = new TypedAssembly(24, "fan board");
        ASSERT_EQ(project.insertObject(nullptr, board), 1);
        ASSERT_EQ(project.insertObject(board, new TypedBox(1, "fan E")), 1);
    }

    // Looks for a case-sensitive substring with both state filters off; a null container means the
    // whole root tree.
    std::int32_t find(const qarserial* container, int type = 0) {
        return project.collectObjects(out, "fan", container, type, true, false, any, any);
    }

    Project project{0xFFFFFFFFu};
    PRJAssembly* rack = nullptr;
    PRJTransfObj* fanA = nullptr;
    PRJAssembly* net = nullptr;
    PRJAssembly* board = nullptr;
    std::deque<PRJTransfObj*> out;
};

TEST_F(ObjectSearch, WalksTheRootTreeInOrderContainersFirst) {
    // The null stands for an old result. The list of five names below holds only if the search
    // clears it first.
    out.push_back(nullptr);
    EXPECT_EQ(find(nullptr), 5);
    // The smart part matches, but its insides are not its child list's
    // business: "fan E" is not searched for.
    EXPECT_EQ(namesOf(out), (std::vector<std::string>{"fan rack", "fan A", "fan B", "fan D", "fan board"}));
    // The type filter limits what is collected, not where the walk goes: "fan B" is found although
    // rack and net above it fail the filter.
    EXPECT_EQ(find(nullptr, 1), 3);
    EXPECT_EQ(namesOf(out), (std::vector<std::string>{"fan A", "fan B", "fan D"}));
}

TEST_F(ObjectSearch, SearchesOnlyBelowAContainerSerial) {
    // The container is named by the reversed form of serial(). It is not collected itself: "fan
    // rack" matches the pattern, yet the count is 2 and not 3.
    const qarserial rackSerial = rack->serial().reversed();
    EXPECT_EQ(find(&rackSerial), 2);
    EXPECT_EQ(namesOf(out), (std::vector<std::string>{"fan A", "fan B"}));
    const qarserial netSerial = net->serial().reversed();
    EXPECT_EQ(find(&netSerial), 1);
    EXPECT_EQ(namesOf(out), (std::vector<std::string>{"fan B"}));
}

TEST_F(ObjectSearch, ASerialOfNoSearchableContainerCollectsNothing) {
    const qarserial cuboid = fanA->serial().reversed();
    // board does hold a matching "fan E", so a count of 0 shows that its type rules it out as a
    // container.
    const qarserial smartPart = board->serial().reversed();
    const qarserial nobody(7, 7, 7, 7);
    const qarserial system = project.getPRJGeometricModel()->getSystemAssembly()->serial().reversed();
    for (const qarserial* serial : {&cuboid, &smartPart, &nobody}) {
        out.push_back(nullptr);
        EXPECT_EQ(find(serial), 0);
        EXPECT_TRUE(out.empty());
    }
    // The system assembly is an assembly: its domain is found by type.
    EXPECT_EQ(project.collectObjects(out, "Domain", &system, 10, false, false, any, any), 1);
}

TEST_F(ObjectSearch, FindsObjectsAddedToTheTreeDirectly) {
    // addChild bypasses Project::insertObject, so the search has to follow the tree as it stands.
    // The 2 is "fan B" from the set-up plus "fan F".
    ASSERT_TRUE(net->addChild(new TypedBox(1, "fan F")));
    const qarserial netSerial = net->serial().reversed();
    EXPECT_EQ(find(&netSerial), 2);
    // A container added this way must be found by its serial too, including a child it gains after
    // the serial was taken.
    auto* inner = new TypedAssembly(53, "node");
    ASSERT_TRUE(net->addChild(inner));
    const qarserial nodeSerial = inner->serial().reversed();
    ASSERT_TRUE(inner->addChild(new TypedBox(1, "fan G")));
    EXPECT_EQ(find(&nodeSerial), 1);
}

TEST(ObjectSearchModel, AProjectWithoutTreesCollectsNothing) {
    Project empty;
    std::deque<PRJTransfObj*> out{nullptr};
    EXPECT_EQ(empty.collectObjects(out, "", nullptr, 0, true, false, any, any), 0);
    EXPECT_TRUE(out.empty());
}

}  // namespace
