/*
 * Defines the overall time settings of a transient run from two tables of numeric rows, with a
 * unit and a switch beside them. The constructor builds the rows and binds the named members to
 * them by position. Filling puts the properties into a single group, and the stored switch sets
 * the enabled state of the numeric ones.
 */
#include "datasets/transient/TransientOverallDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
constexpr unsigned timeUnitId = 6;
constexpr unsigned transientSolutionId = 105;
// These states run against the sense of a bool: true for on becomes 0, false becomes 1.
constexpr unsigned unavailable = 1;
constexpr unsigned enabled = 0;

// Position 0 is the time unit; the step count has none.
constexpr rows::NumericRow timeRows[] = {
    {"totalStartTime", 100, 0.0, 0, rows::inclusive(0.0), rows::none},
    {"totalEndTime", 101, 1.0, 0, rows::inclusive(0.0), rows::none},
    {"periodStartTime", 102, 2.0, 0, rows::none, rows::none},
    {"periodDuration", 103, 3.0, 0, rows::inclusive(0.0), rows::none},
    {"keypointTolerance", 104, 4.0, 0, rows::inclusive(0.0), rows::none},
};
// The constructor reaches these rows by position, at(0) being the step count, so a row added or
// moved here needs the same change there. The same holds for the table above.
constexpr rows::NumericRow derivedRows[] = {
    {"numberOfSteps", 106, 1.0, rows::noUnit, rows::none, rows::none},
    {"smallestStepSize", 107, 4.0, 0, rows::none, rows::none},
    {"smallestStepLocation", 108, 4.0, 0, rows::none, rows::none},
};
} // namespace

// Each comma expression adds one property and then yields this sheet for the rows that follow. So
// the unit (6) is added before the rows 100 to 104 are built, and the switch (105) before the rows
// 106 to 108. This rests on the members' declaration order, as do the references, which need their
// rows to exist when they are bound.
TransientOverallDataSet::TransientOverallDataSet(TransientSolutionDataSet* owner_)
    : owner(owner_), timeUnit("timeUnit", 0), timeUnitProxy(&timeUnit),
      times((addProperty(timeUnitId, &timeUnit), *this), timeRows, {&timeUnitProxy}),
      totalStartTime(*times.at(0)), totalEndTime(*times.at(1)), periodStartTime(*times.at(2)),
      periodDuration(*times.at(3)), keypointTolerance(*times.at(4)),
      transientSolution("transientSolution", 2, transientSolutionId, false),
      derived((addProperty(transientSolutionId, &transientSolution), *this), derivedRows, {&timeUnitProxy}),
      numberOfSteps(*derived.at(0)), smallestStepSize(*derived.at(1)), smallestStepLocation(*derived.at(2)),
      splitter("UNUSED_STRING"), overallGroup("UNSEEN_STRING", "TransientOverall", 1)
{
    for (Property* p : {static_cast<Property*>(&periodStartTime), static_cast<Property*>(&numberOfSteps),
                        static_cast<Property*>(&smallestStepSize), static_cast<Property*>(&smallestStepLocation)})
        p->setFlag(true);
    addProperty(0, &splitter);
}

TransientOverallDataSet::~TransientOverallDataSet() = default;

void TransientOverallDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // A null sheet ends the call before the group is touched, so its members stay as they were.
    if (!sheet)
        return;
    // This removes whatever the sheet held, so other parts that share the sheet must be filled
    // afterwards.
    sheet->clear();
    overallGroup.clearMembers();
    // The order here is that of display, not of the ids: the switch and the three derived values,
    // the splitter, then the five time settings. The time unit is a property of this sheet but no
    // member of the group.
    for (Property* p : {static_cast<Property*>(&transientSolution), static_cast<Property*>(&numberOfSteps),
                        static_cast<Property*>(&smallestStepSize), static_cast<Property*>(&smallestStepLocation),
                        static_cast<Property*>(&splitter), static_cast<Property*>(&totalStartTime),
                        static_cast<Property*>(&totalEndTime), static_cast<Property*>(&periodStartTime),
                        static_cast<Property*>(&periodDuration), static_cast<Property*>(&keypointTolerance)})
        overallGroup.addMember(p);
    sheet->addGroup(&overallGroup);
    sheet->setCurrentIndex(0);
}

// The new sheet has the same owner and default values; nothing entered here is copied.
DataSet* TransientOverallDataSet::createNew() { return new TransientOverallDataSet(owner); }

void TransientOverallDataSet::updateEnabledStates() { setTimesEnabled(transientSolution.getStoredValue()); }

unsigned TransientOverallDataSet::setTimesEnabled(bool on)
{
    const unsigned state = on ? enabled : unavailable;
    // The switch is not among these, since disabling it would leave no way to turn the run
    // transient again. The time unit keeps its state too.
    for (NumericValue<double>* p : {&totalStartTime, &totalEndTime, &periodStartTime, &periodDuration,
                                    &keypointTolerance, &numberOfSteps, &smallestStepSize, &smallestStepLocation})
        p->setEnabledState(state);
    return state;
}

} // namespace qardata
