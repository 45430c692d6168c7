#include "smartparts/SmartAssembly.h"

#include <cstring>
#include <new>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJProperty.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"

namespace {

constexpr int plainAssemblyType = 5;

// The kinds of attribute the assembly hands to a visitor, in this order;
// other kinds are not visited.
constexpr std::uint32_t visitedKinds[] = {1, 4, 8, 11, 3, 10, 12, 9, 6, 15, 5, 2, 18, 17, 16, 21};

}  // namespace

SmartAssembly::SmartAssembly() { validate(); }

SmartAssembly::SmartAssembly(const qarserial& storedSerial) : GOGenericObject(storedSerial) { validate(); }

SmartAssembly::SmartAssembly(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry) { validate(); }

SmartAssembly::SmartAssembly(const Record& record) : record_(record) { validate(); }

SmartAssembly::SmartAssembly(const PRJTransfObjRecord& geometry, const Record& record)
    : GOGenericObject(geometry), record_(record) {
    validate();
}

SmartAssembly::SmartAssembly(const SmartAssembly& other) : GOGenericObject(other), record_(other.record_) {
    copyChildrenOf(other);
    validate();
}

void SmartAssembly::copyChildrenOf(const SmartAssembly& other) {
    {
        // The copies keep the names of the originals' children.
        UniqueNamesPause pause;
        for (const PRJTransfObj* child : other.children()) {
            // A child that cannot be copied is left out; the others are
            // still copied.
            PRJTransfObj* copy = child->clone();
            if (copy && !PRJComposite::addChild(copy)) delete copy;
        }
    }
    ownedAttributes_.clear();
    attributeCopyOf_.clear();
    collectAllAttributes();
}

SmartAssembly& SmartAssembly::operator=(const SmartAssembly& other) {
    if (this != &other) {
        record_ = other.record_;
        GOGenericObject::operator=(other);
        setExpanded(0);
        // The children and the copies they hold stay; only attributes that
        // are not yet copies of the assembly's own are copied.
        attributeCopyOf_.clear();
        collectAllAttributes();
    }
    validate();
    return *this;
}

SmartAssembly::~SmartAssembly() {
    // The children hold the copies: they go first, so that every copy that
    // only they held is free to go.
    clearChildren();
    deleteUnheldAttributes();
}

void SmartAssembly::deleteUnheldAttributes() {
    // A copy may hold another (a material its surface finish): deleting the
    // holder frees the held one, so go round until nothing more is free. A
    // copy that something outside still holds is left to that holder.
    bool progress = true;
    while (progress) {
        progress = false;
        for (auto it = ownedAttributes_.begin(); it != ownedAttributes_.end();) {
            auto* entity = dynamic_cast<PRJProperty*>(*it);
            if (entity && entity->getUseCount() == 0) {
                it = ownedAttributes_.erase(it);
                delete entity;
                progress = true;
            } else {
                ++it;
            }
        }
    }
    ownedAttributes_.clear();
    attributeCopyOf_.clear();
}

PRJTransfObj* SmartAssembly::clone() const {
    auto* copy = new SmartAssembly(*this);
    copy->renewSerial();
    return copy;
}

void SmartAssembly::accept(QARVisitor& visitor) { visitor.visit(this); }

bool SmartAssembly::acceptsChildType(int) const { return getAssemblyKind() != closedKind; }

bool SmartAssembly::acceptsAttachmentKind(int, int) const { return false; }

PRJTransfObj* SmartAssembly::findChildBySerial(const qarserial& serial) {
    return PRJComposite::findChildBySerial(serial);
}

bool SmartAssembly::insertChildAt(int position, PRJTransfObj* child) {
    return PRJComposite::insertChildAt(position, child);
}

PRJTransfObj* SmartAssembly::removeChild(const qarserial& serial) { return PRJComposite::removeChild(serial); }

bool SmartAssembly::addChild(PRJTransfObj* child) { return PRJComposite::addChild(child); }

int SmartAssembly::checkData(std::vector<std::uint32_t>&) { return 0; }

int SmartAssembly::validate() {
    setValid(0);
    setValid(1);
    return 1;
}

int SmartAssembly::expand() {
    if (!isValid()) return 0;
    if (isExpanded()) return 1;
    setExpanded(1);
    return 1;
}

SmartAssembly::Record& SmartAssembly::getRecord(Record& record) const {
    record = record_;
    // The stored bytes are handed back as taken, under the assembly's own
    // identity: a record taken from outside may bear another, or none.
    identitybytes::write(record.data(), this);
    return record;
}

int SmartAssembly::setFromRecord(const Record& record) {
    record_ = record;
    setExpanded(0);
    return validate();
}

// ---- attribute copies ----

PRJProperty* SmartAssembly::findAttributeBySerial(const qarserial& exchangeOrder) const {
    for (Interface::IProperty* owned : ownedAttributes_) {
        auto* attribute = dynamic_cast<PRJProperty*>(owned);
        if (attribute && attribute->hasSerial(exchangeOrder)) return attribute;
    }
    return nullptr;
}

PRJProperty* SmartAssembly::findAttributeByName(const char* name, std::int32_t attributeType) const {
    if (!name) return nullptr;
    for (Interface::IProperty* owned : ownedAttributes_) {
        auto* attribute = dynamic_cast<PRJProperty*>(owned);
        if (attribute && static_cast<std::int32_t>(attribute->getType()) == attributeType &&
            std::strcmp(attribute->getName(), name) == 0)
            return attribute;
    }
    return nullptr;
}

void SmartAssembly::collectAttributes(PRJTransfObj* entity) {
    if (!entity) return;
    if (entity->isComposite()) {
        const int type = entity->getObjectType();
        std::vector<PRJTransfObj*> inside;
        if (type == plainAssemblyType) {
            static_cast<PRJComposite*>(entity)->getChildren(inside);
            for (PRJTransfObj* child : inside) collectAttributes(child);
        }
        if (GOGenericObject::isSmartPartType(type)) {
            if (auto* part = dynamic_cast<GOGenericObject*>(entity)) {
                inside.clear();
                part->getMembers(inside);
                for (PRJTransfObj* member : inside) collectAttributes(member);
            }
        }
        if (auto* nested = dynamic_cast<SmartAssembly*>(entity)) {
            // A nested assembly owns the copies used inside it.
            inside.clear();
            nested->getChildren(inside);
            for (PRJTransfObj* child : inside) nested->collectAttributes(child);
        }
    }
    entity->attachmentTable().cloneAttachments(ownedAttributes_, attributeCopyOf_);
}

void SmartAssembly::collectAllAttributes() {
    std::vector<PRJTransfObj*> children;
    getChildren(children);
    for (PRJTransfObj* child : children) collectAttributes(child);
}

void SmartAssembly::acceptAttributes(QARVisitor& visitor) {
    for (std::uint32_t kind : visitedKinds) {
        visitor.visitAttributeKind(kind);
        for (Interface::IProperty* owned : ownedAttributes_) {
            auto* attribute = dynamic_cast<PRJProperty*>(owned);
            if (attribute && attribute->getType() == kind) attribute->accept(visitor);
        }
    }
}

bool SmartAssembly::insertAttribute(PRJProperty* attribute) {
    if (!attribute) return false;
    ownedAttributes_.insert(attribute);
    return true;
}

std::vector<PRJProperty*> SmartAssembly::getAttributes() const {
    std::vector<PRJProperty*> out;
    out.reserve(ownedAttributes_.size());
    for (Interface::IProperty* owned : ownedAttributes_)
        if (auto* attribute = dynamic_cast<PRJProperty*>(owned)) out.push_back(attribute);
    return out;
}

void SmartAssembly::buildAssembly(AssemblyConversion& result) {
    result = AssemblyConversion();
    if (expand() == 0) return;
    // The assembly is complete before the copies change hands, so that a
    // failure leaves them with this assembly.
    auto* assembly = new PRJAssembly(static_cast<const PRJComposite&>(*this));
    for (const PRJTransfObj* child : children()) {
        PRJTransfObj* copy = child->clone();
        if (!copy || !assembly->addChild(copy)) {
            delete copy;
            delete assembly;
            return;
        }
    }
    for (Interface::IProperty* owned : ownedAttributes_)
        if (auto* attribute = dynamic_cast<PRJProperty*>(owned)) result.attributes.push_back(attribute);
    ownedAttributes_.clear();
    result.assembly = assembly;
    result.count = static_cast<std::uint32_t>(result.attributes.size());
}
