/*
 * Runs one decomposition with the project debugger switched on and checks that its stages show up
 * by name in the debugger's own project. DebugLevel resets the debugger on the way in and out, so
 * the level holds for a single test. The helpers look at direct children only, so the test steps
 * down one level at a time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "grid/ProjectDebugger.h"
#include "model/assemblies/PRJComposite.h"
#include "tests/grid/decomposer/DecomposerSupport.h"

namespace {

// The debugger switched on up to the level for one test, and off again.
struct DebugLevel {
    // The member is initialised before the body runs, so the variable is already set when the
    // debugger is reset.
    explicit DebugLevel(const char* value) : variable("PROJECT_DEBUG_PDML", value) {
        qarcore::testing::resetProjectDebugger();
    }
    // A destructor body runs before the members are destroyed, so the variable is still set here.
    // It is unset by hand first; otherwise the reset would happen with the level still in place.
    ~DebugLevel() {
        ::unsetenv("PROJECT_DEBUG_PDML");
        qarcore::testing::resetProjectDebugger();
    }
    ScopedEnvironment variable;
};

std::vector<std::string> namesBelow(const PRJTransfObj* parent) {
    std::vector<std::string> out;
    std::vector<PRJTransfObj*> children;
    // A null parent or one that is no composite fails the cast and gives an empty list.
    if (const auto* c = dynamic_cast<const PRJComposite*>(parent)) c->getChildren(children);
    for (const PRJTransfObj* child : children) out.push_back(child->getName());
    return out;
}

const PRJTransfObj* child(const PRJTransfObj* parent, const std::string& name) {
    std::vector<PRJTransfObj*> children;
    if (const auto* c = dynamic_cast<const PRJComposite*>(parent)) c->getChildren(children);
    for (const PRJTransfObj* x : children)
        if (name == x->getName()) return x;
    return nullptr;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

TEST(GridDecomposer, RecordsItsStagesInTheDebugProject) {
    DebugLevel on("1");
    DecompositionTree tree;
    tree.block("Large", QARDoubleBox(1, 5, 1, 5, 1, 5));
    tree.block("Small", QARDoubleBox(4, 6, 4, 6, 4, 6));
    // The level is read before the run, since the stages are recorded while decompose works.
    ProjectDebugger::instance().readLevel(*tree.project, 0);
    tree.decompose();
    const PRJTransfObj* top = ProjectDebugger::instance().getProject()->getPRJGeometricModel()->getRootAssembly();
    const std::vector<std::string> stages = namesBelow(top);
    EXPECT_TRUE(has(stages, "overlap_calc"));
    EXPECT_TRUE(has(stages, "last_resort"));
    const PRJTransfObj* calc = child(top, "overlap_calc");
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(has(namesBelow(calc), "NON_DECOMPOSE_REPROCESS"));
    const PRJTransfObj* pair = child(calc, "ol");
    ASSERT_NE(pair, nullptr);
    const std::vector<std::string> entries = namesBelow(pair);
    EXPECT_TRUE(has(entries, "Large:GRIDSPACE"));
    EXPECT_TRUE(has(entries, "Small:GRIDSPACE"));
    EXPECT_TRUE(has(entries, "intersect_4"));
    EXPECT_TRUE(has(entries, "intersect_grids"));
}

}  // namespace
