#ifndef QARCORE_DATASETS_SETUP_CONCENTRATIONSDATASET_H
#define QARCORE_DATASETS_SETUP_CONCENTRATIONSDATASET_H

#include "datasets/setup/ConcentrationsTableProperty.h"
#include "properties/DataSet.h"
#include "properties/Group.h"

class AttributeNotifierInterface;
class CountedRef;

namespace qardata {

// The sheet of the model's species concentrations: the concentrations
// table alone, on one tab.
class ConcentrationsDataSet : public DataSet {
public:
    static constexpr unsigned tableId = 9472;

    explicit ConcentrationsDataSet(AttributeNotifierInterface* notifier);
    ~ConcentrationsDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    // A new, empty sheet with the same host.
    DataSet* createNew() override;

    ConcentrationsTableProperty& getConcentrationsTable() { return table; }
    bool setConcentration(const CountedRef& record) { return table.setConcentration(record); }
    void updateRowStates() { table.updateRowStates(); }

private:
    ConcentrationsTableProperty table;
    LogicalGroup group;
};

} // namespace qardata

#endif
