#ifndef QARCORE_SOLUTION_PSDARRAY_H
#define QARCORE_SOLUTION_PSDARRAY_H

#include <cstdint>

#include "solution/MathArray.h"

class QARIntBox;
class SysFile;

// A float array of the solution directory with its readers and writers.
// Whether the open file was opened in binary or text form decides the form:
// binary moves the buffer as it is stored (first index fastest) in one call;
// text writes " %13.4e | " per value, first index outermost, a line feed
// after every eighth value. The byte-order word in front of the values of a
// solution file belongs to the callers.
class PSDArray : public RWReplace::MathArray<float> {
public:
    PSDArray();
    explicit PSDArray(std::uint32_t n);
    PSDArray(std::uint32_t nx, std::uint32_t ny, std::uint32_t nz);
    PSDArray(std::uint32_t nx, std::uint32_t ny, std::uint32_t nz, Unset);
    ~PSDArray() override;

    std::uint32_t size() const { return size_; }
    void fill(float value);
    // Copies as many leading elements as both arrays hold.
    void copyValues(const PSDArray& source);

    // The answers say whether every value went or came; a short file leaves
    // the elements not read as they were.
    bool write(SysFile& file) const;
    // Binary files only: each value's four bytes reversed.
    bool writeSwapped(SysFile& file) const;
    bool read(SysFile& file);
    bool readSwapped(SysFile& file);
    // Plane k (from 1) of a file of planes that follow a 4-byte word.
    bool readStep(SysFile& file, const int& k);
    bool readStepSwapped(SysFile& file, const int& k);
    // For an array made Unset, from a binary file: the whole array (k 0) or
    // plane k, reversed when swapped. Answer and values are those that
    // read, readSwapped, readStep or readStepSwapped give an array of
    // zeros: whatever the file does not reach is zero.
    bool readIntoUnset(SysFile& file, bool swapped, int k);

    // Reverses the four bytes of the first count values of the buffer.
    static void swapBytes(float* values, std::size_t count);
    // The first count values of from, each with its four bytes reversed,
    // into to: another buffer of that many values, or from itself.
    static void copyReversed(const float* from, float* to, std::size_t count);

private:
    bool readText(SysFile& file);
    // The binary values from the file's position; with clearRest the bytes
    // the file does not reach are zeroed (before any reversal).
    bool readPlainValues(SysFile& file, bool clearRest);
    bool readSwappedValues(SysFile& file, bool clearRest);
    bool readTextStep(SysFile& file, int k);

    std::uint32_t size_;
};

// A field of a grid domain: an array with its extents and a location code
// (3 cells or a plane normal to z, 1 a plane normal to x, 2 normal to y).
class PSDField : public PSDArray {
public:
    PSDField();
    PSDField(std::uint32_t n, std::int32_t tag);
    // A plane of nx by ny values.
    struct Plane {};
    PSDField(Plane, std::uint32_t nx, std::uint32_t ny, std::uint32_t location);
    PSDField(Plane, std::uint32_t nx, std::uint32_t ny, std::uint32_t location, Unset);
    PSDField(std::uint32_t nx, std::uint32_t ny, std::uint32_t nz);
    PSDField(std::uint32_t nx, std::uint32_t ny, std::uint32_t nz, Unset);
    ~PSDField() override;

    // Assigns the value to the cells of a box (bounds from 1, inclusive),
    // clipped to the field: nothing outside it is ever written.
    void fillBox(float value, const QARIntBox& box);
    std::uint32_t location() const { return location_; }
    std::int32_t tag() const { return tag_; }
    void setTag(std::int32_t tag) { tag_ = tag; }
    std::uint32_t extents(std::uint32_t& nx, std::uint32_t& ny, std::uint32_t& nz) const;
    std::uint32_t nx() const { return nx_; }
    std::uint32_t ny() const { return ny_; }
    std::uint32_t nz() const { return nz_; }
    float& value(std::uint32_t i, std::uint32_t j, std::uint32_t k) { return at(i, j, k); }
    float value(std::uint32_t i, std::uint32_t j, std::uint32_t k) const { return at(i, j, k); }

    // The inclusive cell bounds low..high (from 1) as indices from 0 with
    // the end excluded, clipped to 0..extent; low 0 starts at 0.
    static std::uint32_t toHalfOpenRange(std::int64_t& start, std::int64_t& end, int low, int high,
                                         std::uint32_t extent);

    // True when extents of that size can be held (each at least 1, their
    // product within 32 bits).
    static bool fits(std::int64_t nx, std::int64_t ny, std::int64_t nz);

private:
    std::uint32_t location_ = 3;
    std::int32_t tag_ = 0;
    std::uint32_t nx_ = 1, ny_ = 1, nz_ = 1;
};

#endif
