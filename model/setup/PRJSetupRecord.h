#ifndef QARCORE_MODEL_SETUP_PRJSETUPRECORD_H
#define QARCORE_MODEL_SETUP_PRJSETUPRECORD_H

#include <cstddef>
#include <cstdint>

#include "model/entity/PRJEntity.h"
#include "model/entity/QARVisitor.h"
#include "core/RecordBuffer.h"

// One field of a default plain record: its offset and value. Integers and
// floats share the row; `isFloat` says which of the two the field holds.
struct RecordDefault {
    std::size_t offset;
    bool isFloat;
    std::int32_t intValue;
    float floatValue;
};

constexpr RecordDefault intField(std::size_t offset, std::int32_t value) { return {offset, false, value, 0.0f}; }
constexpr RecordDefault floatField(std::size_t offset, float value) { return {offset, true, 0, value}; }

// Zero-fills the record and writes the rows.
template <std::size_t N, std::size_t R>
RecordBuffer<N> makeDefaultRecord(const RecordDefault (&rows)[R]) {
    RecordBuffer<N> record;
    for (const RecordDefault& row : rows) {
        if (row.isFloat)
            record.setFloat(row.offset, row.floatValue);
        else
            record.setInt32(row.offset, row.intValue);
    }
    return record;
}

// A visitable entity of the model whose visit operation is its own class's.
template <class Derived>
class PRJVisitedEntity : public PRJEntity {
public:
    using PRJEntity::PRJEntity;
    void accept(QARVisitor& visitor) override { visitor.visit(static_cast<Derived*>(this)); }
};

// A set-up record of the project: an entity that keeps one plain record of
// N bytes, exchanged with the host whole.
template <class Derived, std::size_t N>
class PRJSetupRecord : public PRJVisitedEntity<Derived> {
public:
    using Record = RecordBuffer<N>;
    static constexpr std::size_t recordSize = N;

    PRJSetupRecord() : record_(Derived::defaultRecord()) {}

    // Copies the record into the object.
    void setData(const Record& record) { record_ = record; }
    // Copies the record out.
    void getData(Record& record) const { record = record_; }
    const Record& record() const { return record_; }

protected:
    Record record_;
};

#endif
