// Group membership: the project's six group collections and the operations
// that find, create, join, leave and drop groups.
#include <cstring>

#include "io/Messenger.h"

#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJTransfObj.h"
#include "model/project/Project.h"
#include "model/project/ProjectObserver.h"

namespace {

// Status codes for an object that cannot hold a group of the kind, and for a block correction that
// was neither found nor made.
constexpr std::int32_t cannotJoin = 3;
constexpr std::int32_t noBlockCorrection = 17;

// How a placeable object holds a group of one kind.
struct MembershipOps {
    // The four member pointers let one template serve every kind: whether the object takes the
    // kind, how it joins, how it leaves and which group it holds now. The getter returns the base
    // class, so callers compare and drop groups without knowing the exact type.
    bool (PRJTransfObj::*supports)() const;
    void (PRJTransfObj::*attach)(Interface::IEntity*);
    void (PRJTransfObj::*detach)();
    PRJEntity* (PRJTransfObj::*get)() const;
};

constexpr MembershipOps blockCorrectionOps{&PRJTransfObj::canLinkBlockCorrection,
                                           &PRJTransfObj::attachBlockCorrection,
                                           &PRJTransfObj::detachBlockCorrection, &PRJTransfObj::getBlockCorrection};
constexpr MembershipOps coldAisleOps{&PRJTransfObj::canLinkColdAisle, &PRJTransfObj::setColdAisle,
                                     &PRJTransfObj::clearColdAisle, &PRJTransfObj::getColdAisle};
constexpr MembershipOps hotAisleOps{&PRJTransfObj::canLinkHotAisle, &PRJTransfObj::setHotAisle,
                                    &PRJTransfObj::clearHotAisle, &PRJTransfObj::getHotAisle};
constexpr MembershipOps coldAisleSubOps{&PRJTransfObj::canLinkColdAisleSub, &PRJTransfObj::setColdAisleSub,
                                        &PRJTransfObj::clearColdAisleSub, &PRJTransfObj::getColdAisleSub};
constexpr MembershipOps hotAisleSubOps{&PRJTransfObj::canLinkHotAisleSub, &PRJTransfObj::setHotAisleSub,
                                       &PRJTransfObj::clearHotAisleSub, &PRJTransfObj::getHotAisleSub};
constexpr MembershipOps cracGroupOps{&PRJTransfObj::canLinkCracGroup, &PRJTransfObj::setCracGroup,
                                     &PRJTransfObj::clearCracGroup, &PRJTransfObj::getCracGroup};

// An empty name switches a lookup from name to serial.
bool hasEmptyName(const ReferenceIdentity& identity) { return identity.name[0] == '\0'; }

// The identity's name, bounded by its field whether or not it is terminated.
std::string nameOf(const ReferenceIdentity& identity) {
    // The scan stops at the first zero byte or at the smaller of the two limits, so a full field
    // without a terminator is never read past its end.
    std::size_t n = 0;
    while (n < PRJEntity::maxNameLength && n < ReferenceIdentity::nameSize && identity.name[n] != '\0') ++n;
    return std::string(identity.name, n);
}

}  // namespace

// The collection of each group class and the operations on it.
template <class T>
struct GroupKind {
    using Collection = std::deque<std::unique_ptr<T>>;

    // A linear search that returns a borrowed pointer; the collection keeps ownership. Null means
    // that no entry matches.
    static T* findBySerial(const Collection& c, const qarserial& exchange) {
        for (const auto& g : c)
            if (g->hasSerial(exchange)) return g.get();
        return nullptr;
    }
    static T* findByName(const Collection& c, const std::string& name) {
        for (const auto& g : c)
            if (g->hasName(name.c_str())) return g.get();
        return nullptr;
    }
    // Moves the matching entry out of the collection. Ownership passes to the caller, so the group
    // is destroyed when the returned pointer goes out of scope.
    static std::unique_ptr<T> takeSameSerial(Collection& c, const PRJEntity& group) {
        return takeFirstMatching(c, [](const T& entry, const PRJEntity& g) { return entry.hasSameSerial(g); }, group);
    }

    // Drops a group without members from the collection and the index.
    static void dropIfUnused(Project& p, Collection& c, PRJEntity* group) {
        // A group that still has members is left alone, so callers must detach the leaving object
        // before they call this.
        if (!group || group->getUseCount() != 0) return;
        std::unique_ptr<T> taken = takeSameSerial(c, *group);
        // The index entry goes while taken still holds the group, because the serial is read from
        // it. The group itself is destroyed on return, and the caller's pointer is then dangling.
        if (taken) p.serialIndex_.erase(storedSerialOf(*taken));
    }

    // Adds a new group without looking for one of the same name; callers search first.
    static T* create(Project& p, Collection& c, const ReferenceIdentity& identity, std::int32_t number) {
        ReferenceIdentity own = identity;
        // One identity, one entity: a serial that the project already knows
        // is not given to a second group.
        if (p.findOwner(identity.serial)) own.serial = qarserial(0, 0, 0, 0);
        c.push_back(std::make_unique<T>(own, number));
        // The pointer stays valid while the collection grows, since the deque holds owning
        // pointers and not the groups themselves.
        T* made = c.back().get();
        // Every group made here enters the serial index, which is why each path that destroys one
        // also erases its serial.
        p.indexEntity(made);
        return made;
    }

    // Find by name (creating with the next number) or, unnamed, by serial.
    static T* findOrCreate(Project& p, Collection& c, const ReferenceIdentity& identity) {
        // An unnamed identity can only find, never create, so null is a normal result here and
        // callers have to test for it.
        if (hasEmptyName(identity)) return findBySerial(c, identity.serial);
        if (T* found = findByName(c, nameOf(identity))) return found;
        // The counter is shared by all six kinds and moves only when a group is made: at 4, the
        // next new group gets 5, whatever its kind.
        return create(p, c, identity, ++p.groupCounter_);
    }

    // Makes group the object's only group of this kind, with null meaning none. Where the kind has
    // a partner that the object may not hold at the same time, the partner group is given up as
    // well. Returns 0 with a status code when the object does not take the kind.
    static std::int32_t set(Project& p, Collection& c, const MembershipOps& ops, PRJTransfObj* object, T* group,
                            const MembershipOps* partner, bool (PRJTransfObj::*allowsBoth)() const,
                            void (*dropPartner)(Project&, PRJEntity*)) {
        if (!object || !(object->*ops.supports)()) {
            p.statusCode_ = cannotJoin;
            return 0;
        }
        PRJEntity* current = (object->*ops.get)();
        // Setting the group the object already has skips the detach. Otherwise its last member
        // would leave for a moment and the group would be dropped just before being attached
        // again.
        if (current != group) {
            if (!current) {
                (object->*ops.attach)(group);
            } else {
                (object->*ops.detach)();
                p.editFlag_ = 1;
                // The old group can be dropped only after the detach, when its use count no longer
                // includes this object.
                dropIfUnused(p, c, current);
                if (group) (object->*ops.attach)(group);
            }
        }
        // Kinds without a partner pass null for all three partner arguments, and this test keeps
        // the other two from being used.
        if (partner && !(object->*allowsBoth)()) {
            if (PRJEntity* other = (object->*partner->get)()) {
                (object->*partner->detach)();
                p.editFlag_ = 1;
                // The partner has another class and collection than T, so its removal comes in as
                // a function. It runs after the detach for the same reason as above.
                dropPartner(p, other);
            }
        }
        p.editFlag_ = 1;
        return 1;
    }

    // Returns 1 only when the group was taken out and destroyed. A null group, one with members or
    // one that is not in the collection gives 0.
    static std::int32_t remove(Project& p, Collection& c, T* group) {
        p.editFlag_ = 1;
        if (!group || group->getUseCount() != 0) return 0;
        std::unique_ptr<T> taken = takeSameSerial(c, *group);
        if (!taken) return 0;
        p.serialIndex_.erase(storedSerialOf(*taken));
        return 1;
    }

    static void purge(Project& p, Collection& c) {
        // The index advances only past groups that are kept, because erasing moves the next entry
        // into the same place. For unused, used, unused, the steps are erase at 0, keep at 0,
        // erase at 1, which leaves one group.
        for (std::size_t i = 0; i < c.size();) {
            p.editFlag_ = 1;
            if (c[i]->getUseCount() == 0) {
                // The serial must be read before the next line destroys the group.
                p.serialIndex_.erase(storedSerialOf(*c[i]));
                c.erase(c.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    static void list(const Collection& c, std::vector<T*>& out) {
        // The entries are appended, so whatever the caller's vector already holds stays. The
        // pointers are borrowed and end with their groups.
        for (const auto& g : c) out.push_back(g.get());
    }
};

namespace {

// Deduces the group class from the collection, so the partner functions below need only name the
// collection.
template <class T>
void dropUnusedOf(Project& p, std::deque<std::unique_ptr<T>>& c, PRJEntity* group) {
    GroupKind<T>::dropIfUnused(p, c, group);
}

}  // namespace

// ---- adds ----
PRJBlockCorrection* Project::addBlockCorrection(ReferenceIdentity& identity) {
    // All six adds share findOrCreate: a name finds or creates, an empty name only finds.
    return GroupKind<PRJBlockCorrection>::findOrCreate(*this, blockCorrections_, identity);
}
PRJColdAisle* Project::addColdAisle(ReferenceIdentity& identity) {
    return GroupKind<PRJColdAisle>::findOrCreate(*this, coldAisles_, identity);
}
PRJHotAisle* Project::addHotAisle(ReferenceIdentity& identity) {
    return GroupKind<PRJHotAisle>::findOrCreate(*this, hotAisles_, identity);
}
PRJCRACGroup* Project::addCRACGroup(ReferenceIdentity& identity) {
    return GroupKind<PRJCRACGroup>::findOrCreate(*this, cracGroups_, identity);
}
PRJColdAisleSub* Project::addColdAisleSub(ReferenceIdentity& identity) {
    return GroupKind<PRJColdAisleSub>::findOrCreate(*this, coldAisleSubs_, identity);
}
PRJHotAisleSub* Project::addHotAisleSub(ReferenceIdentity& identity) {
    return GroupKind<PRJHotAisleSub>::findOrCreate(*this, hotAisleSubs_, identity);
}

// ---- sets ----
std::int32_t Project::setBlockCorrection(PRJTransfObj* object, PRJBlockCorrection* group) {
    // Block corrections have no partner kind, so nothing else is given up when one is set.
    return GroupKind<PRJBlockCorrection>::set(*this, blockCorrections_, blockCorrectionOps, object, group, nullptr,
                                              nullptr, nullptr);
}
std::int32_t Project::setCRACGroup(PRJTransfObj* object, PRJCRACGroup* group) {
    return GroupKind<PRJCRACGroup>::set(*this, cracGroups_, cracGroupOps, object, group, nullptr, nullptr, nullptr);
}
std::int32_t Project::setColdAisle(PRJTransfObj* object, PRJColdAisle* group) {
    // Cold and hot aisles are partners: each set names the other's operations and drops the
    // other's group once it is unused, unless the object may hold both.
    return GroupKind<PRJColdAisle>::set(
        *this, coldAisles_, coldAisleOps, object, group, &hotAisleOps, &PRJTransfObj::canLinkBothAisles,
        [](Project& p, PRJEntity* g) { dropUnusedOf(p, p.hotAisles_, g); });
}
std::int32_t Project::setHotAisle(PRJTransfObj* object, PRJHotAisle* group) {
    return GroupKind<PRJHotAisle>::set(
        *this, hotAisles_, hotAisleOps, object, group, &coldAisleOps, &PRJTransfObj::canLinkBothAisles,
        [](Project& p, PRJEntity* g) { dropUnusedOf(p, p.coldAisles_, g); });
}
std::int32_t Project::setColdAisleSub(PRJTransfObj* object, PRJColdAisleSub* group) {
    // The sub-aisles exclude each other in the same way, but under their own permission, separate
    // from that of the aisles.
    return GroupKind<PRJColdAisleSub>::set(
        *this, coldAisleSubs_, coldAisleSubOps, object, group, &hotAisleSubOps, &PRJTransfObj::canLinkBothAisleSubs,
        [](Project& p, PRJEntity* g) { dropUnusedOf(p, p.hotAisleSubs_, g); });
}
std::int32_t Project::setHotAisleSub(PRJTransfObj* object, PRJHotAisleSub* group) {
    return GroupKind<PRJHotAisleSub>::set(
        *this, hotAisleSubs_, hotAisleSubOps, object, group, &coldAisleSubOps, &PRJTransfObj::canLinkBothAisleSubs,
        [](Project& p, PRJEntity* g) { dropUnusedOf(p, p.coldAisleSubs_, g); });
}

// ---- removes and purges ----
std::int32_t Project::removeBlockCorrection(PRJBlockCorrection* g) {
    // A group is removed only once its last member has left; the caller's pointer must not be used
    // after a result of 1.
    return GroupKind<PRJBlockCorrection>::remove(*this, blockCorrections_, g);
}
std::int32_t Project::removeColdAisle(PRJColdAisle* g) { return GroupKind<PRJColdAisle>::remove(*this, coldAisles_, g); }
std::int32_t Project::removeHotAisle(PRJHotAisle* g) { return GroupKind<PRJHotAisle>::remove(*this, hotAisles_, g); }
std::int32_t Project::removeCRACGroup(PRJCRACGroup* g) { return GroupKind<PRJCRACGroup>::remove(*this, cracGroups_, g); }
std::int32_t Project::removeColdAisleSub(PRJColdAisleSub* g) {
    return GroupKind<PRJColdAisleSub>::remove(*this, coldAisleSubs_, g);
}
std::int32_t Project::removeHotAisleSub(PRJHotAisleSub* g) {
    return GroupKind<PRJHotAisleSub>::remove(*this, hotAisleSubs_, g);
}

void Project::purgeUnusedBlockCorrections() { GroupKind<PRJBlockCorrection>::purge(*this, blockCorrections_); }
// Covers three of the six collections. Sub-aisles and block corrections have purges of their own.
void Project::purgeUnusedAislesAndCRACGroups() {
    GroupKind<PRJColdAisle>::purge(*this, coldAisles_);
    GroupKind<PRJHotAisle>::purge(*this, hotAisles_);
    GroupKind<PRJCRACGroup>::purge(*this, cracGroups_);
}
void Project::purgeUnusedAisleSubs() {
    GroupKind<PRJColdAisleSub>::purge(*this, coldAisleSubs_);
    GroupKind<PRJHotAisleSub>::purge(*this, hotAisleSubs_);
}

// ---- lists ----
void Project::getColdAisles(std::vector<PRJColdAisle*>& out) const { GroupKind<PRJColdAisle>::list(coldAisles_, out); }
void Project::getHotAisles(std::vector<PRJHotAisle*>& out) const { GroupKind<PRJHotAisle>::list(hotAisles_, out); }
void Project::getCRACGroups(std::vector<PRJCRACGroup*>& out) const { GroupKind<PRJCRACGroup>::list(cracGroups_, out); }
void Project::getColdAisleSubs(std::vector<PRJColdAisleSub*>& out) const {
    GroupKind<PRJColdAisleSub>::list(coldAisleSubs_, out);
}
void Project::getHotAisleSubs(std::vector<PRJHotAisleSub*>& out) const {
    GroupKind<PRJHotAisleSub>::list(hotAisleSubs_, out);
}

// ---- groups by kind code ----

PRJGroup* Project::getGroup(std::string name, std::int32_t kind) {
    // A name that does not fit a group's name would find no group and make
    // a group under a cut name on every call.
    if (name.size() > PRJEntity::maxNameLength) return nullptr;
    ReferenceIdentity identity;
    std::memcpy(identity.name, name.c_str(), name.size());
    // The group class is derived from the collection's element type, so one lambda serves all five
    // kinds in the switch.
    auto get = [&](auto& collection) -> PRJGroup* {
        using T = typename std::decay_t<decltype(collection)>::value_type::element_type;
        if (T* found = GroupKind<T>::findByName(collection, name)) return found;
        // A group made here gets number 0 and does not use up a value of the shared counter,
        // unlike one made through findOrCreate.
        return GroupKind<T>::create(*this, collection, identity, 0);
    };
    // These kind codes are the same as those at offset 104 of a group link record, so the switches
    // in linkToGroup and unlinkFromGroup must change along with this one. Block corrections have
    // no code, and an unknown one gives null.
    switch (kind) {
        case 0: return get(hotAisles_);
        case 1: return get(coldAisles_);
        case 2: return get(hotAisleSubs_);
        case 3: return get(coldAisleSubs_);
        case 4: return get(cracGroups_);
        default: return nullptr;
    }
}

namespace {

ReferenceIdentity groupIdentityOf(const Project::GroupLinkRecord& record) {
    ReferenceIdentity identity;
    // In the record, the group's serial is four 32-bit words at offsets 52 to 64, followed by the
    // name at 68.
    const std::uint32_t w[4] = {record.getUInt32(52), record.getUInt32(56), record.getUInt32(60),
                                record.getUInt32(64)};
    // The record stores the serial in reversed form, so it is turned round before it can match one
    // in the project. objectSerialOf does the same for the object.
    identity.serial = qarserial(w[0], w[1], w[2], w[3]).reversed();
    std::memcpy(identity.name, record.data() + 68, ReferenceIdentity::nameSize);
    // The copy is ended by force, so that it can be read as text whatever bytes the record held.
    identity.name[ReferenceIdentity::nameSize - 1] = '\0';
    return identity;
}

// A group name fills at most 32 of its 33 bytes. A longer one, cut, could
// name another group, so the link or unlink is refused with an error.
bool groupNameFits(const Project::GroupLinkRecord& record, const char* operation) {
    // A zero byte anywhere in the field proves that the name fits. Without one, the message is
    // sent and the caller stops.
    if (std::memchr(record.data() + 68, '\0', ReferenceIdentity::nameSize)) return true;
    const std::string text = std::string(operation) + ": the group name is longer than 32 characters";
    Messenger().message(1000, 1, 999, text.c_str());
    return false;
}

// A group link is an attachment of the object: the host hears of it as one.
void notifyGroupChange(ProjectObserver* observer, PRJTransfObj* object) {
    // The change record is passed with no flag raised; the kind of notification alone tells the
    // observer what happened.
    if (!observer) return;
    qardata::DataChangeRecord change;
    observer->objectAttributesChanged(object, change);
}

// The object's serial fills the first 16 bytes of the record, as four words in reversed form.
qarserial objectSerialOf(const Project::GroupLinkRecord& record) {
    return qarserial(record.getUInt32(0), record.getUInt32(4), record.getUInt32(8), record.getUInt32(12)).reversed();
}

}  // namespace

// Puts the object into the group that the record describes, making the group if it is named and
// new. A record whose object is unknown is ignored without a notification.
void Project::linkToGroup(const GroupLinkRecord& record) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(objectSerialOf(record)));
    if (!object) return;
    if (!groupNameFits(record, "group link")) {
        // The observer is told even though nothing was linked, as it is on every path once the
        // object has been found.
        notifyGroupChange(changeObserver_, object);
        return;
    }
    const ReferenceIdentity identity = groupIdentityOf(record);
    auto link = [&](auto& collection, const MembershipOps& ops) {
        using T = typename std::decay_t<decltype(collection)>::value_type::element_type;
        // An unnamed group with an unknown serial gives null, and the object then keeps the
        // membership it has.
        if (T* group = GroupKind<T>::findOrCreate(*this, collection, identity)) (object->*ops.attach)(group);
    };
    // An unknown kind code attaches nothing, but the notification below is still sent.
    switch (record.getInt32(104)) {
        case 0: link(hotAisles_, hotAisleOps); break;
        case 1: link(coldAisles_, coldAisleOps); break;
        case 2: link(hotAisleSubs_, hotAisleSubOps); break;
        case 3: link(coldAisleSubs_, coldAisleSubOps); break;
        case 4: link(cracGroups_, cracGroupOps); break;
        default: break;
    }
    notifyGroupChange(changeObserver_, object);
}

// Takes the object out of its group of the record's kind and drops the named group if that leaves
// it without members.
void Project::unlinkFromGroup(const GroupLinkRecord& record) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(objectSerialOf(record)));
    if (!object) return;
    if (!groupNameFits(record, "group unlink")) {
        notifyGroupChange(changeObserver_, object);
        return;
    }
    const ReferenceIdentity identity = groupIdentityOf(record);
    auto unlink = [&](auto& collection, const MembershipOps& ops) {
        using T = typename std::decay_t<decltype(collection)>::value_type::element_type;
        // Unlike linking, this lookup never creates: a name that matches no group gives null, and
        // the object is still detached below.
        T* group = hasEmptyName(identity) ? GroupKind<T>::findBySerial(collection, identity.serial)
                                          : GroupKind<T>::findByName(collection, nameOf(identity));
        // The object leaves its group of this kind whatever group the record
        // names, or none; only a group the record does name may be dropped.
        const bool hadGroup = (object->*ops.get)() != nullptr;
        (object->*ops.detach)();
        // Leaving a group is an edit of the model even when the record
        // names no group, so that the change is saved.
        if (group || hadGroup) editFlag_ = 1;
        // This comes after the detach, so that the use count no longer includes the object. A null
        // group or one with other members is left as it is.
        GroupKind<T>::dropIfUnused(*this, collection, group);
    };
    switch (record.getInt32(104)) {
        case 0: unlink(hotAisles_, hotAisleOps); break;
        case 1: unlink(coldAisles_, coldAisleOps); break;
        case 2: unlink(hotAisleSubs_, hotAisleSubOps); break;
        case 3: unlink(coldAisleSubs_, coldAisleSubOps); break;
        case 4: unlink(cracGroups_, cracGroupOps); break;
        default: break;
    }
    notifyGroupChange(changeObserver_, object);
}

// Reports success as 1 without handing out the group. The failure can arise only for an unnamed
// identity whose serial matches no block correction, since a named one is created when missing.
std::int32_t Project::findOrCreateBlockCorrection(const ReferenceIdentity& identity) {
    if (GroupKind<PRJBlockCorrection>::findOrCreate(*this, blockCorrections_, identity)) return 1;
    statusCode_ = noBlockCorrection;
    return 0;
}
