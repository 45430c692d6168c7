/*
 * Translates between positions in a choice list and node or attribute kinds, in both directions.
 * The public functions ask which product is running and hand over to that product's variant, which
 * works on a constant table through the shared templates. An array position is the choice index
 * itself, so reading is a bounds-checked access and the reverse is a linear search. Geometry falls
 * back to cuboid when there is no match, attributes to a value that names no item.
 */
#include "interface/FindTypeInterface.h"

#include "interface/GuiCommonFindInterfaceManager.h"

#include <cstddef>

namespace qarcoreinterface {

namespace {

using G = GuiGeometryNodeInterfaceType;
using A = GuiAttributeInterfaceType;

// The order of each product's "geometryType" choice list.
constexpr G kVentilationGeometry[] = {
    geometryAssembly,      geometryBlockWithHoles, geometryCooler,         geometryCuboid,
    geometryCutout,        geometryCylinder,       geometryEnclosure,      geometryExtract,
    geometryFan,           geometryFixedFlow,      geometryHole,           geometryInvertedTet,
    geometryMonitorPoint,  geometryPerforatedPlate, geometryPrism,         geometryRack,
    geometryRecirculation, geometryResistance,     geometrySlopingBlock,   geometrySource,
    geometrySquareDiffuser, geometrySupply,        geometryTet,            geometryVolumeRegion};

// The position is the index, so inserting an entry renumbers those behind it. The same kind has
// different numbers in the two lists: cuboid is 3 in the ventilation list and 5 here.
constexpr G kThermalGeometry[] = {
    geometryAssembly,        geometryBlockWithHoles, geometryCompactComponent, geometryPcbComponent,
    geometryCooler,          geometryCuboid,         geometryCutout,           geometryCylinder,
    geometryDie,             geometryEnclosure,      geometryExtract,          geometryFan,
    geometryFixedFlow,       geometryHeatPipe,       geometryHeatSink,         geometryHole,
    geometryInvertedTet,     geometryMonitorPoint,   geometryNetworkAssembly,  geometryNetworkCuboid,
    geometryNetworkNode,     geometryPcb,            geometryPerforatedPlate,  geometryPowerMap,
    geometryPowerMapLayer,   geometryPowerMapVia,    geometryPrism,            geometryRack,
    geometryRecirculation,   geometryResistance,     geometrySlopingBlock,     geometrySource,
    geometrySupply,          geometryTec,            geometryTet,              geometryVolumeRegion};

// Twelve kinds, with indices 0 to 11.
constexpr A kVentilationAttributes[] = {
    attributeAmbient,   attributeFluid,   attributeGridConstraint, attributeMaterial,
    attributeOccupancy, attributeRadiation, attributeResistance,   attributeSource,
    attributeSurface,   attributeSurfaceExchange, attributeThermal, attributeTransient};

// Occupancy is absent, so the kinds after it move down by one: radiation is 5 in the ventilation
// list and 4 here.
constexpr A kThermalAttributes[] = {
    attributeAmbient,  attributeFluid,  attributeGridConstraint, attributeMaterial,
    attributeRadiation, attributeResistance, attributeSource,     attributeSurface,
    attributeSurfaceExchange, attributeThermal, attributeTransient};

template <typename T, std::size_t N>
constexpr unsigned countOf(const T (&)[N]) {
    return static_cast<unsigned>(N);
}

// The caller chooses what a failed search returns, because geometry and attributes need different
// answers.
template <typename T, std::size_t N>
unsigned indexOf(const T (&table)[N], T value, unsigned missing) {
    for (unsigned i = 0; i < N; ++i)
        if (table[i] == value)
            return i;
    return missing;
}

template <std::size_t N>
G geometryAt(const G (&table)[N], unsigned index) {
    // The index is unsigned, so one comparison covers the whole range. In the ventilation list of
    // 24 entries, index 23 gives the volume region and 24 gives cuboid.
    return index < N ? table[index] : geometryCuboid;
}

template <std::size_t N>
unsigned geometryIndex(const G (&table)[N], G type) {
    // Neither table lists the root assembly, so it has to be replaced before the search or it
    // would come out as cuboid.
    if (type == geometryRootAssembly)
        type = geometryAssembly;
    // The inner search finds cuboid's own index and serves as the fallback. A heat sink looked up
    // in the ventilation list thus gives 3. The 0 would only count for a table without cuboid.
    return indexOf(table, type, indexOf(table, geometryCuboid, 0u));
}

template <std::size_t N>
A attributeAt(const A (&table)[N], unsigned index) {
    return index < N ? table[index] : static_cast<A>(kNoInterfaceType);
}

} // namespace

// The product is asked on each call, so an index is only meaningful under the product it was
// obtained with.
GuiGeometryNodeInterfaceType FindGeomTypeInterface::getGeometryType(unsigned index) {
    return GuiCommonFindInterfaceManager::isCalvane() ? getCalvaneGeometryType(index) : getBrisaneGeometryType(index);
}

unsigned FindGeomTypeInterface::getGeomTypeEnumValue(GuiGeometryNodeInterfaceType type) {
    return GuiCommonFindInterfaceManager::isCalvane() ? getCalvaneGeomTypeEnumValue(type)
                                                      : getBrisaneGeomTypeEnumValue(type);
}

G FindGeomTypeInterface::getBrisaneGeometryType(unsigned index) { return geometryAt(kVentilationGeometry, index); }
G FindGeomTypeInterface::getCalvaneGeometryType(unsigned index) { return geometryAt(kThermalGeometry, index); }
unsigned FindGeomTypeInterface::getBrisaneGeomTypeEnumValue(G type) { return geometryIndex(kVentilationGeometry, type); }
unsigned FindGeomTypeInterface::getCalvaneGeomTypeEnumValue(G type) { return geometryIndex(kThermalGeometry, type); }

GuiAttributeInterfaceType FindAttTypeInterface::getAttributeType(unsigned index) {
    return GuiCommonFindInterfaceManager::isCalvane() ? getCalvaneAttributeType(index)
                                                      : getBrisaneAttributeType(index);
}

unsigned FindAttTypeInterface::getAttTypeEnumValue(GuiAttributeInterfaceType type) {
    return GuiCommonFindInterfaceManager::isCalvane() ? getCalvaneAttTypeEnumValue(type)
                                                      : getBrisaneAttTypeEnumValue(type);
}

A FindAttTypeInterface::getBrisaneAttributeType(unsigned index) { return attributeAt(kVentilationAttributes, index); }
A FindAttTypeInterface::getCalvaneAttributeType(unsigned index) { return attributeAt(kThermalAttributes, index); }
unsigned FindAttTypeInterface::getBrisaneAttTypeEnumValue(A type) {
    return indexOf(kVentilationAttributes, type, countOf(kVentilationAttributes));
}
unsigned FindAttTypeInterface::getCalvaneAttTypeEnumValue(A type) {
    // The count lies one past the last index. Occupancy gives 11 here, and passing 11 back to
    // getCalvaneAttributeType gives kNoInterfaceType, so the round trip does not turn it into
    // another kind.
    return indexOf(kThermalAttributes, type, countOf(kThermalAttributes));
}

} // namespace qarcoreinterface
