// The records of heat pipes and network assemblies, and the links of a
// network assembly, for objects named by serial.
#include <string>

#include "datasets/network/NetworkLink.h"
#include "model/assemblies/PRJHeatPipe.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "core/NearlyEqual.h"
#include "model/project/Project.h"

namespace {

constexpr std::int32_t notFound = 2;

template <class T>
T* ofType(PRJEntity* entity) {
    auto* object = dynamic_cast<T*>(entity);
    return object && object->getObjectType() == T::typeCode ? object : nullptr;
}

}  // namespace

std::int32_t Project::getHeatPipeRecord(const qarserial& serial, PRJHeatPipeRecord& record) {
    const PRJHeatPipe* pipe = ofType<PRJHeatPipe>(findBySerial(serial));
    if (!pipe) {
        statusCode_ = notFound;
        return 0;
    }
    record = pipe->getRecord();
    return 1;
}

std::int32_t Project::setHeatPipeRecord(const qarserial& serial, const PRJHeatPipeRecord& record) {
    PRJHeatPipe* pipe = ofType<PRJHeatPipe>(findBySerial(serial));
    if (!pipe) {
        statusCode_ = notFound;
        return 0;
    }
    const PRJHeatPipeRecord before = pipe->getRecord();
    pipe->setFromRecord(record);
    using R = PRJHeatPipeRecord;
    const bool changed =
        std::string(before.getIdentity().name) != record.getIdentity().name ||
        !nearlyEqual(before.getDouble(R::EffectiveThermalResistance), record.getDouble(R::EffectiveThermalResistance)) ||
        !nearlyEqual(before.getDouble(R::MaximumHeatFlow), record.getDouble(R::MaximumHeatFlow));
    if (changed) editFlag_ = 1;
    return 1;
}

std::int32_t Project::setNetworkAssemblyRecord(const qarserial& reversedSerial, const NetworkAssemblyRecord& record) {
    PRJNetworkAssembly* network = ofType<PRJNetworkAssembly>(findBySerial(reversedSerial.reversed()));
    if (!network) {
        statusCode_ = notFound;
        return 0;
    }
    char name[NetworkAssemblyRecord::nameSize] = {};
    for (std::size_t i = 0; i + 1 < sizeof name; ++i) {
        name[i] = static_cast<char>(record.data()[NetworkAssemblyRecord::Name + i]);
        if (name[i] == '\0') break;
    }
    network->setName(name);
    network->setCapacitanceUnitIndex(record.getUInt32(NetworkAssemblyRecord::CapacitanceUnit));
    return 1;
}

std::int32_t Project::getNetworkAssemblyRecord(const qarserial& reversedSerial, NetworkAssemblyRecord& record) {
    const PRJNetworkAssembly* network = ofType<PRJNetworkAssembly>(findBySerial(reversedSerial.reversed()));
    if (!network) {
        statusCode_ = notFound;
        return 0;
    }
    record.setText(NetworkAssemblyRecord::Name, NetworkAssemblyRecord::nameSize, network->getName());
    record.setUInt32(NetworkAssemblyRecord::CapacitanceUnit, network->getCapacitanceUnitIndex());
    record.setUInt32(NetworkAssemblyRecord::ResistanceUnit, network->getResistanceUnitIndex());
    return 1;
}

std::int32_t Project::addNetworkLink(const qarserial& serial, const NetworkLinkExchangeRecord* record) {
    PRJNetworkAssembly* network = record ? ofType<PRJNetworkAssembly>(findBySerial(serial)) : nullptr;
    if (!network) {
        statusCode_ = notFound;
        return 0;
    }
    using L = NetworkLinkExchangeRecord;
    return network->addLink(record->getIdentity(L::fromOffset), record->getIdentity(L::toOffset),
                            record->getDouble(L::valueOffset), false, 0, 0)
               ? 1
               : 0;
}

std::int32_t Project::clearNetworkLinks(const qarserial& serial) {
    PRJNetworkAssembly* network = ofType<PRJNetworkAssembly>(findBySerial(serial));
    if (!network) return 0;
    network->clearLinks();
    return 1;
}
