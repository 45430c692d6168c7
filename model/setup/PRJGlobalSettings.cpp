/*
 * Keeps the model-wide ambient settings and moves them between the plain record, the two transient
 * attributes and the global sheet. The record holds the values, while the attributes are held as
 * counted pointers whose identities are written back into the record after each change. A sheet is
 * filled by initialiseDataSet; applyDataSet later takes the edits from the new sheet, hands
 * replaced values to the old one and notifies the observer once at the end. The chosen
 * concentration number lives outside the record, so copying a record in or out does not carry it.
 */
#include "model/setup/PRJGlobalSettings.h"

#include <ostream>
#include <type_traits>

#include "datasets/setup/GlobalDataSet.h"
#include "model/attributes/PRJTransientP.h"
#include "model/setup/RecordFields.h"
#include "model/setup/RecordInitialisers.h"
#include "properties/ModelSetupNotifier.h"

// The set-up sheets' observer receives the record's own plain form.
static_assert(std::is_same<ModelSetupNotifier::GlobalSettingsRecord, PRJGlobalSettings::Record>::value, "global");

using namespace recordfields;

namespace {

// Used by newRecord, and through it by the default constructor; defaultRecord fills its record by
// a separate initialiser, so the two need not agree.
constexpr RecordDefault newGlobalSettings[] = {
    floatField(0, 1.0f), intField(4, 4), floatField(8, 35.0f), floatField(16, 35.0f),
};

// The concentrations are consecutive four-byte floats: index 0 is at 24 and index 14 at 80, which
// ends right before the unit word at 84. The index is not checked here, so callers must stay below
// concentrationCount.
constexpr std::size_t concentrationOffset(unsigned i) { return PRJGlobalSettings::Concentrations + 4 * i; }

void dumpAttribute(std::ostream& out, const PRJProperty* attribute, const char* none) {
    if (!attribute) {
        out << "    " << none << '\n';
        return;
    }
    // A transient attribute writes its own dump; other kinds go through the general entity dump.
    if (const auto* transient = dynamic_cast<const PRJTransientP*>(attribute))
        transient->dump(out);
    else
        PRJEntity::dump(out, *attribute);
}

}  // namespace

PRJGlobalSettings::PRJGlobalSettings() { record_ = newRecord(); }

PRJGlobalSettings::PRJGlobalSettings(const Record& record) : PRJGlobalSettings(record, nullptr, nullptr) {}

// Both attribute pointers already hold their null initialisers here, so the replace calls inside
// setData find nothing to release.
PRJGlobalSettings::PRJGlobalSettings(const Record& record, PRJProperty* ambient, PRJProperty* radiant) {
    setData(record, ambient, radiant);
}

// Gives back the use held on each attribute; replace skips the ones that are null.
PRJGlobalSettings::~PRJGlobalSettings() {
    replace(ambient_, nullptr);
    replace(radiant_, nullptr);
}

PRJGlobalSettings::Record PRJGlobalSettings::defaultRecord() {
    Record record;
    initGlobalSettingsRecord(record);
    return record;
}

PRJGlobalSettings::Record PRJGlobalSettings::newRecord() { return makeDefaultRecord<recordSize>(newGlobalSettings); }

void PRJGlobalSettings::replace(PRJProperty*& held, PRJProperty* attribute) {
    if (attribute) attribute->addRef();
    if (held) held->release();
    held = attribute;
}

// Must follow any change of ambient_ or radiant_, since replace changes only the pointer and would
// leave the record reporting the previous attribute.
void PRJGlobalSettings::refreshIdentities() {
    writeIdentityOf(record_, AmbientTransient, ambient_);
    writeIdentityOf(record_, RadiantTransient, radiant_);
}

// The identities are refreshed last because the copied record brings its own, which may not match
// the attributes passed in. The chosen concentration number is left as it was.
void PRJGlobalSettings::setData(const Record& record, PRJProperty* ambient, PRJProperty* radiant) {
    record_ = record;
    replace(ambient_, ambient);
    replace(radiant_, radiant);
    refreshIdentities();
}

void PRJGlobalSettings::getData(Record& record) const { record = record_; }

void PRJGlobalSettings::setAmbientTransient(PRJProperty* attribute) {
    replace(ambient_, attribute);
    refreshIdentities();
}

void PRJGlobalSettings::setRadiantTransient(PRJProperty* attribute) {
    replace(radiant_, attribute);
    refreshIdentities();
}

// The pointers are appended without taking a further use. An attribute set for both roles appears
// twice.
void PRJGlobalSettings::getEntries(std::vector<PRJProperty*>& entries) const {
    for (PRJProperty* attribute : {ambient_, radiant_})
        if (attribute) entries.push_back(attribute);
}

void PRJGlobalSettings::initialiseDataSet(qardata::DataSet* dataSet) {
    auto* s = dynamic_cast<qardata::GlobalDataSet*>(dataSet);
    if (!s) return;
    initialiseFloat(s->pressure, record_, Pressure);
    initialiseIndex(s->pressureUnit, record_, PressureUnit);
    initialiseIndex(s->temperatureUnit, record_, TemperatureUnit);
    initialiseFloat(s->defaultRadiantTemperature, record_, RadiantTemperature);
    s->radiantTransient.initialiseAttachment(radiant_);
    initialiseFloat(s->defaultAmbientTemperature, record_, AmbientTemperature);
    s->ambientTransient.initialiseAttachment(ambient_);
    // The chosen concentration may no longer be offered: the sheet shows
    // the one it offers instead, and that is what the settings hold now.
    unsigned offered = 0;
    // The result arrives in offered, which starts at 0.
    s->concentrationName.selectValidCode(concentrationNumber_, offered);
    s->concentrationName.initialise(offered);
    // Filling a sheet can therefore change the settings themselves. The property is marked
    // modified so that the sheet shows the substitution as an edit.
    if (offered != concentrationNumber_) {
        concentrationNumber_ = offered;
        s->concentrationName.setModified();
    }
    initialiseIndex(s->concentrationUnit, record_, ConcentrationUnit);
    for (unsigned i = 0; i < concentrationCount; ++i)
        if (qardata::NumericValue<double>* c = s->getAmbientConcentration(i))
            initialiseFloat(*c, record_, concentrationOffset(i));
    s->updateEnabledStates();
}

// The held argument is one of the two attribute members, passed by reference so that both share
// this code. The caller has to refresh the identities afterwards.
bool PRJGlobalSettings::applyAttachment(qardata::AttachmentProperty& edited, qardata::AttachmentProperty& previous,
                                        PRJProperty*& held) {
    PRJProperty* chosen = nullptr;
    if (!edited.getModifiedAttachment(chosen)) return false;
    // The old sheet must get the held attribute before replace overwrites the pointer. A null
    // choice detaches the attribute.
    previous.setAttachment(held);
    replace(held, chosen);
    return true;
}

// Nothing is applied unless both sheets are global ones.
void PRJGlobalSettings::applyDataSet(qardata::DataSet* newData, qardata::DataSet* oldData) {
    auto* n = dynamic_cast<qardata::GlobalDataSet*>(newData);
    auto* o = dynamic_cast<qardata::GlobalDataSet*>(oldData);
    if (!n || !o) return;
    bool any = applyFloat(n->pressure, o->pressure, record_, Pressure);
    // The call stands before "|| any" on purpose: the other way round, the first change found
    // would short-circuit the rest and leave later edits unapplied.
    any = applyIndex(n->pressureUnit, o->pressureUnit, record_, PressureUnit) || any;
    any = applyIndex(n->temperatureUnit, o->temperatureUnit, record_, TemperatureUnit) || any;
    any = applyFloat(n->defaultRadiantTemperature, o->defaultRadiantTemperature, record_, RadiantTemperature) || any;
    any = applyFloat(n->defaultAmbientTemperature, o->defaultAmbientTemperature, record_, AmbientTemperature) || any;
    any = applyAttachment(n->radiantTransient, o->radiantTransient, radiant_) || any;
    any = applyAttachment(n->ambientTransient, o->ambientTransient, ambient_) || any;
    unsigned number = 0;
    if (n->concentrationName.getModifiedValue(number)) {
        // The previous number goes to the old sheet before the member is overwritten.
        o->concentrationName.setModifiedValue(concentrationNumber_);
        concentrationNumber_ = number;
        any = true;
    }
    for (unsigned i = 0; i < concentrationCount; ++i) {
        qardata::NumericValue<double>* edited = n->getAmbientConcentration(i);
        qardata::NumericValue<double>* previous = o->getAmbientConcentration(i);
        // A concentration is applied only when both sheets have a property for it; otherwise its
        // stored value stays.
        if (edited && previous) any = applyFloat(*edited, *previous, record_, concentrationOffset(i)) || any;
    }
    any = applyIndex(n->concentrationUnit, o->concentrationUnit, record_, ConcentrationUnit) || any;
    if (!any) return;
    // Refreshed before the notification, so the observer receives a record whose identities match
    // the attributes now held.
    refreshIdentities();
    // A sheet without a context has no one to notify, but its edits have been applied all the
    // same.
    if (n->getContext()) n->getContext()->globalSettingsChanged(record_);
}

std::ostream& PRJGlobalSettings::dump(std::ostream& out) const {
    out << dumpRule << '\n' << " GlobalSettings " << '\n';
    out << "   Pressure                " << record_.getFloat(Pressure) << '\n';
    out << "   Ex Radiant Temp         " << record_.getFloat(RadiantTemperature) << '\n';
    out << "   Ex Radiant Temp Units   " << record_.getInt32(TemperatureUnit) << '\n';
    out << "   Ex reference temp       " << record_.getFloat(AmbientTemperature) << '\n';
    out << "   Ex reference temp Units " << record_.getInt32(SecondTemperatureUnit) << '\n';
    for (unsigned i = 0; i < concentrationCount; ++i)
        out << "   Concentration" << i << "   " << record_.getFloat(concentrationOffset(i)) << '\n';
    out << "   Concentration Units     " << record_.getInt32(ConcentrationUnit) << '\n';
    // A missing attribute is still reported by a line of text, so the dump shows both roles in
    // every case.
    dumpAttribute(out, ambient_, "No Ambient Transient");
    dumpAttribute(out, radiant_, "No Radiant Transient");
    out << dumpRule << '\n';
    return out;
}
