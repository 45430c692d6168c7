/*
 * Checks the square diffuser, which expands into one fixed flow jet per active face and splits its
 * volume flow over them. Size, face switches, flow and jet angle come from the diffuser's record,
 * and the jets are derived from it on expansion. Resizing or switching a face makes a rebuild
 * necessary, while a change of flow alone leaves the model as it is. The tests read jets back
 * through their own records, or through their boxes and directions in the diffuser's space.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "datasets/object/SquareDiffuserDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "smartparts/GOFixedFlow.h"
#include "smartparts/GOSquareDiffuser.h"
#include "tests/smartparts/datacentre/DataCentreFixtures.h"

namespace {

using datacentre::geometryOf;

// The arguments name the high face first, but the record stores x low at 80 before x high at 84,
// and y high at 88 before y low at 92. The box is 0.6 by 0.6 by 0.1, so a side face has an area of
// 0.06, and the flow is 0.24.
SquareDiffuserRecord diffuserRecord(bool xHigh, bool xLow, bool yHigh, bool yLow, float angle = 0.0f) {
    SquareDiffuserRecord record;
    record.setFloat(56, 0.6f);
    record.setFloat(60, 0.6f);
    record.setFloat(64, 0.1f);
    record.setUInt32(80, xLow);
    record.setUInt32(84, xHigh);
    record.setUInt32(88, yHigh);
    record.setUInt32(92, yLow);
    record.setFloat(96, 0.24f);
    record.setFloat(100, angle);
    return record;
}

float velocityOf(const GOFixedFlow& jet) {
    FixedFlowRecord record;
    jet.getRecord(record);
    return record.getFloat(80);
}

TEST(SquareDiffuser, FourJetsShareTheFlowEvenly) {
    GOSquareDiffuser diffuser(geometryOf("D", 31), diffuserRecord(true, true, true, true), nullptr);
    EXPECT_EQ(diffuser.countPrimitives(), 4u);
    ASSERT_EQ(diffuser.expand(), 1);
    ASSERT_EQ(datacentre::childrenOf(diffuser).size(), 4u);
    // The order must follow the values of Face, because the loop below casts its index to that
    // type.
    const char* names[] = {"X-High Jet", "X-Low Jet", "Y-High Jet", "Y-Low Jet"};
    for (int face = 0; face < 4; ++face) {
        GOFixedFlow* jet = diffuser.getJet(static_cast<GOSquareDiffuser::Face>(face));
        ASSERT_NE(jet, nullptr);
        EXPECT_STREQ(jet->getName(), names[face]);
        // Four faces of 0.6 by 0.1 make 0.24 of area, and the flow of 0.24 over it gives a
        // velocity of 1.
        EXPECT_NEAR(velocityOf(*jet), 1.0f, 1e-6f);
        EXPECT_EQ(jet->isValid(), 1u);
    }
    GOFixedFlow* xJet = diffuser.getJet(GOSquareDiffuser::XHigh);
    // Sizes are in the jet's own axes. On an x face the diffuser's height of 0.1 is the jet's x
    // size, while on a y face it is the y size, so the two kinds are turned differently.
    EXPECT_EQ(xJet->getSizeX(), static_cast<double>(0.1f));
    EXPECT_EQ(xJet->getSizeY(), static_cast<double>(0.6f));
    GOFixedFlow* yJet = diffuser.getJet(GOSquareDiffuser::YLow);
    EXPECT_EQ(yJet->getSizeX(), static_cast<double>(0.6f));
    EXPECT_EQ(yJet->getSizeY(), static_cast<double>(0.1f));
}

TEST(SquareDiffuser, EachJetLiesOnItsFaceFacingOut) {
    GOSquareDiffuser diffuser(geometryOf("D", 31), diffuserRecord(true, true, true, true), nullptr);
    ASSERT_EQ(diffuser.expand(), 1);
    // normalAxis is 1 for x and 2 for y. flatAt is where the face lies on that axis: 0.6 for a
    // high face, 0 for a low one.
    struct Expect {
        GOSquareDiffuser::Face face;
        int normalAxis;
        double flatAt;
    } cases[] = {{GOSquareDiffuser::XHigh, 1, 0.6}, {GOSquareDiffuser::XLow, 1, 0.0},
                 {GOSquareDiffuser::YHigh, 2, 0.6}, {GOSquareDiffuser::YLow, 2, 0.0}};
    for (const Expect& e : cases) {
        GOFixedFlow* jet = diffuser.getJet(e.face);
        EXPECT_EQ(jet->getGlobalAxis(3), e.normalAxis) << e.face;
        const QARDoubleBox box = jet->getParentBox();
        const double low = e.normalAxis == 1 ? box.xmin : box.ymin;
        const double high = e.normalAxis == 1 ? box.xmax : box.ymax;
        // A jet is flat along its normal, so the low and high ends of its box must both fall on
        // the face.
        EXPECT_NEAR(low, e.flatAt, 1e-6) << e.face;
        EXPECT_NEAR(high, e.flatAt, 1e-6) << e.face;
        EXPECT_NEAR(box.zmin, 0.0, 1e-6) << e.face;
        EXPECT_NEAR(box.zmax, 0.1, 1e-6) << e.face;
        // The jet's own +z points out of the box.
        const CGVector out = jet->transformDirectionByRelative(CGVector(0.0, 0.0, 1.0));
        const double along = e.normalAxis == 1 ? out.x : out.y;
        // Outward means +1 for a face at 0.6 and -1 for a face at 0. A jet placed correctly but
        // turned inward would pass the box checks and fail here.
        EXPECT_NEAR(along, e.flatAt > 0.0 ? 1.0 : -1.0, 1e-9) << e.face;
    }
}

TEST(SquareDiffuser, OneActiveFaceCarriesTheWholeFlow) {
    GOSquareDiffuser diffuser(diffuserRecord(true, false, false, false), nullptr);
    ASSERT_EQ(diffuser.expand(), 1);
    ASSERT_EQ(datacentre::childrenOf(diffuser).size(), 1u);
    ASSERT_NE(diffuser.getJet(GOSquareDiffuser::XHigh), nullptr);
    EXPECT_EQ(diffuser.getJet(GOSquareDiffuser::XLow), nullptr);
    // One face of 0.06 takes all of the 0.24, so the velocity is 4, four times that of the even
    // split.
    EXPECT_NEAR(velocityOf(*diffuser.getJet(GOSquareDiffuser::XHigh)), 0.24f / 0.06f, 1e-5f);
}

TEST(SquareDiffuser, TheJetAngleTurnsTheDirectionBeyondATinyAngle) {
    // An angle of 0.0005 counts as straight: the direction switch at 116 stays 0 and the direction
    // keeps a z part of exactly 1.
    GOSquareDiffuser straight(diffuserRecord(true, false, false, false, 0.0005f), nullptr);
    ASSERT_EQ(straight.expand(), 1);
    FixedFlowRecord record;
    straight.getJet(GOSquareDiffuser::XHigh)->getRecord(record);
    EXPECT_EQ(record.getUInt32(116), 0u);
    EXPECT_EQ(record.getFloat(128), 1.0f);
    GOSquareDiffuser angled(diffuserRecord(true, false, false, false, 45.0f), nullptr);
    ASSERT_EQ(angled.expand(), 1);
    angled.getJet(GOSquareDiffuser::XHigh)->getRecord(record);
    EXPECT_EQ(record.getUInt32(116), 1u);
    EXPECT_NEAR(record.getFloat(120), 0.7071068f, 1e-6f);
    EXPECT_EQ(record.getFloat(124), 0.0f);
    EXPECT_NEAR(record.getFloat(128), -0.7071068f, 1e-6f);
}

TEST(SquareDiffuser, NoActiveFaceOrNoAreaBuildsQuietly) {
    GOSquareDiffuser none(diffuserRecord(false, false, false, false), nullptr);
    EXPECT_EQ(none.expand(), 1);
    EXPECT_TRUE(datacentre::childrenOf(none).empty());
    SquareDiffuserRecord flat = diffuserRecord(true, false, false, false);
    // A height of 0 leaves the face without area. The velocity is then set to 0 instead of
    // dividing by zero, and the jet is still built but reports itself invalid.
    flat.setFloat(64, 0.0f);
    GOSquareDiffuser thin(flat, nullptr);
    ASSERT_EQ(thin.expand(), 1);
    EXPECT_EQ(velocityOf(*thin.getJet(GOSquareDiffuser::XHigh)), 0.0f);
    EXPECT_EQ(thin.getJet(GOSquareDiffuser::XHigh)->isValid(), 0u);
}

TEST(SquareDiffuser, TheRecordHandedOutCarriesTheCurrentIdentityAndAmbient) {
    SquareDiffuserRecord in = diffuserRecord(true, true, false, false);
    // Fills bytes 112 to 163 with a pattern, so that zeros found at 112 to 128 must have been
    // written by getRecord. There is no ambient, hence the zeros.
    std::memset(in.data() + 112, 0x5a, 52);
    GOSquareDiffuser diffuser(geometryOf("D", 31), in, nullptr);
    diffuser.setName("Ceiling");
    SquareDiffuserRecord out;
    diffuser.getRecord(out);
    for (std::size_t at = 112; at <= 128; ++at) EXPECT_EQ(out.data()[at], 0) << at;
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "Ceiling");
    // The identity and ambient go into the copy handed out. The stored record keeps the bytes it
    // was given.
    EXPECT_EQ(diffuser.getStoredRecord().data()[112], 0x5a);
}

TEST(SquareDiffuser, ResizeStoresAbsoluteSizes) {
    GOSquareDiffuser diffuser(diffuserRecord(true, true, true, true), nullptr);
    ASSERT_EQ(diffuser.expand(), 1);
    // Negative sizes lose their sign, so -1, 2, -3 are stored as 1, 2, 3. The jets no longer
    // match, so the expansion is dropped.
    diffuser.applySize(CGVector(-1.0, 2.0, -3.0));
    EXPECT_EQ(diffuser.getStoredRecord().getFloat(56), 1.0f);
    EXPECT_EQ(diffuser.getStoredRecord().getFloat(60), 2.0f);
    EXPECT_EQ(diffuser.getStoredRecord().getFloat(64), 3.0f);
    EXPECT_EQ(diffuser.isExpanded(), 0u);
    EXPECT_EQ(diffuser.isValid(), 1u);
}

TEST(SquareDiffuser, ANewAmbientWaitsForTheNextExpansion) {
    PRJAmbientP::Record record;
    PRJAmbientP ambient(record);
    GOSquareDiffuser diffuser(diffuserRecord(true, false, false, false), nullptr);
    ASSERT_EQ(diffuser.expand(), 1);
    diffuser.setAmbient(&ambient);
    EXPECT_EQ(diffuser.getJet(GOSquareDiffuser::XHigh)->getAmbient(), nullptr);
    // Sets the size the diffuser already has. The point is to drop the expansion, so that expand
    // builds jets which take up the new ambient.
    diffuser.applySize(CGVector(0.6, 0.6, 0.1));
    ASSERT_EQ(diffuser.expand(), 1);
    EXPECT_EQ(diffuser.getJet(GOSquareDiffuser::XHigh)->getAmbient(), &ambient);
    // The jets refer to the ambient too, so they go first and the diffuser's own link after them.
    diffuser.clearPrimitives();
    diffuser.clearAmbient();
}

TEST(SquareDiffuser, SheetEditsOfFlowKeepTheJetsAndOfFacesRebuild) {
    datacentre::RecordingNotifier host;
    GOSquareDiffuser diffuser(diffuserRecord(true, true, true, true), nullptr);
    ASSERT_EQ(diffuser.expand(), 1);
    qardata::SquareDiffuserDataSet edited(&host);
    qardata::SquareDiffuserDataSet previous(&host);
    diffuser.getData(&edited);
    bool on = false;
    ASSERT_TRUE(edited.x0Low.getValue(on));
    EXPECT_TRUE(on);
    EXPECT_FALSE(edited.size.isValid());
    edited.volumeFlowRate.setValue(0.5);
    qardata::DataChangeRecord flowOnly;
    diffuser.setData(&edited, &previous, flowOnly);
    EXPECT_TRUE(flowOnly.isValuesChanged());
    // The new flow is noted as a changed value but not as a changed model, which is what sets it
    // apart from the face edit further down.
    EXPECT_FALSE(flowOnly.isModelChanged());
    EXPECT_EQ(diffuser.getStoredRecord().getFloat(96), 0.5f);
    double old = 0.0;
    ASSERT_TRUE(previous.volumeFlowRate.getModifiedValue(old));
    EXPECT_EQ(old, static_cast<double>(0.24f));

    // Fresh sheets keep the flow edit above out of this one, so the model change can come from the
    // face switch alone.
    qardata::SquareDiffuserDataSet faces(&host);
    qardata::SquareDiffuserDataSet before(&host);
    diffuser.getData(&faces);
    faces.y0Low.setValue(false);
    qardata::DataChangeRecord changes;
    diffuser.setData(&faces, &before, changes);
    EXPECT_TRUE(changes.isModelChanged());
    EXPECT_EQ(diffuser.getStoredRecord().getUInt32(92), 0u);
    EXPECT_EQ(diffuser.countPrimitives(), 3u);
}

TEST(SquareDiffuser, BuildingJetsInPlaceRefreshesTheSlots) {
    GOSquareDiffuser diffuser(diffuserRecord(true, true, false, false), nullptr);
    // Called directly, without expand, so the test holds the jets itself and can follow one slot
    // across two builds.
    diffuser.buildJets(diffuserRecord(true, true, false, false));
    GOFixedFlow* kept = diffuser.getJet(GOSquareDiffuser::XHigh);
    ASSERT_NE(kept, nullptr);
    diffuser.buildJets(diffuserRecord(true, false, false, false, 30.0f));
    // The same address shows that the jet was refreshed in place, and the angle switch at 116
    // shows that it took the new record. The low face is now off, so its slot has to be null.
    EXPECT_EQ(diffuser.getJet(GOSquareDiffuser::XHigh), kept);
    EXPECT_EQ(diffuser.getJet(GOSquareDiffuser::XLow), nullptr);
    FixedFlowRecord record;
    kept->getRecord(record);
    EXPECT_EQ(record.getUInt32(116), 1u);
    EXPECT_STREQ(kept->getName(), "X-High Jet");
    delete kept; // loose jets are the caller's
}

} // namespace
