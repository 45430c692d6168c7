#ifndef QARCORE_DATASETS_SETUP_SOLARDATASET_H
#define QARCORE_DATASETS_SETUP_SOLARDATASET_H

#include "datasets/SheetRows.h"
#include "properties/DataSet.h"
#include "properties/DateProperty.h"
#include "properties/Group.h"
#include "properties/SolarCalculatorInterface.h"
#include "properties/TimeProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/GridCollapseSolarEnums.h"

#include <vector>

class ModelSetupNotifier;

namespace qardata {

// The solar load of a model: whether it applies, the axis and angle of
// north, the site latitude, the day and time, and whether the intensity is
// given or derived from the cloudiness. It also shows three calculated
// values (intensity, azimuth, altitude) that a solar calculator fills on
// request. Values are kept in degrees, seconds and W/m^2; it fills a tab of
// its own.
class SolarDataSet : public DataSet {
public:
    explicit SolarDataSet(ModelSetupNotifier* context);
    ~SolarDataSet() override;

    bool merge(DataSet* other) override;
    // The sheet's one tab, "SolarConfig".
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // The flag of every mapped property (not the calculated values), kept.
    void setAllPropertyFlags(bool flag) override;
    bool getAllPropertyFlags() const { return allPropertyFlags; }

    // Has the calculator compute the three calculated values from the
    // stored inputs. An input that is not a number or outside the bounds
    // the sheet gives it (as a stored record may hold) is not calculated
    // with: false, and the calculated values stay as they were.
    bool calculate(SolarCalculatorInterface& calculator);
    // Enables the angle while an axis is chosen, and either the given
    // intensity or the cloudiness it is derived from.
    void updateEnabledStates();

    // Subsets for callers with a layout of their own.
    void appendRadiationSwitch(Group& group);
    void appendAngleSettings(Group& group);
    void appendPositionAndIntensity(Group& group);
    void appendCalculatedValues(Group& group);

    // The solar time criterion "time", in seconds; the caller owns it.
    static void getFindPropertyList(std::vector<Property*>& list);

    ModelSetupNotifier* getContext() const { return context; }

    Value<bool> solarRadiation;
    AngleMeasuredFromEnum angleMeasuredFrom;
    AngleUnit angleUnit;
    TimeUnit timeUnit;
    SolarCalculationTypeEnum solarCalculationType;
    PowerAreaUnit powerAreaUnit;

private:
    UnitProxy angleProxy;
    UnitProxy timeProxy;
    UnitProxy intensityProxy;
    rows::NumericRows numbers;

public:
    NumericValue<double>& angle;
    NumericValue<double>& latitude;
    DateProperty solarDay;
    TimeProperty solarTime;
    NumericValue<double>& solarIntensity;
    NumericValue<double>& cloudiness;

    // Not in the map: the map-wide operations leave them alone.
    NumericValue<double> calculatedSolarIntensity;
    NumericValue<double> azimuthAngle;
    NumericValue<double> solarAltitude;

private:
    bool inputsUsable() const;

    LogicalGroup group;
    ModelSetupNotifier* context;
    bool allPropertyFlags = false;
};

} // namespace qardata

#endif
