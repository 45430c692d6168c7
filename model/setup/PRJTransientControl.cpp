/*
 * Supplies two starting records for the transient timing: newRecord for a default-constructed
 * object, and defaultRecord, filled by initTransientControlRecord, for a project.
 */
#include "model/setup/PRJTransientControl.h"

#include "model/entity/QARVisitor.h"
#include "model/setup/PRJSetupRecord.h"
#include "model/setup/RecordInitialisers.h"

namespace {

// Total end time, period duration and tolerance; start times, time unit and flag stay 0.
constexpr RecordDefault newTransientControl[] = {
    floatField(8, 1.0f), floatField(24, 1.0f), floatField(32, 1e-10f),
};

}  // namespace

PRJTransientControl::PRJTransientControl() : record_(newRecord()) {}

void PRJTransientControl::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransientControl::Record PRJTransientControl::defaultRecord() {
    Record record;
    initTransientControlRecord(record);
    return record;
}

PRJTransientControl::Record PRJTransientControl::newRecord() {
    return makeDefaultRecord<Record::size>(newTransientControl);
}
