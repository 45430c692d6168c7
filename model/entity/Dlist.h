#ifndef QARCORE_MODEL_ENTITY_DLIST_H
#define QARCORE_MODEL_ENTITY_DLIST_H

#include <cstdint>
#include <memory>

// The library's doubly linked list: a ring of nodes, each owning one item,
// with a cursor that the last append, search, step or change leaves on a
// node. The ring keeps no count (count walks it) and items keep the order in
// which they were appended.
//
// Two kinds of user share it. Owners of heavy items (grid patches) append
// and unlink items by pointer and walk with the cursor. Lists of values
// (serials of chosen objects) use the value operations, which compare items
// with ==, and carry a tag saying what the list holds: a value added under
// another tag starts the list afresh.
template <class T>
class Dlist {
public:
    // The tag of a fresh or cleared list.
    static constexpr std::uint32_t kDefaultTag = 19;

    Dlist() = default;
    // Deletes every item and node, from the tail back to the head.
    virtual ~Dlist() { freeAll(); }

    // Copies go through copyTo, which says what happens to the target.
    Dlist(const Dlist&) = delete;
    Dlist& operator=(const Dlist&) = delete;

    bool isEmpty() const { return head_ == nullptr; }

    // --- items by pointer -------------------------------------------------

    // The item becomes the tail; the cursor moves to it. A null item is not
    // stored: every node of the ring holds an item.
    void append(std::unique_ptr<T> item)
    {
        if (!item)
            return;
        Node* node = new Node{std::move(item), nullptr, nullptr};
        if (!head_) {
            node->next = node->prev = node;
            head_ = node;
        } else {
            Node* tail = head_->prev;
            node->prev = tail;
            node->next = head_;
            tail->next = node;
            head_->prev = node;
        }
        cursor_ = node;
    }

    // Puts the cursor on the head; the head's item or null.
    T* toHead()
    {
        cursor_ = head_;
        return current();
    }
    // Moves the cursor to the next node and returns its item; on the tail
    // the walk ends: null, and the cursor stays on the tail.
    T* step()
    {
        if (!cursor_ || cursor_ == head_->prev)
            return nullptr;
        cursor_ = cursor_->next;
        return current();
    }
    // The item under the cursor, or null.
    T* current() const { return cursor_ ? cursor_->item.get() : nullptr; }

    // Takes the node under the cursor out of the ring and hands its item
    // back. The cursor moves to the next node, or to the previous one when
    // the tail left; the list of one node becomes empty.
    std::unique_ptr<T> unlinkCursor()
    {
        if (!cursor_)
            return nullptr;
        Node* node = cursor_;
        std::unique_ptr<T> item = std::move(node->item);
        if (node->next == node) {
            head_ = cursor_ = nullptr;
        } else {
            const bool wasTail = node == head_->prev;
            node->prev->next = node->next;
            node->next->prev = node->prev;
            if (node == head_)
                head_ = node->next;
            cursor_ = wasTail ? node->prev : node->next;
        }
        delete node;
        return item;
    }

    // Puts the item between the cursor's node and the next one; the cursor
    // stays. In an empty list the item becomes head and cursor.
    void insertAfterCursor(std::unique_ptr<T> item)
    {
        if (!item)
            return;
        if (!cursor_) {
            if (!head_) {
                append(std::move(item));
                return;
            }
            cursor_ = head_->prev;
        }
        Node* node = new Node{std::move(item), cursor_->next, cursor_};
        cursor_->next->prev = node;
        cursor_->next = node;
    }

    // --- values -------------------------------------------------------------

    // Frees every element; the tag goes back to the default.
    void clear()
    {
        freeAll();
        tag_ = kDefaultTag;
        atEnd_ = true;
    }

    std::uint32_t getTag() const { return tag_; }

    // Under another tag the list is emptied, takes the tag and the value: 1.
    // Under the same tag a value already present changes nothing: 0; else it
    // is appended: 1.
    int add(const T& value, std::uint32_t tag)
    {
        if (tag != tag_) {
            restart(tag);
        } else if (contains(value)) {
            return 0;
        }
        append(std::make_unique<T>(value));
        return 1;
    }

    // Under another tag the list is emptied, takes the tag and the value: 2.
    // Under the same tag a present value is removed: 1; an absent one is
    // appended: 0.
    int toggle(const T& value, std::uint32_t tag)
    {
        if (tag != tag_) {
            restart(tag);
            append(std::make_unique<T>(value));
            return 2;
        }
        if (remove(value))
            return 1;
        append(std::make_unique<T>(value));
        return 0;
    }

    // Removes the first equal element: 1; 0 when there is none.
    int remove(const T& value)
    {
        Node* node = find(value);
        if (!node)
            return 0;
        cursor_ = node;
        unlinkCursor();
        return 1;
    }

    bool contains(const T& value) const { return find(value) != nullptr; }

    int count() const
    {
        int n = 0;
        if (head_) {
            const Node* node = head_;
            do {
                ++n;
                node = node->next;
            } while (node != head_);
        }
        return n;
    }

    // Copies the last element into value and puts the cursor on it; false,
    // and value untouched, for an empty list.
    bool last(T& value)
    {
        if (!head_)
            return false;
        cursor_ = head_->prev;
        value = *cursor_->item;
        return true;
    }

    // Empties the target and appends copies of this list's elements in
    // order; the target's walk starts at its first element. Tags stay.
    void copyTo(Dlist& target) const
    {
        if (&target == this)
            return;
        target.freeAll();
        if (head_) {
            const Node* node = head_;
            do {
                target.append(std::make_unique<T>(*node->item));
                node = node->next;
            } while (node != head_);
        }
        target.rewind();
    }

    // Calls f with each element in list order, leaving cursor and at-end
    // flag alone, so that a list handed in for reading stays as it was.
    template <class F>
    void forEach(F&& f) const
    {
        if (!head_)
            return;
        const Node* node = head_;
        do {
            f(static_cast<const T&>(*node->item));
            node = node->next;
        } while (node != head_);
    }

    // --- reading one element after the other ------------------------------

    // Starts a reading at the first element; at end at once when empty.
    void rewind()
    {
        cursor_ = head_;
        atEnd_ = head_ == nullptr;
    }
    // Copies the element under the cursor and moves on; once the last
    // element has been read the list is at end and next returns false.
    bool next(T& value)
    {
        if (atEnd_ || !cursor_)
            return false;
        value = *cursor_->item;
        if (cursor_ == head_->prev)
            atEnd_ = true;
        else
            cursor_ = cursor_->next;
        return true;
    }
    bool atEnd() const { return atEnd_; }

private:
    struct Node {
        std::unique_ptr<T> item;
        Node* next;
        Node* prev;
    };

    Node* find(const T& value) const
    {
        if (!head_)
            return nullptr;
        Node* node = head_;
        do {
            if (*node->item == value)
                return node;
            node = node->next;
        } while (node != head_);
        return nullptr;
    }

    void restart(std::uint32_t tag)
    {
        freeAll();
        tag_ = tag;
    }

    void freeAll()
    {
        if (head_) {
            Node* node = head_->prev;
            while (node != head_) {
                Node* prev = node->prev;
                delete node;
                node = prev;
            }
            delete head_;
        }
        head_ = cursor_ = nullptr;
    }

    Node* head_ = nullptr;
    Node* cursor_ = nullptr;
    std::uint32_t tag_ = kDefaultTag;
    std::int32_t atEnd_ = 1;
};

#endif
