/*
 * Checks the process-wide switches taken from environment variables, in an executable started with
 * two of them set. The tests share one instance, so a test that changes the environment must undo
 * the change and call refresh() again, or tests running after it in the same process would see its
 * switches.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "grid/GridEnvironment.h"
#include "grid/GridLineSet.h"

// This executable runs with QARTINYMODEL set to an empty value and
// NOBLEEDINGGRID set to 1; the other three switches are absent.
TEST(GridEnvironment, SetVariablesTurnSwitchesOnWhateverTheirValue)
{
    const GridEnvironment* env = GridEnvironment::instance();
    EXPECT_EQ(env, GridEnvironment::instance());
    EXPECT_TRUE(env->tinyModel());
    EXPECT_TRUE(env->noBleedingGrid());
    EXPECT_FALSE(env->abuttingDisallowed());
    EXPECT_FALSE(env->noBleedingGridExtraLines());
    EXPECT_FALSE(env->use82GridAlgorithm());
    EXPECT_EQ(env->show(), "show() Grid environment includes NOBLEEDINGGRID QARTINYMODEL ");
}

TEST(GridEnvironment, TinyModelsTightenTheLineTolerance)
{
    GridLineSet lines;
    EXPECT_FLOAT_EQ(lines.tolerance(), 1e-9f);
}

TEST(GridEnvironment, RefreshLeavesTheLoadTimeAbuttingCopy)
{
    ASSERT_EQ(abuttingDisallowedAtLoad, 0);
    setenv("ABUTTING_DISALLOWED", "", 1);
    GridEnvironment::instance()->refresh();
    // The variable is present but empty, and presence alone turns the switch on.
    EXPECT_TRUE(GridEnvironment::instance()->abuttingDisallowed());
    EXPECT_EQ(abuttingDisallowedAtLoad, 0);
    unsetenv("ABUTTING_DISALLOWED");
    GridEnvironment::instance()->refresh();
    EXPECT_FALSE(GridEnvironment::instance()->abuttingDisallowed());
}
