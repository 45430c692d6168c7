// The host's attribute commands: find, copy, clone, delete and purge
// attributes, find them by name and take over another project's.

#include <cstring>

#include "model/attributes/PRJProperty.h"
#include "model/entity/PRJNotes.h"
#include "model/attributes/DefaultMaterials.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeKinds.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"
#include "model/project/PropertyHandler.h"

using namespace projectattributes;

namespace {

// The identity's name field need not be terminated.
bool isDefaultThermalName(const ReferenceIdentity& identity) {
    // The buffer is one byte longer than the name field and starts zeroed, so a name that fills
    // the field still ends in a zero for strcmp.
    char name[ReferenceIdentity::nameSize + 1] = {};
    std::memcpy(name, identity.name, ReferenceIdentity::nameSize);
    return std::strcmp(name, conductingThermalName) == 0 || std::strcmp(name, nonConductingThermalName) == 0;
}

}  // namespace

// The first handler of the kind wins. Empty slots are skipped, and null means that no handler has
// the kind, so callers must test the result.
PropertyHandler* Project::handlerOf(std::int32_t kind) const {
    for (const auto& handler : handlers_)
        if (handler && handler->getKind() == kind) return handler.get();
    return nullptr;
}

// A miss is reported twice, as null and in the status code. A hit leaves the status as it was, so
// an earlier failure can still stand there.
PRJProperty* Project::findAttribute(const qarserial& serial, std::int32_t kind) {
    PRJProperty* found = attributeLists_->findBySerial(kind, serial);
    if (!found) statusCode_ = kindNotServed;
    return found;
}

std::int32_t Project::duplicateAttribute(const ReferenceIdentity& source, ReferenceIdentity& copy, std::int32_t kind) {
    editFlag_ = 1;
    // The default thermals are recognised by name alone and are refused before the lists are
    // touched.
    if (kind == thermalKind && isDefaultThermalName(source)) {
        statusCode_ = kindNotServed;
        return 0;
    }
    if (!attributeLists_->duplicate(source, copy, kind)) {
        statusCode_ = kindNotServed;
        return 0;
    }
    PRJProperty* made = attributeLists_->findBySerial(kind, copy.serial);
    indexEntity(made);
    const PRJProperty* original = attributeLists_->findBySerial(kind, source.serial);
    // The copy's notes are its own, not the source's.
    if (made && original && original->getNotes()) made->setNotes(new PRJNotes(original->getNotes()->getText()));
    return 1;
}

PRJProperty* Project::cloneAttribute(const PRJProperty* attribute) const {
    return attribute ? attribute->clone() : nullptr;
}

// Only the serial of the identity is used for the search. Nothing here enters the clone in a list
// or in the serial index.
PRJProperty* Project::cloneAttribute(const ReferenceIdentity& identity, std::int32_t kind) {
    const PRJProperty* attribute = attributeLists_->findBySerial(kind, identity.serial);
    if (!attribute) {
        statusCode_ = kindNotServed;
        return nullptr;
    }
    return attribute->clone();
}

std::int32_t Project::deleteAttribute(const ReferenceIdentity& identity, std::int32_t kind) {
    editFlag_ = 1;
    // The observer hears of the deletion asked for before the use test, so
    // also of attributes that then stay.
    if (changeObserver_) {
        // A miss here does not end the call. If the handler's list lacks the attribute too,
        // entityNotFound replaces this status.
        if (PRJProperty* heard = attributeLists_->findBySerial(kind, identity.serial))
            changeObserver_->attributeRemoving(heard);
        else
            statusCode_ = kindNotServed;
    }
    PropertyHandler* handler = handlerOf(kind);
    ProjectAttributeLists::List* list = handler ? handler->getList() : nullptr;
    if (!list) {
        statusCode_ = entityNotFound;
        return 0;
    }
    auto it = list->begin();
    while (it != list->end() && !(*it && (*it)->hasSerial(identity.serial))) ++it;
    if (it == list->end()) {
        statusCode_ = entityNotFound;
        return 0;
    }
    // A use count other than zero blocks deletion. The name in the caller's identity, not the
    // attribute's own, selects which of the two status codes is set.
    if ((*it)->getUseCount() != 0) {
        statusCode_ = isDefaultThermalName(identity) ? defaultThermalFixed : attributeInUse;
        return 0;
    }
    // The index entry must go first: erasing the list element destroys the attribute, whose serial
    // and address are needed here.
    serialIndex_.erase(storedSerialOf(**it), it->get());
    list->erase(it);
    return 1;
}

// With use counts 2, 0, 1, 0 the second attribute is destroyed, the third moves into its slot, the
// fourth is destroyed, and the list ends with two entries. Null entries are kept.
std::int32_t Project::purgeUnusedAttributesInList(std::deque<std::unique_ptr<PRJProperty>>& list) {
    // One pass: the attributes still in use close up in their order.
    auto kept = list.begin();
    bool removed = false;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it && (*it)->getUseCount() == 0) {
            serialIndex_.erase(storedSerialOf(**it), it->get());
            it->reset();
            removed = true;
            continue;
        }
        if (kept != it) *kept = std::move(*it);
        ++kept;
    }
    // Everything from kept onwards is by now reset or moved from, so this only shortens the list.
    list.erase(kept, list.end());
    if (removed) editFlag_ = 1;
    return removed ? 1 : 0;
}

// Kind 0 stands for every handler. The result is 0 even when attributes were removed; only the
// edit flag records that.
std::int32_t Project::purgeUnusedAttributesOfKind(std::int32_t kind) {
    for (const auto& handler : handlers_)
        if (handler && handler->getList() && (kind == 0 || handler->getKind() == kind))
            purgeUnusedAttributesInList(*handler->getList());
    return 0;
}

void Project::purgeUnusedAttributes() { purgeUnusedAttributesOfKind(0); }

PRJProperty* Project::findAttributeByName(const char* name, std::int32_t kind) const {
    if (!name) return nullptr;
    for (const auto& handler : handlers_) {
        // An empty list is passed over, but the first filled list of the kind settles the search,
        // even without a match.
        if (!handler || handler->getKind() != kind || !handler->getList() || handler->getList()->empty()) continue;
        PRJProperty* last = nullptr;
        for (const auto& attribute : *handler->getList())
            if (attribute && std::strcmp(attribute->getName(), name) == 0) last = attribute.get();
        return last;
    }
    return nullptr;
}

// Of several attributes with the same name the last one wins, so a match in a later handler's list
// beats one in an earlier list.
PRJProperty* Project::findAttributeByNameInAnyList(const char* name) const {
    if (!name) return nullptr;
    PRJProperty* last = nullptr;
    for (const auto& handler : handlers_)
        if (handler && handler->getList())
            for (const auto& attribute : *handler->getList())
                if (attribute && std::strcmp(attribute->getName(), name) == 0) last = attribute.get();
    return last;
}

// Taking from itself must stop here, or the project would release its own default thermals.
void Project::takeAttributesFrom(Project& other) {
    if (&other == this) return;
    // The other project's defaults keep references into attributes that
    // now belong here.
    other.releaseDefaultThermals();
    attributeLists_->takeAttributesFrom(*other.attributeLists_);
    // Both indexes are rebuilt after the move, because attributes have left one project's lists
    // and joined the other's.
    other.rebuildSerialIndex();
    rebuildSerialIndex();
}
