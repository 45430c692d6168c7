#ifndef QARCORE_DATASETS_OBJECT_TECDATASET_H
#define QARCORE_DATASETS_OBJECT_TECDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/GenObjSizeDataSet.h"
#include "datasets/object/TECHotSideData.h"
#include "properties/AttachmentProperty.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <memory>
#include <string>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// Names of the cooler's two characterisation points: group keys, labels of
// their values and of their search criteria.
extern const std::string gHotSide1;
extern const std::string gHotSide2;

// The sheet of a thermo-electric cooler: a sized block with its operating
// current, the thickness and material of its ceramic plates, and two
// characterisation points, each on a group of its own. The bounds that
// refreshLimits sets keep the two points in order of temperature and the
// ceramics thinner than half the block.
class TECDataSet : public GenObjSizeDataSet {
public:
    enum Id : unsigned {
        CurrentUnitId = 148,
        PowerUnitId = 149,
        TemperatureUnitId = 150,
        TemperatureDifferenceUnitId = 151,
        VoltageUnitId = 152,
        OperationalCurrentId = 153,
        CeramicThicknessId = 154,
        CeramicMaterialId = 155,
        HotSide1BaseId = 156,
        HotSide2BaseId = 161
    };

    explicit TECDataSet(AttributeNotifierInterface* notifier);
    ~TECDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // Pushes the two characterisation points' groups.
    void refreshDependentProperties(PropertySheet& sheet) override;

    // Bounds from the values the cooler has filled: the ceramic thickness
    // below half the height, the height above twice the ceramics, the first
    // point's temperature below the second's. A bound whose source value is
    // not a finite number goes back to the sheet's own bound instead.
    void refreshLimits();

    TECHotSideData& getHotSide1() { return *hotSide1Data; }
    TECHotSideData& getHotSide2() { return *hotSide2Data; }

    // The five unit choices the sheet shows for both points; the cooler reads
    // the user's unit edits from these, not from the points' own units.
    CurrentUnit& getCurrentUnit() { return currentUnit; }
    PowerUnit& getPowerUnit() { return powerUnit; }
    TemperatureUnit& getTemperatureUnit() { return temperatureUnit; }
    TemperatureDifferenceUnit& getTemperatureDifferenceUnit() { return temperatureDifferenceUnit; }
    VoltageUnit& getVoltageUnit() { return voltageUnit; }

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

private:
    CurrentUnit currentUnit;
    PowerUnit powerUnit;
    TemperatureUnit temperatureUnit;
    TemperatureDifferenceUnit temperatureDifferenceUnit;
    VoltageUnit voltageUnit;
    UnitProxy currentProxy;
    UnitProxy powerProxy;
    UnitProxy temperatureProxy;
    UnitProxy temperatureDifferenceProxy;
    UnitProxy voltageProxy;
    rows::NumericRows numbers;

public:
    // The cooler's own values, which the object fills and reads.
    NumericValue<double>& operationalCurrent;
    NumericValue<double>& ceramicThickness;
    AttachmentProperty ceramicMaterial;

private:
    LogicalGroup hotSide1;
    std::unique_ptr<TECHotSideData> hotSide1Data;
    LogicalGroup hotSide2;
    std::unique_ptr<TECHotSideData> hotSide2Data;
};

} // namespace qardata

#endif
