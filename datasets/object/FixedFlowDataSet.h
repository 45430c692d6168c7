#ifndef QARCORE_DATASETS_OBJECT_FIXEDFLOWDATASET_H
#define QARCORE_DATASETS_OBJECT_FIXEDFLOWDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/AttachmentProperty.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/ShapeFlowComponentEnums.h"

#include <vector>

namespace qardata {

// The sheet of a fixed flow: a rectangular opening through which air
// enters or leaves at a prescribed volume flow rate or normal velocity,
// normal to it or at an angle, with the ambient conditions of the air that
// enters.
class FixedFlowDataSet : public LocationDataSet {
public:
    explicit FixedFlowDataSet(AttributeNotifierInterface* notifier);
    ~FixedFlowDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // Enables the flow value of the chosen type, and the ambient and the
    // angle only for air that enters.
    void refreshDependentProperties();

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    FixedFlowTypeEnum fixedFlowType;
    // Registered under the id every unit choice is built with (6).
    VelocityUnit velocityUnit;
    VolRateUnit volRateUnit;
    LengthUnit constructionLengthUnit;

private:
    UnitProxy velocityProxy;
    UnitProxy volRateProxy;
    UnitProxy lengthProxy;
    rows::NumericRows values;

public:
    NumericValue<double>& normalVelocity;
    NumericValue<double>& volumeFlowRate;
    NumericValue<double>& lengthX0;
    NumericValue<double>& lengthY0;
    NumericValue<double>& freeAreaRatio;
    FixedFlowAngleEnum fixedFlowAngle;
    NumericValue<double>& flowAngleX0N;
    NumericValue<double>& flowAngleY0N;
    NumericValue<double>& flowAngleZ0N;
    FixedFlowDirectionTypeEnum fixedFlowDirectionType;
    AttachmentProperty ambientConditions;
    Value<bool> transparentToSolar;

private:
    LogicalGroup construction;
};

} // namespace qardata

#endif
