#include "grid/GridEntries.h"

#include <algorithm>

GridEntries::GridEntries(const GridEntries& other) { *this = other; }

GridEntries& GridEntries::operator=(const GridEntries& other)
{
    if (this == &other)
        return *this;
    std::vector<std::unique_ptr<PRJBasePoint>> nodes;
    nodes.reserve(other.size_);
    for (std::size_t i = 0; i < other.size_; ++i)
        nodes.push_back(std::make_unique<PRJBasePoint>(other[i]));
    rebuild(std::move(nodes));
    return *this;
}

void GridEntries::clear()
{
    blocks_.clear();
    sizes_.clear();
    size_ = 0;
    hinted_ = false;
}

void GridEntries::rebuildSizes()
{
    const std::size_t n = blocks_.size();
    sizes_.assign(n + 1, 0);
    for (std::size_t b = 1; b <= n; ++b) {
        sizes_[b] += blocks_[b - 1].size();
        const std::size_t parent = b + (b & (~b + 1));
        if (parent <= n)
            sizes_[parent] += sizes_[b];
    }
    hinted_ = false;
}

void GridEntries::addToSizes(std::size_t block, std::ptrdiff_t delta)
{
    for (std::size_t b = block + 1; b < sizes_.size(); b += b & (~b + 1))
        sizes_[b] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(sizes_[b]) + delta);
    // The hinted block moves along when the change came before it.
    if (hinted_ && hintBlock_ > block)
        hintStart_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(hintStart_) + delta);
}

std::size_t GridEntries::blockOf(std::size_t i, std::size_t& start) const
{
    if (hinted_) {
        if (i >= hintStart_ && i < hintStart_ + blocks_[hintBlock_].size()) {
            start = hintStart_;
            return hintBlock_;
        }
        const std::size_t next = hintStart_ + blocks_[hintBlock_].size();
        if (hintBlock_ + 1 < blocks_.size() && i >= next && i < next + blocks_[hintBlock_ + 1].size()) {
            hintStart_ = start = next;
            return ++hintBlock_;
        }
    }
    // Descend the tree to the last block whose start is at most i.
    const std::size_t n = blocks_.size();
    std::size_t step = 1;
    while (step * 2 <= n)
        step *= 2;
    std::size_t pos = 0;
    std::size_t rest = i;
    for (; step > 0; step /= 2) {
        if (pos + step <= n && sizes_[pos + step] <= rest) {
            pos += step;
            rest -= sizes_[pos];
        }
    }
    start = i - rest;
    hinted_ = true;
    hintBlock_ = pos;
    hintStart_ = start;
    return pos;
}

PRJBasePoint* GridEntries::node(std::size_t i) const
{
    std::size_t start = 0;
    const std::size_t b = blockOf(i, start);
    return blocks_[b][i - start].get();
}

void GridEntries::rebuild(std::vector<std::unique_ptr<PRJBasePoint>> nodes)
{
    blocks_.clear();
    for (std::size_t at = 0; at < nodes.size(); at += blockSize) {
        const std::size_t to = std::min(nodes.size(), at + blockSize);
        blocks_.emplace_back(std::make_move_iterator(nodes.begin() + static_cast<std::ptrdiff_t>(at)),
                             std::make_move_iterator(nodes.begin() + static_cast<std::ptrdiff_t>(to)));
    }
    size_ = nodes.size();
    rebuildSizes();
}

void GridEntries::insertNode(std::size_t i, std::unique_ptr<PRJBasePoint> point)
{
    if (blocks_.empty()) {
        blocks_.emplace_back();
        rebuildSizes();
    }
    std::size_t start = size_;
    std::size_t b = blocks_.size() - 1;
    if (i >= size_)
        start = size_ - blocks_[b].size();
    else
        b = blockOf(i, start);
    Block& block = blocks_[b];
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(i - start), std::move(point));
    ++size_;
    if (block.size() > 2 * blockSize) {
        Block upper(std::make_move_iterator(block.begin() + static_cast<std::ptrdiff_t>(blockSize)),
                    std::make_move_iterator(block.end()));
        block.resize(blockSize);
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b + 1), std::move(upper));
        rebuildSizes();
    } else {
        addToSizes(b, 1);
    }
}

GridEntries::iterator GridEntries::insertNodes(std::size_t i, std::vector<std::unique_ptr<PRJBasePoint>> nodes)
{
    if (nodes.size() <= 4) {
        for (std::size_t k = 0; k < nodes.size(); ++k)
            insertNode(i + k, std::move(nodes[k]));
        return iterator(this, i);
    }
    std::vector<std::unique_ptr<PRJBasePoint>> all;
    all.reserve(size_ + nodes.size());
    for (Block& block : blocks_)
        for (auto& p : block)
            all.push_back(std::move(p));
    all.insert(all.begin() + static_cast<std::ptrdiff_t>(std::min(i, all.size())),
               std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.end()));
    rebuild(std::move(all));
    return iterator(this, i);
}

GridEntries::iterator GridEntries::insert(const_iterator at, const PRJBasePoint& point)
{
    insertNode(at.index(), std::make_unique<PRJBasePoint>(point));
    return iterator(this, at.index());
}

GridEntries::iterator GridEntries::insert(const_iterator at, std::size_t count, const PRJBasePoint& point)
{
    std::vector<std::unique_ptr<PRJBasePoint>> nodes;
    nodes.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        nodes.push_back(std::make_unique<PRJBasePoint>(point));
    return insertNodes(at.index(), std::move(nodes));
}

GridEntries::iterator GridEntries::erase(const_iterator at)
{
    const std::size_t i = at.index();
    if (i >= size_)
        return end();
    std::size_t start = 0;
    const std::size_t b = blockOf(i, start);
    Block& block = blocks_[b];
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(i - start));
    --size_;
    if (block.empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
        rebuildSizes();
    } else {
        addToSizes(b, -1);
    }
    if (blocks_.empty())
        clear();
    return iterator(this, i);
}
