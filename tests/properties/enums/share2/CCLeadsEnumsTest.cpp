/*
 * Exercises the leads interconnect choice and the two node-count choices beside it: which items a
 * selector leaves on offer, how indices and model codes translate, and what picks and model writes
 * do to the stored value and edit state. Small factories supply fresh choices, so one case does
 * not carry state into the next. The two kinds narrow differently: the interconnect choice keeps
 * six items and clears their enabled flags, while the node counts switch to a shorter list. Lists
 * are shared between instances, so comparing getItems pointers shows which selector is in force.
 */
#include "../EnumTestSupport.h"
#include "PredicateChecks.h"

#include "properties/enums/CompactComponentEnums.h"

#include <functional>
#include <limits>

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;
using enumtest::keywords;

namespace {

// Returns a choice with no value and no selector applied, which later checks rely on as their
// starting point.
CCLeadsInterconnectEnum leads() { return CCLeadsInterconnectEnum("leadsInterconnect", 176); }

// The enabled flags of a list, one character an item: '+' enabled.
std::string pattern(const EnumValue& e) {
    std::string out;
    for (const EnumValueItem& item : *e.getItems())
        out += item.enabled ? '+' : '-';
    return out;
}

// Keys come out in item order, so a position in the expected vector is the item's index. An empty
// key means the item carries no explanation, whether or not it is enabled.
std::vector<std::string> messageKeys(const EnumValue& e) {
    std::vector<std::string> out;
    for (const EnumValueItem& item : *e.getItems())
        out.push_back(item.messageKey);
    return out;
}

} // namespace

// Fewer lead nodes leave fewer sides to put leads on, and a raised core
// leaves no room for full-height leads.
TEST_F(EnumTest, LeadsOfferWhatTheNodesAndTheCoreAllow) {
    // The six items form pairs: indices 0 and 1 are quad, 2 and 3 dual, 4 and 5 mono. A node count
    // cuts pairs off the end, while PRC drops the odd index of each pair. The combined setters do
    // both: "++++--" together with "+-+-+-" gives "+-+---".
    const struct {
        const char* setter;
        std::function<void(CCLeadsInterconnectEnum&)> set;
        const char* enabled;
    } cases[] = {
        {"All", &CCLeadsInterconnectEnum::setVariantAll, "++++++"},
        {"QuadDual", &CCLeadsInterconnectEnum::setVariantQuadDual, "++++--"},
        {"Quad", &CCLeadsInterconnectEnum::setVariantQuad, "++----"},
        {"PRC", &CCLeadsInterconnectEnum::setVariantPRC, "+-+-+-"},
        {"QuadDualPRC", &CCLeadsInterconnectEnum::setVariantQuadDualPRC, "+-+---"},
        {"QuadPRC", &CCLeadsInterconnectEnum::setVariantQuadPRC, "+-----"},
    };
    EXPECT_EQ(pattern(leads()), "++++++") << "a new choice offers everything";
    for (const auto& c : cases) {
        CCLeadsInterconnectEnum e = leads();
        // Narrowing first makes the setter under test prove that it replaces the earlier selector.
        // On a fresh choice the "All" case would pass even if setVariantAll did nothing.
        e.setVariantQuad();
        c.set(e);
        EXPECT_EQ(pattern(e), c.enabled) << c.setter;
        // A stored value is a position in the list, so removing items instead of disabling them
        // would change what later indices mean.
        EXPECT_EQ(keywords(e).size(), 6u) << c.setter << ": ruled-out items keep their places";
    }
}

TEST_F(EnumTest, LeadsExplainOnlyTheNodeCountUnderARaisedCore) {
    CCLeadsInterconnectEnum e = leads();
    e.setVariantQuadPRC();
    const std::string quad = "leadsInterconnectQuad";
    // Index 1 is ruled out by the core alone and has an empty key. Indices 3 and 5 are ruled out
    // on both grounds and carry the node-count key.
    EXPECT_EQ(messageKeys(e), (std::vector<std::string>{"", "", quad, quad, quad, quad}));
    e.setVariantPRC();
    const std::string prc = "leadsInterconnectPRC";
    // With no limit on the nodes, the core is the one reason left, so the odd indices now carry
    // its key.
    EXPECT_EQ(messageKeys(e), (std::vector<std::string>{"", prc, "", prc, "", prc}));
    e.setVariantQuadDualPRC();
    const std::string dual = "leadsInterconnectQuadDual";
    // Indices 1 and 3 are disabled here too, yet their keys stay empty because the dual limit does
    // not touch them.
    EXPECT_EQ(messageKeys(e), (std::vector<std::string>{"", "", "", "", dual, dual}));
}

TEST_F(EnumTest, LeadsListsAreSharedBySelector) {
    CCLeadsInterconnectEnum a = leads();
    CCLeadsInterconnectEnum b = leads();
    a.setVariantPRC();
    b.setVariantPRC();
    // This compares pointers, not contents: two separate choices with the same selector must hold
    // the very same list.
    EXPECT_EQ(a.getItems(), b.getItems());
    b.setVariantQuad();
    EXPECT_NE(a.getItems(), b.getItems());
    // By now the quad list has been used through b, so a must be handed that list and not an equal
    // copy.
    a.setVariantQuad();
    EXPECT_EQ(a.getItems(), b.getItems()) << "switching back builds nothing new";
}

// A pick of a ruled-out item is stored, edited, and answered with false.
TEST_F(EnumTest, LeadsStoreARuledOutPickWithAFalseAnswer) {
    CCLeadsInterconnectEnum e = leads();
    ASSERT_TRUE(e.modelInitialiseValue(0));
    e.setVariantPRC();
    // Under PRC the pattern is "+-+-+-", so index 1 is in the list but disabled. The return value
    // reports that, and does not mean the pick was dropped. An index beyond the list is treated
    // differently, as the node-count tests show.
    EXPECT_FALSE(e.setValue(1));
    EXPECT_EQ(e.getIndex(), 1u);
    EXPECT_EQ(e.getState(), 4);
    EXPECT_TRUE(e.setValue(2));
    EXPECT_EQ(keywordOf(e), "dualLeadsAtHalfHeight");
}

TEST_F(EnumTest, LeadsVariantFollowsCopies) {
    CCLeadsInterconnectEnum source = leads();
    source.setVariantQuadPRC();
    // Index 4 is disabled under this selector, yet the fill succeeds: a value from the model is
    // not held to the enabled flags. It also differs from the target's 2, so a copied value would
    // show up below.
    ASSERT_TRUE(source.modelInitialiseValue(4));

    CCLeadsInterconnectEnum target = leads();
    ASSERT_TRUE(target.modelInitialiseValue(2));
    target.copyVariant(&source);
    EXPECT_EQ(target.getItems(), source.getItems());
    EXPECT_EQ(target.getIndex(), 2u) << "only the selector is copied";
    // A choice of another class and a null pointer must both be accepted and leave the selector
    // already copied in place.
    CCNumberOfNodesEnum stranger("numberOfLeadsNodes", 177);
    target.copyVariant(&stranger);
    target.copyVariant(nullptr);
    EXPECT_EQ(target.getItems(), source.getItems()) << "another class has no selector to give";

    // The caller owns the clone. It comes back as a Property, hence the cast before its list can
    // be compared.
    std::unique_ptr<Property> copy(source.clone());
    EXPECT_EQ(static_cast<EnumValue&>(*copy).getItems(), source.getItems());
}

TEST_F(EnumTest, LeadsKindDependsOnTheCore) {
    // A quad item gives 0 and a dual item gives 1 when its height goes with the core: odd indices
    // with a flat top, even ones with a raised core. Index 3 thus gives 1 flat and 2 raised. The
    // mismatches, the mono pair and the out-of-list index 9 give 2.
    const struct {
        unsigned index;
        int flat;
        int raised;
    } cases[] = {{0, 2, 0}, {1, 0, 2}, {2, 2, 1}, {3, 1, 2}, {4, 2, 2}, {5, 2, 2}, {9, 2, 2}};
    for (const auto& c : cases) {
        CCLeadsInterconnectEnum e = leads();
        // setModifiedValue stores the index without checking it against the list, which is how 9
        // can be tried at all.
        e.setModifiedValue(c.index);
        EXPECT_EQ(e.getLeadsKind(false), c.flat) << c.index;
        EXPECT_EQ(e.getLeadsKind(true), c.raised) << c.index;
    }
}

TEST_F(EnumTest, LeadsSidesAndCodes) {
    // The loop runs one step past the last item, so index 6 shows that an unknown index belongs to
    // no side.
    for (unsigned index = 0; index <= 6; ++index) {
        CCLeadsInterconnectEnum e = leads();
        e.setModifiedValue(index);
        // The bools add up as integers, so a sum of 1 means exactly one of the three holds.
        const int sides = e.isQuad() + e.isDual() + e.isMono();
        EXPECT_EQ(sides, index < 6 ? 1 : 0) << index;
        // Integer division maps the pairs to 0, 1 and 2: index 3 gives 1, which is dual, and index
        // 6 gives 3, which matches nothing.
        EXPECT_EQ(e.isQuad(), index / 2 == 0);
        EXPECT_EQ(e.isMono(), index / 2 == 2);
    }
    for (int code : {0, 3, 5})
        EXPECT_EQ(CCLeadsInterconnectEnum::modelCodeToIndex(code), static_cast<unsigned>(code));
    // Codes equal indices from 0 to 5, and anything outside that range falls back to index 0.
    EXPECT_EQ(keywordForCode(leads(), 6), "quadLeadsAtHalfHeight");
    EXPECT_EQ(keywordForCode(leads(), -1), "quadLeadsAtHalfHeight");
    int code = 42;
    EXPECT_TRUE(codeForIndex(leads(), 5, code));
    EXPECT_EQ(code, 5);
    // A stored index past the list still reads back successfully, as code 0. The node counts below
    // refuse the same situation.
    EXPECT_TRUE(codeForIndex(leads(), 7, code));
    EXPECT_EQ(code, 0);
}

namespace {
CCNumberOfNodesEnum nodes() { return CCNumberOfNodesEnum("numberOfLeadsNodes", 177); }
CCNumberOfSideNodesEnum sideNodes() { return CCNumberOfSideNodesEnum("numberOfSideNodes", 178); }
} // namespace

TEST_F(EnumTest, NodeCountsTranslateToTheirItems) {
    // The codes are the counts themselves, 1, 2 and 4, held at indices 0, 1 and 2. A count without
    // an item is not rounded to a neighbour: 3 becomes "one", just like 0, -1 and 8.
    const struct {
        int count;
        const char* keyword;
    } fills[] = {{1, "one"}, {2, "two"}, {4, "four"}, {3, "one"}, {0, "one"}, {-1, "one"}, {8, "one"}};
    for (const auto& fill : fills) {
        EXPECT_EQ(keywordForCode(nodes(), fill.count), fill.keyword) << fill.count;
        CCNumberOfNodesEnum e = nodes();
        // A later write by the model has to apply the same translation and the same fallback.
        e.modelSetValue(fill.count);
        EXPECT_EQ(keywordOf(e), fill.keyword) << fill.count;
    }
    const int codes[] = {1, 2, 4};
    for (unsigned index = 0; index < 3; ++index) {
        // 42 is no valid count, so finding it afterwards would mean the output was not written.
        int code = 42;
        EXPECT_TRUE(codeForIndex(nodes(), index, code));
        EXPECT_EQ(code, codes[index]) << index;
        EXPECT_EQ(CCNumberOfNodesEnum::indexToModelCode(index), codes[index]);
    }
}

// An index past the list names no count; handing the model 0 nodes would
// leave it a network it cannot build, so the edit is not applied at all.
TEST_F(EnumTest, NodeCountIndexPastTheListIsNotApplied) {
    int code = 42;
    // Index 3 is the first past the three node counts and index 2 the first past the two side
    // counts. Both calls share one output variable, which must come through untouched.
    EXPECT_FALSE(codeForIndex(nodes(), 3, code));
    EXPECT_FALSE(codeForIndex(sideNodes(), 2, code));
    EXPECT_EQ(code, 42);
    EXPECT_EQ(CCNumberOfNodesEnum::indexToModelCode(3), 0) << "direct readers still get the default";
    EXPECT_EQ(CCNumberOfSideNodesEnum::indexToModelCode(2), 0);
}

// The model writes the count it held before into the old sheet, which must
// then read as edited whatever state it was in.
TEST_F(EnumTest, NodeCountSetByTheModelReadsAsEdited) {
    CCNumberOfNodesEnum differ = nodes();
    CCNumberOfNodesEnum other = nodes();
    ASSERT_TRUE(differ.modelInitialiseValue(1));
    ASSERT_TRUE(other.modelInitialiseValue(2));
    // Merging values 1 and 2 reports the disagreement as false and leaves the choice in a
    // differing state, the starting point needed here.
    ASSERT_FALSE(differ.merge(other));
    differ.modelSetValue(4);
    EXPECT_EQ(differ.getState(), StateDifferEdited);

    for (unsigned before : {StateUnset, StateSet, StateEdited}) {
        CCNumberOfNodesEnum e = nodes();
        // StateUnset takes neither branch, because a new choice is already in that state.
        if (before == StateSet) {
            ASSERT_TRUE(e.modelInitialiseValue(2));
        } else if (before == StateEdited) {
            e.modelSetValue(2);
        }
        ASSERT_EQ(e.getState(), before);
        // The list now holds index 0 alone, while count 4 is stored as index 2. Reading 4 back
        // proves that the translation does not depend on the items on offer.
        e.setVariantOne();
        e.modelSetValue(4);
        EXPECT_EQ(e.getState(), StateEdited) << before;
        int code = 0;
        ASSERT_TRUE(e.modelGetModifiedValue(&code)) << "the list in force is not consulted";
        EXPECT_EQ(code, 4);
    }

    // An invalid choice still stores what the model writes, but does not hand it back as an edit,
    // and the caller's variable keeps its value.
    CCNumberOfNodesEnum invalid = nodes();
    invalid.setValid(false);
    invalid.modelSetValue(2);
    EXPECT_TRUE(invalid.isTwo());
    int code = 42;
    EXPECT_FALSE(invalid.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 42);
}

TEST_F(EnumTest, ExactlyOneNodeCountPredicateHolds) {
    using E = CCNumberOfNodesEnum;
    // The predicates must stand in index order, since the helper pairs predicate i with stored
    // index i.
    enumtest::expectOnePredicatePerIndex<E>(nodes, {&E::isOne, &E::isTwo, &E::isFour});
}

TEST_F(EnumTest, NodeCountListsShortenFromTheEnd) {
    // Cutting from the end keeps the remaining indices stable: "two" is index 1 in the full list
    // and in the shortened one.
    CCNumberOfNodesEnum e = nodes();
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"one", "two", "four"}));
    e.setVariantTwo();
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"one", "two"}));
    e.setVariantOne();
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"one"}));
    e.setVariantFour();
    EXPECT_EQ(keywords(e).size(), 3u);
}

// A count the list no longer offers stays stored, but reads as no item.
TEST_F(EnumTest, NodeCountPastTheShortListStaysStored) {
    CCNumberOfNodesEnum e = nodes();
    // Count 4 is stored as index 2, which lies past the one-item list selected next.
    ASSERT_TRUE(e.modelInitialiseValue(4));
    e.setVariantOne();
    EXPECT_EQ(e.getItems()->size(), 1u);
    EXPECT_TRUE(e.isFour());
    EXPECT_EQ(keywordOf(e), "Invalid Index");
    // Index 1 is absent from the list, not merely disabled, so the pick is refused and the stored
    // index stays 2.
    EXPECT_FALSE(e.setValue(1)) << "the user may pick only what is offered";
    EXPECT_TRUE(e.isFour());

    // The copy receives the short list but not the stored count, so it still reads as one.
    CCNumberOfNodesEnum copy = nodes();
    copy.copyVariant(&e);
    EXPECT_EQ(copy.getItems(), e.getItems());
    EXPECT_TRUE(copy.isOne());
}

TEST_F(EnumTest, SideNodesOfferTwoUnlessTheLeadsAreDual) {
    CCNumberOfSideNodesEnum e = sideNodes();
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"one", "two"}));
    // The argument is a leads kind as getLeadsKind returns it, where 1 stands for dual. The other
    // kinds tried below bring back both items.
    e.setVariant(1);
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"one"}));
    for (int kind : {0, 2, -1}) {
        // Shortening the list again before each kind means that kind has to restore the second
        // item itself.
        e.setVariant(1);
        e.setVariant(kind);
        EXPECT_EQ(keywords(e).size(), 2u) << kind;
    }
    e.setVariant(1);
    CCNumberOfSideNodesEnum copy = sideNodes();
    copy.copyVariant(&e);
    EXPECT_EQ(copy.getItems()->size(), 1u);
    std::unique_ptr<Property> clone(e.clone());
    EXPECT_EQ(static_cast<EnumValue&>(*clone).getItems()->size(), 1u);
}

TEST_F(EnumTest, SideNodeCounts) {
    // Count 4 has no item here, unlike in the lead node choice, so it falls back to "one" along
    // with 0.
    const struct {
        int count;
        const char* keyword;
    } fills[] = {{1, "one"}, {2, "two"}, {0, "one"}, {4, "one"}};
    for (const auto& fill : fills)
        EXPECT_EQ(keywordForCode(sideNodes(), fill.count), fill.keyword) << fill.count;
    const int codes[] = {1, 2};
    for (unsigned index = 0; index < 2; ++index) {
        int code = 42;
        EXPECT_TRUE(codeForIndex(sideNodes(), index, code));
        EXPECT_EQ(code, codes[index]) << index;
    }
}

TEST(CCJunctionPowerRow, DefaultRowNamesNoNode) {
    // The default node is the largest 64-bit value and not 0, so code that looks at rows must
    // compare with kNoNode before using the node.
    const CCJunctionPowerRow row;
    EXPECT_EQ(row.getNode(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(row.getPower(), 0.0);

    CCJunctionPowerRow set(7, 1.5);
    EXPECT_EQ(set.getNode(), 7u);
    EXPECT_EQ(set.getPower(), 1.5);
    // A row can be put back to naming no node, and its power may be negative.
    set.setNode(CCJunctionPowerRow::kNoNode);
    set.setPower(-2.0);
    EXPECT_EQ(set.getNode(), row.getNode());
    EXPECT_EQ(set.getPower(), -2.0);
}
