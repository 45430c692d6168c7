#include "datasets/setup/ModelSetupBase.h"

#include "model/setup/PRJGlobalSettings.h"
#include "model/setup/PRJModelData.h"
#include "model/setup/PRJGravity.h"
#include "model/setup/PRJTurbulence.h"
#include "properties/ModelSetupNotifier.h"

#include <type_traits>

// The observer receives the records' own plain form.
static_assert(std::is_same<ModelSetupNotifier::ModelDataRecord, PRJModelData::Record>::value, "model data");
static_assert(std::is_same<ModelSetupNotifier::GravityRecord, PRJGravity::Record>::value, "gravity");
static_assert(std::is_same<ModelSetupNotifier::GlobalSettingsRecord, PRJGlobalSettings::Record>::value, "global");
static_assert(std::is_same<ModelSetupNotifier::TurbulenceRecord, PRJTurbulence::Record>::value, "turbulence");

namespace qardata {

ModelSetupBase::ModelSetupBase(LogicalGroup* parentGroup_, ModelSetupNotifier* context_)
    : parentGroup(parentGroup_), context(context_)
{
}

ModelSetupBase::~ModelSetupBase() = default;

} // namespace qardata
