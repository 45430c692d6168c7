#ifndef QARCORE_INTERFACE_FINDQUERY_H
#define QARCORE_INTERFACE_FINDQUERY_H

#include <list>

namespace qarcoreinterface {

class QueryConstraint;

// How the host wants the results of a find handled. The numbers are part
// of the exported interface: a host may store or pass them as such.
enum FindSelectMode : unsigned { SELECT_ONE = 0, SELECT_ALL = 1 };
enum FindGeometryOrAttributes : unsigned { FIND_GEOMETRY = 0, FIND_ATTRIBUTES = 1 };
enum FindFilterState : unsigned { NO_FILTER = 0, GEOMETRY_FILTER = 1, ATTRIBUTE_FILTER = 2 };
enum CycleSelectDirection : unsigned { CYCLE_NEXT = 0, CYCLE_PREVIOUS = 1 };

// What to look for: the criteria and how they combine. The query does not
// own its criteria; the host keeps them alive while the query is used.
class FindQuery {
public:
    enum LogicalOperator : unsigned { AND = 0, OR = 1 };

    FindQuery() = default;
    FindQuery(const FindQuery&) = default;
    FindQuery& operator=(const FindQuery&) = default;
    ~FindQuery();

    // The same criterion may be added twice.
    void addConstraint(QueryConstraint* constraint);
    // Removes every occurrence; the criterion itself is not deleted.
    void removeConstraint(QueryConstraint* constraint);
    const std::list<QueryConstraint*>& getConstraints() const { return constraints; }
    // Each appends the criteria of its kind, in order, to what the list holds.
    void getCommonConstraints(std::list<QueryConstraint*>& out) const;
    void getGeometryConstraints(std::list<QueryConstraint*>& out) const;
    void getAttributeConstraints(std::list<QueryConstraint*>& out) const;
    void setLogicalOperator(LogicalOperator op) { logicalOperator = op; }
    LogicalOperator getLogicalOperator() const { return logicalOperator; }

private:
    void appendOfType(unsigned criteriaType, std::list<QueryConstraint*>& out) const;

    std::list<QueryConstraint*> constraints;
    LogicalOperator logicalOperator = AND;
};

// What to do with the results.
class FindAction {
public:
    void setFilterEnabled(bool enabled) { filterEnabled = enabled; }
    bool getFilterEnabled() const { return filterEnabled; }
    void setFindSelectMode(FindSelectMode mode) { selectMode = mode; }
    FindSelectMode getFindSelectMode() const { return selectMode; }
    void setFindGeometryOrAttributes(FindGeometryOrAttributes mode) { searchMode = mode; }
    FindGeometryOrAttributes getFindGeometryOrAttributes() const { return searchMode; }

private:
    bool filterEnabled = false;
    FindSelectMode selectMode = SELECT_ALL;
    FindGeometryOrAttributes searchMode = FIND_GEOMETRY;
};

// What the last find or step left: the number of results and whether the
// host may step back or on.
class FindState {
public:
    void setResultsCount(int count) { resultsCount = count; }
    int getResultsCount() const { return resultsCount; }
    // A direction outside the two is ignored (false when read).
    void setIsCycleEnabled(CycleSelectDirection direction, bool enabled);
    bool getIsCycleEnabled(CycleSelectDirection direction) const;

private:
    int resultsCount = 0;
    bool cycleEnabled[2] = {false, false};
};

} // namespace qarcoreinterface

#endif
