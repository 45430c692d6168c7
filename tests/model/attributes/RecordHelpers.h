/*
 * Builds framed byte records for attribute tests and reads back the first serial word, by which
 * the tests tell serials apart.
 */
#ifndef QARCORE_TESTS_MODEL_ATTRIBUTES_RECORDHELPERS_H
#define QARCORE_TESTS_MODEL_ATTRIBUTES_RECORDHELPERS_H

#include <cstdint>
#include <cstring>

#include "model/entity/PRJEntity.h"
#include "core/RecordBuffer.h"

// A record frame with a serial (exchange order, index first) and a name.
template <std::size_t N>
RecordBuffer<N> framedRecord(std::uint32_t index, const char* name, std::uint32_t status = 0) {
    // N must be at least 60, because the status word written last occupies bytes 56 to 59.
    RecordBuffer<N> r;
    r.setUInt32(0, index);
    r.setUInt32(4, 0x11);
    r.setUInt32(8, 0x22);
    r.setUInt32(12, 0x33);
    r.setText(16, 33, name);
    r.setUInt32(56, status);
    return r;
}

inline std::uint32_t serialIndex(const PRJEntity& e) {
    qarserial s;
    e.getSerial(s);
    std::uint32_t w[4];
    std::memcpy(w, &s, sizeof w);
    return w[0];
}

#endif
