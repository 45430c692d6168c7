#ifndef QARCORE_GRID_GRIDENTRIES_H
#define QARCORE_GRID_GRIDENTRIES_H

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "grid/PRJBasePoint.h"

// The points of a grid list in their order. Each point lives in a node of
// its own, so a point keeps its address while others are inserted or
// removed around it (grid spaces hold pointers to the points of the lists
// they are built from). The nodes are kept in blocks of bounded size with
// the index at which each block starts, so that access by index, insertion
// and removal stay cheap for lists of hundreds of thousands of points.
class GridEntries {
public:
    template <class Owner, class Ref>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = PRJBasePoint;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<Ref>*;
        using reference = Ref;

        Iterator() = default;
        Iterator(Owner* owner, std::size_t index) : owner_(owner), index_(index) {}
        template <class O, class R>
        Iterator(const Iterator<O, R>& other) : owner_(other.owner()), index_(other.index()) {}

        Ref operator*() const { return (*owner_)[index_]; }
        pointer operator->() const { return &(*owner_)[index_]; }
        Ref operator[](difference_type n) const { return (*owner_)[index_ + n]; }
        Iterator& operator++() { ++index_; return *this; }
        Iterator operator++(int) { Iterator t = *this; ++index_; return t; }
        Iterator& operator--() { --index_; return *this; }
        Iterator operator--(int) { Iterator t = *this; --index_; return t; }
        Iterator& operator+=(difference_type n) { index_ += n; return *this; }
        Iterator& operator-=(difference_type n) { index_ -= n; return *this; }
        Iterator operator+(difference_type n) const { return Iterator(owner_, index_ + n); }
        Iterator operator-(difference_type n) const { return Iterator(owner_, index_ - n); }
        friend Iterator operator+(difference_type n, const Iterator& it) { return it + n; }
        difference_type operator-(const Iterator& other) const
        {
            return static_cast<difference_type>(index_) - static_cast<difference_type>(other.index_);
        }
        bool operator==(const Iterator& o) const { return index_ == o.index_; }
        bool operator!=(const Iterator& o) const { return index_ != o.index_; }
        bool operator<(const Iterator& o) const { return index_ < o.index_; }
        bool operator>(const Iterator& o) const { return index_ > o.index_; }
        bool operator<=(const Iterator& o) const { return index_ <= o.index_; }
        bool operator>=(const Iterator& o) const { return index_ >= o.index_; }

        Owner* owner() const { return owner_; }
        std::size_t index() const { return index_; }

    private:
        Owner* owner_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = Iterator<GridEntries, PRJBasePoint&>;
    using const_iterator = Iterator<const GridEntries, const PRJBasePoint&>;

    GridEntries() = default;
    GridEntries(const GridEntries& other);
    GridEntries& operator=(const GridEntries& other);
    GridEntries(GridEntries&&) noexcept = default;
    GridEntries& operator=(GridEntries&&) noexcept = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void reserve(std::size_t) {}
    void clear();

    PRJBasePoint& operator[](std::size_t i) { return *node(i); }
    const PRJBasePoint& operator[](std::size_t i) const { return *node(i); }
    PRJBasePoint& front() { return (*this)[0]; }
    const PRJBasePoint& front() const { return (*this)[0]; }
    PRJBasePoint& back() { return (*this)[size_ - 1]; }
    const PRJBasePoint& back() const { return (*this)[size_ - 1]; }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, size_); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

    template <class... Args>
    void emplace_back(Args&&... args)
    {
        insertNode(size_, std::make_unique<PRJBasePoint>(std::forward<Args>(args)...));
    }
    void push_back(const PRJBasePoint& point) { insertNode(size_, std::make_unique<PRJBasePoint>(point)); }
    iterator insert(const_iterator at, const PRJBasePoint& point);
    iterator insert(const_iterator at, std::size_t count, const PRJBasePoint& point);
    template <class It>
    iterator insert(const_iterator at, It first, It last)
    {
        std::vector<std::unique_ptr<PRJBasePoint>> nodes;
        for (; first != last; ++first)
            nodes.push_back(std::make_unique<PRJBasePoint>(*first));
        return insertNodes(at.index(), std::move(nodes));
    }
    iterator erase(const_iterator at);

private:
    using Block = std::vector<std::unique_ptr<PRJBasePoint>>;
    static constexpr std::size_t blockSize = 512;

    PRJBasePoint* node(std::size_t i) const;
    std::size_t blockOf(std::size_t i) const;
    void insertNode(std::size_t i, std::unique_ptr<PRJBasePoint> point);
    iterator insertNodes(std::size_t i, std::vector<std::unique_ptr<PRJBasePoint>> nodes);
    void renumberFrom(std::size_t block);
    void rebuild(std::vector<std::unique_ptr<PRJBasePoint>> nodes);

    std::vector<Block> blocks_;
    // The index of each block's first point.
    std::vector<std::size_t> starts_;
    std::size_t size_ = 0;
    // The block of the last access: scans in order stay in one block.
    mutable std::size_t hint_ = 0;
};

#endif
