/*
 * Builds the general model's network in two steps. generalLayout() reduces the record to the
 * choices the builder needs: sides with leads, node counts, which side plates exist and how high
 * they reach. buildGeneralNetwork() then creates the containers, fills a slot array with nodes,
 * joins them by the links, and adds blocks and face plates for each node. The order matters, since
 * links and plates find their nodes through the slots. The part's network must already exist,
 * because its node entries and links are read here. A null return frees the tree built so far,
 * while the attribute copies remain with the caller.
 */
#include "smartparts/GONetwork.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkCuboid.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/objects/PRJMonitorPoint.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GONetworkBuild.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// The general model's network: package nodes (the body's layers and cores,
// internal nodes, leads, sides) and junction nodes joined by the part's
// links, with blocks and face plates that couple each node to the package.

namespace {

// Directions and faces use the numbers of the record's collapse fields: objectRecord() writes 3
// and 1 for a plate collapsed along z onto its low face.
constexpr int alongX = 1;
constexpr int alongY = 2;
constexpr int alongZ = 3;
constexpr int lowFace = 1;
constexpr int highFace = 3;
// The face number under which the underfill finish is attached to the bottom blocks and plates.
constexpr int zLow = 6;
// The node codes created only when a link asks for them.
constexpr std::uint32_t internal1 = 5;
constexpr std::uint32_t internal2 = 6;

// One slot of the node array: the node code it stands for and its node.
struct Slot {
    std::uint32_t code = 0;
    // Null for an internal node until a link asks for it. The slot only refers to the node and
    // does not free it.
    PRJNetworkNode* node = nullptr;
};

} // namespace

GONetwork::GeneralLayout GONetwork::generalLayout(const GONetworkRecord& r) const
{
    GeneralLayout g;
    g.raised = r.topStyle == 1;
    g.sideNodes = r.numberOfSideNodes;
    if (r.packageType == 1) {
        // A negative cap means that the number of lead nodes is taken from the record unchanged.
        int cap = -1;
        switch (r.leadsInterconnect) {
        case 0:
            g.sides = 4;
            if (g.raised) {
                g.sideNodes = 0;
                g.xPlates = g.lowY = g.highY = false;
            }
            // The lead plates cover the middle layer on all four faces here, so side plates may
            // only use the top layer above it. With a raised top that layer is narrowed to the
            // core, which is why the branch above drops them.
            g.xFull = g.yFull = false;
            break;
        case 1:
            g.sides = 4;
            g.fullHeight = true;
            g.sideNodes = 0;
            g.xPlates = g.lowY = g.highY = false;
            break;
        case 2:
            g.sides = 2;
            // With leads on two sides there can be at most two lead nodes: a record that asks for
            // 4 gets 2.
            cap = 2;
            if (g.raised) {
                // The Y plates are dropped below and only the X faces remain, so a second side
                // node would have nothing to tell apart.
                if (g.sideNodes == 2)
                    g.sideNodes = 1;
                g.lowY = g.highY = false;
            }
            g.yFull = false;
            break;
        case 3:
            g.sides = 2;
            g.fullHeight = true;
            cap = 2;
            if (g.sideNodes == 2)
                g.sideNodes = 1;
            g.lowY = g.highY = false;
            break;
        case 4:
            g.sides = 1;
            cap = 1;
            if (g.raised)
                g.lowY = false;
            break;
        case 5:
            g.sides = 1;
            g.fullHeight = true;
            cap = 1;
            g.lowY = false;
            break;
        default:
            break;
        }
        g.leadNodes = r.numberOfLeadsNodes;
        if (cap >= 0 && g.leadNodes > cap)
            g.leadNodes = cap;
    }
    const PRJMaterialP* fill = getFillMaterial();
    // Underfill needs a positive gap, a material named in the record and that material actually
    // found; missing one of them turns it off.
    g.underfill = r.standoffThickness > 0.0f && !r.fillMaterial.serial.reversed().isNull() && fill;
    if (fill) {
        PRJMaterialP::Record m;
        fill->getRecord(m);
        // An orthotropic material keeps its values as consecutive floats, and the offset of 8
        // bytes picks the third. Other types have a single value.
        g.fillConductivity = m.getUInt32(gonetworkbuild::conductivityTypeOffset) == gonetworkbuild::orthotropic
                                 ? m.getFloat(gonetworkbuild::orthotropicOffset + 8)
                                 : m.getFloat(gonetworkbuild::conductivityOffset);
    }
    // One of the two interconnect values below the limit is enough, but without underfill there
    // are no separate balls or pins.
    g.ballsPins = r.packageType == 0 && g.underfill &&
                  (r.interconnectInner < 1.0e10f || r.interconnectOuter < 1.0e10f);
    return g;
}

PRJTransfObj* GONetwork::buildGeneralNetwork(NetworkAttributeCopies& copies, bool fresh)
{
    GONetworkRecord r;
    getRecord(r);
    const GeneralLayout g = generalLayout(r);
    const int S = g.sides;
    const int NL = g.leadNodes;
    const int NS = g.sideNodes;
    const std::uint64_t J = getNodeCount();
    // A network without a junction has nothing to carry the power, and lead
    // or side node counts the package cannot have give no node layout.
    if (J == 0 || NL < 0 || NL > 4 || NS < 0 || NS > 2)
        return nullptr;
    // Nor do sizes that are no numbers: no block could be placed.
    for (float v : {r.bodyLengthX0, r.bodyWidthY0, r.topCoreLengthX0, r.topCoreWidthY0, r.bottomCoreLengthX0,
                    r.bottomCoreWidthY0, r.topLayerThicknessZ0, r.middleLayerThicknessZ0, r.bottomLayerThicknessZ0,
                    r.xoExtent, r.yoExtent, r.standoffThickness})
        if (!std::isfinite(v))
            return nullptr;

    // ---- containers ----
    std::unique_ptr<PRJTransfObj> result;
    PRJNetworkAssembly* assembly = nullptr;
    PRJAssembly* physical = nullptr;
    // Leads or balls need a container of their own beside the network, so an outer assembly holds
    // both. Without them the network assembly itself is the result.
    if (S > 0 || g.ballsPins) {
        PRJTransfObjRecord geometry;
        getGeometryRecord(geometry, !fresh);
        geometry.setInt32(PRJTransfObjRecord::ObjectType, 5);
        // A zero serial in the record: the assembly numbers itself afresh.
        geometry.clearSerial();
        auto outer = std::make_unique<PRJAssembly>(geometry);
        outer->setName(getName());
        // The part's geometry goes to the outer assembly only. The inner one gets a plain record,
        // because repeating the placement would apply it twice.
        auto made = std::make_unique<PRJNetworkAssembly>(
            gonetworkbuild::objectRecord(PRJNetworkAssembly::typeCode, getName()), true, false);
        assembly = made.get();
        if (!outer->addChild(made.get()))
            return nullptr;
        made.release();
        auto leads = std::make_unique<PRJAssembly>(qarserial());
        leads->setName(S > 0 ? "Physical Leads" : "Balls/Pins");
        physical = leads.get();
        if (!outer->addChild(leads.get()))
            return nullptr;
        leads.release();
        // From here on result owns the whole tree, so each early return below frees it, and the
        // raw pointers assembly and physical stay valid only as long as it lives.
        result = std::move(outer);
    } else {
        PRJTransfObjRecord geometry;
        getGeometryRecord(geometry, !fresh);
        geometry.setInt32(PRJTransfObjRecord::ObjectType, PRJNetworkAssembly::typeCode);
        geometry.clearSerial();
        auto made = std::make_unique<PRJNetworkAssembly>(geometry, true, false);
        assembly = made.get();
        result = std::move(made);
    }

    // ---- the package's physical parts ----
    PRJSurfaceP* underfill = nullptr;
    // Sets underfill when there is a finish for the low face; it is attached further down to the
    // bottom block and its low plates.
    if (!buildPhysicalParts(r, g, physical, *assembly, copies, underfill))
        return nullptr;

    // ---- nodes ----
    const std::size_t B = static_cast<std::size_t>(6 + NL + NS);
    std::vector<Slot> slots(B + J);
    static const std::uint32_t bodyCodes[6] = {3, 1, 4, 2, internal1, internal2};
    static const char* const bodyNames[6] = {"Top Outer", "Top Inner", "Bottom Outer", "Bottom Inner", nullptr,
                                             nullptr};
    auto make = [&](std::size_t slot, std::uint32_t code, const char* name, std::uint32_t role) {
        slots[slot].code = code;
        slots[slot].node = createNetworkNode(*assembly, role, name);
    };
    // The two internal slots get their code but no node, so that a link can find them and create
    // the node at that point.
    for (std::size_t i = 0; i < 6; ++i) {
        slots[i].code = bodyCodes[i];
        if (bodyNames[i])
            make(i, bodyCodes[i], bodyNames[i], bodyCodes[i]);
    }
    if (NL == 1)
        make(6, 9, "Leadframe", 9);
    // The second lead node stands for the ends when there are more than two sides, and for the
    // opposite side otherwise.
    if (NL >= 2) {
        make(6, 9, "Leads Side 1", 9);
        if (S > 2)
            make(7, 10, "Leads End 1", 10);
        else
            make(7, 11, "Leads Side 2", 11);
    }
    if (NL == 4) {
        make(8, 11, "Leads Side 2", 11);
        make(9, 12, "Leads End 2", 12);
    }
    if (NS >= 1)
        make(static_cast<std::size_t>(6 + NL), 7, "Sides", 7);
    if (NS == 2)
        make(static_cast<std::size_t>(7 + NL), 8, "Ends", 8);
    const auto& entries = network->getNodes();
    for (std::size_t n = 0; n < J; ++n) {
        const std::string name = J == 1 ? std::string("Junction") : "Junction" + std::to_string(n + 1);
        // A single junction has role 0. Several are numbered after the other slots: with B = 9 the
        // first gets 10.
        const std::uint32_t role = J == 1 ? 0u : static_cast<std::uint32_t>(B + n + 1);
        make(B + n, 0, name.c_str(), role);
    }
    // Only the internal nodes may be absent here. Three lead nodes, for example, leave slot 8
    // empty and so give no network. The code below relies on this check when it dereferences the
    // body and junction nodes.
    for (const Slot& slot : slots)
        if (!slot.node && slot.code != internal1 && slot.code != internal2)
            return nullptr;

    // ---- links ----
    // A junction end names its junction by number; the node entries hold the
    // numbers in ascending order, not necessarily without gaps.
    auto slotOf = [&](std::uint32_t code, std::int32_t junction) -> Slot* {
        // Junction slots all carry code 0, so they are told apart by the number in their entry.
        // With entries numbered 1 and 3, junction 3 is found at slot B + 1.
        if (code == 0) {
            for (std::size_t n = 0; n < J; ++n)
                if (entries[n].junction == junction)
                    return &slots[B + n];
            return nullptr;
        }
        for (std::size_t i = 0; i < B; ++i)
            if (slots[i].code == code) {
                // The first link that names an internal node creates it, and later links reuse it.
                if (!slots[i].node && (code == internal1 || code == internal2))
                    slots[i].node = createNetworkNode(*assembly, code, code == internal1 ? "Internal 1" : "Internal 2");
                return slots[i].node ? &slots[i] : nullptr;
            }
        return nullptr;
    };
    const std::uint64_t links = getLinkCount();
    for (std::uint64_t i = 0; i < links; ++i) {
        NetworkLinkSpec link;
        network->getLinkAt(link, i);
        // The slot array no longer grows at this stage, so both pointers stay valid even if the
        // second lookup creates a node.
        Slot* from = slotOf(link.fromNode, link.fromJunction);
        Slot* to = slotOf(link.toNode, link.toJunction);
        // A link with an end that matches no node is left out, and the rest of the network is
        // still built.
        if (from && to)
            assembly->addLink(from->node, to->node, static_cast<double>(link.value), false, from->code, to->code);
    }

    // ---- junction powers ----
    for (std::size_t n = 0; n < J; ++n)
        attachJunctionPower(*slots[B + n].node, entries[n].power, copies);

    // ---- the body's blocks ----
    const float L = r.bodyLengthX0, W = r.bodyWidthY0;
    const float Lt = r.topCoreLengthX0, Wt = r.topCoreWidthY0;
    const float Lb = r.bottomCoreLengthX0, Wb = r.bottomCoreWidthY0;
    const float Ht = r.topLayerThicknessZ0, Hm = r.middleLayerThicknessZ0, Hb = r.bottomLayerThicknessZ0;
    // Margins that centre each core in the body: L = 10 and Lt = 6 give tx = 2. The face plates
    // reuse them as strip widths.
    const double tx = (static_cast<double>(L) - Lt) / 2.0, ty = (static_cast<double>(W) - Wt) / 2.0;
    const double bx = (static_cast<double>(L) - Lb) / 2.0, by = (static_cast<double>(W) - Wb) / 2.0;
    PRJNetworkNode& topOuter = *slots[0].node;
    PRJNetworkNode& topInner = *slots[1].node;
    PRJNetworkNode& bottomOuter = *slots[2].node;
    PRJNetworkNode& bottomInner = *slots[3].node;
    std::size_t shown = 0;
    // The record counts junctions from 1. With three junctions, 5 is limited to the last one,
    // index 2, and values below 1 show the first.
    if (J >= 2 && r.displayedJunction >= 1)
        shown = std::min<std::size_t>(static_cast<std::size_t>(r.displayedJunction), J) - 1;
    PRJNetworkNode& junction = *slots[B + shown].node;

    auto block = [&](PRJNetworkNode& node, const CGVector& at, double sx, double sy, double sz) {
        return createNodeCuboid(node, at, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz),
                                copies, fresh);
    };
    // Under a raised top the outer block ends at the middle layer and the core stands free above
    // it. Under a flat top the core lies inside the outer block, and the slightly smaller height
    // keeps their top faces from coinciding. The core is created after the layer that surrounds
    // it.
    if (!block(topOuter, CGVector(0.0, 0.0, Hb), L, W, g.raised ? Hm : Hm + Ht) ||
        !block(topInner, CGVector(tx, ty, static_cast<double>(Hb) + Hm), Lt, Wt, g.raised ? Ht : 0.999999f * Ht))
        return nullptr;
    PRJNetworkCuboid* bottom = block(bottomOuter, CGVector(0.0, 0.0, 0.0), L, W, Hb);
    if (!bottom)
        return nullptr;
    // The finish sits on the block as well as on the low plates added later, so both carry it
    // towards the standoff.
    if (underfill)
        bottom->attachAttribute(underfill, zLow);
    if (!block(bottomInner, CGVector(bx, by, 0.0), Lb, Wb, Hb) || !block(junction, CGVector(tx, ty, Hb), Lt, Wt, Hm))
        return nullptr;

    auto point = std::make_unique<PRJMonitorPoint>(monitorIdentity(), CGVector(0.0, 0.0, 0.0));
    // The centre of the junction layer: L = 10, W = 8, Hb = 0.2 and Hm = 0.4 give (5, 4, 0.4).
    point->translate(CGVector(L / 2.0, W / 2.0, Hb + Hm / 2.0));
    if (junction.addChild(point.get()))
        point.release();

    // ---- face plates ----
    const float h = g.raised ? Hm : Hm + Ht;
    // A plate is described by a full box, and direction and mode name the face of that box it
    // collapses onto. The same box can therefore serve two opposite faces.
    struct Plate {
        const char* name;
        PRJNetworkNode* node;
        CGVector at;
        double sx, sy, sz;
        int direction, mode;
        bool underfilled;
    };
    // Four strips frame each core without overlapping it. For L = 10, W = 8, Lt = 6 and Wt = 4,
    // strips 1 and 2 take x from 0 to 2 and 8 to 10 over the full width; strips 3 and 4 fill x
    // from 2 to 8 at y from 0 to 2 and 6 to 8.
    std::vector<Plate> plates = {
        {"Top Outer Top 1", &topOuter, CGVector(0.0, 0.0, Hb), tx, W, h, alongZ, highFace, false},
        {"Top Outer Top 2", &topOuter, CGVector(Lt + tx, 0.0, Hb), tx, W, h, alongZ, highFace, false},
        {"Top Outer Top 3", &topOuter, CGVector(tx, 0.0, Hb), Lt, ty, h, alongZ, highFace, false},
        {"Top Outer Top 4", &topOuter, CGVector(tx, Wt + ty, Hb), Lt, ty, h, alongZ, highFace, false},
        {"Top Inner Top 1", &topInner, CGVector(tx, ty, Hb), Lt, Wt, static_cast<double>(Hm) + Ht, alongZ, highFace,
         false},
        {"Bottom Outer Low 1", &bottomOuter, CGVector(0.0, 0.0, 0.0), bx, W, Hb, alongZ, lowFace, true},
        {"Bottom Outer Low 2", &bottomOuter, CGVector(Lb + bx, 0.0, 0.0), bx, W, Hb, alongZ, lowFace, true},
        {"Bottom Outer Low 3", &bottomOuter, CGVector(bx, 0.0, 0.0), Lb, by, Hb, alongZ, lowFace, true},
        {"Bottom Outer Low 4", &bottomOuter, CGVector(bx, Wb + by, 0.0), Lb, by, Hb, alongZ, lowFace, true},
        {"Bottom Inner Low 1", &bottomInner, CGVector(bx, by, 0.0), Lb, Wb, Hb, alongZ, lowFace, true},
    };
    // The lead nodes the lead plates go to.
    std::size_t side2 = 6, end1 = 6, end2 = 6;
    // Slot 6 is the default, so a single leadframe node takes all the lead plates. Two nodes split
    // them into side 1 and side 2, or into sides and ends when S is above 2.
    if (NL >= 2) {
        if (S > 2)
            end1 = 7;
        else
            side2 = 7;
    }
    if (NL == 4) {
        side2 = 8;
        end2 = 9;
    } else if (S == 4 && NL == 2) {
        // Four sides with two nodes: both side plates go to slot 6 and both end plates to slot 7.
        end2 = end1;
        side2 = 6;
    }
    const CGVector body(0.0, 0.0, Hb);
    if (S > 0) {
        plates.push_back({"Leads Side 1", slots[6].node, body, L, W, Hm, alongY, lowFace, false});
        plates.push_back({"Leads Side 2", slots[side2].node, body, L, W, Hm, alongY, highFace, false});
    }
    if (S > 2) {
        plates.push_back({"Leads End 1", slots[end1].node, body, L, W, Hm, alongX, lowFace, false});
        plates.push_back({"Leads End 2", slots[end2].node, body, L, W, Hm, alongX, highFace, false});
    }
    if (NS > 0) {
        const float fullHeight = g.raised ? Hb + Hm : Hb + Hm + Ht;
        // A plate that is not full starts above the middle layer. With Hb = 0.2, Hm = 0.4 and Ht =
        // 0.3 it covers z from 0.6 to 0.9, and a full one under a flat top covers 0 to 0.9.
        const float zX = g.xFull ? 0.0f : Hb + Hm, hX = g.xFull ? fullHeight : Ht;
        const float zY = g.yFull ? 0.0f : Hb + Hm, hY = g.yFull ? fullHeight : Ht;
        // With two side nodes the X faces belong to "Ends" and the Y faces to "Sides"; with one,
        // both targets are the same node.
        PRJNetworkNode* xTarget = slots[static_cast<std::size_t>(NS == 2 ? 7 + NL : 6 + NL)].node;
        PRJNetworkNode* yTarget = slots[static_cast<std::size_t>(6 + NL)].node;
        if (g.xPlates) {
            plates.push_back({"Low X", xTarget, CGVector(0.0, 0.0, zX), L, W, hX, alongX, lowFace, false});
            plates.push_back({"High X", xTarget, CGVector(0.0, 0.0, zX), L, W, hX, alongX, highFace, false});
        }
        if (g.lowY)
            plates.push_back({"Low Y", yTarget, CGVector(0.0, 0.0, zY), L, W, hY, alongY, lowFace, false});
        if (g.highY)
            plates.push_back({"High Y", yTarget, CGVector(0.0, 0.0, zY), L, W, hY, alongY, highFace, false});
    }
    for (const Plate& p : plates) {
        PRJNetworkCuboid* plate =
            p.node ? createNamedNodeCuboid(*p.node, p.name, p.at, static_cast<float>(p.sx), static_cast<float>(p.sy),
                                           static_cast<float>(p.sz), p.direction, p.mode, copies, fresh)
                   : nullptr;
        // One missing plate gives up the whole network, since its node would lack part of its
        // contact with the surroundings.
        if (!plate)
            return nullptr;
        if (p.underfilled && underfill)
            plate->attachAttribute(underfill, zLow);
    }

    // Set only once nothing can fail any more, so a failed build leaves the member untouched for
    // the caller to deal with.
    networkAssembly = assembly;
    return result.release();
}
