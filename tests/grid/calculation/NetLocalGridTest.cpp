// A localized grid around a power-map net: the net's own key points (layer
// spans, trace points, via bounds) refine it, whoever else's points the
// net's key-point list also carries.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "grid/GridCalculation.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "core/PRJTransfObjRecord.h"
#include "pcbpowermap/FaceDataGrid.h"
#include "pcbpowermap/Net.h"
#include "tests/grid/calculation/CalculationSupport.h"
#include "tests/model/setup/DistinctSerials.h"
#include "tests/support/SmallPowerMap.h"

namespace {

namespace fs = std::filesystem;

// Takes the placement record from a temporary cuboid whose corner is at (x, y, z). The cuboid is
// deleted before the return, and the serial is cleared so that the net, the layer and the vias
// made from such records do not carry the cuboid's identity.
PRJTransfObjRecord placedAt(double x, double y, double z) {
    auto* source = new PRJSolidCuboid(qarserial(), CGVector(x, y, z), CGVector(1, 1, 1));
    PRJTransfObjRecord record;
    source->getGeometryRecord(record, false);
    delete source;
    record.clearSerial();
    return record;
}

// Scans the whole axis list, with axis 1, 2 or 3 for x, y or z. The absolute tolerance absorbs the
// rounding between stored line positions and the sums the test computes.
bool hasLine(PRJGrid* grid, int axis, double position) {
    PRJGridList* list = grid->axisList(axis);
    for (std::uint32_t i = 0; i < list->numEntries(); ++i)
        if (std::fabs(list->position(i) - position) < 1e-5) return true;
    return false;
}

TEST(NetLocalGrid, TheNetsLayerTraceAndViaPointsRefineItsLocalizedGrid) {
    DistinctSerials serials;
    // The process id keeps test processes that run at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("qar_netlocal_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "vcc.csv";
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and
    // closed before loadNet opens the file.
    std::ofstream(file) << smallPowerMap;

    CalcMessages messages;
    Project project{PRJGeometricModel::standardModel};
    PRJAssembly* root = project.getPRJGeometricModel()->getRootAssembly();
    PRJZRNetRecord record;
    record.setDataFileName("XML_IMPORT");
    ::testing::internal::CaptureStdout();
    auto* net = new PRJZRNet(placedAt(0.2, 0.2, 0.2), record, dir.c_str());
    const bool loaded = net->loadNet(file.string());
    ::testing::internal::GetCapturedStdout();
    // Asserted only after the capture has ended: a failing ASSERT returns from the test at once
    // and would otherwise leave stdout captured.
    ASSERT_TRUE(loaded);
    auto* layer = new PRJZRNetLayer(placedAt(0, 0, 0));
    auto* vias = new PRJZRNetVias(placedAt(0, 0, 0));
    net->addChild(layer);
    net->addChild(vias);
    net->setName("board");
    // The localized flag is what gives the net a child grid of its own, the single child expected
    // below.
    net->setLocalizedGrid(1);
    root->addChild(net);

    std::unique_ptr<PRJGrid> grid(calculateGrid(&project));
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->numChildren(), 1);
    PRJGrid* local = grid->children()[0];

    // The map's cell sizes and via bounds count from the board's low corner, so each expected line
    // is the box minimum plus a map distance.
    const QARDoubleBox box = net->getNetGlobalBox();
    const zr::net& map = *net->getNet();
    // A trace point strictly inside the board: cell column 2 (the powered
    // column of the map).
    for (int column = 1; column <= 2; ++column)
        EXPECT_TRUE(hasLine(local, 1, box.xmin + column * map.getDx())) << column;
    EXPECT_TRUE(hasLine(local, 2, box.ymin + map.getDy()));
    // The via's bounds.
    double lo[2], hi[2];
    map.getVias().front()->getBox2D(lo, hi);
    EXPECT_TRUE(hasLine(local, 1, box.xmin + lo[0]));
    EXPECT_TRUE(hasLine(local, 1, box.xmin + hi[0]));
    EXPECT_TRUE(hasLine(local, 2, box.ymin + lo[1]));
    EXPECT_TRUE(hasLine(local, 2, box.ymin + hi[1]));
    // The powered layer's span across the board's thickness.
    const zr::layer* top = layer->getLayer();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(hasLine(local, 3, box.zmin + top->getOffset()));
    EXPECT_TRUE(hasLine(local, 3, box.zmin + top->getOffset() + top->getThickness()));
    fs::remove_all(dir);
}

}  // namespace
