#include "EnumTestSupport.h"

#include "properties/enums/VariableControlTypeEnum.h"

#include <memory>

using namespace qardata;
using enumtest::keywordOf;
using enumtest::keywords;

namespace {
std::string captured(const std::function<void()>& run) {
    ::testing::internal::CaptureStdout();
    run();
    return ::testing::internal::GetCapturedStdout();
}
} // namespace

TEST(VariableControlTypeEnum, NewChoiceOffersNothing) {
    VariableControlTypeEnum e("variable", 3);
    EXPECT_TRUE(e.getItems()->empty());
    EXPECT_FALSE(e.setValue(0));
    unsigned index = 0;
    EXPECT_FALSE(e.getValue(index));
}

TEST(VariableControlTypeEnum, OffersProjectVariablesInCodeOrderAndStoresCodes) {
    VariableControlTypeEnum e("variable", 3);
    e.setAvailableVariables({84, 7, 1});
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"pressure", "temperature", "concentration6"}));
    for (const EnumValueItem& item : *e.getItems())
        EXPECT_TRUE(item.enabled);

    ASSERT_TRUE(e.modelInitialiseValue(7));
    EXPECT_EQ(e.getState(), StateSet);
    unsigned index = 0;
    ASSERT_TRUE(e.getValue(index));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(keywordOf(e), "temperature");

    EXPECT_TRUE(e.setValue(2));
    EXPECT_EQ(e.getState(), StateEdited);
    unsigned id = 0;
    ASSERT_TRUE(e.modelGetModifiedValue(&id));
    EXPECT_EQ(id, 84u);
    EXPECT_EQ(e.modelGetValue(), 84u);
    EXPECT_FALSE(e.setValue(3));

    e.setAvailableVariables({7, 5});
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"temperature", "keTurb"}));
    EXPECT_FALSE(e.getValue(index)) << "concentration6 is no longer offered";
    EXPECT_EQ(keywordOf(e), "Invalid Index");
    e.setAvailableVariables({0, 500, 84});
    ASSERT_TRUE(e.getValue(index));
    EXPECT_EQ(index, 0u);
    e.setAvailableVariables({});
    EXPECT_TRUE(e.getItems()->empty());
}

TEST(VariableControlTypeEnum, DisplayTextsNameTheStoredVariable) {
    VariableControlTypeEnum e("variable", 3);
    e.setAvailableVariables({1, 2, 7});
    e.modelInitialiseValue(7);
    std::string text;
    unsigned occurrence = 0;
    e.getDisplayString(text, occurrence);
    EXPECT_EQ(text, "temperature");

    ASSERT_TRUE(e.setFromDisplayString("xVelocity", 0));
    EXPECT_EQ(e.modelGetValue(), 2u);
    e.setFromValueString("pressure", 0);
    EXPECT_EQ(e.modelGetValue(), 1u);
    e.setFromValueString("nonsense", 0);
    EXPECT_EQ(e.modelGetValue(), 1u);
}

TEST(VariableControlTypeEnum, MapsIdsAndReportsUnknownOnes) {
    EXPECT_EQ(VariableControlTypeEnum::mapValue(111), 27u);
    EXPECT_EQ(VariableControlTypeEnum::mapValue(1), 0u);
    EXPECT_EQ(VariableControlTypeEnum::mapValue(5), 20u);
    unsigned code = 0;
    EXPECT_EQ(captured([&] { code = VariableControlTypeEnum::mapValue(17); }),
              "VariableControlTypeEnum::mapValue invalid value <17>\n");
    EXPECT_EQ(code, VariableControlTypeEnum::kUnknownVariable);
    // Every variable maps back to its own code.
    for (unsigned c = 0; c < VariableControlTypeEnum::kVariableCount; ++c)
        EXPECT_EQ(VariableControlTypeEnum::mapValue(static_cast<int>(VariableControlTypeEnum::variableIdOfCode(
                      static_cast<int>(c)))),
                  c);
    EXPECT_EQ(VariableControlTypeEnum::variableIdOfCode(28), 0u);
    EXPECT_EQ(VariableControlTypeEnum::variableIdOfCode(-1), 0u);
    EXPECT_TRUE(VariableControlTypeEnum::isVariableAvailable(4, {1, 7}));
    EXPECT_FALSE(VariableControlTypeEnum::isVariableAvailable(4, {1}));
    EXPECT_FALSE(VariableControlTypeEnum::isVariableAvailable(28, {0}));
}

// An id that names no variable must not become a stored choice that later
// hands the model a variable id 0.
TEST(VariableControlTypeEnum, UnknownIdIsReportedAndNotTaken) {
    VariableControlTypeEnum e("variable", 3);
    e.setAvailableVariables({1, 7});
    bool taken = true;
    EXPECT_EQ(captured([&] { taken = e.modelInitialiseValue(500); }),
              "VariableControlTypeEnum::mapValue invalid value <500>\n");
    EXPECT_FALSE(taken);
    EXPECT_EQ(e.getState(), StateUnset);

    e.modelInitialiseValue(7);
    captured([&] { e.modelSetValue(-2); });
    EXPECT_EQ(e.getState(), StateSet);
    EXPECT_EQ(e.modelGetValue(), 7u);

    e.setModifiedValue(VariableControlTypeEnum::kUnknownVariable);
    unsigned id = 99;
    EXPECT_FALSE(e.modelGetModifiedValue(&id));
    EXPECT_EQ(id, 99u);
    EXPECT_EQ(e.modelGetValue(), 0u);
}

TEST(VariableControlTypeEnum, CopiesDoNotCarryTheOffer) {
    VariableControlTypeEnum e("variable", 3);
    e.setAvailableVariables({1, 7});
    e.modelInitialiseValue(7);
    std::unique_ptr<Property> copy(e.clone());
    auto& cloned = static_cast<VariableControlTypeEnum&>(*copy);
    EXPECT_TRUE(cloned.getItems()->empty());
    EXPECT_EQ(cloned.modelGetValue(), 7u);
    unsigned index = 0;
    EXPECT_FALSE(cloned.getValue(index));
    cloned.setAvailableVariables({7});
    ASSERT_TRUE(cloned.getValue(index));
    EXPECT_EQ(index, 0u);
}

TEST(VariableControlTypeEnum, LimitRefusingACodeIsReported) {
    VariableControlTypeEnum e("variable", 3);
    e.setAvailableVariables({1, 7});
    e.setMaximum(0, 2, "");
    EXPECT_FALSE(e.setValue(1)) << "code 4 lies above the limit";
    EXPECT_EQ(e.getState(), StateUnset);
    EXPECT_TRUE(e.setValue(0));
}
