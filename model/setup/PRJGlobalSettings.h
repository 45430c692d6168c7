#ifndef QARCORE_MODEL_SETUP_PRJGLOBALSETTINGS_H
#define QARCORE_MODEL_SETUP_PRJGLOBALSETTINGS_H

#include <vector>

#include "model/setup/PRJSetupRecord.h"

class PRJProperty;

// Ambient pressure, temperatures and the radiation defaults of the model,
// with the two attributes that vary them in time. The attributes belong to
// the project's attribute lists; the settings only point at them.
class PRJGlobalSettings : public PRJSetupRecord<PRJGlobalSettings, 192> {
public:
    static Record defaultRecord();

    // Copies the record and takes the two attributes (either may be null).
    void setData(const Record& record, PRJProperty* first, PRJProperty* second);
    using PRJSetupRecord::getData;

    PRJProperty* getFirstAttribute() const { return first_; }
    PRJProperty* getSecondAttribute() const { return second_; }
    // Appends the ambient and then the radiant transient attribute, each
    // only when set, so that the project can tell which attributes are in
    // use.
    void getEntries(std::vector<PRJProperty*>& entries) const;

private:
    PRJProperty* first_ = nullptr;
    PRJProperty* second_ = nullptr;
};

#endif
