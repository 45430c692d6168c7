/*
 * Picks the source of a smart part's members by its class, testing for SmartAssembly first; a null
 * part matches neither branch and leaves out untouched.
 */
#include "model/project/SmartPartMembers.h"

#include "smartparts/GOGenericObject.h"
#include "smartparts/SmartAssembly.h"

void smartPartMembers(const PRJTransfObj* part, std::vector<PRJTransfObj*>& out) {
    if (const auto* assembly = dynamic_cast<const SmartAssembly*>(part))
        assembly->getChildren(out);
    else if (const auto* smart = dynamic_cast<const GOGenericObject*>(part))
        smart->getMembers(out);
}
