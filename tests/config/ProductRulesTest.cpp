/*
 * Checks the rules by which a product configuration hides dialog elements, choices and type codes,
 * and by which it titles dialogs and numbers products. The tests hand a set of key and value pairs
 * to configure, then question the ProductConfig it returns and compare the integer answers, 1 for
 * yes and 0 for no, with tables of expected rows. An absent key is tested as a case of its own
 * beside "True" and "False", since rules differ in which way they fall without it.
 */
#include "config/ProductConfig.h"
#include "io/objectstream/COItem.h"
#include "tests/config/ConfigEnvironment.h"
#include "tests/io/TempDir.h"
#include "tests/io/objectstream/StreamHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using ProductRulesTest = ProductFixture;

TEST_F(ProductRulesTest, ConfiguredDialogsAreExact) {
    ProductConfig& config = configure({});
    EXPECT_EQ(config.isConfiguredDialog("CD9_17"), 1);
    EXPECT_EQ(config.isConfiguredDialog("CD3_6_5"), 1);
    // Each rejected name is a near miss: a letter in place of the last digit, lower case, a
    // missing second part, no text at all, and CD9_11, which differs from the accepted CD9_17 in
    // one digit. Matching by prefix or without regard to case would risk letting one through.
    for (const char* other : {"CD9_1x", "cd2_1", "CD2", "", "CD9_11"})
        EXPECT_EQ(config.isConfiguredDialog(other), 0) << other;
    EXPECT_EQ(config.isConfiguredDialog(nullptr), 0);
}

TEST_F(ProductRulesTest, ElementsFollowProductAndSwitches) {
    struct Row {
        Keys keys;
        const char* element;
        const char* dialog;
        int suppressed;
    };
    const Keys thermal{{"name", "Calvane"}};
    const Keys ventilation{{"name", "Brisane"}};
    // Neighbouring rows change one input at a time. EMCPanel is hidden in CD2_1 but not in CD2_2,
    // so element and dialog decide together. ConcentrationBut is hidden just by a stored "False";
    // an absent key counts as on. EmissionDataPanel falls the other way: it is hidden without its
    // key and shown when the key is "True".
    const Row rows[] = {
        {{}, "EMCPanel", "CD2_1", 1},
        {{}, "EMCPanel2", "CD9_4", 1},
        {{}, "EMCPanel", "CD5_1", 1},
        {{}, "EMCPanel", "CD9_9", 0},
        {{}, "EMCMaterialPanel", "CD9_9", 1},
        {{}, "EMCPanel", "CD2_2", 0},
        {thermal, "StoreLMA", "CD2_1", 1},
        {thermal, "JouleHeating", "CD2_1", 0},
        {ventilation, "JouleHeating", "CD2_1", 1},
        {ventilation, "StoreLMA", "CD2_1", 0},
        {thermal, "BRTurbulenceRButX", "CD2_2", 1},
        {ventilation, "CATurbulenceRBut", "CD2_2", 1},
        {ventilation, "EMPage", "CD4_3", 1},
        {thermal, "FreeArea_Text", "CD9_9", 1},
        {{{"concentration", "False"}}, "ConcentrationBut", "CD2_1", 1},
        {{{"concentration", "True"}}, "ConcentrationBut", "CD2_1", 0},
        {{}, "ConcentrationBut", "CD2_1", 0},
        {{{"concentration", "False"}}, "Diffusivity_Panel", "CD4_2", 1},
        {{{"transparentMaterial", "False"}}, "RootTranspPanel", "CD4_3", 1},
        {{{"inflowPrimaryFluid", "False"}}, "FluidInflowPanel", "CD9_10", 1},
        {{}, "EmissionDataPanel", "CD9_4", 1},
        {{{"NotRealiseEmmissionData", "True"}}, "EmissionDataPanel", "CD9_4", 0},
        {{{"fan", "True"}}, "Swirl_Angle", "CD9_9", 1},
        {{{"fan", "False"}}, "Swirl_Angle", "CD9_9", 0},
        {{}, "Twist", "CD9_9", 0},
        {{}, "Overlap", "CD9_8_1", 1},
        {{}, "PerfPlateFreqUnitsTEd", "CD9_17", 1},
        {{}, "Something", "CD2_1", 0},
    };
    for (const Row& row : rows) {
        ProductConfig& config = configure(row.keys);
        EXPECT_EQ(config.isDialogElementSuppressed(row.element, row.dialog), row.suppressed)
            << row.element << " in " << row.dialog;
    }
}

TEST_F(ProductRulesTest, ChoicesAndTitlesFollowTheFanSwitch) {
    struct Row {
        const char* fan;  // null: absent
        int flowDependent;
        int velocityDependent;
        int titled;
        const char* title;
    };
    // The absent key is a third state: neither choice is hidden and no title is given. "True"
    // hides the velocity choice, "False" the flow choice.
    const Row rows[] = {
        {nullptr, 0, 0, 0, "untouched"},
        {"True", 0, 1, 1, "Fan"},
        {"False", 1, 0, 1, "Fan/Swirl Diffuser"},
    };
    for (const Row& row : rows) {
        ProductConfig& config = row.fan ? configure({{"fan", row.fan}}) : configure({});
        EXPECT_EQ(config.isChoiceSuppressed("CD9_9", "Swirl_Choice", "Flow Dependent Speed"), row.flowDependent);
        EXPECT_EQ(config.isChoiceSuppressed("CD9_9", "Swirl_Choice2", "Velocity Dependent"), row.velocityDependent);
        // The preset text reveals whether the call wrote to it: where the result is 0, the
        // caller's string has to stay as it was.
        std::string title = "untouched";
        EXPECT_EQ(config.getDialogTitle("Fan_Dialog", "CD9_9", title), row.titled);
        EXPECT_EQ(title, row.title);
    }
    ProductConfig& config = configure({{"multigridSolver", "False"}});
    EXPECT_EQ(config.isChoiceSuppressed("CD2_8", "COption", "Multi Grid"), 1);
    // hasChoiceRules does not depend on the switches: Swirl_Choice answers 1 although this
    // configuration holds no fan key. Fan_Dialog has a title rule but no choice rule, hence 0.
    EXPECT_EQ(config.hasChoiceRules("CD2_8", "COptionA"), 1);
    EXPECT_EQ(config.hasChoiceRules("CD9_9", "Swirl_Choice"), 1);
    EXPECT_EQ(config.hasChoiceRules("CD9_9", "Fan_Dialog"), 0);
}

TEST_F(ProductRulesTest, TypesOnOfferByProduct) {
    struct Row {
        int code;
        int none;
        int thermal;
        int ventilation;
    };
    // Code 23 goes with Calvane, 31 with Brisane, and 18 with none of the three set-ups. Codes
    // such as 1000 are offered in each of them, even without a product name.
    const Row objects[] = {
        {0, 1, 1, 1},  {17, 1, 1, 1}, {18, 0, 0, 0}, {41, 0, 0, 0}, {23, 0, 1, 0},
        {76, 0, 1, 0}, {31, 0, 0, 1}, {77, 1, 1, 1}, {1000, 1, 1, 1},
    };
    const Row attributes[] = {{15, 0, 0, 1}, {16, 0, 0, 0}, {21, 0, 0, 0}, {20, 1, 1, 1}, {3, 1, 1, 1}};
    const Keys products[] = {{}, {{"name", "Calvane"}}, {{"name", "Brisane"}}};
    for (int p = 0; p < 3; ++p) {
        ProductConfig& config = configure(products[p]);
        for (const Row& row : objects) {
            // The order of the columns must match the order of products, because p indexes both: 0
            // is no name, 1 Calvane, 2 Brisane.
            const int expected[] = {row.none, row.thermal, row.ventilation};
            EXPECT_EQ(config.isObjectTypeAvailable(row.code), expected[p]) << "object " << row.code << " product " << p;
        }
        for (const Row& row : attributes) {
            const int expected[] = {row.none, row.thermal, row.ventilation};
            EXPECT_EQ(config.isAttributeTypeAvailable(row.code), expected[p]) << "attribute " << row.code;
        }
        EXPECT_EQ(config.isProductCodeAvailable(51), p == 1 ? 1 : 0);
        EXPECT_EQ(config.isProductCodeAvailable(50), 1);
    }
    // Code 11 is withdrawn by a stored "False" and offered when the key is absent, while 12 does
    // not follow the switch.
    EXPECT_EQ(configure({{"concentration", "False"}}).isConcentrationCodeAvailable(11), 0);
    EXPECT_EQ(configure({}).isConcentrationCodeAvailable(11), 1);
    EXPECT_EQ(configure({{"concentration", "False"}}).isConcentrationCodeAvailable(12), 1);
}

TEST_F(ProductRulesTest, ProductNumbers) {
    struct Row {
        Keys keys;
        int a;
        int b;
        int c;
    };
    // The fallbacks differ: an unlisted or absent name gives 0 for A and B, but 245 for C, which
    // changes to 246 for Brisane alone among these rows.
    const Row rows[] = {
        {{{"name", "Calvane"}}, 215, 218, 245}, {{{"name", "Brisane"}}, 216, 219, 246},
        {{{"name", "RADVEX"}}, 217, 220, 245},  {{{"name", "Other"}}, 0, 0, 245},
        {{}, 0, 0, 245},
    };
    for (const Row& row : rows) {
        ProductConfig& config = configure(row.keys);
        EXPECT_EQ(config.getProductIdA(), row.a);
        EXPECT_EQ(config.getProductIdB(), row.b);
        EXPECT_EQ(config.getProductIdC(), row.c);
    }
}
