#ifndef QARCORE_MODEL_ATTRIBUTES_PRJTHERMALP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJTHERMALP_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"

class PRJEntity;
class PRJTransientP;

namespace qardata {
class AttachmentProperty;
}

// The transient attribute an attribute may carry under the kind
// "transient" at a level of its own attachment table: how the kinds find,
// replace and export it.
namespace transientlink {
extern const std::string kind;
extern const std::string propertyLevel;
PRJTransientP* find(const PRJEntity& holder, const std::string& level);
// Attaches the transient (a previous one is released) or, with null,
// empties the level.
void set(PRJEntity& holder, const std::string& level, PRJTransientP* transient);
// The transient's 52-byte identity at the offset, or a null serial and an
// empty name (17 zero bytes) without one.
void writeIdentity(unsigned char* record, std::size_t length, std::size_t offset, const PRJTransientP* transient);
// A sheet's change of the transient: the old sheet keeps the present one,
// the host hears of the attachment or detachment, and the setter takes the
// new one. A pick that is not a transient attribute is no edit. True when
// it applied.
bool apply(qardata::AttachmentProperty& edited, qardata::AttachmentProperty& previous, PRJEntity& holder,
           PRJTransientP* present, const std::function<void(PRJTransientP*)>& set);
}  // namespace transientlink

// The thermal attribute: how a solid object or face takes part in heat
// transfer. The model says which of the values applies: 0 conduction with a
// total power, 1 a fixed temperature, 2 a fixed heat flow as a total power,
// 3 a fixed heat flow per unit area, 4 Joule heating by a current or a
// voltage. A transient attribute may make its power vary in time.
//
// The project's two standard attributes, "Conducting, power=0" and
// "Non-conducting", are protected: their sheet is read-only, an edited
// sheet is not applied to them and no attribute can take either name.
class PRJThermalP : public PRJRecordAttribute<PRJThermalP, 5, 168> {
public:
    static constexpr std::uint32_t transientTypeCode = 7;

    // Conduction with no power.
    PRJThermalP();
    // The values of the record; the transient identity in it is not read.
    explicit PRJThermalP(const Record& record);
    // The same with the transient the caller looked up (null for none).
    PRJThermalP(const Record& record, PRJTransientP* transient);
    PRJThermalP(const PRJThermalP& other);
    PRJThermalP& operator=(const PRJThermalP&) = delete;
    ~PRJThermalP() override;

    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    bool isValidName(std::string name) const override;
    bool isReadOnly() const override;
    virtual std::ostream& dump(std::ostream& out);
    virtual std::uint32_t getThermalModel() const;
    // The total power of conduction, written only for that model.
    virtual bool getConductionPower(double& power) const;

    // The values of the record, dropping the transient.
    void setFromRecord(const Record& record);
    // The values of the record with the given transient (null for none).
    void setFromRecord(const Record& record, PRJTransientP* transient);
    // The record handed in as bytes; a record of another length, or none,
    // is refused and changes nothing.
    bool setFromRecord(const unsigned char* record, std::size_t length);
    // Byte 68 keeps what the caller had there.
    Record& getRecord(Record& record) const;
    // Every value and unit exactly as the record holds it; a NaN never
    // matches. The transient is not compared.
    bool equalsRecord(const Record& record) const;
    // Values nearly, model, flow type and direction exactly, and the same
    // transient object; units are not compared.
    bool equals(const PRJThermalP& other) const;

    PRJTransientP* getTransient() const;
    void setTransient(PRJTransientP* transient);
    void collectTransients(std::vector<PRJTransientP*>& out) const;

    // The value the model stands for: the total power (models 0 and 2), the
    // power per area as stored (3), the current or voltage (4); else 0.
    // Callers that want a total scale the per-area value themselves and
    // leave Joule heating aside.
    float getTotalPower() const;
    float getFixedTemperature() const { return fixedTemperature; }
    static bool isStandardName(std::string name);

private:
    static const attributefields::Field<PRJThermalP> fields[];

    std::uint32_t thermalModel = 0;
    float powerPerArea = 0.0f;
    float totalPower = 0.0f;
    float fixedTemperature = 0.0f;
    std::uint32_t powerPerAreaUnit = 0;
    std::uint32_t powerUnit = 0;
    std::uint32_t temperatureUnit = 0;
    std::uint32_t electricalFlowType = 0;
    float current = 0.0f;
    std::uint32_t currentUnit = 0;
    float voltage = 0.0f;
    std::uint32_t voltageUnit = 0;
    std::uint32_t electricalFlowDirection = 0;
};

// The thermal attribute a thermo-electric cooler puts on each of its two
// sides: a standard conducting attribute that also holds the cooler's side
// record and reports the side's code (5 or 6) as its model.
class PRJTECThermalP : public PRJThermalP {
public:
    static constexpr std::size_t sideRecordSize = 104;
    using SideRecord = RecordBuffer<sideRecordSize>;

    explicit PRJTECThermalP(const SideRecord& side);
    // A new standard base with the other's side record; the other's
    // thermal values are not copied.
    PRJTECThermalP(const PRJTECThermalP& other);
    ~PRJTECThermalP() override;

    PRJProperty* clone() const override;
    std::uint32_t getThermalModel() const override;
    SideRecord& getSideRecord(SideRecord& out) const;

private:
    void writeOwnIdentity();
    SideRecord side;
};

#endif
