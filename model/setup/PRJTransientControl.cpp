#include "model/setup/PRJTransientControl.h"

#include "model/entity/QARVisitor.h"
#include "model/setup/PRJSetupRecord.h"

namespace {

constexpr RecordDefault newTransientControl[] = {
    floatField(8, 1.0f), floatField(24, 1.0f), floatField(32, 1e-10f),
};

constexpr RecordDefault initialTransientControl[] = {
    floatField(8, 1.0f), floatField(24, 1.0f), floatField(32, 1e-5f),
};

}  // namespace

PRJTransientControl::PRJTransientControl() : record_(newRecord()) {}

void PRJTransientControl::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransientControl::Record PRJTransientControl::defaultRecord() {
    return makeDefaultRecord<Record::size>(initialTransientControl);
}

PRJTransientControl::Record PRJTransientControl::newRecord() {
    return makeDefaultRecord<Record::size>(newTransientControl);
}
