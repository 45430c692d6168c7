/*
 * Turns tables of rows into numeric properties. For a sheet, each row becomes an owned value with
 * its unit proxy and bounds, registered in the data set and later appended to a group if valid.
 * For a search, rows become unbounded criteria that the caller owns. A separate process-wide list
 * keeps the resets of the shared criteria units.
 */
#include "datasets/SheetRows.h"

#include "properties/DataSet.h"
#include "properties/Group.h"

namespace qardata {
namespace rows {

namespace {
UnitProxy* proxyAt(std::initializer_list<UnitProxy*> proxies, int position)
{
    // The sign is tested before the cast, so noUnit (-1) gives null instead of wrapping to a huge
    // position.
    if (position < 0 || static_cast<std::size_t>(position) >= proxies.size())
        return nullptr;
    return proxies.begin()[position];
}

std::vector<std::function<void()>>& criteriaResets()
{
    // A local static is built on first call, so a registration made during static initialisation
    // still finds the list.
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void applyBounds(NumericValue<double>& value, const NumericRow& row)
{
    // Mode 0 leaves the value's present bound alone: applying a row again does not lift a bound
    // that the table lacks.
    if (row.minimum.mode != 0)
        value.setMinimum(row.minimum.value, row.minimum.mode, row.minimumMessage ? row.minimumMessage : "");
    if (row.maximum.mode != 0)
        value.setMaximum(row.maximum.value, row.maximum.mode, row.maximumMessage ? row.maximumMessage : "");
}

NumericRows::NumericRows(DataSet& owner, const NumericRow* rows, std::size_t count,
                         std::initializer_list<UnitProxy*> proxies)
{
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const NumericRow& row = rows[i];
        auto value = std::make_unique<NumericValue<double>>(row.key, doubleType, row.id, row.initial,
                                                            proxyAt(proxies, row.unit));
        applyBounds(*value, row);
        // The data set gets a bare pointer. Moving the unique_ptr into the vector leaves the
        // value's address unchanged.
        owner.insertProperty(value.get());
        values.push_back(std::move(value));
    }
}

NumericRows::~NumericRows() = default;

NumericValue<double>* NumericRows::at(std::size_t position) const
{
    return position < values.size() ? values[position].get() : nullptr;
}

NumericValue<double>* NumericRows::byId(unsigned id) const
{
    // When two rows share an id, the earlier row is found.
    for (const auto& v : values)
        if (v->getId() == id)
            return v.get();
    return nullptr;
}

void NumericRows::appendValid(Group& group) const
{
    for (const auto& v : values)
        if (v->isValid())
            group.addMember(v.get());
}

void appendValid(Group& group, std::initializer_list<Property*> members)
{
    for (Property* p : members)
        if (p && p->isValid())
            group.addMember(p);
}

void appendCriteria(std::vector<Property*>& list, const CriterionRow* rows, std::size_t count,
                    std::initializer_list<UnitProxy*> proxies)
{
    for (std::size_t i = 0; i < count; ++i)
        list.push_back(
            new NumericValue<double>(rows[i].key, doubleType, rows[i].id, 0.0, proxyAt(proxies, rows[i].unit)));
}

namespace detail {
void registerCriteriaReset(std::function<void()> reset) { criteriaResets().push_back(std::move(reset)); }
} // namespace detail

namespace testing {
void resetCriteriaUnits()
{
    // The resets stay in the list, and criteriaProxy registers each one once, so units built again
    // later are released by the next call.
    for (auto& reset : criteriaResets())
        reset();
}
} // namespace testing

} // namespace rows
} // namespace qardata
