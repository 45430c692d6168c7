#ifndef QARCORE_INTERFACE_SELECTIONDEPENDANTSTATEBASE_H
#define QARCORE_INTERFACE_SELECTIONDEPENDANTSTATEBASE_H

#include "properties/PropertySheet.h"

#include <memory>

namespace qardata {
class DataSet;
}

namespace qarcoreinterface {

// Holds the data set of the host's current selection and the sheet laid
// out from it. The holder owns the data set (a replaced one is destroyed);
// the sheet refers to groups inside it, so it is refilled on every request.
class SelectionDependantStateBase {
public:
    SelectionDependantStateBase();
    SelectionDependantStateBase(const SelectionDependantStateBase&) = delete;
    SelectionDependantStateBase& operator=(const SelectionDependantStateBase&) = delete;
    // Destroys the data set still held.
    virtual ~SelectionDependantStateBase();

    // Destroys the data set held before and keeps the new one (null keeps
    // none). Handing back the data set already held keeps it.
    void setDataSet(qardata::DataSet* dataSet);
    qardata::DataSet* getDataSet() const { return dataSet.get(); }
    // Lays the sheet out afresh from the data set held; unchanged when none
    // is held.
    qardata::PropertySheet* getPropertySheet();

private:
    qardata::PropertySheet sheet;
    std::unique_ptr<qardata::DataSet> dataSet;
};

} // namespace qarcoreinterface

#endif
