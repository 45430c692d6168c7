#include "solution/MathArray.h"

#include "core/QARBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace RWReplace {

namespace {

std::size_t checkedCount(std::uint32_t n0, std::uint32_t n1, std::uint32_t n2) {
    const std::uint64_t plane = std::uint64_t(n0) * n1;
    if (plane > UINT32_MAX || plane * n2 > UINT32_MAX) throw std::bad_array_new_length();
    return static_cast<std::size_t>(plane * n2);
}

// One axis of an extract: the first source index (from 0) and the count.
struct Span {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// The cells lo..hi (from 1, either order) of an axis of length n; false
// when any of them lies outside the axis.
bool spanOf(int lo, int hi, std::uint32_t n, Span& out) {
    const int low = std::min(lo, hi), high = std::max(lo, hi);
    if (low < 1 || static_cast<std::int64_t>(high) > static_cast<std::int64_t>(n)) return false;
    out.first = static_cast<std::uint32_t>(low - 1);
    out.count = static_cast<std::uint32_t>(high - low + 1);
    return true;
}

// Fields of a grid domain run to tens of megabytes and are made afresh for
// every read. Backed by small pages, such a buffer costs one page fault per
// four kilobytes on first touch, several times the copy of its values;
// laid out on huge-page boundaries and marked for huge pages, it costs one
// per two megabytes. Only buffers made unset, to be filled at once (a field
// read from its file or derived from another), are laid out so: handing a
// huge-page buffer to a file was measured slower than a small-page one, and
// the arrays a caller fills to write them keep the ordinary heap, as do
// smaller buffers.
constexpr std::size_t kHugePage = std::size_t(1) << 21;
constexpr std::size_t kHugeFrom = 2 * kHugePage;

}  // namespace

template <typename T>
void MathArray<T>::Release::operator()(T* p) const {
    if (aligned)
        ::operator delete[](p, std::align_val_t(kHugePage));
    else
        delete[] p;
}

template <typename T>
typename MathArray<T>::Buffer MathArray<T>::allocate(std::size_t count, bool zero) {
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>,
                  "the buffer's elements are never constructed one by one");
    return Buffer(zero ? new T[count]() : new T[count], Release{false});
}

template <typename T>
typename MathArray<T>::Buffer MathArray<T>::allocateUnset(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kHugeFrom)
        return allocate(count, false);
    Buffer buffer(static_cast<T*>(::operator new[](bytes, std::align_val_t(kHugePage))), Release{true});
#ifdef MADV_HUGEPAGE
    // Only a hint: where huge pages are not to be had, small ones serve.
    ::madvise(buffer.get(), bytes, MADV_HUGEPAGE);
#endif
    return buffer;
}

template <typename T>
MathArray<T>::MathArray(std::uint32_t n0, std::uint32_t n1, std::uint32_t n2)
    : data_(allocate(checkedCount(n0, n1, n2), true)),
      strides_{1, n0, n0 * n1},
      lengths_{n0, n1, n2},
      capacity_(checkedCount(n0, n1, n2)) {}

template <typename T>
MathArray<T>::MathArray(std::uint32_t n0, std::uint32_t n1, std::uint32_t n2, Unset)
    : data_(allocateUnset(checkedCount(n0, n1, n2))),
      strides_{1, n0, n0 * n1},
      lengths_{n0, n1, n2},
      capacity_(checkedCount(n0, n1, n2)) {}

template <typename T>
MathArray<T>::MathArray(Empty) : dimensions_(1), data_(allocate(3, true)), capacity_(3) {}

template <typename T>
MathArray<T>::MathArray(const MathArray& other)
    : dimensions_(other.dimensions_), data_(allocate(other.capacity_, false)), capacity_(other.capacity_) {
    std::copy(other.data_.get(), other.data_.get() + capacity_, data_.get());
    std::copy(other.strides_, other.strides_ + 3, strides_);
    std::copy(other.lengths_, other.lengths_ + 3, lengths_);
}

template <typename T>
MathArray<T>::MathArray(MathArray&& other) noexcept
    : dimensions_(other.dimensions_), data_(std::move(other.data_)), capacity_(other.capacity_) {
    std::copy(other.strides_, other.strides_ + 3, strides_);
    std::copy(other.lengths_, other.lengths_ + 3, lengths_);
    other.capacity_ = 0;
}

template <typename T>
MathArray<T>& MathArray<T>::operator=(const MathArray& other) {
    if (this != &other) *this = MathArray(other);
    return *this;
}

template <typename T>
MathArray<T>& MathArray<T>::operator=(MathArray&& other) noexcept {
    if (this == &other) return *this;
    dimensions_ = other.dimensions_;
    data_ = std::move(other.data_);
    capacity_ = other.capacity_;
    std::copy(other.strides_, other.strides_ + 3, strides_);
    std::copy(other.lengths_, other.lengths_ + 3, lengths_);
    other.capacity_ = 0;
    return *this;
}

template <typename T>
MathArray<T>::~MathArray() = default;

template <typename T>
MathArray<T> MathArray<T>::extract(const QARIntBox& box) const {
    if (!box.valid) return MathArray(Empty{});
    Span si, sj, sk;
    if (!spanOf(box.xmin, box.xmax, lengths_[0], si) || !spanOf(box.ymin, box.ymax, lengths_[1], sj) ||
        !spanOf(box.zmin, box.zmax, lengths_[2], sk))
        return MathArray(Empty{});
    if (box.collapsed) {
        // A plane keeps one layer along its normal, at the low bound.
        switch (box.collapseDirection) {
        case 1: si.count = 1; break;
        case 2: sj.count = 1; break;
        case 3: sk.count = 1; break;
        default: return MathArray(Empty{});
        }
    }
    MathArray result(si.count, sj.count, sk.count);
    for (std::uint32_t c = 0; c < sk.count; ++c)
        for (std::uint32_t b = 0; b < sj.count; ++b)
            for (std::uint32_t a = 0; a < si.count; ++a)
                result.at(a, b, c) = at(si.first + a, sj.first + b, sk.first + c);
    return result;
}

template class MathArray<float>;

}  // namespace RWReplace
