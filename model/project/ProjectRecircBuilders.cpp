// Recirculating devices outside the factory: the split of a combined
// recirculation record into a device with its supply and extract, and the
// devices built from their records without being placed.
#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <memory>

#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJFluidP.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/KindRecordBlock.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GONetwork.h"
#include "smartparts/GORack.h"
#include "smartparts/GORecircDev.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

using R = PRJTransfObjRecord;

constexpr std::uint32_t combinedType = 69;
constexpr int deviceType = 29;
constexpr int supplyType = 35;
constexpr int extractType = 36;
constexpr int networkType = 32;
using projectattributes::fluidKind;
using projectattributes::ambientKind;

// An opening's own identity: its name under the null serial, so that it
// takes a fresh serial when it is made.
ReferenceIdentity openingIdentity(const char* name) {
    ReferenceIdentity identity;
    identity.serial = qarserial(0, 0, 0, 0);
    std::strncpy(identity.name, name, ReferenceIdentity::nameSize - 1);
    return identity;
}

// Byte ranges (first, last) moved from the combined record to a device's.
struct Span {
    std::size_t to;
    std::size_t from;
    std::size_t last;
};

const Span deviceSpans[] = {
    {0, 0, 67},      {68, 128, 131},  {72, 420, 435},  {88, 408, 411},  {92, 452, 463},  {104, 68, 111},
    {148, 212, 339}, {276, 344, 407}, {340, 412, 419}, {348, 436, 451}, {364, 476, 491},
};
const Span supplyTail[] = {{84, 192, 195}, {88, 196, 199}, {104, 340, 343}, {108, 112, 127}, {124, 464, 475}};
const Span extractTail[] = {{84, 160, 163}};

template <std::size_t N>
void move(KindRecord& to, const KindRecord& from, const Span (&spans)[N]) {
    for (const Span& s : spans) std::memcpy(to.data() + s.to, from.data() + s.from, s.last - s.from + 1);
}

// Where an opening sits and how big it is, in the combined record.
struct OpeningFields {
    std::size_t axis;
    std::size_t position;
    std::size_t sizes;
};

// The front every opening shares: its name under the null serial, the
// combined 52-55, its axis, position and the two sizes across the axis.
// The axis turns the opening into its plane once, when the factory makes
// it; the opening carries that turn in its transform, so its own record
// says 3 (its own plane) from then on, and applying that record back does
// not turn it again.
void fillOpening(KindRecord& out, const KindRecord& combined, const OpeningFields& at, const char* name) {
    identitybytes::write(out.data(), openingIdentity(name));
    std::memcpy(out.data() + 52, combined.data() + 52, 4);
    const std::int32_t axis = combined.getInt32(at.axis);
    out.setInt32(56, axis);
    std::memcpy(out.data() + 60, combined.data() + at.position, 12);
    const float x = combined.getFloat(at.sizes), y = combined.getFloat(at.sizes + 4),
                z = combined.getFloat(at.sizes + 8);
    const float first = axis == 1 ? z : x;
    const float second = axis == 2 ? z : y;
    out.setFloat(72, first);
    out.setFloat(76, second);
    out.setFloat(80, 1e-6f);
}

// An opening's geometry: the caller's record, unrotated, at the opening's
// position.
PRJTransfObjRecord openingGeometry(const PRJTransfObjRecord& base, const KindRecord& combined, std::size_t position,
                                   int type, const char* name) {
    PRJTransfObjRecord geometry = base;
    identitybytes::write(geometry.data(), openingIdentity(name));
    geometry.setInt32(R::ObjectType, type);
    for (std::size_t i = 0; i < 9; ++i) geometry.setDouble(R::Matrix + 8 * i, i % 4 == 0 ? 1.0 : 0.0);
    for (std::size_t i = 0; i < 3; ++i) {
        const double value = combined.getFloat(position + 4 * i);
        geometry.setDouble(R::Translation + 8 * i, value);
        geometry.setDouble(R::Position + 8 * i, value);
    }
    return geometry;
}

// The recirculating devices begin their kind record with the geometry
// record's identity and hand back the one they took.
void takeIdentity(KindRecord& kind, const PRJTransfObjRecord& geometry) {
    std::memcpy(kind.data(), geometry.data(), R::identitySize);
}

}  // namespace

bool Project::splitCombinedRecircRecord(PRJTransfObj*& out, const qarserial& serial, const qarserial& parent,
                                        const PRJTransfObjRecord& geometry, KindRecordBlock* block) {
    if (!block || block->getTypeCode() != combinedType) return true;
    KindRecord& combined = block->record();

    PRJTransfObjRecord deviceGeometry = geometry;
    deviceGeometry.setInt32(R::ObjectType, deviceType);
    KindRecordBlock device(deviceType, KindRecord());
    move(device.record(), combined, deviceSpans);
    if (createObjectFromRecord(out, serial, parent, deviceGeometry, &device) == 0) return false;
    std::memcpy(combined.data(), device.record().data(), R::identitySize);
    const qarserial deviceSerial = identitybytes::read(combined.data()).serial;

    KindRecordBlock supply(supplyType, KindRecord());
    fillOpening(supply.record(), combined, {164, 168, 180}, "Supply");
    const std::int32_t axis = combined.getInt32(164);
    const float a = combined.getFloat(200), b = combined.getFloat(204), c = combined.getFloat(208);
    // The flow vector turned with the axis the supply faces along.
    float flow[3] = {a, b, c};
    if (axis == 1) {
        flow[0] = -c;
        flow[2] = a;
    } else if (axis == 2) {
        flow[1] = -c;
        flow[2] = b;
    }
    for (std::size_t i = 0; i < 3; ++i) supply.record().setFloat(92 + 4 * i, flow[i]);
    move(supply.record(), combined, supplyTail);
    PRJTransfObjRecord supplyGeometry = openingGeometry(deviceGeometry, combined, 168, supplyType, "Supply");
    PRJTransfObj* made = nullptr;
    createObjectFromRecord(made, qarserial(0, 0, 0, 0), deviceSerial, supplyGeometry, &supply);

    KindRecordBlock extract(extractType, KindRecord());
    fillOpening(extract.record(), combined, {132, 136, 148}, "Extract");
    move(extract.record(), combined, extractTail);
    PRJTransfObjRecord extractGeometry = openingGeometry(deviceGeometry, combined, 136, extractType, "Extract");
    made = nullptr;
    createObjectFromRecord(made, qarserial(0, 0, 0, 0), deviceSerial, extractGeometry, &extract);
    return true;
}

std::unique_ptr<GORecircDev> Project::createRecircDevice(const PRJTransfObjRecord& geometry, KindRecord& kind) {
    takeIdentity(kind, geometry);
    auto* ambient = dynamic_cast<PRJAmbientP*>(
        attributeLists_->findBySerial(ambientKind, identitybytes::read(kind.data() + GORecircDev::ambientOffset).serial));
    auto* fluid = dynamic_cast<PRJFluidP*>(
        attributeLists_->findBySerial(fluidKind, identitybytes::read(kind.data() + GORecircDev::fluidOffset).serial));
    auto device = std::make_unique<GORecircDev>(geometry, kind, ambient, fluid);
    identitybytes::write(kind.data(), device.get());
    linkRecircGroupsFromRecord(geometry, device.get());
    return device;
}

namespace {

// A unit or rack from its two records, linked to the groups the geometry
// record names.
template <class T>
std::unique_ptr<T> standAlone(Project& project, const PRJTransfObjRecord& geometry, KindRecord& kind) {
    takeIdentity(kind, geometry);
    auto made = std::make_unique<T>(geometry, kind);
    identitybytes::write(kind.data(), made.get());
    project.linkRecircGroupsFromRecord(geometry, made.get());
    return made;
}

}  // namespace

std::unique_ptr<GOCRACUnit> Project::createCRACUnit(const PRJTransfObjRecord& geometry, KindRecord& kind) {
    return standAlone<GOCRACUnit>(*this, geometry, kind);
}

std::unique_ptr<GORack> Project::createRack(const PRJTransfObjRecord& geometry, KindRecord& kind) {
    return standAlone<GORack>(*this, geometry, kind);
}

std::uint32_t Project::getLargestNetworkNodeCount() const {
    std::deque<PRJTransfObj*> networks;
    collectObjectsOfType(networks, networkType);
    std::uint64_t largest = 1;
    for (PRJTransfObj* object : networks)
        if (auto* network = dynamic_cast<GONetwork*>(object)) largest = std::max(largest, network->getNodeCount());
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(largest, UINT_MAX));
}
