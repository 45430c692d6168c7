// The result operations of a solution part: the speed field, the mapping
// of another part's results onto this part's grid, copies between the
// snapshots, the removal of a result, and the face-map files.
#include "solution/PDMsp.h"

#include "grid/PRJGrid.h"
#include "io/SysFile.h"
#include "solution/FaceMapFile.h"
#include "solution/GridCells.h"
#include "solution/PSDArray.h"
#include "solution/PSDFaceMap.h"
#include "solution/SolutionVariableCatalogue.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Variable ids as resultField, writeResultField and addRange take them. They must agree with
// SolutionVariableCatalogue, since the file name of a result is looked up there by id.
constexpr std::int32_t kXVelocity = 2;
constexpr std::int32_t kYVelocity = 3;
constexpr std::int32_t kZVelocity = 4;
constexpr std::int32_t kSpeed = 19;
constexpr int kFaceMapKind = 7;

// The order is part of the interface: readFaceMap takes a face number from 1 to 6 and uses entry
// face - 1, so face 3 opens "TSYhi".
const char* const kFaceFiles[6] = {"TSXhi", "TSXlo", "TSYhi", "TSYlo", "TSZhi", "TSZlo"};

// Answers an empty string for a null directory, an empty directory path, a null or unacceptable
// name, or a joined path that does not fit. The result of variableName can therefore be passed in
// unchecked, as long as the caller handles the empty path.
std::string entryPath(PDDirectory* directory, const char* name) {
    char joined[SysFile::kMaxPathLength + 1];
    if (!directory || !directory->path()[0] || !name || !PDNode::isEntryName(name) ||
        !joinPath(directory->path(), name, joined))
        return std::string();
    return joined;
}

// An empty path, the failure answer of entryPath, counts as no file, so callers can chain the two
// without a check between them.
bool isFileAt(const std::string& path) {
    if (path.empty()) return false;
    SysFile f(path.c_str());
    return f.isValid() && f.isFile();
}

bool directoryExists(PDDirectory* directory) { return directory && directory->exists(); }

// The centre components of a face field: half of each neighbouring face,
// a missing neighbour counting as 0.
double centreOf(const PSDField& faces, std::uint32_t i, std::uint32_t j, std::uint32_t k, int axis,
                std::uint32_t n) {
    // Value i of a face field is the face on the high side of cell i, so the low face of a cell is
    // the value one step back along the axis. With n = 3 and values 2 and 4 in the first two
    // places, the cells get 1, 3 and 2. Border cells thus get half of their one face, where
    // cellCentredField gives them the whole of it, and an axis with a single cell gives 0.
    const std::uint32_t along = axis == 1 ? i : axis == 2 ? j : k;
    double v = 0;
    if (along > 0) {
        const std::uint32_t a = axis == 1 ? i - 1 : i, b = axis == 2 ? j - 1 : j, c = axis == 3 ? k - 1 : k;
        v += 0.5 * faces.value(a, b, c);
    }
    if (along + 1 < n) v += 0.5 * faces.value(i, j, k);
    return v;
}

}  // namespace

// Works on the end snapshot only and needs the x and y velocities there. Answers 0, with nothing
// changed, when the extents cannot be held or a needed component cannot be read.
int PDMsp::computeSpeed() {
    const std::int64_t nx = cellCountX(), ny = cellCountY(), nz = cellCountZ();
    if (!PSDField::fits(nx, ny, nz)) return 0;
    std::unique_ptr<PSDField> u = resultField(1, kXVelocity);
    std::unique_ptr<PSDField> v = resultField(1, kYVelocity);
    if (!u || !v) return 0;
    std::unique_ptr<PSDField> w;
    // With one layer of cells no z velocity is asked for and its share of the speed is 0; with
    // more layers a missing one ends the computation.
    if (nz > 1) {
        w = resultField(1, kZVelocity);
        if (!w) return 0;
    }
    const auto x = static_cast<std::uint32_t>(nx), y = static_cast<std::uint32_t>(ny), z = static_cast<std::uint32_t>(nz);
    PSDField speed(x, y, z);
    for (std::uint32_t k = 0; k < z; ++k)
        for (std::uint32_t j = 0; j < y; ++j)
            for (std::uint32_t i = 0; i < x; ++i) {
                const double cu = centreOf(*u, i, j, k, 1, x);
                const double cv = centreOf(*v, i, j, k, 2, y);
                const double cw = w ? centreOf(*w, i, j, k, 3, z) : 0.0;
                speed.value(i, j, k) = static_cast<float>(std::sqrt(cu * cu + cv * cv + cw * cw));
            }
    // In a read-only part the field is not stored, yet its range is still entered in memory. The
    // writeHeader call below then returns without touching the file.
    if (access() != 1) writeResultField(kSpeed, speed, 1);
    double smallest, largest;
    gridcells::valueRange(speed, smallest, largest);
    addRange(kSpeed, smallest, largest);
    writeHeader();
    return 1;
}

// Carries the end results of the source over by position in the two range lists: each own cell
// takes the value of the source cell that contains its centre. All fields are read before the
// first one is written, and the results are stored under the ids of the source.
int PDMsp::mapResultsFrom(PDMsp* source) {
    if (access() == 1 || !source) return 0;
    std::unique_ptr<PRJGrid> sourceGrid = source->loadGrid(1);
    std::unique_ptr<PRJGrid> ownGrid = loadGrid(1);
    if (!sourceGrid || !ownGrid) return 0;
    const std::uint32_t own = rangeCount(), theirs = source->rangeCount();
    // Pairing by position needs lists of equal length. A part without ranges accepts whatever the
    // source lists and starts from zero fields.
    if (own != 0 && own != theirs) return 0;
    const std::uint32_t n = own ? own : theirs;
    const std::int64_t nx = cellCountX(), ny = cellCountY(), nz = cellCountZ();
    std::vector<std::unique_ptr<PSDField>> from(n), to(n);
    for (std::uint32_t r = 0; r < n; ++r) {
        const std::int32_t sourceId = source->rangeIdAt(r);
        if (sourceId != 0) from[r] = source->resultField(1, sourceId);
        // A null source field leaves the target null as well, which is why the later loops test
        // only the target before using both.
        if (!from[r]) continue;
        const std::int32_t ownId = own ? rangeIdAt(r) : 0;
        // The part's own values are the starting point, so cells for which no source cell is found
        // keep them. If there is no such field, a zeroed one takes its place and those cells stay
        // 0.
        if (ownId != 0) to[r] = resultField(1, ownId);
        if (!to[r] && PSDField::fits(nx, ny, nz))
            to[r] = std::make_unique<PSDField>(static_cast<std::uint32_t>(nx), static_cast<std::uint32_t>(ny),
                                               static_cast<std::uint32_t>(nz));
    }
    // Each axis of a cell centre is located on its own: the source cell of
    // a centre depends on one coordinate per axis only.
    const int cx = static_cast<int>(nx), cy = static_cast<int>(ny), cz = static_cast<int>(nz);
    // The three tables are indexed by cell number from 1, like the loops below, and an entry below
    // 1 means that no source cell was found. Cell numbers drop by one only when a field value is
    // addressed.
    const std::vector<int> ai = gridcells::locateCentres(*ownGrid, cx, *sourceGrid, 1);
    const std::vector<int> bj = gridcells::locateCentres(*ownGrid, cy, *sourceGrid, 2);
    const std::vector<int> ck = gridcells::locateCentres(*ownGrid, cz, *sourceGrid, 3);
    for (std::uint32_t r = 0; r < n; ++r) {
        if (!to[r]) continue;
        PSDField& target = *to[r];
        const PSDField& values = *from[r];
        // The fields are sized by the headers, the cells found in the grids:
        // a cell that either field does not hold is left as it is.
        for (int k = 1; k <= cz; ++k)
            for (int j = 1; j <= cy; ++j)
                for (int i = 1; i <= cx; ++i) {
                    const int a = ai[i], b = bj[j], c = ck[k];
                    if (a < 1 || b < 1 || c < 1 || static_cast<std::uint32_t>(a) > values.nx() ||
                        static_cast<std::uint32_t>(b) > values.ny() || static_cast<std::uint32_t>(c) > values.nz() ||
                        static_cast<std::uint32_t>(i) > target.nx() || static_cast<std::uint32_t>(j) > target.ny() ||
                        static_cast<std::uint32_t>(k) > target.nz())
                        continue;
                    target.value(i - 1, j - 1, k - 1) = values.value(a - 1, b - 1, c - 1);
                }
    }
    for (std::uint32_t r = 0; r < theirs && r < n; ++r) {
        if (!to[r]) continue;
        const std::int32_t id = source->rangeIdAt(r);
        if (id == 0) continue;
        writeResultField(id, *to[r], 1);
        double smallest, largest;
        gridcells::valueRange(*to[r], smallest, largest);
        addRange(id, smallest, largest);
    }
    writeHeader();
    return 1;
}

// Copies the file of one variable between snapshots as it stands, without interpreting the values.
// A field file holds no cell counts, so parts at different paths must agree in all three before a
// copy makes sense.
int PDMsp::copyResult(int from, int to, std::int32_t id, PDMsp* source) {
    PDMsp* src = source ? source : this;
    if (id == 0 || status() == 0) return 0;
    if (std::strcmp(path(), src->path()) != 0 &&
        (cellCountX() != src->cellCountX() || cellCountY() != src->cellCountY() || cellCountZ() != src->cellCountZ()))
        return 0;
    // The snapshot must be the source part's own: a part with a parent part
    // has no start snapshot of its own.
    switch (from) {
    case 0:
        if (!directoryExists(src->start_)) return 0;
        break;
    case 1:
        if (!directoryExists(src->end_)) return 0;
        break;
    case 2:
        if (!src->hasSnapShot(2)) return 0;
        break;
    default: return 0;
    }
    // Codes 1 and 2 both read from the end directory; they differ only in the presence test made
    // above.
    PDDirectory* sourceDirectory = from == 0 ? (parentPart_ ? parentPart_->startDirectory() : src->startDirectory())
                                             : src->end_;
    // Any value of to other than 1 means the start snapshot, which a part with a parent part takes
    // from that parent.
    PDDirectory* destination = to == 1 ? end_ : (parentPart_ ? parentPart_->startDirectory() : start_);
    const char* name = variableName(id);
    const std::string in = entryPath(sourceDirectory, name);
    const std::string out = entryPath(destination, name);
    // This also catches a missing directory and an id without a name, as both give an empty path.
    if (!isFileAt(in) || out.empty()) return 0;
    SysFile file(in.c_str());
    if (!file.copyTree(out.c_str())) return 0;
    // The range is taken from the copied file, read back through resultField. It changes only in
    // memory here: copyResults writes the header after its loop, and a caller copying a single
    // result has to do so itself. Copies to the start snapshot leave the ranges alone.
    if (to == 1) {
        if (std::unique_ptr<PSDField> copied = resultField(1, id)) {
            double smallest, largest;
            gridcells::valueRange(*copied, smallest, largest);
            addRange(id, smallest, largest);
        }
    }
    return 1;
}

int PDMsp::copyResults(int from, int to, PDMsp* source) {
    PDMsp* src = source ? source : this;
    PDDirectory* sourceDirectory = from == 0 ? (parentPart_ ? parentPart_->startDirectory() : src->startDirectory())
                                             : src->end_;
    PDDirectory* destination = to == 1 ? end_ : (parentPart_ ? parentPart_->startDirectory() : start_);
    if (!sourceDirectory || !destination || !sourceDirectory->path()[0] || !destination->path()[0]) return 0;
    // Source and destination are the same directory, so there is nothing to copy and the request
    // counts as done.
    if (!std::strcmp(sourceDirectory->path(), destination->path())) return 1;
    if (cellCountX() != src->cellCountX() || cellCountY() != src->cellCountY() || cellCountZ() != src->cellCountZ())
        return 0;
    SysFile* own = file();
    if (!own || !own->isExecutable() || !destination->isWritable() || !sourceDirectory->isReadable() || status() == 0)
        return 0;
    std::vector<std::int32_t> candidates;
    const SolutionVariableCatalogue catalogue;
    // The range list is not consulted for the start snapshot: every catalogue id is tried and the
    // files present decide. Otherwise only variables listed in the source's ranges are candidates,
    // so an end file without a range is not copied.
    if (from == 0) {
        for (std::int32_t id = 0; id < catalogue.variableCount(); ++id)
            candidates.push_back(id);
    } else {
        for (std::uint32_t r = 0; r < src->rangeCount(); ++r)
            candidates.push_back(src->rangeIdAt(r));
    }
    // A variable whose file the start snapshot lacks is skipped, and a skip
    // is no failure: the answer is 0 only when a copy tried failed.
    int result = 1;
    for (std::int32_t id : candidates) {
        if (id == 0 || !catalogue.hasFlag(id, SolutionVariableCatalogue::StoredFlag)) continue;
        if (from == 0 && !isFileAt(entryPath(sourceDirectory, variableName(id)))) continue;
        // A failed copy does not stop the loop; the remaining variables are still copied and the
        // earlier copies stay.
        if (!copyResult(from, to, id, source)) result = 0;
    }
    if (to == 1) writeHeader();
    return result;
}

// Deletes the result file and then drops the range entry. A file that is already absent is no
// failure, but one that cannot be deleted ends the call with the range kept. The header is not
// rewritten here, so the stored ranges change only with the next writeHeader.
int PDMsp::removeResult(std::int32_t id, int where) {
    clearError();
    if (access() == 1) {
        refuseReadOnly();
        return 0;
    }
    PDDirectory* directory = nullptr;
    if (where == 0) {
        if (parentPart_) return 0;
        directory = start_;
    } else {
        directory = end_;
    }
    if (!directory) return 0;
    const std::string file = entryPath(directory, variableName(id));
    if (isFileAt(file)) {
        SysFile f(file.c_str());
        if (!f.remove()) return 0;
    }
    // One match is enough, because addRange removes an older entry of the same id before adding
    // the new one.
    for (auto it = ranges_.begin(); it != ranges_.end(); ++it) {
        if (it->id() == id) {
            ranges_.erase(it);
            break;
        }
    }
    // The count is kept apart from the list and must follow it: writeHeader announces this number
    // of lines, and rangeIdAt refuses positions beyond it.
    rangeCount_ = static_cast<std::uint32_t>(ranges_.size());
    return 1;
}

// ---- face maps -------------------------------------------------------------------

void PDMsp::writeFaceMap(PSDFaceMap* map) {
    if (!map || access() == 1 || !surface_ || !surface_->isWritable() || status() == 0) return;
    const std::string path = entryPath(surface_, map->faceName());
    if (path.empty()) return;
    SysFile f(path.c_str());
    if (f.exists()) f.remove();
    f.create(0, 0);
    if (!f.open(1, 0)) return;
    facemapfile::write(f, *map, facemapfile::Layout::Part);
    f.close();
}

int PDMsp::readFaceMap(int kind, int face, PSDFaceMap* map) {
    if (!map || kind != kFaceMapKind || face < 1 || face > 6) return 0;
    const std::string path = entryPath(surface_, kFaceFiles[face - 1]);
    if (path.empty()) return 0;
    SysFile f(path.c_str());
    if (!f.exists() || !f.isReadable() || !f.open(0, 0)) return 0;
    // The layout must be the one writeFaceMap uses, Layout::Part, for the file to be understood.
    facemapfile::read(f, *map, facemapfile::Layout::Part);
    f.close();
    return 1;
}

// One readable face file is enough for a 1, so a caller must still expect readFaceMap to answer 0
// for single faces.
int PDMsp::hasFaceMaps(int kind) {
    if (kind != kFaceMapKind) return 0;
    for (const char* name : kFaceFiles) {
        const std::string path = entryPath(surface_, name);
        if (path.empty()) continue;
        SysFile f(path.c_str());
        if (f.exists() && f.isReadable()) return 1;
    }
    return 0;
}
