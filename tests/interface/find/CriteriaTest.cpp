/*
 * Tests the search feature from single comparisons up to complete criteria lists. A constraint
 * wraps a property holding the wanted value and is matched against a node's property of the same
 * kind; a query collects such constraints. The later tests check the tables that link list choices
 * to node and attribute kinds, and the functions that supply criteria for each kind. Those tables
 * depend on which product is active and are filled on first use, so tests that switch the product
 * must also reset the cached state.
 */
#include "tests/interface/find/FindHost.h"

#include "interface/ComparisonOperator.h"
#include "interface/FindPropertyLists.h"
#include "interface/FindTypeInterface.h"
#include "interface/QueryConstraint.h"
#include "properties/AttTypeEnum.h"
#include "properties/AttachmentProperty.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/CodedEnum.h"
#include "properties/enums/GeomTypeEnum.h"
#include "datasets/object/ModelSetupDataSet.h"
#include "model/attributes/PRJMaterialP.h"
#include "platform/ProductInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace findtest;

namespace {

using Op = ComparisonOperatorList::ComparisonOperatorType;

// The tolerance scales with the operands and lies between 1e-7 and 2e-7. At 100 a difference of
// 1e-5 is 1e-7 of the value and still equal, while 2e-5 is not. Against 0 even 1e-300 is a full
// relative difference, so the two differ.
TEST(ComparisonOperators, DoublesAgreeToARelativeEpsilon) {
    ComparisonOperatorList list;
    const ComparisonOperator* eq = list.getComparisonOperator(ComparisonOperatorList::EQUALS);
    struct Row {
        double a, b;
        bool equal;
    };
    const Row rows[] = {{0, 0, true},       {1e-300, 0, false},       {1.0, 1.0 + 1e-7, true},
                        {1.0, 1.0 + 2e-7, false}, {100.0, 100.00001, true}, {100.0, 100.00002, false},
                        {-5.0, 5.0, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(eq->compare(r.a, r.b), r.equal) << r.a << " " << r.b;
        EXPECT_EQ(list.getComparisonOperator(ComparisonOperatorList::NOT_EQUALS)->compare(r.a, r.b), !r.equal);
    }
    // This value is larger than 1.0 but within the tolerance, so it counts as equal. The strict
    // operators must then say no and the inclusive ones yes, or two operators would contradict
    // each other for the same pair.
    const double a = 1.0 + 1e-8;
    EXPECT_FALSE(list.getComparisonOperator(ComparisonOperatorList::GREATER_THAN)->compare(a, 1.0));
    EXPECT_TRUE(list.getComparisonOperator(ComparisonOperatorList::GREATER_THAN_EQUALS)->compare(a, 1.0));
    EXPECT_FALSE(list.getComparisonOperator(ComparisonOperatorList::LESS_THAN)->compare(1.0, a));
    EXPECT_TRUE(list.getComparisonOperator(ComparisonOperatorList::LESS_THAN_EQUALS)->compare(1.0, a));
    EXPECT_TRUE(list.getComparisonOperator(ComparisonOperatorList::LESS_THAN)->compare(1, 2));
    EXPECT_FALSE(list.getComparisonOperator(ComparisonOperatorList::GREATER_THAN_EQUALS)->compare(1, 2));
    // The six operators are numbered from 0 to 5, so 6 is the first number without one and gives
    // null.
    EXPECT_EQ(list.getComparisonOperator(static_cast<Op>(6)), nullptr);
}

// The names must follow the order of the operator types, because a position in the list is all
// that ties a name to its operator. The old entry shows that the vector is replaced, not extended.
TEST(ComparisonOperators, DisplayNamesReplaceTheVectorInTypeOrder) {
    std::vector<std::string> names{"old"};
    ComparisonOperatorList().getDisplayNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"equalTo", "notEqualTo", "greaterThan", "greaterThanEqualTo",
                                               "lessThan", "lessThanEqualTo"}));
}

// Returns a raw pointer that the receiver must own: the tests give it to a constraint or put it in
// a unique_ptr. With set false the property has no value at all, which differs from holding an
// empty text.
qardata::Value<std::string>* text(const std::string& v, bool set = true) {
    auto* p = new qardata::Value<std::string>("name", 1, 128, "");
    if (set)
        p->initialise(v);
    return p;
}

TEST(StringConstraint, WholeOrPartWithOrWithoutCase) {
    struct Row {
        std::string wanted, node;
        bool caseSensitive, partial, match;
    };
    const std::string high = "caf\xC9";  // a byte above 127
    const std::string highLower = "CAF\xC9";
    // The length is given because a string built from the literal alone would stop at the zero
    // byte.
    const std::string withNul("a\0b", 3);
    // A partial match looks for the wanted text inside the node's text, never the reverse, so
    // "longer" is not found in "long". Ignoring case folds ASCII letters only: the byte C9 equals
    // itself but not E9. Texts are compared by length, otherwise the last row would match on the
    // "a" before the zero byte.
    const Row rows[] = {
        {"chip", "CHIP", false, false, true},    {"chip", "chip1", false, false, false},
        {"chip", "CHIP", true, false, false},    {"hip", "Chip B", false, true, true},
        {"hip", "Chip B", true, true, true},     {"HIP", "Chip B", true, true, false},
        {"", "", false, true, true},             {"", "x", true, true, true},
        {"longer", "long", false, true, false},  {high, highLower, false, false, true},
        {"\xE9", "\xC9", false, true, false},    {withNul, std::string("xa\0b", 4), true, true, true},
        {withNul, "a", false, false, false}};
    for (const Row& r : rows) {
        StringQueryConstraint c(QueryConstraint::COMMON_CRITERIA, text(r.wanted), 0);
        c.setCaseSensitive(r.caseSensitive);
        c.setPartialMatch(r.partial);
        std::unique_ptr<qardata::Property> node(text(r.node));
        EXPECT_EQ(c.matchProperty(node.get()), r.match) << r.wanted << " / " << r.node;
    }
}

TEST(StringConstraint, UnsetDisabledAndForeignProperties) {
    // A criterion without a value matches no node, even in partial mode. The next one holds an
    // empty text, which is a value and is contained in every text.
    StringQueryConstraint unset(QueryConstraint::COMMON_CRITERIA, text("", false), 0);
    unset.setPartialMatch(true);
    std::unique_ptr<qardata::Property> node(text("x"));
    EXPECT_FALSE(unset.matchProperty(node.get()));
    StringQueryConstraint any(QueryConstraint::COMMON_CRITERIA, text(""), 0);
    any.setPartialMatch(true);
    node->setEnabled(false);
    EXPECT_TRUE(any.matchProperty(node.get())); // texts ignore the enabled state
    std::unique_ptr<qardata::Property> empty(text("", false));
    EXPECT_FALSE(any.matchProperty(empty.get()));
    // The name agrees but the value type does not, so the property is refused rather than
    // converted.
    qardata::Value<bool> other("name", 2, 128, true);
    other.initialise(true);
    EXPECT_FALSE(any.matchProperty(&other));
    EXPECT_FALSE(any.matchProperty(nullptr));
}

TEST(ValueConstraints, CompareWithTheStoredValueAndRefuseUnreadableNodes) {
    // The wanted value is never set here, so the criterion compares with the false its property
    // was built with. The node gets no such allowance: without a value of its own it never
    // matches.
    BoolQueryConstraint flag(QueryConstraint::COMMON_CRITERIA, new qardata::Value<bool>("hide", 2, 132, false), 0);
    qardata::Value<bool> node("hide", 2, 132, true);
    EXPECT_FALSE(flag.matchProperty(&node)); // no value yet
    node.initialise(false);
    EXPECT_TRUE(flag.matchProperty(&node));
    // Unlike a text, a disabled flag does not match even when its value agrees.
    node.setEnabled(false);
    EXPECT_FALSE(flag.matchProperty(&node));

    IntegerQueryConstraint count(QueryConstraint::COMMON_CRITERIA,
                                 new qardata::NumericValue<int>("n", 5, 9, 0, nullptr), 0);
    count.setValue(3);
    count.setComparisonOperatorType(ComparisonOperatorList::GREATER_THAN_EQUALS);
    qardata::NumericValue<int> n("n", 5, 9, 0, nullptr);
    n.initialise(3);
    EXPECT_TRUE(count.matchProperty(&n));
    // The number is the same, but it is stored as a double. An integer criterion must not read it.
    qardata::NumericValue<double> wrongKind("n", 4, 9, 3.0, nullptr);
    wrongKind.initialise(3.0);
    EXPECT_FALSE(count.matchProperty(&wrongKind));

    // With no unit proxy the criterion still answers unit questions: it reports unit type 57 and a
    // null item list, so callers must check before walking the items.
    DoubleQueryConstraint none(QueryConstraint::COMMON_CRITERIA,
                               new qardata::NumericValue<double>("p", 4, 1, 0.0, nullptr), 0);
    EXPECT_FALSE(none.hasUnit());
    EXPECT_EQ(none.getUnitType(), 57u);
    EXPECT_EQ(none.getUnitEnumValueItems(), nullptr);
    EXPECT_FALSE(none.matchProperty(&n));
}

TEST(ValueConstraints, DoubleValuesAreSetInTheDisplayUnitAndComparedInTheBaseUnit) {
    qardata::LengthUnit unit(0);
    qardata::UnitProxy proxy(&unit);
    DoubleQueryConstraint size(QueryConstraint::COMMON_CRITERIA,
                               new qardata::NumericValue<double>("findSizeX", 4, 134, 0.0, &proxy), 0);
    ASSERT_TRUE(size.hasUnit());
    ASSERT_NE(size.getUnitEnumValueItems(), nullptr);
    ASSERT_GT(size.getUnitEnumValueItems()->size(), 1u);
    // Choose the unit before the value, since the number given next is read in that unit.
    size.setUnitValue(1);
    size.setValue(1.0);
    qardata::NumericValue<double> node("findSizeX", 4, 134, 0.0, nullptr);
    // The expected number comes from the same proxy that the criterion's property was built with,
    // so the test needs no conversion factor of its own.
    double base = 1.0;
    proxy.convertToBaseUnit(base);
    node.initialise(base);
    EXPECT_TRUE(size.matchProperty(&node));
    EXPECT_EQ(size.getUnitType(), static_cast<unsigned>(unit.getUnitType()));
}

TEST(ValueConstraints, EnumeratedPolarityAndFurtherValues) {
    EnumQueryConstraint type(QueryConstraint::COMMON_CRITERIA, new qardata::GeomTypeEnum(true), 0);
    EXPECT_TRUE(type.isGeometryType());
    EXPECT_FALSE(type.isAttributeType());
    // The wanted choice is 5. The node's main value 4 fails, but adding 5 as a further value is
    // enough for a match.
    type.setValue(5);
    qardata::GeomTypeEnum node(true);
    node.initialise(4);
    EXPECT_FALSE(type.matchProperty(&node));
    node.getAlternativeValues().push_back(5);
    EXPECT_TRUE(type.matchProperty(&node));
    // A negative criterion asks for some value other than 5, not for the absence of 5. The node
    // with 4 and 5 therefore matches both ways, while the one holding only 5 is turned down.
    type.setIsPositive(false);
    EXPECT_TRUE(type.matchProperty(&node));
    qardata::GeomTypeEnum same(true);
    same.initialise(5);
    EXPECT_FALSE(type.matchProperty(&same));
    // Being disabled outweighs an equal value.
    same.setEnabled(false);
    type.setIsPositive(true);
    EXPECT_FALSE(type.matchProperty(&same));
}

// For common criteria the property id decides whether they apply to a search mode: 128 fits an
// attribute search and 2 does not. For the other criteria the type counts, so id 128 is refused
// there once it is a geometry criterion, and attribute criteria apply in both modes.
TEST(ValueConstraints, ApplicabilityBySearchMode) {
    auto make = [](QueryConstraint::CriteriaType t, unsigned id) {
        return std::make_unique<BoolQueryConstraint>(t, new qardata::Value<bool>("x", 2, id, false), 0);
    };
    EXPECT_FALSE(make(QueryConstraint::COMMON_CRITERIA, 3)->isQueryConstraintApplicable(FIND_GEOMETRY));
    EXPECT_TRUE(make(QueryConstraint::ATTRIBUTE_CRITERIA, 7)->isQueryConstraintApplicable(FIND_GEOMETRY));
    EXPECT_TRUE(make(QueryConstraint::COMMON_CRITERIA, 128)->isQueryConstraintApplicable(FIND_ATTRIBUTES));
    EXPECT_FALSE(make(QueryConstraint::COMMON_CRITERIA, 2)->isQueryConstraintApplicable(FIND_ATTRIBUTES));
    EXPECT_FALSE(make(QueryConstraint::GEOMETRY_CRITERIA, 128)->isQueryConstraintApplicable(FIND_ATTRIBUTES));
    EXPECT_TRUE(make(QueryConstraint::ATTRIBUTE_CRITERIA, 3)->isQueryConstraintApplicable(FIND_ATTRIBUTES));
}

TEST(AttachmentConstraint, SameAttributeAndPolarity) {
    // The host and materials are declared first so that they outlive the criterion and the node
    // properties that refer to them.
    ResolvingNotifier host;
    PRJMaterialP copper, steel;
    host.know(&copper);
    host.know(&steel);
    const unsigned kind = copper.getType();
    auto* wanted = new qardata::AttachmentProperty("m", &host, kind, 1152);
    wanted->initialiseAttachment(&copper);
    AttachmentQueryConstraint c(QueryConstraint::COMMON_CRITERIA, wanted, 9999);
    // Building the criterion keeps the attribute it names.
    EXPECT_EQ(wanted->getAttachment(), &copper);
    // The interface type follows from the kind of attribute the property was built for, here a
    // material.
    EXPECT_EQ(c.getGuiAttributeInterfaceType(), attributeMaterial);
    qardata::AttachmentProperty node("m", &host, kind, 1152);
    EXPECT_FALSE(c.matchProperty(&node));
    c.setIsPositive(false);
    EXPECT_FALSE(c.matchProperty(&node)); // no value: no match either way
    // Steel is not copper, so the negative criterion accepts this node and the positive one
    // refuses it.
    node.initialiseAttachment(&steel);
    EXPECT_TRUE(c.matchProperty(&node));
    c.setIsPositive(true);
    EXPECT_FALSE(c.matchProperty(&node));
    qardata::AttachmentProperty same("m", &host, kind, 1152);
    same.initialiseAttachment(&copper);
    EXPECT_TRUE(c.matchProperty(&same));
    same.setEnabled(false);
    EXPECT_FALSE(c.matchProperty(&same));
    // Name and id equal those of the wanted property, which shows that they are not enough: the
    // property must also be an attachment.
    qardata::Value<bool> foreign("m", 2, 1152, true);
    foreign.initialise(true);
    EXPECT_FALSE(c.matchProperty(&foreign));

    // An empty group matches nothing. Treating it as trivially true would make a group without
    // members select every node.
    std::list<QueryConstraintInterface*> none;
    GroupQueryConstraint empty(none);
    EXPECT_EQ(empty.getAssociatedVariableId(), 0u);
    EXPECT_FALSE(empty.matchProperty(&same));
}

TEST(FindQueryValues, ListsDefaultsAndRemoval) {
    // The constraints live on the stack, so the query may only refer to them and must not delete
    // them.
    BoolQueryConstraint common(QueryConstraint::COMMON_CRITERIA, new qardata::Value<bool>("a", 2, 1, false), 0);
    BoolQueryConstraint geometry(QueryConstraint::GEOMETRY_CRITERIA, new qardata::Value<bool>("b", 2, 2, false), 4);
    FindQuery query;
    EXPECT_EQ(query.getLogicalOperator(), FindQuery::AND);
    query.addConstraint(&common);
    query.addConstraint(&geometry);
    query.addConstraint(&common);
    // The entry already in the list shows that results are appended to what the caller passes in.
    std::list<QueryConstraint*> out{&geometry};
    query.getGeometryConstraints(out);
    EXPECT_EQ(out, (std::list<QueryConstraint*>{&geometry, &geometry}));
    // The common constraint was added twice, yet one removal must leave no trace of it. Removing
    // it once more changes nothing.
    query.removeConstraint(&common);
    EXPECT_EQ(query.getConstraints(), (std::list<QueryConstraint*>{&geometry}));
    query.removeConstraint(&common);
    EXPECT_EQ(query.getConstraints().size(), 1u);

    FindAction action;
    EXPECT_FALSE(action.getFilterEnabled());
    EXPECT_EQ(action.getFindSelectMode(), SELECT_ALL);
    EXPECT_EQ(action.getFindGeometryOrAttributes(), FIND_GEOMETRY);
    FindState state;
    EXPECT_EQ(state.getResultsCount(), 0);
    EXPECT_FALSE(state.getIsCycleEnabled(CYCLE_NEXT));
    EXPECT_FALSE(state.getIsCycleEnabled(CYCLE_PREVIOUS));
}

// A host may store and pass these numbers, so they must not move.
TEST(FindQueryValues, ExportedNumbersAreFixed) {
    // The right-hand numbers are written out so that reordering an enumeration fails here. The row
    // index in the message tells which entry moved.
    const std::pair<unsigned, unsigned> rows[] = {
        {SELECT_ONE, 0},     {SELECT_ALL, 1},         {CYCLE_NEXT, 0},      {CYCLE_PREVIOUS, 1},
        {FIND_GEOMETRY, 0},  {FIND_ATTRIBUTES, 1},    {FindQuery::AND, 0},  {FindQuery::OR, 1},
        {NO_FILTER, 0},      {GEOMETRY_FILTER, 1},    {ATTRIBUTE_FILTER, 2}};
    for (std::size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i)
        EXPECT_EQ(rows[i].first, rows[i].second) << "row " << i;
}

TEST(FindQueryValues, EachDirectionKeepsItsOwnFlag) {
    for (CycleSelectDirection on : {CYCLE_NEXT, CYCLE_PREVIOUS}) {
        FindState state;
        state.setIsCycleEnabled(on, true);
        EXPECT_TRUE(state.getIsCycleEnabled(on));
        EXPECT_FALSE(state.getIsCycleEnabled(on == CYCLE_NEXT ? CYCLE_PREVIOUS : CYCLE_NEXT));
    }
    FindState state;
    // 2 is past the last direction. Setting it must be ignored without touching either real flag,
    // and reading it gives false.
    state.setIsCycleEnabled(static_cast<CycleSelectDirection>(2), true);
    EXPECT_FALSE(state.getIsCycleEnabled(static_cast<CycleSelectDirection>(2)));
    EXPECT_FALSE(state.getIsCycleEnabled(CYCLE_NEXT));
    EXPECT_FALSE(state.getIsCycleEnabled(CYCLE_PREVIOUS));
}

// --- product tables ---

class ProductTables : public ::testing::TestWithParam<bool> {
protected:
    // Clear the lists before choosing the product: a list left over from an earlier test would
    // still hold the other product's choices.
    void SetUp() override {
        resetLists();
        qarcoreinterface::testing::setCalvane(GetParam());
    }
    // Undo the product choice as well, so that later tests in the same process do not inherit it.
    void TearDown() override {
        resetLists();
        qarcoreinterface::testing::resetFindFirstUseState();
    }
    // The choice lists are class-wide and filled on first use, for the one
    // product a process serves.
    static void resetLists() {
        qardata::testing::resetEnumCaches();
        qardata::detail::testing::resetAttributeTypeList();
    }
};

// Each index must lead to a kind, the kind's name must equal the item's keyword, and the kind must
// lead back to the same index. A choice inserted in one table but not in the others breaks this
// from that index on.
TEST_P(ProductTables, EveryChoiceNamesItsKindAndBack) {
    qardata::GeomTypeEnum geometry(GetParam());
    const auto& items = *geometry.getItems();
    EXPECT_EQ(items.size(), GetParam() ? 36u : 24u);
    for (unsigned i = 0; i < items.size(); ++i) {
        const GuiGeometryNodeInterfaceType t = FindGeomTypeInterface::getGeometryType(i);
        EXPECT_EQ(getGuiGeometryNodeInterfaceTypeName(t), items[i].keyword) << i;
        EXPECT_EQ(FindGeomTypeInterface::getGeomTypeEnumValue(t), i);
    }
    // An index past the end falls back to the cuboid, and a kind without a choice gives 0. As 0 is
    // also a real choice, that result alone does not prove that the kind is listed.
    EXPECT_EQ(FindGeomTypeInterface::getGeometryType(static_cast<unsigned>(items.size())), geometryCuboid);
    EXPECT_EQ(FindGeomTypeInterface::getGeomTypeEnumValue(geometryRootAssembly), 0u);
    const unsigned cuboid = GetParam() ? 5u : 3u;
    EXPECT_EQ(FindGeomTypeInterface::getGeomTypeEnumValue(geometrySystemGrid), cuboid);

    qardata::AttTypeEnum attributes(GetParam());
    const auto& att = *attributes.getItems();
    for (unsigned i = 0; i < att.size(); ++i) {
        const GuiAttributeInterfaceType t = FindAttTypeInterface::getAttributeType(i);
        EXPECT_EQ(getGuiAttributeInterfaceTypeName(t), att[i].keyword) << i;
        EXPECT_EQ(FindAttTypeInterface::getAttTypeEnumValue(t), i);
    }
    // Attributes report a miss differently: a bad index gives the no-type marker, and an unknown
    // kind gives the item count, which is one past the last valid index.
    EXPECT_EQ(FindAttTypeInterface::getAttributeType(static_cast<unsigned>(att.size())), kNoInterfaceType);
    EXPECT_EQ(FindAttTypeInterface::getAttTypeEnumValue(GuiAttributeInterfaceType(12)), att.size());
}

TEST_P(ProductTables, TypeSetsAreSharedAndFixed) {
    Model model;
    GuiCommonFindInterfaceManager a(&model), b(&model);
    // Both managers must return the same object, not just equal sets, so the sets are shared
    // between instances.
    const auto& smart = a.getSmartpartTypes();
    EXPECT_EQ(&smart, &b.getSmartpartTypes());
    EXPECT_EQ(a.getAttributeTypes().size(), GetParam() ? 9u : 10u);
    EXPECT_EQ(smart.count(geometryTec), GetParam() ? 1u : 0u);
    EXPECT_EQ(smart.count(geometrySquareDiffuser), GetParam() ? 0u : 1u);
    // The switch is flipped after the sets have been filled. The count must stay at the old
    // product's number, which is why the product has to be chosen before the first use.
    qarcoreinterface::testing::setCalvane(!GetParam());
    EXPECT_EQ(a.getAttributeTypes().size(), GetParam() ? 9u : 10u); // kept for the process
}

// Bool supplies false and true, so each test above runs once per product.
INSTANTIATE_TEST_SUITE_P(BothProducts, ProductTables, ::testing::Bool());

TEST(ProductSwitch, AskedOnceForTheProcess) {
    // Drop any answer remembered from an earlier test, so that the next call really asks for the
    // product.
    qarcoreinterface::testing::resetFindFirstUseState();
    const bool first = GuiCommonFindInterfaceManager::isCalvane();
    EXPECT_EQ(first, productInterface::isProductCalvane());
    EXPECT_EQ(GuiCommonFindInterfaceManager::isCalvane(), first);
    qarcoreinterface::testing::resetFindFirstUseState();
}

// --- criteria supply and property lists ---

struct OwnedProperties {
    std::vector<qardata::Property*> list;
    // The criteria functions fill the list with raw pointers, and freeing them here also covers a
    // test that an ASSERT ends early. Do not copy this struct, or both copies would delete the
    // same properties.
    ~OwnedProperties() {
        for (auto* p : list)
            delete p;
    }
};

TEST(CriteriaSupply, CommonGeometryCriteriaPutTheNameFirstAndShareUnits) {
    qarcoreinterface::testing::setCalvane(true);
    Model model;
    GuiCommonFindInterfaceManager manager(&model);
    OwnedProperties first, second;
    // This entry is in the list before the call and ends up second: the name goes to the very
    // front and the other criteria are added behind.
    auto* mine = new qardata::Value<bool>("mine", 2, 9000, false);
    first.list.push_back(mine);
    manager.getCommonGeometryCriteria(first.list);
    manager.getCommonGeometryCriteria(second.list);
    // The limit fits the checks below: the name, the caller's entry, ids 2 and 1 and the thirteen
    // ids looked up make 17 entries.
    ASSERT_GT(first.list.size(), 16u);
    EXPECT_EQ(first.list[0]->getName(), "name");
    EXPECT_EQ(first.list[0]->getId(), 128u);
    EXPECT_EQ(first.list[1], mine);
    EXPECT_EQ(first.list[2]->getId(), 2u);
    EXPECT_EQ(first.list[3]->getId(), 1u);
    std::vector<unsigned> ids;
    for (auto* p : first.list)
        ids.push_back(p->getId());
    for (unsigned id : {4u, 129u, 130u, 132u, 142u, 141u, 138u, 139u, 140u, 134u, 135u, 136u, 1152u})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    // Index 3 in one list and 2 in the other are the same criterion, because only the first list
    // holds an extra entry. Each caller gets its own property, but both use one unit proxy, so a
    // unit set through one applies to the other.
    auto* power1 = dynamic_cast<qardata::NumericValue<double>*>(first.list[3]);
    auto* power2 = dynamic_cast<qardata::NumericValue<double>*>(second.list[2]);
    ASSERT_TRUE(power1 && power2);
    EXPECT_NE(power1, power2);
    EXPECT_EQ(power1->getUnitProxy(), power2->getUnitProxy());

    OwnedProperties att;
    manager.getCommonAttributeCriteria(att.list);
    ASSERT_EQ(att.list.size(), 2u);
    EXPECT_EQ(att.list[1]->getId(), 3u);
    qarcoreinterface::testing::resetFindFirstUseState();
}

TEST(FindPropertyLists, KindsWithoutCriteriaAddNothingAndListsAreAppended) {
    ResolvingNotifier host;
    // These kinds, and the number 99 that names no kind, must leave the list empty instead of
    // failing.
    for (GuiGeometryNodeInterfaceType t : {geometryTet, geometryPrism, geometryAssembly, geometrySystemGrid,
                                           geometryMonitorPoint, geometryInitialSubdomain,
                                           GuiGeometryNodeInterfaceType(99)}) {
        OwnedProperties l;
        getGeometryPropertyList(l.list, t, &host);
        EXPECT_TRUE(l.list.empty()) << t;
    }
    OwnedProperties l;
    auto* mine = new qardata::Value<bool>("mine", 2, 9000, false);
    l.list.push_back(mine);
    getGeometryPropertyList(l.list, geometryCuboid, &host);
    EXPECT_EQ(l.list.front(), mine);
    EXPECT_GT(l.list.size(), 1u);
    OwnedProperties cutout;
    getGeometryPropertyList(cutout.list, geometrySystem, &host);
    ASSERT_FALSE(cutout.list.empty());
    EXPECT_EQ(cutout.list.front()->getName(), "ambientAttachment");
    // The transient attribute has no criteria of its own.
    for (unsigned t = 0; t < attributeTransient; ++t) {
        // The transient's number ends this loop, so only kinds numbered below it are checked. A
        // new kind placed after it would not be covered.
        OwnedProperties a;
        getAttributePropertyList(a.list, GuiAttributeInterfaceType(t), &host);
        EXPECT_FALSE(a.list.empty()) << getGuiAttributeInterfaceTypeName(GuiAttributeInterfaceType(t));
    }
}

TEST(FindPropertyLists, NamingFindsTheFirstCriterionWithTheId) {
    ResolvingNotifier host;
    // Every kind is asked, including those that add no criteria of their own in the test above, so
    // the lookup must also reach the common name criterion with id 128.
    for (unsigned t = 0; t < kGuiGeometryNodeInterfaceTypeCount; ++t) {
        qardata::PropertyNamingInfo info;
        getGeometryPropertyListName(info, GuiGeometryNodeInterfaceType(t), 128, &host);
        EXPECT_EQ(info.name, "name") << t;
    }
    // An id that is not found leaves both fields as they were, so a caller can fill in a default
    // first. The three lookups share this rule.
    qardata::PropertyNamingInfo kept{"before", "second"};
    getGeometryPropertyListName(kept, geometryCuboid, 999999, &host);
    getAttributePropertyListName(kept, attributeMaterial, 999999, &host);
    getModelSetupPropertyListName(kept, 999999);
    EXPECT_EQ(kept.name, "before");
    EXPECT_EQ(kept.secondName, "second");
    OwnedProperties setup;
    qardata::ModelSetupDataSet::getFindPropertyList(setup.list);
    ASSERT_FALSE(setup.list.empty());
    // The id is taken from the first entry of the list itself, so the lookup must return that
    // entry's name even if a later one has the same id.
    qardata::PropertyNamingInfo info;
    getModelSetupPropertyListName(info, setup.list.front()->getId());
    EXPECT_EQ(info.name, setup.list.front()->getName());
}

} // namespace
