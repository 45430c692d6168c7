/*
 * Checks that a selector turns five integer codes into positions and back, starts at the first and
 * ignores other codes.
 */
#include <gtest/gtest.h>

#include "datasets/solver/VariableCodeSelector.h"

TEST(VariableCodeSelector, TakesOnlyTheFiveCodes)
{
    VariableCodeSelector selector;
    EXPECT_TRUE(selector.isFirst());
    const struct {
        int code;
        bool (VariableCodeSelector::*is)() const;
    } cases[] = {{14, &VariableCodeSelector::isSecond},
                 {12, &VariableCodeSelector::isThird},
                 {33, &VariableCodeSelector::isFourth},
                 {57, &VariableCodeSelector::isFifth},
                 {5, &VariableCodeSelector::isFirst}};
    // Code 5 comes last because the selector starts at its position; tried first, it would pass
    // even if nothing were set.
    for (const auto& c : cases) {
        selector.setFromCode(c.code);
        EXPECT_TRUE((selector.*c.is)()) << c.code;
        EXPECT_EQ(VariableCodeSelector::codeOf(selector.position()), c.code);
    }
    // Starting away from the first position tells an ignored code from a reset.
    selector.setFromCode(14);
    for (int other : {7, 0, -1, 70, 4})
        selector.setFromCode(other);
    EXPECT_TRUE(selector.isSecond());
    EXPECT_EQ(VariableCodeSelector::codeOf(5), -1);
}
