#ifndef QARCORE_DATASETS_SETUP_MODELSETUPBASE_H
#define QARCORE_DATASETS_SETUP_MODELSETUPBASE_H

#include "properties/DataSet.h"

class ModelSetupNotifier;

namespace qardata {

class LogicalGroup;

// The common base of the set-up sheets that share the model set-up's one
// tab (model, auxiliary variables, gravity, turbulence, global settings).
// The container that makes them owns the tab's group; each sheet appends
// its properties to it when the container fills the tab. The host's set-up
// observer is only kept: the sheets hand it to the sheets they make and the
// set-up records tell it what an applied sheet changed. Neither pointer
// changes after construction; either may be null.
class ModelSetupBase : public DataSet {
public:
    ModelSetupBase(LogicalGroup* parentGroup, ModelSetupNotifier* context);
    ~ModelSetupBase() override;

    LogicalGroup* getParentGroup() const { return parentGroup; }
    ModelSetupNotifier* getContext() const { return context; }

protected:
    LogicalGroup* const parentGroup;
    ModelSetupNotifier* const context;
};

} // namespace qardata

#endif
