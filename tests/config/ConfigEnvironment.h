#ifndef QARCORE_TESTS_CONFIG_CONFIGENVIRONMENT_H
#define QARCORE_TESTS_CONFIG_CONFIGENVIRONMENT_H

#include "config/EnvironmentSetup.h"
#include "config/ProductConfig.h"
#include "io/objectstream/COItem.h"
#include "tests/io/TempDir.h"
#include "tests/io/objectstream/StreamHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Sets environment variables for one test and puts them back afterwards;
// the configuration singletons are dropped on both sides so that each test
// sees its own environment.
class ConfigEnvironment : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        qarcore::testing::resetProductConfig();
        qarcore::testing::resetEnvironmentSetup();
    }

    void set(const std::string& name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
        qarcore::testing::resetProductConfig();
        qarcore::testing::resetEnvironmentSetup();
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Writes a product.cfg of its own for each configure call and points the
// product configuration at it.
class ProductFixture : public ConfigEnvironment {
protected:
    using Keys = std::vector<std::pair<std::string, std::string>>;

    // Dotted keys make groups ("defaultValues.fluidDensity").
    ProductConfig& configure(const Keys& keys) {
        Tree root = makeComposite("ProductConfig");
        for (const auto& [key, value] : keys) {
            root->add(key.c_str());
            root->setString(value.c_str(), key.c_str());
        }
        COItem* item = root.get();
        EXPECT_TRUE(COItem::write(item, (dir / "product.cfg").c_str(), COItem::BinaryForm));
        set("QARPRODUCTCONFIG", dir.path().c_str());
        return ProductConfig::instance();
    }

    TempDir dir;
};

#endif
