// The two-item choices whose model code is 1 for the second item and 0 for
// anything else, with the heat-sink pin facets beside them.
#include "../EnumTestSupport.h"

#include "properties/enums/CompactComponentEnums.h"
#include "properties/enums/HeatSinkEnums.h"

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;

namespace {

// Left undefined on purpose of the tests below: a class added to the type list without its own
// specialisation fails to compile.
template <class E>
struct FlagChoice;

// Describes one class for the typed tests: how to make it, and its keywords at index 0 and index
// 1. The body ends without a semicolon, so each use supplies it.
#define FLAG_CHOICE(Class, Name, Id, First, Second)                                                          \
    template <>                                                                                              \
    struct FlagChoice<Class> {                                                                               \
        static Class make() { return Class(Name, Id); }                                                      \
        static constexpr const char* first = First;                                                          \
        static constexpr const char* second = Second;                                                        \
    }

FLAG_CHOICE(HeatSinkTypeEnum, "type", 147, "plateFin", "pinFin");
FLAG_CHOICE(HeatSinkModelingMethodEnum, "modelingMethod", 148, "detailed", "compact");
FLAG_CHOICE(HeatSinkPinShapeEnum, "pinShape", 202, "rectangular", "circular");
FLAG_CHOICE(HeatSinkPinArrangementEnum, "pinArrangement", 213, "inLine", "staggered");
FLAG_CHOICE(CCPackageTypeEnum, "packageType", 149, "arrayArea", "peripheral");
FLAG_CHOICE(CCTopStyleEnum, "topStyle", 152, "flatTop", "raisedCore");

// Adds nothing to the fixture, but typed tests need a class template to instantiate for each type.
template <class E>
class FlagChoiceTest : public EnumTest {};

using FlagChoices = ::testing::Types<HeatSinkTypeEnum, HeatSinkModelingMethodEnum, HeatSinkPinShapeEnum,
                                     HeatSinkPinArrangementEnum, CCPackageTypeEnum, CCTopStyleEnum>;
// Runs each typed test below once for every class in the list, so a new two-item choice needs a
// FLAG_CHOICE line and an entry in FlagChoices.
TYPED_TEST_SUITE(FlagChoiceTest, FlagChoices);

} // namespace

TYPED_TEST(FlagChoiceTest, OnlyCodeOneSelectsTheSecondItem) {
    using C = FlagChoice<TypeParam>;
    const TypeParam fresh = C::make();
    EXPECT_EQ(keywordOf(fresh), C::first);
    EXPECT_EQ(fresh.getItems()->size(), 2u);

    EXPECT_EQ(keywordForCode(C::make(), 1), C::second);
    // Codes are compared with 1 and not tested for being non-zero: 2 and 7 give the first item,
    // whereas the network type would take them as its second.
    for (int code : {0, 2, 7, -1})
        EXPECT_EQ(keywordForCode(C::make(), code), C::first) << code;
    EXPECT_EQ(TypeParam::modelCodeToIndex(1), 1u);
    EXPECT_EQ(TypeParam::modelCodeToIndex(-1), 0u);
}

TYPED_TEST(FlagChoiceTest, EditsReadBackAsZeroOrOne) {
    using C = FlagChoice<TypeParam>;
    int code = 42;
    // The output is reset to 42 before each read, so a result left over from the previous call
    // cannot pass for a new one.
    EXPECT_TRUE(codeForIndex(C::make(), 1, code));
    EXPECT_EQ(code, 1);
    code = 42;
    EXPECT_TRUE(codeForIndex(C::make(), 0, code));
    EXPECT_EQ(code, 0);
    code = 42;
    // Index 5 gives code 0 because index 1 alone translates to 1. The call still returns true,
    // unlike for a node count past its list.
    EXPECT_TRUE(codeForIndex(C::make(), 5, code)) << "a stored index past the list still reads back";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(TypeParam::indexToModelCode(5), 0);
}

TYPED_TEST(FlagChoiceTest, OnlyAnEditIsHandedBack) {
    TypeParam e = FlagChoice<TypeParam>::make();
    ASSERT_TRUE(e.modelInitialiseValue(1));
    // The refused fill must also leave the value alone, which the direct read of 1 further down
    // confirms.
    EXPECT_FALSE(e.modelInitialiseValue(0)) << "a filled choice is not filled again";
    int code = 42;
    // A value that came from the model is not an edit, so nothing is handed back and the output
    // keeps its 42.
    EXPECT_FALSE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 42);
    EXPECT_EQ(e.modelGetValue(), 1) << "the direct read needs no edit";

    // Unlike the initial fill, this write replaces an existing value and marks the choice as
    // edited, so the new code is handed back.
    e.modelSetValue(0);
    EXPECT_EQ(e.getState(), StateEdited);
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 0);
}

// The direct read gives the stored index whatever the edit state, so the
// leads choices can follow the package before anything is applied.
TEST_F(EnumTest, TopStyleIsReadInEveryState) {
    CCTopStyleEnum e("topStyle", 152);
    // Nothing has been filled yet, so this reads the starting index 0.
    EXPECT_EQ(e.modelGetValue(), 0);
    ASSERT_TRUE(e.initialise(0));
    ASSERT_TRUE(e.setValue(1));
    EXPECT_EQ(e.modelGetValue(), 1);
}

TEST_F(EnumTest, PinFacetsStartAtEightAndRefusePicksPastTwelve) {
    HeatSinkPinFacetEnum e("facets", 209);
    EXPECT_EQ(e.getName(), "facets");
    EXPECT_EQ(keywordOf(e), "facets8");
    // initialise takes a list index, so 1 is the "facets8" item the choice already starts on.
    ASSERT_TRUE(e.initialise(1));
    // The last item is index 2, so 3 is refused outright and the state stays StateSet instead of
    // becoming edited.
    EXPECT_FALSE(e.setValue(3));
    EXPECT_EQ(e.getState(), StateSet);
    EXPECT_TRUE(e.setValue(2));
    EXPECT_EQ(keywordOf(e), "facets12");
}

TEST_F(EnumTest, HeatSinkSheetsShareTheirLists) {
    HeatSinkTypeEnum sheetOne("type", 147);
    // The name differs from the first choice's, which shows that the shared list depends on the
    // class and not on the name.
    HeatSinkTypeEnum finder("findHeatSinkType", 147);
    EXPECT_EQ(sheetOne.getItems(), finder.getItems());
    HeatSinkModelingMethodEnum method("modelingMethod", 148);
    EXPECT_NE(method.getItems(), sheetOne.getItems()) << "each class keeps a list of its own";
}
