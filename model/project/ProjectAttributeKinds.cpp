/*
 * Turns raw record bytes into attributes and back through a table with one row of function
 * pointers per kind. A caller picks the row with rowOf, then builds, sets, reads or compares
 * through it without knowing the class. The templates behind a row copy the bytes into the class's
 * own record type, and Links looks up the attributes the record names by serial. The name is
 * handled apart from the values, by the helpers at the top, so that the caller can apply the two
 * in the order the row asks for.
 */
#include "model/project/ProjectAttributeKinds.h"

#include <cstring>

#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJEMAttributes.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJOccupancyP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/project/ProjectAttributeLists.h"

namespace projectattributes {

qarserial readRecordSerial(const unsigned char* bytes) {
    // The words are copied out because a record's bytes need not be aligned for a 32-bit read.
    // They lie as writeRecordSerial stores them and are then reversed for the look-ups, so feeding
    // the result back as a record serial would need the reversal undone.
    std::uint32_t w[4];
    std::memcpy(w, bytes, sizeof w);
    return qarserial(w[0], w[1], w[2], w[3]).reversed();
}

bool isNullRecordSerial(const unsigned char* bytes) {
    std::uint32_t index = 0;
    std::memcpy(&index, bytes, sizeof index);
    return index == 0;
}

void writeRecordSerial(unsigned char* bytes, const PRJProperty& attribute) {
    // serial() isn't a const method, hence the cast; the attribute is only read. The words go out
    // index first, which is what isNullRecordSerial relies on.
    const qarserial& s = const_cast<PRJProperty&>(attribute).serial();
    const std::uint32_t words[4] = {s.index(), s.seconds(), s.userId(), s.machineId()};
    std::memcpy(bytes, words, sizeof words);
}

void setNameFromRecord(PRJProperty& attribute, const unsigned char* record) {
    // The buffer is one byte longer than the longest name and starts as zeros, so it is terminated
    // even when the name fills its whole field. For a field holding "abc", a zero and leftovers, n
    // stops at 3 and the leftovers are dropped.
    char name[PRJEntity::maxNameLength + 1] = {};
    std::size_t n = 0;
    while (n < PRJEntity::maxNameLength && record[PRJProperty::nameOffset + n] != '\0') ++n;
    std::memcpy(name, record + PRJProperty::nameOffset, n);
    attribute.setName(name);
}

bool sameNameAsRecord(const PRJProperty& attribute, const unsigned char* record) {
    // The name is cut exactly as setNameFromRecord cuts it, so bytes after the terminator can't
    // make equal names differ.
    char name[PRJEntity::maxNameLength + 1] = {};
    std::size_t n = 0;
    while (n < PRJEntity::maxNameLength && record[PRJProperty::nameOffset + n] != '\0') ++n;
    std::memcpy(name, record + PRJProperty::nameOffset, n);
    return std::strcmp(attribute.getName(), name) == 0;
}

namespace {

template <class T>
T* linked(const ProjectAttributeLists& lists, const unsigned char* record, std::size_t offset) {
    // Tested first so that a record without a link costs no search. A serial that matches nothing
    // in the list of T's kind gives null as well, so the two cases look alike to the caller.
    if (isNullRecordSerial(record + offset)) return nullptr;
    return dynamic_cast<T*>(lists.findBySerial(static_cast<std::int32_t>(T::typeCode), readRecordSerial(record + offset)));
}

template <class T>
typename T::Record recordOf(const unsigned char* bytes) {
    // Only a pointer is passed, with no length, so the caller must supply at least T::Record::size
    // bytes; the row's recordSize gives that number.
    typename T::Record r;
    r.assign(bytes);
    return r;
}

// The kinds whose records name no other attribute.
template <class T>
struct Links {
    // The lists go unused here, but the parameter stays so that all kinds fit the same function
    // pointer type.
    static T* build(const ProjectAttributeLists&, const unsigned char* bytes) { return new T(recordOf<T>(bytes)); }
    static void set(T& a, const ProjectAttributeLists&, const unsigned char* bytes) { a.setFromRecord(recordOf<T>(bytes)); }
};

template <>
struct Links<PRJMaterialP> {
    // Shared by build and set, so that both resolve the finish from the same offset.
    static PRJSurfaceP* finish(const ProjectAttributeLists& l, const unsigned char* b) {
        return linked<PRJSurfaceP>(l, b, PRJMaterialP::finishSerialOffset);
    }
    static PRJMaterialP* build(const ProjectAttributeLists& l, const unsigned char* b) {
        return new PRJMaterialP(recordOf<PRJMaterialP>(b), finish(l, b));
    }
    static void set(PRJMaterialP& a, const ProjectAttributeLists& l, const unsigned char* b) {
        a.setFromRecord(recordOf<PRJMaterialP>(b), finish(l, b));
    }
};

template <>
struct Links<PRJThermalP> {
    static PRJThermalP* build(const ProjectAttributeLists& l, const unsigned char* b) {
        // 92 is where the record holds the transient's serial. It appears again in set below, and
        // the two must stay equal or a built and an edited thermal would link differently.
        return new PRJThermalP(recordOf<PRJThermalP>(b), linked<PRJTransientP>(l, b, 92));
    }
    static void set(PRJThermalP& a, const ProjectAttributeLists& l, const unsigned char* b) {
        a.setFromRecord(recordOf<PRJThermalP>(b), linked<PRJTransientP>(l, b, 92));
    }
};

template <>
struct Links<PRJAmbientP> {
    static PRJAmbientP* build(const ProjectAttributeLists& l, const unsigned char* b) {
        // Two separate transients, at 200 and 252; their order must match the constructor's
        // parameters, as swapped pointers of one type would still compile.
        return new PRJAmbientP(recordOf<PRJAmbientP>(b), linked<PRJTransientP>(l, b, 200),
                               linked<PRJTransientP>(l, b, 252));
    }
    static void set(PRJAmbientP& a, const ProjectAttributeLists& l, const unsigned char* b) {
        a.setFromRecord(recordOf<PRJAmbientP>(b), linked<PRJTransientP>(l, b, 200), linked<PRJTransientP>(l, b, 252));
    }
};

template <>
struct Links<PRJEMSourceP> {
    static PRJEMSourceP* build(const ProjectAttributeLists& l, const unsigned char* b) {
        return new PRJEMSourceP(recordOf<PRJEMSourceP>(b), linked<PRJTransientP>(l, b, 332));
    }
    static void set(PRJEMSourceP& a, const ProjectAttributeLists& l, const unsigned char* b) {
        a.setFromRecord(recordOf<PRJEMSourceP>(b), linked<PRJTransientP>(l, b, 332));
    }
};

// A source's values change through its per-variable entries only: a set
// from its record changes the name.
template <>
struct Links<PRJSourceP> {
    static PRJSourceP* build(const ProjectAttributeLists&, const unsigned char* b) {
        return new PRJSourceP(recordOf<PRJSourceP>(b));
    }
    // Empty but needed: the source's row takes the address of setValues, which calls this.
    static void set(PRJSourceP&, const ProjectAttributeLists&, const unsigned char*) {}
};

template <class T>
bool equalValues(const T& a, const T& b) { return a.equals(b); }
// PRJSourceP compares through isEqual. Overload resolution prefers this plain function to the
// template above, so sameValues needs no special case.
bool equalValues(const PRJSourceP& a, const PRJSourceP& b) { return a.isEqual(b); }

template <class T>
PRJProperty* build(const ProjectAttributeLists& l, const unsigned char* b) { return Links<T>::build(l, b); }
template <class T>
void setValues(PRJProperty& a, const ProjectAttributeLists& l, const unsigned char* b) {
    // The cast is unchecked: the row must have been chosen by the attribute's own type code, or
    // the behaviour is undefined.
    Links<T>::set(static_cast<T&>(a), l, b);
}
template <class T>
void getRecord(const PRJProperty& a, unsigned char* bytes) {
    // The typed record starts from the caller's bytes, not from an empty one, so that fields
    // getRecord doesn't write come back unchanged.
    typename T::Record r = recordOf<T>(bytes);
    static_cast<const T&>(a).getRecord(r);
    std::memcpy(bytes, r.data(), T::Record::size);
}
template <class T>
bool sameValues(const PRJProperty& a, const PRJProperty& b) {
    // Checked casts, unlike in setValues: two attributes of different classes simply compare as
    // unequal.
    const T* x = dynamic_cast<const T*>(&a);
    const T* y = dynamic_cast<const T*>(&b);
    return x && y && equalValues(*x, *y);
}

// Takes code, length and functions from the one class T, so a row can't mix the parts of two
// kinds. Only the two policies are chosen by hand.
template <class T>
constexpr KindRow row(Apply apply, Reuse reuse) {
    return {static_cast<std::int32_t>(T::typeCode), T::Record::size, apply, reuse, &build<T>, &setValues<T>,
            &getRecord<T>, &sameValues<T>};
}

// The order of rows has no effect on look-up, but a code may appear only once, since rowOf stops
// at the first match. A new kind needs a row here and, if its records name other attributes, its
// own Links.
const KindRow rows[] = {
    row<PRJFluidP>(Apply::NameFirst, Reuse::ByValues),
    row<PRJMaterialP>(Apply::NameFirst, Reuse::ByValues),
    row<PRJSurfaceP>(Apply::NameFirst, Reuse::ByValues),
    row<PRJSurfExchP>(Apply::ValuesFirst, Reuse::ByValues),
    row<PRJResistanceP>(Apply::NameFirst, Reuse::ByValues),
    row<PRJThermalP>(Apply::NameFirst, Reuse::ByValues),
    row<PRJSourceP>(Apply::NameOnly, Reuse::BySerial),
    row<PRJOccupancyP>(Apply::ValuesFirst, Reuse::BySerial),
    row<PRJTransientP>(Apply::NameFirst, Reuse::ByValues),
    row<PRJRadiationP>(Apply::ValuesFirst, Reuse::ByValues),
    row<PRJGridConstraintP>(Apply::ValuesFirst, Reuse::ByValues),
    row<PRJAmbientP>(Apply::NameFirst, Reuse::ByValues),
    row<PRJCircuitP>(Apply::NameFirst, Reuse::BySerial),
    row<PRJEMSourceP>(Apply::NameFirst, Reuse::BySerial),
    row<PRJEMOutputP>(Apply::NameFirst, Reuse::BySerial),
    row<PRJFieldComponentP>(Apply::NameFirst, Reuse::BySerial),
};

}  // namespace

const KindRow* rowOf(std::int32_t code) {
    // The table is static, so the pointer returned stays valid for the whole run and may be kept.
    for (const KindRow& r : rows)
        if (r.code == code) return &r;
    return nullptr;
}

}  // namespace projectattributes
