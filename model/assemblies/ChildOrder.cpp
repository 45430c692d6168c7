/*
 * Keeps children in a sequence where inserting, erasing and finding a position all avoid a pass
 * over the siblings. The nodes live in nodes_, keyed by child, while the tree links and bySerial_
 * only point at them. Changes cut the tree with split and join it with merge; the subtree counts
 * kept by pull turn a node into its position and back. Positions start at 1.
 */
#include "model/assemblies/ChildOrder.h"

#include "model/objects/PRJTransfObj.h"

// A tree of random priorities (each node's above its children's) stays
// balanced in expectation whatever the order of insertions, so the
// recursions below go about 2 log n deep.

std::size_t ChildOrder::SerialHash::operator()(const qarserial& s) const {
    std::size_t h = s.index();
    h = h * 1000003u ^ s.seconds();
    h = h * 1000003u ^ s.userId();
    h = h * 1000003u ^ s.machineId();
    return h;
}

// A zero seed would stay zero, giving every node the same priority and the tree no balance.
std::uint32_t ChildOrder::nextPriority() {
    // xorshift32: cheap, and never 0 from a nonzero seed.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
}

// Needs correct counts in both children, so it runs from the bottom up. The node's own up link is
// left to whoever attaches it.
void ChildOrder::pull(Node* n) {
    n->count = 1 + sizeOf(n->left) + sizeOf(n->right);
    if (n->left) n->left->up = n;
    if (n->right) n->right->up = n;
}

// All of a comes before all of b. The higher priority becomes the root, which keeps the order of
// priorities; the root's up link is not set here.
ChildOrder::Node* ChildOrder::merge(Node* a, Node* b) {
    if (!a) return b;
    if (!b) return a;
    if (a->priority > b->priority) {
        a->right = merge(a->right, b);
        pull(a);
        return a;
    }
    b->left = merge(a, b->left);
    pull(b);
    return b;
}

// The first k nodes of t into a, the rest into b.
void ChildOrder::split(Node* t, std::size_t k, Node*& a, Node*& b) {
    if (!t) {
        a = b = nullptr;
        return;
    }
    // The root belongs to the first part when fewer than k nodes precede it. With k = 5 and 2
    // nodes on the left, 3 are taken and 2 more come from the right.
    if (sizeOf(t->left) < k) {
        Node* right = t->right;
        split(right, k - sizeOf(t->left) - 1, t->right, b);
        pull(t);
        a = t;
    } else {
        Node* left = t->left;
        split(left, k, a, t->left);
        pull(t);
        b = t;
    }
    // Both parts are now roots; an old up link would lead rank out of its tree.
    if (a) a->up = nullptr;
    if (b) b->up = nullptr;
}

// Climbing from a right child adds the parent and its left subtree. A node with 2 on its left has
// rank 3; as right child of a root with 1 on its left, 3 + 2 = 5.
std::size_t ChildOrder::rank(const Node* n) {
    std::size_t r = sizeOf(n->left) + 1;
    for (; n->up; n = n->up)
        if (n == n->up->right) r += sizeOf(n->up->left) + 1;
    return r;
}

// Position size + 1 appends. A null child, a position out of range or a child already held is
// refused before anything changes.
bool ChildOrder::insert(std::size_t position, PRJTransfObj* child, Slot slot, const qarserial& serial) {
    if (!child || position < 1 || position > nodes_.size() + 1) return false;
    auto made = nodes_.emplace(child, Node{});
    if (!made.second) return false;
    Node* node = &made.first->second;
    node->child = child;
    node->slot = slot;
    node->serial = serial;
    node->priority = nextPriority();
    bySerial_.emplace(serial, node);
    Node* before = nullptr;
    Node* after = nullptr;
    split(root_, position - 1, before, after);
    root_ = merge(merge(before, node), after);
    root_->up = nullptr;
    return true;
}

bool ChildOrder::erase(const PRJTransfObj* child) {
    auto found = nodes_.find(child);
    if (found == nodes_.end()) return false;
    Node* node = &found->second;
    // Taken before the cuts, while the up links still reach the root.
    const std::size_t position = rank(node);
    Node* before = nullptr;
    Node* rest = nullptr;
    Node* self = nullptr;
    Node* after = nullptr;
    split(root_, position - 1, before, rest);
    split(rest, 1, self, after);
    root_ = merge(before, after);
    if (root_) root_->up = nullptr;
    // Several nodes may share a serial, so only the entry pointing at this node goes.
    auto range = bySerial_.equal_range(node->serial);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == node) {
            bySerial_.erase(it);
            break;
        }
    }
    // Last, because this destroys the node whose serial was used just above.
    nodes_.erase(found);
    return true;
}

void ChildOrder::clear() {
    bySerial_.clear();
    nodes_.clear();
    root_ = nullptr;
}

// 0 means the child is not held.
std::size_t ChildOrder::positionOf(const PRJTransfObj* child) const {
    auto found = nodes_.find(child);
    return found == nodes_.end() ? 0 : rank(&found->second);
}

const ChildOrder::Node* ChildOrder::nodeAt(std::size_t position) const {
    if (position < 1 || position > nodes_.size()) return nullptr;
    const Node* n = root_;
    while (n) {
        const std::size_t left = sizeOf(n->left);
        if (position <= left) {
            n = n->left;
        } else if (position == left + 1) {
            return n;
        } else {
            // Skips the left subtree and this node: position 5 with 2 on the left becomes position
            // 2 on the right.
            position -= left + 1;
            n = n->right;
        }
    }
    return nullptr;
}

PRJTransfObj* ChildOrder::at(std::size_t position) const {
    const Node* n = nodeAt(position);
    return n ? n->child : nullptr;
}

// The child must be held; at throws otherwise.
ChildOrder::Slot ChildOrder::slotOf(const PRJTransfObj* child) const { return nodes_.at(child).slot; }

// The position must lie between 1 and the number of children.
ChildOrder::Slot ChildOrder::slotAt(std::size_t position) const { return nodeAt(position)->slot; }

// The index goes by the serial given at insertion; the child itself must still confirm it through
// hasSerial.
PRJTransfObj* ChildOrder::findBySerial(const qarserial& exchange) const {
    auto range = bySerial_.equal_range(exchange);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->child->hasSerial(exchange)) return it->second->child;
    return nullptr;
}
