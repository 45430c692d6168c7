/*
 * Exercises a text note entity at its edges: ownership of the characters, appending and replacing,
 * null and self-referring arguments, and cloning. Each test builds its own notes and reads the
 * result back as a C string. The serial tests depend on construction order, since indices are
 * handed out one after another.
 */
#include "model/entity/PRJNotes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

TEST(PRJNotes, TextIsCopiedAndExtended) {
    char source[] = "first";
    PRJNotes n(source);
    source[0] = 'X';
    EXPECT_STREQ(n.getText(), "first");
    n.appendText(" second");
    EXPECT_STREQ(n.getText(), "first second");
    n.appendText("");
    EXPECT_STREQ(n.getText(), "first second");
    n.setText("other");
    EXPECT_STREQ(n.getText(), "other");
    PRJNotes empty;
    empty.appendText("only");
    EXPECT_STREQ(empty.getText(), "only");
}

TEST(PRJNotes, SetTextWithItsOwnTextChangesNothing) {
    PRJNotes n("same words");
    // The argument comes from the note itself, so the setter has to cope with a source that may be
    // the very text it is replacing.
    n.setText(n.getText());
    EXPECT_STREQ(n.getText(), "same words");
    // An appended copy of its own text doubles it.
    n.appendText(n.getText());
    EXPECT_STREQ(n.getText(), "same wordssame words");
}

TEST(PRJNotes, NullTextIsTreatedAsEmpty) {
    PRJNotes n(static_cast<const char*>(nullptr));
    EXPECT_STREQ(n.getText(), "");
    n.setText("x");
    n.appendText(nullptr);
    EXPECT_STREQ(n.getText(), "x");
    n.setText(nullptr);
    EXPECT_STREQ(n.getText(), "");
}

TEST(PRJNotes, TextMayHoldAnyCharacters) {
    // The literal is split because a hex escape swallows following hex digits, and C is one.
    const char text[] = "line 1\nline 2\t\xB0" "C";
    PRJNotes n(text);
    EXPECT_STREQ(n.getText(), text);
}

TEST(PRJNotes, CloneKeepsTheTextButNotTheIdentity) {
    ReferenceIdentity identity;
    identity.serial = qarserial(9, 8, 7, 6);
    std::strcpy(identity.name, "Named note");
    PRJNotes n(identity, "body");
    n.setStatus(4);
    // The parts read back reversed: 9, 8, 7, 6 in the identity becomes 6, 7, 8, 9.
    EXPECT_EQ(n.serial(), qarserial(6, 7, 8, 9));
    EXPECT_STREQ(n.getName(), "Named note");
    std::unique_ptr<PRJNotes> copy(n.clone());
    EXPECT_STREQ(copy->getText(), "body");
    EXPECT_NE(copy->serial(), n.serial());
    EXPECT_STREQ(copy->getName(), "");
    EXPECT_EQ(copy->getStatus(), 0);
    EXPECT_EQ(copy->getNotes(), nullptr);
}

TEST(PRJNotes, NotesMadeInARowHaveConsecutiveIndices) {
    PRJNotes first("a");
    PRJNotes second("b");
    EXPECT_EQ(second.serial().index(), first.serial().index() + 1);
}

}  // namespace
