#ifndef QARCORE_MODEL_ATTRIBUTES_PRJFIXEDFLOWP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJFIXEDFLOWP_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/DeviceRecordFields.h"
#include "model/attributes/DeviceSheetLinks.h"
#include "model/attributes/PRJProperty.h"
#include "core/ReferenceIdentity.h"
#include "core/CGVector.h"
#include "core/RecordBuffer.h"

class PRJAmbientP;

namespace qardata {
class FixedFlowDataSet;
}

// The attribute of a fixed flow: a rectangle through which a given flow
// enters or leaves the model (0 inflow, 1 outflow), given as a volume flow
// rate (flow type 0) or a normal velocity (1), normal to the rectangle or
// angled along a vector. Incoming air takes its temperature and turbulence
// from the device's ambient when it has one, else from the attribute's own
// values. Like the recirculating devices it may belong to aisle groups.
//
// The fixed-flow smart part owns it and passes the ambient in; the
// attribute keeps the ambient linked (counted as a use while it holds it,
// copies included) and its identity in the record.
class PRJFixedFlowP : public PRJProperty {
public:
    static constexpr std::size_t recordSize = 192;
    using Record = RecordBuffer<recordSize>;

    PRJFixedFlowP(const Record& record, PRJAmbientP* ambient);
    // The same ambient and links.
    PRJFixedFlowP(const PRJFixedFlowP& other);
    PRJFixedFlowP& operator=(const PRJFixedFlowP&) = delete;
    ~PRJFixedFlowP() override;

    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override;
    // A copy under a new serial; the caller owns it.
    virtual PRJFixedFlowP* copy() const;
    virtual std::ostream& dump(std::ostream& out);

    // Re-points the ambient and takes the record's fields; identity and
    // aisle links stay.
    void setFromRecord(const Record& record, PRJAmbientP* ambient);
    Record& getRecord(Record& record) const;
    // Re-points the ambient; a new one also gives the record its identity,
    // while none keeps the identity the record had.
    void setAmbient(PRJAmbientP* ambient);
    PRJAmbientP* getAmbientAttribute() const { return ambientAttribute.get(); }
    ReferenceIdentity getAmbient() const { return ambient; }

    void setColdAisle(const ReferenceIdentity& identity) { coldAisle = identity; }
    void setHotAisle(const ReferenceIdentity& identity) { hotAisle = identity; }
    void setColdAisleSub(const ReferenceIdentity& identity) { coldAisleSub = identity; }
    void setHotAisleSub(const ReferenceIdentity& identity) { hotAisleSub = identity; }
    ReferenceIdentity getColdAisle() const { return coldAisle; }
    ReferenceIdentity getHotAisle() const { return hotAisle; }
    ReferenceIdentity getColdAisleSub() const { return coldAisleSub; }
    ReferenceIdentity getHotAisleSub() const { return hotAisleSub; }

    void fillDataSet(qardata::FixedFlowDataSet& sheet);
    void applyDataSet(qardata::FixedFlowDataSet& edited, qardata::FixedFlowDataSet& previous,
                      qardata::DataChangeRecord* change);

    std::uint32_t getFlowType() const { return flowType; }
    std::uint32_t getFlowDirection() const { return flowDirection; }
    // The value the flow type gives; the other reads 0.
    float getFlowRate() const { return flowType == 0 ? flowRate : 0.0f; }
    float getFlowSpeed() const { return flowType == 1 ? flowSpeed : 0.0f; }
    std::uint32_t getFlowAngle() const { return flowAngle; }
    CGVector getFlowVector() const { return flowVector; }
    float getFreeAreaRatio() const { return freeAreaRatio; }
    std::uint32_t getTransparentToSolar() const { return transparentToSolar; }

    // The solver variables the incoming flow carries: the turbulence (5, 6),
    // the temperature (7) and the fifteen concentrations (8 to 12, 84 to 93).
    static bool isInletVariable(int variable);
    // That variable's value in the incoming flow: the ambient's when there
    // is one, else the attribute's own (no concentration); 0 for any other
    // variable.
    float getInletValue(int variable) const;

private:
    static const attributefields::Field<PRJFixedFlowP> fields[];
    void readRecord(const Record& record);
    devicesheet::Links sheetLinks(qardata::FixedFlowDataSet& sheet);

    std::uint32_t flowType = 0;
    std::uint32_t flowDirection = 0;
    float flowRate = 0.0f;
    std::uint32_t volumeFlowRateUnit = 0;
    float flowSpeed = 0.0f;
    std::uint32_t flowSpeedUnit = 0;
    std::uint32_t flowAngle = 0;
    CGVector flowVector;
    float supplyTemperature = 0.0f;
    std::uint32_t supplyTemperatureUnit = 0;
    float turbulentKineticEnergy = 0.0f;
    std::uint32_t turbulentKineticEnergyUnit = 0;
    float turbulentDissipation = 0.0f;
    std::uint32_t turbulentDissipationUnit = 0;
    float freeAreaRatio = 0.0f;
    ReferenceIdentity ambient;
    devicerecord::CountedLink<PRJAmbientP> ambientAttribute;
    std::uint32_t transparentToSolar = 0;
    ReferenceIdentity coldAisle;
    ReferenceIdentity hotAisle;
    ReferenceIdentity coldAisleSub;
    ReferenceIdentity hotAisleSub;
};

#endif
