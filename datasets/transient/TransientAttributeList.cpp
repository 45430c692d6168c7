/*
 * Indexes transient attributes by serial in a sorted map of plain pointers, for lookup by key and
 * for refilling the function list.
 */
#include "datasets/transient/TransientAttributeList.h"

#include "datasets/transient/TransientFunctionsData.h"

namespace qardata {

TransientAttributeList::TransientAttributeList(TransientSolutionDataSet*) {}

TransientAttributeList::~TransientAttributeList() = default;

void TransientAttributeList::clear() { attributes.clear(); }

void TransientAttributeList::add(PRJTransientP* attribute)
{
    if (attribute)
        attributes[keyOf(*attribute)] = attribute;
}

PRJTransientP* TransientAttributeList::find(const qarserial& key) const
{
    auto found = attributes.find(key);
    return found == attributes.end() ? nullptr : found->second;
}

void TransientAttributeList::copyToFunctionsData(TransientFunctionsData& functions) const
{
    // The target is emptied first, which also deletes its time curves; the attributes then follow
    // in key order.
    functions.clear();
    for (const auto& entry : attributes)
        functions.addFunction(entry.second);
}

} // namespace qardata
