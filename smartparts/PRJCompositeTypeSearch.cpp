#include "model/assemblies/PRJComposite.h"

#include "smartparts/GOGenericObject.h"

// A composite's search by type: a composite that is a smart part counts its
// members too, so the search is made here, beside the smart parts.

std::uint32_t PRJComposite::collectChildrenOfType(std::deque<PRJTransfObj*>& out, int type) const {
    std::uint32_t n = 0;
    for (PRJTransfObj* child : children_) {
        if (child->getObjectType() != type) continue;
        out.push_back(child);
        ++n;
    }
    // A smart part's openings, holes and placed parts are members, not
    // children; a type search must find those inside its composite members.
    if (const auto* part = dynamic_cast<const GOGenericObject*>(this))
        n += part->collectMembersOfType(out, type);
    return n;
}
