#ifndef QARCORE_DATASETS_OBJECT_SOURCECUBOIDDATASET_H
#define QARCORE_DATASETS_OBJECT_SOURCECUBOIDDATASET_H

#include "datasets/object/LocationDataSet.h"
#include "properties/enums/PlateHoleEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a source cuboid: the placement and one choice, the side of
// the block on which the source acts, shown after the attachment choices
// on the attachments tab.
class SourceCuboidDataSet : public LocationDataSet {
public:
    enum Id : unsigned { ApplySourceToId = 143 };

    explicit SourceCuboidDataSet(AttributeNotifierInterface* notifier);
    ~SourceCuboidDataSet() override;

    // The placement's groups, with the side choice at the end of the
    // attachments group. That group is put on the sheet for the choice even
    // when no attachment applies to the object.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    void setApplySourceToEnabled(bool enabled) { applySourceTo.setEnabled(enabled); }
    SourceSideEnum& getApplySourceTo() { return applySourceTo; }

    static void getFindPropertyList(std::vector<Property*>& list);

private:
    SourceSideEnum applySourceTo;
};

} // namespace qardata

#endif
