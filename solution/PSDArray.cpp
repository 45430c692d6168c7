#include "solution/PSDArray.h"

#include "io/SysFile.h"
#include "core/QARBox.h"
#include "platform/System.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr unsigned kTextFieldRead = 18;  // 17 characters and the terminator
constexpr unsigned kValuesPerLine = 8;
// Values swapped at a time in the other byte order (256 KiB).
constexpr std::size_t kSwapBlock = std::size_t(1) << 16;

float parseTextValue(const std::string& field) {
    platform::ClassicNumberScope classic;
    return static_cast<float>(std::atof(field.c_str()));
}

// The offset of plane k (from 1) of planes of `size` values after a word.
bool planeOffset(int k, std::uint32_t size, long& offset) {
    const std::int64_t o = 4 + std::int64_t(4) * size * (std::int64_t(k) - 1);
    if (o > LONG_MAX) return false;
    offset = static_cast<long>(o);
    return true;
}

}  // namespace

PSDArray::PSDArray() : MathArray(1, 1, 1), size_(1) {}

PSDArray::PSDArray(std::uint32_t n) : MathArray(n, 1, 1), size_(n) {}

PSDArray::PSDArray(std::uint32_t nx, std::uint32_t ny, std::uint32_t nz)
    : MathArray(nx, ny, nz), size_(static_cast<std::uint32_t>(elementCount())) {}

PSDArray::PSDArray(std::uint32_t nx, std::uint32_t ny, std::uint32_t nz, Unset)
    : MathArray(nx, ny, nz, Unset{}), size_(static_cast<std::uint32_t>(elementCount())) {}

PSDArray::~PSDArray() = default;

void PSDArray::fill(float value) { std::fill(data(), data() + size_, value); }

void PSDArray::copyValues(const PSDArray& source) {
    const std::uint32_t n = std::min(size_, source.size_);
    std::copy(source.data(), source.data() + n, data());
}

void PSDArray::swapBytes(float* values, std::size_t count) { copyReversed(values, values, count); }

void PSDArray::copyReversed(const float* from, float* to, std::size_t count) {
    // Written byte by byte, the reversal is one the compiler does for many
    // values at a time. Each value is read whole before it is stored, so
    // the target may be the source itself.
    const unsigned char* in = reinterpret_cast<const unsigned char*>(from);
    unsigned char* out = reinterpret_cast<unsigned char*>(to);
    for (std::size_t i = 0; i < count; ++i, in += 4, out += 4) {
        const unsigned char b0 = in[0], b1 = in[1], b2 = in[2], b3 = in[3];
        out[0] = b3;
        out[1] = b2;
        out[2] = b1;
        out[3] = b0;
    }
}

bool PSDArray::write(SysFile& file) const {
    if (!file.isOpen()) return false;
    if (file.isBinary()) return file.write(data(), std::size_t(size_) * 4);
    std::string text;
    text.reserve(std::size_t(size_) * 17 + size_ / kValuesPerLine + 1);
    {
        platform::ClassicNumberScope classic;
        char field[64];
        std::uint32_t written = 0;
        for (std::uint32_t i = 0; i < lengths_[0]; ++i)
            for (std::uint32_t j = 0; j < lengths_[1]; ++j)
                for (std::uint32_t k = 0; k < lengths_[2]; ++k) {
                    std::snprintf(field, sizeof field, " %13.4e | ", static_cast<double>(at(i, j, k)));
                    text += field;
                    if (++written % kValuesPerLine == 0) text += '\n';
                }
    }
    return file.putString(text.c_str());
}

bool PSDArray::writeSwapped(SysFile& file) const {
    if (!file.isOpen() || !file.isBinary()) return false;
    // Swapped a block at a time: a swapped copy of a whole field would
    // double its memory, and this way every block is still in the cache
    // when it is handed to the file. Each block is reversed as it is
    // copied, in one pass over the values.
    std::vector<float> block(std::min<std::size_t>(size_, kSwapBlock));
    bool complete = true;
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(block.size(), std::size_t(size_) - at);
        copyReversed(data() + at, block.data(), n);
        at += n;
        // The last block flushes what the others left buffered.
        complete = (at < size_ ? file.writeNoFlush(block.data(), n * 4) : file.write(block.data(), n * 4)) &&
                   complete;
    } while (at < size_);
    return complete;
}

bool PSDArray::read(SysFile& file) {
    if (!file.isOpen()) return false;
    if (!file.isBinary()) return readText(file);
    return readPlainValues(file, false);
}

bool PSDArray::readPlainValues(SysFile& file, bool clearRest) {
    const std::size_t want = std::size_t(size_) * 4;
    const std::size_t got = file.read(data(), want);
    if (clearRest && got < want) std::memset(reinterpret_cast<unsigned char*>(data()) + got, 0, want - got);
    return got == want;
}

bool PSDArray::readSwapped(SysFile& file) {
    if (!file.isOpen() || !file.isBinary()) return false;
    return readSwappedValues(file, false);
}

bool PSDArray::readSwappedValues(SysFile& file, bool clearRest) {
    // Each block is reversed while it is still in the cache. Every value is
    // reversed, read or not, as a single pass over the whole buffer would.
    bool complete = true;
    std::size_t at = 0;
    while (complete && at < size_) {
        const std::size_t n = std::min<std::size_t>(kSwapBlock, std::size_t(size_) - at);
        const std::size_t got = file.read(data() + at, n * 4);
        complete = got == n * 4;
        if (!complete && clearRest)
            std::memset(reinterpret_cast<unsigned char*>(data() + at) + got, 0, (std::size_t(size_) - at) * 4 - got);
        swapBytes(data() + at, n);
        at += n;
    }
    swapBytes(data() + at, size_ - at);
    return complete;
}

bool PSDArray::readStep(SysFile& file, const int& k) {
    if (k < 1 || !file.isOpen()) return false;
    if (!file.isBinary()) return readTextStep(file, k);
    long offset = 0;
    if (!planeOffset(k, size_, offset) || !file.seek(offset)) return false;
    return readPlainValues(file, false);
}

bool PSDArray::readStepSwapped(SysFile& file, const int& k) {
    if (k < 1 || !file.isOpen() || !file.isBinary()) return false;
    long offset = 0;
    if (!planeOffset(k, size_, offset) || !file.seek(offset)) return false;
    return readSwappedValues(file, false);
}

bool PSDArray::readIntoUnset(SysFile& file, bool swapped, int k) {
    long offset = 0;
    if (k < 0 || !file.isOpen() || !file.isBinary() ||
        (k >= 1 && (!planeOffset(k, size_, offset) || !file.seek(offset)))) {
        fill(0);
        return false;
    }
    return swapped ? readSwappedValues(file, true) : readPlainValues(file, true);
}

bool PSDArray::readText(SysFile& file) {
    bool complete = true;
    std::uint32_t count = 0;
    std::string field;
    for (std::uint32_t i = 0; i < lengths_[0]; ++i)
        for (std::uint32_t j = 0; j < lengths_[1]; ++j)
            for (std::uint32_t k = 0; k < lengths_[2]; ++k) {
                if (file.readLine(kTextFieldRead, field))
                    at(i, j, k) = parseTextValue(field);
                else
                    complete = false;
                if (++count % kValuesPerLine == 0) file.getc();
            }
    return complete;
}

bool PSDArray::readTextStep(SysFile& file, int k) {
    bool complete = true;
    std::uint32_t count = 0;
    std::string field;
    for (std::uint32_t i = 0; i < lengths_[0]; ++i)
        for (std::uint32_t j = 0; j < lengths_[1]; ++j)
            for (int step = 0; step < k; ++step) {
                if (!file.readLine(kTextFieldRead, field)) {
                    complete = false;
                    break;
                }
                at(i, j, 0) = parseTextValue(field);
                if (++count % kValuesPerLine == 0) file.getc();
            }
    return complete;
}

// ---- PSDField ----------------------------------------------------------

PSDField::PSDField() = default;

PSDField::PSDField(std::uint32_t n, std::int32_t tag) : PSDArray(n), tag_(tag), nx_(n) {}

PSDField::PSDField(Plane, std::uint32_t nx, std::uint32_t ny, std::uint32_t location)
    : PSDArray(nx, ny, 1), location_(location), nx_(nx), ny_(ny) {}

PSDField::PSDField(Plane, std::uint32_t nx, std::uint32_t ny, std::uint32_t location, Unset)
    : PSDArray(nx, ny, 1, Unset{}), location_(location), nx_(nx), ny_(ny) {}

PSDField::PSDField(std::uint32_t nx, std::uint32_t ny, std::uint32_t nz)
    : PSDArray(nx, ny, nz), nx_(nx), ny_(ny), nz_(nz) {}

PSDField::PSDField(std::uint32_t nx, std::uint32_t ny, std::uint32_t nz, Unset)
    : PSDArray(nx, ny, nz, Unset{}), nx_(nx), ny_(ny), nz_(nz) {}

PSDField::~PSDField() = default;

std::uint32_t PSDField::extents(std::uint32_t& nx, std::uint32_t& ny, std::uint32_t& nz) const {
    nx = nx_;
    ny = ny_;
    nz = nz_;
    return nx_;
}

std::uint32_t PSDField::toHalfOpenRange(std::int64_t& start, std::int64_t& end, int low, int high,
                                        std::uint32_t extent) {
    // Bounds below the first cell clip to it, as those above the last clip
    // to the extent: a box never reaches outside the field.
    start = low == 0 ? 0 : std::min<std::int64_t>(extent, std::int64_t(low) - 1);
    end = std::min<std::int64_t>(extent, high);
    start = std::max<std::int64_t>(start, 0);
    end = std::max<std::int64_t>(end, 0);
    return extent;
}

bool PSDField::fits(std::int64_t nx, std::int64_t ny, std::int64_t nz) {
    if (nx < 1 || ny < 1 || nz < 1) return false;
    if (nx > UINT32_MAX || ny > UINT32_MAX || nz > UINT32_MAX) return false;
    const std::uint64_t plane = std::uint64_t(nx) * std::uint64_t(ny);
    return plane <= UINT32_MAX && plane * std::uint64_t(nz) <= UINT32_MAX;
}

void PSDField::fillBox(float value, const QARIntBox& box) {
    std::int64_t a0, a1, b0, b1, c0 = 0, c1 = 1;
    if (nz_ != 1) {
        toHalfOpenRange(a0, a1, box.xmin, box.xmax, nx_);
        toHalfOpenRange(b0, b1, box.ymin, box.ymax, ny_);
        toHalfOpenRange(c0, c1, box.zmin, box.zmax, nz_);
    } else {
        // A plane field: its two axes are those of the plane.
        switch (location_) {
        case 1:
            toHalfOpenRange(a0, a1, box.ymin, box.ymax, nx_);
            toHalfOpenRange(b0, b1, box.zmin, box.zmax, ny_);
            break;
        case 2:
            toHalfOpenRange(a0, a1, box.xmin, box.xmax, nx_);
            toHalfOpenRange(b0, b1, box.zmin, box.zmax, ny_);
            break;
        case 3:
            toHalfOpenRange(a0, a1, box.xmin, box.xmax, nx_);
            toHalfOpenRange(b0, b1, box.ymin, box.ymax, ny_);
            break;
        default: return;
        }
    }
    // The array's own lengths bound the walk too, whatever the extents say.
    a1 = std::min<std::int64_t>(a1, lengths_[0]);
    b1 = std::min<std::int64_t>(b1, lengths_[1]);
    c1 = std::min<std::int64_t>(c1, lengths_[2]);
    for (std::int64_t k = c0; k < c1; ++k)
        for (std::int64_t j = b0; j < b1; ++j)
            for (std::int64_t i = a0; i < a1; ++i)
                at(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), static_cast<std::uint32_t>(k)) = value;
}
