/*
 * Compares a value with a wanted one in six ways, each a small class behind a common interface,
 * and hands the operators out by type. Integers use the plain language operators, while all double
 * versions also consult isApproximatelyEqual, so that nearly equal values are treated alike
 * throughout. ComparisonOperatorList creates the six when it is constructed and owns them from
 * then on.
 */
#include "interface/ComparisonOperator.h"

#include "properties/ApproximatelyEqual.h"

namespace qarcoreinterface {

// The constructors below copy these texts into their operators, so a change here shows in
// getDisplayName and in the list of names.
const std::string ComparisonOperator::EQUALS_DISPLAY_STRING = "equalTo";
const std::string ComparisonOperator::NOT_EQUALS_DISPLAY_STRING = "notEqualTo";
const std::string ComparisonOperator::GREATER_THAN_DISPLAY_STRING = "greaterThan";
const std::string ComparisonOperator::GREATER_THAN_EQUALS_DISPLAY_STRING = "greaterThanEqualTo";
const std::string ComparisonOperator::LESS_THAN_DISPLAY_STRING = "lessThan";
const std::string ComparisonOperator::LESS_THAN_EQUALS_DISPLAY_STRING = "lessThanEqualTo";

ComparisonOperator::ComparisonOperator(const std::string& name) : displayName(name) {}

ComparisonOperator::~ComparisonOperator() = default;

std::string ComparisonOperator::getDisplayName() const { return displayName; }

bool ComparisonOperator::isApproximatelyEqual(double a, double b) { return qardata::isApproximatelyEqual(a, b); }

ComparisonEquals::ComparisonEquals() : ComparisonOperator(EQUALS_DISPLAY_STRING) {}
bool ComparisonEquals::compare(int a, int b) const { return a == b; }
bool ComparisonEquals::compare(double a, double b) const { return isApproximatelyEqual(a, b); }

ComparisonNotEquals::ComparisonNotEquals() : ComparisonOperator(NOT_EQUALS_DISPLAY_STRING) {}
bool ComparisonNotEquals::compare(int a, int b) const { return a != b; }
bool ComparisonNotEquals::compare(double a, double b) const { return !isApproximatelyEqual(a, b); }

ComparisonGreaterThan::ComparisonGreaterThan() : ComparisonOperator(GREATER_THAN_DISPLAY_STRING) {}
bool ComparisonGreaterThan::compare(int a, int b) const { return a > b; }
// The strict orders leave out nearly equal values: 1.00000001 is not greater than 1, because the
// two count as equal.
bool ComparisonGreaterThan::compare(double a, double b) const { return a > b && !isApproximatelyEqual(a, b); }

ComparisonGreaterThanEqualTo::ComparisonGreaterThanEqualTo() : ComparisonOperator(GREATER_THAN_EQUALS_DISPLAY_STRING) {}
bool ComparisonGreaterThanEqualTo::compare(int a, int b) const { return a >= b; }
// The inclusive orders accept nearly equal values on either side, so 1 passes as greater than or
// equal to 1.00000001.
bool ComparisonGreaterThanEqualTo::compare(double a, double b) const { return a > b || isApproximatelyEqual(a, b); }

ComparisonLessThan::ComparisonLessThan() : ComparisonOperator(LESS_THAN_DISPLAY_STRING) {}
bool ComparisonLessThan::compare(int a, int b) const { return a < b; }
bool ComparisonLessThan::compare(double a, double b) const { return b > a && !isApproximatelyEqual(a, b); }

ComparisonLessThanEqualTo::ComparisonLessThanEqualTo() : ComparisonOperator(LESS_THAN_EQUALS_DISPLAY_STRING) {}
bool ComparisonLessThanEqualTo::compare(int a, int b) const { return a <= b; }
bool ComparisonLessThanEqualTo::compare(double a, double b) const { return b > a || isApproximatelyEqual(a, b); }

ComparisonOperatorList::ComparisonOperatorList() { init(); }

ComparisonOperatorList::~ComparisonOperatorList() = default;

void ComparisonOperatorList::init() {
    operators[EQUALS] = std::make_unique<ComparisonEquals>();
    operators[NOT_EQUALS] = std::make_unique<ComparisonNotEquals>();
    operators[GREATER_THAN] = std::make_unique<ComparisonGreaterThan>();
    operators[GREATER_THAN_EQUALS] = std::make_unique<ComparisonGreaterThanEqualTo>();
    operators[LESS_THAN] = std::make_unique<ComparisonLessThan>();
    operators[LESS_THAN_EQUALS] = std::make_unique<ComparisonLessThanEqualTo>();
}

// The pointer belongs to the list and must not be used after the list is gone. Looking up with
// find leaves the map unchanged for an unknown type, where indexing would add an empty entry.
const ComparisonOperator* ComparisonOperatorList::getComparisonOperator(ComparisonOperatorType type) const {
    auto found = operators.find(type);
    return found == operators.end() ? nullptr : found->second.get();
}

void ComparisonOperatorList::getDisplayNames(std::vector<std::string>& names) const {
    names.clear();
    // The map runs in ascending key order whatever the order of insertion in init, which puts
    // greaterThan at index 2, the value of GREATER_THAN. A new type must continue the numbering
    // without a gap to keep this match.
    for (const auto& entry : operators)
        names.push_back(entry.second->getDisplayName());
}

} // namespace qarcoreinterface
