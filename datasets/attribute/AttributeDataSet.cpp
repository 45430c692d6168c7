/*
 * Joins an attribute's name and its notes into one sheet. The name is registered in this data set,
 * while the notes are a data set of their own, so the whole-sheet operations here have to run on
 * both.
 */
#include "datasets/attribute/AttributeDataSet.h"

#include "properties/PropertySheet.h"

#include <utility>

namespace qardata {

AttributeDataSet::AttributeDataSet(std::string title)
    : attributeGroup("attributeData", std::move(title), 0), name("name", NameType, NameId, "UNSEEN_STRING")
{
    insertProperty(&name);
}

// name is declared after the group and destroyed before it, so the group must let go of it first.
AttributeDataSet::~AttributeDataSet() { attributeGroup.clearMembers(); }

void AttributeDataSet::resetAllStates()
{
    DataSet::resetAllStates();
    notes.resetAllStates();
}

void AttributeDataSet::fillPropertySheet(PropertySheet* sheet)
{
    attributeGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&attributeGroup);
    // The name is shown whatever its valid flag says.
    attributeGroup.addMember(&name);
    notes.fillPropertySheet(sheet);
}

void AttributeDataSet::setAllModified()
{
    notes.setAllModified();
    DataSet::setAllModified();
}

DataSet* AttributeDataSet::createNew() { return new AttributeDataSet(attributeGroup.getTitle()); }

NoteDataSet* AttributeDataSet::getNoteDataSet() { return &notes; }

void AttributeDataSet::setAllPropertyFlags(bool flag)
{
    notes.setAllPropertyFlags(flag);
    DataSet::setAllPropertyFlags(flag);
}

} // namespace qardata
