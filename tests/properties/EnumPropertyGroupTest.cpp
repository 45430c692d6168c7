/*
 * Tests a group that shows several like choices, here the six faces of a box, through one
 * prototype. The parts are clones of the prototype, and updatePrototype compares the valid ones:
 * if they agree, the prototype is filled with their value, otherwise it is marked as differing and
 * the group as mixed. Parts are filled before that call, because the comparison happens then and
 * not when a part changes. Merging works pair by pair on the prototype and the parts.
 */
#include "properties/EnumPropertyGroup.h"
#include "tests/properties/PropertyText.h"

#include "properties/DataSet.h"
#include "properties/PropertySheet.h"
#include "properties/SplitterProperty.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

using namespace qardata;

namespace {

// The boundary type of a face of the solution domain.
class BoundaryEnum : public EnumValue {
public:
    explicit BoundaryEnum(unsigned id) : EnumValue("faces", 0, id, 6) {}
    Property* clone() const override { return new BoundaryEnum(*this); }
    // The list is static, so the returned pointer stays valid and is the same one for all objects
    // of this class.
    std::vector<EnumValueItem>* getItems() const override {
        static std::vector<EnumValueItem> items;
        static const char* const keywords[] = {"open", "symmetry"};
        fillItems(items, keywords, 2);
        return &items;
    }
};

// The order matters: a name's position is the part's index, so xLow is part 0 and zHigh is part 5.
const std::vector<std::string> kFaces{"xLow", "xHigh", "yLow", "yHigh", "zLow", "zHigh"};
constexpr unsigned kOpen = 0;
constexpr unsigned kSymmetry = 1;

} // namespace

TEST(EnumPropertyGroup, PartsAreNamedClonesWithTheFollowingIds) {
    // The group has id 151 and the prototype 152; the parts count on from there, 153 for xLow up
    // to 158 for zHigh.
    EnumPropertyGroup group(151, new BoundaryEnum(152), kFaces);
    EXPECT_EQ(17u, group.getType());
    EXPECT_EQ(151u, group.getId());
    EXPECT_EQ("UNSEENSTRING", group.getName());
    EXPECT_FALSE(group.isMixed());
    ASSERT_EQ(6u, group.getPartCount());
    for (unsigned i = 0; i < 6; ++i) {
        EXPECT_EQ(153u + i, group.getPart(i)->getId());
        EXPECT_EQ(kFaces[i], group.getPart(i)->getName());
        EXPECT_NE(nullptr, dynamic_cast<BoundaryEnum*>(group.getPart(i)));
    }
    EXPECT_EQ(nullptr, group.getPart(6));
    // The prototype is what the group presents as its main property.
    EXPECT_EQ(group.getPrototype(), group.getMainProperty());
    EXPECT_EQ(nullptr, group.clone());
}

TEST(EnumPropertyGroup, CollectPropertiesRegistersPrototypeAndParts) {
    class Holder : public DataSet {
    public:
        void fillPropertySheet(PropertySheet*) override {}
        DataSet* createNew() override { return new Holder; }
    } d;
    EnumPropertyGroup group(151, new BoundaryEnum(152), kFaces);
    group.collectProperties(&d);
    EXPECT_EQ(group.getPrototype(), d.getProperty(152));
    EXPECT_EQ(group.getPart(5), d.getProperty(158));
    // A null data set is tolerated and nothing is registered.
    group.collectProperties(nullptr);
}

TEST(EnumPropertyGroup, UpdatePrototypeShowsTheCommonValueOrTheDisagreement) {
    struct Row {
        const char* what;
        std::vector<unsigned> indices;
        int invalidPart; // -1 for none
        bool uniform;
        unsigned prototypeState;
    };
    // In the last row part 2 holds symmetry but is invalid, so the five others decide and the
    // group counts as uniform.
    const Row rows[] = {
        {"all open", {0, 0, 0, 0, 0, 0}, -1, true, StateSet},
        {"one symmetry", {0, 0, 1, 0, 0, 0}, -1, false, StateDiffer},
        {"the odd one is invalid", {0, 0, 1, 0, 0, 0}, 2, true, StateSet},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EnumPropertyGroup group(151, new BoundaryEnum(152), kFaces);
        for (unsigned i = 0; i < 6; ++i)
            group.getPart(i)->initialise(r.indices[i]);
        // Validity is set after the values, so the skipped part really does hold a different
        // value.
        if (r.invalidPart >= 0)
            group.setSubPropertyValid(static_cast<unsigned>(r.invalidPart), false);
        group.updatePrototype();
        EXPECT_EQ(r.uniform, !group.isMixed());
        EXPECT_EQ(r.prototypeState, group.getPrototype()->getState());
        if (r.uniform) {
            EXPECT_EQ("open", shownText(*group.getPrototype()));
        }
        // Every part gets the flag, the invalid one included.
        for (unsigned i = 0; i < 6; ++i)
            EXPECT_EQ(r.uniform, group.getPart(i)->getMatchesGroup()) << i;
    }
}

TEST(EnumPropertyGroup, UpdatePrototypeDoesNotOverwriteASetPrototype) {
    EnumPropertyGroup group(151, new BoundaryEnum(152), kFaces);
    group.getPrototype()->initialise(kSymmetry);
    for (unsigned i = 0; i < 6; ++i)
        group.getPart(i)->initialise(kOpen);
    // The faces agree on open, but the prototype already holds a value and initialise does not
    // replace one. The parts' match flags are still brought up to date.
    group.updatePrototype();
    EXPECT_EQ("symmetry", shownText(*group.getPrototype()));
    EXPECT_TRUE(group.getPart(0)->getMatchesGroup());
}

TEST(EnumPropertyGroup, CommonPartSkipsInvalidParts) {
    EnumPropertyGroup group(151, new BoundaryEnum(152), kFaces);
    EnumValue* common = nullptr;
    for (unsigned i = 0; i < 6; ++i)
        group.setSubPropertyValid(i, false);
    // With no valid part there is nothing to disagree, so the answer is true, with a null common
    // part that callers have to expect.
    EXPECT_TRUE(group.getCommonPart(common));
    EXPECT_EQ(nullptr, common);
    group.setSubPropertyValid(3, true);
    group.setSubPropertyValid(4, true);
    group.getPart(3)->initialise(kSymmetry);
    group.getPart(4)->initialise(kSymmetry);
    EXPECT_TRUE(group.getCommonPart(common));
    // Of several agreeing parts, the first valid one is returned.
    EXPECT_EQ(group.getPart(3), common);
    // Part 3 keeps symmetry, so the two valid parts now disagree.
    group.getPart(4)->setValue(kOpen);
    EXPECT_FALSE(group.getCommonPart(common));
    std::vector<Property*> subs;
    group.getSubProperties(subs);
    // Parts 3 and 4 alone are valid; neither the invalid parts nor the prototype is listed.
    EXPECT_EQ(2u, subs.size());
    EXPECT_TRUE(group.isSubPropertyValid(3));
    EXPECT_FALSE(group.isSubPropertyValid(0));
    EXPECT_FALSE(group.isSubPropertyValid(99));
    // An index past the last part is ignored.
    group.setSubPropertyValid(99, true);
}

TEST(EnumPropertyGroup, MergeMergesPrototypeAndPartsPairwise) {
    EnumPropertyGroup shown(151, new BoundaryEnum(152), kFaces);
    EnumPropertyGroup further(151, new BoundaryEnum(152), kFaces);
    for (unsigned i = 0; i < 6; ++i) {
        shown.getPart(i)->initialise(kOpen);
        // The further group differs in zHigh alone, which makes it mixed before the merge while
        // the shown one is uniform.
        further.getPart(i)->initialise(i == 5 ? kSymmetry : kOpen);
    }
    shown.updatePrototype();
    further.updatePrototype();
    // Part 5 meets open with symmetry and becomes StateDiffer. The result is still true, but the
    // shown group is mixed from now on.
    EXPECT_TRUE(shown.merge(further));
    EXPECT_EQ(StateSet, shown.getPart(0)->getState());
    EXPECT_EQ(StateDiffer, shown.getPart(5)->getState());
    EXPECT_TRUE(shown.isMixed());

    EnumPropertyGroup unavailable(151, new BoundaryEnum(152), kFaces);
    unavailable.setEnabled(false);
    // A disabled partner makes the result false and disables the shown group too.
    EXPECT_FALSE(shown.merge(unavailable));
    EXPECT_FALSE(shown.isEnabled());

    SplitterProperty other;
    // A property of another kind cannot be paired, so the cast throws instead of returning false.
    EXPECT_THROW(shown.merge(other), std::bad_cast);
}

TEST(EnumPropertyGroup, NullPrototypeGivesAnEmptyGroup) {
    // Without a prototype there is nothing to clone, so the six names produce no parts, and
    // updatePrototype must cope with the null.
    EnumPropertyGroup group(151, nullptr, kFaces);
    EXPECT_EQ(0u, group.getPartCount());
    EXPECT_EQ(nullptr, group.getMainProperty());
    group.updatePrototype();
    EXPECT_FALSE(group.hasValue());
}
