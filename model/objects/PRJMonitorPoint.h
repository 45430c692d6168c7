#ifndef QARCORE_MODEL_OBJECTS_PRJMONITORPOINT_H
#define QARCORE_MODEL_OBJECTS_PRJMONITORPOINT_H

#include "model/objects/PRJPoint.h"
#include "core/RecordBuffer.h"

#include <cstddef>
#include <cstdint>

// The 80-byte plain exchange record of a monitor point: its identity, its
// position in the parent frame and its three monitor settings.
class PRJMonitorPointRecord : public RecordBuffer<80> {
public:
    enum Offset : std::size_t {
        Identity = 0,
        PositionX = 56,
        PositionY = 60,
        PositionZ = 64,
        FirstSetting = 68,
        SecondSetting = 72,
        Flag = 76
    };

    // Takes the first 80 bytes; false, leaving the record as it was, when
    // fewer are given.
    bool assignBytes(const unsigned char* bytes, std::size_t length);
    ReferenceIdentity getIdentity() const;
    // Whether the position is three finite numbers.
    bool hasFinitePosition() const;
};

// A point at which the solver watches its values (type 13). It carries
// three monitor settings for the host and the solver, and at most one
// field-component attribute. Solver stop criteria mark it used through its
// use count, which therefore never rises above one.
class PRJMonitorPoint : public PRJPoint {
public:
    static constexpr int typeCode = 13;

    PRJMonitorPoint();
    // An axis whose position is not a finite number stays at 0.
    explicit PRJMonitorPoint(const PRJMonitorPointRecord& record);
    explicit PRJMonitorPoint(const ReferenceIdentity& identity);
    explicit PRJMonitorPoint(const PRJTransfObjRecord& record);
    PRJMonitorPoint(const ReferenceIdentity& identity, const CGVector& position);
    PRJMonitorPoint(const PRJMonitorPoint& other);
    PRJMonitorPoint& operator=(const PRJMonitorPoint& other);
    ~PRJMonitorPoint() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // A field-component attribute (code 21) only, at the whole point.
    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int code, int face) override;
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    std::ostream& dump(std::ostream& out) const override;
    // A location sheet without size, collapse, grid localisation and the
    // attachments a point cannot carry; any other sheet is left alone.
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // A point gives the grid nothing to honour.
    void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) override;

    // The settings and the flag of the record; position and identity stay.
    void setFromRecord(const PRJMonitorPointRecord& record);
    void fillRecord(PRJMonitorPointRecord& record) const;
    std::uint32_t getFirstSetting() const { return firstSetting; }
    std::uint32_t getSecondSetting() const { return secondSetting; }
    // Stored as given: the project checks the range before it calls.
    void setSecondSetting(std::uint32_t value) { secondSetting = value; }
    bool getFlag() const { return flag; }

    // Raises the use count to 1 only from 0, and lowers any count above 0 by
    // one; a point named by several stop criteria holds one use for all.
    void markUsed();
    void markUnused();

private:
    void declareKinds();
    void takeDefaultStatus(bool newSerial);

    std::uint32_t firstSetting = 0;
    std::uint32_t secondSetting = 0;
    bool flag = false;
};

#endif
