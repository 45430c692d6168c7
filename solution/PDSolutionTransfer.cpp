// Results moved between solutions and grids: mapping another solution's
// results, matching its parts, copying the directory to a new root, the
// grid-id fields of the parts, and sampling results at another grid's cells.
#include "solution/PDSolution.h"

#include "grid/GridOverlap.h"
#include "grid/PRJGrid.h"
#include "io/SysFile.h"
#include "core/qarserial.h"
#include "core/QARBox.h"
#include "solution/GridCells.h"
#include "solution/PDDirectory.h"
#include "solution/PDExchange.h"
#include "solution/PDMsp.h"
#include "solution/PSDArray.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kPartKind = 1;
constexpr std::int32_t kPressure = 1;
constexpr std::int32_t kTemperature = 7;

float idValue(const PRJGrid& grid) { return static_cast<float>(grid.gridId()); }

std::unique_ptr<PSDField> fieldOf(PRJGrid& grid, float value) {
    const int nx = grid.numCellsX(true), ny = grid.numCellsY(true), nz = grid.numCellsZ(true);
    if (!PSDField::fits(nx, ny, nz)) return nullptr;
    auto field = std::make_unique<PSDField>(static_cast<std::uint32_t>(nx), static_cast<std::uint32_t>(ny),
                                            static_cast<std::uint32_t>(nz));
    field->fill(value);
    return field;
}

// The target cells that the box covers, or false when the range is not a
// valid range of cells.
bool cellRange(PRJGrid& target, const QARDoubleBox& box, QARIntBox& range) {
    target.indexBox(range, box, 1);
    return range.valid == 1 && range.xmin >= 1 && range.ymin >= 1 && range.zmin >= 1 && range.xmin <= range.xmax &&
           range.ymin <= range.ymax && range.zmin <= range.zmax;
}

// The target cells that the source grid's box covers, when the two boxes
// meet (touching counts) and the cells form a valid range.
bool coveredCells(PRJGrid& target, PRJGrid& source, QARIntBox& range) {
    QARDoubleBox sourceBox, targetBox, common;
    source.box(sourceBox);
    target.box(targetBox);
    return sourceBox.intersectTouching(common, targetBox) && cellRange(target, sourceBox, range);
}

// A path moved from under the old root to under the new one; empty when
// the path does not lie under the old root.
std::string rerooted(const std::string& path, const std::string& oldRoot, const std::string& newRoot) {
    if (oldRoot.empty() || path.compare(0, oldRoot.size(), oldRoot) != 0) return std::string();
    // "C:/old" is the root of "C:/old/case", not of "C:/older".
    if (path.size() > oldRoot.size() && oldRoot.back() != '/' && path[oldRoot.size()] != '/') return std::string();
    return newRoot + path.substr(oldRoot.size());
}

}  // namespace

// ---- results of another solution ---------------------------------------------------

int PDSolution::copyResultsFrom(PDSolution* other) {
    if (!other) return 0;
    if (other == this) return 1;
    if (childCount() == 0) return 0;
    int r = 0;
    for (int i = 0; PDNode* c = child(i); ++i) {
        if (c->kind() != kPartKind) continue;
        auto* part = static_cast<PDMsp*>(c);
        int j = 0;
        if (other->domainCount_ > 0 && part->index() != 0) j = matchingDomain(part->index(), other);
        PDMsp* source = other->findDomain(j);
        if (!source) return 0;
        r = part->mapResultsFrom(source);
        if (!r) return 0;
    }
    return r;
}

int PDSolution::matchingDomain(int index, PDSolution* other) {
    if (!other || other->domainCount_ <= 0 || index == 0) return 0;
    PRJGrid* tree = storedGrid();
    PDMsp* theirs = other->domain(index);
    PRJGrid* theirGrid = theirs ? theirs->grid() : nullptr;
    if (!tree || !theirGrid) return 0;

    qarserial wanted;
    SysFile* own = openConnectivity(0);
    if (!own) return 0;
    own->rewind();
    const bool known = tree->findCreatorSerial(own, index, wanted);
    own->close();
    if (!known) return 0;

    QARDoubleBox theirBox;
    theirGrid->box(theirBox);
    SysFile* file = other->openConnectivity(0);
    if (!file) return 0;
    int match = 0;
    for (int k = 1; k < domainCount_ && !match; ++k) {
        qarserial serial;
        file->rewind();
        if (!theirGrid->findCreatorSerial(file, k, serial) || !(serial == wanted)) continue;
        PDMsp* mine = domain(k);
        PRJGrid* grid = mine ? mine->grid() : nullptr;
        if (!grid) continue;
        QARDoubleBox box;
        grid->box(box);
        const int relation = classifyBoxOverlap(theirBox, box, nullptr, true);
        if (relation >= gridoverlap::boxContains && relation <= gridoverlap::partial) match = k;
    }
    file->close();
    return match;
}

int PDSolution::copyToRoot(const std::string& oldRoot, const std::string& newRoot) {
    // A path that does not lie under the old root has no place under the
    // new one: nothing is copied for it.
    const std::string target = rerooted(path(), oldRoot, newRoot);
    SysFile* own = file();
    if (target.empty() || !own) return 0;
    const int r = own->copyDirectoryTo(target.c_str()) ? 1 : 0;
    for (int i = 0; PDNode* c = child(i); ++i) {
        if (c->kind() != kPartKind) continue;
        const std::string part = rerooted(c->path(), oldRoot, newRoot);
        if (!part.empty() && c->file()) c->file()->copyDirectoryTo(part.c_str());
    }
    return r;
}

// ---- grid-id fields ------------------------------------------------------------------

void PDSolution::buildGridIdFields(PRJGrid* grid) {
    if (base_) {
        base_->buildGridIdFields(grid);
        return;
    }
    if (!grid) return;
    std::unique_ptr<PSDField> field = fieldOf(*grid, idValue(*grid));
    for (PRJGrid* c : grid->children()) {
        if (!c) continue;
        QARDoubleBox box;
        c->box(box);
        QARIntBox range;
        if (field && cellRange(*grid, box, range)) field->fillBox(idValue(*c), range);
        buildGridIdFields(c);
    }
    PDMsp* part = domain(grid->gridId());
    if (part && field) part->setAttachedField(field.release());
}

void PDSolution::buildAllGridIdFields() {
    if (base_) base_->buildAllGridIdFields();
    if (PRJGrid* tree = storedGrid()) buildGridIdFields(tree);
}

PSDField* PDSolution::gridIdField(int index) {
    if (base_) return base_->gridIdField(index);
    PDMsp* part = findDomain(index);
    if (!part) return nullptr;
    if (part->attachedField()) return part->attachedField();
    if (PRJGrid* tree = storedGrid()) buildGridIdFields(tree);
    return part->attachedField();
}

PSDField* PDSolution::paintGridIds(PRJGrid* target, PRJGrid* source, PSDField** field) {
    if (!field) return nullptr;
    if (!target || !source) return *field;
    if (!*field) {
        std::unique_ptr<PSDField> made = fieldOf(*target, idValue(*source));
        if (!made) return nullptr;
        *field = made.release();
    }
    QARIntBox range;
    if (!coveredCells(*target, *source, range)) return *field;
    (*field)->fillBox(idValue(*source), range);
    for (PRJGrid* c : source->children())
        paintGridIds(target, c, field);
    return *field;
}

PSDField* PDSolution::interpolateVariable(PRJGrid* target, PRJGrid* source, std::int32_t id, PSDField** field) {
    if (!field) return nullptr;
    if (!target) return *field;
    if (!*field) {
        std::unique_ptr<PSDField> made = fieldOf(*target, 0.0f);
        if (!made) return nullptr;
        *field = made.release();
    }
    if (!source) return *field;
    PDMsp* part = findDomain(source->gridId());
    std::unique_ptr<PSDField> values = part ? part->cellCentredField(id, 1, 1) : nullptr;
    if (!values) return *field;
    QARIntBox range;
    if (!coveredCells(*target, *source, range)) return *field;
    PSDField& out = **field;
    // The field sizes come from the grid and the part's header, the cells
    // from the grids: whatever either field does not hold is passed over.
    const int hi = std::min<int>(range.xmax, static_cast<int>(out.nx()));
    const int hj = std::min<int>(range.ymax, static_cast<int>(out.ny()));
    const int hk = std::min<int>(range.zmax, static_cast<int>(out.nz()));
    // Each axis of a centre is located on its own.
    const std::vector<int> a = gridcells::locateCentres(*target, hi, *source, 1);
    const std::vector<int> b = gridcells::locateCentres(*target, hj, *source, 2);
    const std::vector<int> c = gridcells::locateCentres(*target, hk, *source, 3);
    for (int i = range.xmin; i <= hi; ++i) {
        const int si = a[static_cast<std::size_t>(i)];
        if (si < 1 || static_cast<std::uint32_t>(si) > values->nx()) continue;
        for (int j = range.ymin; j <= hj; ++j) {
            const int sj = b[static_cast<std::size_t>(j)];
            if (sj < 1 || static_cast<std::uint32_t>(sj) > values->ny()) continue;
            for (int k = range.zmin; k <= hk; ++k) {
                const int sk = c[static_cast<std::size_t>(k)];
                if (sk < 1 || static_cast<std::uint32_t>(sk) > values->nz()) continue;
                out.value(i - 1, j - 1, k - 1) = values->value(si - 1, sj - 1, sk - 1);
            }
        }
    }
    values.reset();
    for (PRJGrid* child : source->children())
        interpolateVariable(target, child, id, field);
    return *field;
}

// ---- ranges and directories --------------------------------------------------------

int PDSolution::hasVariableRange(std::int32_t id, int index) {
    PDMsp* part = findDomain(index);
    double minimum = 0, maximum = 0;
    return part && part->getRange(id, minimum, maximum) ? 1 : 0;
}

int PDSolution::hasResults(int index) {
    return hasVariableRange(kPressure, index) || hasVariableRange(kTemperature, index) ? 1 : 0;
}

const char* PDSolution::tempDirectoryPath(int index) {
    PDSolution* top = topSolution();
    if (index < 0) return top->temp_ ? top->temp_->path() : nullptr;
    PDMsp* part = top->findDomain(index);
    return part ? part->tempDirectoryPath() : nullptr;
}

const char* PDSolution::exchangePath() {
    PDDirectory* e = exchange();
    return e ? e->path() : nullptr;
}
