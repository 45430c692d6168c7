#ifndef QARCORE_SMARTPARTS_GORECORDPART_H
#define QARCORE_SMARTPARTS_GORECORDPART_H

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/RecordBuffer.h"
#include "smartparts/GOGenericObject.h"
#include "smartparts/GroupLinks.h"

// The kind record of a smart part as the host hands it over: the part's own
// plain exchange record, at most 800 bytes, beginning with the part's
// identity. A kind uses the front of the buffer.
using KindRecord = RecordBuffer<800>;

// The kind record a smart part of another family keeps whole: the front
// `size` bytes as last taken; filled out with the owner's identity.
class KeptKindRecord {
public:
    explicit KeptKindRecord(std::size_t size) : size_(size < KindRecord::size ? size : KindRecord::size) {}
    void take(const KindRecord& record);
    KindRecord& fill(KindRecord& out, const PRJEntity& owner) const;
    const KindRecord& get() const { return record_; }

private:
    std::size_t size_;
    KindRecord record_;
};

// How one record-kept smart part differs from the others: its type code,
// the length of its kind record, the attributes the record names (the
// offset of each one's serial and its attribute-type code), the type of
// the objects it takes as members (0 for none) and the groups besides the
// block correction it joins (grouplinks::Kind bits).
struct RecordPartRow {
    static constexpr std::size_t maxAttributes = 3;
    int typeCode;
    std::size_t recordSize;
    std::size_t attributeCount;
    std::array<std::size_t, maxAttributes> attributeOffsets;
    std::array<int, maxAttributes> attributeKinds;
    int memberType;
    unsigned groupKinds = 0;
};

// A smart part that keeps its engineering data as its kind record: the
// record is stored whole (its identity excepted, which is the part's own),
// and the attributes the record names are held by counted reference. What
// the part builds from the data is each kind's own; here a part builds no
// primitives. It carries a material and a thermal attribute for the whole
// part (and, as every smart part, a block correction).
class GORecordPart : public GroupLinks<GOGenericObject> {
public:
    GORecordPart(const GORecordPart& other);
    GORecordPart& operator=(const GORecordPart&) = delete;
    ~GORecordPart() override;

    int getObjectType() const override { return row_->typeCode; }
    unsigned linkedGroupKinds() const override { return row_->groupKinds; }
    int expand() override;
    std::uint32_t countPrimitives() const override { return 0; }
    bool acceptsChildType(int type) const override;

    bool acceptsAttachmentKind(int kind, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int kind, int face) override;
    PRJProperty* getAttribute(int kind, int face) const override;
    int getAttributeState(int kind, int face) const override;

    const RecordPartRow& getRow() const { return *row_; }
    std::size_t getRecordSize() const { return row_->recordSize; }
    // Fills the record: the part's identity, its data and, at each
    // attribute's offset, the identity of the attribute it holds (a zero
    // serial and an empty name for none). Bytes past the kind's length are 0.
    KindRecord& getRecord(KindRecord& record) const;
    // The stored record as the part last took it (identity as given).
    const KindRecord& getKindRecord() const { return record_; }
    // Takes the record's data and the attributes, one per attribute of the
    // row in its order (null: none); an attribute of another type is taken
    // as none. The part is rebuilt when next expanded.
    bool setFromRecord(const KindRecord& record, const std::array<PRJProperty*, RecordPartRow::maxAttributes>& attributes);
    // The attribute the record names at the row's slot, or null.
    PRJProperty* getRecordAttribute(std::size_t slot) const;

protected:
    explicit GORecordPart(const RecordPartRow& row);
    GORecordPart(const RecordPartRow& row, const PRJTransfObjRecord& geometry);
    GORecordPart(const RecordPartRow& row, const PRJTransfObjRecord& geometry, const KindRecord& record,
                 const std::array<PRJProperty*, RecordPartRow::maxAttributes>& attributes);
    // Keeps the attribute in the slot (counted), releasing the one before.
    void holdAttribute(std::size_t slot, PRJProperty* attribute);

private:
    void declareKinds();

    const RecordPartRow* row_;
    KindRecord record_;
    std::array<PRJProperty*, RecordPartRow::maxAttributes> attributes_{};
};

// A smart part of another family that keeps its kind record whole: the
// type code, the record and the clone of the Derived kind on top of Base.
template <class Derived, class Base, int Code, std::size_t Size>
class KindRecordPart : public Base {
public:
    static constexpr int typeCode = Code;
    static constexpr std::size_t recordSize = Size;

    KindRecordPart(const PRJTransfObjRecord& geometry, const KindRecord& record) : Base(geometry) {
        setFromRecord(record);
    }

    PRJTransfObj* clone() const override {
        auto* copy = new Derived(static_cast<const Derived&>(*this));
        copy->renewSerial();
        return copy;
    }
    int getObjectType() const override { return Code; }
    KindRecord& getRecord(KindRecord& record) const { return kind_.fill(record, *this); }
    bool setFromRecord(const KindRecord& record) {
        kind_.take(record);
        this->setExpanded(0);
        return true;
    }

private:
    KeptKindRecord kind_{Size};
};

// The clone of each record part: a copy with fresh serials.
template <class Derived>
class GORecordPartOf : public GORecordPart {
public:
    PRJTransfObj* clone() const override {
        auto* copy = new Derived(static_cast<const Derived&>(*this));
        copy->renewSerial();
        return copy;
    }

protected:
    using GORecordPart::GORecordPart;
};

#endif
