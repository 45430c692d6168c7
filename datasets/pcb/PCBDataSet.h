#ifndef QARCORE_DATASETS_PCB_PCBDATASET_H
#define QARCORE_DATASETS_PCB_PCBDATASET_H

#include "datasets/object/LocationDataSet.h"
#include "datasets/pcb/PCBConstructionData.h"
#include "datasets/pcb/PCBSummaryData.h"
#include "properties/Group.h"

#include <memory>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a printed circuit board: how it is built (with its layers)
// and what it works out from its components, both on the tab "PCB" ahead
// of the placement every object has. Everything sits in this sheet's map,
// so the shared operations (merge, resets, flags, lookup) reach it all.
class PCBDataSet : public LocationDataSet {
public:
    explicit PCBDataSet(AttributeNotifierInterface* notifier);
    ~PCBDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Called by the board after it filled the sheet, with the board masses
    // its materials allow (base unit).
    void refreshDependentProperties(double minimumMass, double maximumMass);

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    PCBConstructionData& getConstructionData() { return *construction; }
    PCBSummaryData& getSummaryData() { return *summary; }

private:
    LogicalGroup constructionGroup;
    std::unique_ptr<PCBConstructionData> construction;
    LogicalGroup summaryGroup;
    std::unique_ptr<PCBSummaryData> summary;
};

} // namespace qardata

#endif
