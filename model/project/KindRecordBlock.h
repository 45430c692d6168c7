#ifndef QARCORE_MODEL_PROJECT_KINDRECORDBLOCK_H
#define QARCORE_MODEL_PROJECT_KINDRECORDBLOCK_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "smartparts/GORecordPart.h"

// The kind record of an object as the host hands it over before the object
// is made: the object-type code (bytes 0 to 3), four unused bytes, and the
// kind record from byte 8 (at most 800 bytes, beginning with the object's
// identity).
class KindRecordBlock {
public:
    static constexpr std::size_t size = 808;
    static constexpr std::size_t recordOffset = 8;

    KindRecordBlock() = default;
    KindRecordBlock(std::uint32_t typeCode, const KindRecord& record) : typeCode_(typeCode), record_(record) {}

    std::uint32_t getTypeCode() const { return typeCode_; }
    void setTypeCode(std::uint32_t code) { typeCode_ = code; }
    KindRecord& record() { return record_; }
    const KindRecord& record() const { return record_; }

    // Takes exactly `size` bytes (little-endian type word); any other length
    // is refused and leaves the block as it was.
    bool assign(const unsigned char* bytes, std::size_t length) {
        if (!bytes || length != size) return false;
        std::uint32_t code = 0;
        for (int i = 3; i >= 0; --i) code = (code << 8) | bytes[i];
        typeCode_ = code;
        record_.assign(bytes + recordOffset);
        return true;
    }
    // Writes the 808 bytes.
    void copyTo(unsigned char* out) const {
        for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>((typeCode_ >> (8 * i)) & 0xFF);
        std::memset(out + 4, 0, 4);
        std::memcpy(out + recordOffset, record_.data(), KindRecord::size);
    }

private:
    std::uint32_t typeCode_ = 0;
    KindRecord record_;
};

#endif
