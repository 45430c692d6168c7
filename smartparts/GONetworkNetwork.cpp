#include "smartparts/GONetwork.h"

#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkCuboid.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJMonitorPoint.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GONetworkBuild.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>

// The thermal network of a compact network part: its nodes, the network
// blocks that couple each node to the package, the per-build copies of the
// attributes those blocks carry, and the two-resistor network.

using namespace gonetworkbuild;

namespace {

constexpr int surfaceKind = 3;
constexpr int allFaces = 0;
constexpr int zHigh = 5;
constexpr int nodeType = PRJNetworkNode::typeCode;

} // namespace

// ---------------------------------------------------------------------------
// The attributes of one build

NetworkAttributeCopies::NetworkAttributeCopies() = default;
NetworkAttributeCopies::~NetworkAttributeCopies() = default;

PRJProperty* NetworkAttributeCopies::find(const qarserial& key) const
{
    const auto it = listed.find(key);
    return it == listed.end() ? nullptr : it->second;
}

PRJProperty* NetworkAttributeCopies::add(const qarserial& key, std::unique_ptr<PRJProperty> attribute)
{
    if (!attribute)
        return nullptr;
    PRJProperty* taken = attribute.get();
    made.push_back(std::move(attribute));
    listed.emplace(key, taken);
    return taken;
}

std::vector<std::unique_ptr<PRJProperty>> NetworkAttributeCopies::release()
{
    std::vector<std::unique_ptr<PRJProperty>> out;
    out.reserve(made.size());
    for (const auto& entry : listed)
        for (auto& owned : made)
            if (owned.get() == entry.second)
                out.push_back(std::move(owned));
    for (auto& owned : made)
        if (owned)
            out.push_back(std::move(owned));
    made.clear();
    listed.clear();
    return out;
}

// ---------------------------------------------------------------------------
// Nodes and network blocks

PRJNetworkNode* GONetwork::createNetworkNode(PRJNetworkAssembly& assembly, std::uint32_t role, const char* name)
{
    // At the assembly's origin: its blocks carry the placement.
    auto node = std::make_unique<PRJNetworkNode>(objectRecord(nodeType, name));
    node->setNodeNumber(static_cast<std::int32_t>(role));
    if (!assembly.addChild(node.get()))
        return nullptr;
    return node.release();
}

std::unique_ptr<PRJNetworkCuboid> GONetwork::makeNetworkCuboid(const char* name, float sx, float sy, float sz,
                                                               bool fresh, bool collapsed) const
{
    const float sizes[3] = {sx, sy, sz};
    PRJTransfObjRecord record = objectRecord(PRJNetworkCuboid::typeCode, name, sizes, collapsed);
    // Blocks of the expanded part bear the part's serial, so that whatever
    // the gridding finds in them leads back to the part; the solver's copy
    // numbers every block afresh.
    ReferenceIdentity identity;
    if (fresh) {
        qarserial serial;
        serial.generate();
        identity.serial = serial.reversed();
    } else {
        getIdentity(identity);
    }
    std::memcpy(record.data() + PRJTransfObjRecord::Identity, &identity.serial, sizeof identity.serial);
    auto cuboid = std::make_unique<PRJNetworkCuboid>(record);
    cuboid->setName(name);
    cuboid->setCreatedBySmartPart(true);
    return cuboid;
}

PRJNetworkCuboid* GONetwork::createNodeCuboid(PRJNetworkNode& node, const CGVector& offset, float sx, float sy,
                                              float sz, NetworkAttributeCopies& copies, bool fresh, const char* name)
{
    const std::string chosen = name ? name : node.getName();
    std::unique_ptr<PRJNetworkCuboid> cuboid = makeNetworkCuboid(node.getName(), sx, sy, sz, fresh, false);
    cuboid->setNodeNumber(node.getNodeNumber());
    cuboid->translate(offset);
    if (!node.addChild(cuboid.get()))
        return nullptr;
    PRJNetworkCuboid* made = cuboid.release();
    // The region the block stands for, by its name: the top layer and its
    // core anywhere in the name, the bottom layer and its core only as the
    // whole name.
    std::int32_t kind = 0;
    if (chosen.find("Top Outer") != std::string::npos)
        kind = 4;
    else if (chosen.find("Top Inner") != std::string::npos)
        kind = 2;
    else if (chosen == "Bottom Outer")
        kind = 6;
    else if (chosen == "Bottom Inner")
        kind = 3;
    if (kind != 0)
        applyNetworkCuboidAttributes(*made, kind, copies);
    return made;
}

PRJNetworkCuboid* GONetwork::createNamedNodeCuboid(PRJNetworkNode& node, const char* name, const CGVector& offset,
                                                   float sx, float sy, float sz, int direction, int mode,
                                                   NetworkAttributeCopies& copies, bool fresh)
{
    PRJNetworkCuboid* cuboid = createNodeCuboid(node, offset, sx, sy, sz, copies, fresh, name);
    if (!cuboid)
        return nullptr;
    cuboid->setName(name ? name : node.getName());
    cuboid->setCollapse(mode, direction);
    return cuboid;
}

// ---------------------------------------------------------------------------
// Attribute copies

PRJProperty* GONetwork::copyOfAttribute(const PRJProperty& attribute, NetworkAttributeCopies& copies) const
{
    if (const auto* material = dynamic_cast<const PRJMaterialP*>(&attribute)) {
        PRJMaterialP::Record r;
        material->getRecord(r);
        const qarserial key = serialOfRecord(r);
        if (auto* listed = dynamic_cast<PRJMaterialP*>(copies.find(key)))
            return listed;
        return copies.add(key, std::make_unique<PRJMaterialP>(r, nullptr));
    }
    if (const auto* radiation = dynamic_cast<const PRJRadiationP*>(&attribute)) {
        PRJRadiationP::Record r;
        radiation->getRecord(r);
        const qarserial key = serialOfRecord(r);
        if (auto* listed = dynamic_cast<PRJRadiationP*>(copies.find(key)))
            return listed;
        return copies.add(key, std::make_unique<PRJRadiationP>(r));
    }
    return nullptr;
}

void GONetwork::applyNetworkCuboidAttributes(PRJNetworkCuboid& cuboid, std::int32_t kind,
                                             NetworkAttributeCopies& copies)
{
    if (kind >= 15 && kind <= 18) {
        if (const PRJMaterialP* fill = getFillMaterial())
            if (PRJProperty* copy = copyOfAttribute(*fill, copies))
                cuboid.attachAttribute(copy, allFaces);
        return;
    }
    if ((kind == 2 || kind == 4 || kind == 5 || kind == 19) && record.radiationOn != 0) {
        const std::shared_ptr<PRJRadiationP> radiation = sharedRadiation ? sharedRadiation : getCompactComponentRadiation();
        if (PRJProperty* copy = copyOfAttribute(*radiation, copies))
            cuboid.attachAttribute(copy, zHigh);
    }
    if (sharedMaterial)
        if (PRJProperty* copy = copyOfAttribute(*sharedMaterial, copies))
            cuboid.attachAttribute(copy, allFaces);
    for (int face : {6, 5, 2, 1, 4, 3})
        if (PRJProperty* own = getAttribute(surfaceKind, face))
            cuboid.attachAttribute(own, face);
}

// ---------------------------------------------------------------------------
// Shared pieces of both networks

void GONetwork::attachJunctionPower(PRJNetworkNode& node, float power, NetworkAttributeCopies& copies) const
{
    if (!(power > 0.0f))
        return;
    PRJThermalP::Record r;
    initThermalRecord(r, nullptr, nullptr);
    // A power of 555 and a fraction stands for a fixed junction temperature
    // of the fraction in thousandths of a degree.
    if (static_cast<std::int64_t>(power) == 555) {
        r.setUInt32(thermalModelOffset, 1);
        r.setFloat(temperatureOffset, (power - 555.0f) * 1000.0f);
        r.setUInt32(temperatureUnitOffset, 0);
    } else {
        r.setUInt32(thermalModelOffset, 0);
        r.setFloat(totalPowerOffset, power);
        r.setUInt32(powerUnitOffset, static_cast<std::uint32_t>(record.powerUnit));
    }
    const std::string name = std::string(getName()) + "_JunctionPower";
    r.setText(nameOffset, nameField, name.c_str());
    const qarserial key = serialOfRecord(r);
    PRJProperty* thermal = copies.add(key, std::make_unique<PRJThermalP>(r));
    for (int face = 1; face <= 7; ++face)
        node.attachAttribute(thermal, face);
}

ReferenceIdentity GONetwork::monitorIdentity() const
{
    ReferenceIdentity identity;
    for (PRJTransfObj* child : children())
        if (dynamic_cast<PRJMonitorPoint*>(child)) {
            child->getIdentity(identity);
            break;
        }
    std::memset(identity.name, 0, sizeof identity.name);
    std::strncpy(identity.name, getName(), ReferenceIdentity::nameSize - 1);
    return identity;
}

// ---------------------------------------------------------------------------
// The two-resistor network

PRJNetworkAssembly* GONetwork::buildTwoResistorNetwork(NetworkAttributeCopies& copies, bool fresh)
{
    std::vector<PRJTransfObj*> regions;
    getChildren(regions);
    if (regions.size() < 4)
        return nullptr;
    GONetworkRecord r;
    getRecord(r);
    const float L = r.bodyLengthX0;
    const float W = r.bodyWidthY0;
    const float Htop = r.twoRTopThickness;
    const float Hjct = r.twoRBottomThickness;
    for (float v : {L, W, Htop, Hjct})
        if (!std::isfinite(v))
            return nullptr;

    // The assembly takes the part's place: in the global frame for the
    // expanded part (the assembly is no child of anything), in the part's
    // parent frame for the solver's copy.
    PRJTransfObjRecord geometry;
    getGeometryRecord(geometry, !fresh);
    geometry.setInt32(PRJTransfObjRecord::ObjectType, PRJNetworkAssembly::typeCode);
    geometry.clearSerial();
    auto assembly = std::make_unique<PRJNetworkAssembly>(geometry, true, false);

    // Each node keeps what its region's record says of it but sits at the
    // assembly's origin: its blocks carry the placement, in the part's frame
    // as the regions' own.
    auto nodeOf = [&](PRJTransfObj* region, const char* name, std::int32_t role) -> PRJNetworkNode* {
        PRJTransfObjRecord g;
        region->getGeometryRecord(g, false);
        g.setInt32(PRJTransfObjRecord::ObjectType, nodeType);
        g.clearSerial();
        auto node = std::make_unique<PRJNetworkNode>(g);
        node->setName(name);
        node->resetTransform();
        node->setNodeNumber(role);
        if (!assembly->addChild(node.get()))
            return nullptr;
        return node.release();
    };
    // A block of the body's footprint; the temperature blocks and the top
    // plate are marked as the part's own.
    auto block = [&](PRJNetworkNode& node, const char* name, float height, bool collapsed, const CGVector& offset,
                     std::int32_t kind, bool marked) -> bool {
        std::unique_ptr<PRJNetworkCuboid> cuboid = makeNetworkCuboid(name, L, W, height, fresh, collapsed);
        cuboid->setCreatedBySmartPart(marked);
        cuboid->setNodeNumber(node.getNodeNumber());
        cuboid->translate(offset);
        if (kind != 0)
            applyNetworkCuboidAttributes(*cuboid, kind, copies);
        if (!node.addChild(cuboid.get()))
            return false;
        cuboid.release();
        return true;
    };
    const CGVector origin(0.0, 0.0, 0.0);

    PRJNetworkNode* junction = nodeOf(regions[1], "Junction", 0);
    if (!junction)
        return nullptr;
    attachJunctionPower(*junction, r.junctionPower, copies);
    if (!block(*junction, "Junction Temp Block", Hjct, false, origin, 1, true))
        return nullptr;
    auto point = std::make_unique<PRJMonitorPoint>(monitorIdentity(), getJunctionPosition());
    if (junction->addChild(point.get()))
        point.release();

    PRJNetworkNode* caseNode = nodeOf(regions[2], "Case", 1);
    // The case block lies over the case region, on top of the junction's.
    if (!caseNode || !block(*caseNode, "Case Temp Block", Htop, false, CGVector(0.0, 0.0, Hjct), 19, true) ||
        !block(*caseNode, "Top-to-External", Htop, true, CGVector(0.0, 0.0, static_cast<double>(Hjct) + Htop), 19,
               true))
        return nullptr;

    PRJNetworkNode* board = nodeOf(regions[3], "Board", 2);
    if (!board || !block(*board, "PCB-to-External", Htop, true, origin, 0, false))
        return nullptr;

    assembly->addLink(junction, caseNode, static_cast<double>(r.junctionToCaseResistance), false, 0, 1);
    assembly->addLink(junction, board, static_cast<double>(r.junctionToBoardResistance), false, 0, 2);
    networkAssembly = assembly.get();
    return assembly.release();
}
