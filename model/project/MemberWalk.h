#ifndef QARCORE_MODEL_PROJECT_MEMBERWALK_H
#define QARCORE_MODEL_PROJECT_MEMBERWALK_H

#include <cstddef>
#include <utility>
#include <vector>

#include "core/qarserial.h"

class PRJTransfObj;

// Where a walk over the members of one object stands: the object and its
// members as they were when the walk started, each with its serial, and the
// position of the next. The pointers are only compared with what the
// project finds by serial again, never followed on their own, so a member
// or object that went since ends the walk.
struct MemberWalk {
    qarserial owner{0, 0, 0, 0};
    const PRJTransfObj* ownerObject = nullptr;
    std::vector<std::pair<const PRJTransfObj*, qarserial>> members;
    std::size_t next = 0;

    void reset() {
        owner = qarserial(0, 0, 0, 0);
        ownerObject = nullptr;
        members.clear();
        next = 0;
    }
};

#endif
