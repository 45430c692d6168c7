#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "grid/GenSolGridVisitor.h"
#include "grid/GridSpace.h"
#include "grid/PRJGridList.h"
#include "grid/PRJKeyPointList.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/objects/PRJSolidCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "pcbpowermap/FaceDataGrid.h"
#include "pcbpowermap/Net.h"
#include "tests/support/SmallPowerMap.h"

namespace {

namespace fs = std::filesystem;

// The geometry of an object in place, with an identity transform.
PRJTransfObjRecord placed() {
    PRJTransfObjRecord record;
    PRJSolidCuboid().getGeometryRecord(record, false);
    record.clearSerial();
    return record;
}

// A net object with its power map, one layer child and the vias child.
struct Net {
    Net() {
        dir = fs::temp_directory_path() / ("qar_netkeys_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const fs::path file = dir / "vcc.csv";
        std::ofstream(file) << smallPowerMap;
        PRJTransfObjRecord geometry = placed();
        // The net reads no file of its own; its map is loaded below.
        PRJZRNetRecord record;
        record.setDataFileName("XML_IMPORT");
        ::testing::internal::CaptureStdout();
        net = std::make_unique<PRJZRNet>(geometry, record, dir.c_str());
        net->loadNet(file.string());
        ::testing::internal::GetCapturedStdout();
        layer = new PRJZRNetLayer(placed());
        vias = new PRJZRNetVias(placed());
        net->addChild(layer);
        net->addChild(vias);
    }
    ~Net() { fs::remove_all(dir); }

    fs::path dir;
    std::unique_ptr<PRJZRNet> net;
    PRJZRNetLayer* layer = nullptr;
    PRJZRNetVias* vias = nullptr;
};

// The key points and root space of a grid over [-1, 1]^3 and the pass-1
// walk over the net.
struct Grid {
    void run(PRJZRNet& net, std::uint32_t pass = 1) {
        GenSolGridVisitor visitor(&root, &keys, false, false, pass, nullptr);
        net.accept(visitor);
    }
    bool has(int axis, double position) const {
        const PRJGridList& l = keys.list(axis);
        for (std::uint32_t i = 0; i < l.numEntries(); ++i)
            if (std::fabs(l.positionAt(i) - position) < 1e-6) return true;
        return false;
    }
    std::uint32_t count(int axis) const { return keys.list(axis).numEntries(); }

    float lines[2] = {-1.0f, 1.0f};
    PRJKeyPointList keys{lines, 2, lines, 2, lines, 2, false};
    GridSpace root{QARDoubleBox(-1, 1, -1, 1, -1, 1, 0, 3), nullptr, 0};
};

TEST(NetKeyPointsTest, LayersTracesAndViasBecomeKeyPointsAndTheNetKeepsACopy) {
    Net n;
    ASSERT_NE(n.net->getNet(), nullptr);
    Grid grid;
    grid.run(*n.net);
    const zr::net& map = *n.net->getNet();
    const double dx = map.getDx(), dy = map.getDy();

    for (int column = 0; column <= 3; ++column) EXPECT_TRUE(grid.has(1, column * dx)) << column;
    for (int row = 0; row <= 2; ++row) EXPECT_TRUE(grid.has(2, row * dy)) << row;
    const zr::layer* top = n.layer->getLayer();
    ASSERT_NE(top, nullptr);
    const double z0 = n.net->getNetGlobalBox().zmin;
    EXPECT_TRUE(grid.has(3, z0 + top->getOffset()));
    EXPECT_TRUE(grid.has(3, z0 + top->getOffset() + top->getThickness()));
    double lo[2], hi[2];
    map.getVias().front()->getBox2D(lo, hi);
    EXPECT_TRUE(grid.has(1, lo[0]));
    EXPECT_TRUE(grid.has(1, hi[0]));
    EXPECT_TRUE(grid.has(2, lo[1]));
    EXPECT_TRUE(grid.has(2, hi[1]));
    const PRJKeyPointList* kept = n.net->getKeyPointList();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, grid.keys);
}

TEST(NetKeyPointsTest, ANetTurnedAboutZPutsItsColumnsOntoY) {
    Net n;
    n.net->rotate('z', 90.0);
    Grid grid;
    grid.run(*n.net);
    const zr::net& map = *n.net->getNet();
    const QARDoubleBox box = n.net->getNetGlobalBox();
    // Net x runs along global y: the columns land on the y list from the
    // box's low y, and the rows on the x list, counted from its far end.
    for (int column = 0; column <= 3; ++column)
        EXPECT_TRUE(grid.has(2, static_cast<float>(column * map.getDx()) + box.ymin)) << column;
    EXPECT_TRUE(grid.has(1, box.xmin));  // row 2 of 2 on the reversed axis: the origin itself
    EXPECT_TRUE(grid.has(1, box.xmax));
}

TEST(NetKeyPointsTest, PassZeroOnlyRegistersTheNetAndANetWithoutMapAddsNothing) {
    {
        Net n;
        Grid grid;
        grid.run(*n.net, 0);
        EXPECT_EQ(grid.count(1), 2u);
        EXPECT_EQ(n.net->getKeyPointList(), nullptr);
    }
    {
        PRJTransfObjRecord geometry = placed();
        PRJZRNetRecord record;
        record.setDataFileName("XML_IMPORT");
        ::testing::internal::CaptureStdout();
        PRJZRNet empty(geometry, record, "/nonexistent");
        ::testing::internal::GetCapturedStdout();
        Grid grid;
        grid.run(empty);
        EXPECT_EQ(grid.count(1), 2u);
        EXPECT_EQ(grid.count(3), 2u);
        EXPECT_EQ(empty.getKeyPointList(), nullptr);
    }
}

} // namespace

namespace {

// A transform without scale (an all-zero geometry) leaves every net axis
// unmapped: the z list then takes the points of all three.
TEST(NetKeyPointsTest, ANetWithoutUsableScaleSendsEverythingToTheZList) {
    Net n;
    PRJTransfObjRecord zero;
    ::testing::internal::CaptureStdout();
    PRJZRNetRecord record;
    record.setDataFileName("XML_IMPORT");
    PRJZRNet flat(zero, record, n.dir.c_str());
    flat.loadNet((n.dir / "vcc.csv").string());
    ::testing::internal::GetCapturedStdout();
    flat.addChild(new PRJZRNetLayer(placed()));
    Grid grid;
    grid.run(flat);
    EXPECT_EQ(grid.count(1), 2u);
    EXPECT_EQ(grid.count(2), 2u);
    EXPECT_GT(grid.count(3), 2u);
}

} // namespace
