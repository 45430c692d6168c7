#ifndef QARCORE_MODEL_ENTITY_ATTACHMENTTABLE_H
#define QARCORE_MODEL_ENTITY_ATTACHMENTTABLE_H

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "model/entity/IEntity.h"

namespace Interface {
class IProperty;
}

// Where a look-up found its answer. Exactly one instance of each kind exists;
// callers tell them apart by run-time type and never delete them.
class AttachOrigin {
public:
    virtual ~AttachOrigin() = default;
};
class NullOrigin : public AttachOrigin {};
class LocalOrigin : public AttachOrigin {};
class InheritedOrigin : public AttachOrigin {};

// The entries of one attachment kind: local entries, attached on the entity
// itself and each holding one counted reference, and inherited entries,
// handed down by an owner and never counted. A name may have both; the local
// one answers look-ups. No entry ever holds a null pointer.
//
// Counting goes through the entity's ICountable side; an entity without it is
// stored uncounted. The map never deletes an entity.
template <class T>
class AttachmentMap {
public:
    using Entries = std::map<std::string, T>;

    AttachmentMap() = default;
    // Shares the other map's entities: every local entry is counted once more.
    AttachmentMap(const AttachmentMap& other) { copyFrom(other); }
    AttachmentMap& operator=(const AttachmentMap& other) {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    virtual ~AttachmentMap() { clear(); }

    // Replaces the local entry of the name (releasing the old entity) and
    // counts the new one; attaching the entity already held leaves its count
    // where it was. Null removes the entry.
    void attachLocal(T entity, const std::string& name) {
        detachLocal(name);
        if (!entity) return;
        addRef(entity);
        local_[name] = entity;
    }
    void detachLocal(const std::string& name) {
        auto found = local_.find(name);
        if (found == local_.end()) return;
        T entity = found->second;
        local_.erase(found);
        release(entity);
    }
    // Inherited entries are not counted: replacing one releases nothing.
    void attachInherited(T entity, const std::string& name) {
        if (!entity) {
            detachInherited(name);
            return;
        }
        inherited_[name] = entity;
    }
    void detachInherited(const std::string& name) { inherited_.erase(name); }

    T findLocal(const std::string& name) const { return lookUp(local_, name); }
    T findInherited(const std::string& name) const { return lookUp(inherited_, name); }
    T find(const std::string& name) const {
        T entity = findLocal(name);
        return entity ? entity : findInherited(name);
    }

    const Entries& localEntries() const { return local_; }
    // Local and inherited entries together.
    std::size_t size() const { return local_.size() + inherited_.size(); }
    const Entries& inheritedEntries() const { return inherited_; }
    // Points an existing local entry at another entity, moving the counted
    // reference with it; used when attached attributes are replaced by
    // copies. Nothing happens when the name has no local entry or the entity
    // is null.
    void relinkLocal(const std::string& name, T entity) {
        auto found = local_.find(name);
        if (found == local_.end() || !entity) return;
        T old = found->second;
        found->second = entity;
        release(old);
        addRef(entity);
    }

private:
    static T lookUp(const Entries& entries, const std::string& name) {
        auto found = entries.find(name);
        return found == entries.end() ? T() : found->second;
    }
    static void addRef(T entity) {
        if (auto* countable = dynamic_cast<Interface::ICountable*>(entity)) countable->addRef();
    }
    static void release(T entity) {
        if (auto* countable = dynamic_cast<Interface::ICountable*>(entity)) countable->release();
    }
    void copyFrom(const AttachmentMap& other) {
        for (const auto& entry : other.local_) attachLocal(entry.second, entry.first);
        for (const auto& entry : other.inherited_) attachInherited(entry.second, entry.first);
    }
    // Local entries go one by one in ascending name order, then the
    // inherited ones are dropped.
    void clear() {
        while (!local_.empty()) {
            auto first = local_.begin();
            T entity = first->second;
            local_.erase(first);
            release(entity);
        }
        inherited_.clear();
    }

    Entries local_;
    Entries inherited_;
};

// Per entity: the declared attachment kinds, each with its AttachmentMap.
// An entity accepts only the kinds its classes declare; attaching under any
// other kind is ignored and looking one up answers null. Kinds and names are
// ordered byte-wise, which copying and cloning rely on.
//
// Two cursors remember the kind of the last look-up and of the last update,
// so repeated calls for the same kind skip the search. Every operation that
// can add or remove a kind clears both, so no cursor outlives its kind.
class AttachmentTable {
public:
    using Map = AttachmentMap<Interface::IEntity*>;
    using Kinds = std::map<std::string, Map>;

    AttachmentTable() = default;
    AttachmentTable(const AttachmentTable& other);
    AttachmentTable& operator=(const AttachmentTable& other);
    ~AttachmentTable() = default;

    void addKind(const std::string& kind);
    void removeKind(const std::string& kind);
    bool hasKind(const std::string& kind) const;

    void attach(Interface::IEntity* entity, const std::string& kind, const std::string& name);
    void detach(const std::string& kind, const std::string& name);
    void attachInherited(Interface::IEntity* entity, const std::string& kind, const std::string& name);
    void detachInherited(const std::string& kind, const std::string& name);

    // The local entry's entity, else the inherited one's, else null; null for
    // an undeclared kind.
    Interface::IEntity* find(const std::string& kind, const std::string& name) const;
    // Null for an undeclared kind; otherwise the LocalOrigin, InheritedOrigin
    // or NullOrigin instance.
    AttachOrigin* findOrigin(const std::string& kind, const std::string& name) const;

    // Gives the entity private copies of its attached attributes. `clones`
    // holds the copies made so far by the caller's whole copy operation and
    // `cloneOf` maps each source attribute to its copy; both may hold entries
    // from earlier calls. An attribute met twice gets one copy; entities that
    // are not attributes stay shared. Always 0.
    int cloneAttachments(std::set<Interface::IProperty*>& clones,
                         std::map<Interface::IProperty*, Interface::IProperty*>& cloneOf);

    // Every declared kind with its entries, in ascending kind order.
    const Kinds& kinds() const { return kinds_; }
    // True when no kind holds an entry; every look-up then answers null.
    bool empty() const { return entries_ == 0; }

private:
    const Map* queryKind(const std::string& kind) const;
    Map* updateKind(const std::string& kind);
    void clearCursors();
    // Runs an update on the kind's map and follows its entry count.
    template <class Update>
    void update(const std::string& kind, Update&& change);

    Kinds kinds_;
    // The entries of all kinds: most objects carry none, and a look-up on
    // them need not search the kinds.
    std::size_t entries_ = 0;
    // Cursors point into kinds_; the look-up cursor moves on const look-ups,
    // which is why it is mutable.
    mutable Kinds::const_iterator queryCursor_{};
    mutable bool hasQueryCursor_ = false;
    Kinds::iterator updateCursor_{};
    bool hasUpdateCursor_ = false;
};

#endif
