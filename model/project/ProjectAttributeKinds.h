#ifndef QARCORE_MODEL_PROJECT_PROJECTATTRIBUTEKINDS_H
#define QARCORE_MODEL_PROJECT_PROJECTATTRIBUTEKINDS_H

#include <cstddef>
#include <cstdint>

#include "core/qarserial.h"

class PRJProperty;
class ProjectAttributeLists;

// What the project's attribute store needs of each attribute kind with a
// list, as one row per kind: the record's length, how a record becomes an
// attribute (its linked attributes looked up in the project's lists), how it
// is applied and read back, and the value comparison that decides reuse.
namespace projectattributes {

// The attribute-type codes the store treats apart.
enum KindCode : std::int32_t {
    fluidKind = 1,
    materialKind = 2,
    surfaceKind = 3,
    resistanceKind = 4,
    thermalKind = 5,
    sourceKind = 6,
    transientKind = 7,
    radiationKind = 8,
    ambientKind = 9,
    gridConstraintKind = 11,
    occupancyKind = 15,
};

// The project's status codes the store sets.
enum StatusCode : std::int32_t {
    allocationFailed = 1,
    entityNotFound = 2,
    defaultThermalFixed = 3,
    attributeInUse = 14,
    kindNotServed = 19,
    identicalExists = 35,
    sameNameOtherValues = 36,
    serialUnderOtherName = 37,
};

// Record bytes every kind shares: the id word, and the end of the identity.
constexpr std::size_t idWordOffset = 56;
constexpr std::size_t identitySize = 52;

// The order in which a set applies name and values.
enum class Apply { NameFirst, ValuesFirst, NameOnly };
// How an add from a record decides whether an attribute is new.
enum class Reuse { ByValues, BySerial };

struct KindRow {
    std::int32_t code;
    std::size_t recordSize;
    Apply apply;
    Reuse reuse;
    // A new attribute from the record (recordSize bytes), links resolved in
    // the lists; the caller owns it.
    PRJProperty* (*build)(const ProjectAttributeLists& lists, const unsigned char* record);
    // The kind's values from the record, links resolved in the lists.
    void (*setValues)(PRJProperty& attribute, const ProjectAttributeLists& lists, const unsigned char* record);
    // The attribute's record into recordSize bytes, which hold the caller's
    // record on the way in (bytes the kind does not write keep it).
    void (*getRecord)(const PRJProperty& attribute, unsigned char* record);
    // Equal values (the name is compared by the caller); a NaN never equals.
    bool (*sameValues)(const PRJProperty& a, const PRJProperty& b);
};

// The row of a code; null for a code without a list.
const KindRow* rowOf(std::int32_t code);

// Serial words as a record carries them (index first) at the bytes.
void writeRecordSerial(unsigned char* bytes, const PRJProperty& attribute);
// The serial at the bytes, in the form the lists' look-ups take.
qarserial readRecordSerial(const unsigned char* bytes);
// The index word leads a record's serial: 0 there means no serial.
bool isNullRecordSerial(const unsigned char* bytes);
// Sets the attribute's name from the record's name field (33 bytes, which
// need not be terminated).
void setNameFromRecord(PRJProperty& attribute, const unsigned char* record);
// The record's name equals the attribute's, byte for byte.
bool sameNameAsRecord(const PRJProperty& attribute, const unsigned char* record);

}  // namespace projectattributes

#endif
