/*
 * Tests a composite of three numeric members that are built from three names, optional start
 * values and one shared unit proxy. Validity and bounds set on the composite are passed on to the
 * members, while values are set and read on the members themselves. Assignment goes through the
 * members' initialise, so it fills unset members and leaves set ones alone.
 */
#include "properties/DoubleTriplet.h"

#include "properties/Units.h"

#include <gtest/gtest.h>

#include <string>

using namespace qardata;

namespace {

// Reads the number back through its text form; std::stod throws if the text does not begin with a
// number.
double stored(const NumericValue<double>& p) {
    std::string text;
    unsigned occurrence = 0;
    p.getValueString(text, occurrence);
    return std::stod(text);
}

} // namespace

TEST(DoubleTriplet, ThreeOwnedMembersSharingOneUnit) {
    // The unit and the proxy are declared before the triplet that refers to them, so they outlive
    // it.
    LengthUnit mm(2);
    UnitProxy proxy(&mm);
    DoubleTriplet size("sizeX", "sizeY", "sizeZ", 1.0, 2.0, 3.0, &proxy);
    EXPECT_EQ("UNSEEN_STRING", size.getName());
    EXPECT_EQ(0u, size.getType());
    ASSERT_EQ(3u, size.getMembers().size());
    const char* names[] = {"sizeX", "sizeY", "sizeZ"};
    for (unsigned i = 0; i < 3; ++i) {
        NumericValue<double>* m = size.getMember(i);
        ASSERT_NE(nullptr, m);
        EXPECT_EQ(names[i], m->getName());
        EXPECT_EQ(4u, m->getType());
        EXPECT_EQ(0u, m->getId());
        EXPECT_EQ(StateUnset, m->getState());
        // The start values 1, 2 and 3 are present although the state is still unset.
        EXPECT_EQ(i + 1.0, stored(*m));
        EXPECT_EQ(&proxy, m->getUnitProxy());
    }
    EXPECT_EQ(nullptr, size.getMember(3));
    EXPECT_EQ(nullptr, size.clone());

    DoubleTriplet zeros("a", "b", "c", nullptr);
    EXPECT_EQ(0.0, stored(*zeros.getMember(2)));
}

TEST(DoubleTriplet, ValidityReachesEveryMember) {
    DoubleTriplet t("a", "b", "c", nullptr);
    t.setValid(false);
    EXPECT_FALSE(t.isValid());
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_FALSE(t.getMember(i)->isValid());
}

TEST(DoubleTriplet, BoundsApplyToEveryMemberWithoutAMessageKey) {
    DoubleTriplet size("sizeX", "sizeY", "sizeZ", 1.0, 2.0, 3.0, nullptr);
    // With 1 as the second argument the limit itself is refused, so 0.0 fails; with 2 it is
    // allowed, so 1e15 passes and 2e15 fails.
    size.setMinimum(0.0, 1);
    size.setMaximum(1e15, 2);
    for (unsigned i = 0; i < 3; ++i) {
        NumericValue<double>* m = size.getMember(i);
        EXPECT_FALSE(m->setValue(0.0));
        EXPECT_FALSE(m->setValue(-1.0));
        EXPECT_TRUE(m->setValue(1e15));
        EXPECT_FALSE(m->setValue(2e15));
        EXPECT_TRUE(m->getLimits().minimumMessage.empty());
        EXPECT_TRUE(m->getLimits().maximumMessage.empty());
    }
}

TEST(DoubleTriplet, HostTextForAMemberIsCheckedAndRefusalsKeepTheValue) {
    DoubleTriplet size("sizeX", "sizeY", "sizeZ", 1.0, 2.0, 3.0, nullptr);
    size.setMinimum(0.0, 1);
    NumericValue<double>* x = size.getMember(0);
    x->initialise(0.5);
    // "0" fails on the excluded minimum, "1e400" exceeds the range of a double, and "1.5mm" has
    // text left after the number.
    const char* refused[] = {"", "   ", "abc", "-2", "0", "1e400", "1.5mm", "nan", "inf"};
    for (const char* text : refused) {
        EXPECT_FALSE(x->setFromDisplayString(text, 0)) << '"' << text << '"';
        EXPECT_EQ(0.5, stored(*x));
        EXPECT_EQ(StateSet, x->getState());
    }
    EXPECT_TRUE(x->setFromDisplayString("0.25", 0));
    EXPECT_EQ(0.25, stored(*x));
}

TEST(DoubleTriplet, AssignmentInitialisesFromTheStoredValues) {
    DoubleTriplet source("a", "b", "c", 1.0, 2.0, 3.0, nullptr);
    DoubleTriplet target("a", "b", "c", nullptr);
    // The source members are themselves unset; their stored values are taken all the same, and the
    // target's become StateSet.
    target = source;
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(i + 1.0, stored(*target.getMember(i)));
        EXPECT_EQ(StateSet, target.getMember(i)->getState());
    }
    // Members already set keep their values.
    DoubleTriplet other("a", "b", "c", 7.0, 8.0, 9.0, nullptr);
    target = other;
    EXPECT_EQ(1.0, stored(*target.getMember(0)));
    // Assigning a triplet to itself must leave its values intact.
    target = target;
    EXPECT_EQ(2.0, stored(*target.getMember(1)));
}
