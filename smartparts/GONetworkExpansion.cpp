/*
 * Turns the part into child objects on demand and builds a separate copy for the solver. expand()
 * creates the network, adds a clone of it as the first child, prepares the shared attributes, then
 * lets one of three builders add the region cuboids by model and package type. The builders also
 * set junctionPosition, which the monitor point needs, so the point comes after them. Unless
 * conversion is forbidden, expand() also builds the converted network, which the part owns without
 * counting it as a child. buildAssembly() needs an expanded part and hands its result to the
 * caller as raw pointers.
 */
#include "smartparts/GONetwork.h"

#include "smartparts/PRJNetwork.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "core/ReferenceIdentity.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJSolidCuboid.h"
#include "smartparts/GONetworkBuild.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int surfaceKind = 3;
using gonetworkbuild::fluidResistanceOffset;
using gonetworkbuild::insulatingResistance;
using gonetworkbuild::solidResistanceOffset;

// Node indices of the compact network that the region cuboids stand for.
enum NodeIndex : std::uint32_t {
    junctionNode = 0,
    topInnerNode = 1,
    bottomInnerNode = 2,
    topOuterNode = 3,
    bottomOuterNode = 4,
    leadsSide1Node = 9,
    leadsEnd1Node = 10,
    leadsSide2Node = 11,
    leadsEnd2Node = 12,
    connectSide1Node = 13,
    connectEnd1Node = 14,
    connectSide2Node = 15,
    connectEnd2Node = 16,
};

} // namespace

// ---------------------------------------------------------------------------
// Cuboid builders: the order of creation is the order of the children after
// the network copy, a core after the layer that holds it.

std::uint32_t GONetwork::buildTwoResistorCuboids(const PRJNetwork& copy)
{
    if (!createRegionCuboid(20, "Junction", copy.getNodeCode(junctionNode)))
        return 0;
    // The junction sits at the centre of the footprint and at half the bottom thickness: a 10 by 8
    // body with a bottom of 2 gives (5, 4, 1).
    junctionPosition[0] = record.bodyLengthX0 / 2.0;
    junctionPosition[1] = record.bodyWidthY0 / 2.0;
    junctionPosition[2] = record.twoRBottomThickness / 2.0;
    if (!createRegionCuboid(19, "Top", copy.getNodeCode(topInnerNode)))
        return 0;
    if (!createRegionCuboid(21, "PCB Contact", 0))
        return 0;
    return 1;
}

bool GONetwork::buildBodyCuboids(const PRJNetwork& copy)
{
    if (!createRegionCuboid(6, "Bottom Outer", copy.getNodeCode(bottomOuterNode)) ||
        !createRegionCuboid(3, "Bottom Inner", copy.getNodeCode(bottomInnerNode)) ||
        !createRegionCuboid(4, "Top Outer 1", copy.getNodeCode(topOuterNode)) ||
        !createRegionCuboid(1, "Junction", copy.getNodeCode(junctionNode)))
        return false;
    junctionPosition[0] = getRegionX(1) + record.topCoreLengthX0 / 2.0;
    junctionPosition[1] = getRegionY(1) + record.topCoreWidthY0 / 2.0;
    // Region 1 rests on the bottom layer, so a layer of 0.2 and a region height of 0.4 put the
    // junction at z = 0.4.
    junctionPosition[2] = record.bottomLayerThicknessZ0 + getRegionHeight(1) / 2.0;
    return true;
}

bool GONetwork::buildTopCuboids(const PRJNetwork& copy)
{
    // The short circuit limits the second outer block to topStyle 0; for other styles it is left
    // out and this is no failure.
    if (record.topStyle == 0 && !createRegionCuboid(5, "Top Outer 2", copy.getNodeCode(topOuterNode)))
        return false;
    return createRegionCuboid(2, "Top Inner", copy.getNodeCode(topInnerNode)) != nullptr;
}

std::uint32_t GONetwork::buildArrayAreaCuboids(const PRJNetwork& copy)
{
    if (!buildBodyCuboids(copy) || !buildTopCuboids(copy))
        return 0;
    struct Plate {
        std::int32_t kind;
        const char* name;
    };
    static const Plate full[] = {{16, "Standoff"}};
    static const Plate split[] = {{16, "Standoff Outer"}, {17, "Standoff Inner"}};
    static const Plate both[] = {{16, "Standoff Outer"}, {17, "Standoff Middle"}, {18, "Standoff Inner"}};
    const Plate* plates = nullptr;
    std::size_t count = 0;
    // The coverage decides into how many standoff plates the area is split. A value outside 0 to 3
    // leaves count at 0, and the build still succeeds.
    switch (record.ballPinsCoverage) {
    case 0: plates = full; count = 1; break;
    case 1:
    case 2: plates = split; count = 2; break;
    case 3: plates = both; count = 3; break;
    default: break;
    }
    // A plate without thickness is skipped. Only a cuboid that was wanted and could not be created
    // fails the build.
    for (std::size_t i = 0; i < count; ++i)
        if (getEquivalentThickness(plates[i].kind) > 0.0 && !createRegionCuboid(plates[i].kind, plates[i].name, 0))
            return 0;
    return 1;
}

std::uint32_t GONetwork::buildPeripheralCuboids(const PRJNetwork& copy)
{
    if (!buildBodyCuboids(copy))
        return 0;
    if (!createRegionCuboid(11, "Lead Connect Side", copy.getNodeCode(connectSide1Node)) ||
        !createRegionCuboid(7, "Leads Side", copy.getNodeCode(leadsSide1Node)) ||
        !createRegionCuboid(23, "Foot Connect Side 1", 0))
        return 0;
    const std::int32_t leads = record.leadsInterconnect;
    // Values 0 to 3 have leads on a second side, and 0 and 1 on the two ends as well; other values
    // keep the first side only. Each chain stops at the first cuboid that cannot be made, and
    // expand() then clears what was already added.
    if (leads >= 0 && leads <= 3)
        if (!createRegionCuboid(12, "Lead Connect Side", copy.getNodeCode(connectSide2Node)) ||
            !createRegionCuboid(8, "Leads Side", copy.getNodeCode(leadsSide2Node)) ||
            !createRegionCuboid(25, "Foot Connect Side 2", 0))
            return 0;
    if (leads == 0 || leads == 1)
        if (!createRegionCuboid(13, "Leads Connect End", copy.getNodeCode(connectEnd1Node)) ||
            !createRegionCuboid(14, "Leads Connect End", copy.getNodeCode(connectEnd2Node)) ||
            !createRegionCuboid(9, "Leads End", copy.getNodeCode(leadsEnd1Node)) ||
            !createRegionCuboid(10, "Leads End", copy.getNodeCode(leadsEnd2Node)) ||
            !createRegionCuboid(22, "Foot Connect End 1", 0) || !createRegionCuboid(24, "Foot Connect End 2", 0))
            return 0;
    if (!buildTopCuboids(copy))
        return 0;
    // The standoff needs both a thickness and a fill material; without either one it is left out
    // and the build goes on.
    if (record.standoffThickness > 0.0f && getFillMaterial() && !createRegionCuboid(15, "Standoff", 0))
        return 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Expansion

void GONetwork::installSharedAttributes()
{
    // All four slots are reset first, so an insulating copy from an earlier expansion does not
    // outlive the finish it was made from.
    for (std::shared_ptr<PRJSurfaceP>& finish : sideSurfaceFinish)
        finish = getCompactComponentSurfaceFinish();
    // A side with a finish of its own gets an insulating copy of it.
    static const int sides[4] = {2, 1, 4, 3};
    // Slot i takes its finish from side sides[i], so slot 0 reads side 2 and slot 1 reads side 1.
    // Keep the table in step with whatever reads sideSurfaceFinish.
    for (int i = 0; i < 4; ++i) {
        const auto* own = dynamic_cast<const PRJSurfaceP*>(getAttribute(surfaceKind, sides[i]));
        if (!own)
            continue;
        // The two resistances are changed in a local record, so the part's own finish keeps its
        // values while the copy keeps the other fields of the original.
        PRJSurfaceP::Record surface;
        own->getRecord(surface);
        surface.setFloat(fluidResistanceOffset, insulatingResistance);
        surface.setFloat(solidResistanceOffset, insulatingResistance);
        sideSurfaceFinish[i] = std::make_shared<PRJSurfaceP>(surface);
    }
    sharedMaterial = getCompactComponentMaterial();
    if (record.radiationOn != 0)
        sharedRadiation = getCompactComponentRadiation();
}

// Returns 1 when the part is expanded, whether just now or earlier, and 0 on failure. The failure
// paths after the validity check clear the children again, so a half-built part is never marked as
// expanded.
int GONetwork::expand()
{
    if (isExpanded())
        return 1;
    clearPrimitives();
    // A part whose package fails its check has no primitives.
    if (isValid() != 1)
        return 0;
    try {
        if (createNetwork() == 0 || !network) {
            clearPrimitives();
            return 0;
        }
        std::unique_ptr<PRJTransfObj> made(network->clone());
        auto* copy = dynamic_cast<PRJNetwork*>(made.get());
        if (!copy || !addChild(copy)) {
            clearPrimitives();
            return 0;
        }
        // The part owns the clone once addChild() has accepted it; without this release it would
        // be deleted twice. Until then the pointer frees it on each early return.
        made.release();
        installSharedAttributes();

        std::uint32_t built = 0;
        if (record.modelType == 0)
            built = buildTwoResistorCuboids(*copy);
        else if (record.packageType == 0)
            built = buildArrayAreaCuboids(*copy);
        else
            built = buildPeripheralCuboids(*copy);

        // The network the solver and the gridding see in the part's place,
        // numbered as the part: it hangs under the part without being one
        // of its primitives.
        if (conversionSetting() != Conversion::Forbidden) {
            NetworkAttributeCopies copies;
            PRJTransfObj* made = record.modelType == 0 ? buildTwoResistorNetwork(copies, false)
                                                       : buildGeneralNetwork(copies, false);
            // A network still held is destroyed here, before the next line replaces the attributes
            // it may be attached to.
            builtNetwork.reset(made);
            builtAttributes = copies.release();
            // The general builder sets networkAssembly only as its last step, so after a failure
            // the pointer could still name the network just destroyed.
            if (!made)
                networkAssembly = nullptr;
        }
        // The network assembly inside an outer assembly keeps that as its
        // parent: the outer one hangs under the part.
        if (builtNetwork)
            builtNetwork->setParent(this);

        ReferenceIdentity identity;
        std::strncpy(identity.name, getName(), ReferenceIdentity::nameSize - 1);
        const CGVector at(junctionPosition[0], junctionPosition[1], junctionPosition[2]);
        auto point = std::make_unique<PRJMonitorPoint>(identity, at);
        // A point that is refused stays with its unique_ptr and is freed; the expansion carries on
        // without it.
        if (addChild(point.get()))
            point.release();

        // A failed cuboid builder is acted on only here, and clearing then takes the network copy
        // and the monitor point away as well.
        if (built == 0) {
            clearPrimitives();
            return 0;
        }
    } catch (const std::bad_alloc&) {
        clearPrimitives();
        return 0;
    }
    setExpanded(1);
    return 1;
}

// ---------------------------------------------------------------------------
// The part for the solver

void GONetwork::buildAssembly(AssemblyConversion& result)
{
    // The result is emptied first, so a part that cannot be expanded returns no assembly and no
    // attributes.
    result = AssemblyConversion();
    if (expand() == 0 || expand() == 0)
        return;
    // The expanded part keeps its own network; the solver's copy is built
    // beside it.
    PRJNetworkAssembly* kept = networkAssembly;
    std::unique_ptr<PRJAssembly> assembly;
    std::unique_ptr<PRJTransfObj> made;
    NetworkAttributeCopies copies;
    try {
        assembly = std::make_unique<PRJAssembly>(qarserial());
        assembly->setName(getName());
        made.reset(record.modelType != 0 ? buildGeneralNetwork(copies, true) : buildTwoResistorNetwork(copies, true));
    } catch (const std::bad_alloc&) {
        made.reset();
    }
    // The builders point networkAssembly at the network they have just made. That one leaves with
    // the result, so the part must go back to its own.
    networkAssembly = kept;
    if (made)
        transferGridSettings(*made);
    if (assembly && made && assembly->addChild(made.get())) {
        made.release();
        // Ownership of each attribute copy passes to the result together with the assembly whose
        // objects use them.
        for (std::unique_ptr<PRJProperty>& attribute : copies.release())
            result.attributes.push_back(attribute.release());
        result.count = static_cast<std::uint32_t>(result.attributes.size());
        result.assembly = assembly.release();
        return;
    }
    // Objects first: they hold the attributes through their attachments.
    made.reset();
    copies.release();
    clearPrimitives();
    // On failure the caller still receives the named assembly without a network and with a count
    // of 0, or null if the assembly itself could not be allocated.
    result.assembly = assembly.release();
}

void GONetwork::onTransformChanged()
{
    GOGenericObject::onTransformChanged();
    // The expanded network was placed where the part stood then, in global
    // terms: it moves with the part.
    if (builtNetwork) {
        // The reset comes first because the cumulative transform is the whole placement; applied
        // on top of the old one, successive moves would add up.
        builtNetwork->resetTransform();
        builtNetwork->transform(getCumulativeTransform());
    }
}
