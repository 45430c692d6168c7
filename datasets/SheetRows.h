#ifndef QARCORE_DATASETS_SHEETROWS_H
#define QARCORE_DATASETS_SHEETROWS_H

#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qardata {

class DataSet;
class Group;
class Property;

// Sheets list their numeric members as tables (key, id, default, unit,
// bounds); these helpers turn such a table into owned, registered values, so
// that each sheet keeps its differences as data rather than as a constructor
// of a hundred hand-written lines.
namespace rows {

// A bound of a numeric member, in the base unit. The modes are those of
// NumericLimits: 0 no bound, 1 exclusive, 2 inclusive.
struct Bound {
    unsigned mode;
    double value;
};
constexpr Bound none{0, 0.0};
constexpr Bound exclusive(double v) { return {1, v}; }
constexpr Bound inclusive(double v) { return {2, v}; }

// The position of a member's unit among the proxies the sheet hands to
// NumericRows; noUnit shows the value as stored.
constexpr int noUnit = -1;

// One numeric member: property key, id, default in the base unit, unit
// position, bounds and the message keys of the bounds (empty by default, as
// the sheets narrow their bounds with empty keys unless they name one).
struct NumericRow {
    const char* key;
    unsigned id;
    double initial;
    int unit;
    Bound minimum;
    Bound maximum;
    const char* minimumMessage = "";
    const char* maximumMessage = "";
};

// One search criterion: the find key (often "find…" or "verbose…"), the
// sheet's id and the unit position.
struct CriterionRow {
    const char* key;
    unsigned id;
    int unit;
};

// Type code of the double values built from rows.
constexpr unsigned doubleType = 4;

// The numeric members of one sheet, built from a table in row order. The
// values belong to this object; each is registered in the data set under its
// row's id (the first property registered under an id keeps it, so a sheet
// registers in its own order by building the runs in that order).
class NumericRows {
public:
    NumericRows(DataSet& owner, const NumericRow* rows, std::size_t count,
                std::initializer_list<UnitProxy*> proxies = {});
    template <std::size_t N>
    NumericRows(DataSet& owner, const NumericRow (&rows)[N], std::initializer_list<UnitProxy*> proxies = {})
        : NumericRows(owner, rows, N, proxies) {}
    NumericRows(const NumericRows&) = delete;
    NumericRows& operator=(const NumericRows&) = delete;
    ~NumericRows();

    std::size_t size() const { return values.size(); }
    // The member of the row at the position; positions past the table give null.
    NumericValue<double>* at(std::size_t position) const;
    // The member registered under the id; null when no row has it.
    NumericValue<double>* byId(unsigned id) const;
    // Appends every valid member to the group, in row order.
    void appendValid(Group& group) const;

private:
    std::vector<std::unique_ptr<NumericValue<double>>> values;
};

// Writes the row's bounds into a value (used again by sheets that restore
// their table bounds after narrowing them).
void applyBounds(NumericValue<double>& value, const NumericRow& row);

// Appends each member whose valid flag is set, in the order given.
void appendValid(Group& group, std::initializer_list<Property*> members);

// Appends newly made criteria (default 0, owned by the caller) to a find list,
// each shown through the proxy at its unit position.
void appendCriteria(std::vector<Property*>& list, const CriterionRow* rows, std::size_t count,
                    std::initializer_list<UnitProxy*> proxies);
template <std::size_t N>
void appendCriteria(std::vector<Property*>& list, const CriterionRow (&rows)[N],
                    std::initializer_list<UnitProxy*> proxies)
{
    appendCriteria(list, rows, N, proxies);
}

namespace detail {
// Records a release of a process-wide criteria unit for resetCriteriaUnits.
void registerCriteriaReset(std::function<void()> reset);
} // namespace detail

// The process-wide unit choice (index 0) and its proxy through which the
// search criteria of a unit class are shown. Built on first use and kept
// until the process ends; a criterion made earlier keeps pointing at it.
template <typename Unit>
UnitProxy* criteriaProxy()
{
    static std::unique_ptr<Unit> unit;
    static std::unique_ptr<UnitProxy> proxy;
    static bool registered = false;
    if (!proxy) {
        if (!registered) {
            registered = true;
            detail::registerCriteriaReset([] {
                proxy.reset();
                unit.reset();
            });
        }
        unit = std::make_unique<Unit>(0u);
        proxy = std::make_unique<UnitProxy>(unit.get());
    }
    return proxy.get();
}

namespace testing {
// Releases every criteria unit made so far (their criteria must be gone).
void resetCriteriaUnits();
} // namespace testing

} // namespace rows
} // namespace qardata

#endif
