/*
 * Holds the criteria of a search in the order they were added and picks them out by kind on
 * request, and records which step directions are enabled. The three kind getters share
 * appendOfType, which asks each criterion for its type on the spot, so nothing has to be kept in
 * step.
 */
#include "interface/FindQuery.h"

#include "interface/QueryConstraint.h"

namespace qarcoreinterface {

FindQuery::~FindQuery() = default;

void FindQuery::addConstraint(QueryConstraint* constraint) { constraints.push_back(constraint); }

// Compares pointers, not contents.
void FindQuery::removeConstraint(QueryConstraint* constraint) { constraints.remove(constraint); }

// Null entries, which addConstraint accepts, are skipped here.
void FindQuery::appendOfType(unsigned criteriaType, std::list<QueryConstraint*>& out) const {
    for (QueryConstraint* c : constraints)
        if (c && c->getCriteriaType() == criteriaType)
            out.push_back(c);
}

void FindQuery::getCommonConstraints(std::list<QueryConstraint*>& out) const {
    appendOfType(QueryConstraint::COMMON_CRITERIA, out);
}

void FindQuery::getGeometryConstraints(std::list<QueryConstraint*>& out) const {
    appendOfType(QueryConstraint::GEOMETRY_CRITERIA, out);
}

void FindQuery::getAttributeConstraints(std::list<QueryConstraint*>& out) const {
    appendOfType(QueryConstraint::ATTRIBUTE_CRITERIA, out);
}

namespace {

// The flags are indexed by the direction's number; anything else a host
// passes is no direction.
bool isDirection(CycleSelectDirection direction) { return direction == CYCLE_NEXT || direction == CYCLE_PREVIOUS; }

} // namespace

void FindState::setIsCycleEnabled(CycleSelectDirection direction, bool enabled) {
    if (isDirection(direction))
        cycleEnabled[direction] = enabled;
}

// The direction is tested first, so 2 gives false without reading past the two flags.
bool FindState::getIsCycleEnabled(CycleSelectDirection direction) const {
    return isDirection(direction) && cycleEnabled[direction];
}

} // namespace qarcoreinterface
