// The lists that attributes hold of their own, edited by the host through
// the owning attribute's identity: a source's entries per solved variable,
// a transient's time functions, a circuit's elements and a material's Debye
// terms. Every record is a whole plain record of the entry's own size, so no
// length can run past it.
#include <cmath>
#include <cstring>

#include "model/attributes/PRJDebyeP.h"
#include "model/attributes/PRJEMAttributes.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/PRJTransientSubFunction.h"
#include "model/objects/IdentityBytes.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeKinds.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/SmartAssembly.h"

namespace {

// Set both when the owning attribute isn't found and when the owner lacks the entry, so the code
// alone doesn't tell which one failed. None of the calls below clears the status on success, so
// read it only after a call that returned 0.
constexpr std::int32_t entryMissing = 2;
constexpr std::int32_t nothingRemoved = 5;
// These two are answers, not failures: checkSourceVariable sets one of them while returning 1.
// They have the same values as identicalExists and sameNameOtherValues in the attribute store's
// status codes.
constexpr std::int32_t sourceEntryEqual = 35;
constexpr std::int32_t sourceEntryDiffers = 36;

// KindCode has no name for circuits, so the code stands here. It has to be the code the project's
// lists use for circuits: for a code without a list the look-up returns null, and a circuit
// outside an assembly would be reported as missing.
constexpr std::int32_t circuitKind = 18;

// Byte positions inside the entry records: the number of the solved variable, then the serial of
// the transient linked to a source entry and to a circuit element. They must move together with
// the record layouts, since the compiler can't check them.
constexpr std::size_t variableOffset = 60;
constexpr std::size_t sourceTransientOffset = 148;
constexpr std::size_t elementTransientOffset = 104;

template <std::size_t N>
qarserial serialOf(const RecordBuffer<N>& record) {
    // The identity leads the record. In a time function, element or Debye record it is the entry's
    // own, while a source variable record carries the identity of the owning source there.
    return identitybytes::read(record.data()).serial;
}

template <std::size_t N>
qarserial serialAt(const RecordBuffer<N>& record, std::size_t offset) {
    qarserial serial(0, 0, 0, 0);
    // The bytes go straight into the object, so the record must hold the serial in qarserial's own
    // memory layout. An offset too near the record's end leaves the zero serial instead of reading
    // past it.
    if (RecordBuffer<N>::fits(offset, sizeof serial)) std::memcpy(&serial, record.data() + offset, sizeof serial);
    return serial;
}

// The owner of the kind in the project's list; with a non-null parent that
// names a smart assembly, first among the assembly's own attributes.
template <class A>
A* ownerOf(const Project& project, const ReferenceIdentity& identity, std::int32_t kind,
           const qarserial* parent = nullptr) {
    // A parent that is null, unknown or not an assembly isn't an error, and neither is an assembly
    // without a matching attribute of class A: each case falls through to the project's own list.
    if (parent && !parent->reversed().isNull())
        if (const auto* assembly = dynamic_cast<const SmartAssembly*>(project.findBySerial(*parent)))
            if (auto* member = dynamic_cast<A*>(assembly->findAttributeBySerial(identity.serial))) return member;
    // The cast is checked, so an attribute of another class under this kind comes back as null and
    // is treated as not found.
    return dynamic_cast<A*>(project.getAttributeLists()->findBySerial(kind, identity.serial));
}

// A transient named by a serial inside an entry record; null when none is.
template <std::size_t N>
PRJTransientP* transientAt(const Project& project, const RecordBuffer<N>& record, std::size_t offset) {
    // Only the project's own transients are searched, even when the entry's owner was found inside
    // an assembly. A serial that matches none gives null, which the callers pass on as "no
    // transient".
    const qarserial serial = serialAt(record, offset);
    return dynamic_cast<PRJTransientP*>(
        project.getAttributeLists()->findBySerial(projectattributes::transientKind, serial));
}

bool validTimeFunctionKind(const Project::TimeFunctionRecord& record) {
    // Reading the word as unsigned lets one comparison reject both ends: a stored -1 reads as
    // 4294967295 and fails just as a kind equal to kindCount does.
    return record.getUInt32(PRJTransientSubFunction::typeOffset) < PRJTransientSubFunction::kindCount;
}

ReferenceIdentity nullIdentity() {
    ReferenceIdentity identity;
    // Serial and name are cleared by hand so that callers get a defined "nothing here" value
    // whatever the default constructor leaves in them.
    identity.serial = qarserial(0, 0, 0, 0);
    std::memset(identity.name, 0, sizeof identity.name);
    return identity;
}

// How each owner keeps its entries, so that the edits by serial are told once.
struct TimeFunctionEntries {
    using Owner = PRJTransientP;
    using Record = Project::TimeFunctionRecord;
    static int count(const Owner& o) { return static_cast<int>(o.getTimeFunctionCount()); }
    // The index must already be known to be in range, because a negative one would turn into a
    // huge std::size_t. The templates below pass only loop positions, found positions or checked
    // indexes.
    static PRJTransientSubFunction* at(const Owner& o, int i) { return o.getTimeFunction(static_cast<std::size_t>(i)); }
    static bool remove(Owner& o, const qarserial& serial) { return o.removeTimeFunction(serial); }
    // Dereferences the entry without a test, which holds because readEntry passes only a position
    // from entryIndex, and that skips null entries.
    static void read(const Owner& o, Record& record, int i) { at(o, i)->getRecord(record); }
};
// Offers the same names as TimeFunctionEntries, which is all the templates rely on. A further kind
// of entry needs only such a struct with Owner, Record, count, at, remove and read.
struct CircuitEntries {
    using Owner = PRJCircuitP;
    using Record = Project::CircuitElementRecord;
    static int count(const Owner& o) { return static_cast<int>(o.getElementCount()); }
    static PRJCircuitElementP* at(const Owner& o, int i) { return o.getElement(i); }
    static bool remove(Owner& o, const qarserial& serial) { return o.removeElement(serial); }
    static void read(const Owner& o, Record& record, int i) { o.getElementRecord(record, i); }
};
struct DebyeEntries {
    using Owner = PRJMaterialP;
    using Record = Project::DebyeTermRecord;
    static int count(const Owner& o) { return o.getDebyeTermCount(); }
    static PRJDebyeP* at(const Owner& o, int i) { return o.getDebyeTerm(i); }
    static bool remove(Owner& o, const qarserial& serial) { return o.removeDebyeTerm(serial); }
    static void read(const Owner& o, Record& record, int i) { o.getDebyeTermRecord(record, i); }
};

// The project's status code and attribute-change flag, which the edits set.
struct EditState {
    // Both members are references, so a temporary built from {statusCode_, editFlag_} writes
    // straight into the project. They share one type, so swapping the two in that list would still
    // compile and set the wrong member.
    std::int32_t& status;
    std::int32_t& flag;
};

// The position of the first entry bearing the record's serial, or -1 with
// status code 2.
template <class L>
int entryIndex(EditState state, const typename L::Owner& owner, const typename L::Record& record) {
    // The serial is taken from the record once, then compared with the entries in list order. Null
    // entries are passed over but still counted, so the position returned fits L::at and L::read.
    const qarserial serial = serialOf(record);
    for (int i = 0; i < L::count(owner); ++i) {
        const auto* entry = L::at(owner, i);
        if (entry && entry->hasSerial(serial)) return i;
    }
    state.status = entryMissing;
    return -1;
}

// Finds the entry of the record's serial, marks the change and applies the
// record to it with the given operation.
template <class L, class Apply>
std::int32_t setEntry(EditState state, typename L::Owner* owner, const typename L::Record& record, Apply apply) {
    // A null owner needs no status here: the find method that produced it has already set code 2.
    if (!owner) return 0;
    const int at = entryIndex<L>(state, *owner, record);
    if (at < 0) return 0;
    // The flag is raised only once the entry is known to exist, so a set that misses its entry
    // doesn't mark the project as changed.
    state.flag = 1;
    apply(*L::at(*owner, at));
    return 1;
}

// The owner does the search here, not entryIndex, so an absent serial ends in code 5 where
// setEntry and readEntry give 2. The flag is raised as soon as there is an owner, before the
// outcome is known.
template <class L>
std::int32_t removeEntry(EditState state, typename L::Owner* owner, const typename L::Record& record) {
    if (!owner) return 0;
    state.flag = 1;
    if (L::remove(*owner, serialOf(record))) return 1;
    state.status = nothingRemoved;
    return 0;
}

// The record works both ways: its serial selects the entry, then the entry's data is read into it.
// When the result is 0 the caller's record is untouched.
template <class L>
std::int32_t readEntry(EditState state, const typename L::Owner* owner, typename L::Record& record) {
    if (!owner) return 0;
    const int at = entryIndex<L>(state, *owner, record);
    if (at < 0) return 0;
    L::read(*owner, record, at);
    return 1;
}

template <class L>
ReferenceIdentity entryIdentity(const typename L::Owner* owner, std::int32_t index) {
    ReferenceIdentity out = nullIdentity();
    // Valid indexes run from 0 to count - 1, so with three entries index 3 gives the null
    // identity, as do a negative index, a missing owner and a null entry. A bad index sets no
    // status.
    if (owner && index >= 0 && index < L::count(*owner))
        if (const auto* entry = L::at(*owner, index)) entry->getIdentity(out);
    return out;
}

template <class L>
std::int32_t entryCount(const typename L::Owner* owner) {
    // A missing owner and an empty one both count 0; only the status set by the find method tells
    // them apart.
    return owner ? L::count(*owner) : 0;
}

} // namespace

// ---- source variables ----

std::int32_t Project::setSourceVariable(const SourceVariableRecord& record, const qarserial& parent) {
    auto* source = ownerOf<PRJSourceP>(*this, identitybytes::read(record.data()), projectattributes::sourceKind,
                                       &parent);
    if (!source) {
        statusCode_ = entryMissing;
        return 0;
    }
    editFlag_ = 1;
    // The record names its transient by serial, so the link is looked up on each edit and handed
    // over as a pointer, null when there is none.
    source->setFromRecord(record, transientAt(*this, record, sourceTransientOffset));
    return 1;
}

std::int32_t Project::replaceSourceVariable(const SourceVariableRecord& record) {
    auto* source = ownerOf<PRJSourceP>(*this, identitybytes::read(record.data()), projectattributes::sourceKind);
    if (!source) {
        statusCode_ = entryMissing;
        return 0;
    }
    editFlag_ = 1;
    // The old entry for the variable is dropped before the record is applied, so none of its
    // values can carry over into the new one.
    source->removeVariable(record.getInt32(variableOffset));
    source->setFromRecord(record, transientAt(*this, record, sourceTransientOffset));
    return 1;
}

std::int32_t Project::removeSourceVariable(const SourceVariableRecord& record) {
    auto* source = ownerOf<PRJSourceP>(*this, identitybytes::read(record.data()), projectattributes::sourceKind);
    if (!source) {
        statusCode_ = entryMissing;
        return 0;
    }
    // A variable the source does not hold: nothing to change, and 0 says so.
    if (!source->findVariable(record.getInt32(variableOffset))) return 0;
    // Raised only after the variable was found, so removing one that isn't there doesn't count as
    // an edit.
    editFlag_ = 1;
    source->removeVariable(record.getInt32(variableOffset));
    return 1;
}

std::int32_t Project::sourceVariableEquals(const SourceVariableRecord& record) {
    auto* source = ownerOf<PRJSourceP>(*this, identitybytes::read(record.data()), projectattributes::sourceKind);
    if (!source) {
        statusCode_ = entryMissing;
        return 0;
    }
    const SourceVariable* entry = source->findVariable(record.getInt32(variableOffset));
    // An absent variable and one with other values both give 0. checkSourceVariable is the call
    // that tells them apart.
    return entry && entry->matches(record) ? 1 : 0;
}

std::int32_t Project::checkSourceVariable(const SourceVariableRecord& record, const qarserial& parent) {
    auto* source = ownerOf<PRJSourceP>(*this, identitybytes::read(record.data()), projectattributes::sourceKind,
                                       &parent);
    if (!source) {
        statusCode_ = entryMissing;
        return 0;
    }
    const SourceVariable* entry = source->findVariable(record.getInt32(variableOffset));
    // Returns 0 with the status left as it was, unlike a missing source, which sets code 2. With
    // an entry present the result is 1, and the status says whether the values match (35) or
    // differ (36).
    if (!entry) return 0;
    statusCode_ = entry->matches(record) ? sourceEntryEqual : sourceEntryDiffers;
    return 1;
}

// ---- time functions ----

PRJTransientP* Project::findTransient(const ReferenceIdentity& identity) {
    // No parent is passed, so attributes inside an assembly aren't searched. Setting the status
    // here lets the callers simply test for null.
    auto* transient = ownerOf<PRJTransientP>(*this, identity, projectattributes::transientKind);
    if (!transient) statusCode_ = entryMissing;
    return transient;
}

std::int32_t Project::addTimeFunction(const ReferenceIdentity& identity, const qarserial& parent,
                                      TimeFunctionRecord& record) {
    auto* transient = ownerOf<PRJTransientP>(*this, identity, projectattributes::transientKind, &parent);
    if (!transient) {
        statusCode_ = entryMissing;
        return 0;
    }
    // A kind outside the seven would remove the old function and add none.
    if (!validTimeFunctionKind(record)) return 0;
    editFlag_ = 1;
    // Adding under a serial already in use replaces that function, so the old one has to go first.
    // The result is ignored because finding nothing to remove is the normal case for a new
    // function.
    transient->removeTimeFunction(serialOf(record));
    return transient->addTimeFunction(record) ? 1 : 0;
}

std::int32_t Project::setTimeFunction(const ReferenceIdentity& identity, const TimeFunctionRecord& record) {
    PRJTransientP* transient = findTransient(identity);
    // The function's class gives its formula, so the record's kind word must
    // name the function's own kind.
    const auto sameKind = [&record](const PRJTransientSubFunction& function) {
        // The stored kind is read by having the function write its own record, which puts both
        // kind words at the same offset for the comparison.
        TimeFunctionRecord present;
        function.getRecord(present);
        return record.getUInt32(PRJTransientSubFunction::typeOffset) ==
               present.getUInt32(PRJTransientSubFunction::typeOffset);
    };
    if (transient) {
        // Checked ahead of setEntry, which would raise the flag and apply the record. If the
        // stored kind is 2 and the record says 4, the call returns 0 with flag and status
        // unchanged. A missing entry sets code 2 here and ends with 0 in setEntry, which searches
        // again.
        const int at = entryIndex<TimeFunctionEntries>({statusCode_, editFlag_}, *transient, record);
        if (at >= 0 && !sameKind(*transient->getTimeFunction(static_cast<std::size_t>(at)))) return 0;
    }
    return setEntry<TimeFunctionEntries>({statusCode_, editFlag_}, transient, record,
                                         [&](PRJTransientSubFunction& function) {
                                             function.setFromRecord(record);
                                             // Must follow setFromRecord, since the new values may
                                             // move the function's times. The pointer can't be
                                             // null here: setEntry runs the operation only when
                                             // there is an owner.
                                             transient->recomputeTimeRange();
                                         });
}

std::int32_t Project::removeTimeFunction(const ReferenceIdentity& identity, const TimeFunctionRecord& record) {
    // The find call may set the status while the arguments are being evaluated, in an order C++
    // leaves open. That does no harm, because the state carries references and not copies of the
    // values.
    return removeEntry<TimeFunctionEntries>({statusCode_, editFlag_}, findTransient(identity), record);
}

std::int32_t Project::hasEqualTimeFunction(const ReferenceIdentity& identity, const TimeFunctionRecord& record) {
    PRJTransientP* transient = findTransient(identity);
    return transient && transient->hasTimeFunction(record) ? 1 : 0;
}

std::int32_t Project::getTimeFunctionRecord(const ReferenceIdentity& identity, TimeFunctionRecord& record) {
    return readEntry<TimeFunctionEntries>({statusCode_, editFlag_}, findTransient(identity), record);
}

std::int32_t Project::getTimeFunctionCount(const ReferenceIdentity& identity) {
    return entryCount<TimeFunctionEntries>(findTransient(identity));
}

ReferenceIdentity Project::getTimeFunctionIdentity(const ReferenceIdentity& identity, std::int32_t index) {
    return entryIdentity<TimeFunctionEntries>(findTransient(identity), index);
}

std::int32_t Project::copyTransientCurve(const ReferenceIdentity& target, const ReferenceIdentity& source) {
    // Both are looked up before either is tested; one missing transient is enough for code 2 and a
    // result of 0.
    PRJTransientP* to = findTransient(target);
    PRJTransientP* from = findTransient(source);
    if (!to || !from) return 0;
    // Source and target may be the same transient. The copy is then skipped, since it would read
    // from the object it is writing, and the call still succeeds.
    if (to != from) to->copyCurve(*from, PRJTransientP::TimeProfile);
    return 1;
}

// ---- circuit elements ----

PRJCircuitP* Project::findCircuit(const ReferenceIdentity& identity) {
    auto* circuit = ownerOf<PRJCircuitP>(*this, identity, circuitKind);
    if (!circuit) statusCode_ = entryMissing;
    return circuit;
}

std::int32_t Project::addCircuitElement(const ReferenceIdentity& identity, const qarserial& parent,
                                        CircuitElementRecord& record) {
    auto* circuit = ownerOf<PRJCircuitP>(*this, identity, circuitKind, &parent);
    if (!circuit) {
        statusCode_ = entryMissing;
        return 0;
    }
    editFlag_ = 1;
    // Unlike addTimeFunction, nothing is removed first: what happens with a serial already in use
    // is left to addElement, whose answer becomes the result.
    return circuit->addElement(record, transientAt(*this, record, elementTransientOffset)) ? 1 : 0;
}

std::int32_t Project::setCircuitElement(const ReferenceIdentity& identity, const CircuitElementRecord& record) {
    return setEntry<CircuitEntries>({statusCode_, editFlag_}, findCircuit(identity), record,
                                    [&](PRJCircuitElementP& element) {
                                        // Runs only after the element was found, so the transient
                                        // isn't looked up for an element that doesn't exist.
                                        element.setFromRecord(record,
                                                              transientAt(*this, record, elementTransientOffset));
                                    });
}

std::int32_t Project::removeCircuitElement(const ReferenceIdentity& identity, const CircuitElementRecord& record) {
    return removeEntry<CircuitEntries>({statusCode_, editFlag_}, findCircuit(identity), record);
}

std::int32_t Project::hasEqualCircuitElement(const ReferenceIdentity& identity, const CircuitElementRecord& record) {
    PRJCircuitP* circuit = findCircuit(identity);
    return circuit && circuit->hasElement(record) ? 1 : 0;
}

std::int32_t Project::getCircuitElementRecord(const ReferenceIdentity& identity, CircuitElementRecord& record) {
    return readEntry<CircuitEntries>({statusCode_, editFlag_}, findCircuit(identity), record);
}

std::int32_t Project::getCircuitElementCount(const ReferenceIdentity& identity) {
    return entryCount<CircuitEntries>(findCircuit(identity));
}

ReferenceIdentity Project::getCircuitElementIdentity(const ReferenceIdentity& identity, std::int32_t index) {
    return entryIdentity<CircuitEntries>(findCircuit(identity), index);
}

// ---- Debye terms ----

PRJMaterialP* Project::findMaterial(const ReferenceIdentity& identity) {
    // Works as findTransient does: project list only, with code 2 set on a miss.
    auto* material = ownerOf<PRJMaterialP>(*this, identity, projectattributes::materialKind);
    if (!material) statusCode_ = entryMissing;
    return material;
}

std::int32_t Project::addDebyeTerm(const ReferenceIdentity& identity, const qarserial& parent,
                                   DebyeTermRecord& record) {
    auto* material = ownerOf<PRJMaterialP>(*this, identity, projectattributes::materialKind, &parent);
    if (!material) {
        statusCode_ = entryMissing;
        return 0;
    }
    editFlag_ = 1;
    // The result is 1 as soon as the material exists; nothing that addDebyeTerm might return is
    // looked at.
    material->addDebyeTerm(record);
    return 1;
}

std::int32_t Project::setDebyeTerm(const ReferenceIdentity& identity, const DebyeTermRecord& record) {
    return setEntry<DebyeEntries>({statusCode_, editFlag_}, findMaterial(identity), record,
                                  [&](PRJDebyeP& term) { term.setFromRecord(record); });
}

std::int32_t Project::removeDebyeTerm(const ReferenceIdentity& identity, const DebyeTermRecord& record) {
    return removeEntry<DebyeEntries>({statusCode_, editFlag_}, findMaterial(identity), record);
}

std::int32_t Project::hasEqualDebyeTerm(const ReferenceIdentity& identity, const DebyeTermRecord& record) {
    PRJMaterialP* material = findMaterial(identity);
    return material && material->hasDebyeTerm(record) ? 1 : 0;
}

std::int32_t Project::getDebyeTermRecord(const ReferenceIdentity& identity, DebyeTermRecord& record) {
    return readEntry<DebyeEntries>({statusCode_, editFlag_}, findMaterial(identity), record);
}

std::int32_t Project::getDebyeTermCount(const ReferenceIdentity& identity) {
    return entryCount<DebyeEntries>(findMaterial(identity));
}

ReferenceIdentity Project::getDebyeTermIdentity(const ReferenceIdentity& identity, std::int32_t index) {
    return entryIdentity<DebyeEntries>(findMaterial(identity), index);
}

// ---- fluids ----

PRJProperty* Project::getFluidAt(std::int32_t index) const {
    // Rejected before the cast, which would turn -1 into a huge index. An index past the end also
    // gives null, from the list's own bounds check. The fluid stays owned by the list, so the
    // caller must not delete it.
    if (index < 0) return nullptr;
    return attributeLists_->at(projectattributes::fluidKind, static_cast<std::size_t>(index));
}
