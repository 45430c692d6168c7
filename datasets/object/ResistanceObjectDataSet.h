#ifndef QARCORE_DATASETS_OBJECT_RESISTANCEOBJECTDATASET_H
#define QARCORE_DATASETS_OBJECT_RESISTANCEOBJECTDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/RotationBoundaryEnums.h"

#include <vector>

namespace qardata {

// The sheet of a resistance cuboid: besides the location part, its
// rotation about one axis by an angle between -90 and 90 degrees.
class ResistanceObjectDataSet : public LocationDataSet {
public:
    explicit ResistanceObjectDataSet(AttributeNotifierInterface* notifier);
    ~ResistanceObjectDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // The cuboid's last word on its rotation: the axis its shape rules out
    // (1 to 3; 0, or any other value, keeps the current list) and whether it
    // may be rotated at all.
    void setRotationState(unsigned axisVariant, unsigned rotationSwitch);

    static void getFindPropertyList(std::vector<Property*>& list);

    AngleUnit angleUnit;

private:
    UnitProxy angleProxy;
    rows::NumericRows rotation;

public:
    NumericValue<double>& rotate;
    RotateAxisEnum about;

private:
    LogicalGroup rotationGroup;
};

} // namespace qardata

#endif
