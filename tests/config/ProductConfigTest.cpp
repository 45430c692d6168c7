/*
 * Checks what ProductConfig reads from product.cfg in the folder named by QARPRODUCTCONFIG, and
 * what it answers and reports when that file is missing, damaged or incomplete. Tests either let
 * configure write a file and return the new instance, or prepare a folder themselves, call set and
 * fetch the instance. Loading is what produces the messages, so a MessageRecorder has to exist
 * before the instance is fetched. Each configure or set drops the earlier instance, and references
 * to it end there.
 */
#include "config/ProductConfig.h"
#include "io/objectstream/COItem.h"
#include "platform/ProductInterface.h"
#include "tests/config/ConfigEnvironment.h"
#include "tests/io/TempDir.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/io/objectstream/StreamHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using ProductConfigTest = ProductFixture;

TEST_F(ProductConfigTest, WithoutAnyFolderEveryAnswerIsItsAbsentValue) {
    set("QARPRODUCTCONFIG", nullptr);
    set("QAR_ROOT", nullptr);
    MessageRecorder messages;
    ProductConfig& config = ProductConfig::instance();
    std::string name, version;
    config.getProductName(name);
    config.getProductVersion(version);
    EXPECT_EQ(name, "Undefined");
    EXPECT_EQ(version, "Undefined");
    // Joining both masks with | checks in one step that neither has a bit set.
    EXPECT_EQ(config.getAnalysis() | config.getMarket(), 0u);
    EXPECT_EQ(config.isProductCalvane(), 0);
    EXPECT_EQ(config.isProductBrisane(), 0);
    EXPECT_EQ(config.isNotProductBrisane(), 1);
    EXPECT_FALSE(productInterface::isProductCalvane());
    EXPECT_EQ(config.getProductIdC(), 245);
    EXPECT_EQ(config.isDialogElementSuppressed("JouleHeating", "CD2_1"), 0);
    EXPECT_EQ(config.isDialogElementSuppressed("StoreLMA", "CD2_1"), 0);
    EXPECT_EQ(config.isObjectTypeAvailable(23), 0);
    EXPECT_EQ(config.isObjectTypeAvailable(31), 0);
    // These two answer 1 without a configuration: they are on unless the file turns them off.
    EXPECT_EQ(config.isDovrelEnabled(), 1);
    EXPECT_EQ(config.realiseEmissionData(), 1);
    // Compares the whole list, so an additional message, such as one about product.cfg, would fail
    // the test as well.
    EXPECT_EQ(messages.entries, (std::vector<MessageRecorder::Entry>{{4000, 1, 3, "QARPRODUCTCONFIG"}}));
}

TEST_F(ProductConfigTest, MissingEmptyOrDamagedFilesLeaveTheAbsentValues) {
    struct Row {
        const char* what;
        std::optional<std::string> content;  // none: no product.cfg at all
        std::vector<MessageRecorder::Entry> messages;
    };
    // An empty file is accepted without a message, unlike a missing one. The damaged file yields
    // two: first the reader's own error, then the report on the file as a whole. Its text needs
    // the explicit length 10, because a string built from the bare literal would end at the first
    // zero byte.
    const Row rows[] = {
        {"missing", std::nullopt, {{0, 1, 7, "Product config file"}}},
        {"empty", std::string(), {}},
        {"cut short",
         std::string("\0\0\0\0\0\0\0\2\0\0", 10),
         {{4000, 1, 6, "file ends inside a record"}, {0, 1, 7, "Product config file"}}},
    };
    for (const Row& row : rows) {
        // A new folder for each row keeps the product.cfg of one row from being found in the next.
        TempDir folder;
        if (row.content)
            folder.write("product.cfg", *row.content);
        set("QARPRODUCTCONFIG", folder.path().c_str());
        MessageRecorder messages;
        ProductConfig& config = ProductConfig::instance();
        // Both forms are allowed because the rows differ in how far reading gets; the queries
        // below must give the absent values either way.
        EXPECT_TRUE(config.getRoot()->isNull() || config.getRoot()->isComposite()) << row.what;
        EXPECT_EQ(config.isProductCalvane(), 0) << row.what;
        EXPECT_EQ(config.getAnalysis(), 0u) << row.what;
        EXPECT_EQ(messages.entries, row.messages) << row.what;
    }
}

TEST_F(ProductConfigTest, AFolderThatIsAFileIsPassedOverSilently) {
    // The path exists but is no directory, and that is not reported, whereas a real folder without
    // product.cfg is.
    std::string file = dir.write("not-a-folder", "x");
    set("QARPRODUCTCONFIG", file.c_str());
    MessageRecorder messages;
    EXPECT_TRUE(ProductConfig::instance().getRoot()->isNull());
    EXPECT_TRUE(messages.entries.empty());
}

// A configured folder that the file object cannot hold, or whose
// product.cfg path it cannot hold, is reported as an unreadable file rather
// than passed over or cut to another path.
TEST_F(ProductConfigTest, FoldersBeyondThePathLimitAreReported) {
    for (std::size_t length : {250u, 300u}) {
        TempDir base;
        std::string folder = base.path();
        // Adds parts of 41 characters while at least two more will be left for the last part. From
        // a base of 20 characters and length 250 the size goes 61, 102, 143, 184, 225 and stops,
        // since 225 + 42 is not below 250.
        while (folder.size() + 42 < length)
            folder += "/" + std::string(40, 'd');
        // Fills up to the exact length: from 225, a slash and 250 - 225 - 1 = 24 letters make 250.
        // The temporary path must be shorter than length, because the subtraction is unsigned.
        folder += "/" + std::string(length - folder.size() - 1, 'e');
        std::filesystem::create_directories(folder);
        ASSERT_EQ(folder.size(), length);
        // Proves that the folder really exists, so the message expected below comes from the
        // length of the path and not from a missing folder.
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
        set("QARPRODUCTCONFIG", folder.c_str());
        MessageRecorder messages;
        EXPECT_TRUE(ProductConfig::instance().getRoot()->isNull()) << length;
        EXPECT_EQ(messages.entries, (std::vector<MessageRecorder::Entry>{{0, 1, 7, "Product config file"}}))
            << length;
    }
}

TEST_F(ProductConfigTest, ReadsIdentityFeaturesAndSwitches) {
    // The switches are plain texts in the file. NotRealiseSlopingBlocks is written in lower case
    // on purpose, to show that it then does not count as set.
    ProductConfig& config = configure({{"name", "Calvane"},
                                       {"productVersion", "12.1 beta"},
                                       {"analysis", "Thermal"},
                                       {"market", "Electronics"},
                                       {"NotRealiseCylinders", "True"},
                                       {"NotRealiseSlopingBlocks", "true"},
                                       {"NotRealiseEmmissionData", "True"},
                                       {"concentration", "True"},
                                       {"dovrel", "False"},
                                       {"defaultValues.ambientTemperature", "25.5"},
                                       {"defaultValues.fanPrimLocation", "3"}});
    std::string name, version;
    config.getProductName(name);
    config.getProductVersion(version);
    EXPECT_EQ(name, "Calvane");
    EXPECT_EQ(version, "12.1 beta");
    EXPECT_EQ(config.isProductCalvane(), 1);
    EXPECT_TRUE(productInterface::isProductCalvane());
    EXPECT_EQ(config.getAnalysis() | config.getMarket(), FEATURE_THERMAL | FEATURE_ELECTRONICS);
    EXPECT_EQ(config.notRealiseCylinders(), 1);
    EXPECT_EQ(config.notRealiseSlopingBlocks(), 0) << "only the exact text True is true";
    // The key is phrased as a negative and the method as a positive, so "True" in the file gives 0
    // here.
    EXPECT_EQ(config.realiseEmissionData(), 0);
    EXPECT_EQ(config.isConcentrationOn(), 1);
    EXPECT_EQ(config.isDovrelEnabled(), 0);
    EXPECT_EQ(config.isSwitchOff("concentration"), 0);
    // A key that is not in the file counts as switched off.
    EXPECT_EQ(config.isSwitchOff("absent"), 1);

    double temperature = -1;
    int location = -1;
    EXPECT_TRUE(config.getDefaultDouble("ambientTemperature", &temperature));
    EXPECT_DOUBLE_EQ(temperature, 25.5);
    EXPECT_TRUE(config.getDefaultInt("fanPrimLocation", &location));
    EXPECT_EQ(location, 3);
    // The start value 7 shows that a failed lookup leaves the caller's variable alone, so callers
    // can preset their own default.
    double untouched = 7;
    EXPECT_FALSE(config.getDefaultDouble("fluidDensity", &untouched));
    EXPECT_EQ(untouched, 7);

    // "12.1 beta" needs ten bytes with its terminator. Five bytes would just hold "12.1", so the
    // empty result shows that a text that does not fit is refused and not shortened to a different
    // version.
    char shortBuffer[5];
    EXPECT_FALSE(config.getProductVersion(shortBuffer, sizeof shortBuffer));
    EXPECT_STREQ(shortBuffer, "");
    // One byte more than kNameLength, for the terminator.
    char nameBuffer[ProductConfig::kNameLength + 1];
    config.getProductName(nameBuffer);
    EXPECT_STREQ(nameBuffer, "Calvane");
}

TEST_F(ProductConfigTest, IdentityAndFeaturesCompareExactly) {
    struct Row {
        const char* name;
        const char* analysis;
        const char* market;
        int calvane;
        int brisane;
        unsigned mask;
    };
    // The last two rows differ from the known texts only in case, in a trailing space or by an
    // unknown word, and must give neither a product nor a feature bit.
    const Row rows[] = {
        {"Calvane", "EM", "HVAC", 1, 0, FEATURE_EM | FEATURE_HVAC},
        {"Brisane", "Thermal", "Electronics", 0, 1, FEATURE_THERMAL | FEATURE_ELECTRONICS},
        {"calvane", "thermal", "hvac", 0, 0, 0},
        {"Calvane ", "Thermal ", "Other", 0, 0, 0},
    };
    for (const Row& row : rows) {
        // Writes a new product.cfg and drops the previous instance, so this reference is good for
        // one row only.
        ProductConfig& config = configure({{"name", row.name}, {"analysis", row.analysis}, {"market", row.market}});
        EXPECT_EQ(config.isProductCalvane(), row.calvane) << row.name;
        EXPECT_EQ(config.isProductBrisane(), row.brisane) << row.name;
        EXPECT_EQ(config.getAnalysis() | config.getMarket(), row.mask) << row.name;
    }
}

TEST_F(ProductConfigTest, AnOverlongNameIsNotTakenForAProduct) {
    MessageRecorder messages;
    // 33 characters are more than a product name may have. The name is then treated as absent,
    // with a message, and not cut to a shorter one that could match something.
    ProductConfig& config = configure({{"name", std::string(33, 'C')}});
    std::string name;
    config.getProductName(name);
    EXPECT_EQ(name, "Undefined");
    EXPECT_EQ(config.getProductIdA(), 0);
    EXPECT_FALSE(messages.entries.empty());
}

TEST_F(ProductConfigTest, TheNameIsReadLazilyAndRefreshedOnRequest) {
    ProductConfig& config = configure({{"market", "HVAC"}});
    EXPECT_EQ(config.isProductCalvane(), 0);
    // While no name could be read, each query tries again.
    config.getRoot()->add("name");
    // Changes only the tree in memory; the file stays as it was, and so does the instance.
    config.getRoot()->setString("Calvane", "name");
    EXPECT_EQ(config.isProductCalvane(), 1);
    config.getRoot()->setString("Brisane", "name");
    EXPECT_EQ(config.isProductBrisane(), 0) << "a name once read stays";
    // Discards the remembered name and takes the current one from the tree, so Brisane is now seen
    // without loading the file again.
    config.refreshProductName();
    EXPECT_EQ(config.isProductBrisane(), 1);
    EXPECT_EQ(config.isProductCalvane(), 0);
}

TEST_F(ProductConfigTest, SetAnalysisChangesOnlyAPresentAnalysis) {
    ProductConfig& config = configure({{"analysis", "EM"}});
    // With both bits given, Thermal is the one that is stored.
    config.setAnalysis(FEATURE_THERMAL | FEATURE_EM);
    EXPECT_EQ(config.getAnalysis(), FEATURE_THERMAL);
    config.setAnalysis(FEATURE_EM);
    EXPECT_EQ(config.getAnalysis(), FEATURE_EM);
    // FEATURE_HVAC is a market and not an analysis, so the stored EM stays.
    config.setAnalysis(FEATURE_HVAC);
    EXPECT_EQ(config.getAnalysis(), FEATURE_EM);

    // This file has no analysis entry, and setAnalysis must not create one. The call also drops
    // the instance behind config, which must not be used from here on.
    ProductConfig& bare = configure({{"name", "Calvane"}});
    bare.setAnalysis(FEATURE_THERMAL);
    EXPECT_EQ(bare.getAnalysis(), 0u);
    EXPECT_FALSE(bare.getRoot()->exists("analysis"));
}

TEST_F(ProductConfigTest, ASyntaxErrorKeepsWhatWasRead) {
    // name, then an attribute whose value record is missing.
    Tree root = makeComposite("P");
    addNamed(root.get(), 1, "name", "Calvane");
    std::string bytes = writeStream(root.get(), COItem::BinaryForm);
    // The stream ends inside the composite, after the complete name record, so the reader has the
    // name before it meets the error.
    bytes.resize(bytes.size() - 4);  // drop the closing bracket
    dir.write("product.cfg", bytes);
    set("QARPRODUCTCONFIG", dir.path().c_str());
    MessageRecorder messages;
    ProductConfig& config = ProductConfig::instance();
    // What was read before the error stays usable although both the syntax error and the file are
    // reported.
    EXPECT_EQ(config.isProductCalvane(), 1);
    EXPECT_TRUE(messages.has(4000, 1, 6, "expected attribute or right bracket"));
    EXPECT_TRUE(messages.has(0, 1, 7, "Product config file"));
}
