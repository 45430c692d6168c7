/*
 * Stores the two pointers it is given and neither dereferences nor frees them.
 */
#include "datasets/setup/ModelSetupBase.h"

#include "properties/ModelSetupNotifier.h"

namespace qardata {

ModelSetupBase::ModelSetupBase(LogicalGroup* parentGroup_, ModelSetupNotifier* context_)
    : parentGroup(parentGroup_), context(context_)
{
}

ModelSetupBase::~ModelSetupBase() = default;

} // namespace qardata
