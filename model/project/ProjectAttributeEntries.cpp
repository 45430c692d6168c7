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

constexpr std::int32_t entryMissing = 2;
constexpr std::int32_t nothingRemoved = 5;
constexpr std::int32_t sourceEntryEqual = 35;
constexpr std::int32_t sourceEntryDiffers = 36;

constexpr std::int32_t circuitKind = 18;

constexpr std::size_t variableOffset = 60;
constexpr std::size_t sourceTransientOffset = 148;
constexpr std::size_t elementTransientOffset = 104;

template <std::size_t N>
qarserial serialOf(const RecordBuffer<N>& record) {
    return identitybytes::read(record.data()).serial;
}

template <std::size_t N>
qarserial serialAt(const RecordBuffer<N>& record, std::size_t offset) {
    qarserial serial(0, 0, 0, 0);
    if (RecordBuffer<N>::fits(offset, sizeof serial)) std::memcpy(&serial, record.data() + offset, sizeof serial);
    return serial;
}

// The owner of the kind in the project's list; with a non-null parent that
// names a smart assembly, first among the assembly's own attributes.
template <class A>
A* ownerOf(const Project& project, const ReferenceIdentity& identity, std::int32_t kind,
           const qarserial* parent = nullptr) {
    if (parent && !parent->reversed().isNull())
        if (const auto* assembly = dynamic_cast<const SmartAssembly*>(project.findBySerial(*parent)))
            if (auto* member = dynamic_cast<A*>(assembly->findAttributeBySerial(identity.serial))) return member;
    return dynamic_cast<A*>(project.getAttributeLists()->findBySerial(kind, identity.serial));
}

// A transient named by a serial inside an entry record; null when none is.
template <std::size_t N>
PRJTransientP* transientAt(const Project& project, const RecordBuffer<N>& record, std::size_t offset) {
    const qarserial serial = serialAt(record, offset);
    return dynamic_cast<PRJTransientP*>(
        project.getAttributeLists()->findBySerial(projectattributes::transientKind, serial));
}

// The position of the first entry bearing the serial, or -1.
template <class Owner, class Get>
int indexOfSerial(const Owner& owner, int count, const qarserial& serial, Get get) {
    for (int i = 0; i < count; ++i) {
        const auto* entry = get(owner, i);
        if (entry && entry->hasSerial(serial)) return i;
    }
    return -1;
}

bool validTimeFunctionKind(const Project::TimeFunctionRecord& record) {
    return record.getUInt32(PRJTransientSubFunction::typeOffset) < PRJTransientSubFunction::kindCount;
}

ReferenceIdentity nullIdentity() {
    ReferenceIdentity identity;
    identity.serial = qarserial(0, 0, 0, 0);
    std::memset(identity.name, 0, sizeof identity.name);
    return identity;
}

const PRJTransientSubFunction* functionAt(const PRJTransientP& t, int i) {
    return t.getTimeFunction(static_cast<std::size_t>(i));
}
const PRJCircuitElementP* elementAt(const PRJCircuitP& c, int i) { return c.getElement(i); }
const PRJDebyeP* termAt(const PRJMaterialP& m, int i) { return m.getDebyeTerm(i); }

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
    if (!entry) return 0;
    statusCode_ = entry->matches(record) ? sourceEntryEqual : sourceEntryDiffers;
    return 1;
}

// ---- time functions ----

PRJTransientP* Project::findTransient(const ReferenceIdentity& identity) {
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
    transient->removeTimeFunction(serialOf(record));
    return transient->addTimeFunction(record) ? 1 : 0;
}

std::int32_t Project::setTimeFunction(const ReferenceIdentity& identity, const TimeFunctionRecord& record) {
    PRJTransientP* transient = findTransient(identity);
    if (!transient) return 0;
    const int at = indexOfSerial(*transient, static_cast<int>(transient->getTimeFunctionCount()), serialOf(record),
                                 functionAt);
    if (at < 0) {
        statusCode_ = entryMissing;
        return 0;
    }
    // The record's kind word must name the function's own kind: the
    // function's class gives its formula.
    PRJTransientSubFunction* function = transient->getTimeFunction(static_cast<std::size_t>(at));
    TimeFunctionRecord present;
    function->getRecord(present);
    if (record.getUInt32(PRJTransientSubFunction::typeOffset) !=
        present.getUInt32(PRJTransientSubFunction::typeOffset))
        return 0;
    editFlag_ = 1;
    function->setFromRecord(record);
    transient->recomputeTimeRange();
    return 1;
}

std::int32_t Project::removeTimeFunction(const ReferenceIdentity& identity, const TimeFunctionRecord& record) {
    PRJTransientP* transient = findTransient(identity);
    if (!transient) return 0;
    editFlag_ = 1;
    if (transient->removeTimeFunction(serialOf(record))) return 1;
    statusCode_ = nothingRemoved;
    return 0;
}

std::int32_t Project::hasEqualTimeFunction(const ReferenceIdentity& identity, const TimeFunctionRecord& record) {
    PRJTransientP* transient = findTransient(identity);
    return transient && transient->hasTimeFunction(record) ? 1 : 0;
}

std::int32_t Project::getTimeFunctionRecord(const ReferenceIdentity& identity, TimeFunctionRecord& record) {
    PRJTransientP* transient = findTransient(identity);
    if (!transient) return 0;
    const int at = indexOfSerial(*transient, static_cast<int>(transient->getTimeFunctionCount()), serialOf(record),
                                 functionAt);
    if (at < 0) {
        statusCode_ = entryMissing;
        return 0;
    }
    transient->getTimeFunction(static_cast<std::size_t>(at))->getRecord(record);
    return 1;
}

std::int32_t Project::getTimeFunctionCount(const ReferenceIdentity& identity) {
    PRJTransientP* transient = findTransient(identity);
    return transient ? static_cast<std::int32_t>(transient->getTimeFunctionCount()) : 0;
}

ReferenceIdentity Project::getTimeFunctionIdentity(const ReferenceIdentity& identity, std::int32_t index) {
    ReferenceIdentity out = nullIdentity();
    PRJTransientP* transient = findTransient(identity);
    if (transient && index >= 0)
        if (const auto* function = transient->getTimeFunction(static_cast<std::size_t>(index)))
            function->getIdentity(out);
    return out;
}

std::int32_t Project::copyTransientCurve(const ReferenceIdentity& target, const ReferenceIdentity& source) {
    PRJTransientP* to = findTransient(target);
    PRJTransientP* from = findTransient(source);
    if (!to || !from) return 0;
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
    return circuit->addElement(record, transientAt(*this, record, elementTransientOffset)) ? 1 : 0;
}

std::int32_t Project::setCircuitElement(const ReferenceIdentity& identity, const CircuitElementRecord& record) {
    PRJCircuitP* circuit = findCircuit(identity);
    if (!circuit) return 0;
    const int at =
        indexOfSerial(*circuit, static_cast<int>(circuit->getElementCount()), serialOf(record), elementAt);
    if (at < 0) {
        statusCode_ = entryMissing;
        return 0;
    }
    editFlag_ = 1;
    circuit->getElement(at)->setFromRecord(record, transientAt(*this, record, elementTransientOffset));
    return 1;
}

std::int32_t Project::removeCircuitElement(const ReferenceIdentity& identity, const CircuitElementRecord& record) {
    PRJCircuitP* circuit = findCircuit(identity);
    if (!circuit) return 0;
    editFlag_ = 1;
    if (circuit->removeElement(serialOf(record))) return 1;
    statusCode_ = nothingRemoved;
    return 0;
}

std::int32_t Project::hasEqualCircuitElement(const ReferenceIdentity& identity, const CircuitElementRecord& record) {
    PRJCircuitP* circuit = findCircuit(identity);
    return circuit && circuit->hasElement(record) ? 1 : 0;
}

std::int32_t Project::getCircuitElementRecord(const ReferenceIdentity& identity, CircuitElementRecord& record) {
    PRJCircuitP* circuit = findCircuit(identity);
    if (!circuit) return 0;
    const int at =
        indexOfSerial(*circuit, static_cast<int>(circuit->getElementCount()), serialOf(record), elementAt);
    if (at < 0) {
        statusCode_ = entryMissing;
        return 0;
    }
    return circuit->getElementRecord(record, at) ? 1 : 0;
}

std::int32_t Project::getCircuitElementCount(const ReferenceIdentity& identity) {
    PRJCircuitP* circuit = findCircuit(identity);
    return circuit ? static_cast<std::int32_t>(circuit->getElementCount()) : 0;
}

ReferenceIdentity Project::getCircuitElementIdentity(const ReferenceIdentity& identity, std::int32_t index) {
    ReferenceIdentity out = nullIdentity();
    PRJCircuitP* circuit = findCircuit(identity);
    if (circuit)
        if (const auto* element = circuit->getElement(index)) element->getIdentity(out);
    return out;
}

// ---- Debye terms ----

PRJMaterialP* Project::findMaterial(const ReferenceIdentity& identity) {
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
    material->addDebyeTerm(record);
    return 1;
}

std::int32_t Project::setDebyeTerm(const ReferenceIdentity& identity, const DebyeTermRecord& record) {
    PRJMaterialP* material = findMaterial(identity);
    if (!material) return 0;
    const int at = indexOfSerial(*material, material->getDebyeTermCount(), serialOf(record), termAt);
    if (at < 0) {
        statusCode_ = entryMissing;
        return 0;
    }
    editFlag_ = 1;
    material->getDebyeTerm(at)->setFromRecord(record);
    return 1;
}

std::int32_t Project::removeDebyeTerm(const ReferenceIdentity& identity, const DebyeTermRecord& record) {
    PRJMaterialP* material = findMaterial(identity);
    if (!material) return 0;
    editFlag_ = 1;
    if (material->removeDebyeTerm(serialOf(record))) return 1;
    statusCode_ = nothingRemoved;
    return 0;
}

std::int32_t Project::hasEqualDebyeTerm(const ReferenceIdentity& identity, const DebyeTermRecord& record) {
    PRJMaterialP* material = findMaterial(identity);
    return material && material->hasDebyeTerm(record) ? 1 : 0;
}

std::int32_t Project::getDebyeTermRecord(const ReferenceIdentity& identity, DebyeTermRecord& record) {
    PRJMaterialP* material = findMaterial(identity);
    if (!material) return 0;
    const int at = indexOfSerial(*material, material->getDebyeTermCount(), serialOf(record), termAt);
    if (at < 0) {
        statusCode_ = entryMissing;
        return 0;
    }
    material->getDebyeTermRecord(record, at);
    return 1;
}

std::int32_t Project::getDebyeTermCount(const ReferenceIdentity& identity) {
    PRJMaterialP* material = findMaterial(identity);
    return material ? material->getDebyeTermCount() : 0;
}

ReferenceIdentity Project::getDebyeTermIdentity(const ReferenceIdentity& identity, std::int32_t index) {
    ReferenceIdentity out = nullIdentity();
    PRJMaterialP* material = findMaterial(identity);
    if (material)
        if (const auto* term = material->getDebyeTerm(index)) term->getIdentity(out);
    return out;
}

// ---- fluids ----

PRJProperty* Project::getFluidAt(std::int32_t index) const {
    if (index < 0) return nullptr;
    return attributeLists_->at(projectattributes::fluidKind, static_cast<std::size_t>(index));
}
