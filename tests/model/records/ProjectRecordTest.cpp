/*
 * Moves data between a Project and the fixed byte layout of a ProjectRecord, and builds PRJdata
 * objects from texts or from such a record. The loading tests put raw bytes at field offsets, hand
 * the record over and read the result through getters. The writing tests call getRecord and read
 * the record back by offset. Several tests load or write through the same object more than once,
 * because the later result must not depend on what an earlier exchange left behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/PRJNotes.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/setup/ProjectRecord.h"
#include "model/setup/PRJdata.h"

namespace {

// Copies the characters without a terminating NUL and without a bounds check. The caller keeps
// offset plus length inside the record, and the text ends where it should only if the bytes behind
// it are already zero.
void putText(ProjectRecord& r, std::size_t offset, const std::string& text) {
    std::memcpy(r.data() + offset, text.data(), text.size());
}

TEST(ProjectRecordExchange, TakesTitleTextsAndWordsCutToTheirFields) {
    Project p(0u);
    ProjectRecord r;
    putText(r, ProjectRecord::Name, "Board\nrev B");
    putText(r, ProjectRecord::Title, "Rack cooling\nsecond run");
    // Header texts that fill their fields to the last byte and beyond.
    std::memset(r.data() + ProjectRecord::Text1, '1', 33);
    std::memset(r.data() + ProjectRecord::Text2, '2', 33);
    std::memset(r.data() + ProjectRecord::Text3, '3', 17);
    // Writes 36 bytes, 19 more than the 17 of the field, so the text must be cut by its width and
    // not by a NUL that happens to follow.
    std::memset(r.data() + ProjectRecord::Text4, '4', 17 + 19);
    // Any non-zero value counts as set: 5 is read as true and written back as 1, while the state
    // value 7 passes through unchanged.
    r.setInt32(ProjectRecord::GridderFlag, 5);
    r.setInt32(ProjectRecord::StateValue, 7);
    p.setFromRecord(r);
    EXPECT_STREQ(p.getName(), "Board rev B");
    EXPECT_STREQ(p.getTitle(), "Rack cooling second run");
    // The last byte of a field is kept for the terminator, so 33 bytes give 32 characters and 17
    // give 16.
    EXPECT_EQ(std::string(p.getText(1)), std::string(32, '1'));
    EXPECT_EQ(std::string(p.getText(2)), std::string(32, '2'));
    EXPECT_EQ(std::string(p.getText(3)), std::string(16, '3'));
    EXPECT_EQ(std::string(p.getText(4)), std::string(16, '4'));
    // Texts are numbered from 1 to 4; a number past them gives a null pointer, not an empty
    // string.
    EXPECT_EQ(p.getText(5), nullptr);
    EXPECT_TRUE(p.getFlagA());
    EXPECT_EQ(p.getStateValue(), 7);
    EXPECT_EQ(p.getEditFlag(), 1);

    ProjectRecord out;
    // Fills the record with a non-zero pattern first, so a byte that getRecord skips would show up
    // in the zero check below.
    std::memset(out.data(), 0x5A, out.size);
    EXPECT_EQ(&p.getRecord(out), &out);
    EXPECT_EQ(out.getInt32(ProjectRecord::GridderFlag), 1);
    EXPECT_EQ(out.getInt32(ProjectRecord::StateValue), 7);
    EXPECT_EQ(out.getText(ProjectRecord::Text4, 17), std::string(16, '4'));
    EXPECT_EQ(out.getText(ProjectRecord::Title, 81), "Rack cooling second run");
    for (std::size_t i = ProjectRecord::Unused; i < ProjectRecord::GridderFlag; ++i) EXPECT_EQ(out.data()[i], 0) << i;
    // The user id is taken from getUserId() on writing, not from the record loaded above.
    EXPECT_EQ(out.getUInt32(ProjectRecord::UserId), getUserId());
}

TEST(ProjectRecordExchange, ShorterTextsLeaveNoRemnantsOfLongerOnes) {
    Project p(0u);
    ProjectRecord longer;
    std::memset(longer.data() + ProjectRecord::Text1, 'L', 32);
    p.setFromRecord(longer);
    ProjectRecord shorter;
    putText(shorter, ProjectRecord::Text1, "ab");
    p.setFromRecord(shorter);
    EXPECT_STREQ(p.getText(1), "ab");
    const char* field = p.getText(1);
    // A string comparison stops at the first NUL, so the rest of the 33-byte field, indices 2 to
    // 32, is checked byte by byte for leftover 'L's.
    for (int i = 2; i < 33; ++i) EXPECT_EQ(field[i], '\0') << i;
    ProjectRecord none;
    p.setFromRecord(none);
    EXPECT_STREQ(p.getText(1), "");
    EXPECT_FALSE(p.getFlagA());
}

TEST(ProjectRecordExchange, WritesTheSerialsOfNotesAndRootOrNullWithout) {
    Project bare(0u);
    ProjectRecord out;
    bare.getRecord(out);
    EXPECT_EQ(out.getUInt32(ProjectRecord::RootSerial), 0u);

    // The constructor argument decides whether there is a root to write: 0 gave a zero root serial
    // above, all bits set gives a root assembly.
    Project p(0xFFFFFFFFu);
    p.getRecord(out);
    EXPECT_TRUE(out.getSerial(ProjectRecord::NotesSerial).isNull());
    EXPECT_EQ(out.getSerial(ProjectRecord::Serial), p.serial());
    ASSERT_NE(p.getPRJGeometricModel()->getRootAssembly(), nullptr);
    EXPECT_EQ(out.getSerial(ProjectRecord::RootSerial), p.getPRJGeometricModel()->getRootAssembly()->serial());

    p.setNotes(new PRJNotes("about"));
    p.getRecord(out);
    EXPECT_EQ(out.getSerial(ProjectRecord::NotesSerial), p.getNotes()->serial());
    EXPECT_FALSE(out.getSerial(ProjectRecord::NotesSerial).isNull());
}

TEST(ProjectRecordExchange, KeepsTheProjectsListOfTexts) {
    Project p(0u);
    EXPECT_TRUE(p.getStringList().empty());
    // The list is returned by reference, so what is pushed through one call is seen by the next.
    p.getStringList().push_back("first");
    p.getStringList().push_back("second");
    EXPECT_EQ(p.getStringList().size(), 2u);
    EXPECT_EQ(p.getStringList()[1], "second");
}

TEST(ProjectData, ADefaultIsTwoBlankFields) {
    const PRJdata data;
    std::ostringstream out;
    out << data;
    EXPECT_EQ(out.str(), std::string(81, ' ') + "\n" + std::string(4001, ' ') + "\n");
    EXPECT_TRUE(data.getFirstSerial().isNull());
    // The second serial must equal a default-constructed one; only the first is tested for null.
    const qarserial process;
    EXPECT_EQ(data.getSecondSerial(), process);
}

TEST(ProjectData, ATitleFieldShowsUpToItsFirstNulWithLineFeedsAsBlanks) {
    char field[80] = {};
    std::memcpy(field, "Chassis\n", 8);
    PRJdata data(field, nullptr);
    EXPECT_STREQ(data.getTitle(), "Chassis ");
    std::ostringstream out;
    out << data;
    // A given title is streamed without padding, so the first line ends after 8 characters, not
    // after the 81 of a blank title.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "Chassis ");

    // A short caller's text is read only to its end.
    const std::unique_ptr<char[]> shortText(new char[3]{'a', 'b', '\0'});
    // The buffer holds exactly three bytes, so reading on to the full field width would run past
    // the allocation.
    const PRJdata fromShort(shortText.get(), shortText.get());
    EXPECT_STREQ(fromShort.getTitle(), "ab");
    EXPECT_STREQ(fromShort.getDescription(), "ab");
    const std::string longText(5000, 'n');
    const PRJdata fromLong(longText.c_str(), longText.c_str());
    // The two limits differ: the title stops at 80 characters, one short of its blank default,
    // while the description fills all 4001.
    EXPECT_EQ(std::strlen(fromLong.getTitle()), 80u);
    EXPECT_EQ(std::strlen(fromLong.getDescription()), 4001u);
}

TEST(ProjectData, TakesTheSerialsAndTheTitleOfAProjectRecord) {
    ProjectRecord r;
    const qarserial notes(11, 12, 13, 14);
    const qarserial root(21, 22, 23, 24);
    r.setSerial(ProjectRecord::NotesSerial, notes);
    r.setSerial(ProjectRecord::RootSerial, root);
    const PRJdata untitled(r);
    EXPECT_EQ(untitled.getFirstSerial(), notes);
    EXPECT_EQ(untitled.getSecondSerial(), root);
    // A title field of zeros gives the 81 blanks of a default title, not an empty string.
    EXPECT_EQ(std::string(untitled.getTitle()), std::string(81, ' '));

    std::memset(r.data() + ProjectRecord::Title, 'T', 81);
    const PRJdata titled(r);
    EXPECT_EQ(std::string(titled.getTitle()), std::string(80, 'T'));
}

TEST(ProjectData, ACloneHoldsTheTextsWithoutTheirPadding) {
    PRJdata data("Fan tray", nullptr);
    data.setFirstSerial(qarserial(1, 2, 3, 4));
    const std::unique_ptr<PRJdata> copy(data.clone());
    EXPECT_STREQ(copy->getTitle(), "Fan tray");
    const char* title = copy->getTitle();
    // "Fan tray" takes indices 0 to 7, so everything from 8 up to and including titleWidth must be
    // NUL.
    for (std::size_t i = 8; i <= PRJdata::titleWidth; ++i) EXPECT_EQ(title[i], '\0') << i;
    EXPECT_EQ(std::string(copy->getDescription()), std::string(4001, ' '));
    EXPECT_EQ(copy->getFirstSerial(), data.getFirstSerial());
    // A clone keeps the serial of its original instead of getting one of its own.
    EXPECT_TRUE(copy->hasSameSerial(data));
}

}  // namespace
