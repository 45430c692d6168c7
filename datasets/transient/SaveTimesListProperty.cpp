#include "datasets/transient/SaveTimesListProperty.h"

#include "core/NearlyEqual.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <set>

namespace qardata {

namespace {
double storedTime(ListPropertyItem* item)
{
    auto* d = dynamic_cast<DoubleListPropertyItem*>(item);
    return d ? d->getData()->getStoredValue() : 0.0;
}

// Whether a time nearly equal to t is held. Times nearly equal to t lie
// next to it in ascending order, so the two neighbours decide.
bool holdsNear(const std::set<double>& held, double t)
{
    auto above = held.lower_bound(t);
    if (above != held.end() && nearlyEqual(*above, t))
        return true;
    return above != held.begin() && nearlyEqual(*std::prev(above), t);
}
} // namespace

SaveTimesListProperty::SaveTimesListProperty(std::string name, unsigned id, UnitProxy* timeUnitProxy_,
                                             TransientSolutionNotifier* notifier_)
    : ListProperty(name, id), timeUnitProxy(timeUnitProxy_), notifier(notifier_)
{
}

SaveTimesListProperty::~SaveTimesListProperty() = default;

void SaveTimesListProperty::addSaveTime(double t)
{
    auto item = std::make_unique<DoubleListPropertyItem>(timeUnitProxy);
    item->getData()->initialise(t);
    addItem(item.release());
}

void SaveTimesListProperty::getSaveTimes(std::vector<double>& out) const
{
    for (ListPropertyItem* item : getItems())
        out.push_back(storedTime(item));
}

bool SaveTimesListProperty::containsSaveTime(double t) const
{
    for (ListPropertyItem* item : getItems())
        if (nearlyEqual(storedTime(item), t))
            return true;
    return false;
}

void SaveTimesListProperty::addSaveTimeIfAbsent(double t)
{
    if (!containsSaveTime(t))
        addSaveTime(t);
}

void SaveTimesListProperty::addSaveTimes(const std::vector<double>& times)
{
    std::set<double> held;
    for (ListPropertyItem* item : getItems())
        held.insert(storedTime(item));
    for (double t : times) {
        // A NaN equals nothing, so it would always be appended; it is no
        // time at which anything can be saved.
        if (std::isnan(t) || holdsNear(held, t))
            continue;
        addSaveTime(t);
        held.insert(t);
    }
}

bool SaveTimesListProperty::addSaveTimeFromText(const std::string& text)
{
    auto item = std::make_unique<DoubleListPropertyItem>(timeUnitProxy);
    NumericValue<double>* value = item->getData();
    if (!value->setFromDisplayString(text, 0) || !std::isfinite(value->getStoredValue()))
        return false;
    addItem(item.release());
    return true;
}

} // namespace qardata
