#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTTIMEPATCH_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTTIMEPATCH_H

#include "properties/Group.h"
#include "properties/NumericValue.h"
#include "properties/StringProperty.h"
#include "properties/enums/TransientTimeStepEnums.h"

#include <array>

namespace qardata {

class PropertySheet;
class TimeUnit;
class TransientTimePatchesDataSet;
class UnitProxy;

// One interval of the transient time axis with the rule for its time
// steps. The patch keeps its eight settings consistent: the step rule
// switches properties on and off, start and end bound each other, and
// everything is unavailable while the run is not transient. The list's
// patches are the rows of the patch table; the editor patch shows the step
// settings of the selected ones.
class TransientTimePatch {
public:
    explicit TransientTimePatch(UnitProxy* timeUnitProxy);
    TransientTimePatch(const TransientTimePatch&) = delete;
    TransientTimePatch& operator=(const TransientTimePatch&) = delete;
    virtual ~TransientTimePatch();

    void setOwner(TransientTimePatchesDataSet* o) { owner = o; }
    TransientTimePatchesDataSet* getOwner() const { return owner; }
    bool isSelected() const { return selected; }
    void setSelected(bool s) { selected = s; }

    // Re-applies the enable rules and the limits that depend on the values.
    // Without an owner it leaves everything as it is.
    void refresh();
    void resetAllStates();
    // Sets the flag on the five step properties only.
    void setAllPropertyFlags(bool flag);
    bool setAllUnavailable();
    void setAllEnabled(bool enabled);
    // Shows the five step properties as one more tab.
    void fillPropertySheet(PropertySheet* sheet);
    void copyTo(TransientTimePatch& target) const;
    void copyFrom(const TransientTimePatch& source);
    // True when at least one of the eight pairs holds equal values.
    bool merge(const TransientTimePatch& other);
    // Takes every value edited in the source, then refreshes.
    void applyModifiedValues(const TransientTimePatch& source);
    // The sheet's time unit; null without an owner.
    TimeUnit* getTimeUnit() const;

    // Ascending start, then end, then name bytes. A time that is not a
    // number sorts after every number (and equal to another such), so that
    // the order stays a strict weak order whatever the values.
    static bool isLessThan(const TransientTimePatch& a, const TransientTimePatch& b);

private:
    TransientTimePatchesDataSet* owner = nullptr;
    bool selected = false;

public:
    StringProperty name;
    NumericValue<double> start;
    NumericValue<double> end;
    TransientTimeStepsEnum stepsType;
    NumericValue<int> steps;
    NumericValue<double> stepSize;
    TransientTimeStepDistributionEnum distributionType;
    NumericValue<double> index;

private:
    LogicalGroup group;

    // In member order.
    std::array<Property*, 8> allProperties();
    std::array<Property*, 5> stepProperties();
    bool isTransient() const;
    void applyAdditionalSteps();
    void applyMinimumNumber();
    void applyMaximumSize();
};

} // namespace qardata

#endif
