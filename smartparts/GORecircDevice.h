#ifndef QARCORE_SMARTPARTS_GORECIRCDEVICE_H
#define QARCORE_SMARTPARTS_GORECIRCDEVICE_H

#include <cstring>
#include <utility>

#include "model/entity/QARVisitor.h"
#include "model/objects/PRJRecircDev.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GORecircDevBase.h"
#include "smartparts/GORecordPart.h"
#include "smartparts/KindRecordFront.h"

// What the three recirculating devices share on top of their base: each
// makes its own attribute from its record and copies it with itself; its
// record is the attribute's, with the part's identity and thermostat
// written over it; its sheet names the device owner of its fan curve and
// lets the attribute fill and take the device's values; its body primitive
// bears the device's own name; its visit brackets the base's. Traits
// names, as static members: typeCode, Attribute (with its Record), Sheet,
// primitiveName, visit and leave (QARVisitor&, Derived*), and prepareSheet
// (Sheet&, Derived&) for what the device registers on its sheet.
template <class Derived, class Traits>
class GORecircDevice : public GORecircDevBase {
public:
    static constexpr int typeCode = Traits::typeCode;
    using Attribute = typename Traits::Attribute;
    using Record = typename Attribute::Record;

    // Not valid and without an attribute: nothing in the library makes a
    // device so, and the device then refuses what needs the attribute.
    GORecircDevice() = default;
    explicit GORecircDevice(const PRJTransfObjRecord& geometry) : GORecircDevBase(geometry) {}
    // The attribute from the record (and the links it is given).
    template <class... Links>
    explicit GORecircDevice(const Record& record, Links... links)
        : GORecircDevBase(record, new Attribute(record, links...)) {}
    // The factory's form: the serial and placement from the geometry
    // record. The record's identity head is the device's (the factory
    // copies it there first), so the attribute carries the same.
    template <class... Links>
    GORecircDevice(const PRJTransfObjRecord& geometry, const Record& record, Links... links)
        : GORecircDevBase(geometry, record, new Attribute(record, links...)) {}
    // The same from the kind record as the host hands it over, whose front
    // is the device's record.
    template <class... Links>
    GORecircDevice(const PRJTransfObjRecord& geometry, const KindRecord& kind, Links... links)
        : GORecircDevice(geometry, frontOf(kind), links...) {}
    // The openings cloned and the attribute copied.
    GORecircDevice(const GORecircDevice& other) : GORecircDevBase(other) {
        if (const Attribute* attribute = other.recircAttribute()) setDeviceAttribute(new Attribute(*attribute));
        validate();
    }
    // The base's assignment, then a copy of the other device's attribute
    // (none when it has none).
    GORecircDevice& operator=(const GORecircDevice& other) {
        if (this == &other) return *this;
        GORecircDevBase::operator=(other);
        const Attribute* attribute = other.recircAttribute();
        setDeviceAttribute(attribute ? new Attribute(*attribute) : nullptr);
        return *this;
    }
    ~GORecircDevice() override = default;

    void accept(QARVisitor& visitor) override {
        Traits::visit(visitor, static_cast<Derived*>(this));
        acceptMembers(visitor);
        Traits::leave(visitor, static_cast<Derived*>(this));
    }
    PRJTransfObj* clone() const override {
        auto* copy = new Derived(static_cast<const Derived&>(*this));
        copy->renewSerial();
        return copy;
    }
    int getObjectType() const override { return typeCode; }

    void getData(qardata::DataSet* dataSet) override {
        auto* sheet = dynamic_cast<typename Traits::Sheet*>(dataSet);
        if (sheet) Traits::prepareSheet(*sheet, static_cast<Derived&>(*this));
        if (Attribute* attribute = recircAttribute()) attribute->getData(dataSet);
        GORecircDevBase::getData(dataSet);
        if (sheet) sheet->refreshDependentProperties();
    }
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override {
        if (Attribute* attribute = recircAttribute()) attribute->setData(newSet, oldSet, &record);
        GORecircDevBase::setData(newSet, oldSet, record);
    }
    // A curve sheet the device filled asks for its curve again.
    void emptyHook(qardata::DataSet* dataSet) override { refreshCurveDataSet(dataSet); }
    void refreshCurveDataSet(qardata::DataSet* dataSet) {
        if (Attribute* attribute = recircAttribute()) attribute->getCurveData(dataSet);
    }
    int expand() override { return isExpanded() ? 1 : GORecircDevBase::expand(); }
    PRJRecircDev* createPrimitive() override {
        auto* body = new PRJRecircDev();
        body->setName(Traits::primitiveName);
        return body;
    }

    // The attribute's fields, then the device's identity and thermostat.
    // Without an attribute only the device's own bytes are written.
    Record& getRecord(Record& record) const {
        if (const Attribute* attribute = recircAttribute()) {
            Record scratch;
            attribute->getRecord(scratch);
            record = scratch;
        }
        GORecircDevBase::getRecord(record);
        return record;
    }
    // The attribute's fields, then the thermostat; the device is rebuilt
    // when next expanded. Returns the validity; 0, with nothing taken, for
    // a device without an attribute.
    int setFromRecord(const Record& record) {
        Attribute* attribute = recircAttribute();
        if (!attribute) return 0;
        attribute->setFromRecord(record);
        return static_cast<int>(GORecircDevBase::setFromRecord(record));
    }

    Attribute* recircAttribute() const { return static_cast<Attribute*>(getDeviceAttribute()); }

    static Record frontOf(const KindRecord& kind) { return kindRecordFront<Record>(kind); }
};

#endif
