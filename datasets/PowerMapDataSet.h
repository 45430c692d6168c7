#ifndef QARCORE_DATASETS_POWERMAPDATASET_H
#define QARCORE_DATASETS_POWERMAPDATASET_H

#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/Value.h"

#include <string>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a PCB power-map net: its location part and, on the tab
// "PowerMap", the name of the net's data file. The net writes the name and
// reads nothing back: a net changes its file only through its own data-file
// operations, never through an edit of this sheet.
class PowerMapDataSet : public LocationDataSet {
public:
    // Outside the location part's ids.
    enum Id : unsigned { DataFileNameId = 170 };

    explicit PowerMapDataSet(AttributeNotifierInterface* notifier);
    ~PowerMapDataSet() override;

    // The net's group, then the location part's groups.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    Value<std::string> dataFileName;

private:
    LogicalGroup powerMapGroup;
};

} // namespace qardata

#endif
