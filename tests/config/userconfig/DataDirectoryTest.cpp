/*
 * Checks how the central data directory is taken from the environment and how an item's file path
 * is built from a directory and a file name. The functions answer 1 or 0 and deliver the path
 * through a reference, which must keep its old text on failure. Both item path functions join
 * their directory to the name that itemFileName makes from the item's name and serial.
 */
#include "config/DataDirectory.h"
#include "core/qarserial.h"
#include "tests/config/userconfig/UserConfigFixture.h"

#include <gtest/gtest.h>

using DataDirectoryTest = UserConfigFixture;

TEST_F(DataDirectoryTest, CentralDirectoryEndsWithASeparator) {
    TempDir central;
    std::string file = central.write("file", "x");
    struct Row {
        std::string value;
        int result;
        std::string expected;
    };
    // A separator is added where it is missing and not doubled where it is present. A plain file
    // and a missing path are both refused.
    const Row rows[] = {
        {central.path(), 1, central.path() + "/"},
        {central.path() + "/", 1, central.path() + "/"},
        {file, 0, "untouched"},
        {central / "missing", 0, "untouched"},
    };
    for (const Row& row : rows) {
        set("QARCENTRALDIR", row.value.c_str());
        std::string out = "untouched";
        EXPECT_EQ(getCentralDataDirectory(out), row.result) << row.value;
        EXPECT_EQ(out, row.expected);
    }
    set("QARCENTRALDIR", nullptr);
    std::string out = "untouched";
    EXPECT_EQ(getCentralDataDirectory(out), 0);
}

TEST(ItemFileName, KeepsOnlyLettersAndDigitsAndPutsTheIndexFirst) {
    // Words in exchange order: index, seconds, user id, machine id.
    qarserial serial(0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u);
    // Replacement is one for one: the blank and the # before the 1 give two underscores. Each
    // serial word takes eight hex digits.
    std::string name = itemFileName(serial, "Heat Sink #1");
    EXPECT_EQ(name, "Heat_Sink__1.11111111222222223333333344444444");
    // The dots and the slash are replaced too, so a name cannot climb out of its directory. An
    // empty name leaves just the dot and the serial.
    EXPECT_EQ(itemFileName(serial, "../..").substr(0, 6), "_____.");
    EXPECT_EQ(itemFileName(serial, "")[0], '.');
}

TEST_F(DataDirectoryTest, ItemPathsJoinTheDirectoryAndTheFileName) {
    TempDir central;
    set("QARCENTRALDIR", central.path().c_str());
    qarserial serial(1, 2, 3, 4);
    std::string path;
    EXPECT_EQ(getCentralItemPath(serial, "Fan", path), 1);
    EXPECT_EQ(path, central.path() + "/" + itemFileName(serial, "Fan"));

    // The user's data directory, stored without a trailing separator.
    inProductFolder("").setDataDirectory(central.path());
    EXPECT_EQ(getDataItemPath(serial, "Fan", path), 1);
    EXPECT_EQ(path, central.path() + "/" + itemFileName(serial, "Fan"));

    set("QARCENTRALDIR", nullptr);
    path = "untouched";
    EXPECT_EQ(getCentralItemPath(serial, "Fan", path), 0);
    EXPECT_EQ(path, "untouched");
}

TEST_F(DataDirectoryTest, AnUnresolvedDataDirectoryGivesNoItemPath) {
    // QARUSERDIR names no folder: the resolution leaves the directory empty,
    // which must not become a path at the file system's root.
    set("QARUSERDIR", (home / "missing").c_str());
    inProductFolder("");
    std::string path = "untouched";
    EXPECT_EQ(getDataItemPath(qarserial(1, 2, 3, 4), "Fan", path), 0);
    EXPECT_EQ(path, "untouched");
}
