#ifndef QARCORE_PROPERTIES_TRANSIENTSOLUTIONNOTIFIER_H
#define QARCORE_PROPERTIES_TRANSIENTSOLUTIONNOTIFIER_H

#include "core/ReferenceIdentity.h"
#include "core/RecordBuffer.h"

class PRJTimePatch;

// The host's observer of the transient set-up. The transient solution sheet
// keeps it; the project's model data, transient control and time-patch list
// call it after an edited sheet changed them (a null observer is simply not
// told). The host derives from it, so the order of the operations is part of
// the interface. It is not the model set-up's observer: the fourth
// operation receives a time patch here, a turbulence record there.
class TransientSolutionNotifier {
public:
    // The plain records, byte for byte as the records keep them.
    using ModelDataRecord = RecordBuffer<172>;
    using TransientControlRecord = RecordBuffer<44>;

    virtual ~TransientSolutionNotifier() = default;

    virtual void modelDataChanged(const ModelDataRecord& record) = 0;
    virtual void transientControlChanged(const TransientControlRecord& record) = 0;
    // The patch is about to be deleted: only its identity is handed over.
    virtual void timePatchRemoved(const ReferenceIdentity& identity) = 0;
    // The patch took the values of a sheet entry.
    virtual void timePatchChanged(PRJTimePatch* patch) = 0;
    // The patch was made for a sheet entry beyond the project's patches.
    virtual void timePatchAdded(PRJTimePatch* patch) = 0;
    // A save time (seconds) of the transient solution was added or removed.
    virtual void saveTimeAdded(float time) = 0;
    virtual void saveTimeRemoved(float time) = 0;
};

#endif
