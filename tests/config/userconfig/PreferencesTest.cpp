/*
 * Exercises the typed records of the user configuration: preferences, view and grid settings,
 * windows, directories, the project filter and palettes. Each is read from text keys, with a
 * default where nothing is stored, and written back through setters. Many tests obtain their
 * object from inProductFolder, which starts it from the given file text. To prove that values
 * reach the disk, a test has to save, drop the object with resetUserConfig and read again through
 * instance.
 */
#include "config/QARUserConfig.h"
#include "tests/config/userconfig/UserConfigFixture.h"
#include "platform/FileSystem.h"
#include "tests/io/objectstream/MessageRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using PreferencesTest = UserConfigFixture;

TEST_F(PreferencesTest, AnEmptyConfigurationGivesEveryDefault) {
    QARUserConfig& config = inProductFolder("");
    Preferences p = config.readPreferences();
    EXPECT_EQ(p.coordType, 0);
    EXPECT_EQ(p.iterationFrequency, 100);
    EXPECT_EQ(p.timeStepFrequency, 100);
    EXPECT_EQ(p.viewStagger, 1);
    EXPECT_EQ(p.useParallelSolver, 1);
    EXPECT_EQ(p.numberOfThreads, 2);
    EXPECT_EQ(p.analysisGeom, 0);
    EXPECT_EQ(p.maxZoomInCells, 10000);
    EXPECT_EQ(p.selectItemOnCreation + p.selectNeighbourItemOnDeletion + config.getAutoAWOpen(), 0);

    DBViewPreferences v = config.readDBViewPreferences();
    EXPECT_DOUBLE_EQ(v.snapSize, 0.02);
    EXPECT_EQ(v.displayInterval, 1);
    // With flags of 0 or 1, a sum of 3 shows that all three are on, just as a sum of 0 shows that
    // all are off.
    EXPECT_EQ(v.displaySubdomains + v.displayGravityVector + v.displayFlowVectors, 3);
    EXPECT_EQ(v.displaySolarVector, 0);
    EXPECT_EQ(v.topBackgroundColor, Colour(0.84, 0.84, 0.84));
    EXPECT_EQ(v.bottomBackgroundColor, Colour(1, 1, 1));
    DBGridPreferences g = config.readDBGridPreferences();
    // The same three flags that default to on in the view record default to off here, so the two
    // records cannot share one set of defaults.
    EXPECT_EQ(g.displaySubdomains + g.displayGravityVector + g.displayFlowVectors, 0);
    EXPECT_EQ(g.gridType, 2);
    EXPECT_EQ(g.displayCutoutsAndSystem, 1);

    // The nines make sure that each of the four fields is really filled in: a field left alone
    // would still read 9.
    CCPreferences cc{9, 9, 9, 9};
    config.getCCPreferences(cc);
    EXPECT_EQ(cc.solverAtATime, -1);
    EXPECT_EQ(cc.useParallelSolver, 1);
    EXPECT_EQ(cc.noOfProcessors, 2);
    EXPECT_EQ(cc.noOfOPVarSigFigures, 7);
    EXPECT_DOUBLE_EQ(config.getDekeypointingTolerance(), 0.1);
    EXPECT_EQ(config.getPaletteState("Palette"), 1);
    EXPECT_EQ(config.getShowWelcome(), 1);
}

TEST_F(PreferencesTest, ThreadCountComesFromStoreThenEnvironment) {
    struct Row {
        const char* environment;
        const char* stored;
        int expected;
    };
    // A stored count wins over the environment, so "8" with 4 stored gives 4. An unset or empty
    // variable leads to the default of 2, but a text that is no number gives 0 rather than the
    // default.
    const Row rows[] = {{"8", nullptr, 8}, {"many", nullptr, 0}, {"8", "4", 4}, {nullptr, nullptr, 2}, {"", nullptr, 2}};
    for (const Row& row : rows) {
        set("QAR_NUMBER_OF_THREADS", row.environment);
        // The count is placed in the file's own text instead of being set through the object, so
        // the reader is tested along with the precedence.
        std::string file = row.stored ? std::string("Composite UserConfig\n{\n  Composite Preferences\n  {\n"
                                                    "    Attribute NumberOfThreads ") +
                                            row.stored + "\n  }\n}\n"
                                      : "Composite UserConfig\n{\n}\n";
        QARUserConfig& config = inProductFolder(file);
        EXPECT_EQ(config.readPreferences().numberOfThreads, row.expected) << (row.environment ? row.environment : "-");
    }
}

TEST_F(PreferencesTest, TheDataDirectoryResolvesStoreUserDirThenCentral) {
    TempDir data;
    std::string stored = data.mkdir("stored");
    std::string user = data.mkdir("user");
    std::string central = data.mkdir("central");
    const std::optional<std::string> unset;
    struct Row {
        std::string storedValue;  // empty: not stored
        std::optional<std::string> userDir;
        std::optional<std::string> centralDir;
        std::string expected;
        int result;
        bool message;
    };
    // A stored directory is returned as it stands, without an added separator and even when the
    // folder does not exist. A user directory gains a separator if it lacks one. Unset and empty
    // both count as no user directory, which brings the message and the turn to the central one. A
    // user directory that names a missing folder still answers 1 but leaves the caller's text
    // alone, so the result by itself does not prove that a path was delivered.
    const Row rows[] = {
        {stored, unset, unset, stored, 1, false},
        {"", user, unset, user + "/", 1, false},
        {"", user + "/", unset, user + "/", 1, false},
        {"", unset, central, central + "/", 1, true},
        {"", std::string(), central, central + "/", 1, true},
        {"", unset, unset, "before", 0, true},
        {"", data / "missing", unset, "before", 1, false},
        {data / "gone", data / "missing", unset, data / "gone", 1, false},
    };
    for (const Row& row : rows) {
        set("QARUSERDIR", row.userDir ? row.userDir->c_str() : nullptr);
        set("QARCENTRALDIR", row.centralDir ? row.centralDir->c_str() : nullptr);
        QARUserConfig& config = inProductFolder("");
        if (!row.storedValue.empty())
            config.setDataDirectory(row.storedValue);
        // The recorder is created after loading and setting, which keeps messages from the
        // preparation out of the check below.
        MessageRecorder messages;
        std::string directory = "before";
        EXPECT_EQ(config.getDataDirectory(directory), row.result) << row.expected;
        EXPECT_EQ(directory, row.expected);
        // The comparison works both ways: rows with false fail if the message does appear.
        EXPECT_EQ(messages.has(0, 1, 1, "Invalid QARUSERDIR defaulting to QARCENTRALDIR"), row.message);
    }
}

TEST_F(PreferencesTest, RecordsReadBackAsWritten) {
    QARUserConfig& config = inProductFolder("");
    Preferences p;
    p.coordType = 2;
    p.iterationFrequency = -5;
    p.viewStagger = 0;
    p.numberOfThreads = 12;
    p.selectItemOnCreation = 7;  // any nonzero is true
    config.writePreferences(p);
    EXPECT_TRUE(config.save());
    // Dropping the object forces the next instance call to read the file, so the values compared
    // below have been through the text form and not just through memory.
    qarcore::testing::resetUserConfig();
    Preferences back = QARUserConfig::instance().readPreferences();
    EXPECT_EQ(back.coordType, 2);
    EXPECT_EQ(back.iterationFrequency, -5);
    EXPECT_EQ(back.viewStagger, 0);
    EXPECT_EQ(back.numberOfThreads, 12);
    EXPECT_EQ(back.selectItemOnCreation, 1);

    DBViewPreferences v;
    v.displaySubdomains = 0;
    v.snapSize = 0.5;
    v.topBackgroundColor = Colour(0.1, 0.2, 0.3);
    // The earlier reference dates from before the reset and is not used again; instance gives the
    // current object.
    QARUserConfig& again = QARUserConfig::instance();
    again.writeDBViewPreferences(v);
    std::string text;
    again.getValue("DBPreferences.TopBackgroundColor", text, "");
    // A colour is stored under one key, as its three components parted by blanks.
    EXPECT_EQ(text, "0.1 0.2 0.3");
    // Shared keys carry across to the grid record; its own keep defaults.
    DBGridPreferences g = again.readDBGridPreferences();
    EXPECT_DOUBLE_EQ(g.snapSize, 0.5);
    EXPECT_EQ(g.displayRegions, 1);
    // The grid record's own default for this flag is 0, so a 1 can only have come through the
    // shared key.
    EXPECT_EQ(g.displayGravityVector, 1) << "written as 1 by the view record";
    EXPECT_EQ(g.displayAxes, 1);
}

TEST_F(PreferencesTest, ColoursReadWhatTheTextHolds) {
    struct Row {
        const char* text;
        double red, green, blue;
    };
    // No component is held to 0..1: the text is taken as it stands.
    const Row rows[] = {{"0.5 0.25", 0.5, 0.25, 0}, {"2 0 0", 2, 0, 0}, {"x", 0, 0, 0}};
    // A component that is missing or unreadable becomes 0: "0.5 0.25" leaves blue at 0, and "x"
    // gives black. A stored but unreadable text does not bring back the default grey of 0.84.
    for (const Row& row : rows) {
        QARUserConfig& config = inProductFolder("");
        config.setStringKey("DBPreferences.TopBackgroundColor", row.text);
        DBViewPreferences v = config.readDBViewPreferences();
        EXPECT_DOUBLE_EQ(v.topBackgroundColor.getRed(), row.red) << row.text;
        EXPECT_DOUBLE_EQ(v.topBackgroundColor.getGreen(), row.green) << row.text;
        EXPECT_DOUBLE_EQ(v.topBackgroundColor.getBlue(), row.blue) << row.text;
    }
}

TEST_F(PreferencesTest, WindowsDefaultRightOfTheProjectManager) {
    struct Row {
        bool managerLeft;   // ProjectManager.Position.x 20 stored
        bool managerWidth;  // ProjectManager.Size.x 400 stored
        const char* window;
        int x;
        bool sized;
        int width;
    };
    // Another window's default x is the manager's left edge plus its width once either is stored,
    // with 0 for the part that is missing: 20 + 400 = 420, 0 + 400 = 400, 20 + 0 = 20. Only when
    // neither is stored does 314 apply. The manager's default width of 300 is not added in the row
    // that stores just the left edge.
    const Row rows[] = {
        {false, false, "ProjectManager", 0, false, 300},
        {false, false, "Tables", 314, false, -1},
        {true, true, "Tables", 420, false, -1},
        {false, true, "Tables", 400, false, -1},
        {true, false, "Tables", 20, false, -1},
    };
    for (const Row& row : rows) {
        QARUserConfig& config = inProductFolder("");
        if (row.managerLeft)
            config.setIntKey("ProjectManager.Position.x", 20);
        if (row.managerWidth)
            config.setIntKey("ProjectManager.Size.x", 400);
        // The -1 values show which outputs are written. For ProjectManager the width becomes 300
        // although getWindowSize reports false; the height stays -1 in each row.
        int x = -1, y = -1, width = -1, height = -1;
        EXPECT_TRUE(config.getWindowPosition(row.window, x, y));
        EXPECT_EQ(x, row.x) << row.window << row.managerLeft << row.managerWidth;
        EXPECT_EQ(y, 0);
        EXPECT_EQ(config.getWindowSize(row.window, width, height), row.sized);
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, -1);
    }
    QARUserConfig& config = inProductFolder("");
    config.setIntKey("Tables.Size.x", 640);
    int width = 0, height = -1;
    // True requires both width and height to be stored, so a caller has to check the result before
    // relying on the height.
    EXPECT_FALSE(config.getWindowSize("Tables", width, height));
    EXPECT_EQ(width, 640) << "the width is delivered even when the height is missing";
    config.setWindowSize("Tables", 640, 480);
    config.setWindowIconised("Tables", 3);
    // Both start at the opposite of the expected value, so an output left unwritten would fail.
    // The iconised state 3 comes back as 1, and the open state is delivered as 0 although this
    // test sets none.
    int iconised = 0, open = 1;
    EXPECT_TRUE(config.getWindowSize("Tables", width, height));
    EXPECT_EQ(height, 480);
    EXPECT_TRUE(config.getWindowIconised("Tables", iconised));
    EXPECT_TRUE(config.getWindowOpen("Tables", open));
    EXPECT_EQ(iconised, 1);
    EXPECT_EQ(open, 0);
}

TEST_F(PreferencesTest, SummarySwitchesFollowTheCallersNames) {
    QARUserConfig& config = inProductFolder("");
    // The lower-case text "true" does not count as on: Power reads 0 below, even though the
    // caller's default for it is true. A stored text thus overrides the default whether or not it
    // is a recognised switch value.
    config.setStringKey("SummaryPreferences.Power", "true");
    config.setBoolKey("SummaryPreferences.Unasked", 1);
    SummaryPreferences p = config.readSummaryPreferences({{"Power", true}, {"Flow", true}, {"Mass", false}});
    // The caller's list decides which names appear, so the stored Unasked is left out, while Flow
    // and Mass, which are not stored, take their defaults.
    EXPECT_EQ(p.switches, (std::map<std::string, int>{{"Flow", 1}, {"Mass", 0}, {"Power", 0}}));
    EXPECT_TRUE(config.readSummaryPreferences({}).switches.empty());
    p.dekeypointingTolerance = 0.25;
    p.switches["Mass"] = 5;
    config.writeSummaryPreferences(p);
    EXPECT_DOUBLE_EQ(config.getDekeypointingTolerance(), 0.25);
    // The 5 was stored as a plain on, and it wins over the default of false.
    EXPECT_EQ(config.readSummaryPreferences({{"Mass", false}}).switches.at("Mass"), 1);

    config.setCCPreferences({3, 5, 8, 4});
    CCPreferences cc;
    config.getCCPreferences(cc);
    EXPECT_EQ(cc.solverAtATime, 3);
    EXPECT_EQ(cc.useParallelSolver, 1);
    EXPECT_EQ(cc.noOfProcessors, 8);
}

TEST_F(PreferencesTest, DirectoriesTemplatesFilterAndPalettes) {
    QARUserConfig& config = inProductFolder("");
    config.setDirectoryPreferences({"/csv", "/power", "", "/projects", ""});
    // This second call carries text in the second and last fields only, so it has to replace
    // /power, add /scripts and leave the other stored folders alone.
    config.setDirectoryPreferences({"", "/power2", "", "", "/scripts"});
    DirectoryPreferences d = config.getDirectoryPreferences();
    EXPECT_EQ(d.csvDirectory, "/csv") << "an empty field keeps the stored folder";
    EXPECT_EQ(d.powerMapDirectory, "/power2");
    EXPECT_EQ(d.libraryDirectory, "");
    EXPECT_EQ(d.runScriptDirectory, "/scripts");

    std::string directory, cwd;
    platform::currentDirectory(cwd);
    // A name without a stored directory still succeeds and gives the process's working directory.
    EXPECT_EQ(config.getDirectory("Never", directory), 1);
    EXPECT_EQ(directory, cwd);
    config.setDirectory("Export", "/exports");
    config.getDirectory("Export", directory);
    EXPECT_EQ(directory, "/exports");

    config.setTemplate("", "Rack");
    // The preset "x" proves that an empty category is delivered as empty and not skipped as if
    // nothing were stored.
    std::string category = "x", name;
    config.getTemplate(category, name);
    EXPECT_EQ(category, "");
    EXPECT_EQ(name, "Rack");

    ProjectFilter filter{"alice"};
    config.setProjectFilter(filter);
    // An empty user name switches the filter off. Reading it then leaves the caller's text in
    // place, so a caller must fill in its own starting value. Storing a new name switches the
    // filter on again.
    config.setProjectFilter(ProjectFilter{""});
    ProjectFilter read{"caller's"};
    config.getProjectFilter(read);
    EXPECT_EQ(read.userName, "caller's") << "the filter is off";
    config.setProjectFilter(ProjectFilter{"bob"});
    config.getProjectFilter(read);
    EXPECT_EQ(read.userName, "bob");

    config.setPaletteState("Geometry Palette", 0);
    EXPECT_EQ(config.getPaletteState("Geometry Palette"), 0);
    config.setStringKey("Movara.showWelcome", "False");
    EXPECT_EQ(config.getShowWelcome(), 0);

    std::string longName(300, 'n');
    config.setPaletteState(longName, 0);
    EXPECT_EQ(config.getPaletteState(longName), 1) << "a key too long for the file is not stored";
}

TEST(WindowRecordName, FindsTheTitleHoldingTheText) {
    struct Row {
        const char* text;
        const char* record;
    };
    // The text has to occur inside a window title, with case respected: "Tab" finds Tables,
    // "tables" finds nothing. A text longer than the title cannot be held by it, which rules out
    // "Project Manager Window". An empty text is held by any title and yields ProjectManager. The
    // result is the record name, without the title's blanks.
    const Row rows[] = {{"Drawing Board", "DrawingBoard"}, {"Board", "DrawingBoard"}, {"", "ProjectManager"},
                        {"Tab", "Tables"},                 {"tables", nullptr},         {"Project Manager Window", nullptr}};
    for (const Row& row : rows) {
        const char* found = QARUserConfig::getWindowRecordName(row.text);
        if (row.record)
            EXPECT_STREQ(found, row.record) << row.text;
        else
            EXPECT_EQ(found, nullptr) << row.text;
    }
}
