/*
 * Keeps a sequence of individually allocated points in consecutive blocks, with a parallel table
 * of each block's first index. Reads find the block through that table; small edits change one
 * block and then renumber the blocks after it, while larger insertions and copies lay out all
 * blocks anew. Edits move only the owning pointers, so surviving points stay at their addresses.
 * Between calls no block is empty, and the start table must match the block sizes before the next
 * lookup.
 */
#include "grid/GridEntries.h"

#include <algorithm>

GridEntries::GridEntries(const GridEntries& other) { *this = other; }

GridEntries& GridEntries::operator=(const GridEntries& other)
{
    // Every point is copied before the old content is dropped, so a copy that throws leaves this
    // list as it was.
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
    starts_.clear();
    size_ = 0;
    hint_ = 0;
}

// Tries the last block used, then its successor, which covers forward scans, and otherwise
// searches the starts. The hint may be stale after an edit, so its bounds are checked first. The
// list must not be empty.
std::size_t GridEntries::blockOf(std::size_t i) const
{
    if (hint_ < blocks_.size() && i >= starts_[hint_] && i < starts_[hint_] + blocks_[hint_].size())
        return hint_;
    if (hint_ + 1 < blocks_.size() && i >= starts_[hint_ + 1] && i < starts_[hint_ + 1] + blocks_[hint_ + 1].size())
        return hint_ = hint_ + 1;
    // With starts 0, 512, 1024 and i = 600, the first start above i is at position 2, so the block
    // is 1.
    const auto above = std::upper_bound(starts_.begin(), starts_.end(), i);
    hint_ = static_cast<std::size_t>(above - starts_.begin()) - 1;
    return hint_;
}

PRJBasePoint* GridEntries::node(std::size_t i) const
{
    const std::size_t b = blockOf(i);
    return blocks_[b][i - starts_[b]].get();
}

void GridEntries::renumberFrom(std::size_t block)
{
    std::size_t start = block == 0 ? 0 : starts_[block - 1] + blocks_[block - 1].size();
    for (std::size_t b = block; b < blocks_.size(); ++b) {
        starts_[b] = start;
        start += blocks_[b].size();
    }
    size_ = start;
}

// 1200 nodes give blocks of 512, 512 and 176, starting at 0, 512 and 1024.
void GridEntries::rebuild(std::vector<std::unique_ptr<PRJBasePoint>> nodes)
{
    clear();
    for (std::size_t at = 0; at < nodes.size(); at += blockSize) {
        const std::size_t to = std::min(nodes.size(), at + blockSize);
        blocks_.emplace_back(std::make_move_iterator(nodes.begin() + static_cast<std::ptrdiff_t>(at)),
                             std::make_move_iterator(nodes.begin() + static_cast<std::ptrdiff_t>(to)));
        starts_.push_back(at);
    }
    size_ = nodes.size();
}

void GridEntries::insertNode(std::size_t i, std::unique_ptr<PRJBasePoint> point)
{
    if (blocks_.empty()) {
        blocks_.emplace_back();
        starts_.push_back(0);
    }
    // An append goes into the last block, since no block contains index size_ yet.
    const std::size_t b = i >= size_ ? blocks_.size() - 1 : blockOf(i);
    Block& block = blocks_[b];
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(i - starts_[b]), std::move(point));
    // The 1025th node splits the block into 512 and 513; the 0 put into starts_ is a placeholder
    // until renumberFrom runs.
    if (block.size() > 2 * blockSize) {
        Block upper(std::make_move_iterator(block.begin() + static_cast<std::ptrdiff_t>(blockSize)),
                    std::make_move_iterator(block.end()));
        block.resize(blockSize);
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b + 1), std::move(upper));
        starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(b + 1), 0);
    }
    renumberFrom(b);
}

GridEntries::iterator GridEntries::insertNodes(std::size_t i, std::vector<std::unique_ptr<PRJBasePoint>> nodes)
{
    // Each single insertion renumbers the later blocks, so larger batches are merged in one pass
    // instead.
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
    const std::size_t b = blockOf(i);
    Block& block = blocks_[b];
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(i - starts_[b]));
    // An empty block would share its start with the next one and blur the search by start.
    if (block.empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
        starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(b));
        hint_ = 0;
    }
    if (blocks_.empty())
        clear();
    else
        renumberFrom(std::min(b, blocks_.size() - 1));
    return iterator(this, i);
}
