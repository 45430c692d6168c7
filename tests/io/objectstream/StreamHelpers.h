/*
 * Turns object streams into item trees and back, all in memory and in either the text or the
 * binary form, so that tests can compare bytes or trees. readStream hands its result over in an
 * owning Tree, while writeStream borrows the item and returns the bytes. makeComposite and
 * addNamed build a tree by hand: the root belongs to its Tree, the rest hang below their parent.
 */
#ifndef QARCORE_TESTS_IO_OBJECTSTREAM_STREAMHELPERS_H
#define QARCORE_TESTS_IO_OBJECTSTREAM_STREAMHELPERS_H

#include "io/objectstream/COItem.h"
#include "io/objectstream/COReader.h"
#include "io/objectstream/COWriter.h"

#include <memory>
#include <string>

struct TreeDeleter {
    void operator()(COItem* item) const { deleteItem(item); }
};
using Tree = std::unique_ptr<COItem, TreeDeleter>;

struct ReadResult {
    Tree tree;
    bool ok;
};

inline ReadResult readStream(const std::string& bytes, int format) {
    COItem* item = nullptr;
    bool ok;
    if (format == COItem::TextForm) {
        COAsciiReader reader(COMemoryInput{bytes.data(), bytes.size()});
        ok = COItem::read(item, reader);
    } else {
        COBinaryReader reader(COMemoryInput{bytes.data(), bytes.size()});
        ok = COItem::read(item, reader);
    }
    // The Tree takes the item even when ok is false, so whatever the read left behind is released;
    // a null item gives an empty Tree.
    return {Tree(item), ok};
}

inline std::string writeStream(COItem* item, int format, bool* ok = nullptr) {
    std::string bytes;
    bool good;
    if (format == COItem::TextForm) {
        COAsciiWriter writer(COMemoryOutput{&bytes});
        good = COItem::write(item, writer);
    } else {
        COBinaryWriter writer(COMemoryOutput{&bytes});
        good = COItem::write(item, writer);
    }
    if (ok)
        *ok = good;
    return bytes;
}

// A canonical text of a tree, for comparing trees.
inline void describe(COItem* item, std::string& out) {
    // A composite P with one attribute n of value v comes out as C[P]{A[n]=[v]}.
    if (item->isNull()) {
        out += "<null>";
        return;
    }
    out += item->isComposite() ? "C[" : "A[";
    out += item->getName();
    out += "]";
    if (!item->isComposite()) {
        std::string value;
        item->getString(value, nullptr);
        out += "=[" + value + "]";
        return;
    }
    out += "{";
    // Children are numbered from 1, so the count itself is the last position.
    for (int i = 1; i <= item->childCount(); ++i)
        describe(item->childAt(i), out);
    out += "}";
}

inline std::string describe(COItem* item) {
    std::string out;
    describe(item, out);
    return out;
}

inline COItem* addNamed(COItem* parent, int kind, const char* name, const char* value = nullptr) {
    COItem* item = COItem::create(kind);
    item->setName(name);
    if (value)
        item->setString(value, nullptr);
    parent->addChild(item);
    return item;
}

inline Tree makeComposite(const char* name) {
    Tree t(COItem::create(COItem::CompositeKind));
    t->setName(name);
    return t;
}

#endif
