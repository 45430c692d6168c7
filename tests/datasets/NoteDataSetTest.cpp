/*
 * Checks the sheet that holds an object's note, from its starting values through filling a
 * property sheet to making a new sheet. A note sheet owns one string property, reached directly or
 * by id 7, and a fill lists that same object rather than a copy.
 */
#include "datasets/object/NoteDataSet.h"

#include "properties/PropertySheet.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

TEST(NoteDataSet, FreshSheetHoldsOneEmptyNote)
{
    NoteDataSet notes;
    Value<std::string>* note = notes.getNoteProperty();
    EXPECT_EQ(note->getName(), "note");
    EXPECT_EQ(note->getId(), 7u);
    EXPECT_EQ(note->getType(), 22u);
    EXPECT_EQ(note->getState(), StateUnset);
    EXPECT_EQ(notes.getProperty(7), note);
    EXPECT_EQ(notes.getNestedDataSet(), nullptr);
    EXPECT_EQ(notes.getNoteDataSet(), nullptr);
}

TEST(NoteDataSet, FillingTwiceKeepsOneMember)
{
    NoteDataSet notes;
    notes.getNoteProperty()->setValid(false); // shown all the same
    PropertySheet sheet;
    notes.fillPropertySheet(&sheet);
    notes.fillPropertySheet(&sheet);
    // Each fill adds a group of its own, so two fills give two groups and the first still has a
    // single member.
    ASSERT_EQ(sheet.getGroups().size(), 2u);
    auto* group = dynamic_cast<LogicalGroup*>(sheet.getGroups()[0]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getName(), "notes");
    EXPECT_EQ(group->getTitle(), "Object");
    EXPECT_EQ(group->getKind(), 1u);
    ASSERT_EQ(group->getMembers().size(), 1u);
    EXPECT_EQ(group->getMembers()[0], notes.getNoteProperty());
    // A null sheet must be accepted; the test passes if the call returns.
    notes.fillPropertySheet(nullptr);
}

TEST(NoteDataSet, CreateNewIsIndependentAndEmpty)
{
    NoteDataSet notes;
    notes.getNoteProperty()->initialise("kept here");
    std::unique_ptr<DataSet> fresh(notes.createNew());
    auto* other = dynamic_cast<NoteDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    // The preset "x" gives getValue something to write to; the false result is what marks the note
    // as unset.
    std::string text = "x";
    EXPECT_FALSE(other->getNoteProperty()->getValue(text));
    EXPECT_EQ(other->getNoteProperty()->getState(), StateUnset);
}
