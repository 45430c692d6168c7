#ifndef QARCORE_MODEL_ASSEMBLIES_CHILDORDER_H
#define QARCORE_MODEL_ASSEMBLIES_CHILDORDER_H

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "core/qarserial.h"

class PRJTransfObj;

// The order of a composite's direct children as a balanced tree of subtree
// sizes, beside the child list itself: a child's 1-based position, the child
// at a position, and adding or taking out a child anywhere all cost
// O(log n), so that a container of many thousand children neither renumbers
// its siblings on every removal nor scans them for a position.
//
// Each child also carries the list slot that holds it (so the list unlinks it
// without a scan) and the serial it bore when it came in, through which a
// direct child is found by serial. A serial that changed later is not found
// that way; callers then fall back to walking the list.
class ChildOrder {
public:
    using Slot = std::list<PRJTransfObj*>::iterator;

    ChildOrder() = default;
    ChildOrder(const ChildOrder&) = delete;
    ChildOrder& operator=(const ChildOrder&) = delete;

    std::size_t size() const { return nodes_.size(); }

    // Puts the child at the 1-based position (size() + 1 appends), held in
    // the list slot given, findable by the serial given (exchange order).
    // False, with nothing changed, for a position out of range or a child
    // held already.
    bool insert(std::size_t position, PRJTransfObj* child, Slot slot, const qarserial& serial);
    // Takes the child out; false when it was not held.
    bool erase(const PRJTransfObj* child);
    void clear();

    bool contains(const PRJTransfObj* child) const { return nodes_.count(child) != 0; }
    // 1-based; 0 when the child is not held.
    std::size_t positionOf(const PRJTransfObj* child) const;
    // Null when the position is not from 1 to size().
    PRJTransfObj* at(std::size_t position) const;
    // The list slot of a held child, or of the child at a position; the
    // caller checks that it holds the child or that the position is in range.
    Slot slotOf(const PRJTransfObj* child) const;
    Slot slotAt(std::size_t position) const;
    // The held child that bears the serial now and bore it when it came in;
    // null when none does.
    PRJTransfObj* findBySerial(const qarserial& exchange) const;

private:
    struct Node {
        PRJTransfObj* child = nullptr;
        Slot slot;
        qarserial serial{0, 0, 0, 0};
        Node* left = nullptr;
        Node* right = nullptr;
        Node* up = nullptr;
        std::uint32_t priority = 0;
        std::size_t count = 1;
    };
    struct SerialHash {
        std::size_t operator()(const qarserial& s) const;
    };

    static std::size_t sizeOf(const Node* n) { return n ? n->count : 0; }
    static void pull(Node* n);
    static Node* merge(Node* a, Node* b);
    static void split(Node* t, std::size_t k, Node*& a, Node*& b);
    static std::size_t rank(const Node* n);
    const Node* nodeAt(std::size_t position) const;
    std::uint32_t nextPriority();

    // Node-based containers: a node's address stays put while others come
    // and go, so the tree links point into the map itself.
    std::unordered_map<const PRJTransfObj*, Node> nodes_;
    std::unordered_multimap<qarserial, Node*, SerialHash> bySerial_;
    Node* root_ = nullptr;
    std::uint32_t seed_ = 0x9e3779b9u;
};

#endif
