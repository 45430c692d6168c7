#include "interface/SelectionDependantStateBase.h"

#include "properties/DataSet.h"

namespace qarcoreinterface {

SelectionDependantStateBase::SelectionDependantStateBase() = default;

SelectionDependantStateBase::~SelectionDependantStateBase() {
    // The sheet refers into the data set; drop those pointers first.
    sheet.clear();
}

void SelectionDependantStateBase::setDataSet(qardata::DataSet* newDataSet) {
    if (newDataSet == dataSet.get())
        return;
    // The sheet may still list groups of the data set about to go.
    sheet.clear();
    dataSet.reset(newDataSet);
}

qardata::PropertySheet* SelectionDependantStateBase::getPropertySheet() {
    if (dataSet) {
        sheet.clear();
        dataSet->fillPropertySheet(&sheet);
    }
    return &sheet;
}

} // namespace qarcoreinterface
