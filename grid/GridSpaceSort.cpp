#include "grid/GridSpaceSort.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "grid/GridConstVisitor.h"
#include "grid/GridSpaceHelper.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/PRJGridList.h"
#include "grid/PRJKeyPointList.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/setup/PRJGridSmooth.h"

namespace {

// The grid links and the cached box of the model objects that a trial
// touches. Trial grid spaces register the real objects, snap their boxes
// and clear their links when they go; an ordering must leave the real
// grid as it found it, so every such object gets its state back.
class ObjectGridState {
public:
    void keep(PRJTransfObj* o) {
        if (!o || kept_.count(o)) return;
        State s;
        s.gridLink = o->getGridLink();
        s.own = o->getOwnGridSpace();
        s.sub = o->getSubGridSpace();
        s.parent = o->getParentGridSpace();
        s.owning = o->getOwningGridSpace();
        s.reset = o->getGridReset();
        s.level = o->getGridSpaceId();
        for (int i = 0; i < 6; ++i) s.box[static_cast<std::size_t>(i)] = o->getSingleBox()[i];
        kept_.emplace(o, s);
    }
    void keepRegistered(const GridSpace& space) {
        keep(space.creatingObject());
        for (PRJTransfObj* o : space.childObjects()) keep(o);
    }
    ~ObjectGridState() {
        for (auto& [o, s] : kept_) {
            o->setGridLink(s.gridLink);
            o->setOwnGridSpace(s.own);
            o->setSubGridSpace(s.sub);
            o->setParentGridSpace(s.parent);
            o->setOwningGridSpace(s.owning);
            o->setGridReset(s.reset);
            o->setGridSpaceId(s.level);
            o->setSingleBox(s.box.data());
        }
    }

private:
    struct State {
        GeomGridInterface* gridLink;
        PRJTransfObj* own;
        PRJTransfObj* sub;
        GridSpace* parent;
        GridSpace* owning;
        int reset;
        int level;
        std::array<float, 6> box;
    };
    std::map<PRJTransfObj*, State> kept_;
};

// The place of a subspace among a grid space's subspaces; -1 when absent.
int subspaceIndex(const GridSpace& space, const GridSpace* sub) {
    for (std::size_t i = 0; i < space.subspaceCount(); ++i)
        if (space.subspaceAt(static_cast<int>(i)) == sub) return static_cast<int>(i);
    return -1;
}

// Inserts the child into the parent; the parent owns it when it is taken,
// else the holder keeps it.
GridSpace* insertOwned(GridSpace& parent, std::unique_ptr<GridSpace>& child, bool quiet) {
    GridSpace* raw = child.get();
    if (parent.insertGridSpace(raw, quiet)) (void)child.release();
    return raw;
}

// The intersection's cells, counted wide enough for any grid.
unsigned long long cellCount(const GridSpace& space) {
    return static_cast<unsigned long long>(space.lineSet(1).numLines()) * space.lineSet(2).numLines() *
           space.lineSet(3).numLines();
}

struct TrialSetup {
    Project* project;
    PRJTransfObj* domain;
    QARDoubleBox domainBox;
    float spacing[3];
};

// One trial grid: the domain's root holding the copy, the copy holding the
// intersection, and the key points and line spaces its lines are made
// from. The lines point into the key points, so the grid spaces go first.
struct Trial {
    std::unique_ptr<PRJKeyPointList> keyPoints;
    std::unique_ptr<GridSpaceHelper> keyGrid;
    std::unique_ptr<GridSpaceHelper> lines;
    std::unique_ptr<GridSpaceHelper> root;
};

// Lines are made for the whole trial tree; the root takes the copy and the
// intersection when they are accepted.
void runTrial(Trial& trial, const TrialSetup& t, std::unique_ptr<GridSpace>& copy,
              std::unique_ptr<GridSpace>& intersection, GridSpace* copyRaw, GridSpace* intersectionRaw,
              const char* missingObjectText) {
    const CGVector extent = t.domainBox.getSize();
    trial.keyPoints = std::make_unique<PRJKeyPointList>(t.domain, t.spacing[0], t.spacing[1], t.spacing[2]);
    PRJGridList::setTolerances(static_cast<float>(extent.x), static_cast<float>(extent.y),
                               static_cast<float>(extent.z));
    trial.root = std::make_unique<GridSpaceHelper>(t.domainBox, t.domain, 0);
    GridSpaceHelper& root = *trial.root;
    root.setParentGridSpace(nullptr);
    root.setOwningGridSpace(nullptr);
    root.initLineSetRanges();
    root.setName("root_l");

    const bool quiet = t.project->getFlagB();
    if (copy) insertOwned(root, copy, quiet);
    if (intersection) insertOwned(*copyRaw, intersection, quiet);
    root.propagateTolerances(0, t.spacing[0], t.spacing[1], t.spacing[2], nullptr);

    std::deque<GridSpace*> spaces;
    root.collectSpaces(spaces);
    nestSubspaces(*trial.keyPoints, spaces);
    visitLiveSpaces(*trial.keyPoints, spaces, t.domainBox);
    for (GridSpace* s : spaces)
        if (s && s->isFlat()) throw GridSortingException(std::string(s->getName()) + " is collapsed in GridSpaceSort");

    GridConstVisitor visitor(trial.keyPoints.get());
    if (!root.creatingObject() || !copyRaw->creatingObject() || !intersectionRaw->creatingObject())
        throw GridSortingException(missingObjectText);
    root.creatingObject()->accept(visitor);
    copyRaw->creatingObject()->accept(visitor);
    intersectionRaw->creatingObject()->accept(visitor);

    trial.keyGrid = std::make_unique<GridSpaceHelper>(*trial.keyPoints);
    trial.lines = std::make_unique<GridSpaceHelper>();
    trial.lines->adoptEndLines(trial.keyGrid.get());
    root.generateGrid(trial.lines.get(), t.project, t.domainBox, trial.keyGrid.get());
}

}  // namespace

bool GridSpaceSort::operator()(GridSpaceOverlappable* a, GridSpaceOverlappable* b) const {
    if (!a || !b) return false;
    const bool notCutBy = !a->hasHeir(b);
    if (!b->mayBeCut()) return false;
    if (!a->mayBeCut()) return notCutBy;

    QARBox<double> common;
    a->getLocalBox().intersection(common, b->getLocalBox());

    PRJGeometricModel* model = project ? project->getPRJGeometricModel() : nullptr;
    if (!model || !model->getRootAssembly()) throw GridSortingException();
    // Looked up, not made: ordering two grid spaces leaves the model alone.
    PRJOverAll* domain = model->findDomain(0);
    if (!domain) throw GridSortingException();
    const auto mask = static_cast<std::int32_t>(getProductFeatureMasks().analysis);
    PRJGridSmooth::Record smoothing;
    project->getGridSmooth(smoothing, mask);
    TrialSetup setup{project, domain, domain->getGlobalBox(), {}};
    for (int axis = 1; axis <= 3; ++axis)
        setup.spacing[axis - 1] =
            smoothing.getFloat(PRJGridSmooth::axisGroup(axis) + PRJGridSmooth::MinimumSize);

    // Declared first, so that it restores the objects after every trial
    // grid space has gone.
    ObjectGridState objects;
    objects.keepRegistered(*a);
    objects.keepRegistered(*b);
    objects.keep(domain);

    std::unique_ptr<GridSpace> left = std::make_unique<GridSpaceHelper>(*a);
    left->setName("left_ovl");
    std::unique_ptr<GridSpace> right = std::make_unique<GridSpaceHelper>(*b);
    right->setName("right_ovl");
    std::unique_ptr<GridSpace> intersection = std::make_unique<GridSpaceAtomic>(common, right.get());
    intersection->setName("intersectGrid_right");
    GridSpace* const leftRaw = left.get();
    GridSpace* const rightRaw = right.get();
    GridSpace* const intersectionRaw = intersection.get();

    Trial rightTrial;
    runTrial(rightTrial, setup, right, intersection, rightRaw, intersectionRaw,
             "right mini-tree does have a creating object");
    // The intersection outlives the right trial, for the left one.
    const int at = subspaceIndex(*rightRaw, intersectionRaw);
    if (at >= 0) intersection.reset(rightRaw->replaceSubspace(at, nullptr));
    const unsigned long long cellsRight = cellCount(*intersectionRaw);
    intersectionRaw->clearLineSets();

    Trial leftTrial;
    runTrial(leftTrial, setup, left, intersection, leftRaw, intersectionRaw,
             "left mini-tree does have a creating object");
    const unsigned long long cellsLeft = cellCount(*intersectionRaw);
    return notCutBy && cellsLeft >= cellsRight;
}
