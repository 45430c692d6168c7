#ifndef QARCORE_MODEL_PROJECT_PRJCRACGROUP_H
#define QARCORE_MODEL_PROJECT_PRJCRACGROUP_H

#include "model/project/PRJGroup.h"

// The cooling units that serve one part of a room, grouped so that the
// solver can balance their capacity.
class PRJCRACGroup : public PRJGroupKind<PRJCRACGroup> {
public:
    PRJCRACGroup() = default;
    using PRJGroupKind::PRJGroupKind;
};

#endif
