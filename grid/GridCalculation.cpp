// The grid calculation of a project and the conversion of its grid-space
// tree into the tree of grids.
#include "grid/GridCalculation.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "grid/GenSolGridVisitor.h"
#include "grid/GridConstVisitor.h"
#include "grid/GridDecomposer.h"
#include "grid/GridEnvironment.h"
#include "grid/GridOverlap.h"
#include "grid/GridSpace.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/GridTextFailure.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "grid/ProjectDebugger.h"
#include "io/Messenger.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/setup/PRJGridSmooth.h"
#include "smartparts/GONetwork.h"

// ---- compact networks ----------------------------------------------------

// A compact network is marked as converted when one of its primitives
// reaches into a localized grid: the grid-space form asks the tree of grid
// spaces during the calculation, the grid form the finished grid tree.
template <class T>
class ConverterVisitor;

namespace {

// Tests the network's simple primitives one by one and stops at the first that reaches a localized
// grid. Composite children are skipped.
template <class Test>
void markNetwork(GONetwork* network, Test&& reaches) {
    // Cleared first so that each run decides anew: the run on the finished grid tree replaces the
    // mark left by the run on the grid spaces.
    network->setConverted(false);
    std::vector<PRJTransfObj*> primitives;
    network->collectChildren(primitives);
    for (PRJTransfObj* p : primitives)
        if (p && !p->isComposite() && reaches(p->getGlobalBox())) {
            network->setConverted(true);
            return;
        }
}

int relationTo(const QARDoubleBox& object, const GridSpace* space) {
    return classifyBoxOverlap(object, space->box(), nullptr, true);
}

// Depth first below the space (the space itself excluded).
bool anyBelow(const GridSpace* space, const QARDoubleBox& object, int a, int b) {
    // A space is tested before its own subspaces, and the first match ends the search. A null
    // subspace is passed over.
    for (std::size_t i = 0; i < space->subspaceCount(); ++i) {
        const GridSpace* s = space->subspaceAt(static_cast<int>(i));
        if (!s) continue;
        const int r = relationTo(object, s);
        if (r == a || r == b || anyBelow(s, object, a, b)) return true;
    }
    return false;
}

}  // namespace

// Borrows the root space, so it can be used only while the tree exists; calculateGrid runs it
// right after the decomposition.
template <>
class ConverterVisitor<GridSpace> : public QARVisitor {
public:
    explicit ConverterVisitor(GridSpace* root) : root_(root) {}
    using QARVisitor::visit;
    // The mark is set when any of four relations holds for the root or a space below it. The root
    // is tested separately because anyBelow leaves it out. Containment and partial overlap are
    // searched through the whole tree before identity and face contact.
    void visit(GONetwork* network) override {
        markNetwork(network, [this](const QARDoubleBox& box) {
            const int r = relationTo(box, root_);
            if (r == gridoverlap::boxContains || r == gridoverlap::partial) return true;
            if (anyBelow(root_, box, gridoverlap::boxContains, gridoverlap::partial)) return true;
            const int s = relationTo(box, root_);
            return s == gridoverlap::identical || s == gridoverlap::faceContact ||
                   anyBelow(root_, box, gridoverlap::identical, gridoverlap::faceContact);
        });
    }

private:
    GridSpace* root_;
};

template <>
class ConverterVisitor<PRJGrid> : public QARVisitor {
public:
    // The grids are gathered once and borrowed, so the tree must be finished and must outlive this
    // visitor.
    explicit ConverterVisitor(PRJGrid* top) { top->collectGrids(grids_); }
    using QARVisitor::visit;
    // Tries the primitive's own box against the grids first, then the box widened by a cell on
    // each side. Grids with id 0, the id embed gives to the top grid, are skipped in both rounds.
    void visit(GONetwork* network) override {
        markNetwork(network, [this](const QARDoubleBox& box) {
            QARDoubleBox cut(box);
            for (PRJGrid* g : grids_)
                if (g->gridId() != 0 && g->boxCutsGrid(cut, 0)) return true;
            for (PRJGrid* g : grids_) {
                if (g->gridId() == 0 || !g->keyPoints()) continue;
                QARIntBox cells;
                g->cellBox(cells, cut);
                const int last[3] = {g->numCellsX(true), g->numCellsY(true), g->numCellsZ(true)};
                int lo[3] = {cells.xmin, cells.ymin, cells.zmin}, hi[3] = {cells.xmax, cells.ymax, cells.zmax};
                // Cells count from 1, so the widening stops at 1 and at the last cell. In a grid
                // of 10 cells, 1 to 4 becomes 1 to 5, and 3 to 10 becomes 2 to 10.
                for (int a = 0; a < 3; ++a) {
                    if (lo[a] >= 2) --lo[a];
                    if (hi[a] < last[a]) ++hi[a];
                }
                QARDoubleBox widened;
                g->boxOfCells(widened, QARIntBox(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]));
                if (g->boxCutsGrid(widened, 0)) return true;
            }
            return false;
        });
    }

private:
    std::vector<PRJGrid*> grids_;
};

// ---- embedding ---------------------------------------------------------------

PRJGridList* PRJGrid::mergeAxisLines(PRJGrid* grid, PRJGridList* merged, const PRJGridList& list, int axis) {
    // Collects the lines of one axis from a grid and, depth first, from its descendants into a
    // single list. The outermost call passes null and gets a newly allocated list that it must
    // own; the recursive calls add to that same list.
    const std::uint32_t n = list.numEntries();
    // The new list takes its ends from the first and last entries of the outermost list, which is
    // why the copying below can leave out the first entry.
    if (!merged) {
        merged = new PRJGridList(list.positionAt(0), list.positionAt(n ? n - 1 : 0), nullptr, 1e-9f,
                                 static_cast<unsigned>(axis), false);
        merged->setDomainNames();
    }
    // An extended end raises the number of entries required by two: a plain list needs 2, a list
    // extended at both ends needs 6.
    const std::uint32_t low = list.isLowExtended() ? 1u : 0u, high = list.isHighExtended() ? 1u : 0u;
    if (n < 2 + 2 * (low + high))
        Messenger().message(4000, 1, 16,
                            "A subgrid has <2 internal gridlines. See Tables for details. The grid is not suitable "
                            "for solution. This is due to an uncaught internal error at RecalcSingleGrid. Try to "
                            "adjust the geometry to remove the problem, or seek advice. ");
    // With 10 entries, a plain list copies entries 1 to 9 and a list extended at both ends copies
    // 3 to 7. The test on n keeps the unsigned subtraction from wrapping on a very short list.
    const std::uint32_t from = low ? 3u : 1u;
    const std::uint32_t to = high ? (n >= 2 ? n - 2 : 0u) : n;
    for (std::uint32_t i = from; i < to; ++i) merged->insertBasePoint(list.entry(i), nullptr, 0, 0);
    // Null children, and children without a list for this axis, are passed over.
    if (grid)
        for (PRJGrid* child : grid->children_)
            if (child)
                if (const PRJGridList* own = child->list(axis)) mergeAxisLines(child, merged, *own, axis);
    return merged;
}

// Rebuilds this grid's key points so that they include the lines of the grids nested in it. A grid
// without key points is left alone.
void PRJGrid::checkInternalLines() {
    if (!keyPoints_) return;
    std::unique_ptr<PRJGridList> merged[3];
    // All three axes are merged before keyPoints_ is replaced, because the old lists are still
    // being read. The merged lists are destroyed when the method returns, so the new key point
    // list must not refer to them.
    for (int axis = 1; axis <= 3; ++axis) merged[axis - 1].reset(mergeAxisLines(this, nullptr, *list(axis), axis));
    keyPoints_ = std::make_unique<PRJKeyPointList>(*merged[0], *merged[1], *merged[2]);
}

// Adds a line where a nested grid sits one cell away from a side of this grid that lies on the
// outer boundary. The sides array holds a low and a high flag per axis, at 2a and 2a + 1, and a
// side whose flag is zero is skipped. The same outer grid is handed down through the recursion.
void PRJGrid::addBleedingLines(const Griddable& outerGrid, const int sides[6]) {
    if (GridEnvironment::instance()->noBleedingGridExtraLines() || !keyPoints_) return;
    // The outer grid takes the snapped lines too.
    Griddable& outer = const_cast<Griddable&>(outerGrid);
    for (PRJGrid* c : children_) {
        if (!c) continue;
        QARDoubleBox box;
        c->box(box);
        // Narrowed to float, the precision in which line positions are handled here, before cells
        // are looked up.
        const QARDoubleBox cb(static_cast<float>(box.xmin), static_cast<float>(box.xmax), static_cast<float>(box.ymin),
                              static_cast<float>(box.ymax), static_cast<float>(box.zmin), static_cast<float>(box.zmax));
        // The child is located twice: in the outer grid to see whether it touches the boundary,
        // and in this grid to measure its distance from the side.
        QARIntBox ibO, ibG;
        outer.indexBox(ibO, cb, 1);
        indexBox(ibG, cb, 1);
        const int loO[3] = {ibO.xmin, ibO.ymin, ibO.zmin}, hiO[3] = {ibO.xmax, ibO.ymax, ibO.zmax};
        const int loG[3] = {ibG.xmin, ibG.ymin, ibG.zmin}, hiG[3] = {ibG.xmax, ibG.ymax, ibG.zmax};
        const double lo[3] = {cb.xmin, cb.ymin, cb.zmin}, hi[3] = {cb.xmax, cb.ymax, cb.zmax};
        int touching[6] = {0, 0, 0, 0, 0, 0};
        bool anyTouching = false;
        // Done for all axes before any line is inserted, since new lines would shift the indices.
        // Cells count from 1, so with 11 lines a low index of 1 and a high index of 10 mean
        // contact.
        for (int a = 0; a < 3; ++a) {
            const PRJGridList* outerList = outer.axisList(a + 1);
            const int n = outerList ? static_cast<int>(outerList->numEntries()) : 0;
            touching[2 * a] = loO[a] == 1;
            touching[2 * a + 1] = hiO[a] == n - 1;
            anyTouching = anyTouching || touching[2 * a] || touching[2 * a + 1];
        }
        for (int a = 0; a < 3; ++a) {
            if (!sides[2 * a] && !sides[2 * a + 1]) continue;
            PRJGridList* lO = outer.axisList(a + 1);
            PRJGridList* lG = axisList(a + 1);
            if (!lO || !lG || lG->numEntries() == 0) continue;
            const int n = static_cast<int>(lG->numEntries());
            // A low index of 2 means that exactly one cell separates the child from this side. The
            // new line halves it: with the side at 0 and the child starting at 4, the midpoint is
            // 2 before snapping.
            if (loG[a] == 2 && sides[2 * a]) {
                float m = static_cast<float>((lG->position(0) + lo[a]) * 0.5);
                lG->snapToList(m, *lO, static_cast<float>(lo[a]), 0);
                insertGridLine(a + 1, m);
            }
            if (hiG[a] == n - 2 && sides[2 * a + 1]) {
                float m = static_cast<float>((lG->position(static_cast<std::uint32_t>(n - 1)) + hi[a]) * 0.5);
                lG->snapToList(m, *lO, static_cast<float>(hi[a]), 1);
                insertGridLine(a + 1, m);
            }
        }
        // A child away from the outer boundary has no open side, so its own children need no
        // visit.
        if (anyTouching) c->addBleedingLines(outerGrid, touching);
    }
}

// Turns the grid-space tree into nested grids: generate the lines of the spaces, classify the
// halos, fill the grid tree, then complete the line lists. It returns false, with nothing changed,
// if the space tree or the key points are missing; afterwards the space tree is gone.
bool PRJGrid::embed(Project* project, const QARDoubleBox& domain) {
    if (!rootGridSpace_ || !keyPoints_) return false;
    GridSpace* root = rootGridSpace_.get();
    // Both helper spaces live just for this call. One is built from the current lines, the other
    // takes its end lines from it.
    std::unique_ptr<GridSpace> base(createGridSpace(*keyPoints_));
    std::unique_ptr<GridSpace> work(createGridSpace());
    work->adoptEndLines(base.get());
    ProjectDebugger& debug = ProjectDebugger::instance();
    debug.addBoxAssembly("pre_embedding", root->box(), nullptr, 1);
    debug.dumpGridSpace(root, nullptr, "pre_embedding", 1);
    root->generateGrid(work.get(), project, domain, base.get());
    debug.addBoxAssembly("post_embedding", root->box(), nullptr, 1);
    debug.dumpGridSpace(root, nullptr, "post_embedding", 1);

    // The system grid moves to the unlocalized grid at once, so that one
    // list never has two owners; should the halos fail before the tree is
    // turned into grids, the list comes back to this grid.
    unlocalizedGrid_ = std::make_unique<PRJGrid>(keyPoints_.release(), nullptr);
    PRJGrid* u = unlocalizedGrid_.get();
    try {
        // Picks the middle cell on each axis, counting from 1: 10 cells give cell 5, and 7 cells
        // give cell 4.
        const int c[3] = {(u->numCellsX(true) + 1) / 2, (u->numCellsY(true) + 1) / 2, (u->numCellsZ(true) + 1) / 2};
        QARDoubleBox centre;
        u->boxOfCells(centre, QARIntBox(c[0], c[0], c[1], c[1], c[2], c[2]));
        // Walks down to the deepest space that contains the middle cell; that space gets the
        // cell's box as its second box before the halos are classified.
        GridSpace* holder = root;
        while (GridSpace* next = holder->findSubspaceContaining(centre)) holder = next;
        holder->setSecondBox(centre);
        root->classifyHalos();
    } catch (...) {
        // The list must be taken back before the unlocalized grid is destroyed, or it would be
        // deleted with it.
        keyPoints_.reset(u->keyPoints_.release());
        unlocalizedGrid_.reset();
        throw;
    }

    gridId_ = 0;
    int counter = 0;
    root->fillGrid(this, counter);
    // The constraints are released while the tree can still be walked, so this has to come before
    // the reset.
    GridSpace::releaseGridSpaceConstraints(root, project);
    rootGridSpace_.reset();
    checkInternalLines();
    // The outermost call treats all six sides as open. It runs on the lists that
    // checkInternalLines has just rebuilt, and uses the unlocalized grid as the outer one.
    const int all[6] = {1, 1, 1, 1, 1, 1};
    addBleedingLines(*u, all);
    return true;
}

// ---- the calculation --------------------------------------------------------

namespace {

// Does nothing unless debug level 1 is active, so the calls between the calculation steps cost
// little otherwise.
void dumpSection(const char* name, GridSpace* root) {
    ProjectDebugger& debug = ProjectDebugger::instance();
    if (!ProjectDebugger::isActive(1) || !root) return;
    debug.addBoxAssembly(name, root->box(), nullptr, 1);
    debug.dumpGridSpace(root, nullptr, name, 1);
}

// What a calculation leaves in the model and the process, undone however
// it ends: no grid space survives it and no object keeps a link to one.
void releaseSpaces(PRJGrid* grid, PRJTransfObj* root, Project* project) {
    // The constraints made up for the spaces (those of collected fans, for
    // one) are owned by the spaces' tree and go with it.
    if (grid) {
        // The constraints are found through the tree and so must go before it. After a successful
        // embed the root space is already null here.
        GridSpace::releaseGridSpaceConstraints(grid->rootGridSpace(), project);
        grid->deleteRootGridSpace();
    }
    // Runs even without a grid, so that no object of the model is left pointing to a deleted
    // space.
    GridSpace::clearGridSpaceLinks(root);
    deleteRemovableGrids();
}

// A localisation given up with a text: the grid keeps what it reached.
void textFailure(PRJGrid& grid) {
    grid.countCells();
    Messenger().message(4000, 2, 5, "Localizing Grid: NONE of the grid has been localized!");
    grid.setGridId(0);
}

// Negative factors count as zero, and a product above 32 bits is capped: 2000 x 2000 x 2000 is
// 8,000,000,000 and yields 4,294,967,295.
std::uint32_t boundedProduct(int a, int b, int c) {
    const std::uint64_t p = static_cast<std::uint64_t>(std::max(a, 0)) * static_cast<std::uint64_t>(std::max(b, 0)) *
                            static_cast<std::uint64_t>(std::max(c, 0));
    return p > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(p);
}

}  // namespace

// Builds the grid in two visitor passes with the decomposition between them, then localizes it if
// live subspaces remain. It returns null when the project, its model, root assembly or domain is
// missing. Exceptions raised during the steps before localization reach the caller; a failed
// localization still returns a grid. The caller owns the result.
PRJGrid* calculateGrid(Project* project, const bool* v11Gridding) {
    if (!project) return nullptr;
    PRJGeometricModel* model = project->getPRJGeometricModel();
    if (!model) return nullptr;
    PRJAssembly* root = model->getRootAssembly();
    if (!root) return nullptr;
    PRJOverAll* domain = model->getDomain(0);
    if (!domain) return nullptr;

    // Set before any gridding step, since the version is process-wide state. A null pointer means
    // that the project's own flag decides.
    setGriddingVersion(v11Gridding ? *v11Gridding : project->getFlagA());
    ProjectDebugger& debug = ProjectDebugger::instance();
    debug.readLevel(*project, 0);
    debug.setDirectory(".//");
    PRJModelData::Record modelData;
    project->getModelData(modelData);
    const PRJModelData dimensions(modelData);
    const bool twoDimensional = dimensions.isTwoDimensional();
    const bool modelHasLocalizedGrid = root->hasLocalizedGrid();
    PRJGridSmooth::Record smoothing;
    project->getGridSmooth(smoothing, 0);
    float spacing[3];
    for (int axis = 1; axis <= 3; ++axis)
        spacing[axis - 1] = smoothing.getFloat(PRJGridSmooth::axisGroup(axis) + PRJGridSmooth::MinimumSize);
    const QARDoubleBox domainBox = domain->getGlobalBox();

    // The nothrow form covers a failed allocation of the object itself; an exception from the
    // constructor still leaves this function.
    std::unique_ptr<PRJGrid> grid(new (std::nothrow) PRJGrid(domain, spacing[0], spacing[1], spacing[2]));
    if (!grid) return nullptr;
    // Borrowed from the grid. A successful embed destroys it, so neither this pointer nor the
    // collected ones may be used after that.
    GridSpace* space = grid->rootGridSpace();
    std::deque<GridSpace*> spaces;

    try {
        {
            // Pass 0 registers objects and adds regions such as those for slots and component
            // heights. It must be complete before the decomposition, which works on what the space
            // then holds.
            GenSolGridVisitor first(space, grid->keyPoints(), twoDimensional, modelHasLocalizedGrid, 0, project);
            root->cacheSingleBox();
            root->accept(first);
        }
        dumpSection("pre_postGridSpacesGeneration", space);
        space->decompose(project);
        dumpSection("postGridSpacesGeneration", space);
        ConverterVisitor<GridSpace> spaceConverter(space);
        root->accept(spaceConverter);
        // The spaces are gathered before they are redistributed and nested, and the same
        // collection serves the later steps.
        space->collectSpaces(spaces);
        space->insertPending(project->getFlagB());
        space->propagateTolerances(0, spacing[0], spacing[1], spacing[2], nullptr);
        dumpSection("nest_subspaces", space);
        space->redistributeChildren(domainBox);
        grid->nestSubspaces(spaces);
        {
            // Pass 1 runs on the nested spaces; this is when the power-map nets add their key
            // points.
            GenSolGridVisitor second(space, grid->keyPoints(), twoDimensional, modelHasLocalizedGrid, 1, project);
            root->accept(second);
        }
        grid->visitLiveSpaces(spaces, domainBox);
        for (int axis = 1; axis <= 3; ++axis) project->addGridPatches(grid.get(), axis);
        {
            // The domain is visited after the model's tree, with the same constraint visitor.
            GridConstVisitor constraints(*grid);
            root->accept(constraints);
            domain->accept(constraints);
        }
        // The key points of the spaces are reactivated after the project-wide deactivation; in the
        // reverse order the deactivation could undo it.
        project->deactivateKeypoints(grid.get());
        grid->reactivateSpaceKeyPoints(spaces);
        project->applyGridSmoothing(grid.get());
        project->checkDeactivatedKeypoints(grid.get());
        const CGVector size = domainBox.getSize();
        const double extents[3] = {size.x, size.y, size.z};
        PRJGridSmooth smooth(smoothing, extents, modelData.getInt32(PRJModelData::Dimensionality));
        smooth.smoothGrid(grid.get());
        // The third axis of a two-dimensional model is switched off last, after the smoothing has
        // worked on all lists.
        if (twoDimensional) grid->deactivateAxis(3);
    } catch (...) {
        // A rejected overlapping grid, or a failure before localisation,
        // leaves the caller without a grid but with the model as it was.
        releaseSpaces(grid.get(), root, project);
        // The original exception passes on, and the unique_ptr frees the grid.
        throw;
    }

    // Without a live subspace there is nothing to nest: the grid keeps id 0 and its cell count is
    // the plain product, so 40 x 30 x 20 gives 24000.
    if (!space->hasLiveSubspace()) {
        grid->setGridId(0);
        grid->setNumCells(static_cast<int>(boundedProduct(grid->numCellsX(true), grid->numCellsY(true), grid->numCellsZ(true))));
    } else {
        try {
            // Dissolved subspaces are taken out first so that embed makes no grids from them, and
            // the cells are counted once the nested grids exist.
            space->removeDissolvedSubspaces();
            grid->embed(project, domainBox);
            grid->countCells();
        } catch (const GridTextFailure&) {
            // Both kinds of text failure end alike: the cells reached are counted, a message is
            // given and the calculation goes on to return the grid.
            textFailure(*grid);
        } catch (const char*) {
            textFailure(*grid);
        } catch (...) {
            Messenger().message(4000, 1, 999,
                                "Localizing Grid: Unknown exception. The software state is now compromised; Please "
                                "exit and start again.");
            grid->setGridId(0);
        }
    }
    // Reached after success and after a failed localization alike, so the returned grid never
    // carries a space tree.
    releaseSpaces(grid.get(), root, project);
    // Runs on the final grid tree and so settles the marks that the grid-space visitor set
    // provisionally.
    ConverterVisitor<PRJGrid> gridConverter(grid.get());
    root->accept(gridConverter);
    if (ProjectDebugger::isActive(1)) debug.dumpGrid(grid.get(), nullptr, "PRJGrid", 1);
    debug.writeDump("calculateGrid", 1);
    return grid.release();
}

// Harmless when the tree is already gone, as after a successful embed.
void PRJGrid::deleteRootGridSpace() { rootGridSpace_.reset(); }
