// The solution's purges and the upkeep of its parts: the in-use marks, the
// sweeps of unused parts, the reconciliation with the connectivity file,
// the operations applied to every part and the history backup.
#include "solution/PDSolution.h"

#include "grid/PRJGrid.h"
#include "grid/PRJGridConnectivity.h"
#include "io/SysFile.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"
#include "solution/PDHistory.h"
#include "solution/PDMsp.h"

namespace {

// The casts to PDMsp below rest on this kind alone, so a child of kind 1 must be a PDMsp. The
// transfer code of this class defines the same value, and the two must stay equal.
constexpr int kPartKind = 1;

}  // namespace

// The last error is cleared even when the change is allowed, so an error found after a purge or
// deletion comes from that call. An access of 0 means writable.
bool PDSolution::refuseReadOnly() {
    clearError();
    if (access() == 0) return false;
    setError(kReadOnlyError, name());
    return true;
}

int PDSolution::purgeResults() {
    if (refuseReadOnly()) return 0;
    if (childCount() == 0) return 0;
    try {
        // The first child that answers 0 ends the purge: children before it are already purged,
        // those after it keep their results.
        for (int i = 0; PDNode* c = child(i); ++i) {
            if (!c->purgeResults()) return 0;
        }
        return 1;
    } catch (const PDError& e) {
        recordError(e, "Exception in PDSolution::purgeResults()");
        return 0;
    }
}

int PDSolution::clearDirectory(const char* name) {
    if (refuseReadOnly()) return 0;
    if (childCount() == 0) return 0;
    try {
        // With children but no part among them the answer stays 1; a solution without children has
        // already answered 0.
        int r = 1;
        for (int i = 0; PDNode* c = child(i); ++i) {
            if (c->kind() != kPartKind) continue;
            r = static_cast<PDMsp*>(c)->purgeDirectory(name);
            if (!r) return 0;
        }
        return r;
    } catch (const PDError& e) {
        recordError(e, "Exception in PDSolution::clearDirectory()");
        return 0;
    }
}

// The counted flag tells whether domainCount_ includes this part; a node made only for its own
// deletion was never counted.
void PDSolution::dropPart(PDMsp* part, bool counted) {
    // The replacement is looked up while the part is still in the list, because the step starts
    // from its index. Without this, currentDomain_ would point at a deleted node.
    if (part == currentDomain_)
        currentDomain_ = static_cast<PDMsp*>(stepChild(kPartKind, part->index(), -1));
    removeChild(part);
    delete part;
    if (counted) --domainCount_;
}

// A part that is already gone counts as success: a negative index, or one with neither node nor
// directory, gives 1. Index 0 gets no special treatment here, unlike in the sweeps.
int PDSolution::deleteGridDomain(int index) {
    int result = 1;
    if (refuseReadOnly()) return 0;
    if (index < 0) return 1;
    PDMsp* d = findDomain(index);
    const bool hadNode = d != nullptr;
    if (!d) {
        // The directory exists on disk without a node, so a temporary node is built just to remove
        // it. If that build answers 0, the removal is skipped, the node is dropped and the result
        // is 0.
        if (!hasSubdirectory("msp", index)) return 1;
        PDMsp* parentPart = base_ ? static_cast<PDMsp*>(base_->stepChild(kPartKind, index, 0)) : nullptr;
        d = new PDMsp(static_cast<unsigned>(index), access(), parentPart);
        appendChild(d);
        result = d->build();
    }
    if (result != 0) {
        try {
            d->remove();
        } catch (const PDError& e) {
            recordError(e, "Exception in PDSolution::deleteGridDomain");
            result = 0;
        }
    }
    dropPart(d, hadNode);
    return result;
}

PDMsp* PDSolution::findRedundantDomain() {
    for (int i = 0; PDNode* c = child(i); ++i) {
        if (c->kind() != kPartKind || c->index() == 0) continue;
        auto* part = static_cast<PDMsp*>(c);
        if (part->inUse() == 0) return part;
    }
    return nullptr;
}

void PDSolution::sweep(const char* context) {
    // The search restarts from the first child each time because dropPart changes the list. As the
    // node goes even when remove throws, each pass leaves one unmarked part fewer and the loop
    // ends.
    while (PDMsp* d = findRedundantDomain()) {
        try {
            d->remove();
        } catch (const PDError& e) {
            // The node goes anyway: a directory left behind is taken up
            // again by the next scan.
            recordError(e, context);
        }
        dropPart(d, true);
    }
}

void PDSolution::removeRedundantDomains() { sweep("Exception in PDSolution::removeRedundantDomains"); }

// Opening a part marks it, so the marks are cleared after the scan. Until parts are opened again,
// removeRedundantDomains would remove every part but part 0.
void PDSolution::scanGridDomains() {
    scanDirectory();
    clearInUseMarks();
}

// For a top solution, equal counts change nothing, too few parts reset the connectivity file, and
// too many parts are swept down to the size of the stored tree. A derived solution follows its
// base instead.
void PDSolution::reconcileGridDomains() {
    if (access() != 0) return;
    if (base_) {
        base_->reconcileGridDomains();
        // A part whose parent part the base has just swept would keep a
        // dangling parent: it goes the same way.
        for (int i = 0; PDNode* c = child(i); ++i) {
            if (c->kind() == kPartKind)
                static_cast<PDMsp*>(c)->setInUse(base_->findDomain(c->index()) ? 1 : 0);
        }
        sweep("Exception in PDSolution::removeRedundantDomains");
        return;
    }
    // The count stays 0 when the file is absent or does not open, which then looks the same as a
    // file naming no grids.
    int n = 0;
    if (connectivity_ && connectivity_->file() && connectivity_->open(0)) {
        SysFile* f = connectivity_->file();
        f->rewind();
        n = countGrids(f);
        f->close();
    }
    if (domainCount_ == n) return;
    if (domainCount_ < n) {
        // The file names grids that have no part: it no longer describes
        // the solution.
        if (SysFile* f = connectivity_->file()) f->remove();
        connectivity_->create();
        return;
    }
    storedGrid_.reset();
    storedGrid_ = readTreeUnderLock(1, false);
    // While the lock is held elsewhere no tree comes back, and all parts stay as they are.
    if (!storedGrid_) return;
    const int m = storedGrid_->countGridsInTree();
    int k = 0;
    for (int i = 0; PDNode* c = child(i); ++i) {
        if (c->kind() != kPartKind) continue;
        ++k;
        // Parts are kept by their position among the children, not by index. With 5 parts and a
        // tree of 3 grids, the first 3 are marked and the last 2 are swept, except part 0.
        static_cast<PDMsp*>(c)->setInUse(k <= m ? 1 : 0);
    }
    // Set before the sweep, which takes one off for each part it drops: 5 becomes 3 in that
    // example.
    domainCount_ = k;
    sweep("Exception in PDSolution::removeRedundantDomains");
}

// ---- history backup ----------------------------------------------------------------

void PDSolution::backupHistory() {
    PDHistory* h = history();
    PDHistory* b = historyBackup();
    if (!h || !b) return;
    const std::string p = h->path();
    b->purgeResults();
    b->copyFromPath(p.c_str(), 0);
    b->writeHeader();
}

void PDSolution::restoreHistory() {
    PDHistory* h = history();
    PDHistory* b = historyBackup();
    if (!h || !b) return;
    const std::string p = b->path();
    h->copyFromPath(p.c_str(), 0);
    h->writeHeader();
}

// ---- operations applied to every part --------------------------------------------------

template <typename Operation>
static int forEveryPart(PDSolution& solution, Operation operation) {
    // Starting at 0 makes a solution without parts answer 0. A failing part ends the loop, and the
    // parts before it keep their changes.
    int r = 0;
    for (int i = 0; PDNode* c = solution.child(i); ++i) {
        if (c->kind() != kPartKind) continue;
        r = operation(static_cast<PDMsp*>(c));
        if (!r) return 0;
    }
    return r;
}

int PDSolution::copyResults(int from, int to, PDSolution* other) {
    const bool own = !other || other == this;
    return forEveryPart(*this, [&](PDMsp* part) {
        // Within one solution each part copies from itself. With another solution the parts pair
        // up by equal index, and a missing partner gives 0, which stops the copy at that part.
        PDMsp* source = own ? part : other->findDomain(part->index());
        return source ? part->copyResults(from, to, source) : 0;
    });
}

int PDSolution::removeResult(std::int32_t id, int where) {
    if (id == 0) return 0;
    return forEveryPart(*this, [&](PDMsp* part) { return part->removeResult(id, where); });
}

int PDSolution::purgeSnapShot(int which) {
    return forEveryPart(*this, [&](PDMsp* part) { return part->purgeSnapShot(which); });
}

int PDSolution::computeSpeed() {
    return forEveryPart(*this, [](PDMsp* part) { return part->computeSpeed(); });
}
