// Walks over the members of a smart part and the holes of an enclosure
// side, one member per call.
#include <cstring>
#include <vector>

#include "model/objects/PRJTransfObj.h"
#include "model/project/Project.h"
#include "model/project/SmartPartMembers.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOGenericObject.h"

namespace {

int sideIndex(std::int32_t side) { return side >= 0 && side < GOEnclosure::panelCount ? side : 0; }

template <class Record>
void fillNameRecord(Record& out, const PRJTransfObj& member) {
    qarserial serial;
    member.getSerial(serial);
    std::memcpy(out.data(), &serial, sizeof serial);
    out.setText(16, out.size - 16, member.getName());
}

}  // namespace

void Project::startWalk(MemberWalk& walk, const qarserial& owner, const PRJTransfObj* object,
                        const PRJTransfObj* list) {
    walk.reset();
    if (!object || !list) return;
    walk.owner = owner;
    walk.ownerObject = object;
    std::vector<PRJTransfObj*> members;
    smartPartMembers(list, members);
    walk.members.reserve(members.size());
    qarserial serial;
    for (const PRJTransfObj* member : members) walk.members.emplace_back(member, member->getSerial(serial));
}

// The member at the walk's place, found again by serial, and the place
// moved on; null when the walk is over or what it walked is gone.
const PRJTransfObj* Project::stepWalk(MemberWalk& walk) const {
    if (walk.next >= walk.members.size()) return nullptr;
    if (findBySerial(walk.owner) != walk.ownerObject) {
        walk.reset();
        return nullptr;
    }
    const auto& [remembered, serial] = walk.members[walk.next];
    auto* member = dynamic_cast<const PRJTransfObj*>(findBySerial(serial));
    if (member != remembered) {
        walk.reset();
        return nullptr;
    }
    ++walk.next;
    return member;
}

Project::MemberNameRecord& Project::nextEnclosureSideHole(MemberNameRecord& out, const qarserial& enclosure,
                                                          std::int32_t side, std::int32_t next) {
    out.clear();
    if (next == 0) {
        auto* box = dynamic_cast<GOEnclosure*>(findBySerial(enclosure));
        startWalk(sideHoleWalk_, enclosure, box, box ? box->getPanel(sideIndex(side)) : nullptr);
    }
    if (const PRJTransfObj* member = stepWalk(sideHoleWalk_)) fillNameRecord(out, *member);
    return out;
}

Project::MemberNameRecord& Project::nextMemberName(MemberNameRecord& out, const qarserial& part, std::int32_t next) {
    out.clear();
    if (next == 0) {
        auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(part));
        startWalk(memberNameWalk_, part, object, object);
    }
    if (const PRJTransfObj* member = stepWalk(memberNameWalk_)) fillNameRecord(out, *member);
    return out;
}

ReferenceIdentity& Project::nextMemberIdentity(ReferenceIdentity& out, const qarserial& part, std::int32_t next) {
    out = ReferenceIdentity();
    if (next == 0) {
        auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(part));
        startWalk(memberIdentityWalk_, part, object, object);
    }
    if (const PRJTransfObj* member = stepWalk(memberIdentityWalk_)) member->getIdentity(out);
    return out;
}
