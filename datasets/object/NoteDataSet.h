#ifndef QARCORE_DATASETS_OBJECT_NOTEDATASET_H
#define QARCORE_DATASETS_OBJECT_NOTEDATASET_H

#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/Value.h"

#include <string>

namespace qardata {

// The free-text note of an entity, shown as the last group of every object
// and attribute sheet. Its owners reach it through getNoteDataSet; the note
// is not registered in the owner's own map.
class NoteDataSet : public DataSet {
public:
    static constexpr unsigned noteId = 7;
    static constexpr unsigned noteType = 22;

    NoteDataSet();
    ~NoteDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    Value<std::string>* getNoteProperty() { return &note; }

private:
    LogicalGroup notes;
    Value<std::string> note;
};

} // namespace qardata

#endif
