#ifndef QARCORE_MODEL_ATTRIBUTES_ATTRIBUTERECORD_H
#define QARCORE_MODEL_ATTRIBUTES_ATTRIBUTERECORD_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/RecordBuffer.h"

// The envelope in which the project exchanges one attribute: its type code,
// its status word and, from byte 8, the kind's plain exchange record. Bytes
// past the kind's record are left as they were, so one envelope can carry
// the records of kinds of any length up to 480 bytes.
class AttributeRecord : public RecordBuffer<488> {
public:
    static constexpr std::size_t typeOffset = 0;
    static constexpr std::size_t statusOffset = 4;
    static constexpr std::size_t kindOffset = 8;
    static constexpr std::size_t kindCapacity = 480;

    std::uint32_t getTypeCode() const { return getUInt32(typeOffset); }
    std::uint32_t getStatusWord() const { return getUInt32(statusOffset); }

    // Writes the type, the status and the kind's record; the bytes after it
    // stay as they were.
    template <std::size_t N>
    void put(std::uint32_t type, std::uint32_t status, const RecordBuffer<N>& kindRecord) {
        static_assert(N <= kindCapacity, "a kind's record fits the envelope");
        setUInt32(typeOffset, type);
        setUInt32(statusOffset, status);
        std::memcpy(data() + kindOffset, kindRecord.data(), N);
    }
    // The kind's record as the envelope carries it.
    template <std::size_t N>
    void get(RecordBuffer<N>& kindRecord) const {
        static_assert(N <= kindCapacity, "a kind's record fits the envelope");
        kindRecord.assign(data() + kindOffset);
    }
};

#endif
