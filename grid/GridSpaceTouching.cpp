// Subspaces that touch face to face, the graded lines around subspaces,
// the halos, and the conversion of the tree into grids.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>
#include <string>

#include "grid/GridOverlap.h"
#include "grid/GridSpace.h"
#include "grid/GridTextFailure.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJGrid.h"
#include "grid/PRJKeyPointList.h"
#include "io/Messenger.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/entity/ProductFeature.h"
#include "model/geometry/NearlyEqual.h"
#include "model/project/Project.h"
#include "model/setup/PRJGridSmooth.h"
#include "model/setup/PRJModelData.h"

namespace {

bool nearly(float a, float b) { return nearlyEqual(static_cast<double>(a), static_cast<double>(b)); }

// Pre-order over a subtree, null entries passed over.
template <class F>
void preOrder(GridSpace* top, F&& visit) {
    std::vector<GridSpace*> stack{top};
    while (!stack.empty()) {
        GridSpace* s = stack.back();
        stack.pop_back();
        visit(s);
        for (std::size_t i = s->subspaceCount(); i-- > 0;)
            if (GridSpace* c = s->subspaceAt(static_cast<int>(i))) stack.push_back(c);
    }
}

long long cellCount(const GridSpace& s) {
    int nx, ny, nz;
    s.lineCounts(nx, ny, nz);
    return static_cast<long long>(nx - 1) * (ny - 1) * (nz - 1);
}

}  // namespace

// ---- touching subspaces ----

int GridSpace::hasTouchingSubspaces() {
    for (std::size_t i = 0; i < subspaces_.size(); ++i) {
        GridSpace* si = subspaces_[i];
        if (!si || !si->isLive()) continue;
        for (std::size_t j = i + 1; j < subspaces_.size(); ++j) {
            GridSpace* sj = subspaces_[j];
            if (sj && sj->isLive() && classifyOverlap(si, sj) == gridoverlap::faceContact) return 1;
        }
        if (si->hasTouchingSubspaces()) return 1;
    }
    return 0;
}

long long GridSpace::imposedCellCount(GridSpace* parent) {
    if (!parent) return 0;
    // The count is kept in 64 bits: the extra cells of large trial grids do
    // not fit a 32-bit count.
    long long total = 0;
    for (GridSpace* s : parent->subspaces_) {
        if (!s || !s->isLive() || s == this || classifyOverlap(s, this) != gridoverlap::faceContact) continue;
        const QARDoubleBox sBox(s->singleBox[0], s->singleBox[1], s->singleBox[2], s->singleBox[3], s->singleBox[4],
                                s->singleBox[5]);
        GridSpace trial(sBox, s->creatingObject(), 0);
        trial.syncBoxFromPlacement();
        trial.keypointSubgrid(s, false);
        trial.keypointSubgrid(this, false);
        preOrder(this, [&](GridSpace* n) {
            if (n == this || !n->isLive()) return;
            if (classifyOverlap(n, s) == gridoverlap::faceContact) trial.keypointSubgrid(n, false);
        });
        total += cellCount(trial) - cellCount(*s);
    }
    return total;
}

void GridSpace::orderSubspaces() {
    const std::size_t n = subspaces_.size();
    std::vector<long long> keys(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (subspaces_[i] && subspaces_[i]->isLive()) keys[i] = subspaces_[i]->imposedCellCount(this);
    subspaceOrder_.resize(n);
    std::iota(subspaceOrder_.begin(), subspaceOrder_.end(), 0);
    std::stable_sort(subspaceOrder_.begin(), subspaceOrder_.end(),
                     [&](int a, int b) { return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)]; });
    for (GridSpace* s : subspaces_)
        if (s && s->isLive()) s->orderSubspaces();
}

void GridSpace::keypointFromTouchingSiblings(GridSpace* parent) {
    if (!parent || parent->subspaceOrder_.size() != parent->subspaces_.size()) return;
    const int n = static_cast<int>(parent->subspaces_.size());
    for (int i : parent->subspaceOrder_) {
        if (i < 0 || i >= n) continue;
        GridSpace* s = parent->subspaces_[static_cast<std::size_t>(i)];
        if (!s || !s->isLive()) continue;
        if (s == this) return;
        if (classifyOverlap(s, this) != gridoverlap::faceContact) continue;
        keypointSubgrid(s, true);
        for (PRJTransfObj* o : s->childObjects_)
            if (auto* net = dynamic_cast<PRJZRNet*>(o)) keypointNet(net);
        if (!isV11Gridding()) keypointFromTouchingSiblings(s);
    }
}

// ---- graded lines ----

void GridSpace::clearLineSets() {
    for (GridLineSet& set : lineSets_) {
        set.updateFirstCellSize();
        set.updateLastCellSize();
        set.clearLines();
    }
    for (GridSpace* s : subspaces_)
        if (s && s->isLive()) s->clearLineSets();
}

void GridSpace::generateSubspaceLines(const double factors[3], GridSpace* base) {
    if (!factors || !base) return;
    for (int i = 0; i < 3; ++i) {
        GridLineSet& L = lineSets_[i];
        const GridLineSet& LB = base->lineSets_[i];
        const float lo = L.lower(), hi = L.upper();
        for (GridSpace* S : subspaces_) {
            if (!S || !S->isLive()) continue;
            const float sLo = S->lineSets_[i].lower(), sHi = S->lineSets_[i].upper();
            if (sLo > lo && !nearly(sLo, lo)) {
                bool ended = false;
                preOrder(S, [&](GridSpace* N) {
                    if (ended || !nearly(N->lineSets_[i].lower(), sLo)) return;
                    const float c = N->firstCellSize(i);
                    float p = static_cast<float>(sLo - factors[i] * c);
                    if (p < lo || nearly(p, lo)) { ended = true; return; }
                    const float d = c * 0.0001f;
                    if (L.findNearestLine(p, L.begin(), p - d, sLo, 0, 0) != L.end()) { ended = true; return; }
                    const auto nearM = L.findNearestLine(p, L.begin(), lo, p + d, 0, 0);
                    const float m = nearM != L.end() ? nearM->second->position() : lo;
                    if (sLo - p >= p - m) p = (m + sLo) / 2.0f;
                    const auto line = LB.findNearestLine(p, LB.begin(), m, sLo, 0, 0);
                    if (line != LB.end()) L.insertLine(line->second, 0.0f);
                });
            }
            if (sHi < hi && !nearly(sHi, hi)) {
                bool ended = false;
                preOrder(S, [&](GridSpace* N) {
                    if (ended || !nearly(N->lineSets_[i].upper(), sHi)) return;
                    const float c = N->lastCellSize(i);
                    float p = static_cast<float>(sHi + factors[i] * c);
                    if (p > hi || nearly(p, hi)) { ended = true; return; }
                    const float d = c * 0.0001f;
                    if (L.findNearestLine(p, L.begin(), sHi, p + d, 0, 0) != L.end()) { ended = true; return; }
                    const auto nearM = L.findNearestLine(p, L.begin(), p - d, hi, 0, 0);
                    const float m = nearM != L.end() ? nearM->second->position() : hi;
                    if (p - sHi >= m - p) p = (sHi + m) / 2.0f;
                    const auto line = LB.findNearestLine(p, LB.begin(), sHi, m, 0, 0);
                    if (line != LB.end()) L.insertLine(line->second, 0.0f);
                });
            }
        }
    }
    for (GridSpace* s : subspaces_)
        if (s && s->isLive()) s->generateSubspaceLines(factors, base);
}

// ---- halos ----

bool GridSpace::classifyHalos() {
    bool result = true;
    for (GridSpace* s : subspaces_)
        if (s && s->isLive()) result = s->addSubspaceHalos(this, this) && result;
    return result;
}

bool GridSpace::addSubspaceHalos(GridSpace* parent, GridSpace* root) {
    if (!root) return false;
    for (int i = 0; i < 3; ++i) {
        GridSpace* lowN = finestNeighbour(i, 0, parent, root);
        GridSpace* highN = finestNeighbour(i, 1, parent, root);
        if (lineSets_[i].addHalos(lowN->lineSets_[i], highN->lineSets_[i], root->lineSets_[i])) continue;
        const std::string text = creatorLabel();
        Messenger().message(4000, 1, 26, text.c_str());
        throw GridTextFailure(text);
    }
    bool result = true;
    for (GridSpace* c : subspaces_)
        if (c && c->isLive()) result = c->addSubspaceHalos(this, root) && result;
    return result;
}

GridSpace* GridSpace::finestNeighbour(int axisIndex, int side, GridSpace*, GridSpace* root) {
    if (!root || axisIndex < 0 || axisIndex > 2) return root;
    const float p = bound(axisIndex, side);
    GridSpace* best = root;
    float size = root->lineSets_[axisIndex].cellSizeAt(p, side);
    preOrder(root, [&](GridSpace* n) {
        if (!n->isLive() || n == this || !touchesAlongAxis(axisIndex, side, n)) return;
        const float s = n->lineSets_[axisIndex].cellSizeAt(p, side);
        if (s < size) {
            best = n;
            size = s;
        }
    });
    return best;
}

// ---- generation and grids ----

void GridSpace::generateGrid(GridSpace* parent, Project* project, const QARBox<double>& referenceBox,
                             GridSpace* base) {
    initSubspaceOrder();
    const bool ignoreZ = project && project->getPRJModelData()->isTwoDimensional();
    keypointSubspaces(parent, referenceBox, base, ignoreZ, false);
    generateGridLines(parent, project, base, true, false);
    double values[3] = {0, 0, 0};
    bool smoothed = false;
    if (project) {
        if (PRJGridSmooth* record = project->getGridSmoothFor(static_cast<std::int32_t>(getProductFeatureMasks().analysis))) {
            const CGVector size = project->getDomain() ? project->getDomain()->getGlobalBox().getSize() : CGVector{};
            const double extents[3] = {size.x, size.y, size.z};
            const PRJGridSmooth working(record->record(), extents, ignoreZ ? 0 : 1);
            smoothed = working.getMaximumRatios(values);
        }
    }
    const bool touching = hasTouchingSubspaces() != 0;
    if (!smoothed && !touching) return;
    if (touching) orderSubspaces();
    clearLineSets();
    keypointSubspaces(parent, referenceBox, base, ignoreZ, touching);
    if (smoothed) generateSubspaceLines(values, base);
    generateGridLines(parent, project, base, true, touching);
}

void GridSpace::fillGrid(PRJGrid* grid, int& gridCounter) {
    if (!grid) return;
    grid->setSpaceGridId(getGridSpaceId());
    if (!grid->keyPoints()) grid->setKeyPoints(new PRJKeyPointList(*this, false));
    if (hasSecondBox_) {
        QARIntBox cells;
        grid->setCentreCell(grid->indexBox(cells, secondBox_, 1));
    }
    // Counted in 64 bits and held at the largest count a grid records.
    long long cells = static_cast<long long>(grid->numCellsX(false)) * grid->numCellsY(false) * grid->numCellsZ(false);
    const int n = static_cast<int>(subspaces_.size());
    for (int k = 0; k < n && static_cast<std::size_t>(k) < subspaceOrder_.size(); ++k) {
        const int i = subspaceOrder_[static_cast<std::size_t>(k)];
        if (i < 0 || i >= n) continue;
        GridSpace*& s = subspaces_[static_cast<std::size_t>(i)];
        if (!s) continue;
        if (s->isLive()) {
            ++gridCounter;
            PRJGrid* child = s->createChildGrid(gridCounter, grid);
            grid->addChild(child);
            QARIntBox covered;
            grid->indexBox(covered, QARDoubleBox(s->box_), 1);
            cells = cells - covered.cellCount() + child->numCellsStored();
        }
        delete s;
        s = nullptr;
    }
    const long long maxCount = std::numeric_limits<std::int32_t>::max();
    grid->setNumCells(static_cast<int>(std::max(0LL, std::min(cells, maxCount))));
    subspaces_.clear();
}

PRJGrid* GridSpace::createChildGrid(int& gridCounter, PRJGrid* parentGrid) {
    auto* child = new PRJGrid(*this, parentGrid);
    child->setGridId(gridCounter);
    fillGrid(child, gridCounter);
    return child;
}
