/*
 * Checks how EnvironmentSetup takes variables from the process environment, fills in defaults,
 * writes values back and prints them. Each call of set changes the environment and drops the
 * singletons, so a test first makes its settings and then fetches the instance; a reference
 * fetched earlier must not be used after another set.
 */
#include "config/EnvironmentSetup.h"
#include "tests/config/ConfigEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

using EnvironmentSetupTest = ConfigEnvironment;

TEST_F(EnvironmentSetupTest, ProductConfigDefaultsBelowTheRoot) {
    set("QAR_ROOT", "/opt/qar");
    set("QARPRODUCTCONFIG", nullptr);
    EnvironmentSetup& env = EnvironmentSetup::instance();
    EXPECT_EQ(env.getValue(EnvironmentSetup::QARPRODUCTCONFIG), "/opt/qar/calvane/config");
    // getValue includes the default, while getEnvironmentValue shows that the environment itself
    // gave nothing.
    EXPECT_EQ(env.getEnvironmentValue(EnvironmentSetup::QARPRODUCTCONFIG), "");
    EXPECT_NE(env.toString().find("QARPRODUCTCONFIG         == Defaulted to /opt/qar/calvane/config\n"),
              std::string::npos)
        << env.toString();
}

TEST_F(EnvironmentSetupTest, EmptyCountsAsUnset) {
    struct Row {
        const char* root;
        const char* config;
        const char* expected;
    };
    // The default needs a non-empty root and applies only when the configured value is unset or
    // empty; without a root the result stays empty.
    const Row rows[] = {
        {"/opt/qar", "", "/opt/qar/calvane/config"},
        {nullptr, nullptr, ""},
        {"", nullptr, ""},
        {nullptr, "/etc/qar", "/etc/qar"},
        {"/opt/qar", "/etc/qar", "/etc/qar"},
    };
    for (const Row& row : rows) {
        set("QAR_ROOT", row.root);
        set("QARPRODUCTCONFIG", row.config);
        EXPECT_EQ(EnvironmentSetup::instance().getValue(EnvironmentSetup::QARPRODUCTCONFIG), row.expected)
            << (row.root ? row.root : "(unset)") << " " << (row.config ? row.config : "(unset)");
    }
}

TEST_F(EnvironmentSetupTest, PluginsDefaultBelowTheProductFolder) {
    set("QARPRODUCTDIR", "/opt/product");
    set("VELMARMA_PLUGINS", nullptr);
    EXPECT_EQ(EnvironmentSetup::instance().getValue(EnvironmentSetup::VELMARMA_PLUGINS),
              "/opt/product/lib/calvane/PlugIns");
}

TEST_F(EnvironmentSetupTest, UnknownNumbersReadTheNullEntry) {
    // The entry takes the variable NULL from the environment on first use.
    set("NULL", "null-variable");
    EnvironmentSetup& env = EnvironmentSetup::instance();
    // 10 is the number of the null entry itself; -1 and 1000 lie outside the table and lead to the
    // same entry.
    for (int number : {10, -1, 1000}) {
        EXPECT_EQ(env.getValue(number), "null-variable");
        EXPECT_EQ(env.getVariable(number).name, "NULL");
    }
}

TEST_F(EnvironmentSetupTest, ValuesAreCapturedWhenTheTableIsFilled) {
    set("QAR_DEFINITION_FILE", "first");
    // The raw setenv below bypasses the fixture's set on purpose: the instance stays alive and
    // must keep the old value. TearDown still restores the variable, because the first set saved
    // it.
    EnvironmentSetup& env = EnvironmentSetup::instance();
    ::setenv("QAR_DEFINITION_FILE", "second", 1);
    EXPECT_EQ(env.getValue(EnvironmentSetup::QAR_DEFINITION_FILE), "first");
    EXPECT_EQ(env.getSelectedValue(EnvironmentSetup::QAR_DEFINITION_FILE), "first");
}

TEST_F(EnvironmentSetupTest, SetValueReachesTheProcessEnvironmentWhateverItsLength) {
    set("QAR_NUMBER_OF_THREADS", nullptr);
    EnvironmentSetup& env = EnvironmentSetup::instance();
    // setValue changes the real process environment. The set above has recorded the earlier state,
    // so TearDown can undo this.
    env.setValue(EnvironmentSetup::QAR_NUMBER_OF_THREADS, "8");
    EXPECT_EQ(env.getValue(EnvironmentSetup::QAR_NUMBER_OF_THREADS), "8");
    ASSERT_NE(std::getenv("QAR_NUMBER_OF_THREADS"), nullptr);
    EXPECT_STREQ(std::getenv("QAR_NUMBER_OF_THREADS"), "8");

    // Far beyond a fixed joining buffer: kept whole.
    std::string longValue(5000, 'p');
    env.setValue(EnvironmentSetup::QAR_NUMBER_OF_THREADS, longValue);
    EXPECT_EQ(std::getenv("QAR_NUMBER_OF_THREADS"), longValue);

    // Empty: the variable reads as unset again, here and in the environment.
    env.setValue(EnvironmentSetup::QAR_NUMBER_OF_THREADS, "");
    EXPECT_EQ(std::getenv("QAR_NUMBER_OF_THREADS"), nullptr);
    EXPECT_EQ(env.getValue(EnvironmentSetup::QAR_NUMBER_OF_THREADS), "");

    env.setValue(42, "ignored");
    // 42 is no known number either, so it reads the same entry as 10.
    EXPECT_EQ(env.getValue(42), env.getVariable(10).value);
    EXPECT_EQ(env.getVariable(42).name, "NULL");
}

TEST_F(EnvironmentSetupTest, SetValueRefusesAZeroByte) {
    set("QAR_NUMBER_OF_THREADS", "4");
    EnvironmentSetup& env = EnvironmentSetup::instance();
    // The explicit length 4 keeps the zero byte and the text after it in the string. The space
    // ends the escape, as \02 would be read as a single character.
    env.setValue(EnvironmentSetup::QAR_NUMBER_OF_THREADS, std::string("1\0 2", 4));
    EXPECT_EQ(env.getValue(EnvironmentSetup::QAR_NUMBER_OF_THREADS), "4");
    EXPECT_STREQ(std::getenv("QAR_NUMBER_OF_THREADS"), "4");
}

TEST_F(EnvironmentSetupTest, DumpAlignsNamesAndLeavesTheStreamLeftJustified) {
    set("QAR_ROOT", nullptr);
    set("QARPRODUCTCONFIG", nullptr);
    set("QAR_FORCERUNPARASOLVER", "yes");
    set("QARCONVERT", nullptr);
    std::ostringstream out;
    EnvironmentSetup::instance().dump(out);
    std::string text = out.str();
    // rfind with position 0 can match only at the start, so this tests the beginning of the text.
    EXPECT_EQ(text.rfind("========== Environment ==========\n"
                         "The following environment variables are managed by EnvironmentSetup : \n"
                         "QARCONVERT               == \n",
                         0),
              0u)
        << text;
    // Names are padded to 25 columns before the "==": 22 characters and three spaces here. The
    // leading line break ties the match to the start of a line.
    EXPECT_NE(text.find("\nQAR_FORCERUNPARASOLVER   == yes\n"), std::string::npos);
    EXPECT_NE(text.find("\nQARPRODUCTCONFIG         == \n"), std::string::npos);
    // 34 is the closing rule of 33 signs and its line break.
    EXPECT_EQ(text.substr(text.size() - 34), "=================================\n");
    EXPECT_TRUE(out.flags() & std::ios::left);
}
