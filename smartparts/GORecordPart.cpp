/*
 * Keeps a smart part's engineering data as a raw byte record and handles its attributes, with a
 * shared row supplying sizes, offsets and type codes. Data enters through setFromRecord, which
 * stores the bytes and takes counted references to the attributes; getRecord sends the bytes out
 * again with current identities written over the stored ones. Material attachments are passed to
 * the base class, while the thermal one lives in the attachment table under a fixed name and
 * level. The row is held by pointer and must outlive the part.
 */
#include "smartparts/GORecordPart.h"

#include <cstring>

#include "model/attributes/PRJProperty.h"
#include "model/objects/IdentityBytes.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

using projectattributes::materialKind;
using projectattributes::thermalKind;
const char* const thermalName = "thermal";
const char* const objectLevel = "object";

void countRef(PRJProperty* attribute) {
    if (attribute) attribute->addRef();
}

void releaseRef(PRJProperty* attribute) {
    if (attribute) attribute->release();
}

} // namespace

// Called by each constructor, the copy constructor included, so the thermal kind is declared
// however the part is made.
void GORecordPart::declareKinds() {
    attachmentTable().addKind(thermalName);
}

GORecordPart::GORecordPart(const RecordPartRow& row) : row_(&row) { declareKinds(); }

GORecordPart::GORecordPart(const RecordPartRow& row, const PRJTransfObjRecord& geometry)
    : GroupLinks(geometry), row_(&row) {
    declareKinds();
}

GORecordPart::GORecordPart(const RecordPartRow& row, const PRJTransfObjRecord& geometry, const KindRecord& record,
                           const std::array<PRJProperty*, RecordPartRow::maxAttributes>& attributes)
    : GroupLinks(geometry), row_(&row) {
    declareKinds();
    setFromRecord(record, attributes);
}

GORecordPart::GORecordPart(const GORecordPart& other)
    : GroupLinks(other), row_(other.row_), record_(other.record_) {
    declareKinds();
    // The slots start out null, so this only adds references: both parts then share the same
    // attribute objects, each with its own count.
    for (std::size_t i = 0; i < attributes_.size(); ++i) holdAttribute(i, other.attributes_[i]);
}

GORecordPart::~GORecordPart() {
    for (PRJProperty*& attribute : attributes_) {
        releaseRef(attribute);
        attribute = nullptr;
    }
}

int GORecordPart::expand() {
    if (!isExpanded()) setExpanded(1);
    return 1;
}

// A member type of 0 means no members, so the first test also refuses a query for type 0.
bool GORecordPart::acceptsChildType(int type) const { return row_->memberType != 0 && type == row_->memberType; }

bool GORecordPart::acceptsAttachmentKind(int kind, int face) const {
    return face == 0 && (kind == materialKind || kind == thermalKind);
}

bool GORecordPart::attachAttribute(PRJProperty* attribute, int face) {
    if (!attribute || face != 0) return false;
    const int kind = static_cast<int>(attribute->getType());
    if (kind == materialKind) return GOGenericObject::attachAttribute(attribute, face);
    if (kind != thermalKind) return false;
    attachmentTable().attach(attribute, thermalName, objectLevel);
    setExpanded(0);
    return true;
}

bool GORecordPart::detachAttribute(int kind, int face) {
    if (face != 0) return false;
    if (kind == materialKind) return GOGenericObject::detachAttribute(kind, face);
    if (kind != thermalKind || !getAttribute(kind, face)) return false;
    attachmentTable().detach(thermalName, objectLevel);
    return true;
}

PRJProperty* GORecordPart::getAttribute(int kind, int face) const {
    if (kind == materialKind) return GOGenericObject::getAttribute(kind, face);
    if (kind != thermalKind) return nullptr;
    return dynamic_cast<PRJProperty*>(attachmentTable().find(thermalName, objectLevel));
}

int GORecordPart::getAttributeState(int kind, int face) const {
    if (kind == materialKind) return GOGenericObject::getAttributeState(kind, face);
    return getAttribute(kind, face) ? 3 : 0;
}

KindRecord& GORecordPart::getRecord(KindRecord& record) const {
    record.clear();
    std::memcpy(record.data(), record_.data(), row_->recordSize);
    // Must follow the copy, because the stored bytes still carry the identity they arrived with;
    // the attribute identities below replace stored ones likewise.
    identitybytes::write(record.data(), this);
    for (std::size_t i = 0; i < row_->attributeCount; ++i)
        identitybytes::write(record.data() + row_->attributeOffsets[i], attributes_[i]);
    return record;
}

bool GORecordPart::setFromRecord(const KindRecord& record,
                                 const std::array<PRJProperty*, RecordPartRow::maxAttributes>& attributes) {
    record_.clear();
    std::memcpy(record_.data(), record.data(), row_->recordSize);
    for (std::size_t i = 0; i < row_->attributeCount; ++i) {
        PRJProperty* attribute = attributes[i];
        // A mismatched attribute empties its slot, so getRecord later writes the identity of no
        // attribute at that offset.
        if (attribute && static_cast<int>(attribute->getType()) != row_->attributeKinds[i]) attribute = nullptr;
        holdAttribute(i, attribute);
    }
    setExpanded(0);
    return true;
}

PRJProperty* GORecordPart::getRecordAttribute(std::size_t slot) const {
    // The bound is the row's count, not the array's length: with 2 attributes, slot 2 gives null
    // although the array has 3 entries.
    return slot < row_->attributeCount ? attributes_[slot] : nullptr;
}

void GORecordPart::holdAttribute(std::size_t slot, PRJProperty* attribute) {
    if (slot >= attributes_.size() || attributes_[slot] == attribute) return;
    // Counting the new attribute before releasing the old keeps it alive if the old one held its
    // last reference.
    countRef(attribute);
    releaseRef(attributes_[slot]);
    attributes_[slot] = attribute;
}

void KeptKindRecord::take(const KindRecord& record) {
    record_.clear();
    // The constructor caps the size at the buffer's length, so 900 becomes 800 and the copy stays
    // within both buffers.
    std::memcpy(record_.data(), record.data(), size_);
}

KindRecord& KeptKindRecord::fill(KindRecord& out, const PRJEntity& owner) const {
    out.clear();
    std::memcpy(out.data(), record_.data(), size_);
    identitybytes::write(out.data(), &owner);
    return out;
}
