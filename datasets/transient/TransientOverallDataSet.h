#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTOVERALLDATASET_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTOVERALLDATASET_H

#include "datasets/SheetRows.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"

namespace qardata {

class TransientSolutionDataSet;

// The overall settings of a transient run: the time unit in which the whole
// transient sheet shows its times, the analysed span, the period, the
// key-point tolerance, the transient switch, and the three values that the
// time grid derives. Times are held in seconds.
class TransientOverallDataSet : public DataSet {
public:
    explicit TransientOverallDataSet(TransientSolutionDataSet* owner);
    ~TransientOverallDataSet() override;

    // Empties the sheet and shows the one "TransientOverall" group.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    TransientSolutionDataSet* getOwner() const { return owner; }
    UnitProxy* getTimeUnitProxy() { return &timeUnitProxy; }

    // The eight numeric values are unavailable (1) while the run is not
    // transient, enabled (0) while it is.
    void updateEnabledStates();
    // The same rule from the argument; answers the state written.
    unsigned setTimesEnabled(bool on);

private:
    TransientSolutionDataSet* owner;

public:
    TimeUnit timeUnit;

private:
    UnitProxy timeUnitProxy;
    rows::NumericRows times;

public:
    NumericValue<double>& totalStartTime;
    NumericValue<double>& totalEndTime;
    NumericValue<double>& periodStartTime;
    NumericValue<double>& periodDuration;
    NumericValue<double>& keypointTolerance;
    Value<bool> transientSolution;

private:
    rows::NumericRows derived;

public:
    NumericValue<double>& numberOfSteps;
    NumericValue<double>& smallestStepSize;
    NumericValue<double>& smallestStepLocation;

private:
    SplitterProperty splitter;
    LogicalGroup overallGroup;
};

} // namespace qardata

#endif
