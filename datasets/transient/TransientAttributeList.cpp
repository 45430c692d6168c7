#include "datasets/transient/TransientAttributeList.h"

#include "datasets/transient/TransientFunctionsData.h"
#include "model/attributes/PRJTransientP.h"
#include "core/ReferenceIdentity.h"

#include <list>

namespace qardata {

TransientAttributeList::TransientAttributeList(TransientSolutionDataSet*) {}

TransientAttributeList::~TransientAttributeList() = default;

void TransientAttributeList::clear() { attributes.clear(); }

qarserial TransientAttributeList::keyOf(const PRJTransientP& attribute)
{
    ReferenceIdentity identity{};
    attribute.getIdentity(identity);
    return identity.serial.reversed();
}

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

void TransientAttributeList::collectKeyTimes(std::vector<double>& out, double start, double end) const
{
    for (const auto& entry : attributes) {
        std::list<double> times;
        entry.second->getWindowBreakTimes(times, start, end);
        out.insert(out.end(), times.begin(), times.end());
    }
}

void TransientAttributeList::copyToFunctionsData(TransientFunctionsData& functions) const
{
    functions.clear();
    for (const auto& entry : attributes)
        functions.addFunction(entry.second);
}

} // namespace qardata
