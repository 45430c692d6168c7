#ifndef QARCORE_MODEL_ATTRIBUTES_PRJSUPPLYRECTANGLEP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJSUPPLYRECTANGLEP_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/DeviceSheetLinks.h"
#include "model/attributes/PRJProperty.h"
#include "core/CGVector.h"
#include "core/RecordBuffer.h"

namespace qardata {
class SupplyDataSet;
}

// The flow settings of a supply rectangle, an opening through which air
// enters the model: the way the air leaves it (0 normal to the face, 1
// angled along a unit vector, 4 sheared), the free area ratio, the
// turbulence of the entering air and the settings of a sheared supply.
//
// The supply rectangle owns it and shares its record with it: the
// attribute's fields are bytes 88..135, and it touches no other byte. Its
// values are shown in the rectangle's own sheet, which carries the
// rectangle's name and notes, so those are not exchanged here.
class PRJSupplyRectangleP : public PRJProperty {
public:
    static constexpr std::size_t recordSize = 136;
    using Record = RecordBuffer<recordSize>;
    static constexpr std::uint32_t typeCode = 22;
    static constexpr std::int32_t angledSupply = 1;

    explicit PRJSupplyRectangleP(const Record& record);
    PRJSupplyRectangleP(const PRJSupplyRectangleP& other);
    PRJSupplyRectangleP& operator=(const PRJSupplyRectangleP&) = delete;
    ~PRJSupplyRectangleP() override;

    std::uint32_t getType() const override { return typeCode; }
    // The visit of an attribute, whatever the product.
    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override;
    // The supply sheet's part; any other sheet is left alone.
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    // A copy under a new serial; the caller owns it.
    virtual PRJSupplyRectangleP* duplicate() const;
    virtual std::ostream& dump(std::ostream& out);

    // Bytes 88..135; serial, name and status stay.
    void setFromRecord(const Record& record);
    // Writes bytes 88..135 only.
    Record& getRecord(Record& record) const;

    // 5 the turbulent kinetic energy, 6 its dissipation rate; 0 for any
    // other solver variable.
    float getTurbulenceValue(int variable) const;
    CGVector& getUnitVector(CGVector& out) const;
    std::uint32_t getSupplyDirection() const { return static_cast<std::uint32_t>(supplyDirection); }
    std::uint32_t getShearDirection() const { return shearDirection; }
    std::uint32_t getMaxVelocityLocation() const { return maxVelocityLocation; }
    std::uint32_t getShearModel() const { return shearModel; }
    float getFreeAreaRatio() const { return freeAreaRatio; }

private:
    static const attributefields::Field<PRJSupplyRectangleP> fields[];
    devicesheet::Links sheetLinks(qardata::SupplyDataSet& sheet);
    void readRecord(const Record& record);

    std::int32_t supplyDirection = 0;
    CGVector directionVector;
    float freeAreaRatio = 0.0f;
    float turbulentKineticEnergy = 0.0f;
    std::uint32_t turbulentKineticEnergyUnit = 0;
    float turbulentDissipationRate = 0.0f;
    std::uint32_t turbulentDissipationRateUnit = 0;
    std::uint32_t shearDirection = 0;
    std::uint32_t maxVelocityLocation = 0;
    std::uint32_t shearModel = 0;
};

#endif
