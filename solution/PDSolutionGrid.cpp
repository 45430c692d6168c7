// The solution's lock file and the grids it stores: the grid file, the
// connectivity file and the transient time grid.
#include "solution/PDSolution.h"

#include "grid/PRJGrid.h"
#include "grid/PRJGridConnectivity.h"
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
    // The test goes to the top solution's file from anywhere in the chain. Without a lock file
    // node the directory counts as free.
    PDFile* node = topSolution()->lockFile_;
    return node && pdlock::firstByteLocked(node, retries) != 0;
}

// A derived solution ignores the caller's retries and uses kGridLockRetries.
int PDSolution::lockFileIsLocked(int retries) { return lockTest(base_ ? kGridLockRetries : retries) ? 1 : 0; }

SysFile* PDSolution::lockAccess() { return pdlock::lockFirstByte(topSolution()->lockFile_); }

void PDSolution::unlockAccess(SysFile* file) { pdlock::unlockFirstByte(file); }

// As history() answers the top solution's history, a derived solution locks that of its top. Null
// means there is no history or no lock was gained.
SysFile* PDSolution::lockHistory() {
    PDHistory* h = history();
    return h ? h->lock() : nullptr;
}

void PDSolution::unlockHistory(SysFile* file) {
    if (PDHistory* h = history()) h->unlock(file);
}

int PDSolution::isLocked(int retries) {
    // The recursion carries the caller's retries up to the top, where history, export and lock
    // file are tested in turn; the first lock found ends the search.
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

// ---- the stored grid tree ----------------------------------------------------------
//
// A tree is read and stored only under the lock. When the test found the
// lock free but it cannot be taken after all, the solution answers as a
// locked one: nothing is read or stored unlocked.

bool PDSolution::takeGridLock(SysFile*& file) {
    // Without a lock file the answer is true with a null file, and the caller goes on without a
    // lock.
    PDSolution* top = topSolution();
    file = nullptr;
    if (!top->lockFile_) return true;
    if (top->lockTest(kGridLockRetries)) return false;
    file = top->lockAccess();
    return file != nullptr;
}

std::unique_ptr<PRJGrid> PDSolution::readTreeUnderLock(unsigned option, bool discardCached) {
    PDSolution* top = topSolution();
    SysFile* f = nullptr;
    if (!takeGridLock(f)) return nullptr;
    // The cached tree is discarded only once the lock question is settled, so a locked solution
    // keeps the tree it had.
    if (discardCached) top->storedGrid_.reset();
    auto tree = std::make_unique<PRJGrid>(top, option, nullptr, 0);
    top->unlockAccess(f);
    return tree;
}

// The whole chain must be writable although only the top solution is written.
int PDSolution::storeGridTree(PRJGrid* grid) {
    if (!grid || !chainWritable()) return 0;
    PDSolution* top = topSolution();
    if (top->lockFile_ && top->lockTest(kGridLockRetries)) return 0;
    // This deletes the tree that storedGrid() handed out, so the grid passed in must be a
    // different object. The cache is gone even if the lock then cannot be taken; the next
    // storedGrid() reads anew.
    top->storedGrid_.reset();
    SysFile* f = nullptr;
    if (top->lockFile_) {
        f = top->lockAccess();
        if (!f) return 0;
    }
    const int r = grid->writeToSolution(top) ? 1 : 0;
    top->unlockAccess(f);
    return r;
}

// The tree belongs to the top solution, and the pointer lasts until the tree is stored, reloaded
// or read again with a negative id. A null result is not remembered, so the next call tries again.
PRJGrid* PDSolution::storedGrid() {
    if (base_) return base_->storedGrid();
    if (!storedGrid_) storedGrid_ = readTreeUnderLock(1, false);
    return storedGrid_.get();
}

void PDSolution::reloadStoredGrid() {
    // The bases reload first, then this solution takes a tree of its own. Pointers from earlier
    // storedGrid() calls end here.
    if (base_) base_->reloadStoredGrid();
    storedGrid_.reset();
    if (base_)
        storedGrid_ = base_->readGridTree(-1, 1);
    else
        storedGrid_ = readTreeUnderLock(1, false);
}

// Ids refer to the parts of the top solution, since every derived solution passes the call on. A
// part's grid is loaded without taking the grid lock here; only a whole tree takes it, and that
// also discards the cached tree.
std::unique_ptr<PRJGrid> PDSolution::readGridTree(int id, unsigned option) {
    if (base_) return base_->readGridTree(id, option);
    if (id >= 0) {
        PDMsp* part = findDomain(id);
        return part ? part->loadGrid(static_cast<int>(option)) : nullptr;
    }
    return readTreeUnderLock(option, true);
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

int PDSolution::connectivityGridCount() {
    SysFile* f = nullptr;
    // The base passes the request on to the top solution, so the whole chain reports one count. A
    // file that does not open gives 0.
    if (base_)
        f = base_->openConnectivity(0);
    else if (connectivity_ && connectivity_->file() && connectivity_->open(0))
        f = connectivity_->file();
    if (!f) return 0;
    f->rewind();
    const int n = countGrids(f);
    f->close();
    return n;
}

// ---- transient time grid ---------------------------------------------------------

PRJGridList* PDSolution::transientGrid() {
    // The list is cached in the top solution only and shared by the chain. A failed read leaves it
    // null, so the next call reads again.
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
    // The cached list is deleted before the write, so the list passed in must not be the one
    // transientGrid() answered. The next transientGrid() then reads the new file.
    top->transientGrid_.reset();
    top->transient_->write(list);
    // The step count is taken over after the write, to keep it in step with the transient file.
    top->transientStepCount_ = static_cast<unsigned>(top->transient_->stepCount());
}
