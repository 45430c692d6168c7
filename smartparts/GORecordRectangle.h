#ifndef QARCORE_SMARTPARTS_GORECORDRECTANGLE_H
#define QARCORE_SMARTPARTS_GORECORDRECTANGLE_H

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GORecircDevBase.h"
#include "smartparts/GORecordPart.h"
#include "smartparts/KindRecordFront.h"
#include "smartparts/GORectangle.h"

class PRJSupplyRectangleP;

// What the supply and the extract opening share: their records (the
// identity head, then the rectangle block at 56; the supply's flow settings
// follow at 88), their four constructors, the record exchange, the size
// edits of their sheets and the expansion into one primitive named after
// the part. The kinds differ only in what Traits names: the object-type
// code, the record length, the primitive, the sheet, the local box, the
// visit and an owned attribute (the supply's flow settings; the extract has
// none). Traits provides, as static members:
//   typeCode, recordSize, Primitive, Sheet, Attribute (or void),
//   visit(QARVisitor&, Derived*), localBox(size), refreshSheet(Sheet&),
//   countActive(const GORecircDevBase&).
template <class Derived, class Traits>
class GORecordRectangle : public GORectangle {
public:
    static constexpr int typeCode = Traits::typeCode;
    using Record = RecordBuffer<Traits::recordSize>;
    using Attribute = typename Traits::Attribute;

    // Size 0: not valid.
    GORecordRectangle() { finishConstruction(NormalZ); }
    // A member rebuilt from the record its device copied: the part moves
    // its origin to the record's position (its box is the point at its
    // origin while it is not valid) and keeps the record's size unchanged.
    explicit GORecordRectangle(const Record& record) {
        size = CGVector(record.getFloat(72), record.getFloat(76), record.getFloat(80));
        setExpanded(0);
        moveToInGlobal(record.getFloat(60), record.getFloat(64), record.getFloat(68));
        makeAttribute(record);
        finishConstruction(record.getUInt32(blockOffset));
    }
    // The factory's form: placement from the geometry record, the size in
    // the plane from the record; the record's position is not read.
    GORecordRectangle(const PRJTransfObjRecord& geometry, const Record& record) : GORectangle(geometry) {
        size = CGVector(record.getFloat(72), record.getFloat(76), 0.0);
        setExpanded(0);
        makeAttribute(record);
        finishConstruction(record.getUInt32(blockOffset));
    }
    // The same from the kind record as the host hands it over, whose front
    // is the opening's record.
    GORecordRectangle(const PRJTransfObjRecord& geometry, const KindRecord& kind)
        : GORecordRectangle(geometry, frontOf(kind)) {}
    GORecordRectangle(const GORecordRectangle& other) : GORectangle(other) {
        if constexpr (hasAttribute)
            if (other.attribute) attribute.reset(new Attribute(*other.attribute));
        setValid(isSizeValid() ? 1 : 0);
    }
    GORecordRectangle& operator=(const GORecordRectangle&) = delete;
    ~GORecordRectangle() override { clearPrimitives(); }

    void accept(QARVisitor& visitor) override { Traits::visit(visitor, static_cast<Derived*>(this)); }
    PRJTransfObj* clone() const override {
        auto* copy = new Derived(static_cast<const Derived&>(*this));
        copy->renewSerial();
        return copy;
    }
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return true; }
    // The last active opening of its kind keeps its device running.
    bool canDeactivate() const override {
        const auto* device = dynamic_cast<const GORecircDevBase*>(getParent());
        return !device || Traits::countActive(*device) > 1;
    }
    // Not valid: the zero box; otherwise the kind's box of the size. The
    // part is not expanded for it.
    QARDoubleBox getLocalBox() const override {
        if (isValid() != 1) return QARDoubleBox(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 3);
        return Traits::localBox(size);
    }
    void getData(qardata::DataSet* dataSet) override {
        auto* sheet = dynamic_cast<typename Traits::Sheet*>(dataSet);
        if (sheet) {
            sheet->sizeX0.initialise(size.x);
            sheet->sizeY0.initialise(size.y);
            sheet->sizeUnit.initialise(static_cast<unsigned>(rectangleUnit));
        }
        if constexpr (hasAttribute)
            if (attribute) attribute->getData(dataSet);
        if (sheet) Traits::refreshSheet(*sheet);
        GORectangle::getData(dataSet);
    }
    // The sizes and their unit of the opening's own sheet; the valid flag is
    // not judged again here (a size the sheet lets through stays as given).
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override {
        auto* edited = dynamic_cast<typename Traits::Sheet*>(newSet);
        auto* previous = dynamic_cast<typename Traits::Sheet*>(oldSet);
        if (edited && previous) applySheetSizes(*edited, *previous, record);
        if constexpr (hasAttribute)
            if (attribute) attribute->setData(newSet, oldSet, &record);
        GORectangle::setData(newSet, oldSet, record);
    }
    // One primitive named after the part, of the part's size at its origin;
    // 0 when the primitive cannot be added. The valid flag is not looked
    // at: a part of size 0 still builds its primitive.
    int expand() override {
        if (isExpanded()) return 1;
        clearPrimitives();
        auto* primitive = new typename Traits::Primitive();
        primitive->setName((std::string(getName()) + "Primitive").c_str());
        primitive->setSize(static_cast<float>(size.x), static_cast<float>(size.y), static_cast<float>(size.z), 1);
        primitive->moveTo(0.0, 0.0, 0.0);
        if constexpr (hasAttribute) primitive->setSupplyAttribute(attribute.get());
        if (isDeactivated() == 1) primitive->setDeactivated(1);
        if (!addChild(primitive)) {
            delete primitive;
            return 0;
        }
        setExpanded(1);
        return 1;
    }
    std::uint32_t countPrimitives() const override {
        return const_cast<GORecordRectangle*>(this)->expand() == 1 ? static_cast<std::uint32_t>(children().size())
                                                                   : 0u;
    }
    bool isSizeValid() const override { return GORectangle::isSizeValid(); }
    void setRectangleSize(float x, float y, float z) override {
        GORectangle::setRectangleSize(x, y, z);
        setExpanded(0);
    }
    void setRectangleSize(const CGVector& extents) override {
        GORectangle::setRectangleSize(extents);
        setExpanded(0);
    }

    // The attribute's bytes (supply), the identity head and the rectangle
    // block. Without an attribute the flow bytes stay as the caller passed
    // them.
    Record& getRecord(Record& record) const {
        if constexpr (hasAttribute)
            if (attribute) attribute->getRecord(record);
        identitybytes::write(record.data(), this);
        getRectangleRecord(record);
        return record;
    }
    // Size, unit and turn from the record, the attribute's bytes (supply);
    // position, identity and valid flag stay. A normal code of 1 or 2 turns
    // the part again at every update.
    int setFromRecord(const Record& record) {
        setRectangleSize(CGVector(record.getFloat(72), record.getFloat(76), record.getFloat(80)));
        rectangleUnit = record.getInt32(84);
        orient(record.getUInt32(blockOffset));
        if constexpr (hasAttribute)
            if (attribute) attribute->setFromRecord(record);
        setExpanded(0);
        return 1;
    }
    int setFromRecord(const KindRecord& kind) { return setFromRecord(frontOf(kind)); }

    static Record frontOf(const KindRecord& kind) { return kindRecordFront<Record>(kind); }

protected:
    static constexpr bool hasAttribute = !std::is_void<Attribute>::value;
    using AttributeHolder = typename std::conditional<hasAttribute, Attribute, char>::type;

    AttributeHolder* getAttributeObject() const { return attribute.get(); }

private:
    void makeAttribute(const Record& record) {
        if constexpr (hasAttribute) attribute.reset(new Attribute(record));
        (void)record;
    }
    void finishConstruction(std::uint32_t normalAxis) {
        rectangleUnit = 0;
        orient(normalAxis);
        setValid(isSizeValid() ? 1 : 0);
    }
    template <class Sheet>
    void applySheetSizes(Sheet& edited, Sheet& previous, qardata::DataChangeRecord& record) {
        double value = 0.0;
        if (edited.sizeX0.getModifiedValue(value)) {
            previous.sizeX0.setModifiedValue(size.x);
            setRectangleSize(static_cast<float>(value), static_cast<float>(size.y), static_cast<float>(size.z));
            record.setModelChanged();
            setExpanded(0);
        }
        if (edited.sizeY0.getModifiedValue(value)) {
            previous.sizeY0.setModifiedValue(size.y);
            setRectangleSize(static_cast<float>(size.x), static_cast<float>(value), static_cast<float>(size.z));
            record.setModelChanged();
            setExpanded(0);
        }
        unsigned unit = 0;
        if (edited.sizeUnit.getModifiedValue(unit)) {
            previous.sizeUnit.setModifiedValue(static_cast<unsigned>(rectangleUnit));
            rectangleUnit = static_cast<std::int32_t>(unit);
            record.setValuesChanged();
        }
    }

    std::unique_ptr<AttributeHolder> attribute;
};

#endif
