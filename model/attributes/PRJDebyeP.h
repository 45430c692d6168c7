#ifndef QARCORE_MODEL_ATTRIBUTES_PRJDEBYEP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJDEBYEP_H

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"

// One Debye dielectric term of a material. The library stores, copies,
// exchanges and compares its five values and its word and computes nothing
// from them. Its record puts the first value where other kinds keep their
// status word; the term always belongs to electromagnetic analysis.
class PRJDebyeP : public PRJRecordAttribute<PRJDebyeP, 20, 88> {
public:
    explicit PRJDebyeP(const Record& record);
    PRJDebyeP(const PRJDebyeP& other);
    PRJDebyeP& operator=(const PRJDebyeP&) = delete;
    ~PRJDebyeP() override;

    // The values and the name; always true.
    bool setFromRecord(const Record& record);
    // The identity, 0 at byte 52, then the values (no status word).
    Record& getRecord(Record& record) const;
    // Every value and the word exactly equal; unit words are not compared.
    bool equals(const PRJDebyeP& other) const;

private:
    static const attributefields::Field<PRJDebyeP> fields[];

    float first = 1.0f;
    std::uint32_t firstUnit = 0;
    float second = 1.0f;
    std::uint32_t secondUnit = 0;
    float third = 0.0f;
    float fourth = 0.0f;
    float fifth = 0.0f;
    std::uint32_t word = 0;
};

#endif
