#ifndef QARCORE_MODEL_OBJECTS_PLAINRECORD_H
#define QARCORE_MODEL_OBJECTS_PLAINRECORD_H

#include <cstddef>
#include <cstdint>

// A read-only, bounded view of a plain exchange record: the fixed-layout,
// little-endian record through which the project imports and exports an
// object. Fields that lie beyond the bytes given read as 0, so a truncated
// record can never be read past its end.
class PlainRecord {
public:
    PlainRecord(const unsigned char* bytes, std::size_t length) : data(bytes), size(bytes ? length : 0) {}

    std::size_t length() const { return size; }
    bool has(std::size_t offset, std::size_t width) const { return offset <= size && width <= size - offset; }

    std::uint32_t getUInt32(std::size_t offset) const;
    std::int32_t getInt32(std::size_t offset) const { return static_cast<std::int32_t>(getUInt32(offset)); }
    float getFloat(std::size_t offset) const;

    // The four serial words at the head of the record, in the record's
    // (exchange) order: index, seconds, user id, machine id.
    void getSerialWords(std::uint32_t words[4]) const;

private:
    const unsigned char* data;
    std::size_t size;
};

#endif
