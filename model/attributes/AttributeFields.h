#ifndef QARCORE_MODEL_ATTRIBUTES_ATTRIBUTEFIELDS_H
#define QARCORE_MODEL_ATTRIBUTES_ATTRIBUTEFIELDS_H

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/NearlyEqual.h"
#include "core/RecordBuffer.h"

// The fields of an attribute kind as data: one row per member with the
// member's place in the kind's plain exchange record, its width and how two
// attributes compare it. One table per kind drives the record constructor,
// setFromRecord, getRecord and equals, so that the three can never disagree
// about where a member lives.
namespace attributefields {

enum class Width {
    U32,    // 32-bit word
    F32,    // 32-bit float
    F64,    // 64-bit float
    Flag,   // a bool member kept as a word: exactly 1 reads as true, written 1 or 0
    Bytes,  // raw bytes, carried unchanged (size in the row)
};

enum class Compare {
    None,    // carried, never compared (units, carried words)
    Exact,   // equal bit for value; a NaN is never equal
    Nearly,  // the shared nearlyEqual rule on the values widened to double
};

template <class K>
struct Field {
    std::size_t offset;
    Width width;
    Compare compare;
    // The member's address in an attribute (a plain function, so that the
    // tables stay constant data).
    void* (*member)(K&);
    std::size_t size = 0;  // bytes of a Bytes row
};

inline std::size_t widthOf(Width w, std::size_t size) {
    switch (w) {
        case Width::F64: return 8;
        case Width::Bytes: return size;
        default: return 4;
    }
}

// Reads every row from the record; a row that would reach past the record's
// end is skipped, so a short record can never be read past.
template <class K, std::size_t R>
void readFields(K& kind, const Field<K> (&rows)[R], const unsigned char* record, std::size_t length) {
    if (!record) return;
    for (const Field<K>& row : rows) {
        const std::size_t w = widthOf(row.width, row.size);
        if (row.offset > length || w > length - row.offset) continue;
        void* target = row.member(kind);
        const unsigned char* source = record + row.offset;
        if (row.width == Width::Flag) {
            std::uint32_t word;
            std::memcpy(&word, source, 4);
            *static_cast<bool*>(target) = word == 1;
        } else {
            std::memcpy(target, source, w);
        }
    }
}

template <class K, std::size_t R, std::size_t N>
void readFields(K& kind, const Field<K> (&rows)[R], const RecordBuffer<N>& record) {
    readFields(kind, rows, record.data(), N);
}

template <class K, std::size_t R>
void writeFields(const K& kind, const Field<K> (&rows)[R], unsigned char* record, std::size_t length) {
    if (!record) return;
    K& source = const_cast<K&>(kind);  // the rows only read here
    for (const Field<K>& row : rows) {
        const std::size_t w = widthOf(row.width, row.size);
        if (row.offset > length || w > length - row.offset) continue;
        const void* value = row.member(source);
        if (row.width == Width::Flag) {
            const std::uint32_t word = *static_cast<const bool*>(value) ? 1u : 0u;
            std::memcpy(record + row.offset, &word, 4);
        } else {
            std::memcpy(record + row.offset, value, w);
        }
    }
}

template <class K, std::size_t R, std::size_t N>
void writeFields(const K& kind, const Field<K> (&rows)[R], RecordBuffer<N>& record) {
    writeFields(kind, rows, record.data(), N);
}

// True when every compared row agrees, false at the first that does not.
template <class K, std::size_t R>
bool equalFields(const K& a, const K& b, const Field<K> (&rows)[R]) {
    K& x = const_cast<K&>(a);
    K& y = const_cast<K&>(b);
    for (const Field<K>& row : rows) {
        if (row.compare == Compare::None) continue;
        const void* p = row.member(x);
        const void* q = row.member(y);
        double u = 0.0, v = 0.0;
        switch (row.width) {
            case Width::U32:
                if (*static_cast<const std::uint32_t*>(p) != *static_cast<const std::uint32_t*>(q)) return false;
                continue;
            case Width::Flag:
                if (*static_cast<const bool*>(p) != *static_cast<const bool*>(q)) return false;
                continue;
            case Width::Bytes:
                if (std::memcmp(p, q, row.size) != 0) return false;
                continue;
            case Width::F32:
                u = *static_cast<const float*>(p);
                v = *static_cast<const float*>(q);
                break;
            case Width::F64:
                u = *static_cast<const double*>(p);
                v = *static_cast<const double*>(q);
                break;
        }
        if (row.compare == Compare::Exact ? !(u == v) : !nearlyEqual(u, v)) return false;
    }
    return true;
}

// A sheet's double as the float a member keeps: a value beyond float's
// range becomes the largest float of its sign instead of an undefined
// conversion; NaN stays NaN.
inline float narrow(double value) {
    if (std::isnan(value)) return static_cast<float>(value);
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

// Copies a record handed in as bytes into the kind's fixed record; a
// shorter buffer is refused and leaves the record as it was.
template <std::size_t N>
bool loadRecord(RecordBuffer<N>& record, const unsigned char* bytes, std::size_t length) {
    if (!bytes || length < N) return false;
    record.assign(bytes);
    return true;
}

}  // namespace attributefields

// Row helpers: the member's address for a table row.
#define QAR_FIELD(Kind, expr) [](Kind& k) -> void* { return &(k.expr); }

#endif
