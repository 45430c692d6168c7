#include "smartparts/GOGenericObject.h"

#include "model/entity/QARVisitor.h"

#include <iterator>
#include <string>

namespace {
const char* const kSmartPartKinds[] = {"surfacefinish", "surfaceexchange", "radiation", "thermal",
                                       "blockcorrection"};
} // namespace

void GOGenericObject::declareKinds() {
    for (const char* kind : kSmartPartKinds)
        attachmentTable().addKind(kind);
}

GOGenericObject::GOGenericObject() { declareKinds(); }

GOGenericObject::GOGenericObject(const qarserial& storedSerial) : PRJComposite(storedSerial) { declareKinds(); }

GOGenericObject::GOGenericObject(const PRJTransfObjRecord& record) : PRJComposite(record) { declareKinds(); }

GOGenericObject::GOGenericObject(const GOGenericObject& other) : PRJComposite(other), valid(other.valid) {
    declareKinds();
    for (const PRJTransfObj* member : other.members)
        addMember(member->clone());
}

GOGenericObject::~GOGenericObject() {
    GOGenericObject::releasePrimitiveThermals();
    clearChildren();
    expanded = 0;
    for (PRJTransfObj* member : members)
        delete member;
    members.clear();
}

void GOGenericObject::accept(QARVisitor& visitor) {
    visitor.enterSmartPart(this);
    const int mode = visitor.getTraversalMode();
    if (mode == 2 || mode == 3)
        visitor.visit(this);
    else if (expand() == 1)
        PRJComposite::accept(visitor);
    visitor.leaveSmartPart(this);
}

int GOGenericObject::getObjectType() const { return genericObjectType; }

void GOGenericObject::buildAssembly(AssemblyConversion& result) { result = AssemblyConversion(); }

int GOGenericObject::checkHook() { return 0; }

int GOGenericObject::checkData(std::vector<std::uint32_t>&) { return 0; }

void GOGenericObject::emptyHook(qardata::DataSet*) {}

void GOGenericObject::attachAmbient(PRJProperty*) {}

void GOGenericObject::detachAmbient() {}

PRJProperty* GOGenericObject::getAmbient() const { return nullptr; }

void GOGenericObject::clearPrimitives() {
    releasePrimitiveThermals();
    clearChildren();
    expanded = 0;
}

void GOGenericObject::applySize(const CGVector&) {}

void GOGenericObject::renumberMembers() {
    int position = 1;
    for (PRJTransfObj* member : members)
        member->setPositionInParent(position++);
}

void GOGenericObject::adoptMember(PRJTransfObj* member) {
    member->setParent(this);
    member->setParentTransform(getCumulativeTransform());
    member->onTransformChanged();
    renumberMembers();
    expanded = 0;
}

void GOGenericObject::addMember(PRJTransfObj* member) {
    if (member == nullptr)
        return;
    if (isUniqueChildNames())
        makeChildNameUnique(member, members);
    members.push_back(member);
    adoptMember(member);
}

std::uint32_t GOGenericObject::insertMemberAt(int position, PRJTransfObj* member) {
    if (member == nullptr)
        return static_cast<std::uint32_t>(members.size());
    if (isUniqueChildNames())
        makeChildNameUnique(member, members);
    auto at = members.end();
    if (members.empty()) {
        if (position != 0)
            return 0;
    } else {
        if (position < 1 || static_cast<std::size_t>(position) > members.size())
            return static_cast<std::uint32_t>(members.size());
        at = std::next(members.begin(), position - 1);
    }
    members.insert(at, member);
    adoptMember(member);
    return static_cast<std::uint32_t>(members.size());
}

void GOGenericObject::insertMember(PRJTransfObj* member) {
    if (member == nullptr)
        return;
    members.push_back(member);
    member->setParent(this);
    renumberMembers();
    expanded = 0;
}

void GOGenericObject::releasePrimitiveThermals() {}
void GOGenericObject::applyMaterial() {}
void GOGenericObject::applyBlockCorrection() {}
void GOGenericObject::applySurfaceFinish() {}
void GOGenericObject::applySurfaceExchange() {}
void GOGenericObject::applySerial() {}
void GOGenericObject::applyRadiation() {}
void GOGenericObject::applyThermal() {}

void GOGenericObject::setExpanded(std::uint32_t value) {
    if (value == 1) {
        applyThermal();
        applyMaterial();
        applyRadiation();
        applySurfaceFinish();
        applySurfaceExchange();
        applyBlockCorrection();
        applySerial();
    }
    expanded = value;
}

void GOGenericObject::getMembers(std::vector<PRJTransfObj*>& out) const {
    out.insert(out.end(), members.begin(), members.end());
}

PRJTransfObj* GOGenericObject::removeMember(const qarserial& serial) {
    for (auto it = members.begin(); it != members.end(); ++it) {
        PRJTransfObj* member = *it;
        if (!member->hasSerial(serial))
            continue;
        members.erase(it);
        member->setParent(nullptr);
        member->setPositionInParent(0);
        renumberMembers();
        expanded = 0;
        return member;
    }
    return nullptr;
}

void GOGenericObject::attachBlockCorrection(Interface::IEntity* group) {
    if (group)
        attachmentTable().attach(group, "blockcorrection", "object");
    else
        detachBlockCorrection();
}

void GOGenericObject::detachBlockCorrection() { attachmentTable().detach("blockcorrection", "object"); }

PRJEntity* GOGenericObject::getBlockCorrection() const {
    return dynamic_cast<PRJEntity*>(attachmentTable().find("blockcorrection", "object"));
}
