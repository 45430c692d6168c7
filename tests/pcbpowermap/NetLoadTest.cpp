/*
 * Checks the two ways to load a net, from bytes in memory and from a path, against a shared sample
 * map and a missing file.
 */
#include "pcbpowermap/Net.h"
#include "pcbpowermap/ZRPMReadException.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/SmallPowerMap.h"

namespace {

std::unique_ptr<zr::net> loadText(const std::string& text)
{
    // The last argument is just a name for the bytes; no file is opened.
    return zr::net::load(text.data(), text.size(), "map.csv");
}

TEST(NetLoad, ReadsTheNetFromBytes)
{
    const auto n = loadText(smallPowerMap);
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
        // The whole message is compared, so changing its wording breaks this test.
        EXPECT_STREQ(e.what(), "Cannot open file: /nonexistent/dir/map.csv");
    }
}

}  // namespace
