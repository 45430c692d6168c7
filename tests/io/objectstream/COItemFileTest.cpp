/*
 * Exercises COItem::read and COItem::write on real files, with a scratch directory for each test.
 * The result, the item passed back and the messages are checked separately because they combine in
 * different ways. A missing file fails with the null item and no message, a syntax error fails
 * with a message and a partial tree, and a refused write fails with a message while the old file
 * stays.
 */
#include "io/objectstream/COItem.h"
#include "tests/io/TempDir.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/io/objectstream/StreamHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The empty DataDirectory can be written as text only, so a test that writes this tree in the
// binary form has to replace that value first.
Tree sample() {
    Tree root = makeComposite("UserConfig");
    COItem* prefs = addNamed(root.get(), 0, "Preferences");
    addNamed(prefs, 1, "IterationFrequency", "100");
    addNamed(prefs, 1, "DataDirectory", "");
    addNamed(prefs, 1, "Title", "two words");
    return root;
}

// Writes the tree to path in the form and reads it back.
void expectRoundTrip(COItem* root, const std::string& path, int format) {
    COItem* item = root;
    ASSERT_TRUE(COItem::write(item, path.c_str(), format));
    COItem* back = nullptr;
    EXPECT_TRUE(COItem::read(back, path.c_str(), format));
    Tree owned(back);
    EXPECT_EQ(describe(back), describe(root));
}
}  // namespace

TEST(COItemFile, BothFormsReadBackTheTreeWritten) {
    TempDir dir;
    // The path given to setString below starts under the root, so UserConfig is not part of it.
    Tree root = sample();
    // The binary form has no empty texts.
    root->setString("none", "Preferences.DataDirectory");
    for (int format : {COItem::TextForm, COItem::BinaryForm}) {
        std::string path = dir / ("tree" + std::to_string(format));
        expectRoundTrip(root.get(), path, format);
        EXPECT_EQ(readAll(path), writeStream(root.get(), format)) << "the file holds the stream's bytes";
    }
}

TEST(COItemFile, LargeTreesPassTheBufferIntact) {
    TempDir dir;
    Tree root = makeComposite("Big");
    // The 10000 entries with five-digit numbers take 35 bytes each as text, so the file grows past
    // 350000 bytes and output has to pass through the buffer many times.
    for (int i = 0; i < 20000; ++i)
        addNamed(root.get(), 1, ("Key" + std::to_string(i)).c_str(), ("value " + std::to_string(i)).c_str());
    for (int format : {COItem::TextForm, COItem::BinaryForm}) {
        expectRoundTrip(root.get(), dir / "big", format);
    }
}

TEST(COItemFile, UnknownFormatsAreRefused) {
    TempDir dir;
    std::string path = dir.write("f", "Attribute A 1\n");
    MessageRecorder messages;
    Tree root = sample();
    COItem* item = root.get();
    EXPECT_FALSE(COItem::read(item, path.c_str(), 2));
    EXPECT_EQ(item, root.get()) << "the caller's pointer stays";
    EXPECT_FALSE(COItem::write(item, path.c_str(), 2));
    EXPECT_EQ(messages.entries, (std::vector<MessageRecorder::Entry>{{4000, 1, 4, ""}, {4000, 1, 5, ""}}));
    EXPECT_EQ(readAll(path), "Attribute A 1\n");
}

// A host handler may implement only the narrow form; the stream's messages
// that carry no text must still reach it, as a null text.
TEST(COItemFile, MessagesWithoutTextReachTheNarrowFormAsANullText) {
    TempDir dir;
    MessageRecorder messages;
    Tree root = sample();
    COItem* item = root.get();
    // No file f exists here, and a missing file alone gives no message. Message 4 therefore shows
    // that the unknown form is reported whether or not the file can be opened.
    COItem::read(item, (dir / "f").c_str(), 2);
    COItem::write(item, (dir / "f").c_str(), 2);
    std::string bytes;
    COAsciiWriter text(COMemoryOutput{&bytes});
    text.writeToken(COToken("", COToken::Eof));
    COBinaryWriter binary(COMemoryOutput{&bytes});
    binary.writeToken(COToken("", COToken::Error));
    EXPECT_TRUE(messages.hasNullText(4000, 1, 4));
    EXPECT_TRUE(messages.hasNullText(4000, 1, 5));
    EXPECT_EQ(messages.nullText.size(), 4u) << "both writers report 7";
    EXPECT_TRUE(messages.noTextForm.empty());
}

TEST(COItemFile, MissingFileIsTheNullItemWithoutMessage) {
    TempDir dir;
    MessageRecorder messages;
    for (int format : {COItem::TextForm, COItem::BinaryForm}) {
        COItem* item = nullptr;
        EXPECT_FALSE(COItem::read(item, (dir / "absent").c_str(), format));
        EXPECT_TRUE(item->isNull());
        // A directory in the file's place cannot be opened either; it is no
        // empty file that reads as success.
        item = nullptr;
        EXPECT_FALSE(COItem::read(item, dir.path().c_str(), format));
        EXPECT_TRUE(item->isNull());
    }
    EXPECT_TRUE(messages.entries.empty());
}

TEST(COItemFile, WritingTheNullItemMakesAnEmptyFile) {
    TempDir dir;
    std::string path = dir.write("f", "old content");
    COItem* item = CONullItem::instance();
    // The old content must go, because an empty file is what reads back as the null item.
    EXPECT_TRUE(COItem::write(item, path.c_str(), COItem::TextForm));
    EXPECT_EQ(readAll(path), "");
}

TEST(COItemFile, AnUnopenableWriterReportsTheFileName) {
    TempDir dir;
    MessageRecorder messages;
    Tree root = sample();
    COItem* item = root.get();
    EXPECT_FALSE(COItem::write(item, (dir / "no/such/dir/user.cfg").c_str(), COItem::TextForm));
    // The message carries the last part of the path, not the directories.
    EXPECT_TRUE(messages.has(4000, 1, 10, "user.cfg"));
}

TEST(COItemFile, ARefusedTreeLeavesTheOldFileAsItWas) {
    TempDir dir;
    std::string path = dir.write("user.cfg", "Composite Old\n{\n}\n");
    Tree root = sample();
    // The value is a keyword, which the text form refuses even though the rest of the tree is
    // writable.
    addNamed(root.get(), 1, "Bad", "Attribute");
    MessageRecorder messages;
    COItem* item = root.get();
    EXPECT_FALSE(COItem::write(item, path.c_str(), COItem::TextForm));
    EXPECT_EQ(readAll(path), "Composite Old\n{\n}\n");
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].number, 7);

    // Too deep to lay out: refused the same way, without recursion.
    Tree deep = makeComposite("D0");
    COItem* inner = deep.get();
    // The loop ends with D128 inside the 128 composites D0 to D127, one level more than the 127
    // allowed.
    for (int i = 1; i <= 128; ++i)
        inner = addNamed(inner, 0, ("D" + std::to_string(i)).c_str());
    item = deep.get();
    EXPECT_FALSE(COItem::write(item, path.c_str(), COItem::BinaryForm));
    EXPECT_EQ(readAll(path), "Composite Old\n{\n}\n");
}

TEST(COItemFile, ASyntaxErrorInAFileFailsTheRead) {
    TempDir dir;
    std::string path = dir.write("user.cfg", "Composite UserConfig\n{\n  Attribute A 1\n  Attribute B\n");
    MessageRecorder messages;
    COItem* item = nullptr;
    EXPECT_FALSE(COItem::read(item, path.c_str(), COItem::TextForm));
    // A failed read can still pass back a tree that the caller has to release, here the part read
    // before and after the missing value.
    Tree owned(item);
    EXPECT_EQ(describe(item), "C[UserConfig]{A[A]=[1]A[B]=[Undefined]}");
    EXPECT_TRUE(messages.has(4000, 1, 6, "expected string"));
}
