#ifndef QARCORE_MODEL_GEOMETRY_RECIRCDEVWORDS_H
#define QARCORE_MODEL_GEOMETRY_RECIRCDEVWORDS_H

#include <cstddef>
#include <cstdint>

// A fixed block of 32-bit words that the recirculation-device attributes
// copy unchanged to and from their exchange records. The holder gives the
// words their meaning; the block only keeps them bit for bit.
template <std::size_t N>
class RecircDevWordsBlock {
public:
    static constexpr std::size_t kWords = N;

    RecircDevWordsBlock() = default;
    explicit RecircDevWordsBlock(const std::uint32_t (&words)[N]) { load(words); }

    void load(const std::uint32_t (&words)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            m_words[i] = words[i];
    }
    void store(std::uint32_t (&words)[N]) const
    {
        for (std::size_t i = 0; i < N; ++i)
            words[i] = m_words[i];
    }

protected:
    std::uint32_t m_words[N] = {};
};

// Words 1, 3 and 5 are single-precision floats, and only they take part in
// the comparison.
class RecircDevWords7 : public RecircDevWordsBlock<7> {
public:
    using RecircDevWordsBlock<7>::RecircDevWordsBlock;
    bool operator==(const RecircDevWords7& other) const;
};

class RecircDevWords8 : public RecircDevWordsBlock<8> {
public:
    using RecircDevWordsBlock<8>::RecircDevWordsBlock;
};

class RecircDevWords9 : public RecircDevWordsBlock<9> {
public:
    using RecircDevWordsBlock<9>::RecircDevWordsBlock;
};

#endif
