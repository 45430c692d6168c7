#ifndef QARCORE_MODEL_SETUP_PRJGLOBALSETTINGS_H
#define QARCORE_MODEL_SETUP_PRJGLOBALSETTINGS_H

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "model/setup/PRJSetupRecord.h"

class PRJProperty;

namespace qardata {
class AttachmentProperty;
class DataSet;
}  // namespace qardata

// The ambient conditions of the whole model: pressure, the default ambient
// and radiant temperatures, the ambient value of each of the fifteen
// concentrations, and the two transient attributes that may vary the
// ambient and the radiant temperature in time. Its plain record (192
// bytes): pressure 0 (Pa) and its unit 4, radiant temperature 8 and its
// unit 12, ambient temperature 16 and a second unit word 20, the fifteen
// concentrations from 24, their unit 84, and the identities of the ambient
// (88) and radiant (140) attributes, which only report what is attached.
//
// The attributes belong to the project's attribute lists; the settings hold
// one use of each they keep (counted when taken, released when replaced or
// when the settings go) and never delete one.
class PRJGlobalSettings : public PRJSetupRecord<PRJGlobalSettings, 192> {
public:
    enum Field : std::size_t {
        Pressure = 0,
        PressureUnit = 4,
        RadiantTemperature = 8,
        TemperatureUnit = 12,
        AmbientTemperature = 16,
        SecondTemperatureUnit = 20,
        Concentrations = 24,
        ConcentrationUnit = 84,
        AmbientTransient = 88,
        RadiantTransient = 140,
    };
    static constexpr unsigned concentrationCount = 15;

    // A pressure of 1 Pa and 35 degrees, no attributes.
    PRJGlobalSettings();
    explicit PRJGlobalSettings(const Record& record);
    PRJGlobalSettings(const Record& record, PRJProperty* ambient, PRJProperty* radiant);
    PRJGlobalSettings(const PRJGlobalSettings&) = delete;
    PRJGlobalSettings& operator=(const PRJGlobalSettings&) = delete;
    ~PRJGlobalSettings() override;

    // The project's initial record: the standard atmosphere and 35 degrees.
    static Record defaultRecord();
    static Record newRecord();

    // Copies the record and takes the two attributes (either may be null);
    // the identities in the record are not used to find them.
    void setData(const Record& record, PRJProperty* ambient, PRJProperty* radiant);
    // The record with the identities of the attributes held.
    void getData(Record& record) const;

    PRJProperty* getFirstAttribute() const { return ambient_; }
    PRJProperty* getSecondAttribute() const { return radiant_; }
    void setAmbientTransient(PRJProperty* attribute);
    void setRadiantTransient(PRJProperty* attribute);
    // Appends the ambient and then the radiant transient attribute, each
    // only when set, so that the project can tell which attributes are in
    // use.
    void getEntries(std::vector<PRJProperty*>& entries) const;

    // The concentration (0 to 14) chosen in the sheet.
    std::uint32_t getConcentrationNumber() const { return concentrationNumber_; }

    // Fills a global sheet; any other sheet is left alone.
    void initialiseDataSet(qardata::DataSet* dataSet);
    // Applies the changed properties of the edited sheet and tells the
    // sheet's set-up observer when anything changed.
    void applyDataSet(qardata::DataSet* newData, qardata::DataSet* oldData);
    // One attachment of the sheet: when the user chose another attribute,
    // the old sheet receives the one held and the new one is held. True
    // when the property was edited.
    bool applyAttachment(qardata::AttachmentProperty& edited, qardata::AttachmentProperty& previous,
                         PRJProperty*& held);

    std::ostream& dump(std::ostream& out) const;

private:
    // Counts the new attribute before releasing the old one, so that taking
    // the attribute already held leaves its count as it was.
    static void replace(PRJProperty*& held, PRJProperty* attribute);
    void refreshIdentities();

    PRJProperty* ambient_ = nullptr;
    PRJProperty* radiant_ = nullptr;
    std::uint32_t concentrationNumber_ = 0;
};

#endif
