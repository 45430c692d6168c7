/*
 * Supplies what the data centre part tests have in common: a host that records notices, named
 * identities and groups, an upright geometry record and a list of a part's children. A test
 * registers its groups and attributes with the host, passes the host to data sheets, lets a part
 * apply an edit, and then compares the log with the notices it expects. The host keeps plain
 * pointers and owns nothing, so registered objects must stay alive while it is used.
 */
#ifndef QARCORE_TESTS_SMARTPARTS_DATACENTRE_DATACENTREFIXTURES_H
#define QARCORE_TESTS_SMARTPARTS_DATACENTRE_DATACENTREFIXTURES_H

#include <cstring>
#include <string>
#include <vector>

#include "model/assemblies/PRJComposite.h"
#include "model/entity/PRJEntity.h"
#include "core/ReferenceIdentity.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/PRJGroup.h"
#include "tests/support/NullAttributeNotifier.h"

namespace datacentre {

// A host that knows the groups and attributes a test registers (numbered
// from 1 in order) and writes down every notice a part sends it.
class RecordingNotifier : public NullAttributeNotifier {
public:
    // Groups and attributes are numbered separately, so the first of each gets 1. Registering the
    // same object twice adds a second entry, but a lookup by pointer returns the first number.
    unsigned add(PRJEntity* group) {
        groups.push_back(group);
        return static_cast<unsigned>(groups.size());
    }
    unsigned add(PRJProperty* attribute) {
        attributes.push_back(attribute);
        return static_cast<unsigned>(attributes.size());
    }
    // Type and name are ignored; only the number counts. Number 0 and numbers past the end give
    // null, which matches the 0 that getGroupId returns for an unknown group.
    PRJEntity* findGroup(unsigned, unsigned id, std::string) override {
        return id >= 1 && id <= groups.size() ? groups[id - 1] : nullptr;
    }
    unsigned getGroupId(PRJEntity* group, unsigned) override {
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i] == group) return static_cast<unsigned>(i + 1);
        return 0;
    }
    // The type does not filter here: the caller's list is replaced by all registered groups.
    void getGroupsOfType(unsigned, std::vector<PRJEntity*>& out) override { out = groups; }
    PRJProperty* findAttribute(unsigned, unsigned id) override {
        return id >= 1 && id <= attributes.size() ? attributes[id - 1] : nullptr;
    }
    unsigned getAttributeId(PRJProperty* attribute) override {
        for (std::size_t i = 0; i < attributes.size(); ++i)
            if (attributes[i] == attribute) return static_cast<unsigned>(i + 1);
        return 0;
    }
    void getAttributesOfType(unsigned, std::vector<PRJProperty*>& out) override { out = attributes; }
    // Entries read like "added C 1", group name then kind; tests compare these strings exactly, so
    // changing the wording breaks them.
    void groupMemberAdded(PRJEntity* group, PRJEntity*, unsigned kind) override {
        log.push_back("added " + std::string(group->getName()) + " " + std::to_string(kind));
    }
    void groupMemberRemoved(PRJEntity* group, PRJEntity*, unsigned kind) override {
        log.push_back("removed " + std::string(group->getName()) + " " + std::to_string(kind));
    }
    void notifyAttach(PRJProperty* attribute, PRJEntity*, unsigned, unsigned) override {
        log.push_back("attached " + std::string(attribute->getName()));
    }
    // No attribute is passed on detaching, so the entry can give the kind only.
    void notifyDetach(PRJEntity*, unsigned kind, unsigned, unsigned) override {
        log.push_back("detached " + std::to_string(kind));
    }

    std::vector<PRJEntity*> groups;
    std::vector<PRJProperty*> attributes;
    std::vector<std::string> log;
};

inline ReferenceIdentity identityNamed(const char* name) {
    ReferenceIdentity identity;
    // Copies at most nameSize - 1 characters, leaving the last byte as the identity's construction
    // set it. Longer names are cut.
    std::strncpy(identity.name, name, ReferenceIdentity::nameSize - 1);
    return identity;
}

template <class Group>
Group makeGroup(const char* name) {
    return Group(identityNamed(name), 1);
}

// A geometry record of a placeable object at the origin, not turned.
inline PRJTransfObjRecord geometryOf(const char* name, int type) {
    using R = PRJTransfObjRecord;
    // The matrix entries set to 1 are doubles 0, 4 and 8, at byte offsets 0, 32 and 64 from
    // Matrix: the diagonal of a three by three matrix, hence no turn.
    PRJTransfObjRecord record;
    identitybytes::write(record.data(), identityNamed(name));
    record.setInt32(R::ObjectType, type);
    record.setInt32(R::CollapseDirection, 3);
    for (std::size_t i = 0; i < 3; ++i) record.setDouble(R::Matrix + 8 * (4 * i), 1.0);
    record.setDouble(R::Scale, 1.0);
    return record;
}

// The composite's children, in order.
inline std::vector<PRJTransfObj*> childrenOf(const PRJComposite& part) {
    std::vector<PRJTransfObj*> out;
    part.getChildren(out);
    return out;
}

} // namespace datacentre

#endif
