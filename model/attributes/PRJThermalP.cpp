#include "model/attributes/PRJThermalP.h"

#include "model/entity/QARVisitor.h"
#include "model/objects/PlainRecord.h"

namespace {
const std::string transientKind("transient");
} // namespace

PRJThermalP::PRJThermalP()
{
    attachmentTable().addKind(transientKind);
    setStatus(1);
}

PRJThermalP::PRJThermalP(const PRJThermalP& other) = default;

PRJThermalP::~PRJThermalP() = default;

std::uint32_t PRJThermalP::getType() const { return typeCode; }

void PRJThermalP::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJProperty* PRJThermalP::clone() const
{
    auto* copy = new PRJThermalP(*this);
    copy->renewSerial();
    return copy;
}

bool PRJThermalP::setFromRecord(const unsigned char* record, std::size_t length)
{
    if (!record || length != recordSize)
        return false;
    PlainRecord r(record, length);
    thermalModel = r.getUInt32(60);
    fixedTemperature = r.getFloat(64);
    temperatureUnit = r.getUInt32(72);
    powerPerArea = r.getFloat(76);
    powerPerAreaUnit = r.getUInt32(80);
    totalPower = r.getFloat(84);
    powerUnit = r.getUInt32(88);
    electricalFlowType = r.getUInt32(144);
    current = r.getFloat(148);
    currentUnit = r.getUInt32(152);
    voltage = r.getFloat(156);
    voltageUnit = r.getUInt32(160);
    electricalFlowDirection = r.getUInt32(164);
    attachmentTable().detach(transientKind, "property");
    return true;
}

std::uint32_t PRJThermalP::getThermalModel() const { return thermalModel; }

bool PRJThermalP::getConductionPower(double& power) const
{
    if (thermalModel != 0)
        return false;
    power = totalPower;
    return true;
}

float PRJThermalP::getTotalPower() const
{
    switch (thermalModel) {
    case 0:
    case 2: return totalPower;
    case 3: return powerPerArea;
    case 4: return electricalFlowType == 0 ? current : voltage;
    default: return 0.0f;
    }
}
