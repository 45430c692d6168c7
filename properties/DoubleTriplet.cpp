/*
 * Holds three double properties as one group, so that validity, bounds and assigned values reach
 * the three numbers together. The constructor fills the member list in a fixed order, and the
 * bound setters and the assignment then find a number by its position. The base Group deletes the
 * members, so the destructor here has nothing to add.
 */
#include "properties/DoubleTriplet.h"

#include "properties/PropertyInternals.h"

#include <utility>

namespace qardata {

namespace {
constexpr unsigned kDoubleType = 4;
constexpr unsigned kMemberCount = 3;
} // namespace

DoubleTriplet::DoubleTriplet(std::string firstName, std::string secondName,
                             std::string thirdName, double first, double second, double third,
                             UnitProxy* unit)
    : Group("UNSEEN_STRING") {
    members.reserve(kMemberCount);
    // The push order fixes the positions getMember uses: first is 0, second 1, third 2.
    members.push_back(new NumericValue<double>(std::move(firstName), kDoubleType, 0, first, unit));
    members.push_back(
        new NumericValue<double>(std::move(secondName), kDoubleType, 0, second, unit));
    members.push_back(new NumericValue<double>(std::move(thirdName), kDoubleType, 0, third, unit));
}

DoubleTriplet::DoubleTriplet(std::string firstName, std::string secondName,
                             std::string thirdName, UnitProxy* unit)
    : DoubleTriplet(std::move(firstName), std::move(secondName), std::move(thirdName), 0.0, 0.0,
                    0.0, unit) {}

DoubleTriplet::~DoubleTriplet() = default;

void DoubleTriplet::setValid(bool v) {
    // The qualified call sets the triplet's own flag; an unqualified one would call this override
    // again without end.
    Property::setValid(v);
    for (Property* member : members)
        if (member != nullptr)
            member->setValid(v);
}

void DoubleTriplet::setMinimum(double bound, unsigned mode) {
    for (unsigned i = 0; i < kMemberCount; ++i)
        if (NumericValue<double>* m = getMember(i))
            m->setMinimum(bound, mode, std::string());
}

void DoubleTriplet::setMaximum(double bound, unsigned mode) {
    for (unsigned i = 0; i < kMemberCount; ++i)
        if (NumericValue<double>* m = getMember(i))
            m->setMaximum(bound, mode, std::string());
}

DoubleTriplet& DoubleTriplet::operator=(const DoubleTriplet& other) {
    if (&other == this)
        return *this;
    // Only stored values travel; the target keeps its own names, bounds and unit link. A source
    // slot that is missing or not a double counts as 0.0, while such a target slot is skipped.
    for (unsigned i = 0; i < kMemberCount; ++i) {
        const auto* source =
            i < other.members.size() ? dynamic_cast<const Value<double>*>(other.members[i]) : nullptr;
        const double v = source != nullptr ? source->getStoredValue() : 0.0;
        auto* target = i < members.size() ? dynamic_cast<Value<double>*>(members[i]) : nullptr;
        if (target != nullptr)
            target->initialise(v);
    }
    return *this;
}

NumericValue<double>* DoubleTriplet::getMember(unsigned position) const {
    if (position >= members.size())
        return nullptr;
    // A member of another kind gives null as well, so callers test the result even for positions 0
    // to 2.
    return dynamic_cast<NumericValue<double>*>(members[position]);
}

} // namespace qardata
