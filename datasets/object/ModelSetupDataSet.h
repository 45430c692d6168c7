#ifndef QARCORE_DATASETS_OBJECT_MODELSETUPDATASET_H
#define QARCORE_DATASETS_OBJECT_MODELSETUPDATASET_H

#include "properties/DataSet.h"
#include "properties/Group.h"

#include <memory>
#include <vector>

class AttributeNotifierInterface;
class ModelSetupNotifier;

namespace qardata {

class AuxiliaryVariablesDataSet;
class GlobalDataSet;
class GravityDataSet;
class ModelDataSet;
class Property;
class SolarDataSet;
class TurbulenceDataSet;
class VisibilityDataSet;

// The model set-up as one sheet: it owns the seven set-up sheets, shows the
// model, gravity, turbulence and global settings (and the model's stored
// variables and the auxiliary variables) on one shared tab, and passes the
// sheet-wide operations to all seven. It has no properties of its own: its
// merge and setAllModified, which act on its own empty map, leave the
// members alone, since the project has one set-up and its users apply the
// members one by one. The solar and visibility sheets are reached through
// their accessors only.
class ModelSetupDataSet : public DataSet {
public:
    ModelSetupDataSet(AttributeNotifierInterface* notifier, ModelSetupNotifier* context);
    ~ModelSetupDataSet() override;

    void resetAllStates() override;
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // The first member, in list order, that holds the id.
    Property* getProperty(unsigned id) override;
    void setAllPropertyFlags(bool flag) override;

    ModelDataSet* getModelDataSet() const { return model; }
    GravityDataSet* getGravityDataSet() const { return gravity; }
    TurbulenceDataSet* getTurbulenceDataSet() const { return turbulence; }
    GlobalDataSet* getGlobalDataSet() const { return global; }
    SolarDataSet* getSolarDataSet() const { return solar; }
    AuxiliaryVariablesDataSet* getAuxiliaryVariablesDataSet() const { return auxiliaryVariables; }
    VisibilityDataSet* getVisibilityDataSet() const { return visibility; }
    const std::vector<std::unique_ptr<DataSet>>& getMembers() const { return members; }

    static void getFindPropertyList(std::vector<Property*>& list);

private:
    std::vector<std::unique_ptr<DataSet>> members;
    LogicalGroup sharedGroup;
    ModelDataSet* model = nullptr;
    GravityDataSet* gravity = nullptr;
    TurbulenceDataSet* turbulence = nullptr;
    GlobalDataSet* global = nullptr;
    SolarDataSet* solar = nullptr;
    AuxiliaryVariablesDataSet* auxiliaryVariables = nullptr;
    VisibilityDataSet* visibility = nullptr;
};

} // namespace qardata

#endif
