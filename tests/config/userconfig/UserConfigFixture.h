#ifndef QARCORE_TESTS_CONFIG_USERCONFIG_USERCONFIGFIXTURE_H
#define QARCORE_TESTS_CONFIG_USERCONFIG_USERCONFIGFIXTURE_H

#include "config/QARUserConfig.h"
#include "config/UnitsSettings.h"
#include "core/qarserial.h"
#include "tests/config/ConfigEnvironment.h"
#include "tests/io/TempDir.h"

#include <string>

// A home folder and a product folder of their own for each test; the user
// configuration is dropped before and after, so each test loads afresh.
class UserConfigFixture : public ProductFixture {
protected:
    void SetUp() override {
        set("HOME", home.path().c_str());
        set("USERPROFILE", nullptr);
        set("QARUSERDIR", nullptr);
        set("QARCENTRALDIR", nullptr);
        set("QAR_NUMBER_OF_THREADS", nullptr);
        set("QARPRODUCTCONFIG", nullptr);
        set("QAR_ROOT", nullptr);
        qarcore::testing::resetUserConfig();
    }
    void TearDown() override {
        qarcore::testing::resetUserConfig();
        ProductFixture::TearDown();
    }

    static std::string fileName() {
        return std::string(getUserName()) + std::to_string(static_cast<int>(getUserId())) + ".cfg";
    }

    // The configuration with its file in the product folder.
    QARUserConfig& inProductFolder(const std::string& content) {
        if (!content.empty())
            dir.write(fileName(), content);
        set("QARPRODUCTCONFIG", dir.path().c_str());
        qarcore::testing::resetUserConfig();
        return QARUserConfig::instance();
    }

    TempDir home;
};

#endif
