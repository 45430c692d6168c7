/*
 * Exercises a group that holds one main attachment and one part for each face or grid axis. Parts
 * are filled one by one, then updateMainAttachment folds the valid ones into the main, which shows
 * their common attribute or is marked differing. initialiseAll goes the other way, from the whole
 * to the valid faces. Edits, merging and registration in a data set are checked on the same group.
 */
#include "properties/AttachmentPropertyGroup.h"

#include "properties/DataSet.h"
#include "properties/PropertySheet.h"
#include "properties/SplitterProperty.h"
#include "tests/properties/FakeResolver.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

using namespace qardata;

namespace {

constexpr unsigned kSurface = 3;

class SurfaceFaces : public testing::Test {
protected:
    SurfaceFaces() {
        resolver.offerAttribute(kSurface, &paint);
        resolver.offerAttribute(kSurface, &polish);
    }
    void fillAll(PRJProperty* a) {
        for (unsigned i = 0; i < 7; ++i)
            faces.initialisePartAttachment(i, a, false);
    }

    // Declared before faces, so the resolver is built first and destroyed last, and the address
    // given to the group stays good for its whole life.
    FakeResolver resolver;
    NamedAttribute paint{"Paint"}, polish{"Polish"};
    FaceAttachmentProperty faces{kSurface, "surfaceAttachment", &resolver, 1153};
};

} // namespace

TEST_F(SurfaceFaces, MembersNamesAndIds) {
    EXPECT_EQ(9u, faces.getType());
    EXPECT_EQ(1153u, faces.getId());
    EXPECT_EQ(1154u, faces.getAttachmentProperty()->getId());
    EXPECT_EQ("surfaceAttachment", faces.getAttachmentProperty()->getName());
    ASSERT_EQ(7u, faces.getPartCount());
    EXPECT_EQ("surfaceX0High", faces.getPart(0)->getName());
    EXPECT_EQ("surfaceSlope", faces.getPart(6)->getName());
    // Ids run on from the group: 1153 for itself, 1154 for the main, then the parts, so part 6 has
    // 1153 + 2 + 6 = 1161.
    EXPECT_EQ(1161u, faces.getPart(6)->getId());
    EXPECT_EQ(nullptr, faces.getPart(7));
    // The group answers null instead of a copy, so a caller must not use the result unchecked.
    EXPECT_EQ(nullptr, faces.clone());
}

TEST(FaceAttachmentProperty, NameListsByAttributeType) {
    struct Row {
        unsigned kind;
        const char* first;
    };
    const Row rows[] = {{3, "surfaceX0High"}, {10, "surfaceExX0High"}, {9, "ambientX0High"},
                        {8, "radiationX0High"}, {1, "radiationX0High"}};
    for (const Row& r : rows)
        EXPECT_EQ(r.first, FaceAttachmentProperty::getFaceAttachmentNames(r.kind).front()) << r.kind;
    // One shared list per type.
    EXPECT_EQ(&FaceAttachmentProperty::getFaceAttachmentNames(3),
              &FaceAttachmentProperty::getFaceAttachmentNames(3));
    // A type without a list of its own, such as 77 or 1, falls back to the radiation list.
    EXPECT_EQ(&FaceAttachmentProperty::getFaceAttachmentNames(8),
              &FaceAttachmentProperty::getFaceAttachmentNames(77));
    EXPECT_EQ("ambientSlope", FaceAttachmentProperty::getFaceAttachmentNames(9).back());
    detail::testing::resetAttachmentNameLists();
    EXPECT_EQ(7u, FaceAttachmentProperty::getFaceAttachmentNames(10).size());
}

TEST(GridConstraintProperty, ThreeAxesOfTheGridConstraintType) {
    FakeResolver resolver;
    GridConstraintProperty grid(&resolver, 1181);
    EXPECT_EQ(3u, grid.getPartCount());
    EXPECT_EQ("gridConstraintAttachment", grid.getAttachmentProperty()->getName());
    EXPECT_EQ("gridDirZ", grid.getPart(2)->getName());
    // The same numbering with three parts: 1181 + 2 + 2 = 1185.
    EXPECT_EQ(1185u, grid.getPart(2)->getId());
    EXPECT_EQ(11u, grid.getPart(0)->getAttachmentKind());
}

TEST_F(SurfaceFaces, AgreeingFacesShowTheirAttributeOnTheMain) {
    fillAll(&paint);
    // The faces agree, so the main takes their attribute and each face is then marked as
    // inheriting it.
    faces.updateMainAttachment(false);
    EXPECT_EQ(StateSet, faces.getAttachmentProperty()->getState());
    EXPECT_EQ(&paint, faces.getAttachmentProperty()->getAttachment());
    EXPECT_FALSE(faces.isMixed());
    for (unsigned i = 0; i < 7; ++i)
        EXPECT_TRUE(faces.getPart(i)->isInherited()) << i;
}

TEST_F(SurfaceFaces, DisagreeingFacesMarkTheMainDiffering) {
    fillAll(&paint);
    // One face out of seven is enough to make the main differ, and then the faces keep their own
    // attachments instead of being marked inherited.
    faces.initialisePartAttachment(3, &polish, false);
    faces.updateMainAttachment(false);
    EXPECT_EQ(StateDiffer, faces.getAttachmentProperty()->getState());
    EXPECT_TRUE(faces.isMixed());
    EXPECT_FALSE(faces.getPart(0)->isInherited());
    PRJProperty* common = nullptr;
    bool inherited = true;
    EXPECT_FALSE(faces.getCommonPartAttachment(common, inherited));
}

TEST_F(SurfaceFaces, InvalidFacesAreIgnoredButMarkedInherited) {
    fillAll(&paint);
    faces.initialisePartAttachment(6, &polish, false);
    // Face 6 is the only one with polish. Once it is invalid the other six agree, so the main is
    // not mixed and polish is no longer found.
    faces.setSubPropertyValid(6, false);
    faces.updateMainAttachment(false);
    EXPECT_FALSE(faces.isMixed());
    EXPECT_TRUE(faces.getPart(6)->isInherited());
    std::vector<Property*> subs;
    faces.getSubProperties(subs);
    // Seven faces less the invalid one; the main is not in this list.
    EXPECT_EQ(6u, subs.size());
    EXPECT_TRUE(faces.containsAttachment(&paint));
    EXPECT_FALSE(faces.containsAttachment(&polish));
    EXPECT_FALSE(faces.containsAttachment(nullptr));
}

TEST_F(SurfaceFaces, NoValidFaceGivesAnEmptyMain) {
    for (unsigned i = 0; i < 7; ++i)
        faces.setSubPropertyValid(i, false);
    // The inherited flag is asked for, but there is no valid face to take it from, so the main
    // ends up empty and not inherited.
    faces.updateMainAttachment(true);
    EXPECT_EQ(StateSet, faces.getAttachmentProperty()->getState());
    EXPECT_EQ(nullptr, faces.getAttachmentProperty()->getAttachment());
    EXPECT_FALSE(faces.getAttachmentProperty()->isInherited());
    EXPECT_FALSE(faces.isMixed());
    EXPECT_TRUE(faces.containsAttachment(nullptr));
}

TEST_F(SurfaceFaces, KeepInheritedPassesTheFacesFlagToTheMain) {
    for (unsigned i = 0; i < 7; ++i)
        faces.initialisePartAttachment(i, &polish, true);
    // The argument decides whether the faces' common flag reaches the main. The second call clears
    // it again, although the main is already filled by then.
    faces.updateMainAttachment(true);
    EXPECT_TRUE(faces.getAttachmentProperty()->isInherited());
    faces.updateMainAttachment(false);
    EXPECT_FALSE(faces.getAttachmentProperty()->isInherited());
}

TEST_F(SurfaceFaces, EditsAndReadBackPerFaceAndWhole) {
    fillAll(nullptr);
    faces.setPartAttachment(2, &polish);
    PRJProperty* out = nullptr;
    ASSERT_TRUE(faces.getModifiedPartAttachment(2, out));
    EXPECT_EQ(&polish, out);
    // Face 1 was filled but not edited, so there is nothing to read back. Index 40 is past the
    // seven faces: reading it gives false and writing to it does nothing.
    EXPECT_FALSE(faces.getModifiedPartAttachment(1, out));
    EXPECT_FALSE(faces.getModifiedPartAttachment(40, out));
    faces.setPartAttachment(40, &polish);
    faces.setPartDifferingEdited(4);
    EXPECT_EQ(StateDifferEdited, faces.getPart(4)->getState());
    faces.setAttachment(&paint);
    ASSERT_TRUE(faces.getModifiedAttachment(out));
    EXPECT_EQ(&paint, out);
    EXPECT_FALSE(faces.isSubPropertyValid(40));
}

TEST_F(SurfaceFaces, InitialiseAllShowsTheWholeAttachmentOnEveryValidFace) {
    faces.setSubPropertyValid(1, false);
    // The false flag is for the main only. Valid faces are marked inherited regardless, and the
    // invalid face 1 is skipped and stays StateUnset.
    faces.initialiseAll(&paint, false);
    EXPECT_FALSE(faces.getAttachmentProperty()->isInherited());
    EXPECT_TRUE(faces.getPart(0)->isInherited());
    EXPECT_EQ(&paint, faces.getPart(0)->getAttachment());
    EXPECT_EQ(StateUnset, faces.getPart(1)->getState());
}

TEST_F(SurfaceFaces, MergeOfTwoSelectedBlocks) {
    FaceAttachmentProperty other(kSurface, "surfaceAttachment", &resolver, 1153);
    fillAll(&paint);
    for (unsigned i = 0; i < 7; ++i)
        other.initialisePartAttachment(i, i == 0 ? &polish : &paint, false);
    faces.updateMainAttachment(false);
    other.updateMainAttachment(false);
    // The result is true even though face 0 differs, so callers must look at the states or isMixed
    // to learn of a disagreement.
    EXPECT_TRUE(faces.merge(other));
    EXPECT_EQ(StateDiffer, faces.getPart(0)->getState());
    EXPECT_EQ(StateSet, faces.getPart(1)->getState());
    EXPECT_TRUE(faces.isMixed());
    SplitterProperty splitter;
    // merge casts its argument to the group type by reference, so another kind of property throws
    // instead of being ignored.
    EXPECT_THROW(faces.merge(splitter), std::bad_cast);
}

TEST_F(SurfaceFaces, CollectPropertiesRegistersMainAndFaces) {
    class Holder : public DataSet {
    public:
        void fillPropertySheet(PropertySheet*) override {}
        DataSet* createNew() override { return new Holder; }
    } d;
    faces.collectProperties(&d);
    // Main and faces are registered one by one under their own ids, so each can be looked up
    // without going through the group.
    EXPECT_EQ(faces.getAttachmentProperty(), d.getProperty(1154));
    EXPECT_EQ(faces.getPart(6), d.getProperty(1161));
    std::vector<Property*> units;
    // Unlike getSubProperties, this yields the main alone.
    faces.getUnits(units);
    EXPECT_EQ(std::vector<Property*>{faces.getAttachmentProperty()}, units);
}
