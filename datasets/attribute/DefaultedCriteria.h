#ifndef QARCORE_DATASETS_ATTRIBUTE_DEFAULTEDCRITERIA_H
#define QARCORE_DATASETS_ATTRIBUTE_DEFAULTEDCRITERIA_H

#include "datasets/SheetRows.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace qardata {

class Property;
class UnitProxy;

// A search criterion that starts at a value of its own rather than 0: the
// find engine shows that value as the proposal for a new constraint (a
// conductivity of 1, an ambient temperature of 35 degrees).
struct DefaultedCriterionRow {
    const char* key;
    unsigned id;
    double initial;
    int unit;
};

// Appends newly made criteria (owned by the caller), each shown through
// the proxy at its unit position (rows::noUnit for none).
void appendDefaultedCriteria(std::vector<Property*>& list, const DefaultedCriterionRow* rows, std::size_t count,
                             std::initializer_list<UnitProxy*> proxies);
template <std::size_t N>
void appendDefaultedCriteria(std::vector<Property*>& list, const DefaultedCriterionRow (&rows)[N],
                             std::initializer_list<UnitProxy*> proxies)
{
    appendDefaultedCriteria(list, rows, N, proxies);
}

} // namespace qardata

#endif
