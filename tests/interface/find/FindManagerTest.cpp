/*
 * Runs the find engine against the host of FindHost.h and compares what the managers and the state
 * listener received. A test builds a query and an action, calls find, and may then step through
 * the results, delete nodes or remove the filter, all of which work on the results or the filter
 * of the last find. The first fixture supplies a fixed tree of six nodes, and the second one adds
 * two attributes attached to the chips. Expected selections are vectors in tree preorder, so order
 * counts as well as content. The last test compares the engine with simple walks over forty random
 * trees.
 */
#include "tests/interface/find/FindHost.h"

#include "interface/FindTypeInterface.h"
#include "interface/QueryConstraint.h"
#include "model/attributes/PRJMaterialP.h"
#include "properties/AttTypeEnum.h"
#include "properties/AttachmentProperty.h"
#include "properties/NumericValue.h"
#include "properties/Value.h"
#include "properties/enums/GeomTypeEnum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <utility>

using namespace findtest;

namespace {

// Returns a bare pointer that the caller must give to an owner. With partial set the text may
// stand anywhere in the name, so "hip" finds both "chipA" and "Chip B".
StringQueryConstraint* nameCriterion(const std::string& text, bool partial, bool caseSensitive) {
    auto* c = new StringQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                        new qardata::Value<std::string>("name", 1, 128, "UNSEEN_STRING"), 0);
    c->setValue(text);
    c->setPartialMatch(partial);
    c->setCaseSensitive(caseSensitive);
    return c;
}

DoubleQueryConstraint* powerCriterion(double watts, ComparisonOperatorList::ComparisonOperatorType op) {
    auto* c = new DoubleQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                        new qardata::NumericValue<double>("power", 4, 1, 0.0, nullptr), 0);
    c->setValue(watts);
    c->setComparisonOperatorType(op);
    return c;
}

// The tree is Root with the children Board and case, and Board with the children chipA, Chip B and
// fan1. Its preorder is root, board, chipA, chipB, fan, box, which the expected selections follow.
// Board holds the fan next to the chips, so a test can tell siblings from ancestors.
class FindManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        qarcoreinterface::testing::setCalvane(true);
        root = make(nullptr, "Root", geometryRootAssembly);
        board = make(root, "Board", geometryAssembly);
        chipA = make(board, "chipA");
        chipA->hasPower = true;
        chipA->power = 2.0;
        chipB = make(board, "Chip B");
        chipB->hasPower = true;
        chipB->power = 0.5;
        fan = make(board, "fan1", geometryFan);
        box = make(root, "case", geometryEnclosure);
        model.geometry.root = root;
        manager.setGuiCommonFindNotifierInterface(&recorder);
    }
    void TearDown() override {
        // A child is appended after its parent, so removing from the back destroys each child
        // while its parent still exists. The destructor of a vector promises no such order.
        while (!nodes.empty())
            nodes.pop_back();
        qarcoreinterface::testing::resetFindFirstUseState();
    }

    // The vector owns the node. The returned pointer stays valid when the vector grows, because
    // the unique_ptr moves and the node does not.
    GeoNode* make(GuiInterface* parent, const std::string& name, GuiGeometryNodeInterfaceType kind = geometryCuboid) {
        nodes.push_back(std::make_unique<GeoNode>(parent, factory, name, kind));
        return nodes.back().get();
    }

    // Runs one find and takes ownership of the criteria. Each criterion must therefore be new: the
    // same pointer passed in two calls, or twice in one, would be deleted twice at the end of the
    // test.
    void find(FindQuery::LogicalOperator op, std::vector<QueryConstraint*> criteria, FindSelectMode mode = SELECT_ALL,
              bool filter = false) {
        // The query and the action end with this function, while cycleSelect, deleteNodes and
        // removeFilter come later, so the manager cannot lean on either object after find returns.
        FindQuery query;
        query.setLogicalOperator(op);
        for (QueryConstraint* c : criteria) {
            query.addConstraint(c);
            owned.emplace_back(c);
        }
        FindAction action;
        action.setFindSelectMode(mode);
        action.setFilterEnabled(filter);
        manager.find(query, action);
    }

    // Declared before the nodes, which hold on to it, so that it is destroyed after them.
    qarguinodes::GuiNodeFactory factory;
    std::vector<std::unique_ptr<GeoNode>> nodes;
    std::vector<std::unique_ptr<QueryConstraint>> owned;
    Model model;
    // Must follow model, whose address it takes; in this order it is also destroyed before the
    // host.
    GuiCommonFindInterfaceManager manager{&model};
    StateRecorder recorder;
    GeoNode* root = nullptr;
    GeoNode* board = nullptr;
    GeoNode* chipA = nullptr;
    GeoNode* chipB = nullptr;
    GeoNode* fan = nullptr;
    GeoNode* box = nullptr;
};

using Nodes = std::vector<GuiInterface*>;

// With no criterion there is none to fail, so AND passes all six nodes, and none to pass, so OR
// gives no result. One find tells the listener exactly once.
TEST_F(FindManagerTest, AnEmptyQueryGivesEveryNodeUnderAndAndNoneUnderOr) {
    find(FindQuery::AND, {});
    EXPECT_EQ(model.geometry.selected, (Nodes{root, board, chipA, chipB, fan, box}));
    ASSERT_EQ(recorder.states.size(), 1u);
    EXPECT_EQ(recorder.states.back().getResultsCount(), 6);

    find(FindQuery::OR, {});
    EXPECT_EQ(recorder.states.back().getResultsCount(), 0);
    // A find without results clears the selection instead of selecting an empty list.
    EXPECT_EQ(model.geometry.log.back(), "clear");
}

TEST_F(FindManagerTest, NameOrPowerFindsTheChipsAndExpandsEachAncestorOnce) {
    // "CHIP" matches both chips when case is ignored, and the power criterion passes chipA alone,
    // so OR gives the two chips, with chipA listed once although it passes both criteria.
    find(FindQuery::OR, {nameCriterion("CHIP", true, false), powerCriterion(1.0, ComparisonOperatorList::GREATER_THAN)});
    EXPECT_EQ(model.geometry.selected, (Nodes{chipA, chipB}));
    // A multiset keeps repeats, so expanding board once for each chip below it would show up as a
    // second entry.
    std::multiset<GuiInterface*> expanded(model.geometry.expanded.begin(), model.geometry.expanded.end());
    EXPECT_EQ(expanded, (std::multiset<GuiInterface*>{root, board}));

    // Chip B passes on the name but its 0.5 is not above 1.0, so AND leaves chipA.
    find(FindQuery::AND, {nameCriterion("chip", true, false), powerCriterion(1.0, ComparisonOperatorList::GREATER_THAN)});
    EXPECT_EQ(model.geometry.selected, (Nodes{chipA}));
}

// Name and kind are answered by the node itself. Building a sheet can be costly for a host, so the
// engine must not ask for one when such criteria are the whole query.
TEST_F(FindManagerTest, SpecialCriteriaNeedNoSheet) {
    find(FindQuery::AND, {nameCriterion("chipA", false, true)});
    for (const auto& n : nodes)
        EXPECT_EQ(n->sheetRequests, 0) << n->name;
    auto* type = new EnumQueryConstraint(QueryConstraint::COMMON_CRITERIA, new qardata::GeomTypeEnum(true), 0);
    // The criterion holds a value of the property's own enumeration, so the interface kind has to
    // be translated first.
    type->setValue(FindGeomTypeInterface::getGeomTypeEnumValue(geometryAssembly));
    find(FindQuery::AND, {type});
    // The root assembly reads as an assembly.
    EXPECT_EQ(model.geometry.selected, (Nodes{root, board}));
}

TEST_F(FindManagerTest, PowerWithoutOwnValueIsReadFromTheSheet) {
    // The fan has no power of its own, so getAbsolutePowerValue returns false and the engine turns
    // to the sheet, where 5.0 lies above 4.0. The chips answer with 2.0 and 0.5 and fail.
    fan->makeSheet = [] {
        auto* s = new Sheet;
        // Built with the same arguments as the property in powerCriterion, so that the criterion
        // finds its counterpart in the sheet.
        auto* p = new qardata::NumericValue<double>("power", 4, 1, 0.0, nullptr);
        p->initialise(5.0);
        s->add(p);
        return s;
    };
    find(FindQuery::AND, {powerCriterion(4.0, ComparisonOperatorList::GREATER_THAN)});
    EXPECT_EQ(model.geometry.selected, (Nodes{fan}));
}

// No node has a sheet here, so the property is missing everywhere. It does not count as false:
// under AND it rejects even chipA, which passes on its name, and under OR the name still decides.
TEST_F(FindManagerTest, MissingPropertyRejectsUnderAndAndIsPassedOverUnderOr) {
    auto* missing = new BoolQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                            new qardata::Value<bool>("hide", 2, 132, false), 0);
    find(FindQuery::AND, {missing, nameCriterion("chipA", false, true)});
    EXPECT_EQ(recorder.states.back().getResultsCount(), 0);
    // A second object, because find took ownership of the first.
    auto* again = new BoolQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                          new qardata::Value<bool>("hide", 2, 132, false), 0);
    find(FindQuery::OR, {again, nameCriterion("chipA", false, true)});
    EXPECT_EQ(model.geometry.selected, (Nodes{chipA}));
}

// The chip and the fan give equal sheets in which both properties are true, so the kind alone can
// tell them apart.
TEST_F(FindManagerTest, SheetIsAskedOnceAndGeometryCriteriaTestTheKind) {
    SheetMaker sheet = [] {
        auto* s = new Sheet;
        auto* a = new qardata::Value<bool>("a", 2, 500, false);
        a->initialise(true);
        auto* b = new qardata::Value<bool>("b", 2, 501, false);
        b->initialise(true);
        s->add(a);
        s->add(b);
        return s;
    };
    chipA->makeSheet = sheet;
    fan->makeSheet = sheet;
    // Bound to the fan kind: chipA fails it although its sheet holds a true "a". No setValue
    // follows, so the wanted value is the true that the property was built with.
    auto* first = new BoolQueryConstraint(QueryConstraint::GEOMETRY_CRITERIA,
                                          new qardata::Value<bool>("a", 2, 500, true), geometryFan);
    auto* second = new BoolQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                           new qardata::Value<bool>("b", 2, 501, true), 0);
    // The common criterion comes first in the query, so chipA is not turned away before its sheet
    // is needed. That is why one request is expected of it as well.
    find(FindQuery::AND, {second, first});
    EXPECT_EQ(model.geometry.selected, (Nodes{fan}));
    // Two criteria read the fan's sheet, yet it may be built just once per node and find.
    EXPECT_EQ(fan->sheetRequests, 1);
    EXPECT_EQ(chipA->sheetRequests, 1);
}

TEST_F(FindManagerTest, SelectOneStepsThroughTheResults) {
    // The criterion is meant to pass all six nodes, which makes root the first result and box the
    // last.
    find(FindQuery::AND, {nameCriterion("", true, true)}, SELECT_ONE);
    FindState s = recorder.states.back();
    EXPECT_EQ(model.geometry.selected, (Nodes{root}));
    EXPECT_FALSE(s.getIsCycleEnabled(CYCLE_PREVIOUS));
    EXPECT_TRUE(s.getIsCycleEnabled(CYCLE_NEXT));
    // A refused step must leave the listener alone, so the number of states is compared before and
    // after.
    const std::size_t told = recorder.states.size();
    EXPECT_FALSE(manager.cycleSelect(CYCLE_PREVIOUS));
    EXPECT_EQ(recorder.states.size(), told);
    // Five steps lead from the first of six results to the last. The sixth is refused, as stepping
    // does not wrap around to root.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(manager.cycleSelect(CYCLE_NEXT));
    EXPECT_EQ(model.geometry.selected, (Nodes{box}));
    EXPECT_FALSE(manager.cycleSelect(CYCLE_NEXT));
    s = recorder.states.back();
    EXPECT_TRUE(s.getIsCycleEnabled(CYCLE_PREVIOUS));
    EXPECT_FALSE(s.getIsCycleEnabled(CYCLE_NEXT));

    // A single result is first and last at once, so both directions are refused.
    find(FindQuery::AND, {nameCriterion("fan1", false, true)}, SELECT_ONE);
    EXPECT_FALSE(manager.cycleSelect(CYCLE_NEXT));
    EXPECT_FALSE(manager.cycleSelect(CYCLE_PREVIOUS));
    EXPECT_FALSE(recorder.states.back().getIsCycleEnabled(CYCLE_NEXT));

    // A find without results also drops the earlier ones, so there is nothing left to step
    // through.
    find(FindQuery::OR, {});
    EXPECT_FALSE(manager.cycleSelect(CYCLE_NEXT));
}

// A host that stores the mode and the direction as numbers gets what the
// numbers stand for.
TEST_F(FindManagerTest, ModeAndDirectionPassedAsNumbers) {
    // Mode 0 selects one result and mode 1 all of them; direction 0 is next and direction 1
    // previous. Reordering the enumerators would change what stored numbers mean and fail here.
    // Both chips match, so the first selects chipA alone, a step in direction 0 goes to chipB and
    // one in direction 1 comes back.
    find(FindQuery::AND, {nameCriterion("hip", true, false)}, static_cast<FindSelectMode>(0));
    EXPECT_EQ(model.geometry.selected, (Nodes{chipA}));
    EXPECT_TRUE(recorder.states.back().getIsCycleEnabled(static_cast<CycleSelectDirection>(0)));
    EXPECT_FALSE(recorder.states.back().getIsCycleEnabled(static_cast<CycleSelectDirection>(1)));
    EXPECT_FALSE(manager.cycleSelect(static_cast<CycleSelectDirection>(1)));
    EXPECT_TRUE(manager.cycleSelect(static_cast<CycleSelectDirection>(0)));
    EXPECT_EQ(model.geometry.selected, (Nodes{chipB}));
    EXPECT_TRUE(manager.cycleSelect(static_cast<CycleSelectDirection>(1)));
    EXPECT_EQ(model.geometry.selected, (Nodes{chipA}));

    find(FindQuery::AND, {nameCriterion("hip", true, false)}, static_cast<FindSelectMode>(1));
    EXPECT_EQ(model.geometry.selected, (Nodes{chipA, chipB}));
}

TEST_F(FindManagerTest, FilterKeepsResultsWithAncestorsAndDescendants) {
    // Board is the single result. Root stays visible as its ancestor and the chips and the fan as
    // its descendants, which leaves box as the one hidden node.
    find(FindQuery::AND, {nameCriterion("Board", false, true)}, SELECT_ALL, true);
    // The map drops the order of the calls and looks at the flag given to each node; the order is
    // compared in the random tree test.
    std::map<GuiInterface*, bool> hidden(model.geometry.hiddenCalls.begin(), model.geometry.hiddenCalls.end());
    EXPECT_EQ(hidden, (std::map<GuiInterface*, bool>{
                          {root, false}, {board, false}, {chipA, false}, {chipB, false}, {fan, false}, {box, true}}));
    EXPECT_TRUE(box->getHiddenByFilter());
    // A leaf result is a result that has children but no further result below it. Board has three
    // children and none of them matches.
    EXPECT_EQ(model.geometry.leafResults, (Nodes{board}));

    model.geometry.hiddenCalls.clear();
    // A filtered find without results leaves the existing filter as it is: no flag is set again
    // and box stays hidden, so the user does not face an empty tree.
    find(FindQuery::AND, {nameCriterion("nothing", false, true)}, SELECT_ALL, true);
    EXPECT_TRUE(model.geometry.hiddenCalls.empty());
    EXPECT_TRUE(box->getHiddenByFilter());

    EXPECT_TRUE(manager.removeFilter());
    EXPECT_FALSE(box->getHiddenByFilter());
    EXPECT_EQ(model.geometry.log.back(), "removed");
    // Removing a filter that is no longer there returns false and must not reach the host, so the
    // log may not grow.
    const std::size_t calls = model.geometry.log.size();
    EXPECT_FALSE(manager.removeFilter());
    EXPECT_EQ(model.geometry.log.size(), calls);
}

// The second find gives the same result without a filter, so box can become visible again only
// because the find took the old filter away. The later removeFilter finds nothing to remove.
TEST_F(FindManagerTest, AnUnfilteredFindRemovesTheFilterFirst) {
    find(FindQuery::AND, {nameCriterion("chipA", false, true)}, SELECT_ALL, true);
    EXPECT_TRUE(box->getHiddenByFilter());
    find(FindQuery::AND, {nameCriterion("chipA", false, true)});
    EXPECT_FALSE(box->getHiddenByFilter());
    EXPECT_FALSE(manager.removeFilter());
}

TEST_F(FindManagerTest, DeletingTheCurrentResultMovesBackOrToTheNewFirst) {
    find(FindQuery::AND, {}, SELECT_ONE);
    manager.cycleSelect(CYCLE_NEXT);
    manager.cycleSelect(CYCLE_NEXT); // chipA
    // deleteNodes tells the manager about nodes and does not destroy them. The repeated chipA
    // counts once: six results become five, and the current result moves back one place to board,
    // not two.
    manager.deleteNodes({chipA, chipA});
    EXPECT_EQ(recorder.states.back().getResultsCount(), 5);
    manager.cycleSelect(CYCLE_NEXT);
    EXPECT_EQ(model.geometry.selected, (Nodes{chipB})); // from board on

    find(FindQuery::AND, {}, SELECT_ONE);
    // The current result is the first, so there is none to move back to, and board, the new first,
    // becomes current. The null entry is passed over.
    manager.deleteNodes({root, nullptr});
    manager.cycleSelect(CYCLE_NEXT);
    EXPECT_EQ(model.geometry.selected, (Nodes{chipA})); // board became first

    // Root has already left the results, so these five are all that remain. The listener hears of
    // the empty list.
    manager.deleteNodes({board, chipA, chipB, fan, box});
    FindState s = recorder.states.back();
    EXPECT_EQ(s.getResultsCount(), 0);
    EXPECT_FALSE(s.getIsCycleEnabled(CYCLE_NEXT));
    const std::size_t told = recorder.states.size();
    // With no results left a deletion changes nothing, and the listener is not told.
    manager.deleteNodes({root});
    EXPECT_EQ(recorder.states.size(), told);
}

// The find leaves results and a filter behind, and loading a project must drop both. Afterwards
// the listener has a count of zero, stepping is refused and there is no filter to remove.
TEST_F(FindManagerTest, ProjectLoadForgetsTheResults) {
    find(FindQuery::AND, {}, SELECT_ONE, true);
    manager.onProjectLoaded();
    EXPECT_EQ(recorder.states.back().getResultsCount(), 0);
    EXPECT_FALSE(recorder.states.back().getIsCycleEnabled(CYCLE_NEXT));
    EXPECT_FALSE(manager.cycleSelect(CYCLE_NEXT));
    EXPECT_FALSE(manager.removeFilter());
}

TEST_F(FindManagerTest, NoNotifierNoRootAndOneCriterionTwice) {
    // This manager has no listener, so it must work without one.
    GuiCommonFindInterfaceManager quiet(&model);
    auto* c = nameCriterion("chipA", false, true);
    // Owned once although the query holds it twice. The find helper would store the pointer twice
    // and delete it twice, so the query is built by hand.
    owned.emplace_back(c);
    FindQuery query;
    query.addConstraint(c);
    query.addConstraint(c);
    quiet.find(query, FindAction());
    EXPECT_EQ(model.geometry.selected, (Nodes{chipA}));
    // A host without a root counts as a find without results: the selection is cleared.
    model.geometry.root = nullptr;
    quiet.find(query, FindAction());
    EXPECT_EQ(model.geometry.log.back(), "clear");
    // Without a model there is no manager to call, so find has nothing to do and stepping is
    // refused.
    GuiCommonFindInterfaceManager modelless(nullptr);
    modelless.find(query, FindAction());
    EXPECT_FALSE(modelless.cycleSelect(CYCLE_NEXT));
}

TEST_F(FindManagerTest, ADeepTreeIsWalkedWithoutRecursion) {
    GuiInterface* parent = fan;
    // A chain of 100000 nodes below the fan. A walk that called itself for each level could run
    // out of stack, which is what this depth is for.
    for (int i = 0; i < 100000; ++i)
        parent = make(parent, "deep");
    static_cast<GeoNode*>(parent)->name = "bottom";
    find(FindQuery::AND, {nameCriterion("bottom", false, true)}, SELECT_ALL, true);
    EXPECT_EQ(model.geometry.selected, (Nodes{parent}));
    // The ancestors of the bottom node are root, board and fan and the 99999 chain nodes above it,
    // 100002 in all, each expanded once.
    EXPECT_EQ(model.geometry.expanded.size(), 100002u);
    manager.removeFilter();
    // The first six nodes come from SetUp and stay; the chain starts at index 6.
    nodes.erase(nodes.begin() + 6, nodes.end());
}

// --- attribute criteria ---

class AttributeCriteriaTest : public FindManagerTest {
protected:
    void SetUp() override {
        // The base goes first, because the chips must exist before an attribute can be attached to
        // them.
        FindManagerTest::SetUp();
        model.notifier.know(&copper);
        model.notifier.know(&steel);
        copperNode = std::make_unique<AttNode>(materials, &copper, "Copper");
        steelNode = std::make_unique<AttNode>(materials, &steel, "Steel");
        copperNode->makeSheet = flagSheet(true);
        steelNode->makeSheet = flagSheet(false);
        // getAllAttributes hands the null entry on and getAttributes drops it, so a find has to
        // cope with a gap in the host's list.
        model.attributes.all = {copperNode.get(), nullptr, steelNode.get()};
        attach(chipA, &copper);
        attach(chipB, &steel);
    }
    void TearDown() override {
        // The attribute nodes go before the base class empties the tree. They refer to copper,
        // steel and the factory, which are members and still exist here.
        copperNode.reset();
        steelNode.reset();
        FindManagerTest::TearDown();
    }
    static SheetMaker flagSheet(bool value) {
        // The value is captured by copy, since the maker runs during a later find, when this call
        // has long returned.
        return [value] {
            auto* s = new Sheet;
            auto* p = new qardata::Value<bool>("conductor", 2, 700, false);
            p->initialise(value);
            s->add(p);
            return s;
        };
    }
    // Replaces the node's sheet maker with one whose sheet holds a single attachment to the
    // attribute. The maker keeps plain pointers, so the notifier and the attribute must outlive
    // the node.
    void attach(GeoNode* node, PRJProperty* attribute) {
        ResolvingNotifier* n = &model.notifier;
        node->makeSheet = [n, attribute] {
            auto* s = new Sheet;
            auto* p = new qardata::AttachmentProperty("materialAttachment", n, copperKind(), 1152);
            p->initialiseAttachment(attribute);
            s->add(p);
            return s;
        };
    }
    // Reads the type number from a temporary object instead of writing it down here. Both
    // attachments use it, steel as well as copper.
    static unsigned copperKind() { return PRJMaterialP().getType(); }
    // Builds a criterion on the "conductor" property of attributes of the given type. The default
    // type is the one the two attribute nodes have.
    BoolQueryConstraint* conductor(bool wanted, unsigned type = attributeMaterial) {
        auto* c = new BoolQueryConstraint(QueryConstraint::ATTRIBUTE_CRITERIA,
                                          new qardata::Value<bool>("conductor", 2, 700, false), type);
        c->setValue(wanted);
        return c;
    }

    // Declared before the factory and the attribute nodes, so the attributes are destroyed after
    // the nodes that point to them.
    PRJMaterialP copper;
    PRJMaterialP steel;
    AttFactory materials{attributeMaterial, &model.notifier};
    std::unique_ptr<AttNode> copperNode;
    std::unique_ptr<AttNode> steelNode;
};

// The geometry sheets hold an attachment and no "conductor" property; the value sits in the
// attribute's sheet. Copper has true and leads to chipA, steel has false and leads to chipB. Nodes
// without an attachment match neither find, so a missing attribute does not count as false.
TEST_F(AttributeCriteriaTest, AGeometryNodeMatchesThroughItsAttachedAttributes) {
    find(FindQuery::AND, {conductor(true)});
    EXPECT_EQ(model.geometry.selected, (Nodes{chipA}));
    find(FindQuery::AND, {conductor(false)});
    EXPECT_EQ(model.geometry.selected, (Nodes{chipB}));
}

TEST_F(AttributeCriteriaTest, AnAttributeTypeWithoutPassingAttributeEndsAndWithoutResult) {
    // The host has no thermal attribute, so that criterion can pass nowhere. AND ends empty
    // although chipA passes the other two.
    find(FindQuery::AND, {conductor(true), conductor(true, attributeThermal), nameCriterion("chipA", false, true)});
    EXPECT_EQ(recorder.states.back().getResultsCount(), 0);
    EXPECT_EQ(model.geometry.log.back(), "clear");
    // Under OR the thermal criterion adds nothing. The fan comes in by name and chipB through
    // steel, and the result follows the tree, with chipB before the fan, not the order of the
    // criteria.
    find(FindQuery::OR, {conductor(true, attributeThermal), nameCriterion("fan1", false, true), conductor(false)});
    EXPECT_EQ(model.geometry.selected, (Nodes{chipB, fan}));
}

TEST_F(AttributeCriteriaTest, AnAttributeFindMatchesNamesAndTypes) {
    FindQuery query;
    // The whole name must match with case ignored, so "steel" finds "Steel". Both nodes pass the
    // type criterion, which leaves the name to decide.
    auto* name = nameCriterion("steel", false, false);
    auto* type = new EnumQueryConstraint(QueryConstraint::COMMON_CRITERIA, new qardata::AttTypeEnum(true), 0);
    type->setValue(FindAttTypeInterface::getAttTypeEnumValue(attributeMaterial));
    owned.emplace_back(name);
    owned.emplace_back(type);
    query.addConstraint(name);
    query.addConstraint(type);
    FindAction action;
    // Sends the find to the attribute manager, so the results are read from model.attributes and
    // not from the geometry manager.
    action.setFindGeometryOrAttributes(FIND_ATTRIBUTES);
    action.setFilterEnabled(true);
    manager.find(query, action);
    EXPECT_EQ(model.attributes.selected, (Nodes{steelNode.get()}));
    // The host is asked to prepare before any other logged call, so its views are ready when the
    // selection arrives.
    EXPECT_EQ(model.attributes.log.front(), "prepare");
    EXPECT_TRUE(copperNode->getHiddenByFilter());
    EXPECT_FALSE(steelNode->getHiddenByFilter());
    // removeFilter takes no target: the manager has to remember that the filter lies on the
    // attributes.
    EXPECT_TRUE(manager.removeFilter());
    EXPECT_FALSE(copperNode->getHiddenByFilter());
    EXPECT_EQ(model.attributes.log.back(), "removed");
}

// --- node classes, criteria kinds and hosts the walk must not trip over ---

// A host's node class whose interface part does not start the object, and
// a family of classes more numerous than the walk keeps apart by class.
struct Tag {
    virtual ~Tag() = default;
    // Gives the first base data of its own, so that a node pointer taken at the wrong address
    // would read this and not the node.
    long tag = 7;
};
// Tag comes first, so on the usual ABIs the GeoNode part lies behind the start of the object.
// Converting such a pointer has to shift the address, and code that keeps an offset for one class
// must not use it for another.
class TaggedNode : public Tag, public GeoNode {
public:
    using GeoNode::GeoNode;
};
// Each N gives a class with its own type identity and the same behaviour.
template <int N>
class KindOfNode : public GeoNode {
public:
    using GeoNode::GeoNode;
};

// The fold over the comma runs from left to right, so the nodes join the vector and the tree as
// kind0, kind1 and so on. The expected order rests on this.
template <int... N>
void addKinds(std::integer_sequence<int, N...>, GuiInterface* parent, qarguinodes::GuiNodeFactory& factory,
              std::vector<std::unique_ptr<GeoNode>>& nodes) {
    (nodes.push_back(std::make_unique<KindOfNode<N>>(parent, factory, "kind" + std::to_string(N))), ...);
}

TEST_F(FindManagerTest, EveryClassOfNodeIsListedAsItself) {
    nodes.push_back(std::make_unique<TaggedNode>(board, factory, "tagged"));
    GeoNode* tagged = nodes.back().get();
    nodes.push_back(std::make_unique<TaggedNode>(tagged, factory, "tagged child"));
    GeoNode* taggedChild = nodes.back().get();
    // Index of the first of the 120 nodes added below.
    const std::size_t first = nodes.size();
    // Three rounds of forty classes under the tagged child.
    for (int round = 0; round < 3; ++round)
        addKinds(std::make_integer_sequence<int, 40>(), taggedChild, factory, nodes);
    find(FindQuery::AND, {});
    std::vector<GuiInterface*> expected{root, board, chipA, chipB, fan, tagged, taggedChild};
    // These nodes are all children of one parent and have none themselves, so their order in the
    // vector is their preorder. Box follows them, because it is the later child of root.
    for (std::size_t i = first; i < nodes.size(); ++i)
        expected.push_back(nodes[i].get());
    expected.push_back(box);
    EXPECT_EQ(model.geometry.selected, expected);

    find(FindQuery::AND, {nameCriterion("TAGGED", true, false)}, SELECT_ALL, true);
    EXPECT_EQ(model.geometry.selected, (Nodes{tagged, taggedChild}));
    // Tagged has a result below it and drops out. Tagged child has many children, none of which
    // matches, so it is the leaf result.
    EXPECT_EQ(model.geometry.leafResults, (Nodes{taggedChild}));
    EXPECT_TRUE(box->getHiddenByFilter());
    // The last of the added nodes does not match but lies below a result, and so stays visible.
    EXPECT_FALSE(nodes.back()->getHiddenByFilter());
}

// A host's own text criterion decides for itself, also on the name.
class InvertedName : public StringQueryConstraint {
public:
    using StringQueryConstraint::StringQueryConstraint;
    // Turns the base answer around. The engine has to go through this virtual call; comparing the
    // text itself as a shortcut for name criteria would give the opposite result.
    bool matchProperty(const qardata::Property* property) const override {
        return !StringQueryConstraint::matchProperty(property);
    }
};

TEST_F(FindManagerTest, AHostsOwnNameCriterionIsAskedForEachNode) {
    auto* c = new InvertedName(QueryConstraint::COMMON_CRITERIA, new qardata::Value<std::string>("name", 1, 128, ""), 0);
    c->setValue("chip");
    c->setPartialMatch(true);
    c->setCaseSensitive(false);
    find(FindQuery::AND, {c});
    // The plain criterion would match both chips, so its inversion leaves the other four nodes.
    EXPECT_EQ(model.geometry.selected, (Nodes{root, board, fan, box}));
}

// A host that takes the filter back from inside the filter's own call.
class ReenteringGeometry : public GeometryManager {
public:
    GuiCommonFindInterfaceManager* manager = nullptr;
    bool removed = false;
    void setHiddenByFilter(GuiInterface* node, bool hidden) override {
        // The flag is recorded and set first, so the node is already hidden when the filter is
        // taken back.
        GeometryManager::setHiddenByFilter(node, hidden);
        if (manager && hidden && !removed) {
            // Set before the call, so that calls arriving from within removeFilter do not start
            // another removal.
            removed = true;
            manager->removeFilter();
        }
    }
};

class ReenteringModel : public Model {
public:
    // Hands out the reentering manager instead of the inherited one, so a test must look for roots
    // and recorded calls there.
    GuiCommonGeometryManagerInterface* getGeometryManager() override { return &reentering; }
    ReenteringGeometry reentering;
};

TEST_F(FindManagerTest, AHostMayCallTheEngineFromItsCallbacks) {
    ReenteringModel host;
    host.reentering.root = root;
    GuiCommonFindInterfaceManager reentered(&host);
    host.reentering.manager = &reentered;
    auto* c = nameCriterion("chip", true, false);
    owned.emplace_back(c);
    FindQuery query;
    query.addConstraint(c);
    FindAction filtered;
    filtered.setFilterEnabled(true);
    // Root, board and the chips are kept, so the fan is the first node to be hidden and the
    // removal starts in the middle of the filter's walk.
    reentered.find(query, filtered);
    // The fan, the first node hidden, had the filter taken back under it;
    // the filter's own walk still went on to the last node.
    EXPECT_FALSE(fan->getHiddenByFilter());
    EXPECT_TRUE(box->getHiddenByFilter());
    EXPECT_EQ(host.reentering.hiddenCalls.back(), std::make_pair(static_cast<GuiInterface*>(box), true));
    // The selection still arrives, since it does not depend on the filter. Leaf results belong to
    // the filter and are left empty, and the closing removeFilter has nothing to remove.
    EXPECT_EQ(host.reentering.selected, (Nodes{chipA, chipB}));
    EXPECT_TRUE(host.reentering.leafResults.empty());
    EXPECT_FALSE(reentered.removeFilter());
}

// --- the results of the better walks against the plain ones ---

struct RandomTree {
    qarguinodes::GuiNodeFactory factory;
    std::vector<std::unique_ptr<GeoNode>> nodes;
    // Each new node picks its parent among the nodes already made, indices 0 to i - 1. This gives
    // one connected tree in which a parent has a lower index than its children.
    RandomTree(std::mt19937& rng, int count) {
        nodes.push_back(std::make_unique<GeoNode>(nullptr, factory, "n0", geometryRootAssembly));
        for (int i = 1; i < count; ++i) {
            GeoNode* parent = nodes[std::uniform_int_distribution<int>(0, i - 1)(rng)].get();
            nodes.push_back(std::make_unique<GeoNode>(parent, factory, "n" + std::to_string(i)));
        }
    }
    // Removes from the back, so children go before their parents here too.
    ~RandomTree() {
        while (!nodes.empty())
            nodes.pop_back();
    }
};

// Strict: the search starts at the parent, so a node is not its own ancestor.
bool isAncestor(const qarguinodes::GuiNode* a, const qarguinodes::GuiNode* n) {
    for (const qarguinodes::GuiNode* p = n->getParent(); p; p = p->getParent())
        if (p == a)
            return true;
    return false;
}

// The expected values come from short walks that look at each pair of nodes, slow but easy to
// check by reading. The engine's results must agree with them in content and, except for
// expansion, in order.
TEST(FindWalks, FilterLeavesExpansionAndDeletionAgreeWithThePlainWalks) {
    qarcoreinterface::testing::setCalvane(true);
    // A fixed seed repeats the same trees on each run with the same standard library, so a failure
    // can be reproduced.
    std::mt19937 rng(47);
    for (int round = 0; round < 40; ++round) {
        // The trees grow from 2 to 41 nodes over the rounds.
        RandomTree tree(rng, 2 + round);
        Model model;
        model.geometry.root = tree.nodes[0].get();
        GuiCommonFindInterfaceManager manager(&model);
        StateRecorder recorder;
        manager.setGuiCommonFindNotifierInterface(&recorder);
        std::set<std::string> wanted;
        // About one node in four is wanted. In small trees that can be none, which gives an empty
        // OR query and no results; the branches on an empty list below deal with that case.
        for (const auto& n : tree.nodes)
            if (rng() % 4 == 0)
                wanted.insert(n->name);
        // One criterion per wanted name, joined by OR.
        FindQuery query;
        query.setLogicalOperator(FindQuery::OR);
        std::vector<std::unique_ptr<QueryConstraint>> owned;
        for (const std::string& w : wanted) {
            // Whole names are compared, since a partial "n1" would also find "n10".
            owned.emplace_back(nameCriterion(w, false, true));
            query.addConstraint(owned.back().get());
        }
        FindAction action;
        action.setFilterEnabled(true);
        action.setFindSelectMode(SELECT_ONE);
        manager.find(query, action);

        // Collected in order of creation, which can differ from tree order; the preorder below
        // puts them right.
        std::vector<GuiInterface*> results;
        for (const auto& n : tree.nodes)
            if (wanted.count(n->name))
                results.push_back(n.get());
        // Preorder of the plain walk, for the expected order.
        std::vector<GuiInterface*> preorder;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(GuiInterface*)> walk = [&](GuiInterface* n) {
            preorder.push_back(n);
            for (qarguinodes::GuiNode* c : n->getChildren())
                walk(static_cast<GuiInterface*>(c));
        };
        walk(tree.nodes[0].get());
        std::vector<GuiInterface*> ordered;
        for (GuiInterface* n : preorder)
            if (std::find(results.begin(), results.end(), n) != results.end())
                ordered.push_back(n);
        // An assertion, as the comparisons below would mean little after a wrong count.
        ASSERT_EQ(recorder.states.back().getResultsCount(), static_cast<int>(ordered.size()));

        std::set<GuiInterface*> ancestors;
        for (GuiInterface* r : ordered)
            for (qarguinodes::GuiNode* p = r->getParent(); p; p = p->getParent())
                ancestors.insert(static_cast<GuiInterface*>(p));
        EXPECT_EQ(std::set<GuiInterface*>(model.geometry.expanded.begin(), model.geometry.expanded.end()), ancestors);
        // The sets above ignore repeats. Equal sizes then show that no ancestor was expanded
        // twice.
        EXPECT_EQ(model.geometry.expanded.size(), ancestors.size());

        // A find without results sets no flags and marks no leaves, so there is nothing to
        // compare.
        if (!ordered.empty()) {
            std::vector<std::pair<GuiInterface*, bool>> expectedHidden;
            for (GuiInterface* n : preorder) {
                bool keep = false;
                // A node stays visible if it is a result, lies below one or lies above one. The
                // engine is expected to call the host once for each node, in preorder, for kept
                // nodes as well as hidden ones.
                for (GuiInterface* r : ordered)
                    keep = keep || r == n || isAncestor(r, n) || isAncestor(n, r);
                expectedHidden.emplace_back(n, !keep);
            }
            EXPECT_EQ(model.geometry.hiddenCalls, expectedHidden);
            std::vector<GuiInterface*> leaves;
            for (GuiInterface* r : ordered) {
                bool resultBelow = false;
                for (GuiInterface* o : ordered)
                    resultBelow = resultBelow || isAncestor(r, o);
                // A result without children is not listed, and neither is one with another result
                // further down.
                if (!r->getChildren().empty() && !resultBelow)
                    leaves.push_back(r);
            }
            EXPECT_EQ(model.geometry.leafResults, leaves);
        }

        // Deletion: the plain walk, given node by given node.
        std::vector<GuiInterface*> plain = ordered;
        std::size_t position = 0;
        // Fewer steps than results, so each step is accepted and the current result ends at this
        // index.
        const int steps = ordered.empty() ? 0 : static_cast<int>(rng() % ordered.size());
        for (int i = 0; i < steps; ++i)
            manager.cycleSelect(CYCLE_NEXT);
        position = static_cast<std::size_t>(steps);
        // About a third of the nodes, whether they are results or not, so the manager also gets
        // nodes it has to ignore.
        std::list<GuiInterface*> doomed;
        for (const auto& n : tree.nodes)
            if (rng() % 3 == 0)
                doomed.push_back(n.get());
        bool reset = false;
        for (GuiInterface* d : doomed) {
            if (plain.empty())
                break;
            // The current result is deleted. With results a, b, c and position 1, deleting b moves
            // the position to 0, so a becomes current. At position 0 there is nothing before it,
            // and the new first result is settled after the loop.
            if (!reset && plain[position] == d) {
                if (position == 0)
                    reset = true;
                else
                    --position;
            }
            // A deletion before the current result shifts it down: with a, b, c and position 2,
            // deleting a gives position 1, still c. After the step back above, the deleted node
            // lies behind the position, so it is not counted twice.
            const auto before = std::find(plain.begin(), plain.end(), d);
            if (before != plain.end() && static_cast<std::size_t>(before - plain.begin()) < position)
                --position;
            plain.erase(std::remove(plain.begin(), plain.end(), d), plain.end());
        }
        if (reset)
            position = 0;
        // The manager gets the whole list in one call and must end where the node by node walk
        // did.
        manager.deleteNodes(doomed);
        // Without results from the find, a deletion sends no new state that could be compared.
        if (ordered.empty())
            continue;
        EXPECT_EQ(recorder.states.back().getResultsCount(), static_cast<int>(plain.size()));
        if (plain.empty())
            continue;
        // The position itself is not readable from outside, so it is checked through the two
        // directions: previous is open past the first result, next is open before the last.
        EXPECT_EQ(recorder.states.back().getIsCycleEnabled(CYCLE_PREVIOUS), position != 0);
        EXPECT_EQ(recorder.states.back().getIsCycleEnabled(CYCLE_NEXT), position + 1 < plain.size());
        // The current result shows in what the next step selects.
        if (position + 1 < plain.size()) {
            // If the manager stood on another result, this step would select a different node than
            // the one after the expected position.
            manager.cycleSelect(CYCLE_NEXT);
            EXPECT_EQ(model.geometry.selected, (std::vector<GuiInterface*>{plain[position + 1]}));
        }
    }
    qarcoreinterface::testing::resetFindFirstUseState();
}

} // namespace
