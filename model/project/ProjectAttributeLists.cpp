/*
 * Owns the project's attributes in one list per kind and finds them by kind code with a position
 * or a serial. A code is first turned into a slot, and a code without a list gives null, zero or a
 * refusal, not an error. Pointers handed out are borrowed: they hold until the attribute is
 * deleted, even if its list grows or another set of lists takes it over. Teardown detaches all
 * attributes before deleting the first.
 */
#include "model/project/ProjectAttributeLists.h"

#include <cstring>
#include <string>
#include <vector>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJProperty.h"

// Before C++17 a static constexpr array that is looped over or indexed at run time needs a
// definition outside the class, or linking fails.
constexpr std::int32_t ProjectAttributeLists::kinds[];
constexpr std::int32_t ProjectAttributeLists::takeOverOrder[];
constexpr std::int32_t ProjectAttributeLists::destroyOrder[];

namespace {

// Attributes hang on each other (a material on its finish, a thermal on its
// transient) in any order of the lists; releasing an attribute's
// attachments before anything is deleted means no attribute releases one
// that is already gone.
void releaseAttachments(ProjectAttributeLists::List& l) {
    for (auto& attribute : l) {
        if (!attribute) continue;
        // The kind names are copied out first because removeKind changes the table that the loop
        // above is walking.
        std::vector<std::string> kinds;
        for (const auto& kind : attribute->attachmentTable().kinds()) kinds.push_back(kind.first);
        for (const std::string& kind : kinds) attribute->attachmentTable().removeKind(kind);
    }
}

}  // namespace

ProjectAttributeLists::~ProjectAttributeLists() { deleteAll(); }

int ProjectAttributeLists::slotOf(std::int32_t kind) {
    // The position in kinds is also the index into lists_, so the two must keep the same order and
    // length.
    for (std::size_t i = 0; i < listCount; ++i)
        if (kinds[i] == kind) return static_cast<int>(i);
    return -1;
}

ProjectAttributeLists::List* ProjectAttributeLists::list(std::int32_t kind) {
    const int slot = slotOf(kind);
    return slot < 0 ? nullptr : &lists_[slot];
}

const ProjectAttributeLists::List* ProjectAttributeLists::list(std::int32_t kind) const {
    const int slot = slotOf(kind);
    return slot < 0 ? nullptr : &lists_[slot];
}

std::size_t ProjectAttributeLists::count(std::int32_t kind) const {
    const List* l = list(kind);
    return l ? l->size() : 0;
}

PRJProperty* ProjectAttributeLists::at(std::int32_t kind, std::size_t index) const {
    const List* l = list(kind);
    // The bounds check comes before the access, so an index past the end gives null, as an unknown
    // kind does.
    return l && index < l->size() ? (*l)[index].get() : nullptr;
}

PRJProperty* ProjectAttributeLists::findBySerial(std::int32_t kind, const qarserial& exchangeOrder) const {
    const List* l = list(kind);
    if (!l) return nullptr;
    for (const auto& attribute : *l)
        if (attribute && attribute->hasSerial(exchangeOrder)) return attribute.get();
    return nullptr;
}

ReferenceIdentity ProjectAttributeLists::getIdentity(std::int32_t kind, std::size_t index) const {
    ReferenceIdentity identity;
    if (const PRJProperty* attribute = at(kind, index)) attribute->getIdentity(identity);
    return identity;
}

// Null back means the attribute was stored (or was null to begin with). If its kind has no list it
// is handed back, so the caller still owns it and nothing leaks.
std::unique_ptr<PRJProperty> ProjectAttributeLists::add(std::unique_ptr<PRJProperty> attribute) {
    if (!attribute) return nullptr;
    List* l = list(static_cast<std::int32_t>(attribute->getType()));
    if (!l) return attribute;
    l->push_back(std::move(attribute));
    return nullptr;
}

std::int32_t ProjectAttributeLists::duplicate(const ReferenceIdentity& source, ReferenceIdentity& copy,
                                              std::int32_t kind) {
    List* l = list(kind);
    PRJProperty* original = l ? findBySerial(kind, source.serial) : nullptr;
    if (!original) return 0;
    std::unique_ptr<PRJProperty> made(original->clone());
    if (!made) return 0;
    // Two attributes of one kind with the same serial couldn't be told apart by findBySerial,
    // which returns the first match, so a clone that kept the serial gets a new one.
    if (made->serial() == original->serial()) made->renewSerial();
    // The identity's name field need not be terminated.
    char name[ReferenceIdentity::nameSize + 1] = {};
    std::memcpy(name, copy.name, ReferenceIdentity::nameSize);
    made->setName(name);
    // copy brings the wanted name in and takes the new serial out. The serial is read through
    // getIdentity so that it has the form findBySerial expects.
    ReferenceIdentity given;
    made->getIdentity(given);
    copy.serial = given.serial;
    l->push_back(std::move(made));
    return 1;
}

void ProjectAttributeLists::takeAttributesFrom(ProjectAttributeLists& other) {
    if (&other == this) return;
    // The results of list(kind) are dereferenced untested, so takeOverOrder may hold only codes
    // that also stand in kinds.
    for (std::int32_t kind : takeOverOrder) {
        List& from = *other.list(kind);
        List& to = *list(kind);
        for (auto& attribute : from)
            if (attribute) to.push_back(std::move(attribute));
        // Moving leaves null pointers behind, so the emptied slots are dropped. The attributes
        // themselves don't move in memory, and links between them stay valid.
        from.clear();
    }
}

void ProjectAttributeLists::deleteAll() {
    // This pass must finish for all lists before the first clear, because attachments cross from
    // one list to another.
    for (List& l : lists_) releaseAttachments(l);
    for (std::int32_t kind : destroyOrder) list(kind)->clear();
}

PRJMaterialP* ProjectAttributeLists::getMaterial(std::size_t index) const {
    // The cast is unchecked and relies on list 2, the material kind, holding nothing but
    // materials. A null from at passes through as null.
    return static_cast<PRJMaterialP*>(at(2, index));
}
