/*
 * Follows the user's configuration file through its life: choosing a location, reading, changing,
 * saving and resetting. The location is settled when instance first builds the object, so
 * environment variables and folder modes have to be set before that call, and resetUserConfig
 * makes the next call start afresh from the disk. Texts that the file format cannot hold are
 * refused by the setters, with save as the last barrier. addRecentFile and reset write the file
 * themselves; after the plain setters a test calls save.
 */
#include "config/QARUserConfig.h"
#include "io/objectstream/COItem.h"
#include "tests/config/userconfig/UserConfigFixture.h"
#include "tests/io/objectstream/MessageRecorder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <string>

using UserConfigFile = UserConfigFixture;

TEST_F(UserConfigFile, AFirstRunMakesTheFoldersAndAnEmptyFileUnderHome) {
    // The product name becomes the folder's name under qarconfig. Mode 0555 then removes the write
    // permission, which sends the file to the home folder. A process running as root is not bound
    // by that mode, so the test relies on an ordinary user.
    configure({{"name", "Calvane"}});
    ::chmod(dir.path().c_str(), 0555);  // not a place for the user's file
    MessageRecorder messages;
    QARUserConfig& config = QARUserConfig::instance();
    std::string folder = home / "qarconfig/Calvane";
    EXPECT_EQ(config.getPath(), folder + "/" + fileName());
    EXPECT_TRUE(messages.has(4000, 3, 3, folder));
    EXPECT_TRUE(messages.hasNullText(4000, 3, 1)) << "a note without text, through the narrow form";
    EXPECT_TRUE(std::filesystem::exists(config.getPath()));
    // The new file has no content at all, not even the root group, so the 100 read next is a
    // default.
    EXPECT_EQ(readAll(config.getPath()), "");
    EXPECT_EQ(config.readPreferences().iterationFrequency, 100);
}

TEST_F(UserConfigFile, AWritableProductFolderHoldsTheFile) {
    QARUserConfig& config = inProductFolder("");
    EXPECT_EQ(config.getPath(), dir / fileName());
    // With a writable product folder, nothing may be created under home, not even an empty folder.
    EXPECT_FALSE(std::filesystem::exists(home / "qarconfig"));
}

// A file path the file object cannot hold is never cut into another path:
// the configuration has no location and says so.
TEST_F(UserConfigFile, AFilePathBeyondTheLimitGivesNoLocation) {
    std::string folder = dir.path();
    // Each round adds 41 characters, and the loop stops early enough to leave room for a last
    // separator and at least one letter. From a start of 50 the length runs 91, 132, 173, 214;
    // then a separator and 35 letters make exactly 250. The folder itself is below the limit of
    // 256, and only the separator and file name take the path past it. Short components also keep
    // each single folder name within what file systems accept.
    while (folder.size() + 42 < 250)
        folder += "/" + std::string(40, 'd');
    folder += "/" + std::string(250 - folder.size() - 1, 'e');
    std::filesystem::create_directories(folder);
    set("QARPRODUCTCONFIG", folder.c_str());
    qarcore::testing::resetUserConfig();
    MessageRecorder messages;
    QARUserConfig& config = QARUserConfig::instance();
    EXPECT_EQ(config.getPath(), "");
    bool told = false;
    for (const MessageRecorder::Entry& m : messages.entries)
        told |= m.group == 4000 && m.number == 999 && m.text.find("longer than 256") != std::string::npos;
    EXPECT_TRUE(told);
    EXPECT_FALSE(config.save());
    EXPECT_FALSE(std::filesystem::exists(home / "qarconfig")) << "no other place is taken instead";
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(UserConfigFile, WithoutAnyLocationNothingIsReadOrWritten) {
    // The cast gives both entries one type, without which the list could not be deduced. A null
    // unsets the variables and "" leaves them set but empty; both must count as having no home.
    for (const char* homeValue : {static_cast<const char*>(nullptr), ""}) {
        set("HOME", homeValue);
        set("USERPROFILE", homeValue);
        qarcore::testing::resetUserConfig();
        MessageRecorder messages;
        QARUserConfig& config = QARUserConfig::instance();
        EXPECT_EQ(config.getPath(), "");
        EXPECT_EQ(config.readPreferences().maxZoomInCells, 10000);
        EXPECT_FALSE(config.save());
        // The relative path looks in the working directory, where an empty home joined to the
        // folder name could have ended up.
        EXPECT_FALSE(std::filesystem::exists("qarconfig"));
    }
}

TEST_F(UserConfigFile, UserProfileStandsInForHome) {
    set("HOME", "");
    set("USERPROFILE", home.path().c_str());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the file name open. Undefined takes the place of a product name that is not
    // configured.
    EXPECT_EQ(QARUserConfig::instance().getPath().rfind(home / "qarconfig/Undefined/", 0), 0u);
}

TEST_F(UserConfigFile, NamesFromOutsideCannotSteerThePath) {
    // The names cover a climb to the parent, a nested folder, the bare parent and a drive with a
    // backslash. Such a name is not cleaned up into a usable one: the configuration ends up
    // without a location, and save fails.
    for (const char* product : {"../../escape", "a/b", "..", "c:\\x"}) {
        configure({{"name", product}});
        ::chmod(dir.path().c_str(), 0555);
        qarcore::testing::resetUserConfig();
        MessageRecorder messages;
        // The location is chosen during this call, while the folder is still read-only. The mode
        // is restored straight afterwards, so that the next round can write there again.
        QARUserConfig& config = QARUserConfig::instance();
        ::chmod(dir.path().c_str(), 0755);
        EXPECT_EQ(config.getPath(), "") << product;
        EXPECT_FALSE(messages.entries.empty()) << product;
        EXPECT_FALSE(config.save());
        // Nothing was made outside the configured folder either.
        EXPECT_FALSE(std::filesystem::exists(home / "escape")) << product;
        EXPECT_FALSE(std::filesystem::exists(home / "qarconfig/a")) << product;
    }
}

TEST_F(UserConfigFile, ADamagedFileIsKeptAsideNotOverwritten) {
    // The zero byte is added as a single character because inside the literal it would end the
    // text. Reading stops at that line: A is already taken, while C, which lies behind it, falls
    // back to -1.
    const std::string original = std::string("Composite UserConfig\n{\n  Attribute A 1\n  Attribute B ") + '\0' +
                                 "x\n  Attribute C 3\n}\n";
    MessageRecorder messages;
    QARUserConfig& config = inProductFolder(original);
    int a = 0, c = 0;
    config.getValue("A", a, -1);
    config.getValue("C", c, -1);
    EXPECT_EQ(a, 1) << "the part read is used";
    EXPECT_EQ(c, -1);
    // The copy exists before anything is saved, so it comes from loading. The later save rewrites
    // the main file from the part that was read plus D, and must leave this copy as it is, byte
    // for byte.
    EXPECT_EQ(readAll(config.getPath() + ".bak"), original);
    config.setIntKey("D", 4);
    EXPECT_TRUE(config.save());
    EXPECT_EQ(readAll(config.getPath() + ".bak"), original) << "the settings not read are not lost";
}

TEST_F(UserConfigFile, SaveReplacesTheFileWhole) {
    QARUserConfig& config = inProductFolder("Composite UserConfig\n{\n  Attribute Old 1\n}\n");
    config.setStringKey("Preferences.DataDirectory", "");
    config.setStringKey("Palette 1.Name", "with blanks");
    EXPECT_TRUE(config.save());
    // The dot in a key opens a group, so Preferences.DataDirectory becomes an attribute inside a
    // Preferences composite. Names and values that are empty or hold blanks are put in quotes, and
    // new groups follow the existing entries in the order they were set.
    EXPECT_EQ(readAll(config.getPath()),
              "Composite UserConfig\n{\n  Attribute Old 1\n  Composite Preferences\n  {\n"
              "    Attribute DataDirectory \"\"\n  }\n  Composite \"Palette 1\"\n  {\n"
              "    Attribute Name \"with blanks\"\n  }\n}\n");
    // Counts leftovers with .tmp in their name: a finished save must leave none in the folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files += entry.path().filename().string().find(".tmp") != std::string::npos;
    EXPECT_EQ(files, 0);
    qarcore::testing::resetUserConfig();
    // The preset "x" and the default "missing" tell three outcomes apart: not written, not found,
    // and stored as an empty text, which is the one expected.
    std::string value = "x", name;
    QARUserConfig::instance().getValue("Preferences.DataDirectory", value, "missing");
    QARUserConfig::instance().getValue("Palette 1.Name", name, "missing");
    EXPECT_EQ(value, "");
    EXPECT_EQ(name, "with blanks");
}

TEST_F(UserConfigFile, ATreeTheFileCannotHoldIsRefusedAndTheFileKept) {
    const std::string before = "Composite UserConfig\n{\n}\n";
    QARUserConfig& config = inProductFolder(before);
    // Put into the tree past the setters, which refuse such texts.
    config.getRoot()->add("Odd");
    config.getRoot()->setString("Composite", "Odd");
    MessageRecorder messages;
    // The refusal has to come before the file is touched; a failed save that had already begun to
    // replace it would lose the previous settings.
    EXPECT_FALSE(config.save());
    EXPECT_EQ(readAll(config.getPath()), before);
}

// One text the file cannot hold must not stop every later save: the setters
// and the recent-file list refuse it where it enters.
TEST_F(UserConfigFile, TextsTheFileCannotHoldAreRefusedWhereTheyEnter) {
    QARUserConfig& config = inProductFolder("");
    const std::string tooLong(300, 'p');
    // The rows break the format in four places: a value that is too long, a value with quotes
    // inside, a group name that is too long, and a group named Composite, which is the format's
    // own word for a group.
    struct Row {
        std::string key;
        std::string value;
    } rows[] = {{"Preferences.CsvDirectory", tooLong},
                {"Preferences.TemplateName", "a \"quoted\" name"},
                {"Directories." + tooLong, "d"},
                {"Composite.Size", "1"}};
    for (const Row& row : rows) {
        MessageRecorder messages;
        config.setStringKey(row.key, row.value);
        EXPECT_FALSE(messages.entries.empty()) << row.key;
        EXPECT_FALSE(config.getRoot()->exists(row.key.c_str())) << row.key;
    }
    config.setIntKey("Composite.x", 3);
    // The group must be absent as well as its entry, so the key has to be checked before any part
    // of it is created in the tree.
    EXPECT_FALSE(config.getRoot()->exists("Composite"));

    config.addRecentFile("kept.prj", "");
    config.addRecentFile("/deep/" + tooLong + ".prj", "");
    // An entry is refused as a whole when either text is too long: other.prj must not be listed
    // without its directory.
    config.addRecentFile("other.prj", "/sol/" + tooLong);
    std::deque<std::string> names;
    config.getRecentFileNames(names);
    EXPECT_EQ(names, std::deque<std::string>{"kept.prj"});

    config.setIntKey("Preferences.IterationFrequency", 7);
    EXPECT_TRUE(config.save()) << "the settings are still saved";
    qarcore::testing::resetUserConfig();
    EXPECT_EQ(QARUserConfig::instance().readPreferences().iterationFrequency, 7);
}

TEST_F(UserConfigFile, RecentFilesAreReadInIndexOrderWithGapsClosed) {
    // A maximum of 3 covers the indices 0 to 2. Index 0 gives a.prj with its directory, 1 is
    // missing and leaves no gap in the result, 2 gives c.prj with an empty directory, and
    // RecentFile3 lies beyond the maximum.
    QARUserConfig& config = inProductFolder(
        "Composite UserConfig\n{\n  Composite GUI\n  {\n    Attribute MaxRecentFiles 3\n"
        "    Attribute RecentFile0 a.prj\n    Attribute RecentSolutionDirectory0 a_sol\n"
        "    Attribute RecentFile2 c.prj\n    Attribute RecentFile3 d.prj\n  }\n}\n");
    std::deque<std::pair<std::string, std::string>> files(7);
    config.getRecentFiles(files);
    EXPECT_EQ(files, (std::deque<std::pair<std::string, std::string>>{{"a.prj", "a_sol"}, {"c.prj", ""}}));
    // The two readers treat the caller's list differently: getRecentFiles replaced the seven empty
    // entries above, whereas getRecentFileNames adds behind x and y. A caller that reuses a list
    // of names has to clear it first.
    std::deque<std::string> names{"x", "y"};
    config.getRecentFileNames(names);
    EXPECT_EQ(names, (std::deque<std::string>{"x", "y", "a.prj", "c.prj"}));
}

TEST_F(UserConfigFile, OutOfRangeRecentCountsAreHeldToTheListRange) {
    // A stored count is pulled to the nearest end of 0 to 20 and reported. The last value does not
    // fit a 32-bit int, yet must end at 20 instead of wrapping to some other number.
    for (auto [stored, held] : {std::pair{"-4", 0}, std::pair{"2147483647", 20}, std::pair{"99999999999", 20}}) {
        MessageRecorder messages;
        QARUserConfig& config = inProductFolder(std::string("Composite UserConfig\n{\n  Composite GUI\n  {\n"
                                                            "    Attribute MaxRecentFiles ") +
                                                stored + "\n  }\n}\n");
        EXPECT_EQ(config.getMaxRecentFiles(), held) << stored;
        EXPECT_FALSE(messages.entries.empty());
    }
}

TEST_F(UserConfigFile, AddingARecentFileMovesTrimsAndSaves) {
    QARUserConfig& config = inProductFolder("");
    // New entries go to the front, so adding from e to a gives the list a, b, c, d, e.
    for (const char* p : {"e", "d", "c", "b", "a"})
        config.addRecentFile(p, std::string(p) + "_sol");
    // An entry is identified by file and directory together. This call moves the known pair to the
    // front, giving c, a, b, d, e; the next puts a second c before it, and e drops off because the
    // list holds 5.
    config.addRecentFile("c", "c_sol");  // already at position 2
    config.addRecentFile("c", "other");  // another directory: a new entry
    std::deque<std::string> names;
    config.getRecentFileNames(names);
    EXPECT_EQ(names, (std::deque<std::string>{"c", "c", "a", "b", "d"}));

    // Position 0 lost its directory: the stale key must not come back.
    config.addRecentFile("new", "");
    // There is no call to save here, so the list read below shows that addRecentFile wrote the
    // file by itself.
    qarcore::testing::resetUserConfig();
    std::deque<std::pair<std::string, std::string>> files;
    QARUserConfig::instance().getRecentFiles(files);
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files[0], (std::pair<std::string, std::string>{"new", ""}));
    EXPECT_EQ(files[1], (std::pair<std::string, std::string>{"c", "other"}));
    EXPECT_EQ(files[4], (std::pair<std::string, std::string>{"b", "b_sol"}));
}

TEST_F(UserConfigFile, TheRecentMaximumKeepsToItsRange) {
    QARUserConfig& config = inProductFolder("");
    for (const char* p : {"e", "d", "c", "b", "a"})
        config.addRecentFile(p, "");
    // Unlike an out-of-range value found in the file, one passed to the setter is ignored rather
    // than pulled into range: the default of 5 remains after both calls.
    config.setMaxRecentFiles(21);
    config.setMaxRecentFiles(-1);
    EXPECT_EQ(config.getMaxRecentFiles(), 5);
    // Lowering the maximum shortens the list at its old end, which leaves the two newest entries.
    config.setMaxRecentFiles(2);
    std::deque<std::string> names;
    config.getRecentFileNames(names);
    EXPECT_EQ(names, (std::deque<std::string>{"a", "b"}));
    int stored = 0;
    config.getValue("GUI.MaxRecentFiles", stored, -1);
    EXPECT_EQ(stored, 2);
    // Zero is a valid maximum and turns the list off: adding a file then keeps nothing.
    config.setMaxRecentFiles(0);
    config.addRecentFile("z", "");
    names.clear();
    config.getRecentFileNames(names);
    EXPECT_TRUE(names.empty());
}

TEST_F(UserConfigFile, UnitsComeFromUnitsCfgOnlyWhenTheGroupIsMissing) {
    dir.write("units.cfg", "Composite Units\n{\n  Attribute LENGTH 3\n  Attribute MASS 2\n}\n");
    QARUserConfig& config = inProductFolder("");
    // The first query copies the Units group from units.cfg into the user's tree. LENGTH comes
    // from there, and POWER, which it lacks, reads as 0.
    EXPECT_EQ(config.getUnitIndex("LENGTH"), 3);
    EXPECT_EQ(config.getUnitIndex("POWER"), 0);
    // Grafted once: the group is now the user's.
    dir.write("units.cfg", "Composite Units\n{\n  Attribute LENGTH 9\n}\n");
    EXPECT_EQ(config.getUnitIndex("LENGTH"), 3);
    // A single child shows that the repeated queries did not add a second Units group.
    EXPECT_EQ(config.getRoot()->childCount(), 1);
    config.setUnitIndex("LENGTH", 5);
    EXPECT_EQ(config.getUnitIndex("LENGTH"), 5);

    QARUserConfig& other = inProductFolder("Composite UserConfig\n{\n  Composite Units\n  {\n"
                                           "    Attribute LENGTH 1\n  }\n}\n");
    EXPECT_EQ(other.getUnitIndex("MASS"), 0) << "a group of the user's own is never completed from units.cfg";
}

TEST_F(UserConfigFile, UnusableUnitsCfgIsReportedAtEveryRead) {
    // The contents are, in order: no file, an empty file, an attribute outside any group, a group
    // with the wrong name, and a Units group that breaks off before its value and closing brace.
    for (const char* content : {static_cast<const char*>(nullptr), "", "Attribute LENGTH 3\n",
                                "Composite Other\n{\n}\n", "Composite Units\n{\n  Attribute LENGTH\n"}) {
        TempDir folder;
        if (content)
            folder.write("units.cfg", content);
        set("QARPRODUCTCONFIG", folder.path().c_str());
        qarcore::testing::resetUserConfig();
        MessageRecorder messages;
        QARUserConfig& config = QARUserConfig::instance();
        EXPECT_EQ(config.getUnitIndex("LENGTH"), 0);
        // The same question is asked twice on purpose. A failed read is not remembered, so each
        // query tries the file again and reports once, which makes the two counted below.
        EXPECT_EQ(config.getUnitIndex("LENGTH"), 0);
        int reported = 0;
        for (const auto& m : messages.entries)
            reported += m == MessageRecorder::Entry{0, 1, 7, "Unit config file"};
        EXPECT_EQ(reported, 2) << (content ? content : "(no file)");
        // No empty Units group may stay behind, because a group that exists counts as the user's
        // own and would stop units.cfg from being read later.
        EXPECT_FALSE(config.getRoot()->exists("Units"));
        // The object is dropped while its folder still exists, since the temporary folder goes at
        // the end of this round.
        qarcore::testing::resetUserConfig();
    }
    set("QARPRODUCTCONFIG", nullptr);
    MessageRecorder messages;
    // Without a product folder there is no units.cfg to look for, so the message names the
    // variable instead of the file.
    EXPECT_EQ(QARUserConfig::instance().getUnitIndex("LENGTH"), 0);
    EXPECT_TRUE(messages.has(4000, 1, 3, "QARPRODUCTCONFIG"));
}

TEST_F(UserConfigFile, ResetLeavesOnlyTheRoot) {
    QARUserConfig& config = inProductFolder("Composite UserConfig\n{\n  Composite Preferences\n  {\n"
                                            "    Attribute IterationFrequency 7\n  }\n}\n");
    EXPECT_EQ(config.readPreferences().iterationFrequency, 7);
    EXPECT_TRUE(config.reset());
    // The default is back at once in the same object. The file has been rewritten too, without a
    // call to save, and keeps the bare root group, unlike the empty file of a first run.
    EXPECT_EQ(config.readPreferences().iterationFrequency, 100);
    EXPECT_EQ(readAll(config.getPath()), "Composite UserConfig\n{\n}\n");
}
