#ifndef QARCORE_CORE_RECORDBUFFER_H
#define QARCORE_CORE_RECORDBUFFER_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// An owned plain record of N bytes in the machine's byte order: the set-up
// and control records keep their data in this form and hand it to the host
// byte for byte. Every access names its offset and width; an access that
// would reach past the end reads 0 or writes nothing, so no caller can run
// over a record however its offsets were computed.
template <std::size_t N>
class RecordBuffer {
public:
    static constexpr std::size_t size = N;

    RecordBuffer() { bytes_.fill(0); }

    void clear() { bytes_.fill(0); }

    unsigned char* data() { return bytes_.data(); }
    const unsigned char* data() const { return bytes_.data(); }

    static constexpr bool fits(std::size_t offset, std::size_t width) { return offset <= N && width <= N - offset; }

    std::int32_t getInt32(std::size_t offset) const { return get<std::int32_t>(offset); }
    std::uint32_t getUInt32(std::size_t offset) const { return get<std::uint32_t>(offset); }
    float getFloat(std::size_t offset) const { return get<float>(offset); }
    double getDouble(std::size_t offset) const { return get<double>(offset); }
    std::uint64_t getUInt64(std::size_t offset) const { return get<std::uint64_t>(offset); }

    void setInt32(std::size_t offset, std::int32_t v) { set(offset, v); }
    void setUInt32(std::size_t offset, std::uint32_t v) { set(offset, v); }
    void setFloat(std::size_t offset, float v) { set(offset, v); }
    void setDouble(std::size_t offset, double v) { set(offset, v); }
    void setUInt64(std::size_t offset, std::uint64_t v) { set(offset, v); }

    // Copies at most width - 1 characters of text into the field at offset
    // and zero-fills the rest of the field, so the field is always terminated.
    void setText(std::size_t offset, std::size_t width, const char* text) {
        if (!fits(offset, width) || width == 0) return;
        std::memset(bytes_.data() + offset, 0, width);
        if (!text) return;
        std::size_t n = 0;
        while (n + 1 < width && text[n] != '\0') ++n;
        std::memcpy(bytes_.data() + offset, text, n);
    }

    // Copies the whole record from a buffer of exactly N bytes.
    void assign(const unsigned char* source) {
        if (source) std::memcpy(bytes_.data(), source, N);
    }

    bool operator==(const RecordBuffer& other) const { return bytes_ == other.bytes_; }
    bool operator!=(const RecordBuffer& other) const { return !(*this == other); }

private:
    template <typename T>
    T get(std::size_t offset) const {
        T value{};
        if (fits(offset, sizeof(T))) std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }
    template <typename T>
    void set(std::size_t offset, T value) {
        if (fits(offset, sizeof(T))) std::memcpy(bytes_.data() + offset, &value, sizeof(T));
    }

    std::array<unsigned char, N> bytes_;
};

#endif
