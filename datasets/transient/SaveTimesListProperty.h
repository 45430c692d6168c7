#ifndef QARCORE_DATASETS_TRANSIENT_SAVETIMESLISTPROPERTY_H
#define QARCORE_DATASETS_TRANSIENT_SAVETIMESLISTPROPERTY_H

#include "properties/ListProperty.h"

#include <string>
#include <vector>

class TransientSolutionNotifier;

namespace qardata {

class UnitProxy;

// The instants at which a transient solution is saved: one numeric item per
// time, in seconds, shown in the sheet's time unit, in the order they were
// added. Only the operations that say so refuse a time nearly equal to one
// already held.
class SaveTimesListProperty : public ListProperty {
public:
    SaveTimesListProperty(std::string name, unsigned id, UnitProxy* timeUnitProxy,
                          TransientSolutionNotifier* notifier);
    ~SaveTimesListProperty() override;

    // Appends t (seconds) as set, even when an equal time is held.
    void addSaveTime(double t);
    // Appends every time, in list order; out keeps what it held.
    void getSaveTimes(std::vector<double>& out) const;
    bool containsSaveTime(double t) const;
    void addSaveTimeIfAbsent(double t);
    // Appends each time unless one already held, or appended earlier in the
    // same call, is nearly equal to it.
    void addSaveTimes(const std::vector<double>& times);
    // Reads the text in the shown time unit as a user edit. Text that is not
    // a finite number adds nothing and answers false.
    bool addSaveTimeFromText(const std::string& text);

    TransientSolutionNotifier* getNotifier() const { return notifier; }

private:
    UnitProxy* timeUnitProxy;
    TransientSolutionNotifier* notifier;
};

} // namespace qardata

#endif
