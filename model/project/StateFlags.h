#ifndef QARCORE_MODEL_PROJECT_STATEFLAGS_H
#define QARCORE_MODEL_PROJECT_STATEFLAGS_H

#include <cstdint>

// A word of five flags (1, 2, 4, 8 and 16) that a project carries for its
// host; the library gives them no meaning of its own.
class StateFlags {
public:
    static constexpr std::uint32_t allFlags = 1u | 2u | 4u | 8u | 16u;

    StateFlags() = default;

    void set(std::uint32_t bits) { value_ |= bits; }
    void clear(std::uint32_t bits) { value_ &= ~bits; }
    void setAll() { value_ = allFlags; }
    void reset() { value_ = 0; }
    // True when any of the bits is set.
    bool test(std::uint32_t bits) const { return (value_ & bits) != 0; }
    std::uint32_t get() const { return value_; }

private:
    std::uint32_t value_ = 0;
};

#endif
