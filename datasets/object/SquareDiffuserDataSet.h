#ifndef QARCORE_DATASETS_OBJECT_SQUAREDIFFUSERDATASET_H
#define QARCORE_DATASETS_OBJECT_SQUAREDIFFUSERDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/AttachmentProperty.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"

#include <vector>

namespace qardata {

// The sheet of a square diffuser: an air-handling device with a size, a
// volume flow rate, jets on up to four of its sides at one angle, and the
// ambient attached as the conditions of the air it blows.
class SquareDiffuserDataSet : public LocationDataSet {
public:
    explicit SquareDiffuserDataSet(AttributeNotifierInterface* notifier);
    ~SquareDiffuserDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // Nothing on the sheet depends on another value.
    void updateEnabledStates() {}

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    LengthUnit constructionLengthUnit;
    VolRateUnit volRateUnit;
    AngleUnit angleUnit;

private:
    UnitProxy lengthProxy;
    UnitProxy volRateProxy;
    UnitProxy angleProxy;
    rows::NumericRows values;

public:
    NumericValue<double>& lengthX0;
    NumericValue<double>& widthY0;
    NumericValue<double>& thicknessZ0;
    Value<bool> x0High;
    Value<bool> y0High;
    Value<bool> x0Low;
    Value<bool> y0Low;
    NumericValue<double>& volumeFlowRate;
    NumericValue<double>& jetAngle;
    AttachmentProperty ambientConditions;

private:
    SplitterProperty activeJets;
    LogicalGroup construction;
};

namespace testing {
// Releases the named length unit of the square diffuser's criteria.
void resetSquareDiffuserFindUnit();
} // namespace testing

} // namespace qardata

#endif
