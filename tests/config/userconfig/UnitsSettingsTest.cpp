/*
 * Checks that per-class unit indices are kept under string keys in the user configuration's
 * "Units" group. A class id from 0 to 69 selects a key name, and that name leads to the stored
 * index, whether it is reached by id, by template argument, by named accessor or through readAll
 * into a display record. The fixture gives each test its own folders and drops the loaded
 * configuration, so stored values do not leak between tests.
 */
#include "config/UnitsSettings.h"
#include "core/DisplayUnitRecord.h"
#include "tests/config/userconfig/UserConfigFixture.h"
#include "tests/io/objectstream/MessageRecorder.h"

#include <gtest/gtest.h>

#include <utility>

using UnitsSettingsTest = UserConfigFixture;

TEST(UnitClassName, KeysByIdAndNoneOutside) {
    EXPECT_EQ(UnitsSettings::unitClassName(0), "LENGTH");
    EXPECT_EQ(UnitsSettings::unitClassName(29), "ACCEL");
    EXPECT_EQ(UnitsSettings::unitClassName(38), "POWERDISSA");
    EXPECT_EQ(UnitsSettings::unitClassName(69), "ELECRESAREA");
    for (int id : {70, -1, 1000})
        EXPECT_EQ(UnitsSettings::unitClassName(id), "") << id;
    qarcore::testing::resetUnitClassNames();
    EXPECT_EQ(UnitsSettings::unitClassName(4), "TEMPERATURE") << "rebuilt after a reset";
}

TEST_F(UnitsSettingsTest, IndicesLiveInTheUnitsGroupInMemory) {
    QARUserConfig& config = inProductFolder("Composite UserConfig\n{\n  Composite Units\n  {\n"
                                            "    Attribute MASS 40\n  }\n}\n");
    // Taken before the setter runs, so the later comparison shows that the change stays in memory
    // and the file text is unchanged.
    std::string before = readAll(config.getPath());
    UnitsSettings units;
    EXPECT_EQ(units.getUnitIndex(1), 40) << "no range check";
    units.setUnitIndex(0, 3);
    EXPECT_EQ(units.getUnitIndex(0), 3);
    EXPECT_EQ(units.unitIndexOf<0>(), 3);
    EXPECT_EQ(readAll(config.getPath()), before) << "nothing is saved";
    // Id 70 has no key name, so the set must be dropped; otherwise an entry with an empty name
    // would appear under the group.
    units.setUnitIndex(70, 5);
    EXPECT_FALSE(config.getRoot()->exists("Units."));
}

TEST_F(UnitsSettingsTest, EachClassHasAnAccessorNamedAfterItsKey) {
    inProductFolder("");
    UnitsSettings units;
    // Each class gets a different value, so an accessor that reads another class's key returns the
    // wrong number: id 41 must give 141.
    for (int id = 0; id < UnitsSettings::kClassCount; ++id)
        units.setUnitIndex(id, 100 + id);
    const std::pair<int (UnitsSettings::*)() const, int> rows[] = {
        {&UnitsSettings::getLengthUnitIndex, 0},       {&UnitsSettings::getTemperatureUnitIndex, 4},
        {&UnitsSettings::getAccelUnitIndex, 29},       {&UnitsSettings::getPowerdissaUnitIndex, 38},
        {&UnitsSettings::getDeltatUnitIndex, 41},      {&UnitsSettings::getTemperaturelUnitIndex, 63},
        {&UnitsSettings::getElecresareaUnitIndex, 69},
    };
    for (const auto& [accessor, id] : rows)
        EXPECT_EQ((units.*accessor)(), 100 + id) << UnitsSettings::unitClassName(id);
}

// The order matters: id 70 is asked first and must return 0 without a message, then id 0 triggers
// the load that reports the unset variable.
TEST_F(UnitsSettingsTest, AnIdWithoutKeyNeverLoadsUnitsCfg) {
    set("QARPRODUCTCONFIG", nullptr);
    UnitsSettings units;
    MessageRecorder messages;
    EXPECT_EQ(units.getUnitIndex(70), 0);
    EXPECT_FALSE(messages.has(4000, 1, 3, "QARPRODUCTCONFIG"));
    EXPECT_EQ(units.getUnitIndex(0), 0);
    EXPECT_TRUE(messages.has(4000, 1, 3, "QARPRODUCTCONFIG"));
}

TEST_F(UnitsSettingsTest, ReadAllFillsEachPositionFromItsClass) {
    QARUserConfig& config = inProductFolder("");
    const char* stored[][2] = {{"LENGTH", "1"},           {"DELTAT", "2"},       {"POWERDISSV", "4"},
                               {"VOLRATEOVERPOWER", "5"}, {"TEMPERATUREL", "6"}, {"CAPACITANCE", "7"},
                               {"CURRENTA", "8"}};
    for (auto& kv : stored)
        config.setStringKey(std::string("Units.") + kv[0], kv[1]);
    DisplayUnitRecord record;
    // The fill value -9 separates positions that readAll leaves alone from those it sets to 0
    // because nothing is stored.
    record.units.fill(-9);
    UnitsSettings().readAll(record);
    EXPECT_EQ(record.units[0], 1);
    // Record positions are not class ids: DELTAT is class 41 but lands at 37, while position 41
    // takes POWERDISSV.
    EXPECT_EQ(record.units[37], 2);
    EXPECT_EQ(record.units[41], 4);
    EXPECT_EQ(record.units[63], 5);
    EXPECT_EQ(record.units[68], 6);
    EXPECT_EQ(record.units[65], 8);
    EXPECT_EQ(record.units[54], -9) << "no class fills this position";
    EXPECT_EQ(record.units[10], 0);
}
