#ifndef QARCORE_SOLUTION_MATHARRAY_H
#define QARCORE_SOLUTION_MATHARRAY_H

#include <cstddef>
#include <cstdint>
#include <memory>

class QARIntBox;

namespace RWReplace {

// A dense array with three indices and a stride per index; element (i, j, k)
// (from 0) is data[i*stride0 + j*stride1 + k*stride2]. Used with float only.
template <typename T>
class MathArray {
public:
    // lengths (n0, n1, n2) with the first index fastest. Counts whose
    // product does not fit 32 bits are refused with std::bad_array_new_length.
    MathArray(std::uint32_t n0, std::uint32_t n1, std::uint32_t n2);
    // The same with the elements left unset, for a buffer that is filled
    // at once (a field read from its file or derived from another).
    struct Unset {};
    MathArray(std::uint32_t n0, std::uint32_t n1, std::uint32_t n2, Unset);
    MathArray(const MathArray& other);
    MathArray(MathArray&& other) noexcept;
    MathArray& operator=(const MathArray& other);
    MathArray& operator=(MathArray&& other) noexcept;
    virtual ~MathArray();

    // The elements of a box of cells (bounds from 1, inclusive). A box that
    // is not set, reaches below cell 1 or beyond the array, or a plane with
    // a normal axis outside 1..3, gives the empty result: one dimension,
    // lengths and strides 1, three unset values. An axis whose low bound
    // exceeds its high bound is taken from the high bound upwards.
    MathArray extract(const QARIntBox& box) const;

    std::uint32_t dimensionCount() const { return dimensions_; }
    std::uint32_t length(int axis) const { return lengths_[axis]; }
    std::uint32_t stride(int axis) const { return strides_[axis]; }
    // The number of elements the buffer holds.
    std::size_t elementCount() const { return capacity_; }
    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }
    T& at(std::uint32_t i, std::uint32_t j, std::uint32_t k) {
        return data_[i * strides_[0] + j * strides_[1] + std::size_t(k) * strides_[2]];
    }
    const T& at(std::uint32_t i, std::uint32_t j, std::uint32_t k) const {
        return data_[i * strides_[0] + j * strides_[1] + std::size_t(k) * strides_[2]];
    }

protected:
    // The empty result of extract.
    struct Empty {};
    explicit MathArray(Empty);

    // Large unset buffers are laid out on huge-page boundaries (see
    // allocateUnset), so they go back the way they came.
    struct Release {
        bool aligned = false;
        void operator()(T* p) const;
    };
    using Buffer = std::unique_ptr<T[], Release>;
    // A buffer of count elements, all zero when zero is set.
    static Buffer allocate(std::size_t count, bool zero);
    // A buffer of count unset elements, to be filled at once.
    static Buffer allocateUnset(std::size_t count);

    std::uint32_t dimensions_ = 3;
    Buffer data_;
    std::uint32_t strides_[3] = {1, 1, 1};
    std::uint32_t lengths_[3] = {1, 1, 1};
    std::size_t capacity_ = 0;
};

extern template class MathArray<float>;

}  // namespace RWReplace

#endif
