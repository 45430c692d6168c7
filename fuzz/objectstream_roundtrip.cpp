// Builds a tree from the input (read in either form), writes it in both
// forms and reads it back: whatever a writer accepts must read back as the
// same tree.
#include "io/objectstream/COItem.h"
#include "io/objectstream/COReader.h"
#include "io/objectstream/COWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Flattens a tree into one string, so that two trees can be compared by kind, name, value and
// child order. The length before each name and value keeps adjacent text from running together: an
// item "ab" with value "c" gives "A2:ab1:c".
void describe(COItem* item, std::string& out) {
    if (item->isNull()) {
        out += "N";
        return;
    }
    out += item->isComposite() ? "C" : "A";
    out += std::to_string(item->getName().size()) + ":" + item->getName();
    if (!item->isComposite()) {
        std::string value;
        item->getString(value, nullptr);
        out += std::to_string(value.size()) + ":" + value;
        return;
    }
    out += "{";
    // Children count from 1, so the last index is childCount() itself.
    for (int i = 1; i <= item->childCount(); ++i)
        describe(item->childAt(i), out);
    out += "}";
}

// A tree that isWritable refuses for this form is passed over; once accepted, a failed write, a
// failed read or a differing description aborts, which the fuzzer records as a crash.
void checkForm(COItem* tree, const std::string& expected, int format) {
    std::string reason;
    if (!COItem::isWritable(tree, format, reason))
        return;
    std::string bytes;
    bool written;
    if (format == COItem::TextForm) {
        COAsciiWriter writer(COMemoryOutput{&bytes});
        written = COItem::write(tree, writer);
    } else {
        COBinaryWriter writer(COMemoryOutput{&bytes});
        written = COItem::write(tree, writer);
    }
    if (!written)
        std::abort();
    COItem* back = nullptr;
    bool read;
    if (format == COItem::TextForm) {
        COAsciiReader reader(COMemoryInput{bytes.data(), bytes.size()});
        read = COItem::read(back, reader);
    } else {
        COBinaryReader reader(COMemoryInput{bytes.data(), bytes.size()});
        read = COItem::read(back, reader);
    }
    std::string got;
    describe(back, got);
    deleteItem(back);
    if (!read || got != expected)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    COItem* tree = nullptr;
    // The lowest bit of the first byte picks the form: 0x01 reads the rest as binary, 0x30 as
    // text. A one-byte input gives the reader zero bytes.
    if (data[0] & 1) {
        COBinaryReader reader(COMemoryInput{data + 1, size - 1});
        COItem::read(tree, reader);
    } else {
        COAsciiReader reader(COMemoryInput{data + 1, size - 1});
        COItem::read(tree, reader);
    }
    std::string expected;
    // Taken before either write, so both forms are held to the same description.
    describe(tree, expected);
    checkForm(tree, expected, COItem::TextForm);
    checkForm(tree, expected, COItem::BinaryForm);
    deleteItem(tree);
    return 0;
}
