#include "model/entity/AttachmentTable.h"

#include <vector>

#include "model/attributes/IProperty.h"

namespace {

struct Origins {
    NullOrigin none;
    LocalOrigin local;
    InheritedOrigin inherited;
};

// The three origins are made together on the first look-up that finds its
// kind and live until the process ends.
Origins& origins() {
    static Origins instances;
    return instances;
}

}  // namespace

AttachmentTable::AttachmentTable(const AttachmentTable& other) : kinds_(other.kinds_), entries_(other.entries_) {}

AttachmentTable& AttachmentTable::operator=(const AttachmentTable& other) {
    if (this == &other) return *this;
    // Emptied first, so every local entry is released before the other
    // table's entries are counted again.
    clearCursors();
    kinds_.clear();
    kinds_ = other.kinds_;
    entries_ = other.entries_;
    return *this;
}

void AttachmentTable::clearCursors() {
    hasQueryCursor_ = false;
    hasUpdateCursor_ = false;
}

void AttachmentTable::addKind(const std::string& kind) {
    kinds_.emplace(kind, Map());
    clearCursors();
}

void AttachmentTable::removeKind(const std::string& kind) {
    auto found = kinds_.find(kind);
    if (found == kinds_.end()) return;
    clearCursors();
    entries_ -= found->second.size();
    kinds_.erase(found);
}

const AttachmentTable::Map* AttachmentTable::queryKind(const std::string& kind) const {
    if (!hasQueryCursor_ || queryCursor_->first != kind) {
        queryCursor_ = kinds_.find(kind);
        hasQueryCursor_ = queryCursor_ != kinds_.end();
        if (!hasQueryCursor_) return nullptr;
    }
    return &queryCursor_->second;
}

AttachmentTable::Map* AttachmentTable::updateKind(const std::string& kind) {
    if (!hasUpdateCursor_ || updateCursor_->first != kind) {
        updateCursor_ = kinds_.find(kind);
        hasUpdateCursor_ = updateCursor_ != kinds_.end();
        if (!hasUpdateCursor_) return nullptr;
    }
    return &updateCursor_->second;
}

template <class Update>
void AttachmentTable::update(const std::string& kind, Update&& change) {
    Map* map = updateKind(kind);
    if (!map) return;
    const std::size_t before = map->size();
    change(*map);
    entries_ = entries_ - before + map->size();
}

bool AttachmentTable::hasKind(const std::string& kind) const { return queryKind(kind) != nullptr; }

void AttachmentTable::attach(Interface::IEntity* entity, const std::string& kind, const std::string& name) {
    if (!entity) {
        detach(kind, name);
        return;
    }
    update(kind, [&](Map& map) { map.attachLocal(entity, name); });
}

void AttachmentTable::detach(const std::string& kind, const std::string& name) {
    update(kind, [&](Map& map) { map.detachLocal(name); });
}

void AttachmentTable::attachInherited(Interface::IEntity* entity, const std::string& kind, const std::string& name) {
    if (!entity) {
        detachInherited(kind, name);
        return;
    }
    update(kind, [&](Map& map) { map.attachInherited(entity, name); });
}

void AttachmentTable::detachInherited(const std::string& kind, const std::string& name) {
    update(kind, [&](Map& map) { map.detachInherited(name); });
}

Interface::IEntity* AttachmentTable::find(const std::string& kind, const std::string& name) const {
    if (entries_ == 0) return nullptr;
    const Map* map = queryKind(kind);
    return map ? map->find(name) : nullptr;
}

AttachOrigin* AttachmentTable::findOrigin(const std::string& kind, const std::string& name) const {
    const Map* map = queryKind(kind);
    if (!map) return nullptr;
    if (map->findLocal(name)) return &origins().local;
    if (map->findInherited(name)) return &origins().inherited;
    return &origins().none;
}

int AttachmentTable::cloneAttachments(std::set<Interface::IProperty*>& clones,
                                      std::map<Interface::IProperty*, Interface::IProperty*>& cloneOf) {
    std::vector<Interface::IProperty*> madeHere;
    for (auto& kind : kinds_) {
        Map& map = kind.second;
        // Relinking changes only the values of existing entries, so walking
        // the names while relinking is safe.
        for (const auto& entry : map.localEntries()) {
            auto* attribute = dynamic_cast<Interface::IProperty*>(entry.second);
            if (!attribute || clones.count(attribute)) continue;
            Interface::IProperty* copy = nullptr;
            auto known = cloneOf.find(attribute);
            if (known != cloneOf.end() && known->second) {
                copy = known->second;
            } else {
                copy = attribute->clone();
                if (!copy) continue;
                clones.insert(copy);
                cloneOf[attribute] = copy;
                madeHere.push_back(copy);
            }
            // A copy that is not an entity cannot be attached; the source
            // then stays rather than leaving the entry empty.
            map.relinkLocal(entry.first, dynamic_cast<Interface::IEntity*>(copy));
        }
    }
    for (Interface::IProperty* copy : madeHere) copy->cloneAttachments(clones, cloneOf);
    return 0;
}
