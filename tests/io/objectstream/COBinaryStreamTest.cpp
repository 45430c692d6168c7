/*
 * Pins down the binary form of the object stream byte by byte and checks that damaged input fails.
 * The helpers build streams without the writer: word gives a four-byte number, and record puts a
 * kind and a length in front of a masked text. Kinds 0 and 1 start a composite and an attribute, 2
 * and 3 carry texts, 5 and 4 are the left and right bracket. Tests compare such bytes with the
 * writer's output or feed them to the reader.
 */
#include "io/objectstream/ByteOrder.h"
#include "io/objectstream/COItem.h"
#include "io/objectstream/COReader.h"
#include "io/objectstream/COWriter.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/io/objectstream/StreamHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr int kBinary = COItem::BinaryForm;

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// The most significant byte comes first. Negative numbers work too: word(-5) gives FF FF FF FB, as
// the row with a negative length needs.
std::string word(int v) { return bytes({(v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF}); }

// Byte i of the text is stored XORed with i, so "x y" (78 20 79) becomes 78 21 7B. The length is
// not checked here, which lets a test build an overlong record for the reader to refuse.
std::string record(int kind, const std::string& text) {
    std::string out = word(kind) + word(static_cast<int>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i)
        out.push_back(static_cast<char>(static_cast<unsigned char>(text[i]) ^ (i % 256)));
    return out;
}

// Composite A holding attribute B with the value 1.
const std::string kExample = bytes({0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0x41, 0, 0, 0, 5, 0, 0, 0, 1,
                                    0, 0, 0, 2, 0, 0, 0, 1, 0x42, 0, 0, 0, 2, 0, 0, 0, 1, 0x31, 0, 0, 0, 4});
}  // namespace

TEST(COBinaryStream, WritesTheSmallestTreeAsFortyThreeBytes) {
    Tree root = makeComposite("A");
    addNamed(root.get(), 1, "B", "1");
    bool ok = false;
    std::string out = writeStream(root.get(), kBinary, &ok);
    EXPECT_TRUE(ok);
    // Kinds 0, 5 and 4 take 12 bytes, the attribute kind 4, and the three one-letter texts 9 each
    // (kind, length, letter): 12 + 4 + 27 = 43.
    ASSERT_EQ(out.size(), 43u);
    EXPECT_EQ(out, kExample);
    ReadResult back = readStream(kExample, kBinary);
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(describe(back.tree.get()), "C[A]{A[B]=[1]}");
}

TEST(COBinaryStream, MasksTextBytesWithTheirPosition) {
    Tree attr(COItem::create(1));
    attr->setName("abc");
    attr->setString("x y", nullptr);
    std::string out = writeStream(attr.get(), kBinary);
    // The name abc is stored as 61 63 61; the value holds a blank, so it is
    // a string record (kind 3).
    EXPECT_EQ(out, word(1) + word(2) + word(3) + bytes({0x61, 0x63, 0x61}) + record(3, "x y"));
    ReadResult back = readStream(out, kBinary);
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(describe(back.tree.get()), "A[abc]=[x y]");
}

TEST(COBinaryStream, PositionMaskWrapsAfter256Bytes) {
    std::string value(255, '\x7f');
    Tree attr(COItem::create(1));
    attr->setName("N");
    attr->setString(value.c_str(), nullptr);
    ReadResult back = readStream(writeStream(attr.get(), kBinary), kBinary);
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(describe(back.tree.get()), "A[N]=[" + value + "]");
}

TEST(COBinaryStream, TextsOfAnyFormRoundTrip) {
    // Unlike the text form, records carry keywords, brackets and quotes.
    Tree root = makeComposite("Composite");
    addNamed(root.get(), 1, "{", "}");
    addNamed(root.get(), 1, "two words", "a \"b\"\tc");
    ReadResult back = readStream(writeStream(root.get(), kBinary), kBinary);
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(describe(back.tree.get()), describe(root.get()));
}

TEST(COBinaryStream, ByteOrderFlagKeepsTheMachineOrder) {
    byteOrderFlag = 1;
    Tree attr(COItem::create(1));
    attr->setName("N");
    attr->setString("v", nullptr);
    std::string out = writeStream(attr.get(), kBinary);
    ReadResult back = readStream(out, kBinary);
    // The flag is global. It goes back to 0 after the read, because reader and writer must use the
    // same order, and before the checks, so that later tests get big-endian words again.
    byteOrderFlag = 0;
    // This expects a little-endian machine, where the attribute kind 1 is stored as 01 00 00 00.
    EXPECT_EQ(out.substr(0, 4), bytes({1, 0, 0, 0}));
    EXPECT_EQ(describe(back.tree.get()), "A[N]=[v]");
}

TEST(COBinaryStream, EmptyInputIsTheNullItemWithoutMessage) {
    MessageRecorder messages;
    ReadResult r = readStream("", kBinary);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.tree->isNull());
    EXPECT_TRUE(messages.entries.empty());
}

// Every damaged stream reads as a failure with a message and no read past
// the bytes given (the sanitizers watch the memory reads).
TEST(COBinaryStream, DamagedStreamsFailWithAMessage) {
    // Leaves composite A open, so that a row can continue where an attribute or the right bracket
    // is due.
    const std::string head = word(0) + record(2, "A") + word(5);
    struct Row {
        const char* what;
        std::string input;
        const char* message;
    };
    // Input that ends between two fields is a grammar error, while an end inside a field is a cut
    // record: a length of 4 with no text gives "expected name", but two bytes of a five-byte text
    // give "file ends inside a record". The zero byte in a text shows up only after unmasking,
    // since at position 1 it is stored as 00 ^ 01 = 01.
    const Row rows[] = {
        {"kind 6", head + word(6), "unexpected token"},
        {"kind 7", head + word(7), "unexpected token"},
        {"kind 9", head + word(9), "unexpected token"},
        {"negative kind", word(-1), "unexpected token"},
        {"cut inside a kind", head + bytes({0, 0}), "file ends inside a record"},
        {"cut inside a length", word(0) + word(2) + bytes({0, 0, 0}), "file ends inside a record"},
        {"cut inside a text", word(0) + word(2) + word(5) + bytes({0x41, 0x42}), "file ends inside a record"},
        {"no length", word(0) + word(2), "expected name"},
        {"no text", word(0) + word(2) + word(4), "expected name"},
        {"zero length", word(0) + word(2) + word(0), "expected name"},
        {"negative length", word(0) + word(2) + word(-5), "text length out of range"},
        {"huge length", word(0) + word(2) + word(0x7fffffff), "text length out of range"},
        {"256 bytes", word(0) + record(2, std::string(256, 'n')), "text length out of range"},
        {"zero byte in text", word(1) + record(2, std::string("a\0b", 3)), "text holds a zero byte"},
        {"missing bracket", head + word(1) + record(2, "B") + record(2, "1"), "expected attribute or right bracket"},
        {"missing value", word(1) + record(2, "B"), "expected string"},
    };
    for (const Row& row : rows) {
        MessageRecorder messages;
        ReadResult r = readStream(row.input, kBinary);
        EXPECT_FALSE(r.ok) << row.what;
        ASSERT_FALSE(messages.entries.empty()) << row.what;
        EXPECT_EQ(messages.entries.front(), (MessageRecorder::Entry{4000, 1, 6, row.message})) << row.what;
    }
}

TEST(COBinaryStream, WriterRefusesEmptyAndOverlongTexts) {
    // Lengths 0 and 256 lie just outside the 1 to 255 bytes a binary text may have.
    for (std::string value : {std::string(), std::string(256, 'x')}) {
        Tree attr(COItem::create(1));
        attr->setName("N");
        attr->setString(value.c_str(), nullptr);
        std::string reason;
        EXPECT_FALSE(COItem::isWritable(attr.get(), kBinary, reason));
        MessageRecorder messages;
        bool ok = true;
        writeStream(attr.get(), kBinary, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(messages.has(4000, 1, 7, reason));
    }
}

TEST(COBinaryStream, WriterSkipsNewlinesAndRefusesOtherKinds) {
    MessageRecorder messages;
    std::string out;
    COBinaryWriter writer(COMemoryOutput{&out});
    // A newline token is dropped without harm to the writer's state, whereas the end token below
    // is an error that turns the writer bad.
    writer.writeToken(CONewlineToken());
    EXPECT_TRUE(writer.isGood());
    writer.writeToken(COEofToken());
    EXPECT_FALSE(writer.isGood());
    EXPECT_TRUE(messages.has(4000, 1, 7, ""));
    writer.flush();
    EXPECT_TRUE(out.empty());
}
