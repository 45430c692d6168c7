#include "model/assemblies/PRJComposite.h"

#include "model/assemblies/ChildNames.h"
#include "model/assemblies/ChildOrder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/attributes/PRJProperty.h"
#include "model/entity/AttachmentTable.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "core/PRJTransfObjRecord.h"

namespace {

const std::string materialKind("material");
const std::string objectLevel("object");
constexpr int materialType = 2;
constexpr int assemblyType = 5;
constexpr int monitorPointType = 13;
constexpr int regionCuboidType = 17;

bool uniqueChildNames = false;

}  // namespace

// Only children whose box counts: the composite's boxes look through
// assemblies that hold nothing but monitor points and empty assemblies.
bool PRJComposite::bearsBox(const PRJTransfObj* object) {
    const int type = object->getObjectType();
    if (type == monitorPointType) return false;
    if (type != assemblyType) return true;
    const auto* composite = dynamic_cast<const PRJComposite*>(object);
    if (!composite) return true;
    for (auto it = composite->beginChildren(); it != composite->endChildren(); ++it)
        if (bearsBox(*it)) return true;
    return false;
}

namespace {

void uniteValid(QARDoubleBox& total, bool& any, const QARDoubleBox& box) {
    if (!box.valid) return;
    if (!any) {
        total = box;
        any = true;
    } else {
        total.uniteInPlace(box);
    }
}

}  // namespace

void PRJComposite::enableUniqueChildNames() { uniqueChildNames = true; }
void PRJComposite::disableUniqueChildNames() { uniqueChildNames = false; }
bool PRJComposite::isUniqueChildNames() { return uniqueChildNames; }

bool PRJComposite::isContainerType(int type) {
    return type == 5 || type == 52 || type == 53 || type == 54 || type == 70 || (type >= 20 && type <= 49) ||
           (type >= 75 && type <= 78);
}

void PRJComposite::declareKinds() { attachmentTable().addKind(materialKind); }

PRJComposite::PRJComposite() : order_(std::make_unique<ChildOrder>()) { declareKinds(); }
PRJComposite::PRJComposite(const ReferenceIdentity& identity)
    : PRJTransfObj(identity.serial.reversed()), order_(std::make_unique<ChildOrder>()) {
    declareKinds();
    // The identity's name field need not be terminated.
    char name[ReferenceIdentity::nameSize + 1] = {};
    std::memcpy(name, identity.name, ReferenceIdentity::nameSize);
    setName(name);
}
PRJComposite::PRJComposite(const qarserial& storedSerial)
    : PRJTransfObj(storedSerial), order_(std::make_unique<ChildOrder>()) {
    declareKinds();
}
PRJComposite::PRJComposite(const PRJTransfObjRecord& record)
    : PRJTransfObj(record), order_(std::make_unique<ChildOrder>()) {
    declareKinds();
}
PRJComposite::PRJComposite(const PRJComposite& other) : PRJTransfObj(other), order_(std::make_unique<ChildOrder>()) {
    declareKinds();
}

PRJComposite& PRJComposite::operator=(const PRJComposite& other) {
    if (this != &other) PRJTransfObj::operator=(other);
    return *this;
}

// A composite that goes takes its tree with it; the tree it belonged to
// let go of it first, which counted as a change there.
PRJComposite::~PRJComposite() {
    for (PRJTransfObj* child : children_) delete child;
    children_.clear();
    order_->clear();
}

void PRJComposite::clearChildren() {
    if (!children_.empty()) noteTreeChange();
    ++childEdits_;
    names_.reset();
    // The index goes first: a child's destructor may still ask its position.
    order_->clear();
    for (PRJTransfObj* child : children_) delete child;
    children_.clear();
}

bool PRJComposite::unlinkChild(PRJTransfObj* child) {
    if (!child || !order_->contains(child)) return false;
    unlink(child);
    noteTreeChange();
    return true;
}

bool PRJComposite::isEmpty() const { return children_.empty(); }
std::uint32_t PRJComposite::getChildCount() const { return static_cast<std::uint32_t>(children_.size()); }
PRJComposite::ChildIterator PRJComposite::beginChildren() const { return children_.begin(); }

PRJTransfObj* PRJComposite::findChildBySerial(const qarserial& serial) {
    if (hasSerial(serial)) return this;
    for (PRJTransfObj* child : children_) {
        if (child->hasSerial(serial)) return child;
        if (!isContainerType(child->getObjectType())) continue;
        if (auto* composite = dynamic_cast<PRJComposite*>(child))
            if (PRJTransfObj* found = composite->findChildBySerial(serial)) return found;
    }
    return nullptr;
}

PRJTransfObj* PRJComposite::findByHierarchicalName(const char* name) {
    if (!name) return nullptr;
    if (getHierarchicalName() == name) return this;
    for (PRJTransfObj* child : children_) {
        if (child->getHierarchicalName() == name) return child;
        if (auto* composite = dynamic_cast<PRJComposite*>(child))
            if (PRJTransfObj* found = composite->findByHierarchicalName(name)) return found;
    }
    return nullptr;
}

void PRJComposite::getChildren(std::vector<PRJTransfObj*>& children) const {
    children.insert(children.end(), children_.begin(), children_.end());
}

bool PRJComposite::isRefused(PRJTransfObj* child) const {
    if (!child || child == this) return true;
    qarserial exchange;
    child->getSerial(exchange);
    for (const PRJTransfObj* p = getParent(); p; p = p->getParent())
        if (p->hasSerial(exchange)) return true;
    return child->getParent() != nullptr;
}

void PRJComposite::adopt(PRJTransfObj* child) {
    child->setParentTransform(getCumulativeTransform());
    child->onTransformChanged();
    child->setMaterial(getMaterial());
    child->propagateMaterial();
}

bool PRJComposite::link(std::size_t position, PRJTransfObj* child) {
    const auto at = position > order_->size() ? children_.end() : order_->slotAt(position);
    const auto slot = children_.insert(at, child);
    qarserial exchange;
    child->getSerial(exchange);
    // A child held already (its parent link cleared behind the list's back)
    // is not linked a second time.
    if (!order_->insert(position, child, slot, exchange)) {
        children_.erase(slot);
        return false;
    }
    ++childEdits_;
    if (names_) names_->add(child->getName());
    child->setParent(this);
    child->setPositionInParent(0);
    return true;
}

void PRJComposite::unlink(PRJTransfObj* child) {
    ++childEdits_;
    if (names_) names_->remove(child->getName());
    children_.erase(order_->slotOf(child));
    order_->erase(child);
    child->setParent(nullptr);
    child->setPositionInParent(0);
}

int PRJComposite::getPositionOfChild(const PRJTransfObj& child) const {
    if (const std::size_t position = order_->positionOf(&child)) return static_cast<int>(position);
    return PRJTransfObj::getPositionOfChild(child);
}

void PRJComposite::noteTreeChange() {
    PRJTransfObj* top = this;
    while (top->getParent()) top = top->getParent();
    if (auto* composite = dynamic_cast<PRJComposite*>(top)) ++composite->treeChanges_;
}

bool PRJComposite::addChild(PRJTransfObj* child) {
    if (isRefused(child)) return false;
    if (uniqueChildNames && !keepsOwnName(*child)) {
        // A child the list holds already (its parent link cleared behind the
        // list's back) is no sibling of itself: test it against the others.
        if (order_->contains(child)) {
            makeChildNameUnique(child, children_);
            names_.reset();
        } else
            giveUniqueName(*child, childNames());
    }
    if (!link(children_.size() + 1, child)) return false;
    noteTreeChange();
    adopt(child);
    return true;
}

bool PRJComposite::insertChildAt(int position, PRJTransfObj* child) {
    if (!child || position < 1 || static_cast<std::size_t>(position) > children_.size()) return false;
    if (isRefused(child)) return false;
    if (!link(static_cast<std::size_t>(position), child)) return false;
    noteTreeChange();
    adopt(child);
    return true;
}

PRJTransfObj* PRJComposite::removeChild(const qarserial& serial) {
    // A direct child is found through the index; the walk below finds what
    // lies deeper and a child whose serial changed after it came in.
    if (PRJTransfObj* direct = order_->findBySerial(serial)) {
        unlink(direct);
        noteTreeChange();
        return direct;
    }
    for (PRJTransfObj* child : children_) {
        if (child->hasSerial(serial)) {
            unlink(child);
            noteTreeChange();
            return child;
        }
        if (!isContainerType(child->getObjectType())) continue;
        if (auto* composite = dynamic_cast<PRJComposite*>(child)) {
            if (PRJTransfObj* removed = composite->removeChild(serial)) {
                removed->setParent(nullptr);
                return removed;
            }
        }
    }
    return nullptr;
}

bool PRJComposite::moveChildAfter(PRJTransfObj* after, PRJTransfObj* child) {
    if (!child || child == this) return false;
    // Only an object of this tree can be moved: one that belongs elsewhere
    // would end in two child lists.
    qarserial exchange;
    child->getSerial(exchange);
    if (child->getParent() == nullptr || findChildBySerial(exchange) != child) return false;
    removeChild(exchange);
    bool placed = false;
    if (!after) {
        link(1, child);
    } else if (const std::size_t at = order_->positionOf(after)) {
        link(at + 1, child);
        placed = true;
    } else {
        link(children_.size() + 1, child);
    }
    child->setMaterial(getMaterial());
    child->propagateMaterial();
    return placed;
}

PRJTransfObj* PRJComposite::getChildAtPosition(int position) const {
    return position < 1 ? nullptr : order_->at(static_cast<std::size_t>(position));
}

void PRJComposite::attachMaterial(PRJProperty* material) {
    attachmentTable().attach(material, materialKind, objectLevel);
    propagateMaterial();
}

void PRJComposite::detachMaterial() {
    attachmentTable().detach(materialKind, objectLevel);
    propagateMaterial();
}

// How many children ahead of the one being visited the walk asks for.
constexpr std::size_t walkLookahead = 8;

void PRJComposite::visitChild(QARVisitor& visitor, PRJTransfObj* child) {
    if (!hasProductFeatures(static_cast<std::uint32_t>(child->getStatus())) && !visitor.visitsUnavailableObjects())
        return;
    if (!visitor.admitChild(child)) return;
    if (visitor.getTraversalMode() == 1 && child->isDeactivated() == 1) return;
    child->accept(visitor);
}

// The walk reads the children from a copy of the list's order, made again
// only after the list changed: the list's nodes lie all over the heap and
// cost a wait each, where the copy lets the walk ask for the children a few
// steps ahead. A visitor that changes the list mid-walk sends the rest of
// the walk back to the list itself, from the child just visited, as a walk
// of the list would have gone on.
void PRJComposite::accept(QARVisitor& visitor) {
    visitor.visit(this);
    if (walkOrderEdits_ != childEdits_) {
        walkOrder_.assign(children_.begin(), children_.end());
        walkOrderEdits_ = childEdits_;
    }
    const std::uint64_t edits = childEdits_;
    const std::size_t count = walkOrder_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + walkLookahead < count) walkOrder_[i + walkLookahead]->prefetchForWalk();
        PRJTransfObj* child = walkOrder_[i];
        visitChild(visitor, child);
        if (childEdits_ == edits) continue;
        // A child that left the list mid-walk leaves no place to go on from.
        if (!order_->contains(child)) break;
        const ChildList::const_iterator end = children_.end();
        for (ChildList::const_iterator it = std::next(ChildList::const_iterator(order_->slotOf(child))); it != end;
             ++it)
            visitChild(visitor, *it);
        break;
    }
    visitor.endVisit(this);
}

int PRJComposite::getObjectType() const { return assemblyType; }

bool PRJComposite::acceptsChildType(int type) const {
    switch (type) {
        case 18: case 35: case 36: case 40: case 50: case 51: case 53: case 71: case 72: return false;
        default: return true;
    }
}

void PRJComposite::cacheSingleBox() {
    PRJTransfObj::cacheSingleBox();
    for (PRJTransfObj* child : children_) child->cacheSingleBox();
}

bool PRJComposite::acceptsAttachmentKind(int kind, int) const { return kind == materialType; }

bool PRJComposite::attachAttribute(PRJProperty* attribute, int) {
    if (!attribute || attribute->getType() != materialType) return false;
    attachMaterial(attribute);
    return true;
}

bool PRJComposite::detachAttribute(int kind, int) {
    if (kind != materialType) return false;
    detachMaterial();
    return true;
}

PRJProperty* PRJComposite::getAttribute(int kind, int) const { return kind == materialType ? getMaterial() : nullptr; }

int PRJComposite::getAttributeState(int kind, int) const { return kind == materialType ? getMaterialOrigin() : 0; }

PRJProperty* PRJComposite::getMaterial() const {
    return dynamic_cast<PRJProperty*>(attachmentTable().find(materialKind, objectLevel));
}

int PRJComposite::getMaterialOrigin() const {
    const AttachOrigin* origin = attachmentTable().findOrigin(materialKind, objectLevel);
    if (dynamic_cast<const LocalOrigin*>(origin)) return 3;
    if (dynamic_cast<const InheritedOrigin*>(origin)) return 4;
    return 0;
}

QARDoubleBox PRJComposite::getAngledGlobalBox() const {
    QARDoubleBox total;
    bool any = false;
    for (const PRJTransfObj* child : children_) {
        if (!hasProductFeatures(static_cast<std::uint32_t>(child->getStatus()))) continue;
        if (!bearsBox(child)) continue;
        uniteValid(total, any, child->getAngledGlobalBox());
    }
    return total;
}

QARDoubleBox PRJComposite::getGlobalBoxCopy() const { return getAngledGlobalBox(); }

void PRJComposite::makeCellIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox&,
                                    GeomGridInterface*) const {
    out.reset();
}

QARDoubleBox PRJComposite::getLocalBox() const {
    QARDoubleBox total;
    bool any = false;
    for (const PRJTransfObj* child : children_) {
        if (child->getObjectType() == monitorPointType) continue;
        uniteValid(total, any, child->getParentBox());
    }
    return total;
}

std::ostream& PRJComposite::dump(std::ostream& out) const {
    PRJTransfObj::dump(out);
    out << "Block Correction path is - " << '\n';
    for (const PRJTransfObj* child : children_) PRJEntity::dump(out, *child);
    return out;
}

bool PRJComposite::isComposite() const { return true; }

void PRJComposite::collectChildren(std::vector<PRJTransfObj*>& children) const {
    for (PRJTransfObj* child : children_) {
        children.push_back(child);
        child->collectChildren(children);
    }
}

void PRJComposite::propagateMaterial() {
    PRJProperty* material = getMaterial();
    for (PRJTransfObj* child : children_) {
        child->setMaterial(material);
        child->propagateMaterial();
    }
}

void PRJComposite::setMaterial(PRJProperty* material) {
    if (material)
        attachmentTable().attachInherited(material, materialKind, objectLevel);
    else
        attachmentTable().detachInherited(materialKind, objectLevel);
}

void PRJComposite::onTransformChanged() {
    const CGTransform cumulative = getCumulativeTransform();
    for (PRJTransfObj* child : children_) {
        child->setParentTransform(cumulative);
        child->onTransformChanged();
    }
}

bool PRJComposite::hasLocalizedGrid() const {
    if (PRJTransfObj::hasLocalizedGrid()) return true;
    for (const PRJTransfObj* child : children_)
        if (child->hasLocalizedGrid()) return true;
    return false;
}

// Monitor points and regions keep a name of the user's own: only their
// default names are numbered.
bool PRJComposite::keepsOwnName(const PRJTransfObj& child) {
    const int type = child.getObjectType();
    const char* current = child.getName();
    if (type == monitorPointType && std::strncmp(current, "Monitor Point", 13) != 0) return true;
    if (type == regionCuboidType && std::strncmp(current, "Region", 6) != 0) return true;
    return false;
}

void PRJComposite::makeChildNameUnique(PRJTransfObj* child, const ChildList& siblings) const {
    if (!child || keepsOwnName(*child)) return;
    ChildNames names;
    for (const PRJTransfObj* sibling : siblings)
        if (sibling != child) names.add(sibling->getName());
    giveUniqueName(*child, names);
}

// A clash takes the first positive number that no sibling of the same base
// uses. A name too long for its suffix loses the end of its base, and the
// shorter base is tested again.
void PRJComposite::giveUniqueName(PRJTransfObj& child, const ChildNames& siblings) {
    // Each pass either ends or shortens the base, so the loop ends.
    for (;;) {
        std::string base;
        long number = 0;
        ChildNames::split(child.getName(), base, number);
        if (!siblings.uses(base, number)) return;
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ":%ld", siblings.firstFreeNumber(base));
        const std::size_t suffixLength = std::strlen(suffix);
        bool cut = false;
        if (base.size() + suffixLength >= PRJEntity::maxNameLength + 1) {
            base.resize(PRJEntity::maxNameLength - suffixLength);
            cut = true;
        }
        child.setName((base + suffix).c_str());
        if (!cut) return;
    }
}

const ChildNames& PRJComposite::childNames() {
    if (!names_) {
        names_ = std::make_unique<ChildNames>();
        for (const PRJTransfObj* child : children_) names_->add(child->getName());
    }
    return *names_;
}

void PRJComposite::childRenamed(const PRJTransfObj& child, const char* previous) {
    // Only the list's own children are kept by name (a smart part's members
    // name it as their container too).
    if (!names_ || !order_->contains(&child)) return;
    names_->remove(previous);
    names_->add(child.getName());
}
