#ifndef QARCORE_DATASETS_ATTRIBUTE_ATTRIBUTEDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_ATTRIBUTEDATASET_H

#include "datasets/object/NoteDataSet.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/Value.h"

#include <string>

namespace qardata {

// The sheet every attribute shares: its name on the attribute's own tab and
// its notes on a tab of their own. It is the base of every attribute sheet,
// and serves as the whole sheet of the kinds that have none of their own.
//
// Property ids are per sheet: the name is 2177 in every attribute sheet,
// while the kinds number their own properties in ranges of their own, so
// one id may mean different properties in different attribute sheets. The
// note lives in the notes member and is not registered here: it is reached
// through getNoteDataSet only.
class AttributeDataSet : public DataSet {
public:
    static constexpr unsigned NameId = 2177;
    static constexpr unsigned NameType = 1;

    // The title is the tab the attribute's own properties are shown on.
    explicit AttributeDataSet(std::string title);
    ~AttributeDataSet() override;

    void resetAllStates() override;
    // The attribute's tab (name first, then what a kind appends), then the
    // notes' tab. The members are listed afresh on every fill.
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    // A new, empty sheet with the same title; values are not copied.
    DataSet* createNew() override;
    NoteDataSet* getNoteDataSet() override;
    // Flags the note too, so that an attribute whose name is reserved shows
    // every one of its values as fixed.
    void setAllPropertyFlags(bool flag) override;

    Value<std::string>* getNameProperty() { return &name; }
    std::string getTitle() const { return attributeGroup.getTitle(); }

protected:
    // The attribute's tab, to which a kind appends its properties after the
    // name when it fills the sheet.
    LogicalGroup& getAttributeGroup() { return attributeGroup; }

private:
    LogicalGroup attributeGroup;
    Value<std::string> name;
    NoteDataSet notes;
};

} // namespace qardata

#endif
