#include "datasets/object/NoteDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

NoteDataSet::NoteDataSet() : notes("notes", "Object", 1), note("note", noteType, noteId, std::string())
{
    insertProperty(&note);
}

NoteDataSet::~NoteDataSet() { notes.clearMembers(); }

void NoteDataSet::fillPropertySheet(PropertySheet* sheet)
{
    notes.clearMembers();
    // The note is shown whatever its valid flag says.
    notes.addMember(&note);
    if (sheet)
        sheet->addGroup(&notes);
}

DataSet* NoteDataSet::createNew() { return new NoteDataSet(); }

} // namespace qardata
