#ifndef QARCORE_MODEL_ATTRIBUTES_PRJGRIDCONSTRAINTP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJGRIDCONSTRAINTP_H

#include "model/attributes/PRJProperty.h"

#include <array>
#include <cstddef>

class QARDoubleBox;

// The grid-constraint attribute: how finely to grid along one axis of an
// object, and how far to inflate the object's box on each side. Its whole
// plain exchange record (156 bytes, little-endian) is its state; every value
// is read from the stored copy at its offset.
class PRJGridConstraintP : public PRJProperty {
public:
    static constexpr std::size_t recordSize = 156;
    static constexpr std::uint32_t typeCode = 11;
    // Offsets of the two inflation blocks and of the fields inside a block.
    static constexpr std::size_t highSideBlock = 88;
    static constexpr std::size_t lowSideBlock = 120;
    static constexpr std::size_t inflationType = 0;
    static constexpr std::size_t inflationSize = 4;
    static constexpr std::size_t inflationPercentage = 12;

    PRJGridConstraintP();
    PRJGridConstraintP(const PRJGridConstraintP& other);
    ~PRJGridConstraintP() override;

    std::uint32_t getType() const override;
    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override;

    // Copies a record into the stored one and takes its status word. A
    // record of another length is refused and changes nothing.
    bool setFromRecord(const unsigned char* record, std::size_t length);
    const unsigned char* getStoredRecord() const { return stored.data(); }

    // The inflation distance of a side (0 low, 1 high) along a global axis
    // for an object of the given box: a fixed size, or a percentage of the
    // box's extent; 0 for another side or inflation type.
    float getInflation(int side, int axis, const QARDoubleBox& box) const;

private:
    std::uint32_t word(std::size_t offset) const;
    float real(std::size_t offset) const;

    std::array<unsigned char, recordSize> stored{};
};

#endif
