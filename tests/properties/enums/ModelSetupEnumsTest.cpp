/*
 * Runs the choices of the model setup sheet through their rules for unknown codes, unknown indices
 * and product differences. Codes enter through keywordForCode and edits leave through
 * codeForIndex, and the two directions may fall back differently, so they are checked separately.
 * Gravity direction also has a variant that disables one entry and so limits what the user may
 * pick. The turbulence tests run once for each of the two products, because both the names shown
 * and the code written depend on it.
 */
#include "EnumTestSupport.h"

#include "properties/enums/ModelSetupEnums.h"

#include <memory>

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;
using enumtest::keywords;

TEST_F(EnumTest, GravityDirectionVariantDisablesOneDirection) {
    GravityDirectionEnum e(5);
    EXPECT_EQ(e.getIndex(), 3u);
    EXPECT_EQ(keywordOf(e), "negY");
    for (const EnumValueItem& item : *e.getItems()) {
        EXPECT_TRUE(item.enabled);
        EXPECT_EQ(item.messageKey, "");
    }
    std::vector<EnumValueItem>* full = e.getItems();

    for (unsigned k = 0; k < 6; ++k) {
        // Variant k disables entry k and no other. One object goes through the six values in turn,
        // so each switch must also enable the entry disabled before it. Only the disabled entry
        // has a message key.
        e.setVariant(k);
        const std::vector<EnumValueItem>& items = *e.getItems();
        ASSERT_EQ(items.size(), 6u);
        for (unsigned i = 0; i < 6; ++i) {
            EXPECT_EQ(items[i].enabled, i != k) << k << "/" << i;
            EXPECT_EQ(items[i].messageKey, i == k ? "gravityDirectionDisable" : "");
        }
        EXPECT_EQ(keywords(e), keywords(GravityDirectionEnum(1)));
    }
    // Values from 6 upwards name no direction and bring back the unrestricted list itself, the
    // same pointer as at the start.
    e.setVariant(6);
    EXPECT_EQ(e.getItems(), full);
    e.setVariant(17);
    EXPECT_EQ(e.getItems(), full);
}

TEST_F(EnumTest, GravityDirectionVariantRulesTheUsersPick) {
    GravityDirectionEnum e(5);
    e.modelInitialiseValue(0);
    e.setVariant(2);
    // The variant takes effect when the user picks: index 2 is refused, while its neighbour 3 is
    // accepted and marks the choice as edited.
    EXPECT_FALSE(e.setValue(2)) << "a ruled-out direction is not a valid pick";
    EXPECT_TRUE(e.setValue(3));
    EXPECT_EQ(e.getIndex(), 3u);
    EXPECT_EQ(e.getState(), StateEdited);

    GravityDirectionEnum other(5);
    other.copyVariant(&e);
    EXPECT_EQ(other.getItems(), e.getItems());
    std::unique_ptr<Property> copy(e.clone());
    EXPECT_EQ(static_cast<GravityDirectionEnum&>(*copy).getItems(), e.getItems());
    EXPECT_EQ(copy->getState(), StateEdited);
}

TEST_F(EnumTest, GravityDirectionCodesAndLetters) {
    EXPECT_EQ(keywordForCode(GravityDirectionEnum(5), 9), "negY");
    EXPECT_EQ(keywordForCode(GravityDirectionEnum(5), 4), "posZ");
    int code = 9;
    // The two directions have different fallbacks: unknown code 9 reads as negY, the initial
    // choice at index 3, but unknown index 7 is stored as 0.
    ASSERT_TRUE(codeForIndex(GravityDirectionEnum(5), 7, code));
    EXPECT_EQ(code, 0);
    // Upper case is the positive direction and lower case the negative one, in index order: index
    // 3 is negY and gives 'y', index 4 is posZ and gives 'Z'.
    const char letters[] = "XxYyZz";
    for (unsigned i = 0; i < 6; ++i)
        EXPECT_EQ(GravityDirectionEnum::indexToDirectionLetter(i), letters[i]);
    EXPECT_EQ(GravityDirectionEnum::indexToDirectionLetter(6), 'Y');
    GravityDirectionEnum e(5);
    char letter = 0;
    ASSERT_TRUE(e.getDirectionLetter(&letter));
    EXPECT_EQ(letter, 'y');
    e.initialise(4);
    e.getDirectionLetter(&letter);
    EXPECT_EQ(letter, 'Z');
    // A null output pointer is answered with false and is not written through.
    EXPECT_FALSE(e.getDirectionLetter(nullptr));
}

TEST_F(EnumTest, ModelSheetChoices) {
    EXPECT_EQ(keywordForCode(ModelDimensionalityTypeEnum(5), 5), "3Dimensional");
    EXPECT_EQ(keywordForCode(ModelDimensionalityTypeEnum(5), 0), "2Dimensional");
    EXPECT_EQ(keywordForCode(ModelRadiationTypeEnum(5), 0), "radiationOff");
    EXPECT_EQ(keywordForCode(ModelRadiationTypeEnum(5), 1), "radiationOn");
    EXPECT_EQ(keywordForCode(ModelRadiationTypeEnum(5), 8), "radiationOff");
    EXPECT_EQ(keywordForCode(ModelSolutionTypeEnum(5), 2), "conductionOnly");
    EXPECT_EQ(keywordForCode(JouleHeatingEnum(5), true), "jouleHeatingOn");
    bool on = true;
    ASSERT_TRUE(codeForIndex(JouleHeatingEnum(5), 0, on));
    EXPECT_FALSE(on);
    int code = 42;
    // Neither choice has a code for these indices, so both calls must leave the 42 alone. The
    // value is checked once, after the second call.
    EXPECT_FALSE(codeForIndex(ModelSolutionTypeEnum(5), 3, code));
    EXPECT_FALSE(codeForIndex(ModelDimensionalityTypeEnum(5), 2, code));
    EXPECT_EQ(code, 42);
}

TEST_F(EnumTest, UnknownCodesFallBackToEachClassesDefault) {
    // Code 7 is unknown to all of these classes, and each one falls back to a keyword of its own.
    // Code 0 is a real gravity code, so it must not take the same path.
    EXPECT_EQ(keywordForCode(GravityTypeEnum(5), 7), "gravityNormal");
    EXPECT_EQ(keywordForCode(GravityTypeEnum(5), 0), "gravityOff");
    EXPECT_EQ(keywordForCode(SpecificExtinctionCoefficientTypeEnum("s", 5), 7), "flamingCombustion");
    EXPECT_EQ(keywordForCode(ProportionalityConstantTypeEnum("p", 5), 7), "illuminatedSigns");
    EXPECT_EQ(keywordForCode(AutoUserTypeEnum("value", 5), 7), "automatic");
    AutoUserTypeEnum e("value", 5);
    EXPECT_EQ(e.modelGetValue(), 0);
    e.initialise(1);
    EXPECT_EQ(e.modelGetValue(), 1);
    int code = 0;
    ASSERT_TRUE(codeForIndex(AutoUserTypeEnum("v", 5), 1, code));
    EXPECT_EQ(code, 1);
    // Index 4 is out of range and is stored as 0, the code for automatic, so an edit of this
    // choice still gives the model something to apply.
    ASSERT_TRUE(codeForIndex(AutoUserTypeEnum("v", 5), 4, code));
    EXPECT_EQ(code, 0);
}

using ProductDependent = enumtest::ProductTest;

TEST_P(ProductDependent, TurbulenceModelNamesFollowTheProduct) {
    const std::vector<std::string> expected =
        GetParam() ? std::vector<std::string>{"revisedAlgebraic", "automaticAlgebraic", "lvelKEpsilon"}
                   : std::vector<std::string>{"cappedLvel", "lvelAlgebraic", "lvelKEpsilon"};
    EXPECT_EQ(keywords(TurbulenceModelEnum(5)), expected);
    EXPECT_EQ(keywordForCode(TurbulenceModelEnum(5), 3), "lvelKEpsilon");
    TurbulenceModelEnum e(5);
    e.modelInitialiseValue(0);
    // Codes are not positions in this list either: 0 selects index 1 in both products, while 3
    // selects the last entry.
    EXPECT_EQ(e.getIndex(), 1u);
}

TEST_P(ProductDependent, TurbulentFlowWritesTheProductsCode) {
    EXPECT_EQ(keywordForCode(TurbulenceTypeEnum(5), 2), "turbulent");
    EXPECT_EQ(keywordForCode(TurbulenceTypeEnum(5), 1), "turbulent");
    EXPECT_EQ(keywordForCode(TurbulenceTypeEnum(5), 0), "laminar");
    int code = -1;
    ASSERT_TRUE(codeForIndex(TurbulenceTypeEnum(5), 0, code));
    // Codes 1 and 2 both read as turbulent, but an edit writes only the running product's own: 1
    // in the thermal product, 2 in the other. A turbulent choice stored with the other product's
    // code therefore changes code when it is picked again.
    EXPECT_EQ(code, GetParam() ? 1 : 2);
    ASSERT_TRUE(codeForIndex(TurbulenceTypeEnum(5), 1, code));
    EXPECT_EQ(code, 0);
    code = -1;
    EXPECT_FALSE(codeForIndex(TurbulenceTypeEnum(5), 2, code));
    EXPECT_EQ(code, -1);
}

INSTANTIATE_TEST_SUITE_P(Products, ProductDependent, ::testing::Values(true, false), enumtest::productName);
