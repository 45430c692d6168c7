#ifndef QARCORE_MODEL_ATTRIBUTES_PRJEMATTRIBUTES_H
#define QARCORE_MODEL_ATTRIBUTES_PRJEMATTRIBUTES_H

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"

class PRJTransientP;

// The attributes of the electromagnetic analysis. They hold values that
// the library stores, copies, exchanges and compares, computes nothing
// from, and shows in no sheet of their own beyond name and notes.

// Answers questions about a source's external data, named by the source's
// text. The library installs none; without one every question answers 0.
class EMSourceDataProvider {
public:
    virtual ~EMSourceDataProvider() = default;
    virtual std::int64_t first(const std::string& text) = 0;
    virtual std::int64_t second(const std::string& text) = 0;
    virtual std::int64_t third(const std::string& text, std::int64_t& a, std::int64_t& b, std::int64_t& c) = 0;
    virtual std::int64_t fourth(const std::string& text) = 0;
};

// An electromagnetic source: a value with its unit, two words, and a text
// naming external data when its type is 1. The text is only ever handed
// to the provider, never opened as a file.
class PRJEMSourceP : public PRJRecordAttribute<PRJEMSourceP, 17, 384> {
public:
    static constexpr std::size_t textOffset = 76;
    static constexpr std::size_t textField = 256;
    // Where the record names the source's transient by serial.
    static constexpr std::size_t transientOffset = 332;

    PRJEMSourceP(const Record& record, PRJTransientP* transient);
    PRJEMSourceP(const PRJEMSourceP& other);
    PRJEMSourceP& operator=(const PRJEMSourceP&) = delete;
    ~PRJEMSourceP() override;

    void setFromRecord(const Record& record, PRJTransientP* transient);
    Record& getRecord(Record& record) const;
    bool equals(const PRJEMSourceP& other) const;

    PRJTransientP* getTransient() const;
    // Attaches the transient in place of the present one; null detaches.
    void setTransient(PRJTransientP* transient);
    std::string getText() const { return text; }
    float getSourceValue() const { return sourceValue; }
    std::uint32_t getSourceType() const { return sourceType; }

    std::int64_t askProvider1() const;
    std::int64_t askProvider2() const;
    std::int64_t askProvider3(std::int64_t& a, std::int64_t& b, std::int64_t& c) const;
    std::int64_t askProvider4() const;
    // The process-wide provider (null: none); the caller keeps ownership.
    static void setProvider(EMSourceDataProvider* provider);

private:
    void readRecord(const Record& record, PRJTransientP* transient);

    float sourceValue = 0.0f;
    std::uint32_t sourceUnit = 0;
    std::uint32_t thirdWord = 0;
    std::uint32_t sourceType = 0;
    std::string text;
};

// A field component: six words.
class PRJFieldComponentP : public PRJRecordAttribute<PRJFieldComponentP, 21, 84> {
public:
    explicit PRJFieldComponentP(const Record& record);
    PRJFieldComponentP(const PRJFieldComponentP& other);
    PRJFieldComponentP& operator=(const PRJFieldComponentP&) = delete;
    ~PRJFieldComponentP() override;

    void setFromRecord(const Record& record);
    // Bytes 56 to 59 keep what the caller had there.
    Record& getRecord(Record& record) const;
    bool equals(const PRJFieldComponentP& other) const;
    std::uint32_t getWord(std::size_t i) const { return i < words.size() ? words[i] : 0u; }

private:
    static const attributefields::Field<PRJFieldComponentP> fields[];
    std::array<std::uint32_t, 6> words{{1, 1, 1, 0, 0, 0}};
};

// An electromagnetic output: thirteen words, nine of them in the record.
class PRJEMOutputP : public PRJRecordAttribute<PRJEMOutputP, 16, 96> {
public:
    explicit PRJEMOutputP(const Record& record);
    PRJEMOutputP(const PRJEMOutputP& other);
    PRJEMOutputP& operator=(const PRJEMOutputP&) = delete;
    ~PRJEMOutputP() override;

    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;
    bool equals(const PRJEMOutputP& other) const;
    std::uint32_t getWord(std::size_t i) const { return i < words.size() ? words[i] : 0u; }

private:
    static const attributefields::Field<PRJEMOutputP> fields[];
    std::array<std::uint32_t, 13> words{{0, 3, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1}};
};

// An element of a circuit between two numbered nodes.
class PRJCircuitElementP : public PRJRecordAttribute<PRJCircuitElementP, 19, 156> {
public:
    PRJCircuitElementP(const Record& record, PRJTransientP* transient);
    PRJCircuitElementP(const PRJCircuitElementP& other);
    PRJCircuitElementP& operator=(const PRJCircuitElementP&) = delete;
    ~PRJCircuitElementP() override;

    void setFromRecord(const Record& record, PRJTransientP* transient);
    // Byte 56 holds the first node, not the status word.
    Record& getRecord(Record& record) const;
    bool equals(const PRJCircuitElementP& other) const;
    PRJTransientP* getTransient() const;

    std::int32_t getFirstNode() const { return firstNode; }
    void setFirstNode(std::int32_t node) { firstNode = node; }
    std::int32_t getSecondNode() const { return secondNode; }
    void setSecondNode(std::int32_t node) { secondNode = node; }
    std::uint32_t getElementWord() const { return elementWord; }
    void setElementWord(std::uint32_t word) { elementWord = word; }
    // Values and units 1 to 4 by index 0 to 3; other indices read 0 and
    // write nothing.
    float getValue(std::size_t i) const { return i < 4 ? values[i] : 0.0f; }
    void setValue(std::size_t i, float v) { if (i < 4) values[i] = v; }
    std::uint32_t getUnit(std::size_t i) const { return i < 4 ? units[i] : 0u; }
    void setUnit(std::size_t i, std::uint32_t u) { if (i < 4) units[i] = u; }

private:
    static const attributefields::Field<PRJCircuitElementP> fields[];

    std::int32_t firstNode = 1;
    std::int32_t secondNode = 2;
    std::uint32_t elementWord = 0;
    std::array<float, 4> values{};
    std::array<std::uint32_t, 4> units{};
    std::uint32_t secondElementWord = 0;
};

// A circuit: two words and its owned elements.
class PRJCircuitP : public PRJRecordAttribute<PRJCircuitP, 18, 68> {
public:
    explicit PRJCircuitP(const Record& record);
    // Copies the words and duplicates every element (new serials).
    PRJCircuitP(const PRJCircuitP& other);
    PRJCircuitP& operator=(const PRJCircuitP&) = delete;
    ~PRJCircuitP() override;

    void accept(QARVisitor& visitor) override;
    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;
    // The two words; the elements are not compared.
    bool equals(const PRJCircuitP& other) const;

    PRJCircuitElementP* getElement(int index) const;
    // False, with the record untouched, for an index past the elements.
    bool getElementRecord(PRJCircuitElementP::Record& record, int index) const;
    bool hasElement(const PRJCircuitElementP::Record& record) const;
    // Appends an element made from the record and writes its serial back
    // into the record's first sixteen bytes.
    PRJCircuitElementP* addElement(PRJCircuitElementP::Record& record, PRJTransientP* transient);
    // Deletes the first element with the serial; false when none has it.
    bool removeElement(const qarserial& serial);
    std::size_t getElementCount() const { return elements.size(); }
    // The distinct node numbers of all elements, ascending; the array stays
    // the circuit's until the next call.
    int getNodeNumbers(const std::uint32_t** out);

private:
    std::uint32_t firstWord = 0;
    std::uint32_t secondWord = 0;
    std::vector<std::unique_ptr<PRJCircuitElementP>> elements;
    std::unique_ptr<std::uint32_t[]> nodeNumbers;
};

// The electromagnetic vent of a perforated plate: nine words.
class PRJEMVentP : public PRJRecordAttribute<PRJEMVentP, PRJProperty::untypedCode, 96> {
public:
    explicit PRJEMVentP(const Record& record);
    PRJEMVentP(const PRJEMVentP& other);
    PRJEMVentP& operator=(const PRJEMVentP&) = delete;
    ~PRJEMVentP() override;

    PRJProperty* clone() const override { return duplicate(); }
    // The vent keeps no envelope.
    void getAttributeRecord(AttributeRecord&) const override {}
    virtual PRJEMVentP* duplicate() const;
    virtual std::ostream& dump(std::ostream& out);

    void setFromRecord(const Record& record);
    // Serial and name, then the nine words; bytes 52 to 59 keep what the
    // caller had there.
    Record& getRecord(Record& record) const;

private:
    std::array<std::uint32_t, 9> words{};
};

#endif
