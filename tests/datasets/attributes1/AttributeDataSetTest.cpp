/*
 * Tests the general attribute sheet, which joins a name property with a nested note sheet. The
 * name is found by id, while the note is reached through the note sheet. Filling a property sheet
 * gives an attribute group followed by a notes group, both pointing at the data sheet's own
 * properties. The tests also separate the operations that pass on to the note, such as flags and
 * states, from merging, which stops at the name.
 */
#include "datasets/attribute/AttributeDataSet.h"

#include "properties/PropertySheet.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

namespace {
LogicalGroup* groupAt(const PropertySheet& sheet, std::size_t i)
{
    // An index past the end and a group of another type both give nullptr, so callers can stop on
    // ASSERT_NE before using the result.
    return i < sheet.getGroups().size() ? dynamic_cast<LogicalGroup*>(sheet.getGroups()[i]) : nullptr;
}
} // namespace

TEST(AttributeDataSet, FreshSheetShowsAnUnsetNameAndAnEmptyNote)
{
    AttributeDataSet sheet("Attribute");
    Value<std::string>* name = sheet.getNameProperty();
    EXPECT_EQ(name->getName(), "name");
    EXPECT_EQ(name->getType(), 1u);
    EXPECT_EQ(name->getStoredValue(), "UNSEEN_STRING");
    EXPECT_EQ(name->getState(), StateUnset);
    EXPECT_EQ(sheet.getTitle(), "Attribute");
    ASSERT_NE(sheet.getNoteDataSet(), nullptr);
    EXPECT_EQ(sheet.getNoteDataSet()->getNoteProperty()->getStoredValue(), "");
    EXPECT_EQ(sheet.getNestedDataSet(), nullptr);
    EXPECT_TRUE(sheet.validate());
}

TEST(AttributeDataSet, LooksUpOnlyItsName)
{
    AttributeDataSet sheet("Attribute");
    EXPECT_EQ(sheet.getProperty(2177), sheet.getNameProperty());
    // The note is reached through the notes member, not by id; 2178 belongs
    // to the kinds' own sheets.
    for (unsigned id : {0u, 7u, 2178u, 148u})
        EXPECT_EQ(sheet.getProperty(id), nullptr) << id;
}

TEST(AttributeDataSet, CreateNewKeepsTheTitleAndDropsTheValues)
{
    // A title other than the "Attribute" used elsewhere shows that createNew passes on this
    // sheet's title and not a fixed one.
    AttributeDataSet sheet("Fluid");
    sheet.getNameProperty()->initialise("Air");
    sheet.getNoteDataSet()->getNoteProperty()->initialise("dry");
    std::unique_ptr<DataSet> fresh(sheet.createNew());
    auto* other = dynamic_cast<AttributeDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getTitle(), "Fluid");
    EXPECT_EQ(other->getNameProperty()->getState(), StateUnset);
    EXPECT_EQ(other->getNameProperty()->getStoredValue(), "UNSEEN_STRING");
    EXPECT_EQ(other->getNoteDataSet()->getNoteProperty()->getState(), StateUnset);
}

TEST(AttributeDataSet, FillsTheAttributeTabThenTheNotesAndRebuildsBoth)
{
    AttributeDataSet data("Attribute");
    data.getNameProperty()->setValid(false); // listed all the same
    PropertySheet first;
    data.fillPropertySheet(&first);
    // A second, separate property sheet shows that filling the first does not use up the data:
    // both must end with the same two groups and the same property pointers.
    PropertySheet second;
    data.fillPropertySheet(&second);
    for (const PropertySheet* sheet : {&first, &second}) {
        ASSERT_EQ(sheet->getGroups().size(), 2u);
        LogicalGroup* attribute = groupAt(*sheet, 0);
        LogicalGroup* notes = groupAt(*sheet, 1);
        ASSERT_NE(attribute, nullptr);
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(attribute->getName(), "attributeData");
        EXPECT_EQ(attribute->getTitle(), "Attribute");
        EXPECT_EQ(attribute->getKind(), 0u);
        ASSERT_EQ(attribute->getMembers().size(), 1u);
        EXPECT_EQ(attribute->getMembers()[0], data.getNameProperty());
        EXPECT_EQ(notes->getName(), "notes");
        EXPECT_EQ(notes->getTitle(), "Object");
        ASSERT_EQ(notes->getMembers().size(), 1u);
        EXPECT_EQ(notes->getMembers()[0], data.getNoteDataSet()->getNoteProperty());
    }
    data.fillPropertySheet(nullptr);
}

TEST(AttributeDataSet, SheetWideOperationsReachTheNote)
{
    AttributeDataSet data("Attribute");
    Value<std::string>* note = data.getNoteDataSet()->getNoteProperty();
    Value<std::string>* name = data.getNameProperty();

    data.setAllPropertyFlags(true);
    EXPECT_TRUE(note->getFlag());
    EXPECT_TRUE(name->getFlag());
    data.setAllPropertyFlags(false);
    EXPECT_FALSE(note->getFlag());

    data.setAllModified();
    EXPECT_EQ(note->getState(), StateEdited);
    EXPECT_EQ(name->getState(), StateEdited);
    // Resetting brings both properties from StateEdited back to StateUnset, so the reset has to
    // pass through the nested sheet just as the marking did.
    data.resetAllStates();
    EXPECT_EQ(note->getState(), StateUnset);
    EXPECT_EQ(name->getState(), StateUnset);
}

TEST(AttributeDataSet, MergesTheNameButNotTheNotes)
{
    AttributeDataSet a("Attribute");
    AttributeDataSet b("Attribute");
    a.getNameProperty()->initialise("one");
    b.getNameProperty()->initialise("two");
    a.getNoteDataSet()->getNoteProperty()->initialise("x");
    b.getNoteDataSet()->getNoteProperty()->initialise("y");
    // Both pairs of values differ, "one" against "two" and "x" against "y", yet only the name
    // turns to StateDiffer. The note keeps the StateSet it got from initialise, which shows that
    // merge did not compare it.
    a.merge(&b);
    EXPECT_EQ(a.getNameProperty()->getState(), StateDiffer);
    EXPECT_EQ(a.getNoteDataSet()->getNoteProperty()->getState(), StateSet);
}
