#ifndef QARCORE_IO_OBJECTSTREAM_COITERATOR_H
#define QARCORE_IO_OBJECTSTREAM_COITERATOR_H

#include "io/objectstream/COItem.h"

#include <deque>

// Walks the children or descendants of an item. Callers read current()
// after reset() and after each next(), and stop when it is the null item.
// Changing the children while an iteration runs is not supported.
class COIterator {
public:
    explicit COIterator(COItem* item);
    virtual ~COIterator() = default;
    virtual void reset() = 0;
    virtual void next() = 0;
    COItem* current() const { return current_; }

protected:
    COItem* item_;
    COItem* current_;
    int index_ = 0;
};

// The direct children, first to last.
class COFlatIterator : public COIterator {
public:
    using COIterator::COIterator;
    void reset() override;
    void next() override;
};

// The direct children, last to first.
class COReverseFlatIterator : public COIterator {
public:
    using COIterator::COIterator;
    void reset() override;
    void next() override;
};

// Every descendant, depth first, each item before its children; the item
// itself is not visited.
class CORecursiveIterator : public COIterator {
public:
    using COIterator::COIterator;
    void reset() override;
    void next() override;

private:
    std::deque<COItem*> stack_;
};

#endif
