// The solution's lock file and the grids it stores: the grid file, the
// connectivity file and the transient time grid.
#include "solution/PDSolution.h"

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"
#include "solution/PDECS.h"
#include "solution/PDFile.h"
#include "solution/PDGridFile.h"
#include "solution/PDHistory.h"
#include "solution/PDLockFile.h"
#include "solution/PDMsp.h"

// ---- lock file -----------------------------------------------------------------------

bool PDSolution::lockTest(int retries) {
    PDFile* node = topSolution()->lockFile_;
    return node && pdlock::firstByteLocked(node, retries) != 0;
}

int PDSolution::lockFileIsLocked(int retries) { return lockTest(base_ ? kGridLockRetries : retries) ? 1 : 0; }

SysFile* PDSolution::lockAccess() { return pdlock::lockFirstByte(topSolution()->lockFile_); }

void PDSolution::unlockAccess(SysFile* file) { pdlock::unlockFirstByte(file); }

SysFile* PDSolution::lockHistory() {
    PDHistory* h = history();
    return h ? h->lock() : nullptr;
}

void PDSolution::unlockHistory(SysFile* file) {
    if (PDHistory* h = history()) h->unlock(file);
}

int PDSolution::isLocked(int retries) {
    if (base_) {
        if (base_->isLocked(retries)) return 1;
        return lockFileIsLocked(kGridLockRetries);
    }
    int h = history_ ? history_->isLocked(retries) : 0;
    if (ecs_) {
        if (h) return 1;
        h = ecs_->isLocked(retries);
    }
    if (h) return 1;
    return lockTest(retries) ? 1 : 0;
}

// ---- grid file and connectivity ------------------------------------------------------

std::unique_ptr<PRJGrid> PDSolution::readGrid(unsigned option) {
    PDGridFile* g = gridFile();
    if (!g) return nullptr;
    return g->read(option, 0);
}

int PDSolution::writeGrid(PRJGrid* grid) {
    PDGridFile* g = gridFile();
    if (!g || !grid || !chainWritable()) return 0;
    return g->write(grid);
}

SysFile* PDSolution::openConnectivity(unsigned mode) {
    PDFile* node = topSolution()->connectivity_;
    if (!node || !node->file()) return nullptr;
    if (!node->open(mode)) return nullptr;
    return node->file();
}

// ---- transient time grid ---------------------------------------------------------

PRJGridList* PDSolution::transientGrid() {
    PDSolution* top = topSolution();
    if (!top->transientGrid_) top->transientGrid_ = readTransientGrid();
    return top->transientGrid_.get();
}

std::unique_ptr<PRJGridList> PDSolution::readTransientGrid() {
    PDTransGridFile* t = transientFile();
    return t ? t->read() : nullptr;
}

PRJGridList* PDSolution::reloadTransientGrid() {
    topSolution()->transientGrid_.reset();
    return transientGrid();
}

void PDSolution::writeTransientGrid(PRJGridList* list) {
    PDSolution* top = topSolution();
    if (!chainWritable() || !top->transient_) return;
    top->transientGrid_.reset();
    top->transient_->write(list);
    top->transientStepCount_ = static_cast<unsigned>(top->transient_->stepCount());
}
