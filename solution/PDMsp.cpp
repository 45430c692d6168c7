/*
 * Manages the directory of one solution part: it builds the child nodes, caches the grid, empties
 * result data and restores the part from a saved copy. Parts form a chain through parentPart_, and
 * grid, cell counts and attached field are reached through topPart(), so a call on a lower part
 * can change state held at the top. build() must run first, since the other methods work on the
 * child pointers it sets. Purging the end data also drops the value ranges, which describe it, and
 * storing or restoring a grid discards a cached one that no longer fits.
 */
#include "solution/PDMsp.h"

#include "grid/PRJGrid.h"
#include "io/SysFile.h"
#include "core/NearlyEqual.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"
#include "solution/PDGridFile.h"
#include "solution/PDSerialMapFile.h"
#include "solution/PSDArray.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The has-flags-line setting of a part's grid file: the system grid's
// part writes its sections without flags lines, localized parts with.
int flagsLineOf(int index) { return index < 1 ? 0 : 1; }

// A joined path that does not fit the buffer counts as no directory.
bool sourceHasDirectory(const char* source, const char* name) {
    char joined[SysFile::kMaxPathLength + 1];
    if (!joinDirectoryPath(source, name, joined)) return false;
    SysFile f(joined);
    return f.isValid() && f.isDirectory();
}

// An empty string stands for a path that could not be joined; isFilePath takes it as no file.
std::string sourceFilePath(const char* source, const char* name) {
    char joined[SysFile::kMaxPathLength + 1];
    if (!joinPath(source, name, joined)) return std::string();
    return joined;
}

bool isFilePath(const std::string& path) {
    if (path.empty()) return false;
    SysFile f(path.c_str());
    return f.isValid() && f.isFile();
}

}  // namespace

// ---- PDVariableRange -------------------------------------------------------

int PDVariableRange::get(std::int32_t id, double& minimum, double& maximum) const {
    // With another id both outputs keep their values.
    if (id != id_) return 0;
    minimum = minimum_;
    maximum = maximum_;
    return 1;
}

// The ids must match exactly and the bounds within the tolerance; operator== compares the ids
// alone.
bool PDVariableRange::nearlyEquals(const PDVariableRange& other) const {
    return id_ == other.id_ && nearlyEqual(minimum_, other.minimum_) && nearlyEqual(maximum_, other.maximum_);
}

// ---- PDMsp: the directory --------------------------------------------------

PDMsp::PDMsp(unsigned index, int access, PDMsp* parentPart)
    : PDDirectory("msp", access, static_cast<int>(index)), parentPart_(parentPart) {
    setKind(1);
}

PDMsp::~PDMsp() {
    // The range records, the cached grid and the attached field go with the
    // members; the children with the directory.
}

// Follows the parents up to the part without one, which is this part itself when it has no parent.
// The result is never null.
PDMsp* PDMsp::topPart() {
    PDMsp* part = this;
    while (part->parentPart_)
        part = part->parentPart_;
    return part;
}

int PDMsp::build() {
    // A second build starts from a fresh set of children.
    if (catalog_) {
        // The child pointers refer to nodes that go with the children, so they are set to null
        // before new ones are made.
        clearChildren();
        gridFile_ = nullptr;
        geometry_ = start_ = end_ = surface_ = temp_ = nullptr;
        catalog_ = nullptr;
        serialMap_ = nullptr;
    }
    int result = buildByRule();
    if (!parentPart_) {
        // A part without a parent gets its own grid file and counts as built whatever buildByRule
        // returned.
        auto* grid = new PDGridFile("grid", access());
        appendChild(grid);
        grid->build();
        gridFile_ = grid;
        result = 1;
    } else {
        // Borrowed from the parent, as is the serial map below: the parent must be built first and
        // must outlive this part. If the parent is built again, these pointers need to be taken
        // anew.
        gridFile_ = parentPart_->gridFile();
    }
    catalog_ = createFile("catalog", 1);
    if (!parentPart_) {
        geometry_ = createSubdirectory("geometry");
        serialMap_ = new PDSerialMapFile("serialMap", 0);
        geometry_->appendChild(serialMap_);
        temp_ = createSubdirectory("PDTemp");
        start_ = createSubdirectory("start");
    } else {
        serialMap_ = parentPart_->serialMap();
    }
    end_ = createSubdirectory("end");
    surface_ = createSubdirectory("surface");
    // Comes after the catalog node has been made, as the header is kept there.
    readHeader();
    inUse_ = result;
    return result;
}

int PDMsp::cellCountX() { return topPart()->cellsX_; }
int PDMsp::cellCountY() { return topPart()->cellsY_; }
int PDMsp::cellCountZ() { return topPart()->cellsZ_; }
int PDMsp::timeStepCount() { return topPart()->timeSteps_; }

PDDirectory* PDMsp::geometryDirectory() { return parentPart_ ? parentPart_->geometryDirectory() : geometry_; }

PDDirectory* PDMsp::startDirectory() { return parentPart_ ? parentPart_->startDirectory() : start_; }

// Takes ownership: the top part deletes the field it held before, and later the one passed here.
void PDMsp::setAttachedField(PSDField* field) { topPart()->attachedField_.reset(field); }

// ---- grid ------------------------------------------------------------------

void PDMsp::setCountsFrom(PRJGrid& grid) {
    cellsX_ = grid.numCellsX(true);
    cellsY_ = grid.numCellsY(true);
    cellsZ_ = grid.numCellsZ(true);
    // Writes the header only when no catalog file exists yet; an existing one is not rewritten for
    // the new counts.
    if (catalog_ && !catalog_->exists()) writeHeader();
}

std::unique_ptr<PRJGrid> PDMsp::readGridFile(unsigned pointSelection) {
    PDMsp* top = topPart();
    if (!top->gridFile_) return nullptr;
    return top->gridFile_->read(pointSelection, flagsLineOf(top->index()));
}

// Reads the grid on first use and keeps it in the top part, so all parts of a chain share one
// object. The caller must not delete it, and the pointer ends with the next reloadGrid, or with a
// storeGrid or restoreFrom that replaces the grid.
PRJGrid* PDMsp::grid() {
    PDMsp* top = topPart();
    if (top->cachedGrid_) return top->cachedGrid_.get();
    std::unique_ptr<PRJGrid> read = readGridFile(1);
    if (!read) return nullptr;
    top->setCountsFrom(*read);
    read->setGridId(top->index());
    top->cachedGrid_ = std::move(read);
    return top->cachedGrid_.get();
}

// Grid pointers handed out earlier are invalid after this, even when the new read fails and null
// is returned.
PRJGrid* PDMsp::reloadGrid() {
    topPart()->cachedGrid_.reset();
    return grid();
}

// Reads a separate object that the caller owns and leaves the cache alone. update serves twice: it
// is the point selection for the read, and the value 1 also sets the top part's counts.
std::unique_ptr<PRJGrid> PDMsp::loadGrid(int update) {
    PDMsp* top = topPart();
    std::unique_ptr<PRJGrid> read = readGridFile(static_cast<unsigned>(update));
    if (!read) return nullptr;
    if (update == 1) top->setCountsFrom(*read);
    read->setGridId(top->index());
    return read;
}

int PDMsp::storeGrid(PRJGrid* grid) {
    // The grid is shared by the chain, so one part without write access is enough to refuse the
    // store.
    for (PDMsp* part = this; part; part = part->parentPart_) {
        if (part->access() != 0) return 0;
    }
    PDMsp* top = topPart();
    // When the caller passes the cached grid itself it must survive, as it is about to be written;
    // another grid makes the cache stale.
    if (top->cachedGrid_.get() != grid) top->cachedGrid_.reset();
    // Dropped before the write, so the field is gone even when the write fails.
    top->attachedField_.reset();
    const int result = top->gridFile_ ? top->gridFile_->write(grid) : 0;
    if (top->cachedGrid_) return result;
    // The caller keeps its object: the cache holds the grid as stored.
    this->grid();
    return result;
}

SysFile* PDMsp::openGrid(unsigned mode) {
    PDGridFile* node = parentPart_ ? parentPart_->gridFile() : gridFile_;
    if (node && node->open(mode)) return node->file();
    return nullptr;
}

SysFile* PDMsp::catalogFile() { return catalog_ ? catalog_->file() : nullptr; }

// ---- purges ----------------------------------------------------------------

void PDMsp::refuseReadOnly() { setError(203, name()); }

int PDMsp::purgeResults() {
    clearError();
    if (access() != 0) {
        refuseReadOnly();
        return 0;
    }
    try {
        // A directory without children reports 0, as nothing could be purged.
        int result = childCount() == 0 ? 0 : 1;
        // Stops at the first child that fails, leaving later ones untouched; the ranges are
        // cleared and the header written all the same.
        for (int p = 0; PDNode* c = child(p); ++p) {
            if (!c->purgeResults()) {
                result = 0;
                break;
            }
        }
        ranges_.clear();
        rangeCount_ = 0;
        writeHeader();
        return result;
    } catch (const PDError& e) {
        recordError(e, "purgeResults");
        return 0;
    }
}

int PDMsp::purgeStart() {
    // A part with a parent has no start data of its own. Reporting success lets purgeSnapShot(2)
    // go on to the end data.
    if (parentPart_) return 1;
    return start_ ? start_->purgeResults() : 0;
}

int PDMsp::purgeEnd() {
    const int result = end_ ? end_->purgeResults() : 0;
    // The ranges name what the end snapshot holds: they go whatever the
    // purge managed, and the header follows only a purge that worked.
    ranges_.clear();
    rangeCount_ = 0;
    if (result) writeHeader();
    return result;
}

int PDMsp::purgeSnapShot(int which) {
    clearError();
    if (access() != 0) {
        refuseReadOnly();
        return 0;
    }
    try {
        switch (which) {
        case 0: return purgeStart();
        case 1: return purgeEnd();
        // The end snapshot is touched only when the start purge worked.
        case 2: return purgeStart() ? purgeEnd() : 0;
        default: return 0;
        }
    } catch (const PDError& e) {
        recordError(e, "purgeSnapShot");
        return 0;
    }
}

// Empties one child directory by name. For a directory that only a top part has, a lower part
// answers 1, since there is nothing to empty; an unknown name or a directory not yet built gives
// 0.
int PDMsp::purgeDirectory(const char* name) {
    if (!name) return 0;
    struct Known {
        const char* name;
        PDDirectory* directory;
        bool ownOnly;  // only a part without parent part has one
    } known[] = {{"geometry", geometry_, true}, {"PDTemp", temp_, true}, {"start", start_, true},
                 {"surface", surface_, false}, {"end", end_, false}};
    for (const Known& k : known) {
        if (std::strcmp(k.name, name) != 0) continue;
        if (k.ownOnly && parentPart_) return 1;
        return k.directory ? k.directory->purgeResults() : 0;
    }
    return 0;
}

int PDMsp::hasSnapShot(int which) {
    // Looks at the part's own start directory, not the chain's, so a part with a parent answers 0
    // for which = 0 and which = 2.
    const bool start = start_ && start_->exists();
    const bool end = end_ && end_->exists();
    switch (which) {
    case 0: return start ? 1 : 0;
    case 1: return end ? 1 : 0;
    case 2: return start && end ? 1 : 0;
    default: return 0;
    }
}

const char* PDMsp::tempDirectoryPath() {
    PDMsp* top = topPart();
    return top->temp_ ? top->temp_->path() : nullptr;
}

// ---- restore ---------------------------------------------------------------

int PDMsp::restoreFrom(const char* source, int move) {
    // A part with a parent is not restored and gives 0 without an exception; the other refusals
    // below throw.
    if (parentPart_) return 0;
    if (!end_) throw PDEIncompleteProjectData(path());
    if (!source) throw PDECannotCopy("");
    // The part's own directory, or one inside it, is no saved copy: each
    // directory would be cleared before it is copied onto itself.
    if (*source && path()[0] && pathWithin(source, path())) throw PDECannotCopy(source);
    // A directory the saved copy lacks is skipped, and the part keeps its present contents for it.
    if (sourceHasDirectory(source, "end")) end_->copyFrom(source, move);
    if (start_ && sourceHasDirectory(source, "start")) start_->copyFrom(source, move);
    if (!geometry_) throw PDEIncompleteProjectData(path());
    if (sourceHasDirectory(source, "geometry") && geometry_->copyFrom(source, move) == 0)
        throw PDECannotCopy(geometry_->name());
    restoreGridFile(source, move);
    const std::string catalogPath = sourceFilePath(source, "catalog");
    // The ranges and counts are read from the saved catalog and then written to the part's own.
    // Without a saved catalog the present header stays.
    if (isFilePath(catalogPath)) {
        SysFile saved(catalogPath.c_str());
        readHeader(&saved);
        writeHeader();
    }
    return 1;
}

void PDMsp::restoreGridFile(const char* source, int move) {
    const std::string saved = sourceFilePath(source, "grid");
    // A saved part without a grid file is no error: the current grid and its cache stay.
    if (!isFilePath(saved)) return;
    if (!gridFile_ || !gridFile_->path()[0]) throw PDECannotCopy(saved);
    bool copied;
    if (move) {
        // Moved next to the grid file first and only then put in its place:
        // a move that fails keeps both the saved and the current grid.
        const std::string scratch = std::string(gridFile_->path()) + ".~new";
        SysFile from(saved.c_str());
        SysFile(scratch.c_str()).remove();  // a leftover of an earlier failure
        std::error_code ec;
        // The suffix adds five characters, so a grid path close to the limit can make the scratch
        // path too long; the copy is then not tried.
        copied = scratch.size() <= SysFile::kMaxPathLength && from.copyTo(scratch.c_str());
        // The scratch file lies in the grid file's own directory, so the rename need not cross
        // file systems. The form with an error code does not throw, which lets the step below undo
        // the move.
        if (copied) std::filesystem::rename(scratch, gridFile_->path(), ec);
        if (copied && ec) {
            // Put the saved grid back where it was.
            SysFile(scratch.c_str()).copyTo(saved.c_str());
            copied = false;
        }
    } else {
        copied = gridFile_->copyFrom(saved.c_str(), 0) != 0;
    }
    if (!copied) throw PDECannotCopy(saved);
    // Runs only after the grid was replaced, so the node works on the new file and not on the old
    // one.
    gridFile_->reopenFile();
    gridFile_->setStatus(1);
    // The cached grid was read from the file just replaced.
    cachedGrid_.reset();
}
