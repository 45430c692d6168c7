#include "config/ProductConfig.h"
#include "platform/ProductInterface.h"

#include <gtest/gtest.h>

#include <string>

// This folder's product.cfg is a file made by another program of the
// product; the configuration is read once, as the process starts to use it.

TEST(ThermalProduct, EveryPartOfTheLibraryAgreesOnTheProduct) {
    EXPECT_TRUE(productInterface::isProductCalvane());
    EXPECT_EQ(ProductConfig::instance().isProductCalvane(), 1);
    EXPECT_EQ(ProductConfig::instance().isNotProductBrisane(), 1);
}

TEST(ThermalProduct, ReadsTheStoredValues) {
    ProductConfig& config = ProductConfig::instance();
    std::string version;
    config.getProductVersion(version);
    EXPECT_EQ(version, "2026.1 R2");
    EXPECT_EQ(config.getAnalysis() | config.getMarket(), FEATURE_THERMAL | FEATURE_ELECTRONICS);
    EXPECT_EQ(config.notRealiseCylinders(), 1);
    double density = 0;
    EXPECT_TRUE(config.getDefaultDouble("fluidDensity", &density));
    EXPECT_DOUBLE_EQ(density, 1.16);
    EXPECT_EQ(config.getProductIdA(), 215);
    EXPECT_EQ(config.isObjectTypeAvailable(24), 1);
    EXPECT_EQ(config.isObjectTypeAvailable(31), 0);
}
