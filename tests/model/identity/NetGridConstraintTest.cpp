/*
 * Checks that a printed circuit net gets grid constraints derived from its own cell sizes, one
 * shared by the two in-plane axes and one for the thickness. The fixture writes a small net file
 * into a temporary project folder, and each test loads a net from it and runs the creation call.
 * The tests then compare the project's constraint count and look up the constraint held on each
 * axis. A direction that already has a constraint must keep it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "model/assemblies/PRJZRNet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/ProjectAttributeLists.h"
#include "pcbpowermap/Net.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

namespace fs = std::filesystem;

struct NetConstraints : TreeFixture {
    fs::path dir;
    // The folder name contains the process id and the test name, so tests running side by side do
    // not share files. Anything left under the same name by an earlier run is removed first.
    NetConstraints() {
        dir = fs::temp_directory_path() / ("qar_identity_net_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "PDProject");
        fs::create_directories(dir / "PDTemp");
        std::ostringstream m;
        // The net has two layers and a grid of 2 by 1 cells, with dx = 0.002 smaller than dy =
        // 0.004. The sizes differ so that the in-plane test can tell which of the two was used.
        m << "Net \"VCC\"\nLayerCount = 2\nLayer: 0,\"Bottom\",0,0.01\nLayer: 1,\"Top\",0.05,0.01\n"
          << "X_offset = 0\nY_offset = 0\nDx = 0.002\nDy = 0.004\nN_x = 2\nN_y = 1\nLayer = 1\nRow 0: 0.5,0.5\n";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any net is loaded from it.
        std::ofstream(dir / "PDProject" / "vcc.csv") << m.str();
    }
    ~NetConstraints() override { fs::remove_all(dir); }

    // The caller owns the net, which does not become part of the project tree. Output printed
    // while it loads is captured and dropped to keep the test log readable.
    std::unique_ptr<PRJZRNet> makeNet() {
        PRJTransfObjRecord geometry;
        PRJZRNetRecord record;
        record.setText(PRJZRNetRecord::Name, PRJZRNetRecord::nameSize, "board");
        record.setDataFileName("vcc.csv");
        testing::internal::CaptureStdout();
        auto made = std::make_unique<PRJZRNet>(geometry, record, dir.c_str());
        testing::internal::GetCapturedStdout();
        return made;
    }
    // List 11 holds the grid constraints. The same number is passed when a test attaches one by
    // hand.
    std::size_t constraintCount() const { return project.getAttributeLists()->list(11)->size(); }
    int mask() const { return static_cast<int>(getProductFeatureMasks().analysis); }
};

TEST_F(NetConstraints, InPlaneAndThroughThicknessConstraintsOnce) {
    std::unique_ptr<PRJZRNet> net = makeNet();
    ASSERT_TRUE(net->getNet());
    const std::size_t before = constraintCount();
    // Three axes need only two new constraints, because axes 1 and 2 share the one named VCC_xy,
    // as the pointer comparison below shows.
    project.createNetGridConstraints(net.get());
    ASSERT_EQ(constraintCount(), before + 2);
    PRJGridConstraintP* xy = net->getGridConstraint(1, mask());
    ASSERT_NE(xy, nullptr);
    EXPECT_STREQ(xy->getName(), "VCC_xy");
    EXPECT_EQ(net->getGridConstraint(2, mask()), xy);
    PRJGridConstraintP::Record record;
    xy->getRecord(record);
    // Half the smaller cell size (dx here), in the net's own length unit.
    EXPECT_FLOAT_EQ(record.getFloat(64), 0.5f * net->getNet()->getDx());
    EXPECT_EQ(record.getUInt32(152), 1u);
    PRJGridConstraintP* z = net->getGridConstraint(3, mask());
    ASSERT_NE(z, nullptr);
    EXPECT_STREQ(z->getName(), "VCC_z");
    z->getRecord(record);
    // The thickness constraint follows the same rule as the in-plane one: half of the net's
    // smallest size in z.
    EXPECT_FLOAT_EQ(record.getFloat(64), 0.5f * net->getNet()->getMinZSize());

    // On a second run every axis already has a constraint, so the list does not grow.
    project.createNetGridConstraints(net.get());
    EXPECT_EQ(constraintCount(), before + 2);
    // The net is destroyed at the end of the test while the constraints remain in the project's
    // lists, so the two are separated first.
    for (int axis = 1; axis <= 3; ++axis) net->detachGridConstraint(axis, mask());
}

TEST_F(NetConstraints, ADirectionWithAConstraintKeepsIt) {
    std::unique_ptr<PRJZRNet> net = makeNet();
    ASSERT_TRUE(net->getNet());
    PRJGridConstraintP own;
    // The constraint's status is set to the same mask that the lookups pass, so that it counts for
    // them.
    own.setStatus(mask());
    project.attachAttribute(net.get(), &own, 11, 0, 3);
    const std::size_t before = constraintCount();
    project.createNetGridConstraints(net.get());
    // The count still rises by two although axis 3 keeps its own constraint. The list size alone
    // therefore does not show what was attached, and the next line checks the axis itself.
    EXPECT_EQ(constraintCount(), before + 2);
    EXPECT_EQ(net->getGridConstraint(3, mask()), &own);
    // own is a local declared after the net, so it is destroyed first. Without the detach the net
    // would be left pointing at a dead object.
    for (int axis = 1; axis <= 3; ++axis) net->detachGridConstraint(axis, mask());
}

}  // namespace
