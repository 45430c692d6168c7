#ifndef QARCORE_DATASETS_OBJECT_EXTRACTDATASET_H
#define QARCORE_DATASETS_OBJECT_EXTRACTDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <vector>

namespace qardata {

// What the sheets of the flat openings through which air leaves or enters
// the model (extracts and supplies) share: the two sizes of the rectangle,
// no localised grid, and a reason why the last active one cannot be
// de-activated.
namespace openings {
// Hides the location's grid switch and names the deactivation's reason.
void prepareLocation(LocationDataSet& sheet, const char* deActivateReason);
// "verboseSizeX0" (143) and "verboseSizeY0" (144), both 0, in a length unit
// shared by all such criteria.
void appendSizeCriteria(std::vector<Property*>& list);
} // namespace openings

// The sheet of an extract: a flat rectangle through which air leaves the
// model.
class ExtractDataSet : public LocationDataSet {
public:
    explicit ExtractDataSet(AttributeNotifierInterface* notifier);
    ~ExtractDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // The extract has nothing that depends on other values.
    void refreshState() {}

    static void getFindPropertyList(std::vector<Property*>& list);

    // The unit of the two sizes ("lengthUnit", 145), apart from the location's.
    LengthUnit sizeUnit;

private:
    UnitProxy sizeProxy;
    rows::NumericRows sizes;

public:
    NumericValue<double>& sizeX0;
    NumericValue<double>& sizeY0;

private:
    LogicalGroup construction;
};

} // namespace qardata

#endif
