#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/attributes/PRJGridConstraintP.h"
#include "smartparts/GOSlopingPlate.h"
#include "tests/config/ConfigEnvironment.h"
#include "tests/support/RecordingKeyPoints.h"

namespace {

SlopingPlateRecord plateRecord(double length, double angle, double thickness, std::uint32_t level) {
    SlopingPlateRecord r;
    auto putF = [&r](std::size_t at, double v) { r.setFloat(at, static_cast<float>(v)); };
    putF(56, 1.0);
    putF(60, length);
    putF(64, thickness);
    putF(72, angle);
    r.setUInt32(80, level);
    return r;
}

std::vector<PRJTransfObj*> piecesOf(GOSlopingPlate& part) {
    std::vector<PRJTransfObj*> out;
    part.getChildren(out);
    return out;
}

bool sameBox(const QARDoubleBox& a, const QARDoubleBox& b) {
    return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax && a.zmin == b.zmin &&
           a.zmax == b.zmax;
}

bool inEndFamily(const std::string& name, bool yFamily) {
    const char* a = yFamily ? "HighY" : "HighZ";
    const char* b = yFamily ? "LowY" : "LowZ";
    return name.find(a) != std::string::npos || name.find(b) != std::string::npos;
}

using SlopingPlateRealisation = ProductFixture;

TEST_F(SlopingPlateRealisation, WithoutRealisationAThickPlateStandsForItselfByItsFaces) {
    configure({{"NotRealiseSlopingBlocks", "True"}});
    ASSERT_EQ(ProductConfig::instance().notRealiseSlopingBlocks(), 1);
    GOSlopingPlate thick(plateRecord(1, 30, 0.2, 0));
    ASSERT_EQ(thick.isValid(), 1u);
    EXPECT_EQ(thick.expand(), 0);
    EXPECT_TRUE(piecesOf(thick).empty());
    EXPECT_EQ(thick.getGridConstraintY(), nullptr);
    RecordingKeyPoints log;
    thick.visitGridConstraint(&log, nullptr);
    ASSERT_EQ(log.boxes.size(), 2u);
    EXPECT_TRUE(sameBox(log.boxes[0], thick.getBottomFaceBox()));
    EXPECT_TRUE(sameBox(log.boxes[1], thick.getTopFaceBox()));
    EXPECT_EQ(log.owners[0], &thick);
    EXPECT_EQ(log.owners[1], &thick);
    EXPECT_GT(log.boxes[1].zmax - log.boxes[1].zmin, 0.0);

    // A thin plate is realised as ever, and has no faces of its own to give.
    GOSlopingPlate thin(plateRecord(1, 30, 0.0, 1));
    EXPECT_EQ(thin.expand(), 1);
    EXPECT_EQ(piecesOf(thin).size(), 1u);
    RecordingKeyPoints thinLog;
    thin.visitGridConstraint(&thinLog, nullptr);
    ASSERT_EQ(thinLog.boxes.size(), 2u);
    for (const QARDoubleBox& box : thinLog.boxes) {
        EXPECT_EQ(box.xmax - box.xmin, 0.0);
        EXPECT_EQ(box.zmax - box.zmin, 0.0);
    }
}

TEST_F(SlopingPlateRealisation, SwitchingRealisationOffLeavesBuiltPiecesAlone) {
    configure({{"NotRealiseSlopingBlocks", "False"}});
    GOSlopingPlate thick(plateRecord(1, 30, 0.2, 0));
    ASSERT_EQ(thick.expand(), 1);
    ASSERT_EQ(piecesOf(thick).size(), 13u);
    RecordingKeyPoints realised;
    thick.visitGridConstraint(&realised, nullptr);
    ASSERT_EQ(realised.boxes.size(), 1u) << "the plate's own box, as any object's";
    EXPECT_TRUE(sameBox(realised.boxes[0], thick.getAngledGlobalBox()));

    configure({{"NotRealiseSlopingBlocks", "True"}});
    thick.setExpanded(0);
    EXPECT_EQ(thick.expand(), 0);
    EXPECT_EQ(piecesOf(thick).size(), 13u) << "nothing is cleared";
}

// The prisms outside the end family carry the constraint made from the
// step's height on their first local axis (direction 1) and the one made
// from its width on their second (direction 2); their third axis, the
// plate's width, carries none, nor do the cuboids and the end family. A
// step prism's section lies in the plate's y-z plane with its first axis
// along y. In a plate without steps the constrained prisms are the two Y
// end prisms, which lie turned: direction 1 is then the plate's z (both
// constraints have the same size there).
TEST_F(SlopingPlateRealisation, StepPrismsCarryTheirConstraintsOnYAndZ) {
    struct Row {
        double length, angle, thickness;
        bool yEndFamily;
        int axisOfDirection1, axisOfDirection2;
    } rows[] = {{1, 30, 0.2, true, 2, 3}, {1, 45, 1, false, 3, 2}};
    for (const Row& row : rows) {
        GOSlopingPlate part(plateRecord(row.length, row.angle, row.thickness, 0));
        ASSERT_EQ(part.expand(), 1);
        PRJGridConstraintP* y = part.getGridConstraintY();
        PRJGridConstraintP* z = part.getGridConstraintZ();
        ASSERT_NE(y, nullptr);
        ASSERT_NE(z, nullptr);
        const int mask = static_cast<int>(y->getStatus() & 3);
        int constrained = 0;
        for (PRJTransfObj* piece : piecesOf(part)) {
            const std::string name = piece->getName();
            const bool carries = piece->getObjectType() == 2 && !inEndFamily(name, row.yEndFamily);
            EXPECT_EQ(piece->getGridConstraint(1, mask), carries ? y : nullptr) << name;
            EXPECT_EQ(piece->getGridConstraint(2, mask), carries ? z : nullptr) << name;
            EXPECT_EQ(piece->getGridConstraint(3, mask), nullptr) << name;
            constrained += carries;
            if (carries) {
                EXPECT_EQ(piece->getGlobalAxis(1), row.axisOfDirection1) << name;
                EXPECT_EQ(piece->getGlobalAxis(2), row.axisOfDirection2) << name;
                EXPECT_EQ(piece->getGlobalAxis(3), 1) << name;
            }
        }
        EXPECT_GT(constrained, 0) << row.angle;
    }
}

TEST_F(SlopingPlateRealisation, APlateWithoutStepsSizesBothConstraintsByItsThickness) {
    GOSlopingPlate part(plateRecord(1, 45, 1, 0));
    ASSERT_EQ(part.expand(), 1);
    const float third = static_cast<float>(1.0 / 3.0);
    float v = 0;
    std::memcpy(&v, part.getGridConstraintZ()->getStoredRecord() + 76, 4);
    EXPECT_EQ(v, third);
    std::memcpy(&v, part.getGridConstraintZ()->getStoredRecord() + 64, 4);
    EXPECT_FLOAT_EQ(v, 0.1f * third);
    std::memcpy(&v, part.getGridConstraintY()->getStoredRecord() + 76, 4);
    EXPECT_EQ(v, third);
    std::memcpy(&v, part.getGridConstraintY()->getStoredRecord() + 64, 4);
    EXPECT_EQ(v, 0.0f);
}

} // namespace
