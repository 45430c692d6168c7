#include "io/objectstream/COIterator.h"

COIterator::COIterator(COItem* item) : item_(item), current_(CONullItem::instance()) {}

void COFlatIterator::reset() {
    index_ = 1;
    current_ = item_->childAt(index_);
}

void COFlatIterator::next() {
    ++index_;
    current_ = item_->childAt(index_);
}

void COReverseFlatIterator::reset() {
    index_ = item_->childCount();
    current_ = item_->childAt(index_);
}

void COReverseFlatIterator::next() {
    --index_;
    current_ = item_->childAt(index_);
}

void CORecursiveIterator::reset() {
    try {
        stack_.clear();
        stack_.push_back(item_);
        next();
        next();
    } catch (...) {
        // Out of storage for the stack: the iteration visits nothing more.
        stack_.clear();
        current_ = CONullItem::instance();
    }
}

void CORecursiveIterator::next() {
    if (stack_.empty()) {
        current_ = CONullItem::instance();
        return;
    }
    current_ = stack_.back();
    stack_.pop_back();
    for (int i = current_->childCount(); i >= 1; --i)
        stack_.push_back(current_->childAt(i));
}
