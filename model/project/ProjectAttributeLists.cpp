#include "model/project/ProjectAttributeLists.h"

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJProperty.h"

#include <string>
#include <vector>

constexpr std::int32_t ProjectAttributeLists::kinds[];

ProjectAttributeLists::~ProjectAttributeLists() { deleteAll(); }

int ProjectAttributeLists::slotOf(std::int32_t kind) {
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
    return l && index < l->size() ? (*l)[index].get() : nullptr;
}

PRJProperty* ProjectAttributeLists::findBySerial(std::int32_t kind, const qarserial& exchangeOrder) const {
    const List* l = list(kind);
    if (!l) return nullptr;
    for (const auto& attribute : *l)
        if (attribute && attribute->hasSerial(exchangeOrder)) return attribute.get();
    return nullptr;
}

bool ProjectAttributeLists::add(std::unique_ptr<PRJProperty> attribute) {
    if (!attribute) return false;
    List* l = list(static_cast<std::int32_t>(attribute->getType()));
    if (!l) return false;
    l->push_back(std::move(attribute));
    return true;
}

void ProjectAttributeLists::deleteAll() {
    // Attributes hang on each other (a material on its finish, a thermal on
    // its transient) in any order of the lists; releasing every attachment
    // first means no attribute releases one that is already gone.
    for (List& l : lists_) {
        for (auto& attribute : l) {
            if (!attribute) continue;
            std::vector<std::string> kinds;
            for (const auto& kind : attribute->attachmentTable().kinds()) kinds.push_back(kind.first);
            for (const std::string& kind : kinds) attribute->attachmentTable().removeKind(kind);
        }
    }
    for (List& l : lists_) l.clear();
}

PRJMaterialP* ProjectAttributeLists::getMaterial(std::size_t index) const {
    return static_cast<PRJMaterialP*>(at(2, index));
}
