#ifndef QARCORE_SMARTPARTS_GONETWORKBUILD_H
#define QARCORE_SMARTPARTS_GONETWORKBUILD_H

#include "core/qarserial.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/setup/RecordInitialisers.h"

#include <cstring>

// Record fields and small services the compact network's builders share.
namespace gonetworkbuild {

// Material records.
constexpr std::size_t conductivityTypeOffset = 128;
constexpr std::size_t conductivityOffset = 132;
constexpr std::size_t orthotropicOffset = 144;
constexpr std::uint32_t orthotropic = 2;
// Surface records.
constexpr std::size_t fluidResistanceOffset = 68;
constexpr std::size_t solidResistanceOffset = 76;
// Surfaces that neither fluid nor solid conduct heat through.
constexpr float insulatingResistance = 1.0e15f;
// Thermal records.
constexpr std::size_t thermalModelOffset = 60;
constexpr std::size_t temperatureOffset = 64;
constexpr std::size_t temperatureUnitOffset = 72;
constexpr std::size_t totalPowerOffset = 84;
constexpr std::size_t powerUnitOffset = 88;
// The name field of the attribute records the builders name.
constexpr std::size_t nameOffset = 16;
constexpr std::size_t nameField = 40;

// A fresh identity in the record's serial field, in exchange order.
template <std::size_t N>
void giveFreshSerial(recordinit::Record<N>& record)
{
    qarserial fresh;
    fresh.generate();
    const qarserial exchange = fresh.reversed();
    std::memcpy(record.data(), &exchange, sizeof exchange);
}

// The serial a record carries, in the model's stored order.
template <std::size_t N>
qarserial serialOfRecord(const recordinit::Record<N>& record)
{
    return identitybytes::read(record.data()).serial.reversed();
}

// The record of a new object of the type: the name, a zero serial, and for
// a block its sizes as box size and as the scale of its transform; a plate
// is collapsed along z onto its low face.
inline PRJTransfObjRecord objectRecord(int type, const char* name, const float* sizes = nullptr,
                                       bool plate = false)
{
    recordinit::Record<recordinit::size::transfObj> r;
    initTransfObjRecord(r, static_cast<std::uint32_t>(type), name, nullptr, nullptr);
    if (sizes)
        for (int i = 0; i < 3; ++i) {
            r.setDouble(PRJTransfObjRecord::Size + 8 * i, sizes[i]);
            r.setDouble(PRJTransfObjRecord::Matrix + 32 * i, sizes[i]);
        }
    if (plate) {
        r.setInt32(PRJTransfObjRecord::CollapseDirection, 3);
        r.setInt32(PRJTransfObjRecord::CollapsedTo, 1);
    }
    PRJTransfObjRecord record;
    record.assign(r.data(), r.size);
    return record;
}

} // namespace gonetworkbuild

#endif
