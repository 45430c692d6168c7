#include "pcbpowermap/Net.h"
#include "pcbpowermap/ZRPMReadException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kSmallMap[] =
    "Net \"VCC\"\n"
    "LayerCount = 2\n"
    "Layer: 0,\"Bottom\",0,0.01\n"
    "Layer: 1,\"Top\",0.05,0.01\n"
    "X_offset = 0\n"
    "Y_offset = 0\n"
    "Dx = 0.1\n"
    "Dy = 0.1\n"
    "N_x = 3\n"
    "N_y = 2\n"
    "Layer = 1\n"
    "Row 0: 1,0,2\n"
    "Row 1: 0,0,0.5\n"
    "Via: 0,1,0.15,0.05,0.02,0.25,0,0.005\n";

std::unique_ptr<zr::net> loadText(const std::string& text)
{
    return zr::net::load(text.data(), text.size(), "map.csv");
}

TEST(NetLoad, ReadsTheNetFromBytes)
{
    const auto n = loadText(kSmallMap);
    EXPECT_EQ(n->getName(), "VCC");
    EXPECT_EQ(n->numLayers(), 2);
    EXPECT_EQ(n->getNx(), 3u);
    EXPECT_EQ(n->getNy(), 2u);
    EXPECT_FLOAT_EQ(n->getTotalPower(), 3.75f);
    ASSERT_EQ(n->getVias().size(), 1u);
    // Measured from the top: the powered top layer comes first.
    EXPECT_EQ(n->getLayers().front()->getName(), "Top");
    EXPECT_TRUE(n->getLayers().front()->hasPower());
}

TEST(NetLoad, AMissingFileIsRefusedWithItsPath)
{
    try {
        zr::net::load(std::string("/nonexistent/dir/map.csv"));
        FAIL() << "no exception";
    } catch (const zr::ZRPMReadException& e) {
        EXPECT_STREQ(e.what(), "Cannot open file: /nonexistent/dir/map.csv");
    }
}

}  // namespace
