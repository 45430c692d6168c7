#ifndef QARCORE_DATASETS_SETUP_AUXILIARYVARIABLESDATASET_H
#define QARCORE_DATASETS_SETUP_AUXILIARYVARIABLESDATASET_H

#include "datasets/setup/AuxiliaryVariableProperty.h"
#include "datasets/setup/ModelSetupBase.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"

#include <array>
#include <memory>

class AttributeNotifierInterface;

namespace qardata {

// The quantities the solver can derive from a solution on request: comfort
// temperature, flow angle, draft temperature and ADPI, PMV and PPD,
// percentage saturation, total pressure, LAQI and CRE. The block goes on
// the model set-up tab after every other block, or on a tab of its own.
class AuxiliaryVariablesDataSet : public ModelSetupBase {
public:
    static constexpr unsigned variableCount = 7;
    enum Variable : unsigned {
        ComfortTemperature,
        FlowAngle,
        DraftTemperatureAndAdpi,
        PmvAndPpd,
        PercentageSaturation,
        TotalPressure,
        LaqiAndCre
    };

    AuxiliaryVariablesDataSet(LogicalGroup* parentGroup, AttributeNotifierInterface* notifier,
                              ModelSetupNotifier* context);
    ~AuxiliaryVariablesDataSet() override;

    bool merge(DataSet* other) override;
    // The variables on a tab of their own.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Appends the separator and the variables to the parent group.
    void appendToParentGroup();
    // Appends the variable and then the unit properties it owns.
    void addVariableToGroup(AuxiliaryVariableProperty* variable);
    // Makes the block available: the variables the product and the model
    // allow are enabled (the answers are asked once per process); the
    // others keep their state.
    void enableVariables();
    // Makes the whole block unavailable because the solution is unusable.
    void disableForBadSolution();

    AuxiliaryVariableProperty* getVariable(unsigned position) const;
    SplitterProperty& getSeparator() { return separator; }
    LogicalGroup& getOwnGroup() { return ownGroup; }

private:
    SplitterProperty separator;
    std::array<std::unique_ptr<AuxiliaryVariableProperty>, variableCount> variables;
    LogicalGroup ownGroup;
    AttributeNotifierInterface* notifier;
};

} // namespace qardata

#endif
