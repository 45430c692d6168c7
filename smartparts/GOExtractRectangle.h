#ifndef QARCORE_SMARTPARTS_GOEXTRACTRECTANGLE_H
#define QARCORE_SMARTPARTS_GOEXTRACTRECTANGLE_H

#include "datasets/object/ExtractDataSet.h"
#include "model/objects/PRJExtractRectangle.h"
#include "smartparts/GORecordRectangle.h"

class GOExtractRectangle;

// How an extract differs from a supply.
struct ExtractRectangleTraits {
    static constexpr int typeCode = 36;
    static constexpr std::size_t recordSize = 88;
    using Primitive = PRJExtractRectangle;
    using Sheet = qardata::ExtractDataSet;
    using Attribute = void;
    static void visit(QARVisitor& visitor, GOExtractRectangle* part);
    // Flat at z = 0, with no tolerance.
    static QARDoubleBox localBox(const CGVector& size);
    static void refreshSheet(qardata::ExtractDataSet& sheet);
    static std::uint32_t countActive(const GORecircDevBase& device) { return device.countExtracts(); }
};

using ExtractRectangleRecord = RecordBuffer<ExtractRectangleTraits::recordSize>;

// The extract opening of a recirculating device or of the room: the
// rectangle through which air leaves. It carries no attribute.
class GOExtractRectangle : public GORecordRectangle<GOExtractRectangle, ExtractRectangleTraits> {
public:
    using GORecordRectangle::GORecordRectangle;
    GOExtractRectangle(const GOExtractRectangle& other) = default;
    ~GOExtractRectangle() override;
};

#endif
