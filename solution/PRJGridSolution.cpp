// A grid tree in the solution directory: one solution part per grid with
// its grid file, the solution's own grid file with the system grid, and the
// connectivity file that ties the grids together.
#include <memory>
#include <vector>

#include "grid/PRJGrid.h"
#include "grid/PRJGridConnectivity.h"
#include "grid/GridSpace.h"
#include "io/SysFile.h"
#include "solution/PDMsp.h"
#include "solution/PDSolution.h"

namespace {

// A connectivity file may list a grid under several parents, and under
// itself or its own descendants. One read builds no more grids than the
// file has blocks, follows no id back up its own path and stops at this
// depth.
constexpr int maxSolutionDepth = 64;
int* readBudget = nullptr;

struct ReadBudget {
    int count = -1;
    bool outer;
    ReadBudget() : outer(readBudget == nullptr) {
        if (outer) readBudget = &count;
    }
    ~ReadBudget() {
        if (outer) readBudget = nullptr;
    }
    ReadBudget(const ReadBudget&) = delete;
    ReadBudget& operator=(const ReadBudget&) = delete;
};

bool readable(PDSolution* solution) { return solution && solution->status() != 0; }

// The key points of a grid's solution part, or null.
std::unique_ptr<PRJKeyPointList> readPart(PDSolution* solution, int gridId, unsigned pointSelection) {
    PDMsp* part = solution->domain(gridId);
    if (!part) return nullptr;
    SysFile* file = part->openGrid(0);
    if (!file) return nullptr;
    auto keyPoints = std::make_unique<PRJKeyPointList>(file, gridId != 0, static_cast<int>(pointSelection));
    file->close();
    return keyPoints;
}

}  // namespace

PRJGrid::PRJGrid(PDSolution* solution, unsigned pointSelection, PRJGrid* parent, int gridId)
    : pointSelection_(pointSelection), parent_(parent), gridId_(gridId), solution_(solution) {
    if (!readable(solution)) return;
    ReadBudget budget;
    keyPoints_ = readPart(solution, gridId, pointSelection);

    SysFile* file = solution->openConnectivity(0);
    if (!file) return;
    file->rewind();
    findCreatorSerial(file, gridId, creatorSerial_);
    if (*readBudget < 0) {
        file->rewind();
        *readBudget = countGridBlocks(file);
    }
    file->rewind();
    std::vector<int> ids;
    childIds(file, gridId, ids);
    file->close();

    int depth = 0;
    for (const PRJGrid* g = this; g; g = g->parent_) ++depth;
    for (int id : ids) {
        bool onPath = false;
        for (const PRJGrid* g = this; g && !onPath; g = g->parent_) onPath = g->gridId_ == id;
        if (onPath || depth >= maxSolutionDepth || *readBudget <= 0) continue;
        --*readBudget;
        children_.push_back(new PRJGrid(solution, pointSelection, this, id));
    }

    if (gridId == 0)
        if (SysFile* again = solution->openConnectivity(0)) {
            again->rewind();
            const bool single = isSingleGrid(again);
            again->close();
            if (single) unlocalizedGrid_ = solution->readGrid(pointSelection);
        }
    if (keyPoints_) countCells();
}

bool PRJGrid::writeToSolution(PDSolution* solution) {
    solution_ = solution;
    if (!solution || solution->status() == 0 || solution->access() != 0) return false;
    PDMsp* part = solution->openDomain(gridId_);
    if (!part) return false;
    bool result = part->storeGrid(this) != 0;
    const bool top = gridId_ == 0;
    if (top) {
        solution->scanGridDomains();
        if (SysFile* file = solution->openConnectivity(1)) writeConnectivityHeader(this, file);
    }
    for (PRJGrid* child : children_) {
        if (!result) break;
        if (child) result = child->writeToSolution(solution);
    }
    if (!top) return result;
    solution->writeGrid(unlocalizedGrid_ ? unlocalizedGrid_.get() : this);
    solution->removeRedundantDomains();
    // The connectivity file describes the tree as it was stored and reads
    // back.
    PRJGrid stored(solution, 1, nullptr, 0);
    if (SysFile* file = solution->openConnectivity(1)) writeConnectivityHeader(&stored, file);
    return result;
}

bool PRJGrid::openConnectivity(int* id, int* parent, int flags[6]) {
    if (!readable(solution_)) return false;
    connectivityFile_ = solution_->openConnectivity(0);
    if (!connectivityFile_) return false;
    connectivityFile_->rewind();
    return readConnectivityHeader(id, parent, flags);
}

void PRJGrid::reloadKeyPoints() {
    if (!solution_) return;
    if (std::unique_ptr<PRJKeyPointList> read = readPart(solution_, gridId_, pointSelection_)) keyPoints_ = std::move(read);
}

void PRJGrid::loadUnlocalizedGrid(PDSolution* solution, const unsigned& pointSelection) {
    if (gridId_ != 0 || !solution) return;
    unlocalizedGrid_ = solution->readGrid(pointSelection);
}

int PRJGrid::countGridsInTree() const {
    int count = 1;
    for (const PRJGrid* child : children_)
        if (child) count += child->countGridsInTree();
    return count;
}
