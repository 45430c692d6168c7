/*
 * Makes one numeric criterion per table row, in table order.
 */
#include "datasets/attribute/DefaultedCriteria.h"

#include "properties/NumericValue.h"

namespace qardata {

void appendDefaultedCriteria(std::vector<Property*>& list, const DefaultedCriterionRow* rows, std::size_t count,
                             std::initializer_list<UnitProxy*> proxies)
{
    for (std::size_t i = 0; i < count; ++i) {
        // A negative or too large position gives a null proxy, so the proxy list is never read out
        // of range.
        const int unit = rows[i].unit;
        UnitProxy* proxy =
            unit >= 0 && static_cast<std::size_t>(unit) < proxies.size() ? proxies.begin()[unit] : nullptr;
        list.push_back(new NumericValue<double>(rows[i].key, rows::doubleType, rows[i].id, rows[i].initial, proxy));
    }
}

} // namespace qardata
