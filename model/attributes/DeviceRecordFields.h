#ifndef QARCORE_MODEL_ATTRIBUTES_DEVICERECORDFIELDS_H
#define QARCORE_MODEL_ATTRIBUTES_DEVICERECORDFIELDS_H

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

#include "model/entity/PRJEntity.h"
#include "core/ReferenceIdentity.h"
#include "core/RecordBuffer.h"

// What the attributes of the device smart parts (fans, recirculating
// devices, fixed flows) share in their plain exchange records. The record
// belongs to the device: the attribute writes only its own fields, so the
// name goes in with its terminating NUL and the rest of the name field, the
// gap and the status word stay as the device left them.
namespace devicerecord {

constexpr std::size_t serialSize = 16;
constexpr std::size_t nameOffset = 16;
// The names of linked ambients and fluids take 36 bytes in these records.
constexpr std::size_t linkNameSize = 36;

// Serial in bytes 0..15, the name and its NUL from byte 16; nothing for a
// record too short to hold the identity head.
inline void writeSerialAndName(const PRJEntity& entity, unsigned char* record, std::size_t length) {
    if (!record || length < nameOffset + ReferenceIdentity::nameSize) return;
    ReferenceIdentity identity;
    entity.getIdentity(identity);
    std::memcpy(record, &identity.serial, serialSize);
    const std::size_t nameLength = ::strnlen(identity.name, PRJEntity::maxNameLength);
    std::memcpy(record + nameOffset, identity.name, nameLength);
    record[nameOffset + nameLength] = 0;
}

template <std::size_t N>
void writeSerialAndName(const PRJEntity& entity, RecordBuffer<N>& record) {
    static_assert(N >= nameOffset + ReferenceIdentity::nameSize, "the record holds the identity head");
    writeSerialAndName(entity, record.data(), N);
}

// A whole identity of 52 bytes at offset: serial, name field of 33 bytes
// and three zero bytes of gap.
template <std::size_t N>
void writeIdentity(const ReferenceIdentity& identity, RecordBuffer<N>& record, std::size_t offset) {
    if (!RecordBuffer<N>::fits(offset, sizeof(ReferenceIdentity))) return;
    unsigned char* at = record.data() + offset;
    std::memset(at, 0, sizeof(ReferenceIdentity));
    std::memcpy(at, &identity.serial, serialSize);
    std::memcpy(at + serialSize, identity.name, ReferenceIdentity::nameSize);
    at[serialSize + ReferenceIdentity::nameSize - 1] = 0;
}

// A link kept as a serial and a 36-byte name field: the name is read within
// its field whether or not the record terminated it, and cut to 32
// characters.
template <std::size_t N>
ReferenceIdentity readLink(const RecordBuffer<N>& record, std::size_t serialOffset, std::size_t nameField) {
    static_assert(N >= linkNameSize, "the record holds a link");
    ReferenceIdentity link;
    if (!RecordBuffer<N>::fits(serialOffset, serialSize) || !RecordBuffer<N>::fits(nameField, linkNameSize))
        return link;
    std::memcpy(&link.serial, record.data() + serialOffset, serialSize);
    const char* name = reinterpret_cast<const char*>(record.data() + nameField);
    const std::size_t length = ::strnlen(name, linkNameSize);
    std::memcpy(link.name, name, length < PRJEntity::maxNameLength ? length : PRJEntity::maxNameLength);
    return link;
}

// The serial, then the name up to and with its NUL; the field's later bytes
// stay as they were.
template <std::size_t N>
void writeLink(const ReferenceIdentity& link, RecordBuffer<N>& record, std::size_t serialOffset,
               std::size_t nameField) {
    if (!RecordBuffer<N>::fits(serialOffset, serialSize) || !RecordBuffer<N>::fits(nameField, linkNameSize)) return;
    std::memcpy(record.data() + serialOffset, &link.serial, serialSize);
    const std::size_t length = ::strnlen(link.name, PRJEntity::maxNameLength);
    std::memcpy(record.data() + nameField, link.name, length);
    record.data()[nameField + length] = 0;
}

// A device attribute's link to an attribute it does not own (the ambient
// of an inflow, the fluid of a secondary stream). The link counts itself as
// a use of the linked attribute for as long as it holds it, so that an
// owner that deletes only unused attributes cannot leave a device, or a
// copy of one, pointing at a deleted attribute. T must be complete where a
// link is made, copied, reset or destroyed.
template <class T>
class CountedLink {
public:
    CountedLink() = default;
    explicit CountedLink(T* linked) { reset(linked); }
    CountedLink(const CountedLink& other) { reset(other.linked_); }
    CountedLink& operator=(const CountedLink& other) {
        reset(other.linked_);
        return *this;
    }
    ~CountedLink() { reset(nullptr); }

    void reset(T* linked) {
        if (linked == linked_) return;
        if (linked) linked->addRef();
        T* old = linked_;
        linked_ = linked;
        if (old) old->release();
    }
    T* get() const { return linked_; }

private:
    T* linked_ = nullptr;
};

// An attribute made from record bytes handed in by a caller: null when the
// bytes are missing or shorter than the kind's record, so a short record is
// refused instead of read past its end. The arguments after the bytes go to
// the kind's record constructor.
template <class Kind, class... Args>
std::unique_ptr<Kind> makeFromBytes(const unsigned char* bytes, std::size_t length, Args&&... args) {
    using Record = typename Kind::Record;
    if (!bytes || length < Record::size) return nullptr;
    Record record;
    record.assign(bytes);
    return std::unique_ptr<Kind>(new Kind(record, std::forward<Args>(args)...));
}

}  // namespace devicerecord

#endif
