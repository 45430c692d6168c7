/*
 * Checks the lookup tables between names, interface types and the older numeric codes, and the
 * question objects that carry a user's answer. The conversions are run in both directions where
 * that is possible, and the kinds that convert one way only are listed by hand. Values without a
 * partner must give the fixed result of their table, which differs: kNoInterfaceType, an empty
 * name, 0 or a general kind. The counts of names are fixed numbers here, so adding an entry means
 * changing them too.
 */
#include "interface/GuiInterfaceTypes.h"
#include "interface/GuiQuestion.h"
#include "interface/VariableTypeUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qarcoreinterface;

TEST(InterfaceTypes, AttributeNamesAreCaseSensitiveWholeWords) {
    EXPECT_EQ(getGuiAttributeInterfaceType("surfaceExchange"), 9u);
    EXPECT_EQ(qarcoreinterface::testing::attributeTypeNameCount(), 12u);
    // The candidates differ from the real names by case, a trailing blank, an added letter or a
    // missing end, so neither a prefix match nor trimming would pass.
    for (const char* name : {"SurfaceExchange", "", "surface ", "surfaceExchangeX", "surfaceExch"})
        EXPECT_EQ(getGuiAttributeInterfaceType(name), kNoInterfaceType) << name;
    // A second look-up does not add entries.
    EXPECT_EQ(qarcoreinterface::testing::attributeTypeNameCount(), 12u);
}

TEST(InterfaceTypes, EveryNameLooksUpItsOwnValue) {
    // Going from value to name and back also proves the names distinct: if two values shared a
    // name, one of them would come back as the other.
    for (std::uint32_t v = 0; v < kGuiAttributeInterfaceTypeCount; ++v)
        EXPECT_EQ(getGuiAttributeInterfaceType(getGuiAttributeInterfaceTypeName(GuiAttributeInterfaceType(v))), v);
    for (std::uint32_t v = 0; v < kGuiGeometryNodeInterfaceTypeCount; ++v)
        EXPECT_EQ(getGuiGeometryNodeInterfaceType(getGuiGeometryNodeInterfaceTypeName(GuiGeometryNodeInterfaceType(v))),
                  v);
    for (std::uint32_t v = 0; v < kGuiGroupInterfaceTypeCount; ++v)
        EXPECT_EQ(getGuiGroupInterfaceType(getGuiGroupInterfaceTypeName(GuiGroupInterfaceType(v))), v);
    EXPECT_EQ(qarcoreinterface::testing::geometryNodeTypeNameCount(), 43u);
    EXPECT_EQ(qarcoreinterface::testing::groupTypeNameCount(), 5u);
    // One name is the start of the other, so the lookup has to compare whole words to keep 32 and
    // 33 apart.
    EXPECT_EQ(getGuiGeometryNodeInterfaceTypeName(GuiGeometryNodeInterfaceType(32)), "systemGrid");
    EXPECT_EQ(getGuiGeometryNodeInterfaceTypeName(GuiGeometryNodeInterfaceType(33)), "system");
}

TEST(InterfaceTypes, ValuesOutsideTheEnumerationsHaveNoName) {
    // The enumeration has 12 values from 0 to 11, so 12 is the first one outside. The lookup has
    // to check the range before using the value as an index.
    EXPECT_EQ(getGuiAttributeInterfaceTypeName(GuiAttributeInterfaceType(12)), "");
    EXPECT_EQ(getGuiAttributeInterfaceTypeName(GuiAttributeInterfaceType(kNoInterfaceType)), "");
    EXPECT_EQ(getGuiGeometryNodeInterfaceTypeName(GuiGeometryNodeInterfaceType(43)), "");
    EXPECT_EQ(getGuiGroupInterfaceTypeName(GuiGroupInterfaceType(0xFFFFFFFFu)), "");
    EXPECT_EQ(getGuiGeometryNodeInterfaceType("Assembly"), kNoInterfaceType);
    EXPECT_EQ(getGuiGroupInterfaceType("coolergroup"), kNoInterfaceType);
}

TEST(InterfaceTypes, AttributeCodesConvertBothWays) {
    // Pairs an older code with its interface value. The two orders are unrelated, for example 9
    // goes with 0 and 10 with 9, so the conversion needs a table and not an offset.
    struct Row { PropertyType old; std::uint32_t interface; };
    const Row rows[] = {{9, 0}, {1, 1}, {11, 2}, {2, 3}, {15, 4}, {8, 5}, {4, 6}, {7, 11}, {10, 9}, {5, 10}};
    for (const Row& r : rows) {
        EXPECT_EQ(oldAttributeTypeToNew(r.old), r.interface) << r.old;
        EXPECT_EQ(newAttributeTypeToOld(GuiAttributeInterfaceType(r.interface)), r.old) << r.interface;
    }
    // The code 0 and the gaps between used codes give kNoInterfaceType. The interface value 0 is a
    // real kind, so it could not serve as the answer here.
    for (PropertyType none : {0u, 12u, 13u, 14u, 16u, 22u, 1000u, 0xFFFFFFFFu})
        EXPECT_EQ(oldAttributeTypeToNew(none), kNoInterfaceType) << none;
    for (std::uint32_t past : {12u, 9999u, 0xFFFFFFFFu})
        EXPECT_EQ(newAttributeTypeToOld(GuiAttributeInterfaceType(past)), 0u) << past;
}

TEST(InterfaceTypes, GeometryCodesConvertWithTheOneWayKinds) {
    // Unlike attributes and groups, an unknown geometry code becomes a real kind, the general one,
    // and not kNoInterfaceType.
    for (GeomType none : {49u, 33u, 0u, 79u, 16u, 18u, 20u, 41u, 42u, 60u, 67u, 1000u})
        EXPECT_EQ(oldGeomTypeToNew(none), geometryUnimplementedObject) << none;
    // The root assembly and a plain assembly share the older code 5. Going back yields the plain
    // one, so being the root is lost on the way.
    EXPECT_EQ(newGeomTypeToOld(geometryRootAssembly), 5u);
    EXPECT_EQ(oldGeomTypeToNew(5), geometryAssembly);
    for (std::uint32_t noObject : {32u, 33u, 39u, 40u, 43u, 9999u})
        EXPECT_EQ(newGeomTypeToOld(GuiGeometryNodeInterfaceType(noObject)), 0u) << noObject;
    // Every kind with an object of its own converts back to itself.
    for (std::uint32_t v = 0; v < kGuiGeometryNodeInterfaceTypeCount; ++v) {
        const GeomType old = newGeomTypeToOld(GuiGeometryNodeInterfaceType(v));
        // Left out are the kinds that have no older code and the root assembly, which comes back
        // as an ordinary assembly.
        if (old != 0 && v != geometryRootAssembly) {
            EXPECT_EQ(oldGeomTypeToNew(old), v) << v;
        }
    }
    EXPECT_EQ(oldGeomTypeToNew(78), geometryRack);
    EXPECT_EQ(oldGeomTypeToNew(11), geometryInitialSubdomain);
}

TEST(InterfaceTypes, GroupKindsConvert) {
    EXPECT_EQ(oldGroupTypeToNew(0), groupHotAisleGroup);
    EXPECT_EQ(oldGroupTypeToNew(1), groupColdAisleGroup);
    EXPECT_EQ(oldGroupTypeToNew(2), groupHotAisleSubGroup);
    EXPECT_EQ(oldGroupTypeToNew(3), groupColdAisleSubGroup);
    EXPECT_EQ(oldGroupTypeToNew(4), groupCoolerGroup);
    // Codes 0 to 4 are all used, so 5 is the first one past the end.
    EXPECT_EQ(oldGroupTypeToNew(5), kNoInterfaceType);
}

TEST(VariableNames, NumbersAndNamesTranslate) {
    // These include 0, negative numbers, gaps inside the numbering and the numbers just past its
    // ends.
    for (VariableType unknown : {0, 17, 83, -1, 94, 112})
        EXPECT_EQ(VariableTypeUtils::variableTypeToString(unknown), "Unknown Variable") << unknown;
    // The concentrations are not numbered in one run: the fifth is 12 and the sixth is 84. A
    // number therefore cannot be worked out from the digit in the name.
    EXPECT_EQ(VariableTypeUtils::variableTypeToString(84), "concentration6");
    EXPECT_EQ(VariableTypeUtils::variableTypeToString(111), "meltFraction");
    EXPECT_EQ(VariableTypeUtils::variableTypeToString(12), "concentration5");
    EXPECT_EQ(VariableTypeUtils::variableTypeFromString("concentration15"), 93);
    // The text given for unknown numbers is itself no name, so it leads to 0 and not to a
    // variable.
    for (const char* bad : {"Pressure", "Unknown Variable", "", "pressure ", "concentration16"})
        EXPECT_EQ(VariableTypeUtils::variableTypeFromString(bad), 0) << bad;
    int named = 0;
    for (VariableType v = 0; v <= 120; ++v) {
        const std::string name = VariableTypeUtils::variableTypeToString(v);
        if (name == "Unknown Variable")
            continue;
        ++named;
        EXPECT_EQ(VariableTypeUtils::variableTypeFromString(name), v);
    }
    // The table also has 28 entries, so this match shows that each entry has its own number and
    // that none lies outside 0..120.
    EXPECT_EQ(named, 28);
    EXPECT_EQ(VariableTypeUtils::tableSize(), 28u);
}

TEST(Questions, AnswersStartUnsetAndTravelWithCopies) {
    GuiQuestion question("Keep the grid?", {"keep", "discard", "ask later"});
    // The answer is an index into the list of answers, so -1 can stand for not answered yet
    // without clashing with the first choice.
    EXPECT_EQ(question.getAnswer(), -1);
    EXPECT_FALSE(question.isYesNoQuestion());
    EXPECT_EQ(question.getWindowTitle(), "");
    EXPECT_EQ(question.getHelpTopic(), "");
    std::vector<std::string> arguments = {"kept"};
    // A plain question has no arguments to add and leaves the caller's list as it is.
    question.getQuestionArguments(arguments);
    EXPECT_EQ(arguments, std::vector<std::string>{"kept"});
    question.setAnswer(2);
    GuiQuestion copy(question);
    EXPECT_EQ(copy.getAnswer(), 2);
    EXPECT_EQ(copy.getQuestion(), "Keep the grid?");
    EXPECT_EQ(copy.getAnswers().size(), 3u);
}

TEST(Questions, YesNoAnswersAreSharedAndOnlyOneIsYes) {
    GuiYesNoQuestion first("Save?");
    EXPECT_TRUE(first.isYesNoQuestion());
    EXPECT_FALSE(first.getWasAnswerYes());
    // The five copies are made from a temporary that is gone after this line, so their answers
    // must not depend on that object.
    std::vector<GuiYesNoQuestion> many(5, GuiYesNoQuestion("again?"));
    EXPECT_EQ(many.back().getAnswers(), (std::vector<std::string>{"no", "yes"}));
    EXPECT_EQ(first.getAnswers(), (std::vector<std::string>{"no", "yes"}));
    const int answers[] = {-1, 0, 1, 2, 5};
    // Only index 1, the place of "yes" in the list, counts as yes. The unset -1 and the numbers
    // past the end do not.
    const bool yes[] = {false, false, true, false, false};
    for (int i = 0; i < 5; ++i) {
        // The number is stored unchecked, so 5 comes back as 5 although there are only two
        // answers.
        first.setAnswer(answers[i]);
        EXPECT_EQ(first.getAnswer(), answers[i]);
        EXPECT_EQ(first.getWasAnswerYes(), yes[i]) << answers[i];
    }
    const GuiQuestion& asBase = first;
    // The kind must also be right through a reference to the base class, which is how general code
    // meets a question.
    EXPECT_TRUE(asBase.isYesNoQuestion());
}
