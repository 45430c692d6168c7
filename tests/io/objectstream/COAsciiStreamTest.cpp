/*
 * Runs the text form of the object stream through reader and writer on in-memory strings. Trees
 * are compared through describe, where C[name]{...} stands for a composite and A[name]=[value] for
 * an attribute. A test that checks messages declares its MessageRecorder ahead of the read or
 * write, since it has to be in place when the message is raised. The cases cover layout, grammar
 * errors, limits on text length and nesting, and texts the writer must quote or refuse.
 */
#include "io/objectstream/COItem.h"
#include "io/objectstream/COReader.h"
#include "io/objectstream/COWriter.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/io/objectstream/StreamHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr int kText = COItem::TextForm;

// Opens C0, C1 and so on inside each other, puts innermost into the last one and closes them
// again. A non-empty innermost must end with its own newline, or the first closing bracket would
// run into it.
std::string nested(int composites, const char* innermost) {
    std::string text;
    for (int i = 0; i < composites; ++i)
        text += "Composite C" + std::to_string(i) + " {\n";
    text += innermost;
    for (int i = 0; i < composites; ++i)
        text += "}\n";
    return text;
}
}  // namespace

TEST(COAsciiStream, LaysOutATreeAsIndentedLines) {
    Tree root = makeComposite("UserConfig");
    COItem* prefs = addNamed(root.get(), 0, "Preferences");
    addNamed(prefs, 1, "IterationFrequency", "100");
    addNamed(prefs, 1, "DataDirectory", "C:/My Data");
    bool ok = false;
    std::string text = writeStream(root.get(), kText, &ok);
    EXPECT_TRUE(ok);
    // The value 100 goes out bare, while C:/My Data needs quotes, because its blank would
    // otherwise end the text after C:/My.
    EXPECT_EQ(text,
              "Composite UserConfig\n"
              "{\n"
              "  Composite Preferences\n"
              "  {\n"
              "    Attribute IterationFrequency 100\n"
              "    Attribute DataDirectory \"C:/My Data\"\n"
              "  }\n"
              "}\n");
    ReadResult back = readStream(text, kText);
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(describe(back.tree.get()), describe(root.get()));
}

TEST(COAsciiStream, EmptyInputIsTheNullItemWithoutMessage) {
    // White space alone counts as empty. Success with the null item keeps this case apart from
    // damaged input, which fails with a message.
    for (const char* input : {"", " \n\t\r\n  "}) {
        MessageRecorder messages;
        ReadResult r = readStream(input, kText);
        EXPECT_TRUE(r.ok);
        EXPECT_TRUE(r.tree->isNull());
        EXPECT_TRUE(messages.entries.empty());
    }
}

TEST(COAsciiStream, ReadsKeywordsInAnyCaseQuotedTextsAndCarriageReturns) {
    // The newline between the quotes belongs to the value, while the carriage returns outside them
    // count as white space.
    ReadResult r = readStream("COMPOSITE A\r\n{\r\n  attribute B \"two\nlines\"\r\n  ATTRIBUTE C x\r\n}\r\n", kText);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(describe(r.tree.get()), "C[A]{A[B]=[two\nlines]A[C]=[x]}");
}

TEST(COAsciiStream, OnlyTheFirstTopLevelItemIsRead) {
    ReadResult r = readStream("Attribute A 1\nAttribute B 2\n", kText);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(describe(r.tree.get()), "A[A]=[1]");
}

// Grammar errors report the reader's message (4000, 1, 6). The read then
// fails, so that no caller takes the part read for the whole file, while
// the tree keeps what was read for inspection.
TEST(COAsciiStream, GrammarErrorsFailTheReadAndKeepWhatWasRead) {
    struct Row {
        const char* input;
        const char* firstMessage;
        const char* tree;
    };
    // An attribute without a value stays in the tree as Undefined, and reading goes on where it
    // can: in the second row B lacks its value, yet C is still read as 3. In the fourth row the
    // bracket touches the name, so Name{ is taken as one text and the left bracket is then
    // missing.
    const Row rows[] = {
        {"Attribute A\n", "expected string", "A[A]=[Undefined]"},
        {"Composite A {\n  Attribute B\n  Attribute C 3\n}\n", "expected string", "C[A]{A[B]=[Undefined]A[C]=[3]}"},
        {"Composite { }\n", "expected name", "C[]{}"},
        {"Composite Name{\n}\n", "expected left bracket", "C[Name{]{}"},
        {"Composite A {\n  Attribute B x y\n}\n", "unexpected token", "C[A]{A[B]=[x]}"},
        // The last bracket is not followed by white space and is lost.
        {"Composite A {\n  Attribute B 1\n}", "expected attribute or right bracket", "C[A]{A[B]=[1]}"},
        {"Composite A {\n  Attribute B \"open\n}\n", "expected string", "C[A]{A[B]=[Undefined]}"},
        {"hello\n", "unexpected token", "<null>"},
    };
    for (const Row& row : rows) {
        MessageRecorder messages;
        ReadResult r = readStream(row.input, kText);
        EXPECT_FALSE(r.ok) << row.input;
        ASSERT_FALSE(messages.entries.empty()) << row.input;
        EXPECT_EQ(messages.entries.front(), (MessageRecorder::Entry{4000, 1, 6, row.firstMessage})) << row.input;
        EXPECT_EQ(describe(r.tree.get()), row.tree) << row.input;
    }
}

TEST(COAsciiStream, ZeroByteIsAReadError) {
    // The lengths are spelled out because a std::string made from a bare literal would stop at the
    // zero byte. In the first input, "Attribute A " takes 12 characters; v, the zero byte, x and
    // the newline make it 16.
    for (std::string input : {std::string("Attribute A v\0x\n", 16), std::string("Attribute A \"v\0\"\n", 17),
                              std::string("Attribute A \0\n", 14)}) {
        MessageRecorder messages;
        ReadResult r = readStream(input, kText);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(describe(r.tree.get()), "A[A]=[Undefined]");
        EXPECT_EQ(messages.entries.size(), 1u) << "one message, not one per level";
    }
}

TEST(COAsciiStream, TextsAreLimitedTo255Characters) {
    std::string longest(255, 'v');
    ReadResult fits = readStream("Attribute A " + longest + "\n", kText);
    EXPECT_TRUE(fits.ok);
    EXPECT_EQ(describe(fits.tree.get()), "A[A]=[" + longest + "]");

    // The bare value has 256 characters and the quoted one 257, not counting its quotes.
    for (std::string input : {"Attribute A " + longest + "w\n", "Attribute A \"" + longest + " w\"\n",
                              "Composite " + std::string(100000, 'n') + " {\n}\n"}) {
        MessageRecorder messages;
        ReadResult r = readStream(input, kText);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(messages.has(4000, 1, 6, "text longer than 255 characters"));
        EXPECT_EQ(messages.entries.size(), 1u);
    }
}

TEST(COAsciiStream, NestingIsBoundedWithoutDeepRecursion) {
    // 128 composites: the innermost lies inside 127 and may be read.
    ReadResult deepest = readStream(nested(128, ""), kText);
    EXPECT_TRUE(deepest.ok);
    // Its attribute would lie inside 128.
    for (int depth : {128, 200000}) {
        MessageRecorder messages;
        ReadResult r = readStream(nested(depth, "Attribute A 1\n"), kText);
        EXPECT_FALSE(r.ok) << depth;
        EXPECT_TRUE(messages.has(4000, 1, 6, "nesting too deep")) << depth;
        // One message even at depth 200000 means that the reader gives up at the limit and does
        // not report again for the enclosing composites.
        EXPECT_EQ(messages.entries.size(), 1u) << depth;
    }
}

TEST(COAsciiStream, TextsTheLayoutCannotCarryAsTheyStandAreQuoted) {
    Tree root = makeComposite("Window Layouts");
    addNamed(root.get(), 1, "DataDirectory", "");
    addNamed(root.get(), 1, "Palette 2", "a\tb");
    addNamed(root.get(), 1, "Note", "line\nbreak");
    // A quote mark inside a word without white space is writable, unlike a leading one or one in a
    // text that has a blank, which the writer refuses.
    addNamed(root.get(), 1, "Word", "has\"quote");
    bool ok = false;
    std::string text = writeStream(root.get(), kText, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(text.find("Attribute DataDirectory \"\"\n"), std::string::npos) << text;
    ReadResult back = readStream(text, kText);
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(describe(back.tree.get()), describe(root.get()));
}

TEST(COAsciiStream, WriterRefusesTextsThatWouldReadBackDifferently) {
    const char* values[] = {"Composite", "attribute", "{", "}", "\"lead", "a \"b\"", ""};
    for (const char* value : values) {
        // The empty entry stands for a text of 256 characters, one too many, since an empty value
        // is itself writable in this form.
        std::string v = value[0] ? value : std::string(256, 'x');
        Tree root = makeComposite("R");
        addNamed(root.get(), 1, "A", v.c_str());
        std::string reason;
        EXPECT_FALSE(COItem::isWritable(root.get(), kText, reason)) << v;
        MessageRecorder messages;
        bool ok = true;
        writeStream(root.get(), kText, &ok);
        EXPECT_FALSE(ok) << v;
        ASSERT_EQ(messages.entries.size(), 1u) << v;
        EXPECT_EQ(messages.entries[0].number, 7);
        EXPECT_EQ(messages.entries[0].text, reason);
    }
}

TEST(COAsciiStream, WriterRefusesTokensOfOtherKinds) {
    for (int kind : {int(COToken::Eof), int(COToken::Null), int(COToken::Error), 42}) {
        MessageRecorder messages;
        std::string bytes;
        COAsciiWriter writer(COMemoryOutput{&bytes});
        writer.writeToken(COToken("x", kind));
        EXPECT_FALSE(writer.isGood());
        EXPECT_TRUE(messages.has(4000, 1, 7, ""));
        // Without the flush, bytes could still wait in the writer and the check for empty output
        // would prove nothing.
        writer.flush();
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(COAsciiStream, WritesOneAttributeTreeAsFourLines) {
    Tree root = makeComposite("A");
    addNamed(root.get(), 1, "B", "12");
    std::string text = writeStream(root.get(), kText);
    EXPECT_EQ(text, "Composite A\n{\n  Attribute B 12\n}\n");
    EXPECT_EQ(describe(readStream(text, kText).tree.get()), describe(root.get()));
}
