#ifndef QARCORE_SMARTPARTS_GOSUPPLYRECTANGLE_H
#define QARCORE_SMARTPARTS_GOSUPPLYRECTANGLE_H

#include "datasets/object/SupplyDataSet.h"
#include "model/attributes/PRJSupplyRectangleP.h"
#include "model/objects/PRJExtractRectangle.h"
#include "smartparts/GORecordRectangle.h"

class GOSupplyRectangle;

// How a supply differs from an extract.
struct SupplyRectangleTraits {
    static constexpr int typeCode = 35;
    static constexpr std::size_t recordSize = 136;
    using Primitive = PRJSupplyRectangle;
    using Sheet = qardata::SupplyDataSet;
    using Attribute = PRJSupplyRectangleP;
    static void visit(QARVisitor& visitor, GOSupplyRectangle* part);
    // The whole box of the size, not flattened.
    static QARDoubleBox localBox(const CGVector& size);
    static void refreshSheet(qardata::SupplyDataSet& sheet);
    static std::uint32_t countActive(const GORecircDevBase& device) { return device.countSupplies(); }
};

using SupplyRectangleRecord = RecordBuffer<SupplyRectangleTraits::recordSize>;

// The supply opening of a recirculating device or of the room: the
// rectangle through which air comes in, with the flow settings (how the air
// leaves the face, its free area ratio and turbulence) in a supply
// attribute that the part owns and lends to its primitive.
class GOSupplyRectangle : public GORecordRectangle<GOSupplyRectangle, SupplyRectangleTraits> {
public:
    using GORecordRectangle::GORecordRectangle;
    GOSupplyRectangle(const GOSupplyRectangle& other) = default;
    ~GOSupplyRectangle() override;

    // Null only in a part made without a record, and in its copies.
    PRJSupplyRectangleP* getSupplyAttribute() const { return getAttributeObject(); }
};

#endif
