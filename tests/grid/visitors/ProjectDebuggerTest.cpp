/*
 * Checks a singleton that collects geometry from the grid stages in a debug project of its own and
 * names the dumps made from it. A test usually holds a guard that sets the level through the
 * environment, calls readLevel() with a source project, then adds groups, cuboids or whole grid
 * spaces and looks at the children below the debug project's root. Environment and singleton are
 * shared by all tests in the process, so the guard must live as long as the test uses them. A
 * request is carried out only if its level is not above the one that was set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/CGPlane.h"
#include "grid/CutBox.h"
#include "grid/GridSpace.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/PRJGrid.h"
#include "grid/ProjectDebugger.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/setup/ProjectRecord.h"
#include "model/setup/RecordInitialisers.h"

namespace {

// Switches the debugger on with the value (off for null) for one test and
// off again afterwards; the counters start from 0 each time.
struct DebugLevel {
    explicit DebugLevel(const char* value) {
        if (value)
            setenv("PROJECT_DEBUG_PDML", value, 1);
        else
            unsetenv("PROJECT_DEBUG_PDML");
        // The reset follows the change to the environment, so a level read from here on comes from
        // the new value and not from an earlier test.
        qarcore::testing::resetProjectDebugger();
    }
    // Leaves the variable unset, whatever it held before the test.
    ~DebugLevel() {
        unsetenv("PROJECT_DEBUG_PDML");
        qarcore::testing::resetProjectDebugger();
    }
};

ProjectDebugger& debugger() { return ProjectDebugger::instance(); }

std::unique_ptr<Project> sourceProject(const char* name) {
    auto p = std::make_unique<Project>(0xFFFFFFFFu);
    ProjectRecord record;
    // The current record is fetched first, so that writing it back changes the name and keeps the
    // other settings.
    p->getRecord(record);
    record.setText(ProjectRecord::Name, 33, name);
    p->setFromRecord(record);
    return p;
}

// Does not check for a missing debug project, so readLevel() must have run with an active level
// before this is called.
PRJComposite* root() { return debugger().getProject()->getPRJGeometricModel()->getRootAssembly(); }

// Keeps the order of the children, and several tests compare that order directly.
std::vector<std::string> namesBelow(const PRJComposite& parent) {
    std::vector<PRJTransfObj*> children;
    parent.getChildren(children);
    std::vector<std::string> out;
    for (const PRJTransfObj* c : children) out.push_back(c->getName());
    return out;
}

std::string projectName() {
    ProjectRecord record;
    debugger().getProject()->getRecord(record);
    return record.getText(ProjectRecord::Name, 33);
}

const QARDoubleBox unit(0, 1, 0, 1, 0, 1, 0, 3);

TEST(ProjectDebuggerTest, UnsetEverythingStaysSilent) {
    DebugLevel off(nullptr);
    auto source = sourceProject("Real");
    EXPECT_FALSE(ProjectDebugger::isActive(0));
    debugger().readLevel(*source, 0);
    EXPECT_EQ(debugger().addGroup("g", nullptr, 0), nullptr);
    EXPECT_EQ(debugger().addCuboidUnder(unit, nullptr, "c", 0), nullptr);
    EXPECT_EQ(ProjectDebugger::objectName(source.get(), 0), "");
    Project* out = source.get();
    std::string path = "untouched";
    // The call reports success although nothing was dumped; the project pointer and the path
    // passed in must come back as they were.
    EXPECT_TRUE(debugger().getDump(out, path, 0));
    EXPECT_EQ(out, source.get());
    EXPECT_EQ(path, "untouched");
}

TEST(ProjectDebuggerTest, ALevelThatIsNoNumberEnablesOnlyLevelZero) {
    // Text without a number counts as level 0 and does not switch the debugger off.
    DebugLevel on("yes");
    EXPECT_TRUE(ProjectDebugger::isActive(0));
    EXPECT_FALSE(ProjectDebugger::isActive(1));
    // Replaces the first guard's value while that guard is still alive. Both destructors run at
    // the end of the test and leave the variable unset.
    DebugLevel two("2");
    EXPECT_TRUE(ProjectDebugger::isActive(2));
    EXPECT_FALSE(ProjectDebugger::isActive(3));
}

TEST(ProjectDebuggerTest, LevelTextsOutOfRangeStandForTheNearestLevel) {
    {
        // Too large for any built-in integer type, so the level has to stop at the largest int,
        // 2147483647, instead of wrapping round.
        DebugLevel huge("999999999999999999999999");
        EXPECT_TRUE(ProjectDebugger::isActive(2147483647));
    }
    {
        DebugLevel negative("-99999999999999999999");
        EXPECT_TRUE(ProjectDebugger::isActive(0));
        EXPECT_FALSE(ProjectDebugger::isActive(1));
        // The level ends up as 0 and -5 is below that, yet a negative request is refused: being no
        // higher than the level is not enough.
        EXPECT_FALSE(ProjectDebugger::isActive(-5));
    }
    {
        DebugLevel empty("");
        EXPECT_TRUE(ProjectDebugger::isActive(0));
        EXPECT_FALSE(ProjectDebugger::isActive(1));
    }
}

TEST(ProjectDebuggerTest, TheDebugProjectCarriesTheSourcesNameButNoneOfItsObjects) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    // Gives the source an object, so that the empty debug root below shows that objects are not
    // taken over.
    source->getPRJGeometricModel()->getRootAssembly()->addChild(new PRJSolidCuboid());
    debugger().readLevel(*source, 0);
    ASSERT_NE(debugger().getProject(), nullptr);
    EXPECT_EQ(projectName(), "Real");
    EXPECT_EQ(root()->getChildCount(), 0u);
    // The debug project has a domain even though its root assembly is empty.
    EXPECT_NE(debugger().getProject()->getPRJGeometricModel()->findDomain(0), nullptr);
}

TEST(ProjectDebuggerTest, DumpsAreNamedByStageAndARunningNumber) {
    DebugLevel on("0");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    // Stands in for whatever writes the files. writeDump() notifies it, and it fetches the project
    // and the path back through getDump(). The downcast holds because the debugger is the only
    // subject it is attached to.
    struct Writer : Observer {
        void update(Subject* s) override {
            Project* p = nullptr;
            static_cast<ProjectDebugger*>(s)->getDump(p, path, 0);
            paths.push_back(path);
        }
        std::string path;
        std::vector<std::string> paths;
    } writer;
    debugger().attach(&writer);
    // The odd ending shows that the directory is put in front of the file name as given, with no
    // slash added or removed.
    debugger().setDirectory(".//");
    debugger().writeDump("calculateGrid", 0);
    EXPECT_EQ(debugger().getFileName(), "calculateGrid_0.pdml");
    EXPECT_EQ(projectName(), "calculateGrid_0");
    // Without a stage name the file gets a fixed name and the project keeps its last one. The
    // running number still advances, so the next dump is number 2 and not 1.
    debugger().writeDump(nullptr, 0);
    EXPECT_EQ(debugger().getFileName(), "debug.pdml");
    EXPECT_EQ(projectName(), "calculateGrid_0");
    debugger().writeDump("calculateGrid", 0);
    EXPECT_EQ(debugger().getFileName(), "calculateGrid_2.pdml");
    debugger().writeDump("quiet", 1);  // level 1 is off
    // The writer is a local object while the debugger outlives the test, so it must be detached
    // before it goes out of scope.
    debugger().detach(&writer);
    EXPECT_EQ(writer.paths,
              (std::vector<std::string>{".//calculateGrid_0.pdml", ".//debug.pdml", ".//calculateGrid_2.pdml"}));
}

TEST(ProjectDebuggerTest, GroupNamesAreMadeUniqueCuboidNamesInOneGroupAreNot) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    PRJComposite* first = debugger().addGroup("X", nullptr, 0);
    // The same name again at the root: the second group becomes X_1, so a later lookup by name
    // stays unambiguous.
    PRJComposite* second = debugger().addGroup("X", nullptr, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first->getName(), "X");
    EXPECT_STREQ(second->getName(), "X_1");
    ASSERT_NE(debugger().addCuboid(unit, first, "atom", 0), nullptr);
    ASSERT_NE(debugger().addCuboid(unit, first, "atom", 0), nullptr);
    // Unlike groups, equally named cuboids in one group are left alone.
    EXPECT_EQ(namesBelow(*first), (std::vector<std::string>{"atom", "atom"}));
    // A missing parent name adds no group; a cuboid falls back to the root.
    EXPECT_EQ(debugger().addGroup("Y", "nowhere", 0), nullptr);
    EXPECT_NE(debugger().addCuboidUnder(unit, "nowhere", "loose", 0), nullptr);
    EXPECT_EQ(namesBelow(*root()), (std::vector<std::string>{"X", "X_1", "loose"}));
    // The parent is looked up by name here, and the cuboid also gets the localized grid flag.
    PRJTransfObj* marked = debugger().addLocalizedCuboidUnder(unit, "X", "marked", 0);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->getLocalizedGrid(), 1);
}

TEST(ProjectDebuggerTest, LongNamesAreCutToTheNameField) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    // 40 characters are 8 too many, so the group keeps the first 32.
    const std::string longName(40, 'n');
    PRJComposite* group = debugger().addGroup(longName.c_str(), nullptr, 0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::string(group->getName()), longName.substr(0, 32));
    // Exactly 32 characters is the longest name that must survive uncut.
    PRJTransfObj* cuboid = debugger().addCuboid(unit, group, std::string(32, 'c').c_str(), 0);
    ASSERT_NE(cuboid, nullptr);
    EXPECT_EQ(std::string(cuboid->getName()), std::string(32, 'c'));
}

TEST(ProjectDebuggerTest, ACuboidIsPlacedOnItsBox) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    // The sizes 2, 3 and 1 and the low corner (1, 2, -1) differ on every axis, so mixing up axes
    // or ends would show.
    PRJTransfObj* c = debugger().addCuboidUnder(QARDoubleBox(1, 3, 2, 5, -1, 0, 0, 3), nullptr, "box", 0);
    ASSERT_NE(c, nullptr);
    const QARDoubleBox b = c->getGlobalBox();
    EXPECT_NEAR(b.xmin, 1, 1e-9);
    EXPECT_NEAR(b.xmax, 3, 1e-9);
    EXPECT_NEAR(b.ymin, 2, 1e-9);
    EXPECT_NEAR(b.ymax, 5, 1e-9);
    EXPECT_NEAR(b.zmin, -1, 1e-9);
    EXPECT_NEAR(b.zmax, 0, 1e-9);
}

TEST(ProjectDebuggerTest, AGridSpaceDumpsAsACuboidOrAsAGroupOfItsSubtree) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    GridSpace leaf(QARDoubleBox(1, 2, 1, 2, 1, 2, 0, 3), nullptr, 0);
    leaf.setName("Leaf:GRIDSPACE");
    PRJTransfObj* alone = debugger().dumpGridSpace(&leaf, nullptr, nullptr, 0);
    ASSERT_NE(alone, nullptr);
    // Only the part of the name before the colon becomes the label.
    EXPECT_STREQ(alone->getName(), "Leaf");

    GridSpace top(QARDoubleBox(0, 10, 0, 10, 0, 10, 0, 3), nullptr, 0);
    top.setName("Root:GRIDSPACE");
    auto* sub = new GridSpace(QARDoubleBox(1, 2, 1, 2, 1, 2, 0, 3), nullptr, 0);
    sub->setName("Sub:GRIDSPACE");
    // With a child below it, the space is dumped as a group and no longer as a single cuboid.
    ASSERT_TRUE(top.insertGridSpace(sub, true));
    // The dump returns the general object type; the cast gives null for a plain cuboid, so the
    // assertion below proves that a group was made.
    auto* group = dynamic_cast<PRJComposite*>(debugger().dumpGridSpace(&top, nullptr, nullptr, 0));
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->getName(), "Root");
    // The group's own box is a cuboid of the same label, which the group
    // itself already answers to: it takes the cuboid counter's number.
    EXPECT_EQ(namesBelow(*group), (std::vector<std::string>{"Root_1", "Sub"}));
}

TEST(ProjectDebuggerTest, AGridDumpsItsBoxLabelledWithItsId) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    const float xs[] = {0.0f, 1.0f, 2.0f};
    PRJGrid grid(xs, 3, xs, 3, xs, 3, false);
    grid.setName("Grid");
    PRJTransfObj* dumped = debugger().dumpGrid(&grid, nullptr, nullptr, 0);
    ASSERT_NE(dumped, nullptr);
    // The label joins the grid's name and its id, 0 here, with a bar.
    EXPECT_STREQ(dumped->getName(), "Grid|0");
    EXPECT_EQ(dumped->getLocalizedGrid(), 1);
    EXPECT_EQ(debugger().dumpGrid(nullptr, nullptr, nullptr, 0), nullptr);
}

TEST(ProjectDebuggerTest, AbuttingGridsAtLevelZeroGiveOnlyTheEmptyGroup) {
    DebugLevel on("0");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    // The first box ends at x = 1, where the second begins, so the two share a full face.
    GridSpace a(QARDoubleBox(0, 1, 0, 1, 0, 1, 0, 3), nullptr, 0);
    GridSpace b(QARDoubleBox(1, 2, 0, 1, 0, 1, 0, 3), nullptr, 0);
    a.cacheSingleBox();
    b.cacheSingleBox();
    ProjectDebugger::dumpAbuttingGrids(std::deque<GridSpace*>{&a, &b}, 0);
    EXPECT_EQ(namesBelow(*root()), (std::vector<std::string>{"abutting_grids"}));
    PRJComposite* group = dynamic_cast<PRJComposite*>(root()->findByHierarchicalName("abutting_grids"));
    ASSERT_NE(group, nullptr);
    // Level 0 is active and the boxes do touch, but at this level the group is created without any
    // content.
    EXPECT_EQ(group->getChildCount(), 0u);
}

TEST(ProjectDebuggerTest, ASecondReadDiscardsTheFirstsGroups) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    debugger().addGroup("stage", nullptr, 0);
    EXPECT_EQ(root()->getChildCount(), 1u);
    debugger().readLevel(*source, 0);
    // The root is fetched again and not kept from before, because the second read has discarded
    // the earlier tree.
    EXPECT_EQ(root()->getChildCount(), 0u);
}

TEST(ProjectDebuggerTest, ObjectCopiesAreNamedByTheirNamePath) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    debugger().addGroup("boxes", nullptr, 0);
    PRJSolidCuboid block;
    block.setName("Block");
    block.setSize(2, 3, 4, 1);
    // The copy is requested at level 1, the highest that the guard allows here.
    PRJTransfObj* copy = debugger().addObjectCopy(block, "boxes", nullptr, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->getName(), "Block");
    EXPECT_NEAR(copy->getGlobalBox().getSize().z, 4.0, 1e-9);
    // A missing parent means no copy at all, whereas a plain cuboid would go to the root.
    EXPECT_EQ(debugger().addObjectCopy(block, "missing", nullptr, 1), nullptr);
    EXPECT_EQ(ProjectDebugger::objectName(&block, 0), "Block");
}

} // namespace

namespace {

// The box [0, 3] x [0, 1] x [0, 1] cut by the faces of [1, 2] x [-1, 2] x
// [-1, 2] into three pieces, the middle one marked as overlapped.
struct ThreePieces {
    ThreePieces() : composite(QARDoubleBox(0, 3, 0, 1, 0, 1, 0, 3)) {
        std::vector<CGPlane> planes;
        // Of the six faces only x = 1 and x = 2 pass through the box; those at -1 and 2 in y and z
        // lie outside it. Two cuts along x leave [0, 1], [1, 2] and [2, 3].
        CutBox::facePlanes(QARDoubleBox(1, 2, -1, 2, -1, 2, 0, 3), planes);
        composite.cutAll(planes, 0);
        // The limits 0.5 and 2.5 single out [1, 2]: the first piece starts at 0 and the last one
        // ends at 3.
        for (const auto& piece : composite.pieces())
            if (piece->xmin > 0.5 && piece->xmax < 2.5) piece->setKind(2);
    }
    CompositeCutBox composite;
};

TEST(ProjectDebuggerTest, ACompositeCutBoxDumpsItsPiecesOrItsOwnBox) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    ThreePieces cut;
    ASSERT_EQ(cut.composite.pieces().size(), 3u);
    auto* group = dynamic_cast<PRJComposite*>(debugger().dumpCompositeCutBox(cut.composite, nullptr, nullptr, 0));
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->getName(), "composite_CutBox");
    std::vector<std::string> names = namesBelow(*group);
    // Sorted because the order in which the cut leaves its pieces is not part of what is checked.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"atom", "atom", "atom_overlapped"}));

    auto* kinds = dynamic_cast<PRJComposite*>(debugger().dumpCompositeCutBoxKind(cut.composite, 2, nullptr, "k", 0));
    ASSERT_NE(kinds, nullptr);
    // One piece has the bit; its cuboid, named like its group, takes the
    // cuboid counter's number.
    ASSERT_EQ(namesBelow(*kinds).size(), 1u);
    // A search pinned to position 0 is a prefix test. The number after k_ depends on the cuboids
    // added before, so it is left open.
    EXPECT_EQ(namesBelow(*kinds)[0].rfind("k_", 0), 0u);

    auto* localized =
        dynamic_cast<PRJComposite*>(debugger().dumpCompositeCutBoxLocalized(cut.composite, nullptr, nullptr, 0));
    ASSERT_NE(localized, nullptr);
    EXPECT_STREQ(localized->getName(), "CompositeCutBox");
    names = namesBelow(*localized);
    std::sort(names.begin(), names.end());
    // The one name ending in 2 goes with the one piece set to kind 2.
    EXPECT_EQ(names, (std::vector<std::string>{"atomic_box_1", "atomic_box_1", "atomic_box_2"}));

    CompositeCutBox whole(QARDoubleBox(0, 1, 0, 1, 0, 1, 0, 3));
    // An uncut box has no pieces to group, so it becomes a single cuboid and the group name passed
    // in is not used.
    PRJTransfObj* one = debugger().dumpCompositeCutBox(whole, nullptr, "ignored", 0);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(std::string(one->getName()).rfind("composite_CutBox_", 0), 0u);  // the group has the name
    // Nothing in the uncut box carries kind 2, so there is nothing to dump.
    EXPECT_EQ(debugger().dumpCompositeCutBoxKind(whole, 2, nullptr, nullptr, 0), nullptr);
    PRJTransfObj* marked = debugger().dumpCompositeCutBoxLocalized(whole, nullptr, nullptr, 0);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->getLocalizedGrid(), 1);
}

TEST(ProjectDebuggerTest, AnOverlappableSpaceIsLabelledWithItsDecompositionMarks) {
    // The box is flat, with z running from 2 to 2. No guard is needed, because the label is formed
    // without the debugger being switched on.
    GridSpaceOverlappable space(QARDoubleBox(0, 1, 0, 1, 2, 2, 0, 3), nullptr, 0);
    space.setName("Block1:GRIDSPACE");
    space.setDecompositionStatus(GridSpaceOverlappable::cutStatus);
    EXPECT_EQ(ProjectDebugger::gridSpaceLabel(space), "Block1|PCo");
    GridSpace plain(QARDoubleBox(0, 1, 0, 1, 0, 1, 0, 3), nullptr, 0);
    plain.setName("Root:GRIDSPACE");
    // A space of the plain type gets its bare name, without a bar or marks.
    EXPECT_EQ(ProjectDebugger::gridSpaceLabel(plain), "Root");
}

} // namespace

namespace {

TEST(ProjectDebuggerTest, AnInflatedCopyCoversTheInflatedBox) {
    DebugLevel on("1");
    auto source = sourceProject("Real");
    debugger().readLevel(*source, 0);
    PRJGridConstraintP::Record r;
    initGridConstraintRecord(r, nullptr, nullptr);
    // Only the high side is given a thickness, as a size of 0.5; the low side keeps its initial
    // values.
    r.setInt32(PRJGridConstraintP::highSideBlock + PRJGridConstraintP::inflationType, 1);
    r.setFloat(PRJGridConstraintP::highSideBlock + PRJGridConstraintP::inflationSize, 0.5f);
    // Declared before the block, which is given its address, so the constraint is destroyed after
    // it.
    PRJGridConstraintP x(r);
    PRJSolidCuboid block;
    block.setName("Block");
    block.attachGridConstraint(&x, 1);
    block.cacheSingleBox();
    PRJTransfObj* copy = debugger().addObjectInflatedCopy(block, nullptr, nullptr, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->getName(), "Block");
    // The cuboid ends at 1 and the high side adds 0.5, while the low face stays at 0.
    EXPECT_NEAR(copy->getGlobalBox().xmax, 1.5, 1e-6);
    EXPECT_NEAR(copy->getGlobalBox().xmin, 0.0, 1e-6);
}

} // namespace
