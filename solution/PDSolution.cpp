// The solution directory: its layout, its parts, the headers it forwards
// and the restore of a saved copy.
#include "solution/PDSolution.h"

#include "grid/PRJGrid.h"
#include "grid/PRJGridConnectivity.h"
#include "grid/PRJGridList.h"
#include "io/DirectoryScanner.h"
#include "io/SysFile.h"
#include "platform/FileSystem.h"
#include "solution/PDECS.h"
#include "solution/PDError.h"
#include "solution/PDExchange.h"
#include "solution/PDFile.h"
#include "solution/PDGridFile.h"
#include "solution/PDHistory.h"
#include "solution/PDMsp.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The kind that marks part nodes. The casts to PDMsp below rely on it, so no other class may use
// this value among the children.
constexpr int kPartKind = 1;

// The index of a part directory name: "msp_" and a decimal number read as
// a prefix ("msp_3old" names part 3); 0 for anything else. Numbers beyond
// the int range are not indices.
int partIndexOfName(const char* name) {
    static const char kPrefix[] = "msp_";
    if (std::strncmp(name, kPrefix, sizeof kPrefix - 1) != 0) return 0;
    const char* digits = name + sizeof kPrefix - 1;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would spoil
    // a good number. The INT_MAX test matters where long is wider than int.
    errno = 0;
    const long n = std::strtol(digits, &end, 10);
    // "msp_" alone has no digits, and "msp_0" and "msp_-2" are not positive; all three give 0.
    if (end == digits || errno == ERANGE || n <= 0 || n > INT_MAX) return 0;
    return static_cast<int>(n);
}

// True for a real directory at the path: a link, even to a directory, is
// not one, so no part ever stands for something outside the solution.
bool isPlainDirectory(const std::string& path) {
    platform::FileStatus st;
    return platform::linkStatus(path.c_str(), st) == 0 && (st.mode & platform::kTypeMask) == platform::kTypeDirectory;
}

}  // namespace

PDSolution::PDSolution(const char* name, int access, unsigned useLock, PDSolution* base)
    : PDDirectory(name, access, -1), useLock_(useLock), base_(base) {
    // The base constructor leaves the bare name as path; this turns it into a directory path even
    // if the solution never gets a parent.
    updatePath();
    setStatus(0);
}

PDSolution::~PDSolution() {
    // The cached tree and time grid go first; the children go with the
    // directory. Nodes taken from the base are not children here.
    storedGrid_.reset();
    transientGrid_.reset();
}

// ---- the chain of base solutions ---------------------------------------------

PDSolution* PDSolution::topSolution() {
    // Ends at the solution without a base, which is this one when it has none. The links are plain
    // pointers, so a base must outlive the solutions built on it.
    PDSolution* s = this;
    while (s->base_)
        s = s->base_;
    return s;
}

// One solution in the chain with an access other than 0 makes the whole chain not writable.
bool PDSolution::chainWritable() {
    for (PDSolution* s = this; s; s = s->base_) {
        if (s->access() != 0) return false;
    }
    return true;
}

// ---- build ---------------------------------------------------------------------

int PDSolution::build() {
    // The value returned at the end is create's result alone; what the children report does not
    // change it.
    int r = 0;
    try {
        r = create();
    } catch (const PDError& e) {
        // A solution without a usable path has no directory to make.
        recordError(e, "PDSolution::build");
        return 0;
    }
    clearError();
    // A solution with a base gets only its own parts and ecs_. The history, grid and similar nodes
    // stay with the top solution, where the accessors look for them.
    if (base_) {
        currentDomain_ = openPart(0);
        ecs_ = new PDECS(access());
        appendChild(ecs_);
        setStatus(ecs_->build());
        // Borrowed, like lockFile_ below: the node remains a child of the base and is not appended
        // here.
        connectivity_ = base_->connectivity_;
        if (connectivity_ && connectivity_->exists() && base_->domainCount_ > 1) {
            // Part 0 is open already, so the loop starts at 1: a base with a domainCount_ of 3
            // leads to parts 1 and 2.
            for (int i = 1; i < base_->domainCount_; ++i) {
                clearError();
                openPart(i);
            }
        }
        if (r != 0 && connectivity_ && connectivity_->exists()) {
            scanDirectory();
            // openPart marks the parts it opens as in use, so the marks are cleared after the scan
            // and before reconcileGridDomains runs.
            clearInUseMarks();
            reconcileGridDomains();
        }
        lockFile_ = base_->lockFile_;
        return r;
    }

    currentDomain_ = openPart(0);
    // Here and below a node is appended before it is built, because its path depends on its
    // parent.
    history_ = new PDHistory("history", access());
    appendChild(history_);
    setStatus(history_->build());
    historyBackup_ = new PDHistory("historybackup", access());
    appendChild(historyBackup_);
    historyBackup_->build();
    userVariables_ = new PDUserVars(access());
    appendChild(userVariables_);
    setStatus(userVariables_->build());
    ecs_ = new PDECS(access());
    appendChild(ecs_);
    setStatus(ecs_->build());
    transient_ = new PDTransGridFile("transient", access());
    appendChild(transient_);
    setStatus(transient_->build());
    exchange_ = new PDExchange(access());
    appendChild(exchange_);
    setStatus(exchange_->build());
    temp_ = createSubdirectory("PDTemp");
    grid_ = new PDGridFile("grid", access());
    appendChild(grid_);
    grid_->build();
    connectivity_ = createFile("connectivity", 2);
    // Tested before connectivity_->build(), so whatever that call does to the file cannot decide
    // whether the directory is scanned.
    if (r != 0 && connectivity_->exists()) {
        scanDirectory();
        clearInUseMarks();
        reconcileGridDomains();
    }
    connectivity_->build();
    if (useLock_) {
        // The lock file is shared with the solver and always writable, even
        // in a solution this library only reads.
        lockFile_ = new PDFile("access.lck", 0, 0);
        appendChild(lockFile_);
        lockFile_->build();
        SysFile* f = lockFile_->file();
        if (f) {
            // The size is taken before the file is opened for appending. Only an empty or missing
            // file gets the single byte "A"; existing content stays as it is.
            const std::int64_t size = f->exists() ? f->size() : 0;
            if (lockFile_->openForAppend()) {
                if (size < 1) f->write("A", 1);
                f->close();
            }
        }
    }
    return r;
}

// ---- parts -------------------------------------------------------------------------

PDMsp* PDSolution::openPart(int index) {
    if (index < 0) return nullptr;
    clearError();
    // A part that is already a child is reused: its header is read again and domainCount_ stays
    // unchanged. Only a new part is built and counted.
    if (auto* part = static_cast<PDMsp*>(stepChild(kPartKind, index, 0))) {
        part->readHeader();
        part->setInUse(1);
        return part;
    }
    // The part of the same index in the base becomes the parent part; it is null without a base or
    // when the base has no such part.
    PDMsp* parentPart = base_ ? static_cast<PDMsp*>(base_->stepChild(kPartKind, index, 0)) : nullptr;
    auto* part = new PDMsp(static_cast<unsigned>(index), access(), parentPart);
    if (index == 0)
        addChild(part);
    else
        appendChild(part);
    setStatus(part->build());
    ++domainCount_;
    part->setInUse(1);
    return part;
}

PDMsp* PDSolution::openDomain(int index) { return openPart(index); }

// Unlike openPart, this does not make a part that is missing: it returns an open one, or opens one
// whose directory is on disk. Part 0 is never opened here, so it gives null until build has run.
PDMsp* PDSolution::domain(int index) {
    if (index < 0) return nullptr;
    if (auto* part = findDomain(index)) return part;
    if (index != 0 && hasSubdirectory("msp", index)) return openPart(index);
    return nullptr;
}

int PDSolution::selectDomain(int index) {
    // A failed selection also drops the previous one, leaving currentDomain_ null.
    currentDomain_ = domain(index);
    return currentDomain_ ? 1 : 0;
}

void PDSolution::refreshDomain(int index) {
    if (PDMsp* part = domain(index)) part->readHeader();
    if (PDHistory* h = history()) h->readHeader();
    if (PDHistory* b = historyBackup()) b->readHeader();
}

PDMsp* PDSolution::findDomain(int index) { return static_cast<PDMsp*>(findChild(kPartKind, index)); }

PDMsp* PDSolution::firstDomain() {
    currentDomain_ = static_cast<PDMsp*>(stepChild(kPartKind, 0, 0));
    return currentDomain_;
}

PDMsp* PDSolution::nextDomain() {
    // Steps on from the current part's index. Once currentDomain_ is null the answer stays null
    // until firstDomain, selectDomain or build sets it again.
    if (currentDomain_) currentDomain_ = static_cast<PDMsp*>(stepChild(kPartKind, currentDomain_->index(), 1));
    return currentDomain_;
}

void PDSolution::scanDirectory() {
    const std::string directory = path();
    if (directory.empty()) return;
    DirectoryScanner scanner;
    scanner.open(directory.c_str(), nullptr);
    for (const char* entry = scanner.findFirst(); entry; entry = scanner.findNext()) {
        if (!std::strcmp(entry, ".") || !std::strcmp(entry, "..")) continue;
        const int n = partIndexOfName(entry);
        // Parts that are already children are skipped, so a repeated scan neither counts them
        // twice nor reads their headers again.
        if (n <= 0 || findDomain(n)) continue;
        // The directory path ends in '/', so the entry name can be appended directly, as in
        // "sol/msp_2".
        if (!isPlainDirectory(directory + entry)) continue;
        openPart(n);
    }
    scanner.close();
}

void PDSolution::clearInUseMarks() {
    // Child positions run from 0 without gaps, and the first null ends the loop.
    for (int i = 0; PDNode* c = child(i); ++i) {
        if (c->kind() == kPartKind) static_cast<PDMsp*>(c)->setInUse(0);
    }
}

// ---- headers -----------------------------------------------------------------------

void PDSolution::writeHeader() { writeHeader(0); }

void PDSolution::writeHeader(int index) {
    // findDomain looks only among the open parts, so an unknown index writes no part header. The
    // histories are written in either case, and for a solution with a base they are those of the
    // top solution.
    if (PDMsp* part = findDomain(index)) part->writeHeader();
    if (PDHistory* h = history()) h->writeHeader();
    if (PDHistory* b = historyBackup()) b->writeHeader();
}

void PDSolution::readHeader() {
    if (PDMsp* part = findDomain(0)) part->readHeader();
    if (PDHistory* h = history()) h->readHeader();
    if (PDHistory* b = historyBackup()) b->readHeader();
}

void PDSolution::writeAllHeaders() {
    for (int i = 0; PDNode* c = child(i); ++i) {
        if (c->kind() == kPartKind) c->writeHeader();
    }
    // The histories only synchronise their variable lists here, whereas writeHeader writes their
    // headers.
    if (PDHistory* h = history()) h->syncVariableList();
    if (PDHistory* b = historyBackup()) b->syncVariableList();
}

void PDSolution::readAllHeaders() {
    for (int i = 0; PDNode* c = child(i); ++i) {
        if (c->kind() == kPartKind) c->readHeader();
    }
    if (PDHistory* h = history()) h->readHeader();
    if (PDHistory* b = historyBackup()) b->readHeader();
}

// ---- accessors of the top solution ---------------------------------------------

PDHistory* PDSolution::history() { return topSolution()->history_; }
PDHistory* PDSolution::historyBackup() { return topSolution()->historyBackup_; }
PDUserVars* PDSolution::userVariables() { return topSolution()->userVariables_; }
PDExchange* PDSolution::exchange() { return topSolution()->exchange_; }
PDDirectory* PDSolution::tempDirectory() { return topSolution()->temp_; }
unsigned PDSolution::transientStepCount() { return topSolution()->transientStepCount_; }
PDGridFile* PDSolution::gridFile() { return topSolution()->grid_; }
PDTransGridFile* PDSolution::transientFile() { return topSolution()->transient_; }

// The three cell counts come from part 0 alone and are 0 while it is not open.
int PDSolution::cellCountX() {
    PDMsp* part = findDomain(0);
    return part ? part->cellCountX() : 0;
}

int PDSolution::cellCountY() {
    PDMsp* part = findDomain(0);
    return part ? part->cellCountY() : 0;
}

int PDSolution::cellCountZ() {
    PDMsp* part = findDomain(0);
    return part ? part->cellCountZ() : 0;
}

// ---- restore -----------------------------------------------------------------------

namespace {

// A path that does not fit gives an empty string, which pathExists treats as absent; restoreFrom
// then skips that piece.
std::string joined(const char* directory, const char* name, bool asDirectory) {
    char out[SysFile::kMaxPathLength + 1];
    const bool ok = asDirectory ? joinDirectoryPath(directory, name, out) : joinPath(directory, name, out);
    return ok ? std::string(out) : std::string();
}

bool pathExists(const std::string& path) {
    if (path.empty()) return false;
    SysFile f(path.c_str());
    return f.isValid() && f.exists();
}

}  // namespace

void PDSolution::restoreFrom(const char* source, int move) {
    // Only a solution without a base can be restored; for others the call has no effect and raises
    // no error.
    if (base_) return;
    const char* from = source ? source : "";
    PDMsp* part = findDomain(0);
    if (!part) throw PDEIncompleteProjectData(path());
    // A saved directory that is this solution, or lies inside it, would be
    // copied onto itself and its history cleared on the way.
    if (*from && path()[0] && pathWithin(from, path())) throw PDECannotCopy(from);
    part->restoreFrom(from, move);
    if (!history_) throw PDEIncompleteProjectData(path());
    // A piece missing from the saved copy is skipped, while a missing node of this solution
    // throws. History, Translator, uvardata and catalog are each tested this way.
    if (pathExists(joined(from, "history", true))) history_->copyFrom(from, move);

    const std::string t = joined(from, "Translator", true);
    // Checked before the saved directory is looked for, so it throws even when there is nothing to
    // copy. The content of "Translator" lands in the temp_ directory.
    if (!temp_) throw PDEIncompleteProjectData(path());
    if (pathExists(t) && !temp_->copyFromPath(t.c_str(), move)) throw PDECannotCopy(t);

    // The saved user variables are a directory like the one here: its tree
    // replaces the one here (a single saved file goes inside it).
    const std::string u = joined(from, "uvardata", false);
    if (pathExists(u) && userVariables_) {
        SysFile saved(u.c_str());
        if (saved.isDirectory()) {
            if (!userVariables_->copyFromPath(u.c_str(), move)) throw PDECannotCopy(u);
        } else {
            const std::string target = joined(userVariables_->path(), "uvardata", false);
            const bool copied = !target.empty() && (move ? saved.copyTo(target.c_str()) : saved.copyTree(target.c_str()));
            if (!copied) throw PDECannotCopy(u);
        }
    }

    const std::string c = joined(from, "catalog", false);
    if (pathExists(c)) {
        SysFile catalog(c.c_str());
        // Read after the history was copied, so the catalog's header is applied to the restored
        // history and the counts tested below include it.
        history_->readHeaderFrom(catalog);
    }
    if (history_->monitorEntryCount() == 0 && history_->residualEntryCount() == 0) history_->purgeResults();
    history_->writeHeader();
    // The saved catalog is removed only after writeHeader has run, so a throw before that point
    // leaves it in the source.
    if (move && pathExists(c)) {
        SysFile catalog(c.c_str());
        catalog.remove();
    }
    writeSingleConnectivity();
}

void PDSolution::writeSingleConnectivity() {
    // A null file, when the connectivity cannot be opened, means nothing is written and no error
    // is raised.
    if (SysFile* f = openConnectivity(1)) writeSingleGridConnectivity(f);
}
