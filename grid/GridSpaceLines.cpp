// How a grid space takes its lines: from its parent, its subspaces, the
// faces of its objects and the power-map nets among them, then from grid
// patches, grid constraints and the project's system-grid settings.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "grid/GridSpace.h"
#include "grid/GridTextFailure.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGridList.h"
#include "grid/PRJGridPatchList.h"
#include "grid/PRJKeyPointList.h"
#include "grid/GridEnvironment.h"
#include "io/Messenger.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "core/NearlyEqual.h"
#include "model/project/Project.h"
#include "model/setup/PRJGridSmooth.h"
#include "model/setup/PRJModelData.h"
#include "model/setup/RecordInitialisers.h"

namespace {

int featureMask() { return static_cast<int>(getProductFeatureMasks().analysis); }

// The object type of region cuboids, whose faces never bleed.
constexpr int regionType = 17;

const char axisLetter[3] = {'X', 'Y', 'Z'};

// The fixed snapping distance of overlapping gridding (bits 0x358637BD).
constexpr float v11Distance = 1e-6f;

bool degenerate(float lo, float hi) { return nearlyEqual(lo, hi); }

}  // namespace

// The axis counts from 1. The base's line set for the same axis serves as the reference from which
// the cells are refined, so without a base nothing changes.
void GridSpace::localizeGridConstraint(int axis, int count, float minDistance, GridSpace* base) {
    if (!base) return;
    lineSet(axis).localizeMinNum(base->lineSet(axis), count, minDistance);
}

namespace {
// Tries an exact match first, then the nearest line within the set's range. The nearest line may
// lie far away, so it counts only if it is nearly equal to the position; otherwise the result is
// null and callers skip that face.
PRJBasePoint* faceLine(const GridLineSet& set, float p) {
    const auto exact = set.lineAt(p);
    if (exact != set.end()) return exact->second;
    const auto near = set.findNearestLine(p, set.begin(), set.lower(), set.upper(), 0, 0);
    if (near != set.end() && nearlyEqual(near->second->position(), p)) return near->second;
    return nullptr;
}
}  // namespace

// The box stores low and high in turn for each axis, so axis 1, 2 or 3 reads element 0, 2 or 4
// here, and lineAtHighFace reads 1, 3 or 5. Any other axis gives null.
PRJBasePoint* GridSpace::lineAtLowFace(PRJTransfObj* object, int axis) {
    if (!object || axis < 1 || axis > 3) return nullptr;
    return faceLine(lineSet(axis), object->getSingleBox()[2 * (axis - 1)]);
}

PRJBasePoint* GridSpace::lineAtHighFace(PRJTransfObj* object, int axis) {
    if (!object || axis < 1 || axis > 3) return nullptr;
    return faceLine(lineSet(axis), object->getSingleBox()[2 * (axis - 1) + 1]);
}

// Enters the reference's own lines at the subspace's faces instead of making new ones, so this
// space gets no line that the reference lacks. A face where the reference has no line is passed
// over silently.
void GridSpace::keypointSubspaceFaces(GridSpace* subspace, GridSpace* reference) {
    if (!subspace || !reference) return;
    for (int axis = 1; axis <= 3; ++axis) {
        const float d = isV11Gridding() ? v11Distance : subspace->getAxisTolerance(axis);
        if (PRJBasePoint* low = reference->lineAtLowFace(subspace, axis)) lineSet(axis).insertLine(low, d);
        if (PRJBasePoint* high = reference->lineAtHighFace(subspace, axis)) lineSet(axis).insertLine(high, d);
    }
}

// Works like keypointSubspaceFaces, but takes the distance from the object's grid constraint. The
// constraint is looked up by the object's local axis, while the spacing and the line set use the
// grid's axis a; the two differ when the object is turned.
void GridSpace::keypointObjectFaces(PRJTransfObj* object, GridSpace* reference) {
    if (!object || !reference) return;
    for (int a = 1; a <= 3; ++a) {
        const PRJGridConstraintP* c = object->getGridConstraint(object->getLocalAxis(a), featureMask());
        const float d = effectiveSpacing(object->getOwningGridSpace(), a, c);
        if (PRJBasePoint* low = reference->lineAtLowFace(object, a)) lineSet(a).insertLine(low, d);
        if (PRJBasePoint* high = reference->lineAtHighFace(object, a)) lineSet(a).insertLine(high, d);
    }
}

// Merges the other space's lines axis by axis, then tests that the set has at least two lines and
// that its outermost ones lie within tolerance of the range's ends. With a range of 0 to 10 and a
// tolerance of 0.01, a first line at 0.005 passes and a last line at 9.98 fails. A strict call
// throws at the first failing axis, leaving later axes unmerged; otherwise a failure goes
// unreported.
void GridSpace::keypointSubgrid(GridSpace* other, bool strict) {
    if (!other) return;
    for (int i = 0; i < 3; ++i) {
        GridLineSet& set = lineSets_[i];
        set.merge(other->lineSets_[i]);
        const float t = getAxisTolerance(i + 1);
        bool ok = set.numLines() >= 2;
        if (ok) {
            const float first = set.begin()->second->position();
            const float last = std::prev(set.end())->second->position();
            ok = std::fabs(first - set.lower()) <= t && std::fabs(last - set.upper()) <= t;
        }
        if (ok || !strict) continue;
        std::string text(1, axisLetter[i]);
        text += " direction of grid ";
        text += creatorLabel();
        Messenger().message(4000, 1, 17, text.c_str());
        throw GridTextFailure("subgrid keypointing error");
    }
}

// Narrows or widens each range to the other set's first and last lines. The range is set before
// the lines are entered, so that both lie exactly on its ends; the distance of 0 asks for no
// spacing from other lines.
void GridSpace::adoptEndLines(GridSpace* other) {
    if (!other) return;
    for (int i = 0; i < 3; ++i) {
        const GridLineSet& from = other->lineSets_[i];
        // A set without lines has no ends to give.
        if (from.numLines() == 0) continue;
        PRJBasePoint* f = from.begin()->second;
        PRJBasePoint* l = std::prev(from.end())->second;
        lineSets_[i].setRange(f->position(), l->position());
        lineSets_[i].insertLine(f, 0.0f);
        lineSets_[i].insertLine(l, 0.0f);
    }
}

// Enters the net's key points as lines. The points are read from the list of the net's local axis
// la, but go into the line set of grid axis a, so a turned net still lands on the right axis.
void GridSpace::keypointNet(PRJZRNet* net) {
    if (!net || !net->getKeyPointList()) return;
    const PRJKeyPointList& keyPoints = *net->getKeyPointList();
    for (int a = 1; a <= 3; ++a) {
        const int la = net->getLocalAxis(a);
        if (la < 1 || la > 3) continue;
        const PRJGridList& list = keyPoints.list(la);
        const float d = effectiveSpacing(net->getParentGridSpace(), la, net->getGridConstraint(la, featureMask()));
        for (std::uint32_t i = 0; i < list.numEntries(); ++i) {
            const PRJBasePoint& point = list.entry(i);
            // Points in the list that the net does not own are left out.
            if (!net->ownsGridPoint(&point)) continue;
            auto* copy = point.clone();
            // The space keeps the copies it entered; a refused copy goes at once.
            if (lineSet(a).insertLine(copy, d))
                ownPoints_.push_back(copy);
            else
                delete copy;
        }
    }
}

// Gathers lines from the outside in: the parent's first, then nets, touching siblings, subspace
// faces and objects, and only then the subspaces below. The order matters because each subspace
// starts by merging this space's lines, which must be complete by then, and because insertLine can
// refuse a line.
void GridSpace::keypointSubspaces(GridSpace* parent, const QARBox<double>& referenceBox, GridSpace* base,
                                  bool ignoreZ, bool touching) {
    keypointSubgrid(parent, true);
    for (PRJTransfObj* o : childObjects_)
        if (auto* net = dynamic_cast<PRJZRNet*>(o)) keypointNet(net);
    if (touching) keypointFromTouchingSiblings(parent);
    for (std::size_t k = 0; k < subspaces_.size(); ++k) {
        GridSpace* s = subspaces_[k];
        if (!s) continue;
        keypointSubspaceFaces(s, base);
        if (!s->isLive() || GridEnvironment::instance()->noBleedingGrid()) continue;
        // Walks s and everything below it depth first, without recursion. Children are pushed in
        // reverse so that they are popped in their stored order. They are pushed before the isLive
        // test, so a live space beneath one that is not live is still reached.
        std::vector<GridSpace*> stack{s};
        while (!stack.empty()) {
            GridSpace* d = stack.back();
            stack.pop_back();
            for (auto it = d->subspaces_.rbegin(); it != d->subspaces_.rend(); ++it)
                if (*it) stack.push_back(*it);
            if (!d->isLive()) continue;
            const QARDoubleBox dBox(d->singleBox[0], d->singleBox[1], d->singleBox[2], d->singleBox[3],
                                    d->singleBox[4], d->singleBox[5]);
            // Faces from deeper levels bleed into this space only when the box test against s and
            // the reference box returns 1. The same test decides for the objects of d, including
            // those of s itself, as the walk starts there.
            if (s->boxTouchesBoundary(dBox, referenceBox, ignoreZ) == 1) keypointSubspaceFaces(d, base);
            for (PRJTransfObj* o : d->childObjects_) {
                if (!o || o->getObjectType() == regionType) continue;
                const float* b = o->getSingleBox();
                const QARDoubleBox oBox(b[0], b[1], b[2], b[3], b[4], b[5]);
                if (s->boxTouchesBoundary(oBox, referenceBox, ignoreZ) == 1) keypointObjectFaces(o, base);
            }
        }
    }
    // Owned objects give their faces unconditionally, whereas child objects do so only if their
    // grid reset is set.
    for (PRJTransfObj* o : ownedObjects_) keypointObjectFaces(o, base);
    for (PRJTransfObj* o : childObjects_)
        if (o && o->getGridReset() != 0) keypointObjectFaces(o, base);
    // An order that does not match the number of subspaces ends the method here, without
    // descending and without the final check.
    if (subspaceOrder_.size() != subspaces_.size()) return;
    const int n = static_cast<int>(subspaces_.size());
    // Descends in the order given by subspaceOrder_, not by index. This space becomes the parent
    // in the call, while the base and the reference box stay the same at every depth.
    for (int i : subspaceOrder_)
        if (i >= 0 && i < n && subspaces_[static_cast<std::size_t>(i)] &&
            subspaces_[static_cast<std::size_t>(i)]->isLive())
            subspaces_[static_cast<std::size_t>(i)]->keypointSubspaces(this, referenceBox, base, ignoreZ, touching);
    checkSubgridKeyPoints();
}

// Applies the end-line test of keypointSubgrid without merging anything, now that the other
// sources have added their lines. The first failing axis is reported and thrown, which abandons
// the whole descent.
void GridSpace::checkSubgridKeyPoints() {
    for (int i = 0; i < 3; ++i) {
        const GridLineSet& set = lineSets_[i];
        const float tol = getAxisTolerance(i + 1);
        bool ok = set.numLines() >= 2;
        if (ok) {
            const float first = set.begin()->second->position();
            const float last = std::prev(set.end())->second->position();
            ok = !(std::fabs(first - set.lower()) > tol) && !(std::fabs(last - set.upper()) > tol);
        }
        if (ok) continue;
        std::string text(1, axisLetter[i]);
        text += " direction of grid ";
        text += creatorLabel();
        Messenger().message(4000, 1, 17, text.c_str());
        throw GridTextFailure("subgrid keypointing error");
    }
}

namespace {

// The grid-smoothing settings of the running product, or null.
PRJGridSmooth* smoothingOf(Project* project) {
    // A null project gives null, which generateGridLines takes as having no system-grid settings
    // and no smoothing.
    return project ? project->getGridSmoothFor(static_cast<std::int32_t>(getProductFeatureMasks().analysis)) : nullptr;
}

// Gives 0 for a two-dimensional model and 1 otherwise, also when there is no project.
int dimensionalityOf(Project* project) {
    return project && project->getPRJModelData()->isTwoDimensional() ? 0 : 1;
}

// The per-axis system-grid settings of a smoothing record.
float axisFloat(const PRJGridSmooth& s, int axis, PRJGridSmooth::AxisField field) {
    return s.record().getFloat(PRJGridSmooth::axisGroup(axis) + field);
}
std::int32_t axisInt(const PRJGridSmooth& s, int axis, PRJGridSmooth::AxisField field) {
    return s.record().getInt32(PRJGridSmooth::axisGroup(axis) + field);
}

// A grid constraint of one rule, for the grid patches that ask for one.
PRJGridConstraintP* ruleConstraint(bool maximumSize, float size, int count) {
    // Writes only the value that belongs to the chosen mode: the size for mode 2, the count for
    // mode 1. The other argument is ignored. The caller owns the returned constraint.
    PRJGridConstraintP::Record record;
    initGridConstraintRecord(record, nullptr, nullptr);
    record.setInt32(PRJGridConstraintP::meshModeOffset, maximumSize ? 2 : 1);
    if (maximumSize)
        record.setFloat(PRJGridConstraintP::maximumSizeOffset, size);
    else
        record.setInt32(PRJGridConstraintP::minimumNumberOffset, count);
    return new PRJGridConstraintP(record);
}

}  // namespace

// Refines the lines in a fixed order: parent and touching siblings, grid patches, object
// constraints, system settings, smoothing, then subspaces. Each step sees the lines left by those
// before it. Null objects are skipped, and a missing smoothing record drops the system settings
// and the smoothing but not the patches.
void GridSpace::generateGridLines(GridSpace* parent, Project* project, GridSpace* base, bool projectSettings,
                                  bool touching) {
    keypointSubgrid(parent, true);
    if (touching) keypointFromTouchingSiblings(parent);
    PRJGridSmooth* smoothing = smoothingOf(project);
    if (projectSettings && project) {
        PRJGridPatchList* patches = project->getPRJGridPatchList();
        for (int axis = 1; axis <= 3; ++axis) {
            const float d = smoothing ? axisFloat(*smoothing, axis, PRJGridSmooth::MinimumSize) : 0.0f;
            // Patches are numbered from 1 on each axis, so the last index equals the count.
            for (int i = 1; i <= patches->getCount(axis); ++i) applyGridPatch(patches->getPatch(i, axis), axis, d, base);
        }
    }
    for (PRJTransfObj* o : childObjects_) {
        if (!o) continue;
        try {
            // Only this call is guarded, not the descent into subspaces further down, so a failure
            // gets its names added once, at the space where it arose, and is not reported again by
            // each parent.
            applyObjectGridConstraints(o, base);
        } catch (const GridTextFailure& failure) {
            std::string text = failure.text();
            const auto at = text.find("<>");
            // The insertion point lies between the two brackets, so "<>" becomes "<name>". Without
            // a creating object the brackets stay empty.
            if (at != std::string::npos)
                text.insert(at + 1, creatingObject_ ? PRJTransfObj::getHierarchicalName(creatingObject_) : "");
            text += "\nEncountered with object <" + PRJTransfObj::getHierarchicalName(o) +
                    ">.  See documentation for further advice.";
            Messenger().message(4000, 1, 999, text.c_str());
            throw GridTextFailure(text);
        }
    }
    if (projectSettings && smoothing) {
        for (int axis = 1; axis <= 3; ++axis) {
            const float d = axisFloat(*smoothing, axis, PRJGridSmooth::MinimumSize);
            // The flag chooses between two readings of the settings: a maximum size given as a
            // percentage of the space's extent, or a minimum number of cells. Only one of them is
            // applied per axis.
            if (axisInt(*smoothing, axis, PRJGridSmooth::SpacingByMaximumSize) != 0)
                applyRelativeCellSize(axis, axisFloat(*smoothing, axis, PRJGridSmooth::MaximumSize), d, base);
            else
                localizeGridConstraint(axis, axisInt(*smoothing, axis, PRJGridSmooth::MinimumNumber), d, base);
        }
    }
    if (smoothing && project && base) {
        const CGVector size = project->getDomain() ? project->getDomain()->getGlobalBox().getSize() : CGVector{};
        const double extents[3] = {size.x, size.y, size.z};
        // Smoothing runs on a local object built from the stored record, together with the
        // domain's extents and the dimensionality. It comes after the constraints so that it works
        // on the lines they produced.
        PRJGridSmooth working(smoothing->record(), extents, dimensionalityOf(project));
        working.smoothGridSpace(this, base);
    }
    if (subspaceOrder_.size() != subspaces_.size()) return;
    const int n = static_cast<int>(subspaces_.size());
    // Subspaces get false for projectSettings, so patches and system settings are applied directly
    // only where the caller asked for them; below that, their lines arrive through the merge with
    // the parent. The project is still passed on, which keeps smoothing active at every level.
    for (int i : subspaceOrder_)
        if (i >= 0 && i < n && subspaces_[static_cast<std::size_t>(i)] &&
            subspaces_[static_cast<std::size_t>(i)]->isLive())
            subspaces_[static_cast<std::size_t>(i)]->generateGridLines(this, project, base, false, touching);
}

// Applies the object's constraint on each grid axis, first over its cached box and then over the
// gap boxes at its two sides. The constraint is found by the object's local axis, and an axis
// without one is skipped.
void GridSpace::applyObjectGridConstraints(PRJTransfObj* object, GridSpace* base) {
    if (!object) return;
    for (int i = 0; i < 3; ++i) {
        const int axis = i + 1;
        int sense = 0;
        const int local = object->getLocalAxisAndSense(axis, sense);
        const PRJGridConstraintP* c = object->getGridConstraint(local, featureMask());
        if (!c) continue;
        const float d = effectiveSpacing(object->getOwningGridSpace(), axis, c);
        const float* b = object->getSingleBox();
        const int o1 = (i + 1) % 3, o2 = (i + 2) % 3;
        // Skips the main box when it has no extent in both other directions. For x, a box with y 2
        // to 2 and z 5 to 5 is skipped, while y 2 to 2 and z 5 to 6 is applied. The gap boxes are
        // still handled.
        if (!(degenerate(b[2 * o1], b[2 * o1 + 1]) && degenerate(b[2 * o2], b[2 * o2 + 1]))) {
            const QARDoubleBox cached(b[0], b[1], b[2], b[3], b[4], b[5]);
            const QARDoubleBox global = object->getGlobalBox();
            // The global box goes along so that a cell count can be scaled when the cached box is
            // shorter than the object.
            applyGridConstraint(cached, i, c, d, base, &global);
        }
        for (int side = 0; side <= 1; ++side) {
            QARDoubleBox face;
            if (!object->getGapBox(face, side, i)) continue;
            // A nonzero sense means that the object's axis runs against the grid's, so grid side 0
            // takes the constraint of the object's side 1, and the reverse.
            PRJGridConstraintP* faceConstraint = c->makeInflationConstraint(sense ? 1 - side : side);
            if (!faceConstraint) continue;
            try {
                applyGridConstraint(face, i, faceConstraint, d, base, nullptr);
            } catch (...) {
                // The constraint is released on this path too, and the exception goes on to
                // generateGridLines, which adds the object names to a GridTextFailure.
                delete faceConstraint;
                throw;
            }
            delete faceConstraint;
        }
    }
}

// The axis index counts from 0 here, unlike the axis in most neighbouring methods. The rule is
// worked out in a temporary set W that covers just the range and starts from the lines already
// present, so they count towards the result; merging W back then brings the new lines into this
// space.
void GridSpace::applyGridConstraint(const QARBox<double>& range, int axisIndex, const PRJGridConstraintP* constraint,
                                    float distance, GridSpace* base, const QARBox<double>* objectBox) {
    if (!constraint || !base || axisIndex < 0 || axisIndex > 2) return;
    GridLineSet& L = lineSets_[axisIndex];
    GridLineSet W(range, axisIndex);
    W.merge(L);
    const GridLineSet& reference = base->lineSets_[axisIndex];
    int kind = 0, count = 0;
    float size = 0.0f;
    if (constraint->getMaximumSize(&kind, &size)) {
        W.applyMaxSize(reference, size, distance);
    } else if (constraint->getMinimumNumber(&kind, &count)) {
        if (objectBox) {
            const float eo = static_cast<float>(objectBox->getMaxAlong(axisIndex + 1) - objectBox->getMinAlong(axisIndex + 1));
            const float er = static_cast<float>(range.getMaxAlong(axisIndex + 1) - range.getMinAlong(axisIndex + 1));
            // The count is meant for the whole object, so it is scaled only when the range covers
            // less. An object 10 long with a range of 8 is scaled by these two lengths; a range of
            // 12 leaves the count unchanged.
            if (eo > er) scaleCellCount(count, er, eo);
        }
        W.localizeMinNum(reference, count, distance);
    }
    L.merge(W);
}

// Turns the percentage into a length before applying it as a maximum size: 5 percent of an extent
// of 40 gives cells of at most 2. The extent is that of this space's line set, not of the base.
void GridSpace::applyRelativeCellSize(int axis, double percent, float minDistance, GridSpace* base) {
    if (!base) return;
    GridLineSet& L = lineSet(axis);
    const float extent = L.upper() - L.lower();
    const auto s = static_cast<float>(percent * static_cast<double>(extent) / 100.0);
    L.applyMaxSize(base->lineSet(axis), s, minDistance);
}

void GridSpace::applyGridPatch(const PRJGridPatch* patch, int axis, float minDistance, GridSpace* base) {
    if (!patch || !base || axis < 1 || axis > 3) return;
    GridLineSet& L = lineSet(axis);
    const GridLineSet& LB = base->lineSet(axis);
    // A patch that this axis's line set does not accept adds nothing, not even its end lines.
    if (!L.containsPatch(patch)) return;
    int distribution = 0;
    float power = 1.0f;
    patch->getDistribution(distribution, power);
    int stepType = 0, cells = -1;
    float maxSize = -1.0f;
    // A patch by maximum size gives no cell count, and the other way round.
    if (!patch->getCellCount(stepType, cells)) patch->getMaxSize(stepType, maxSize);
    std::vector<float> ends{patch->getStart(), patch->getEnd()};
    // Distribution 3 also asks for a line at the middle: a patch from 2 to 6 adds 4.
    if (distribution == 3) ends.push_back((patch->getStart() + patch->getEnd()) * 0.5f);
    // The ends come first, so that their lines are already in the set when the lines between them
    // are counted below. They are taken from the base's lines nearest to the wanted positions.
    L.addNearestLines(ends, LB);
    // A nonzero distribution places lines at the patch's own positions, unless its step type is 2,
    // and is then finished. Only distribution 0 goes on to build a constraint.
    if (distribution != 0) {
        if (stepType != 2) L.addNearestLines(patch->getPositions(), LB);
        return;
    }
    long long count = patch->getAppliedCellCount();
    // Step type 0 adds cells to those already there, and n lines between the ends make n + 1
    // cells. An applied count of 2 with three lines between gives 2 + 3 + 1 = 6.
    if (stepType == 0) count += L.countLinesBetween(patch->getStart(), patch->getEnd()) + 1;
    // The count is held as long long and capped at the largest int, since the record stores 32
    // bits. The unique_ptr frees the constraint on the early return and if applying it throws.
    const std::unique_ptr<PRJGridConstraintP> constraint(
        ruleConstraint(stepType == 2, maxSize, static_cast<int>(std::min<long long>(count, 0x7fffffff))));
    QARDoubleBox applied;
    patch->getApplicationBox(applied, axis);
    // An application box without extent along the axis has no room for cells, so the patch ends
    // here with only its end lines entered.
    if (nearlyEqual(applied.getMinAlong(axis), applied.getMaxAlong(axis))) return;
    // The axis drops by one because applyGridConstraint counts from 0. Passing no object box keeps
    // the cell count unscaled.
    applyGridConstraint(applied, axis - 1, constraint.get(), minDistance, base, nullptr);
}
