#ifndef QARCORE_MODEL_SETUP_PRJTRANSIENTCONTROL_H
#define QARCORE_MODEL_SETUP_PRJTRANSIENTCONTROL_H

#include "model/setup/RecordBuffer.h"

class QARVisitor;

// The transient solution control: start and end time, steps and their
// growth. It has no identity of its own; the project embeds it.
class PRJTransientControl {
public:
    using Record = RecordBuffer<44>;

    PRJTransientControl();
    virtual ~PRJTransientControl() = default;
    virtual void accept(QARVisitor& visitor);

    static Record defaultRecord();
    void setData(const Record& record) { record_ = record; }
    void getData(Record& record) const { record = record_; }
    const Record& record() const { return record_; }

private:
    Record record_;
};

#endif
