// The field files of a solution part: one binary file per quantity, named
// after it, holding the byte-order word and the values with the x index
// fastest. Result fields live in the snapshot directories, geometry fields
// in "geometry" and "surface".
#include "solution/PDMsp.h"

#include "io/SysFile.h"
#include "io/objectstream/ByteOrder.h"
#include "solution/PDReplacingFile.h"
#include "solution/PSDArray.h"
#include "solution/PSDFieldCache.h"
#include "solution/SolutionVariableCatalogue.h"

#include <cstring>

namespace {

// The geometry ids of fields on the faces normal to x, y and z: such a
// field has one more value along that axis.
bool isFaceX(std::int32_t g) { return g == 12 || g == 17 || g == 18; }
bool isFaceY(std::int32_t g) { return g == 13 || g == 19 || g == 20; }
bool isFaceZ(std::int32_t g) { return g == 14 || g == 21 || g == 22; }
// Surface values live in the part's own surface directory.
bool isSurfaceField(std::int32_t g) { return g >= 17 && g <= 22; }

std::int32_t ownByteOrderWord() { return static_cast<std::int32_t>(byteOrderFlag); }

bool readsAsFieldFile(SysFile& f) { return f.isValid() && f.exists() && f.isReadable(); }

std::string filePath(const char* directory, const char* name) {
    char joined[SysFile::kMaxPathLength + 1];
    if (!directory || !directory[0] || !PDNode::isEntryName(name) || !joinPath(directory, name, joined))
        return std::string();
    return joined;
}

// Reads the values of an open field file into a field made unset: the
// whole field, or plane k when k is at least 1, reversed when they are of
// the other byte order. What the file does not hold reads as zero.
void readValues(SysFile& f, PSDField& field, int k) {
    std::int32_t word = 0;
    unsigned char bytes[4];
    if (!f.readFourBytes(bytes)) {
        field.fill(0);
        return;
    }
    std::memcpy(&word, bytes, 4);
    field.readIntoUnset(f, word != ownByteOrderWord(), k >= 1 ? k : 0);
}

// A new field of the extents read from the file; null when the extents
// cannot be held. A file that cannot be opened gives the zero field. The
// field is made without zeroing its buffer first: the read sets every
// value.
std::unique_ptr<PSDField> readFieldFile(const std::string& path, std::int64_t nx, std::int64_t ny,
                                        std::int64_t nz, int plane = 0) {
    if (!PSDField::fits(nx, ny, plane ? 1 : nz)) return nullptr;
    const auto x = static_cast<std::uint32_t>(nx), y = static_cast<std::uint32_t>(ny);
    std::unique_ptr<PSDField> field =
        plane ? std::make_unique<PSDField>(PSDField::Plane{}, x, y, 3u, PSDField::Unset{})
              : std::make_unique<PSDField>(x, y, static_cast<std::uint32_t>(nz), PSDField::Unset{});
    SysFile f(path.c_str());
    if (f.open(0, 0)) {
        readValues(f, *field, plane);
        f.close();
    } else {
        field->fill(0);
    }
    return field;
}

}  // namespace

const char* PDMsp::variableName(const std::int32_t& id) { return SolutionVariableCatalogue().nameOfId(id); }

std::int32_t PDMsp::unitClassOf(const std::int32_t& id) { return SolutionVariableCatalogue().unitClassOfId(id); }

PDDirectory* PDMsp::resultDirectory(int fromEnd) { return fromEnd ? end_ : startDirectory(); }

const char* PDMsp::resultDirectoryPath(const std::int32_t& id, int fromEnd) {
    PDDirectory* directory = resultDirectory(fromEnd);
    if (id == 0 || !directory) return nullptr;
    return directory->path();
}

std::unique_ptr<PSDField> PDMsp::resultField(int fromEnd, const std::int32_t& id) {
    PDDirectory* directory = resultDirectory(fromEnd);
    const char* name = variableName(id);
    if (id == 0 || !directory || !name) return nullptr;
    const std::string path = filePath(directory->path(), name);
    if (path.empty()) return nullptr;
    SysFile probe(path.c_str());
    if (!readsAsFieldFile(probe) || status() == 0) return nullptr;
    return readFieldFile(path, cellCountX(), cellCountY(), cellCountZ());
}

std::unique_ptr<PSDField> PDMsp::resultPlane(const std::int32_t& id, int k, int fromEnd) {
    if (id == 0 || k < 1 || k > cellCountZ()) return nullptr;
    PDDirectory* directory = resultDirectory(fromEnd);
    const char* name = variableName(id);
    if (!directory || !name) return nullptr;
    const std::string path = filePath(directory->path(), name);
    if (path.empty()) return nullptr;
    SysFile probe(path.c_str());
    if (!readsAsFieldFile(probe) || status() == 0) return nullptr;
    return readFieldFile(path, cellCountX(), cellCountY(), 1, k);
}

std::unique_ptr<PSDField> PDMsp::resultPlaneOf(int fromEnd, const std::int32_t& id, int k) {
    return resultPlane(id, k, fromEnd);
}

std::unique_ptr<PSDField> PDMsp::cellCentredField(const std::int32_t& id, int raw, int fromEnd) {
    if (id == 0) return nullptr;
    std::unique_ptr<PSDField> faces = resultField(fromEnd, id);
    if (raw || !faces) return faces;
    const std::int32_t component = SolutionVariableCatalogue().componentOfId(id);
    if (component < 1 || component > 3) return faces;
    std::uint32_t nx, ny, nz;
    faces->extents(nx, ny, nz);
    // Every cell is assigned below, so the buffer need not be zeroed first.
    auto cells = std::make_unique<PSDField>(nx, ny, nz, PSDField::Unset{});
    // Along the component's axis: the first cell takes its low face, the
    // last the face before its own, the others the mean of the two faces
    // around their low face.
    const std::size_t strides[3] = {1, std::size_t(nx), std::size_t(nx) * ny};
    const std::size_t step = strides[component - 1];
    const std::uint32_t counts[3] = {nx, ny, nz};
    const std::uint32_t n = counts[component - 1];
    const float* in = faces->data();
    float* out = cells->data();
    for (std::uint32_t k = 0; k < nz; ++k)
        for (std::uint32_t j = 0; j < ny; ++j) {
            const std::size_t row = j * strides[1] + k * strides[2];
            for (std::uint32_t i = 0; i < nx; ++i) {
                const std::size_t at = row + i;
                const std::uint32_t along = component == 1 ? i : component == 2 ? j : k;
                if (along == 0)
                    out[at] = in[at];
                else if (along + 1 < n)
                    out[at] = (in[at - step] + in[at]) * 0.5f;
                else
                    out[at] = in[at - step];
            }
        }
    return cells;
}

bool PDMsp::writeFieldInto(PDDirectory* directory, const char* name, const PSDArray& values) {
    const std::string path = filePath(directory->path(), name);
    if (path.empty()) return false;
    PDReplacingFile out(path.c_str(), 0);
    SysFile* f = out.file();
    if (!f) return false;
    const std::int32_t word = ownByteOrderWord();
    return f->write(&word, 4) && values.write(*f) && out.commit();
}

bool PDMsp::writeResultField(const std::int32_t& id, const PSDArray& values, int toEnd) {
    if (access() == 1 || id == 0) return false;
    PDDirectory* directory = resultDirectory(toEnd);
    if (!directory || !directory->isWritable() || status() == 0) return false;
    const char* name = variableName(id);
    if (!name) return false;
    return writeFieldInto(directory, name, values);
}

bool PDMsp::geometryExtents(std::int32_t geometryId, std::int64_t& nx, std::int64_t& ny, std::int64_t& nz) {
    nx = cellCountX() + std::int64_t(isFaceX(geometryId));
    ny = cellCountY() + std::int64_t(isFaceY(geometryId));
    nz = cellCountZ() + std::int64_t(isFaceZ(geometryId));
    return PSDField::fits(nx, ny, nz);
}

bool PDMsp::geometryFieldLocation(std::int32_t index, std::string& name, std::string& directory) {
    name.clear();
    directory.clear();
    const SolutionVariableCatalogue catalogue;
    const char* recordName = catalogue.nameAt(index);
    if (!recordName) return false;
    name = recordName;
    PDDirectory* holder = isSurfaceField(catalogue.geometryIdAt(index)) ? surface_ : geometryDirectory();
    if (!holder) return false;
    directory = holder->path();
    return true;
}

std::unique_ptr<PSDField> PDMsp::readGeometryFile(const std::string& name, const std::string& directory,
                                                  std::int32_t index) {
    if (name.empty()) return nullptr;
    std::int64_t nx, ny, nz;
    if (!geometryExtents(SolutionVariableCatalogue().geometryIdAt(index), nx, ny, nz)) return nullptr;
    const std::string path = filePath(directory.c_str(), name.c_str());
    if (path.empty()) return nullptr;
    SysFile probe(path.c_str());
    if (!readsAsFieldFile(probe)) return nullptr;
    return readFieldFile(path, nx, ny, nz);
}

std::unique_ptr<PSDField> PDMsp::geometryFieldAt(std::int32_t index) {
    std::string name, directory;
    if (!geometryFieldLocation(index, name, directory)) return nullptr;
    return readGeometryFile(name, directory, index);
}

PSDField* PDMsp::geometryFieldAt(std::int32_t index, PSDFieldCache& cache) {
    std::string name, directory;
    if (!geometryFieldLocation(index, name, directory)) return nullptr;
    if (PSDField* cached = cache.find(name, directory)) return cached;
    std::unique_ptr<PSDField> read = readGeometryFile(name, directory, index);
    if (!read || !cache.insert(name, directory, read.get())) return nullptr;
    return read.release();
}

std::unique_ptr<PSDField> PDMsp::geometryField(std::int32_t geometryId) {
    if (geometryId == 0) return nullptr;
    return geometryFieldAt(SolutionVariableCatalogue().indexOfGeometryId(geometryId));
}

PSDField* PDMsp::geometryField(std::int32_t geometryId, PSDFieldCache& cache) {
    if (geometryId == 0) return nullptr;
    return geometryFieldAt(SolutionVariableCatalogue().indexOfGeometryId(geometryId), cache);
}

bool PDMsp::writeGeometryFieldAt(std::int32_t index, const PSDArray& values) {
    if (parentPart_ || access() == 1) return false;
    const SolutionVariableCatalogue catalogue;
    const char* name = catalogue.nameAt(index);
    PDDirectory* directory = isSurfaceField(catalogue.geometryIdAt(index)) ? surface_ : geometry_;
    if (!directory || !directory->isWritable() || status() == 0 || !name || !*name) return false;
    return writeFieldInto(directory, name, values);
}

bool PDMsp::writeGeometryField(std::int32_t geometryId, const PSDArray& values) {
    if (geometryId == 0) return false;
    return writeGeometryFieldAt(SolutionVariableCatalogue().indexOfGeometryId(geometryId), values);
}

bool PDMsp::isBandCode(const PSDField* field, int i, int j, int k) {
    if (!field || i < 1 || j < 1 || k < 1) return false;
    if (std::uint32_t(i) > field->length(0) || std::uint32_t(j) > field->length(1) ||
        std::uint32_t(k) > field->length(2))
        return false;
    const float v = field->value(std::uint32_t(i - 1), std::uint32_t(j - 1), std::uint32_t(k - 1));
    return v >= kBandLow && v < kBandHigh;
}

bool PDMsp::isNotBandCode(const PSDField* field, int i, int j, int k) { return !isBandCode(field, i, j, k); }
