/*
 * Compares two word blocks by the numeric value of their float words.
 */
#include "model/geometry/RecircDevWords.h"

#include <cstring>
#include <initializer_list>

namespace {

float asFloat(std::uint32_t word)
{
    float f;
    std::memcpy(&f, &word, sizeof f);
    return f;
}

} // namespace

bool RecircDevWords7::operator==(const RecircDevWords7& other) const
{
    // As floats, 0.0 equals -0.0, and a NaN word makes a block unequal even to itself.
    for (std::size_t i : {1u, 3u, 5u})
        if (!(asFloat(m_words[i]) == asFloat(other.m_words[i])))
            return false;
    return true;
}
