/*
 * Checks that loading user preferences into a Project fills fifteen integer words, sets the mode
 * flag from the coordinate type, and passes length units on to the display record and the model
 * data. The configuration singleton and the model data's unit setup outlive a single test, so both
 * are reset before and after each one. Keys have to be set before the load that is to see them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "config/QARUserConfig.h"
#include "model/project/Project.h"
#include "model/setup/PRJModelData.h"
#include "tests/io/TempDir.h"

namespace {

// A home of its own without a user file, so every preference takes the
// reader's default unless the test sets it.
class PreferencesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("HOME", home.path().c_str(), 1);
        for (const char* name : {"USERPROFILE", "QARUSERDIR", "QARCENTRALDIR", "QARPRODUCTCONFIG", "QAR_ROOT"})
            unsetenv(name);
        qarcore::testing::resetUserConfig();
        qarcore::testing::resetModelDataUnitSetup();
    }
    void TearDown() override {
        qarcore::testing::resetUserConfig();
        qarcore::testing::resetModelDataUnitSetup();
    }
    TempDir home;
};

TEST_F(PreferencesFixture, MissingKeysGiveTheReadersDefaults) {
    Project p(0u);
    // The fifteen fields take offsets 0 to 56, so 60 is the first word past them.
    p.getPreferences().setInt32(60, 77);  // padding keeps what it held
    p.loadUserPreferences();
    const RecordBuffer<128>& b = p.getPreferences();
    const std::int32_t expected[] = {0, 100, 100, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(b.getInt32(4 * i), expected[i]) << "field " << i;
    EXPECT_EQ(b.getInt32(60), 77);
    EXPECT_EQ(p.getModeFlag(), 0);
}

TEST_F(PreferencesFixture, CoordinateTypeSetsTheModeFlagAndUnitsTakeEffectOnce) {
    QARUserConfig::instance().setIntKey("Preferences.CoordType", 1);
    QARUserConfig::instance().setUnitIndex("LENGTH", 2);
    Project p(0u);
    p.loadUserPreferences();
    EXPECT_EQ(p.getPreferences().getInt32(0), 1);
    EXPECT_EQ(p.getModeFlag(), 1);
    EXPECT_EQ(p.getDisplayUnitRecord().units[0], 2);
    EXPECT_EQ(p.getPRJModelData()->record().getInt32(44), 2);

    // The first load carried index 2 to both places; this one moves the display record alone, from
    // 2 to 1.
    QARUserConfig::instance().setUnitIndex("LENGTH", 1);
    p.loadUserPreferences();
    EXPECT_EQ(p.getDisplayUnitRecord().units[0], 1);
    EXPECT_EQ(p.getPRJModelData()->record().getInt32(44), 2);  // the model data keeps its first units
}

}  // namespace
