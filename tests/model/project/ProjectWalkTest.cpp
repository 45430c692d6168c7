/*
 * Sends a visitor through a whole Project and checks the order in which the parts are reported.
 * The fixture fills the project in an order that differs from the expected one, so the sequence
 * must come from the walk and not from creation. OrderRecorder turns each visit it overrides into
 * a word, and the tests compare those words after accept has returned. The visitor's traversal
 * mode, set before accept, decides whether the assemblies are entered.
 */
#include "model/project/Project.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJCutOut.h"
#include "model/project/PRJGeometricModel.h"

namespace {

// Writes one word per visit of the kinds whose order matters here.
struct OrderRecorder : QARVisitor {
    using QARVisitor::endVisit;
    using QARVisitor::visit;
    // One word per visit, in the order of the calls; kinds without an override below leave no
    // trace.
    std::vector<std::string> seen;
    int mode = 0;

    void visit(Project*) override { seen.push_back("project"); }
    // The slash marks the end of the project's visit, so front and back of the list can be checked
    // as a pair.
    void endVisit(Project*) override { seen.push_back("/project"); }
    void visit(PRJdata*) override { seen.push_back("data"); }
    // The status is part of the word, which keeps the thermal record (1) and the EM record (2)
    // apart.
    void visit(PRJGridSmooth* g) override { seen.push_back("smooth" + std::to_string(g->getStatus())); }
    void visit(PRJTransientSaveTimeList*) override { seen.push_back("savetimes"); }
    void visit(PRJVarControl*) override { seen.push_back("varcontrol"); }
    void visit(PRJVarTerminator*) override { seen.push_back("terminator"); }
    void visit(PRJColdAisle*) override { seen.push_back("cold"); }
    void visit(PRJHotAisleSub*) override { seen.push_back("hotsub"); }
    void visit(PRJCRACGroup*) override { seen.push_back("crac"); }
    void visit(PRJTimePatch*) override { seen.push_back("time"); }
    void visit(PRJGridPatch* p) override { seen.push_back("grid:" + std::string(p->getName())); }
    void visit(PRJSurfaceP*) override { seen.push_back("surface"); }
    void visit(PRJThermalP*) override { seen.push_back("thermal"); }
    void visit(PRJMaterialP*) override { seen.push_back("material"); }
    void visit(PRJGlobalSettings*) override { seen.push_back("global"); }
    void visit(PRJGeometricModel*) override { seen.push_back("model"); }
    // Written on the way down, while the assembly's own word comes from endVisit after its
    // children. A rack with a block therefore gives "enter:Rack", "leaf:Block", "assembly:Rack".
    void visit(PRJComposite* c) override { seen.push_back(std::string("enter:") + c->getName()); }
    void visit(PRJCutOut* c) override { seen.push_back(std::string("leaf:") + c->getName()); }
    void endVisit(PRJAssembly* a) override { seen.push_back(std::string("assembly:") + a->getName()); }
    int getTraversalMode() override { return mode; }
    // The objects require the thermal analysis, which the test process
    // does not run.
    bool visitsUnavailableObjects() override { return true; }
};

// Keeps the words that start with the prefix, in their order. rfind with position 0 can match only
// at the very start of a word.
std::vector<std::string> only(const std::vector<std::string>& all, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& s : all)
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

// Gives the first position of the word, or the size of the list when it is absent. A word missing
// on the left of an EXPECT_LT therefore makes it fail.
std::size_t indexOf(const std::vector<std::string>& all, const std::string& word) {
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == word) return i;
    return all.size();
}

struct WalkFixture : ::testing::Test {
    // The standard flags are needed here: without them there would be no system or root assembly
    // to walk.
    Project project{0xFFFFFFFFu};

    void SetUp() override {
        // Called for its effect on the lists, so that there is a material for the walk to visit.
        project.getCopperMaterial();
        ReferenceIdentity id;
        // Hot aisle sub, CRAC group, cold aisle: not the order in which the walk has to report
        // them.
        project.getHotAisleSubs().push_back(std::make_unique<PRJHotAisleSub>(id, 1));
        project.getCRACGroups().push_back(std::make_unique<PRJCRACGroup>(id, 1));
        project.getColdAisles().push_back(std::make_unique<PRJColdAisle>(id, 1));
        PRJVarControl::Record r;
        project.getVarControls().push_back(std::make_unique<PRJVarControl>(r));
        // Only the first control gets a terminator. If terminators were visited together with
        // their control, this one would come before the second control.
        project.getVarControls().back()->terminators().emplace_back(1.0f, qarserial(1, 1, 1, 1), 7);
        project.getVarControls().push_back(std::make_unique<PRJVarControl>(r));
        project.getPRJTimePatchList()->add(std::make_unique<PRJTimePatch>());
        project.getPRJTimePatchList()->add(std::make_unique<PRJTimePatch>());
        // The names carry direction and running number, so this order creates 3.1, 1.1, 2.1 and
        // 1.2. The walk must sort them by direction and keep 1.1 before 1.2.
        for (int direction : {3, 1, 2, 1}) {
            GridPatchRecord record;
            record.setInt32(52, direction);
            auto* patch = new PRJGridPatch(record);
            // The patch is not in the list yet, so getCount plus one is its own number within its
            // direction.
            patch->setName((std::to_string(direction) + "." +
                            std::to_string(project.getPRJGridPatchList()->getCount(direction) + 1))
                               .c_str());
            // No delete follows here: the patch is left to the list.
            project.getPRJGridPatchList()->add(patch);
        }
        auto* rack = new PRJAssembly();
        rack->setName("Rack");
        // With a null parent the rack goes under the root assembly, as the expected tree shows.
        project.insertObject(nullptr, rack);
        auto* block = new PRJCutOut();
        block->setName("Block");
        project.insertObject(rack, block);
    }
};

TEST_F(WalkFixture, VisitsTheWholeModelInItsFixedOrder) {
    OrderRecorder recorder;
    project.accept(recorder);
    const auto& seen = recorder.seen;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "project");
    EXPECT_EQ(seen.back(), "/project");
    EXPECT_EQ(seen[1], "data");
    // Compared as a whole, so each smoothing record must be visited exactly once.
    EXPECT_EQ(only(seen, "smooth"), (std::vector<std::string>{"smooth1", "smooth2"}));
    // Variable controls first, then their terminators in a second pass.
    EXPECT_LT(indexOf(seen, "varcontrol") + 1, indexOf(seen, "terminator"));
    // Two controls give the check above its point: one place after the first control is still the
    // second one, and the terminator must come later than that.
    EXPECT_EQ(only(seen, "varcontrol").size(), 2u);
    // Groups in their kind order, whatever the order of creation.
    EXPECT_LT(indexOf(seen, "cold"), indexOf(seen, "hotsub"));
    EXPECT_LT(indexOf(seen, "hotsub"), indexOf(seen, "crac"));
    // Grid patches direction by direction, after the time patches and
    // before any attribute.
    EXPECT_EQ(only(seen, "grid:"), (std::vector<std::string>{"grid:1.1", "grid:1.2", "grid:2.1", "grid:3.1"}));
    EXPECT_LT(indexOf(seen, "time"), indexOf(seen, "grid:1.1"));
    EXPECT_LT(indexOf(seen, "grid:3.1"), indexOf(seen, "surface"));
    // Attributes by kind: surface, then thermal, then material.
    EXPECT_LT(indexOf(seen, "surface"), indexOf(seen, "thermal"));
    EXPECT_LT(indexOf(seen, "thermal"), indexOf(seen, "material"));
    // Global settings, then the geometric model: system before root, each
    // assembly announced after its children.
    EXPECT_LT(indexOf(seen, "material"), indexOf(seen, "global"));
    EXPECT_LT(indexOf(seen, "global"), indexOf(seen, "model"));
    // Takes everything from the model to the end, so an extra or missing word inside the tree
    // fails too. The domain below "System" has no override in the recorder, which is why
    // "assembly:System" follows at once.
    const std::vector<std::string> tree(seen.begin() + static_cast<std::ptrdiff_t>(indexOf(seen, "model")), seen.end());
    EXPECT_EQ(tree, (std::vector<std::string>{"model", "enter:System", "assembly:System", "enter:Root Assembly",
                                              "enter:Rack", "leaf:Block", "assembly:Rack", "assembly:Root Assembly",
                                              "/project"}));
}

TEST_F(WalkFixture, ModeThreeLeavesTheAssembliesOut) {
    OrderRecorder recorder;
    recorder.mode = 3;
    project.accept(recorder);
    EXPECT_TRUE(only(recorder.seen, "enter:").empty());
    // "model" must be the last word but one, with just "/project" after it. A missing "model"
    // fails as well, since indexOf would then give the size itself.
    EXPECT_EQ(indexOf(recorder.seen, "model") + 2, recorder.seen.size());
}

}  // namespace
