// The solution's purges and the upkeep of its parts: the in-use marks, the
// sweeps of unused parts, the reconciliation with the connectivity file,
// the operations applied to every part and the history backup.
#include "solution/PDSolution.h"

#include "grid/PRJGrid.h"
#include "io/SysFile.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"
#include "solution/PDHistory.h"
#include "solution/PDMsp.h"

namespace {

constexpr int kPartKind = 1;

}  // namespace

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

void PDSolution::dropPart(PDMsp* part, bool counted) {
    if (part == currentDomain_)
        currentDomain_ = static_cast<PDMsp*>(stepChild(kPartKind, part->index(), -1));
    removeChild(part);
    delete part;
    if (counted) --domainCount_;
}

int PDSolution::deleteGridDomain(int index) {
    int result = 1;
    if (refuseReadOnly()) return 0;
    if (index < 0) return 1;
    PDMsp* d = findDomain(index);
    const bool hadNode = d != nullptr;
    if (!d) {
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

void PDSolution::scanGridDomains() {
    scanDirectory();
    clearInUseMarks();
}

void PDSolution::reconcileGridDomains() {
    if (access() != 0) return;
    if (base_) {
        base_->reconcileGridDomains();
        domainCount_ = base_->domainCount_;
        return;
    }
    // The comparison with the connectivity file needs the grid classes'
    // reading of it; until then the parts found stay as they are.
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
