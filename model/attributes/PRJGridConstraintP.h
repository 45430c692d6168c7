#ifndef QARCORE_MODEL_ATTRIBUTES_PRJGRIDCONSTRAINTP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJGRIDCONSTRAINTP_H

#include <cstddef>

#include "model/attributes/GridConstIF.h"
#include "model/attributes/PRJRecordAttribute.h"

class QARDoubleBox;

// The grid-constraint attribute: how finely to grid along one axis of an
// object. Its whole plain exchange record (156 bytes, little-endian) is its
// state and every value is read from the stored copy at its offset; the
// stored identity frame is the one it was made or last set from, and only
// getRecord writes the entity's own identity over it.
//
// Record: 60 axis, 64 minimum size, 72 mesh mode (2 maximum size, else
// minimum number), 76 maximum size, 80 length unit, 84 minimum number,
// inflation blocks of 32 bytes for the high side at 88 and the low side at
// 120, and 152 the minimum-size switch. A block holds at +0 the inflation
// type (1 a size, 0 a percentage of the object's extent), +4 the size, +12
// the percentage, +16 the mesh mode, +20 the maximum size and +28 the
// minimum number of the inflated region.
class PRJGridConstraintP : public PRJRecordAttribute<PRJGridConstraintP, 11, 156>, public GridConstIF {
public:
    using Record = PRJRecordAttribute::Record;
    static constexpr std::size_t highSideBlock = 88;
    static constexpr std::size_t lowSideBlock = 120;
    static constexpr std::size_t inflationType = 0;
    static constexpr std::size_t inflationSize = 4;
    static constexpr std::size_t inflationPercentage = 12;
    static constexpr std::size_t inflationMeshMode = 16;
    static constexpr std::size_t inflationMaximumSize = 20;
    static constexpr std::size_t inflationMinimumNumber = 28;
    static constexpr std::size_t axisOffset = 60;
    static constexpr std::size_t minimumSizeOffset = 64;
    static constexpr std::size_t meshModeOffset = 72;
    static constexpr std::size_t maximumSizeOffset = 76;
    static constexpr std::size_t lengthUnitOffset = 80;
    static constexpr std::size_t minimumNumberOffset = 84;
    static constexpr std::size_t minimumSizeOnOffset = 152;
    // The minimum cell size of a constraint that sets none.
    static constexpr float noMinimum = 1e30f;

    // An empty record: no minimum, no inflation; status 0.
    PRJGridConstraintP();
    // Status: the record's when it carries a serial, else the running
    // product's analysis mask.
    explicit PRJGridConstraintP(const Record& record);
    PRJGridConstraintP(const PRJGridConstraintP& other);
    PRJGridConstraintP& operator=(const PRJGridConstraintP&) = delete;
    ~PRJGridConstraintP() override;

    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;

    // Copies the whole record, identity frame included, and takes its
    // status word; the entity's serial and name stay.
    void setFromRecord(const Record& record) override;
    // The same from bytes: a buffer of another length is refused.
    bool setFromRecord(const unsigned char* record, std::size_t length);
    Record& getRecord(Record& record) const override;
    const unsigned char* getStoredRecord() const { return stored.data(); }

    std::uint32_t getAxis() const override;
    float getMinimumCellSize() const override;
    int getMaximumSize(int* kind, float* value) const override;
    int getMinimumNumber(int* kind, int* value) const override;
    PRJGridConstraintP* makeInflationConstraint(int side) const override;
    float getInflation(int side, int axis, const QARDoubleBox& box) const override;
    std::uint32_t isMinimumSizeOn() const override;
    bool hasInflation(int side, int axis, const QARDoubleBox& box) const override;
    bool isSideActive(int side, int axis, const QARDoubleBox& box) const override;

    bool equals(const PRJGridConstraintP& other) const;
    // Turns the box into the slab of a side's inflated region along the
    // axis, in single precision.
    static void makeInflationBox(float distance, int side, int axis, QARDoubleBox& box);
    bool isInflationZero() const;
    void setDefaultInflation();
    int clearInflation();
    void limitMinimumSize(bool apply);
    void limitMaximumSize(bool apply);

private:
    std::uint32_t word(std::size_t offset) const { return stored.getUInt32(offset); }
    float real(std::size_t offset) const { return stored.getFloat(offset); }
    static std::size_t blockOf(int side);
    void resetInflation(float percentage, std::int32_t minimumNumber);
    static std::uint32_t statusFor(const Record& record);

    Record stored;
};

#endif
