#ifndef QARCORE_SMARTPARTS_GORECTANGLE_H
#define QARCORE_SMARTPARTS_GORECTANGLE_H

#include <cstdint>

#include "core/CGVector.h"
#include "core/RecordBuffer.h"
#include "smartparts/GOGenericObject.h"

class PRJRectangle;

// The base of the supply and extract smart parts: a flat opening in the
// part's own x-y plane, spanning 0..x and 0..y of its frame, whose
// expansion is one rectangle primitive, its first child. An opening facing
// along x or y is an x-y opening whose part carries the turn in its
// relative transform, so the size never changes its meaning.
//
// The size keeps a display unit of its own (the length unit of the
// opening's sheet), apart from the unit of the location part that every
// placeable object keeps.
class GORectangle : public GOGenericObject {
public:
    // Bytes 56..87 of both opening records.
    static constexpr std::size_t blockOffset = 56;
    static constexpr std::size_t blockSize = 32;
    // The normal-axis codes of a record: the opening's normal along x, y or
    // z of the parent frame.
    enum NormalAxis : std::uint32_t { NormalX = 1, NormalY = 2, NormalZ = 3 };

    GORectangle() = default;
    explicit GORectangle(const qarserial& storedSerial) : GOGenericObject(storedSerial) {}
    explicit GORectangle(const PRJTransfObjRecord& record) : GOGenericObject(record) {}
    GORectangle(const GORectangle& other);
    ~GORectangle() override;

    // Hides the location's size and collapse and the attachments an opening
    // does not take, then fills the common object values. Any sheet that is
    // not a location sheet is left untouched.
    void getData(qardata::DataSet* dataSet) override;
    // The common object values only: the size edits are the kinds' own.
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // Takes the absolute values, in single precision, when they make a
    // usable opening (and then marks the part for rebuilding); otherwise the
    // size stays as it was, passed once more through single precision.
    void applySize(const CGVector& extents) override;
    // Both in-plane extents positive, finite and not nearly zero; the
    // extent across the plane takes no part.
    virtual bool isSizeValid() const;
    virtual void setRectangleSize(float x, float y, float z);
    virtual void setRectangleSize(const CGVector& extents);

    // The opening's own size; getSize stays the placeable object's size in
    // the parent frame.
    const CGVector& getRectangleSize() const { return size; }
    // The origin of the part's frame in global coordinates.
    CGVector& getPosition(CGVector& out) const;
    using GOGenericObject::getPosition;
    // The unit of the opening's size (not the location's).
    int getLengthUnit() const { return rectangleUnit; }
    void setLengthUnit(int unit) { rectangleUnit = unit; }
    // Normal code 3, the global position, the size and the unit, as the
    // 32 bytes at blockOffset of a record.
    template <std::size_t N>
    void getRectangleRecord(RecordBuffer<N>& record) const;
    // Turns a new part into the plane a record's normal code asks for,
    // about its own origin: code 1 by -90 degrees about y, code 2 by +90
    // degrees about x, any other code not at all.
    void orient(std::uint32_t normalAxis);
    // The first child as a rectangle primitive; null before an expansion.
    PRJRectangle* getPrimitive() const;
    // Runs the expansion; 1 when the primitive exists.
    int buildPrimitive() { return expand(); }

protected:
    CGVector size;
    std::int32_t rectangleUnit = 0;
};

template <std::size_t N>
void GORectangle::getRectangleRecord(RecordBuffer<N>& record) const {
    static_assert(N >= blockOffset + blockSize, "an opening record holds the rectangle block");
    CGVector position;
    getPosition(position);
    record.setUInt32(blockOffset, NormalZ);
    record.setFloat(blockOffset + 4, static_cast<float>(position.x));
    record.setFloat(blockOffset + 8, static_cast<float>(position.y));
    record.setFloat(blockOffset + 12, static_cast<float>(position.z));
    record.setFloat(blockOffset + 16, static_cast<float>(size.x));
    record.setFloat(blockOffset + 20, static_cast<float>(size.y));
    record.setFloat(blockOffset + 24, static_cast<float>(size.z));
    record.setInt32(blockOffset + 28, rectangleUnit);
}

#endif
