#ifndef QARCORE_DATASETS_OBJECT_FANDATASET_H
#define QARCORE_DATASETS_OBJECT_FANDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/curves/FanCurveDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/FanCylinderEnums.h"

#include <vector>

namespace qardata {

// The sheet of a fan: an axial fan (hub and outer diameter, depth, model
// detail) or a rectangular one (two sides, rotated about an axis), its flow
// (a fixed volume, a linear fan or a fan curve), the direction of the air it
// delivers (normal, angled, swirling or circular), its power and noise with
// their derated values, and whether it has failed. The choices restrict one
// another; refreshDependentProperties offers only the choices that fit and
// enables what the current ones use.
class FanDataSet : public LocationDataSet {
public:
    explicit FanDataSet(AttributeNotifierInterface* notifier);
    ~FanDataSet() override;

    // True when the fan curves or the location parts agree; both are merged.
    bool merge(DataSet* other) override;
    void resetAllStates() override;
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    DataSet* createNew() override;
    Property* getProperty(unsigned id) override;
    void setAllPropertyFlags(bool flag) override;

    void refreshDependentProperties();
    void updateDiameterLimits();
    void enableAxialProperties(bool axial);
    void enableRectangularProperties(bool rectangular);
    void refreshFlowSpecification();
    void applyFixedVolume(bool fixedVolume);
    void applyLinearFan(bool linearFan);
    void applyNonLinearFan(bool nonLinearFan);
    void refreshFlowDirection();
    void enableAngledFlow(bool angled);
    void enableSwirlFlow(bool swirl);
    void enableCircularFlow(bool circular);
    void refreshPower();
    void refreshRotationAxes();

    // The smart part writes one size into the circular and the rectangular
    // property alike.
    void initialiseHubOrLengthX0(double value);
    void initialiseOuterOrLengthY0(double value);
    void setHubOrLengthX0(double value);
    void setOuterOrLengthY0(double value);
    bool getModifiedHubOrLengthX0(double& value, int rectangular) const;
    bool getModifiedOuterOrLengthY0(double& value, int rectangular) const;
    void initialiseFanDepth(double value);
    void setFanDepth(double value);
    bool getModifiedFanDepth(double& value) const;

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    NumericValue<double>& hubDiameter() { return *values.at(0); }
    NumericValue<double>& outerDiameter() { return *values.at(1); }
    NumericValue<double>& fanDepth() { return *values.at(2); }
    NumericValue<double>& lengthX0() { return *values.at(3); }
    NumericValue<double>& lengthY0() { return *values.at(4); }
    NumericValue<double>& fanAngle() { return *values.at(5); }
    NumericValue<double>& deratingFactor() { return *values.at(6); }
    NumericValue<double>& flowRate() { return *values.at(7); }
    NumericValue<double>& pressureAtStagnation() { return *values.at(8); }
    // The flow rate and pressure of both definitions, which the fan
    // attribute keeps while the sheet shows those of the current one:
    // 0 the flow rate, 2 the pressure of the fixed-volume and linear
    // definitions; 1 and 3 those of the non-linear one.
    NumericValue<double>& unseenValue(unsigned position) { return *values.at(9 + (position < 4 ? position : 0)); }
    NumericValue<double>& xFlowDirection() { return *values.at(13); }
    NumericValue<double>& yFlowDirection() { return *values.at(14); }
    NumericValue<double>& zFlowDirection() { return *values.at(15); }
    NumericValue<double>& swirlSpeed() { return *values.at(16); }
    NumericValue<double>& power() { return *values.at(17); }
    NumericValue<double>& deratedPower() { return *values.at(18); }
    NumericValue<double>& fanNoise() { return *values.at(19); }
    NumericValue<double>& deratedNoise() { return *values.at(20); }
    NumericValue<double>& jetAngle() { return *values.at(21); }
    NumericValue<double>& swirlAngle() { return *values.at(22); }
    NumericValue<double>& twistAngle() { return *values.at(23); }
    NumericValue<double>& freeAreaRatio() { return *values.at(24); }

    LengthUnit constructionLengthUnit;
    UnitProxy lengthProxy;
    AngleUnit angleUnit;
    UnitProxy angleProxy;
    FanTypeEnum fanType;
    FanModelEnum fanModel;
    AxisEnum fanRotatedAbout;
    FanFlowTypeEnum flowSpecification;
    PressureUnit pressureUnit;
    UnitProxy pressureProxy;
    VolRateUnit volRateUnit;
    UnitProxy volumeFlowProxy;
    FanFlowDirectionEnum flowType;
    FanSwirlModelEnum swirlModel;
    FanSwirlDirectionEnum swirlDirection;
    AngularVelocityUnit angularVelocityUnit;
    UnitProxy angularVelocityProxy;
    Value<bool> powerOn;
    PowerUnit powerUnit;
    UnitProxy powerProxy;
    NoiseUnit noiseUnit;
    UnitProxy noiseProxy;
    Value<bool> fanFailed;
    FanCurveDataSet fanCurve;
    LogicalGroup constructionData;
    PrimitiveSideEnum primitiveLocation;

private:
    // Whether the host withholds the extended options; asked once per run.
    bool extendedOptionsWithheld() const;

    rows::NumericRows values;
};

namespace testing {
// Forgets the host's kept answers of the fan sheets and their criteria.
void resetFanAnswers();
} // namespace testing

} // namespace qardata

#endif
