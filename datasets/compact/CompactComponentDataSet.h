#ifndef QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTDATASET_H
#define QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTDATASET_H

#include "datasets/attribute/PowerScalableDataSet.h"
#include "datasets/compact/CompactComponentBallsPinsData.h"
#include "datasets/compact/CompactComponentBodyData.h"
#include "datasets/compact/CompactComponentLeadsData.h"
#include "datasets/compact/CompactComponentModelData.h"
#include "datasets/compact/CompactComponentNetworkData.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <memory>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a compact component, a package modelled as a thermal
// network: five groups on the tab "CompactComponent" (model, body, balls
// and pins, leads, network), each filled by a part of its own, ahead of the
// placement every object has. The parts register their properties in this
// sheet's map, so the shared operations reach them all.
class CompactComponentDataSet : public LocationDataSet, public PowerScalableDataSet {
public:
    enum Id : unsigned { LengthUnitId = 145, ResistanceUnitId = 146, PowerUnitId = 147, AreaUnitId = 148 };

    explicit CompactComponentDataSet(AttributeNotifierInterface* notifier);
    ~CompactComponentDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    DataSet* createNew() override;
    // Scales the power of every junction row. The single junction power is
    // not scaled: its value reaches the component through the first row.
    void scalePower(double factor) override;

    // Enables the groups and properties that the model and package types
    // need, and the bounds between the parts; called after the component
    // filled the sheet.
    void refreshDependentProperties();

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    CompactComponentModelData& getModelData() { return *modelData; }
    CompactComponentBodyData& getBodyData() { return *bodyData; }
    CompactComponentBallsPinsData& getBallsPinsData() { return *ballsPinsData; }
    CompactComponentLeadsData& getLeadsData() { return *leadsData; }
    CompactComponentNetworkData& getNetworkData() { return *networkData; }
    bool isAllModified() const { return allModified; }

    LogicalGroup& getModelGroup() { return modelGroup; }
    LogicalGroup& getGeometryGroup() { return geometryGroup; }
    LogicalGroup& getBallsPinsGroup() { return ballsPinsGroup; }
    LogicalGroup& getLeadsGroup() { return leadsGroup; }
    LogicalGroup& getNetworkGroup() { return networkGroup; }

private:
    friend class CompactComponentData;

    LogicalGroup modelGroup;
    LogicalGroup geometryGroup;
    LogicalGroup ballsPinsGroup;
    LogicalGroup leadsGroup;
    LogicalGroup networkGroup;
    std::unique_ptr<CompactComponentModelData> modelData;
    std::unique_ptr<CompactComponentBodyData> bodyData;
    std::unique_ptr<CompactComponentBallsPinsData> ballsPinsData;
    std::unique_ptr<CompactComponentLeadsData> leadsData;
    std::unique_ptr<CompactComponentNetworkData> networkData;
    bool allModified = false;

public:
    LengthUnit constructionLengthUnit;
    ResistanceUnit resistanceUnit;
    PowerUnit powerUnit;
    AreaUnit areaUnit;

private:
    UnitProxy lengthProxy;
    UnitProxy resistanceProxy;
    UnitProxy powerProxy;
    UnitProxy areaProxy;
};

} // namespace qardata

#endif
