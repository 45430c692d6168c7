/*
 * Exercises the solid cuboid, above all how it finds an attribute. Surface, radiation and exchange
 * are looked up on the face first and then on the all-faces level; surface goes on to the finish
 * carried by the material. Material and thermal belong to the whole object, and a material can
 * also be inherited. The state number tells where the answer came from: 1 the level asked for, 2
 * the all-faces fallback, 3 the object itself, 4 an inherited material, 0 nothing. The last part
 * converts a block with holes into a cuboid.
 */
#include <gtest/gtest.h>

#include "datasets/object/HoledCuboidDataSet.h"
#include "model/objects/PRJSolidCuboid.h"
#include "tests/model/solids/SolidFixtures.h"

#include <cstring>
#include <sstream>

namespace {

// Kind codes as the attachment calls take them. Codes 1 and 4 also occur in this file as kinds a
// solid cuboid does not accept.
enum { material = 2, surface = 3, thermal = 5, radiation = 8, exchange = 10 };

TEST(SolidCuboidTest, ADefaultCuboidIsAFullSolidWithoutAttachments)
{
    PRJSolidCuboid cuboid;
    EXPECT_EQ(cuboid.getObjectType(), 1);
    EXPECT_TRUE(cuboid.hasVolume());
    // A solid without material and thermal attribute has code 10; the table further down lists the
    // other combinations.
    EXPECT_EQ(cuboid.getSolidTypeCode(), 10);
    for (int code : {material, surface, thermal, radiation, exchange}) {
        EXPECT_EQ(cuboid.getAttribute(code, 0), nullptr);
        EXPECT_EQ(cuboid.getAttributeState(code, 0), 0);
    }
    // Collapsing takes the volume away, and clearing the collapse has to bring it back.
    cuboid.setCollapse(1, 3);
    EXPECT_FALSE(cuboid.hasVolume());
    cuboid.clearCollapse();
    EXPECT_TRUE(cuboid.hasVolume());
}

TEST(SolidCuboidTest, AcceptsObjectKindsEverywhereAndFaceKindsExceptAtIndexSeven)
{
    PRJSolidCuboid cuboid;
    // The range goes past the six faces on purpose: 0 stands for all faces, 7 is the one index
    // refused for face kinds, and 8 is accepted again. Object kinds ignore the index.
    for (int face = 0; face <= 8; ++face) {
        EXPECT_TRUE(cuboid.acceptsAttachmentKind(material, face));
        EXPECT_TRUE(cuboid.acceptsAttachmentKind(thermal, face));
        for (int code : {surface, radiation, exchange})
            EXPECT_EQ(cuboid.acceptsAttachmentKind(code, face), face != 7) << code << " at " << face;
        EXPECT_FALSE(cuboid.acceptsAttachmentKind(4, face));
        EXPECT_FALSE(cuboid.acceptsAttachmentKind(1, face));
    }
}

TEST(SolidCuboidTest, RefusesNullAndForeignAttributes)
{
    auto resistance = make<PRJResistanceP>();
    PRJSolidCuboid cuboid;
    EXPECT_FALSE(cuboid.attachAttribute(nullptr, 1));
    EXPECT_FALSE(cuboid.attachAttribute(resistance.get(), 0));
    // A refused attribute must not be counted as used, or its count would never return to zero.
    EXPECT_EQ(resistance->getUseCount(), 0);
    EXPECT_FALSE(cuboid.detachAttribute(4, 0));
    EXPECT_EQ(cuboid.getAttribute(4, 0), nullptr);
}

TEST(SolidCuboidTest, FaceAttachmentsFallBackToAllFaces)
{
    auto own = make<PRJRadiationP>();
    auto all = make<PRJRadiationP>();
    PRJSolidCuboid cuboid;
    ASSERT_TRUE(cuboid.attachAttribute(own.get(), 1));
    ASSERT_TRUE(cuboid.attachAttribute(all.get(), 0));
    EXPECT_EQ(cuboid.getAttribute(radiation, 1), own.get());
    // The face holds its own radiation, hence state 1. Face 3 has none and falls back to the
    // all-faces level, hence state 2.
    EXPECT_EQ(cuboid.getAttributeState(radiation, 1), 1);
    EXPECT_EQ(cuboid.getAttribute(radiation, 3), all.get());
    EXPECT_EQ(cuboid.getAttributeState(radiation, 3), 2);
    // Index 0 asks for the all-faces level directly, so this is a hit on the level asked for and
    // not a fallback.
    EXPECT_EQ(cuboid.getAttributeState(radiation, 0), 1);
    ASSERT_TRUE(cuboid.detachAttribute(radiation, 1));
    // Removing the face's own attribute uncovers the one on the all-faces level, which was
    // attached all along.
    EXPECT_EQ(cuboid.getAttribute(radiation, 1), all.get());
    EXPECT_EQ(cuboid.getAttributeState(radiation, 1), 2);
    EXPECT_TRUE(cuboid.hasAttributeAtAnyLevel(radiation));
}

TEST(SolidCuboidTest, IndexSevenIsAllFacesAndHigherIndicesAreTheEmptyLevel)
{
    auto seven = make<PRJSurfExchP>();
    auto far = make<PRJSurfExchP>();
    PRJSolidCuboid cuboid;
    // Attaching at 7 lands on the all-faces level: it is read at index 0 and can be detached
    // there, although acceptsAttachmentKind refuses 7 for this kind.
    ASSERT_TRUE(cuboid.attachAttribute(seven.get(), 7));
    EXPECT_EQ(cuboid.getAttribute(exchange, 0), seven.get());
    ASSERT_TRUE(cuboid.detachAttribute(exchange, 0));
    // An index above 7 has a level of its own. What is stored there is found again at 9 but never
    // serves as a fallback for indices 0 to 7.
    ASSERT_TRUE(cuboid.attachAttribute(far.get(), 9));
    EXPECT_EQ(cuboid.getAttribute(exchange, 9), far.get());
    for (int face = 0; face <= 7; ++face)
        EXPECT_EQ(cuboid.getAttribute(exchange, face), nullptr) << face;
}

TEST(SolidCuboidTest, MaterialIsObjectWideAndALocalOneHidesTheInheritedOne)
{
    auto local = make<PRJMaterialP>();
    auto inherited = make<PRJMaterialP>();
    PRJSolidCuboid cuboid;
    // setMaterial sets the inherited material. It is reported with state 4 and is not counted as a
    // use, unlike one given to attachAttribute.
    cuboid.setMaterial(inherited.get());
    EXPECT_EQ(cuboid.getAttribute(material, 0), inherited.get());
    EXPECT_EQ(cuboid.getAttributeState(material, 0), 4);
    EXPECT_EQ(inherited->getUseCount(), 0);
    // Detaching concerns the local material only. It succeeds with none present and leaves the
    // inherited one in place.
    EXPECT_TRUE(cuboid.detachAttribute(material, 0));
    EXPECT_EQ(cuboid.getAttribute(material, 0), inherited.get());

    ASSERT_TRUE(cuboid.attachAttribute(local.get(), 4));
    EXPECT_EQ(cuboid.getAttribute(material, 0), local.get());
    // Attached at index 4 and read at 0 and 6: material ignores the index, and state 3 tells the
    // local one from the inherited one.
    EXPECT_EQ(cuboid.getAttributeState(material, 6), 3);
    cuboid.detachAttribute(material, 0);
    EXPECT_EQ(cuboid.getAttribute(material, 0), inherited.get());
    cuboid.setMaterial(nullptr);
    EXPECT_EQ(cuboid.getAttribute(material, 0), nullptr);
    EXPECT_EQ(cuboid.getAttributeState(material, 0), 0);
}

TEST(SolidCuboidTest, SurfaceFinishFallsBackToTheMaterialsFinishWithTheMaterialsOrigin)
{
    auto finish = make<PRJSurfaceP>();
    auto faceFinish = make<PRJSurfaceP>();
    auto bare = make<PRJMaterialP>();
    PRJMaterialP::Record record;
    auto finished = std::make_unique<PRJMaterialP>(record, finish.get());
    PRJSolidCuboid cuboid;

    cuboid.setMaterial(bare.get());
    EXPECT_EQ(cuboid.getAttribute(surface, 2), nullptr);
    // The state names the origin of the material even though that material has no finish to offer,
    // so a null attribute can come with a state other than 0.
    EXPECT_EQ(cuboid.getAttributeState(surface, 2), 4);

    cuboid.attachAttribute(finished.get(), 0);
    EXPECT_EQ(cuboid.getAttribute(surface, 2), finish.get());
    // The finish takes over the state of the material that carries it: 3 for a local material,
    // where the inherited one gave 4.
    EXPECT_EQ(cuboid.getAttributeState(surface, 2), 3);

    cuboid.attachAttribute(faceFinish.get(), 2);
    EXPECT_EQ(cuboid.getAttribute(surface, 2), faceFinish.get());
    EXPECT_EQ(cuboid.getAttributeState(surface, 2), 1);
    // A finish on face 2 covers that face alone; face 5 still gets the one from the material.
    EXPECT_EQ(cuboid.getAttribute(surface, 5), finish.get());
}

TEST(SolidCuboidTest, AttachingHoldsOneUseAndReplacingReleasesIt)
{
    auto first = make<PRJRadiationP>();
    auto second = make<PRJRadiationP>();
    {
        // The inner block ends the cuboid's life while both attributes still exist, so the release
        // on destruction can be read from the counts.
        PRJSolidCuboid cuboid;
        cuboid.attachAttribute(first.get(), 5);
        // Attaching the same attribute again at the same face must leave the count at 1, not raise
        // it to 2.
        cuboid.attachAttribute(first.get(), 5);
        EXPECT_EQ(first->getUseCount(), 1);
        cuboid.attachAttribute(second.get(), 5);
        EXPECT_EQ(first->getUseCount(), 0);
        EXPECT_EQ(second->getUseCount(), 1);
        // The second radiation sits on face 5. Detaching at face 3 finds nothing, still returns
        // true, and must not touch the use held on face 5.
        for (int code : {material, surface, thermal, radiation, exchange})
            EXPECT_TRUE(cuboid.detachAttribute(code, 3)) << code;
        EXPECT_EQ(second->getUseCount(), 1);
    }
    EXPECT_EQ(second->getUseCount(), 0);
}

TEST(SolidCuboidTest, SolidTypeCodeFollowsMaterialAndThermalModel)
{
    struct Row {
        bool withMaterial;
        int model;  // -1: no thermal attribute
        int code;
    };
    // Thermal model 1 raises the code by one step: 10 to 11 without a material, 11 to 21 with one.
    // Models 2 and 3 bring a cuboid with material back to 10, and the other models listed leave
    // the code as the material alone sets it.
    const Row rows[] = {{false, -1, 10}, {true, -1, 11}, {false, 1, 11}, {false, 0, 10}, {false, 4, 10},
                        {true, 0, 11},   {true, 1, 21},  {true, 2, 10},  {true, 3, 10},  {true, 4, 11},
                        {true, 6, 11},   {true, 7, 11}};
    for (const Row& row : rows) {
        auto mat = make<PRJMaterialP>();
        // thermalWithModel returns a bare pointer that the caller owns. It is held here, ahead of
        // the cuboid, so that the cuboid is destroyed first.
        std::unique_ptr<PRJThermalP> thermalAttribute(row.model >= 0 ? thermalWithModel(row.model) : nullptr);
        PRJSolidCuboid cuboid;
        if (row.withMaterial)
            cuboid.attachAttribute(mat.get(), 0);
        if (thermalAttribute)
            cuboid.attachAttribute(thermalAttribute.get(), 3);
        EXPECT_EQ(cuboid.getSolidTypeCode(), row.code) << row.withMaterial << " " << row.model;
    }
}

TEST(SolidCuboidTest, GlobalFacesAreCarriedIntoTheCuboidsFrame)
{
    auto high = make<PRJRadiationP>();
    PRJSolidCuboid cuboid;
    cuboid.attachAttribute(high.get(), 1);  // +x of the cuboid
    cuboid.rotate('Z', 90.0);               // +x now faces +y
    // Face 3 is +y. The turn brings the cuboid's own face 1 there, so the global question is
    // answered from local face 1. Global +x is now covered by the cuboid's -y face, which has no
    // radiation.
    EXPECT_EQ(cuboid.getAttributeForGlobalFace(radiation, 3), high.get());
    EXPECT_EQ(cuboid.getAttributeForGlobalFace(radiation, 1), nullptr);
}

TEST(SolidCuboidTest, CopiesAndClonesShareTheAttachmentsWithAUseEach)
{
    auto rad = make<PRJRadiationP>();
    auto mat = make<PRJMaterialP>();
    PRJSolidCuboid cuboid;
    cuboid.attachAttribute(rad.get(), 4);
    cuboid.setMaterial(mat.get());
    std::unique_ptr<PRJTransfObj> clone(cuboid.clone());
    EXPECT_FALSE(clone->hasSameSerial(cuboid));
    EXPECT_EQ(clone->getAttribute(radiation, 4), rad.get());
    EXPECT_EQ(clone->getAttributeState(material, 0), 4);
    // The clone takes a use of its own for the attached radiation, making 2. The inherited
    // material is passed on as well, but uncounted as before.
    EXPECT_EQ(rad->getUseCount(), 2);
    EXPECT_EQ(mat->getUseCount(), 0);
}

TEST(SolidCuboidTest, BlockCorrectionIsReplacedAndRemoved)
{
    PRJSolidCuboid first;
    PRJSolidCuboid second;
    PRJSolidCuboid cuboid;
    EXPECT_TRUE(cuboid.canLinkBlockCorrection());
    cuboid.attachBlockCorrection(&first);
    // The new link replaces the old one without a detach in between, and passing null removes it.
    cuboid.attachBlockCorrection(&second);
    EXPECT_EQ(cuboid.getBlockCorrection(), &second);
    cuboid.attachBlockCorrection(nullptr);
    EXPECT_EQ(cuboid.getBlockCorrection(), nullptr);
}

TEST(SolidCuboidTest, IdentityGivesSerialAndABoundedName)
{
    PRJSolidCuboid source;
    ReferenceIdentity identity;
    source.getIdentity(identity);
    // The name is filled to its last byte, so copying up to a terminator would run past the field.
    // The cuboid has to stop at 32 characters and end the string itself.
    std::memset(identity.name, 'A', sizeof identity.name);  // no terminator
    PRJSolidCuboid cuboid(identity);
    EXPECT_TRUE(cuboid.hasSameSerial(source));
    EXPECT_EQ(std::strlen(cuboid.getName()), 32u);
}

TEST(SolidCuboidTest, AHoledCuboidSheetShowsNoneOfItsOwnProperties)
{
    qardata::HoledCuboidDataSet sheet(nullptr);
    PRJSolidCuboid cuboid;
    cuboid.getData(&sheet);
    // A solid cuboid has no hole data, so after getData these fields must read as not valid
    // instead of showing some default.
    EXPECT_FALSE(sheet.holeDirection.isValid());
    EXPECT_FALSE(sheet.wallThickness.isValid());
    EXPECT_FALSE(sheet.modelingLevel.isValid());
}

TEST(SolidCuboidTest, DumpIsTheCuboidDump)
{
    PRJSolidCuboid cuboid;
    std::ostringstream solid, plain;
    cuboid.dump(solid);
    cuboid.PRJCuboid::dump(plain);
    EXPECT_EQ(solid.str(), plain.str());
}

} // namespace

#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/PRJNotes.h"
#include "smartparts/GOBlockWithHoles.h"

namespace {

TEST(SolidCuboidConversionTest, ABlockWithHolesBecomesACuboidInItsPlace)
{
    auto mat = make<PRJMaterialP>();
    auto finish = make<PRJSurfaceP>();
    auto rad = make<PRJRadiationP>();
    auto exch = make<PRJSurfExchP>();
    auto thermalAttribute = std::unique_ptr<PRJThermalP>(thermalWithModel(1));
    PRJSolidCuboid group;
    PRJGridConstraintP constraint;
    GOBlockWithHoles block;
    block.setName("Block");
    // Size and position are set in the block, then the block is moved by 5 in y. Together they
    // give the global box x 1 to 3, y 5 to 8 and z 0 to 4 that the cuboid must fill in the end.
    block.setBlockSize(CGVector(2.0, 3.0, 4.0));
    block.setBlockPosition(CGVector(1.0, 0.0, 0.0));
    block.translate(0.0, 5.0, 0.0);
    block.attachAttribute(mat.get(), 0);
    block.attachAttribute(finish.get(), 0);
    block.attachAttribute(rad.get(), 2);
    block.attachAttribute(exch.get(), 0);
    block.attachAttribute(thermalAttribute.get(), 0);
    block.attachBlockCorrection(&group);
    block.attachGridConstraint(&constraint, 2);
    block.setNotes(new PRJNotes("kept"));

    PRJSolidCuboid cuboid(block);
    // The cuboid takes over the serial of the block and so its identity, but not its name.
    EXPECT_TRUE(cuboid.hasSameSerial(block));
    EXPECT_STREQ(cuboid.getName(), "");
    EXPECT_EQ(cuboid.getAttribute(material, 0), mat.get());
    EXPECT_EQ(cuboid.getAttributeState(material, 0), 3);
    EXPECT_EQ(cuboid.getAttribute(thermal, 0), thermalAttribute.get());
    EXPECT_EQ(cuboid.getAttribute(radiation, 2), rad.get());
    // The block's radiation was attached to face 2 only and must not spread to other faces, while
    // the exchange attached at index 0 serves face 4 as a fallback.
    EXPECT_EQ(cuboid.getAttribute(radiation, 1), nullptr);
    EXPECT_EQ(cuboid.getAttribute(exchange, 4), exch.get());
    // State 3 is the origin of the material. Had the block's finish been carried over to the
    // all-faces level, face 1 would report 2.
    EXPECT_EQ(cuboid.getAttributeState(surface, 1), 3);  // only the material's finish
    EXPECT_EQ(cuboid.getBlockCorrection(), &group);
    EXPECT_EQ(cuboid.getGridConstraint(2, 3 & constraint.getStatus()), &constraint);
    ASSERT_NE(cuboid.getNotes(), nullptr);
    // The notes are a separate object, not a pointer shared with the block.
    EXPECT_NE(cuboid.getNotes(), block.getNotes());
    EXPECT_TRUE(nearBox(cuboid.getGlobalBox(), 1, 3, 5, 8, 0, 4));
}

TEST(SolidCuboidConversionTest, AnInheritedMaterialAndACollapseAreHandled)
{
    auto mat = make<PRJMaterialP>();
    GOBlockWithHoles block;
    block.setMaterial(mat.get());
    block.setCollapse(3, 1);
    PRJSolidCuboid cuboid(block);
    // A material the block merely inherits is not carried over, in contrast to one attached to it,
    // which arrives with state 3.
    EXPECT_EQ(cuboid.getAttribute(material, 0), nullptr);
    EXPECT_EQ(cuboid.getCollapsedTo(), 3);
    EXPECT_EQ(cuboid.getCollapseDirection(), 1);
}

} // namespace
