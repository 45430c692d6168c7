#ifndef QARCORE_INTERFACE_GUIINTERFACETYPES_H
#define QARCORE_INTERFACE_GUIINTERFACETYPES_H

#include <cstdint>
#include <string>

namespace qarcoreinterface {

// The model's own codes as the interface receives them: the attribute-type
// code every attribute reports and the object-type code every placeable
// object reports.
using PropertyType = std::uint32_t;
using GeomType = std::uint32_t;

// The interface's codes of attribute kinds, in the alphabetical order of
// their names (the model numbers them otherwise).
enum GuiAttributeInterfaceType : std::uint32_t {
    attributeAmbient = 0,
    attributeFluid = 1,
    attributeGridConstraint = 2,
    attributeMaterial = 3,
    attributeOccupancy = 4,
    attributeRadiation = 5,
    attributeResistance = 6,
    attributeSource = 7,
    attributeSurface = 8,
    attributeSurfaceExchange = 9,
    attributeThermal = 10,
    attributeTransient = 11,
};
constexpr std::uint32_t kGuiAttributeInterfaceTypeCount = 12;

// The interface's codes of geometry node kinds.
enum GuiGeometryNodeInterfaceType : std::uint32_t {
    geometryAssembly = 0,
    geometryBlockWithHoles,
    geometryCompactComponent,
    geometryCooler,
    geometryCuboid,
    geometryCutout,
    geometryCylinder,
    geometryDie,
    geometryEnclosure,
    geometryExtract,
    geometryFan,
    geometryFixedFlow,
    geometryHeatPipe,
    geometryHeatSink,
    geometryHole,
    geometryInvertedTet,
    geometryMonitorPoint,
    geometryNetworkAssembly,
    geometryNetworkCuboid,
    geometryNetworkNode,
    geometryPcb,
    geometryPcbComponent,
    geometryPerforatedPlate,
    geometryPrism,
    geometryRack,
    geometryRecirculation,
    geometryResistance,
    geometryRootAssembly,
    geometrySlopingBlock,
    geometrySource,
    geometrySquareDiffuser,
    geometrySupply,
    geometrySystemGrid,
    geometrySystem,
    geometryTec,
    geometryTet,
    geometryPowerMap,
    geometryPowerMapLayer,
    geometryPowerMapVia,
    geometryUnimplementedAssembly,
    geometryUnimplementedObject,
    geometryVolumeRegion,
    geometryInitialSubdomain,
};
constexpr std::uint32_t kGuiGeometryNodeInterfaceTypeCount = 43;

// The interface's codes of group kinds.
enum GuiGroupInterfaceType : std::uint32_t {
    groupColdAisleGroup = 0,
    groupColdAisleSubGroup = 1,
    groupHotAisleGroup = 2,
    groupHotAisleSubGroup = 3,
    groupCoolerGroup = 4,
};
constexpr std::uint32_t kGuiGroupInterfaceTypeCount = 5;

// What the conversions and name look-ups answer for a code or name that has
// no partner; no enumeration uses it as a value.
constexpr std::uint32_t kNoInterfaceType = 9999;

// Model attribute code to interface kind; kNoInterfaceType for codes
// without one (the time function, 0, 1000 ...).
GuiAttributeInterfaceType oldAttributeTypeToNew(PropertyType type);
// Interface kind to model attribute code; 0 past the last kind.
PropertyType newAttributeTypeToOld(GuiAttributeInterfaceType type);
// The kind's name; "" for a value outside the enumeration.
std::string getGuiAttributeInterfaceTypeName(GuiAttributeInterfaceType type);
// The kind whose name is exactly this text; kNoInterfaceType when none is.
GuiAttributeInterfaceType getGuiAttributeInterfaceType(const std::string& name);

// Model object code to node kind; unimplementedObject for codes without one.
GuiGeometryNodeInterfaceType oldGeomTypeToNew(GeomType type);
// Node kind to model object code; 0 for the kinds without an object of
// their own and past the last kind.
GeomType newGeomTypeToOld(GuiGeometryNodeInterfaceType type);
std::string getGuiGeometryNodeInterfaceTypeName(GuiGeometryNodeInterfaceType type);
GuiGeometryNodeInterfaceType getGuiGeometryNodeInterfaceType(const std::string& name);

// The group kind of the group attachments (0 to 4) to the interface's kind;
// kNoInterfaceType for kinds above 4.
GuiGroupInterfaceType oldGroupTypeToNew(unsigned int groupKind);
std::string getGuiGroupInterfaceTypeName(GuiGroupInterfaceType type);
GuiGroupInterfaceType getGuiGroupInterfaceType(const std::string& name);

namespace testing {
// The number of entries each name table holds now (0 before its first
// look-up), for tests of the first-use fill.
std::size_t attributeTypeNameCount();
std::size_t geometryNodeTypeNameCount();
std::size_t groupTypeNameCount();
} // namespace testing

} // namespace qarcoreinterface

#endif
