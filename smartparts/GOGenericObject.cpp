/*
 * Runs the life cycle that smart parts share: primitives are built on demand by the derived part's
 * expand, and a separate list of owned members outlives those rebuilds. Edits to data, name or
 * members only clear the expanded flag; queries that need primitives call expand first, and
 * setExpanded(1) puts the part's attributes and serial on the fresh ones. Member insertion goes
 * through mayAdopt, which protects the tree, and then links and renumbers the list. Removal hands
 * the entity back to the caller, while teardown releases thermal attributes before the primitives
 * that hold them are deleted.
 */
#include "smartparts/GOGenericObject.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"

#include <iterator>
#include <ostream>
#include <string>

namespace {
const char* const kSmartPartKinds[] = {"surfacefinish", "surfaceexchange", "radiation", "thermal",
                                       "blockcorrection"};
constexpr int assemblyType = 5;

// The member operations descend into plain assemblies and smart parts only.
bool isDescended(const PRJTransfObj* member) {
    const int type = member->getObjectType();
    return type == assemblyType || GOGenericObject::isSmartPartType(type);
}
} // namespace

void GOGenericObject::declareKinds() {
    for (const char* kind : kSmartPartKinds)
        attachmentTable().addKind(kind);
}

GOGenericObject::GOGenericObject() { declareKinds(); }

GOGenericObject::GOGenericObject(const qarserial& storedSerial) : PRJComposite(storedSerial) { declareKinds(); }

GOGenericObject::GOGenericObject(const PRJTransfObjRecord& record) : PRJComposite(record) { declareKinds(); }

// The expanded flag and the owner serial are not taken from the source, so the copy builds its own
// primitives on the first query that needs them.
GOGenericObject::GOGenericObject(const GOGenericObject& other) : PRJComposite(other), valid(other.valid) {
    declareKinds();
    // A clone belongs to this loop until addMember takes it, so a refused one is deleted here; a
    // null clone is skipped.
    for (const PRJTransfObj* member : other.members)
        if (PRJTransfObj* copy = member->clone())
            if (!addMember(copy)) delete copy;
}

GOGenericObject& GOGenericObject::operator=(const GOGenericObject& other) {
    // Without this test the loop below would walk the same list that addMember appends to.
    if (this == &other) return *this;
    PRJComposite::operator=(other);
    valid = other.valid;
    expanded = 0;
    ownerSerial.reset();
    for (const PRJTransfObj* member : other.members)
        if (PRJTransfObj* copy = member->clone())
            if (!addMember(copy)) delete copy;
    return *this;
}

GOGenericObject::~GOGenericObject() {
    // The thermal attributes come off while the primitives still exist. Made ones that a smart
    // primitive lent onwards become free only once clearChildren has destroyed it, hence the
    // second sweep afterwards. The qualified call names the version that runs, since a destructor
    // no longer dispatches to a derived override.
    GOGenericObject::releasePrimitiveThermals();
    clearChildren();
    deleteUnheldThermals();
    expanded = 0;
    for (PRJTransfObj* member : members)
        delete member;
    members.clear();
}

// ---- Visiting, dumping, queries ----

void GOGenericObject::accept(QARVisitor& visitor) {
    // Enter and leave stay paired even when the part cannot expand; the visitor then sees the
    // bracket with nothing in it.
    visitor.enterSmartPart(this);
    const int mode = visitor.getTraversalMode();
    if (mode == 2 || mode == 3)
        visitor.visit(this);
    else if (expand() == 1)
        PRJComposite::accept(visitor);
    visitor.leaveSmartPart(this);
}

int GOGenericObject::getObjectType() const { return genericObjectType; }

bool GOGenericObject::acceptsChildType(int) const { return false; }

bool GOGenericObject::acceptsAttachmentKind(int, int) const { return false; }

QARDoubleBox GOGenericObject::getAngledGlobalBox() const {
    expandForQuery();
    return PRJComposite::getAngledGlobalBox();
}

QARDoubleBox GOGenericObject::getLocalBox() const {
    expandForQuery();
    return PRJComposite::getLocalBox();
}

std::ostream& GOGenericObject::dump(std::ostream& out) const {
    if (expandForQuery() == 1) return PRJComposite::dump(out);
    return out << "GOGenericObject Inconsistent\n";
}

void GOGenericObject::collectChildren(std::vector<PRJTransfObj*>& out) const {
    // Only the primitives depend on a successful expansion: the members are listed even for a part
    // that cannot build. Each member comes before its own descendants.
    if (expandForQuery() == 1) PRJComposite::collectChildren(out);
    for (PRJTransfObj* member : members) {
        out.push_back(member);
        member->collectChildren(out);
    }
}

void GOGenericObject::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    PRJTransfObj::setData(newSet, oldSet, record);
    // Only the flag is cleared; the old primitives stay in place until the next expand.
    if (record.isModelChanged() || record.isNameChanged()) expanded = 0;
}

void GOGenericObject::onTransformChanged() {
    // The composite goes first, so that the cumulative transform handed to the members below is
    // the updated one. Each member gets its parent transform before it is told of the change,
    // because its own update builds on it.
    PRJComposite::onTransformChanged();
    for (PRJTransfObj* member : members) {
        member->setParentTransform(getCumulativeTransform());
        member->onTransformChanged();
    }
}

bool GOGenericObject::anyNonKeypointedFaces() const {
    if (PRJTransfObj::anyNonKeypointedFaces()) return true;
    for (const PRJTransfObj* primitive : children())
        if (primitive->anyNonKeypointedFaces()) return true;
    return false;
}

bool GOGenericObject::isEmpty() const { return countPrimitives() == 0; }

std::uint32_t GOGenericObject::getChildCount() const { return countPrimitives(); }

PRJComposite::ChildIterator GOGenericObject::beginChildren() const {
    if (expandForQuery() == 1) return PRJComposite::beginChildren();
    // Begin equal to end makes a caller's loop run zero times.
    return endChildren();
}

// ---- Conversion and the default slots ----

// A plain assembly in the part's place, named as the part, holding copies of
// the primitives the part builds. The copies keep the attributes the
// primitives hold, which are the part's own and so already the project's:
// none is handed over as new. Parts that make attributes for their copies
// replace this.
void GOGenericObject::buildAssembly(AssemblyConversion& result) {
    // Cleared before the early returns, so a part that cannot expand or builds no primitives
    // leaves a null assembly and a count of 0, not the results of an earlier call.
    result = AssemblyConversion();
    if (expand() != 1) return;
    if (children().empty()) return;
    auto* assembly = new PRJAssembly();
    assembly->setName(getName());
    // The copies keep their placement relative to the part, so giving the assembly the part's
    // relative transform puts them where the primitives were.
    assembly->transform(getRelativeTransform());
    for (const PRJTransfObj* primitive : children())
        if (PRJTransfObj* copy = primitive->clone())
            if (!assembly->addChild(copy)) delete copy;
    result.assembly = assembly;
}

int GOGenericObject::checkHook(const SourceRectangles&, std::vector<std::uint32_t>&) { return 0; }

int GOGenericObject::checkData(std::vector<std::uint32_t>&) { return 0; }

void GOGenericObject::emptyHook(qardata::DataSet*) {}

void GOGenericObject::attachAmbient(PRJAmbientP*) {}

void GOGenericObject::detachAmbient() {}

PRJAmbientP* GOGenericObject::getAmbient() const { return nullptr; }

void GOGenericObject::clearPrimitives() {
    releasePrimitiveThermals();
    clearChildren();
    // What a smart primitive still lent to its own primitives is free now.
    deleteUnheldThermals();
    expanded = 0;
}

void GOGenericObject::applySize(const CGVector&) {}

void GOGenericObject::setExpanded(std::uint32_t value) {
    // Fresh primitives need the part's attributes again, so they are applied before the flag is
    // stored; while these steps run, isExpanded still answers the old value.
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

void GOGenericObject::setOwnerSerial(const qarserial& serial) {
    // An existing serial is overwritten in place, so a pointer from getOwnerSerial stays valid
    // across repeated calls.
    if (ownerSerial)
        *ownerSerial = serial;
    else
        ownerSerial.reset(new qarserial(serial));
}

// ---- Members ----

void GOGenericObject::renumberMembers() {
    // Positions are 1-based and follow list order without gaps; 0 is left for an entity that
    // removeMember has unlinked.
    int position = 1;
    for (PRJTransfObj* member : members)
        member->setPositionInParent(position++);
}

bool GOGenericObject::mayAdopt(const PRJTransfObj* member) const {
    if (!member || member == this || member->getParent()) return false;
    qarserial exchange;
    member->getSerial(exchange);
    // Walking up from this part keeps the tree free of cycles: if assembly A holds part B,
    // offering A to B is refused because A is found among B's ancestors, even though A itself has
    // no parent.
    for (const PRJTransfObj* p = this; p; p = p->getParent())
        if (p->hasSerial(exchange)) return false;
    return true;
}

void GOGenericObject::adoptMember(PRJTransfObj* member) {
    // Parent and parent transform are set before onTransformChanged, which passes the new
    // placement down the member's own tree. The list must already hold the member, or renumbering
    // would miss it.
    member->setParent(this);
    member->setParentTransform(getCumulativeTransform());
    member->onTransformChanged();
    renumberMembers();
    expanded = 0;
}

bool GOGenericObject::addMember(PRJTransfObj* member) {
    if (!mayAdopt(member)) return false;
    // The name is settled before the push, while the list holds only the other members.
    if (isUniqueChildNames()) makeChildNameUnique(member, members);
    members.push_back(member);
    adoptMember(member);
    return true;
}

std::uint32_t GOGenericObject::insertMemberAt(int position, PRJTransfObj* member) {
    const auto count = static_cast<std::uint32_t>(members.size());
    if (!mayAdopt(member)) return count;
    if (isUniqueChildNames()) makeChildNameUnique(member, members);
    auto at = members.end();
    if (members.empty()) {
        if (position != 0) return 0;
    } else {
        if (position < 1 || static_cast<std::size_t>(position) > members.size()) return count;
        // With three members, position 2 inserts before the second: the new one becomes 2, the old
        // second becomes 3, and the result is 4. Position 4 is held by no member, so the call
        // returns 3 without inserting.
        at = std::next(members.begin(), position - 1);
    }
    members.insert(at, member);
    adoptMember(member);
    return static_cast<std::uint32_t>(members.size());
}

bool GOGenericObject::insertMember(PRJTransfObj* member) {
    if (!mayAdopt(member)) return false;
    // The member's transforms are left as they are: unlike adoptMember, this path neither sets the
    // parent transform nor announces a change.
    members.push_back(member);
    member->setParent(this);
    renumberMembers();
    expanded = 0;
    return true;
}

bool GOGenericObject::moveChildAfter(PRJTransfObj* after, PRJTransfObj* child) {
    if (!child || child == this) return false;
    qarserial exchange;
    // The serial is read first because removal searches by serial. Removal also clears the parent,
    // without which mayAdopt would refuse a current member; a child still held by some other
    // parent is refused there.
    child->getSerial(exchange);
    // Out of the member tree first, so that a member is moved, not doubled.
    removeChild(exchange);
    if (!mayAdopt(child)) return false;
    bool behind = false;
    auto at = members.end();
    if (!after) {
        at = members.begin();
    } else {
        // With A, B, C, moving A behind C first leaves B, C and then gives B, C, A, and the answer
        // is true. When the child is passed as its own `after`, it is no longer in the list, so it
        // is appended and the answer is false.
        for (auto it = members.begin(); it != members.end(); ++it)
            if (*it == after) {
                at = std::next(it);
                behind = true;
                break;
            }
    }
    members.insert(at, child);
    adoptMember(child);
    return behind;
}

PRJTransfObj* GOGenericObject::getChildAtPosition(int position) const {
    for (PRJTransfObj* member : members)
        if (member->getPositionInParent() == position) return member;
    return nullptr;
}

PRJTransfObj* GOGenericObject::removeMember(const qarserial& serial) {
    for (auto it = members.begin(); it != members.end(); ++it) {
        PRJTransfObj* member = *it;
        if (!member->hasSerial(serial)) continue;
        // The loop must not continue after the erase, since the iterator is no longer valid; the
        // function returns from this branch.
        members.erase(it);
        member->setParent(nullptr);
        member->setPositionInParent(0);
        renumberMembers();
        expanded = 0;
        return member;
    }
    return nullptr;
}

PRJTransfObj* GOGenericObject::removeChild(const qarserial& serial) {
    // Direct members take precedence, then the trees of assemblies and smart parts, and the part's
    // own primitives come last.
    if (PRJTransfObj* member = removeMember(serial)) return member;
    for (PRJTransfObj* member : members) {
        if (!isDescended(member)) continue;
        // The cast backs up the type-code test: a member that is not a composite yields null and
        // the search moves on.
        if (PRJTransfObj* found = dynamic_cast<PRJComposite*>(member) ? static_cast<PRJComposite*>(member)->removeChild(serial) : nullptr) return found;
    }
    return PRJComposite::removeChild(serial);
}

PRJTransfObj* GOGenericObject::findChildBySerial(const qarserial& serial) {
    // Depth first in list order: a member is tested before its own tree, and that tree before the
    // next member.
    for (PRJTransfObj* member : members) {
        if (member->hasSerial(serial)) return member;
        if (!isDescended(member)) continue;
        if (PRJTransfObj* found = dynamic_cast<PRJComposite*>(member) ? static_cast<PRJComposite*>(member)->findChildBySerial(serial) : nullptr) return found;
    }
    return PRJComposite::findChildBySerial(serial);
}

std::uint32_t GOGenericObject::collectMembersOfType(std::deque<PRJTransfObj*>& out, int type) const {
    std::uint32_t n = 0;
    // The type is not compared with the members themselves here; each composite member adds what
    // it finds, and the others add nothing to the count.
    for (const PRJTransfObj* member : members)
        if (const auto* composite = dynamic_cast<const PRJComposite*>(member))
            n += composite->collectChildrenOfType(out, type);
    return n;
}

void GOGenericObject::getMembers(std::vector<PRJTransfObj*>& out) const {
    out.insert(out.end(), members.begin(), members.end());
}
