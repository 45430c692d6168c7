/*
 * Holds the settings of one time interval and keeps them consistent with each other. refresh is
 * the centre: it looks through the owner to see whether the run is transient, then sets the
 * enabled states and the limits that follow from the current values. Copying and applying edits
 * both end in a refresh, since they change the values those rules depend on. Code that changes a
 * property directly has to call refresh itself. The comparison at the end gives the owning list
 * its sort order.
 */
#include "datasets/transient/TransientTimePatch.h"

#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"
#include "properties/PropertySheet.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace qardata {

namespace {
constexpr unsigned unavailable = 1;
// Serves both as the upper limit of steps and as the divisor that gives the smallest step size.
constexpr unsigned maximumSteps = 10000;
enum StepsType : unsigned { AdditionalSteps = 0, MinimumNumber = 1 };
constexpr unsigned uniform = 0;

// Every text of one to thirty-two characters; handed to whoever edits names.
const std::string& namePattern()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The class [\w\W] also accepts line breaks, which a plain dot commonly does not.
    static const std::string pattern = "[\\w\\W]{1,32}";
    return pattern;
}

template <typename T>
void copyValue(Value<T>& target, const Value<T>& source)
{
    target.resetState();
    target.initialise(source.getStoredValue());
}

template <typename T>
void takeModified(Value<T>& target, const Value<T>& source)
{
    // A property without an edit in the source leaves the target untouched, unlike copyValue,
    // which transfers the stored value regardless.
    T v{};
    if (!source.getModifiedValue(v))
        return;
    target.resetState();
    target.initialise(v);
}

template <typename T>
bool mergeValue(Value<T>& mine, const Value<T>& theirs)
{
    // Merging only reads the other property.
    return mine.merge(const_cast<Value<T>&>(theirs));
}

// -1, 0 or 1; every NaN sorts after every number.
int compareTimes(double a, double b)
{
    // Plain comparison finds NaN neither less nor greater than any number, so NaN would tie with
    // both 1 and 2 although 1 sorts before 2, and sorting needs ties to be consistent. Here (NaN,
    // 5) gives 1, (5, NaN) gives -1 and (NaN, NaN) gives 0.
    const bool an = std::isnan(a);
    const bool bn = std::isnan(b);
    if (an || bn)
        return an == bn ? 0 : (an ? 1 : -1);
    return a < b ? -1 : (b < a ? 1 : 0);
}
} // namespace

TransientTimePatch::TransientTimePatch(UnitProxy* timeUnitProxy)
    : name("name", 1, 300), start("start", 4, 301, 4.0, timeUnitProxy), end("end", 4, 302, 4.0, timeUnitProxy),
      stepsType("stepsType", 303), steps("steps", 3, 304, 0, nullptr),
      stepSize("stepSize", 4, 305, 0.1, timeUnitProxy), distributionType("distributionType", 306),
      index("index", 4, 307, 1.5, nullptr), group("UNSEEN_STRING", "TransientTimePatch", 1)
{
    name.setValidationPattern(namePattern());
    // These limits hold until refresh replaces those that depend on other values, such as the
    // minimum of end, which becomes the start.
    start.setMinimum(0.0, NumericLimits<double>::Inclusive, "");
    end.setMinimum(0.0, NumericLimits<double>::Inclusive, "");
    steps.setMinimum(0, NumericLimits<int>::Inclusive, "");
    steps.setMaximum(static_cast<int>(maximumSteps), NumericLimits<int>::Inclusive, "");
    stepSize.setMinimum(0.0, NumericLimits<double>::Exclusive, "");
    index.setMinimum(0.0, NumericLimits<double>::Exclusive, "");
}

TransientTimePatch::~TransientTimePatch() = default;

std::array<Property*, 8> TransientTimePatch::allProperties()
{
    return {&name, &start, &end, &stepsType, &steps, &stepSize, &distributionType, &index};
}

// Name, start and end are missing here because the patch table shows them as its cells.
std::array<Property*, 5> TransientTimePatch::stepProperties()
{
    return {&stepsType, &steps, &stepSize, &distributionType, &index};
}

bool TransientTimePatch::isTransient() const
{
    // A missing link anywhere in the chain counts as not transient, so a patch whose owner has no
    // solution becomes unavailable in refresh.
    TransientSolutionDataSet* solution = owner ? owner->getSolutionDataSet() : nullptr;
    TransientOverallDataSet* overall = solution ? solution->getOverallDataSet() : nullptr;
    return overall && overall->transientSolution.getStoredValue();
}

void TransientTimePatch::refresh()
{
    if (!owner)
        return;
    if (!isTransient()) {
        setAllUnavailable();
        return;
    }
    // Everything is enabled first because the rules below mostly switch properties off, and a
    // property disabled by an earlier step rule would otherwise stay so.
    setAllEnabled(true);
    // Both limits are exclusive, so an interval cannot be empty: with start 2 and end 5, start
    // must stay below 5 and end above 2.
    start.setMaximum(end.getStoredValue(), NumericLimits<double>::Exclusive, "");
    end.setMinimum(start.getStoredValue(), NumericLimits<double>::Exclusive, "");
    switch (stepsType.getStoredValue()) {
    case AdditionalSteps:
        applyAdditionalSteps();
        break;
    case MinimumNumber:
        applyMinimumNumber();
        break;
    default:
        applyMaximumSize();
        break;
    }
    // Has to follow the switch, since two of the step rules enable index without looking at the
    // distribution. A uniform distribution has no use for it.
    index.setEnabled(distributionType.getStoredValue() != uniform);
}

void TransientTimePatch::applyAdditionalSteps()
{
    steps.setEnabled(true);
    // Takes back the minimum of 1 that applyMinimumNumber may have set.
    steps.setMinimum(0, NumericLimits<int>::Inclusive, "");
    stepSize.setEnabled(false);
    distributionType.setEnabled(true);
    index.setEnabled(true);
}

void TransientTimePatch::applyMinimumNumber()
{
    steps.setEnabled(true);
    // The value is raised before the limit, so a 0 left from additional steps becomes 1 and does
    // not fall below the new minimum.
    if (steps.getStoredValue() <= 0)
        steps.setValue(1);
    steps.setMinimum(1, NumericLimits<int>::Inclusive, "");
    stepSize.setEnabled(false);
    distributionType.setEnabled(true);
    index.setEnabled(true);
}

void TransientTimePatch::applyMaximumSize()
{
    steps.setEnabled(false);
    stepSize.setEnabled(true);
    // At this size the interval is covered in exactly maximumSteps steps. An interval from 0 to 50
    // gives 50 / 10000 = 0.005 as the smallest size allowed.
    stepSize.setMinimum((end.getStoredValue() - start.getStoredValue()) / maximumSteps,
                        NumericLimits<double>::Inclusive, "");
    // The earlier distribution is overwritten, so returning to another step rule starts from
    // uniform.
    distributionType.resetState();
    distributionType.initialise(uniform);
    distributionType.setEnabled(false);
    index.setEnabled(false);
}

void TransientTimePatch::resetAllStates()
{
    for (Property* p : allProperties())
        p->resetState();
}

void TransientTimePatch::setAllPropertyFlags(bool flag)
{
    for (Property* p : stepProperties())
        p->setFlag(flag);
}

bool TransientTimePatch::setAllUnavailable()
{
    for (Property* p : allProperties())
        p->setEnabledState(unavailable);
    return true;
}

void TransientTimePatch::setAllEnabled(bool enabled)
{
    const unsigned state = enabled ? 0u : unavailable;
    for (Property* p : allProperties())
        p->setEnabledState(state);
}

void TransientTimePatch::fillPropertySheet(PropertySheet* sheet)
{
    // Clearing first keeps repeated calls from adding the same properties twice. With a null sheet
    // the group is still rebuilt but shown nowhere.
    group.clearMembers();
    for (Property* p : stepProperties())
        group.addMember(p);
    if (sheet)
        sheet->addGroup(&group);
}

void TransientTimePatch::copyTo(TransientTimePatch& target) const
{
    // copyValue resets the target before it reads the source, so copying a patch onto itself must
    // be stopped here. Owner and selection are not copied.
    if (&target == this)
        return;
    copyValue(target.name, name);
    copyValue(target.start, start);
    copyValue(target.end, end);
    copyValue(target.stepsType, stepsType);
    copyValue(target.steps, steps);
    copyValue(target.stepSize, stepSize);
    copyValue(target.distributionType, distributionType);
    copyValue(target.index, index);
    target.refresh();
}

void TransientTimePatch::copyFrom(const TransientTimePatch& source) { source.copyTo(*this); }

bool TransientTimePatch::merge(const TransientTimePatch& other)
{
    // The |= operator evaluates its right side each time, so all eight pairs are merged even after
    // one has returned true. A chain of || would stop at the first.
    bool any = false;
    any |= mergeValue(name, other.name);
    any |= mergeValue(start, other.start);
    any |= mergeValue(end, other.end);
    any |= mergeValue<unsigned>(stepsType, other.stepsType);
    any |= mergeValue(steps, other.steps);
    any |= mergeValue(stepSize, other.stepSize);
    any |= mergeValue<unsigned>(distributionType, other.distributionType);
    any |= mergeValue(index, other.index);
    return any;
}

void TransientTimePatch::applyModifiedValues(const TransientTimePatch& source)
{
    takeModified(name, source.name);
    takeModified(start, source.start);
    takeModified(end, source.end);
    takeModified<unsigned>(stepsType, source.stepsType);
    takeModified(steps, source.steps);
    takeModified(stepSize, source.stepSize);
    takeModified<unsigned>(distributionType, source.distributionType);
    takeModified(index, source.index);
    // Refreshing once at the end means the limits come from the final start and end, not from a
    // mixture of old and new values.
    refresh();
}

TimeUnit* TransientTimePatch::getTimeUnit() const
{
    TransientSolutionDataSet* solution = owner ? owner->getSolutionDataSet() : nullptr;
    TransientOverallDataSet* overall = solution ? solution->getOverallDataSet() : nullptr;
    return overall ? &overall->timeUnit : nullptr;
}

bool TransientTimePatch::isLessThan(const TransientTimePatch& a, const TransientTimePatch& b)
{
    // A nonzero result decides at once, and a tie falls through to the next key. Patches 0 to 5
    // and 0 to 10 tie on start, so the one ending at 5 comes first.
    if (int c = compareTimes(a.start.getStoredValue(), b.start.getStoredValue()))
        return c < 0;
    if (int c = compareTimes(a.end.getStoredValue(), b.end.getStoredValue()))
        return c < 0;
    // std::string compares its characters as unsigned bytes.
    return a.name.getStoredValue() < b.name.getStoredValue();
}

} // namespace qardata
