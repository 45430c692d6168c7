// How the text reader finds the ends of words and quoted texts, how values
// of every length are held, how children read land in their composites, and
// how readers of files share their read-ahead.
#include "io/objectstream/COItem.h"
#include "io/objectstream/COReader.h"
#include "tests/io/TempDir.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/io/objectstream/StreamHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {
constexpr int kText = COItem::TextForm;

// Bytes that never end a word, the ones nearest the blanks among them:
// control bytes that are not blanks, the byte just above the blank, and
// bytes with the high bit set.
const char kWordBytes[] = "a\x01\x08\x0e\x1f!\x7f\x80\xff~Z";

// Repeats the bytes above, starting at shift and leaving out the closing zero: of the eleven,
// wordOf(3, 9) takes numbers 9, 10 and 0, which gives "~Za". There is no quote among them, so the
// result can also stand between quotes.
std::string wordOf(std::size_t length, std::size_t shift) {
    std::string word;
    for (std::size_t i = 0; i < length; ++i)
        word += kWordBytes[(i + shift) % (sizeof kWordBytes - 1)];
    return word;
}

// The null name asks the item for its own value, so the tree's top must be an attribute. The
// expectation does not stop the test; on failure the returned text is empty.
std::string valueOf(const Tree& tree) {
    std::string value;
    EXPECT_TRUE(tree->getString(value, nullptr));
    return value;
}

// A composite of many attributes with a composite between them, as text.
std::string manyChildren(int attributes) {
    std::string text = "Composite Top {\n";
    for (int i = 0; i < attributes; ++i) {
        text += "  Attribute K" + std::to_string(i) + " \"value " + std::to_string(i) + "\"\n";
        // The inner composite follows attribute number attributes / 2. With 1000 attributes it
        // comes after K500, the 501st, and so is child 502.
        if (i == attributes / 2)
            text += "  Composite Inner {\n    Attribute Deep 1\n  }\n";
    }
    return text + "}\n";
}
}  // namespace

TEST(COReaderScan, WordsEndAtEachBlankWhereverTheyLie) {
    // Lengths and leading blanks move the end of the word through every
    // position of the groups the scanner looks at together.
    for (char blank : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        for (std::size_t length = 1; length <= 40; ++length) {
            for (std::size_t lead = 1; lead <= 8; ++lead) {
                const std::string word = wordOf(length, lead);
                // The word serves as name and as value, so each input tests two word ends with the
                // same blank. The lead is also the shift, which brings different bytes next to the
                // end.
                const std::string input = "Attribute" + std::string(lead, ' ') + word + blank + word + blank;
                ReadResult r = readStream(input, kText);
                ASSERT_TRUE(r.ok) << length << " " << lead << " " << int(blank);
                ASSERT_EQ(r.tree->getName(), word) << length << " " << lead;
                ASSERT_EQ(valueOf(r.tree), word) << length << " " << lead;
            }
        }
    }
}

TEST(COReaderScan, QuotedTextsEndAtTheirQuoteWhereverItLies) {
    // Starts at 0: an empty pair of quotes is a valid value and reads as empty text, not as
    // "Undefined".
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string text = wordOf(length, 3);
        // Puts in what only a quoted text may hold: a line break at position 2, a space at 7, a
        // line break at 12, and so on.
        for (std::size_t i = 2; i < text.size(); i += 5)
            text[i] = i % 2 ? ' ' : '\n';
        ReadResult r = readStream("Attribute A \"" + text + "\"\n", kText);
        ASSERT_TRUE(r.ok) << length;
        ASSERT_EQ(valueOf(r.tree), text) << length;
    }
}

TEST(COReaderScan, AZeroByteAnywhereInATextIsAReadError) {
    for (bool quoted : {false, true}) {
        // The zero byte takes each of the 24 places in turn, the first and the last included.
        for (std::size_t at = 0; at < 24; ++at) {
            std::string text = wordOf(24, 0);
            text[at] = '\0';
            const std::string input =
                quoted ? "Attribute A \"" + text + "\"\n" : "Attribute A " + text + "\n";
            MessageRecorder messages;
            ReadResult r = readStream(input, kText);
            EXPECT_FALSE(r.ok) << quoted << " " << at;
            // The name was complete before the error, so the attribute stays in the tree with its
            // starting value. No part of the broken text is stored, and the error is reported
            // once.
            EXPECT_EQ(describe(r.tree.get()), "A[A]=[Undefined]") << quoted << " " << at;
            EXPECT_EQ(messages.entries.size(), 1u) << quoted << " " << at;
        }
    }
}

TEST(COReaderScan, TheLengthLimitHoldsWhereverTheTextStarts) {
    for (bool quoted : {false, true}) {
        for (std::size_t lead = 1; lead <= 8; ++lead) {
            // Steps across the limit one character at a time. The quotes do not count towards it,
            // so quoted and bare texts fail at the same length.
            for (std::size_t length = 248; length <= 257; ++length) {
                const std::string text = wordOf(length, lead);
                const std::string input = "Attribute A" + std::string(lead, ' ') +
                                          (quoted ? "\"" + text + "\"" : text) + "\n";
                MessageRecorder messages;
                ReadResult r = readStream(input, kText);
                if (length <= costream::kMaxTextLength) {
                    ASSERT_TRUE(r.ok) << quoted << " " << lead << " " << length;
                    ASSERT_EQ(valueOf(r.tree), text);
                } else {
                    ASSERT_FALSE(r.ok) << quoted << " " << lead << " " << length;
                    ASSERT_TRUE(messages.has(4000, 1, 6, "text longer than 255 characters"));
                }
            }
        }
    }
}

TEST(COReaderScan, KeywordsTakeTheirOwnSpellingAndCloseLookalikesAreNames) {
    struct Row {
        const char* input;
        const char* tree;
    };
    // The first row mixes the letter case of the keywords. The second uses names one letter off a
    // keyword, or one letter short of it. In the third, brackets stand where a value is due and
    // are taken as its text.
    const Row rows[] = {
        {"cOMPOSITE c {\n aTTRIBUTE a v\n}\n", "C[c]{A[a]=[v]}"},
        {"Composite Compositf {\n Attribute Attributd Composit\n}\n", "C[Compositf]{A[Attributd]=[Composit]}"},
        {"Composite C {\n Attribute A {{\n}\n", "C[C]{A[A]=[{{]}"},
    };
    for (const Row& row : rows) {
        ReadResult r = readStream(row.input, kText);
        EXPECT_TRUE(r.ok) << row.input;
        EXPECT_EQ(describe(r.tree.get()), row.tree) << row.input;
    }
}

TEST(COReaderScan, ValuesOfEveryLengthAreKeptWhole) {
    // The lengths below lie closely around this one, where the way a value is stored changes. 1000
    // and 2000 go past the limit for texts in a stream, which does not bind setString.
    constexpr std::size_t kInline = COValueText::kInline;
    Tree attribute(COItem::create(COItem::AttributeKind));
    // Short and long in turn, so that each kind of storage replaces the other.
    for (std::size_t length : {std::size_t(0), std::size_t(1), kInline - 1, kInline, kInline + 1, kInline + 2,
                               std::size_t(3), std::size_t(255), std::size_t(1000), kInline,
                               std::size_t(2000), std::size_t(0)}) {
        const std::string value = wordOf(length, length);
        ASSERT_TRUE(attribute->setString(value.c_str(), nullptr));
        ASSERT_EQ(valueOf(attribute), value) << length;
    }
    // Numbers after a long run of text still parse from its start.
    ASSERT_TRUE(attribute->setString(("42 " + std::string(100, 'x')).c_str(), nullptr));
    int number = 0;
    EXPECT_TRUE(attribute->getInt(number, nullptr));
    EXPECT_EQ(number, 42);
}

TEST(COReaderScan, AValueTextMayTakeAPartOfItself) {
    constexpr std::size_t kInline = COValueText::kInline;
    // kInline and kInline + 1 lie on the two sides of the change in storage, so the pairs cover a
    // text that stays in its storage and one that moves to the other.
    const std::size_t lengths[] = {10, kInline, kInline + 1, 100};
    // Each text takes its own tail of every length, from either storage
    // into either storage.
    for (std::size_t length : lengths) {
        for (std::size_t tail : lengths) {
            // The lengths are unsigned, so a tail longer than the text would make length - tail
            // wrap around.
            if (tail > length)
                continue;
            const std::string original = wordOf(length, tail);
            COValueText text(original);
            // The view points into the text that is being replaced. The assignment must not free
            // or overwrite those bytes before it has copied them, for instance when 100 characters
            // shrink to 10.
            text.assign(text.view().substr(length - tail));
            EXPECT_EQ(text.view(), original.substr(length - tail)) << length << " " << tail;
            // The zero must follow the new end directly, or c_str would run on into what is left
            // of the longer text.
            EXPECT_EQ(text.c_str()[tail], '\0');
            // Assigning the whole text to itself must change nothing.
            text.assign(text.view());
            EXPECT_EQ(text.view(), original.substr(length - tail)) << length << " " << tail;
        }
    }
}

TEST(COReaderScan, ChildrenReadKeepTheirOrderAndParents) {
    ReadResult r = readStream(manyChildren(1000), kText);
    ASSERT_TRUE(r.ok);
    COItem* top = r.tree.get();
    // The 1000 attributes and the one inner composite.
    ASSERT_EQ(top->childCount(), 1001);
    for (int i = 1; i <= top->childCount(); ++i) {
        COItem* child = top->childAt(i);
        ASSERT_EQ(child->getParent(), top) << i;
        // Children 1 to 501 are K0 to K500. The inner composite takes place 502, so from there the
        // numbers lag by two: child 503 is K501. The number worked out for 502 itself is not used.
        const int number = i <= 501 ? i - 1 : i - 2;
        if (i == 502)
            ASSERT_EQ(child->getName(), "Inner");
        else
            ASSERT_EQ(child->getName(), "K" + std::to_string(number)) << i;
    }
    int deep = 0;
    EXPECT_TRUE(top->getInt(deep, "Inner.Deep"));
    EXPECT_EQ(deep, 1);
    std::string path;
    top->childAt(502)->childAt(1)->getPath(path);
    EXPECT_EQ(path, "Top.Inner.Deep");
}

TEST(COReaderScan, AnErrorDeepInsideKeepsEveryLevelReadSoFar) {
    MessageRecorder messages;
    // The input ends after the name E, with its value missing and both composites still open.
    ReadResult r = readStream("Composite A {\n Attribute B 1\n Composite C {\n  Attribute D 2\n  Attribute E\n", kText);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(describe(r.tree.get()), "C[A]{A[B]=[1]C[C]{A[D]=[2]A[E]=[Undefined]}}");
    COItem* c = r.tree->childAt(2);
    // The parents are set although neither composite was closed, so a partial tree can be walked
    // upwards like a whole one.
    EXPECT_EQ(c->getParent(), r.tree.get());
    EXPECT_EQ(c->childAt(2)->getParent(), c);
}

TEST(COReaderScan, ReadersOfFilesAtOnceEachReadTheirOwn) {
    TempDir dir;
    // Larger than a read-ahead block, so that every reader refills.
    const std::string first = manyChildren(4000);
    const std::string second = manyChildren(5000);
    const std::string firstPath = dir.write("first", first);
    const std::string secondPath = dir.write("second", second);
    // The expected trees come from the same texts read from memory, which leaves reading from
    // files as the one difference.
    const std::string firstTree = describe(readStream(first, kText).tree.get());
    const std::string secondTree = describe(readStream(second, kText).tree.get());
    {
        COAsciiReader a(firstPath.c_str());
        COAsciiReader b(secondPath.c_str());
        COItem* fromA = nullptr;
        COItem* fromB = nullptr;
        // Both readers are open, and the one opened second is read to its end first. If the two
        // used one block at once, a would then meet bytes of the second file.
        EXPECT_TRUE(COItem::read(fromB, b));
        EXPECT_TRUE(COItem::read(fromA, a));
        Tree ownedA(fromA), ownedB(fromB);
        EXPECT_EQ(describe(fromA), firstTree);
        EXPECT_EQ(describe(fromB), secondTree);
    }
    // One slot for each thread, sized before the first one starts. Every thread writes only its
    // own slot, so no lock is needed and the vector does not move under them.
    std::vector<std::string> got(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < got.size(); ++t) {
        // t is copied because the loop changes it while the threads run. The rest is used by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                COItem* item = nullptr;
                // Threads 0 and 2 read the first file, 1 and 3 the second, so each file is also
                // open twice at once. The result is not tested here: a failed reading shows as a
                // different description, of which the slot keeps the last round's.
                COItem::read(item, (t % 2 ? secondPath : firstPath).c_str(), kText);
                Tree owned(item);
                got[t] = describe(item);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Compared only after every thread has been joined, when the slots can no longer change.
    for (std::size_t t = 0; t < got.size(); ++t)
        EXPECT_EQ(got[t], t % 2 ? secondTree : firstTree) << t;
}
