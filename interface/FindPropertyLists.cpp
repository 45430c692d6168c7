/*
 * Maps a node kind to the code that builds its find criteria, and looks up the caption of a single
 * criterion. Two constant tables pair kinds with builder functions; build scans the one it is
 * given and runs the matching row, which fills the caller's list. The name functions take the same
 * path into a temporary list, copy the caption out with nameFrom and let OwnedList delete the
 * properties. No state is kept between calls, so a name look-up builds its whole list afresh.
 */
#include "interface/FindPropertyLists.h"

#include "datasets/attribute/AmbientDataSet.h"
#include "datasets/attribute/FluidDataSet.h"
#include "datasets/attribute/GridConstraintDataSet.h"
#include "datasets/attribute/MaterialDataSet.h"
#include "datasets/attribute/OccupancyDataSet.h"
#include "datasets/attribute/RadiationDataSet.h"
#include "datasets/attribute/ResistanceDataSet.h"
#include "datasets/attribute/SourceDataSet.h"
#include "datasets/attribute/SurfaceDataSet.h"
#include "datasets/attribute/SurfaceExchangeDataSet.h"
#include "datasets/attribute/ThermalDataSet.h"
#include "datasets/compact/CompactComponentDataSet.h"
#include "datasets/object/CoolerDataSet.h"
#include "datasets/object/CutoutDataSet.h"
#include "datasets/object/CylinderDataSet.h"
#include "datasets/object/EnclosureDataSet.h"
#include "datasets/object/ExtractDataSet.h"
#include "datasets/object/FanDataSet.h"
#include "datasets/object/FixedFlowDataSet.h"
#include "datasets/object/GenObjSizeDataSet.h"
#include "datasets/object/HeatPipeDataSet.h"
#include "datasets/object/HeatSinkDataSet.h"
#include "datasets/object/HoleDataSet.h"
#include "datasets/object/HoledCuboidDataSet.h"
#include "datasets/object/InitialSubDomainDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "datasets/object/ModelSetupDataSet.h"
#include "datasets/object/MonitorPointDataSet.h"
#include "datasets/object/PerforatedPlateDataSet.h"
#include "datasets/object/RackDataSet.h"
#include "datasets/object/RecirculationDataSet.h"
#include "datasets/object/ResistanceObjectDataSet.h"
#include "datasets/object/SlopingBlockDataSet.h"
#include "datasets/object/SourceCuboidDataSet.h"
#include "datasets/object/SquareDiffuserDataSet.h"
#include "datasets/object/SupplyDataSet.h"
#include "datasets/object/TECDataSet.h"
#include "datasets/pcb/PCBComponentDataSet.h"
#include "datasets/pcb/PCBDataSet.h"
#include "datasets/transient/TransientAttributeDataSet.h"
#include "properties/Property.h"

#include <memory>

namespace qarcoreinterface {

namespace {

using List = std::vector<qardata::Property*>;
using Builder = void (*)(List&, AttributeNotifierInterface*);

// Builders that take no notifier get a wrapper, so every kind sits in one
// table of the same shape.
template <void (*F)(List&)>
void withoutNotifier(List& list, AttributeNotifierInterface*) {
    // F is a template argument and not a captured value, so each use yields a plain function whose
    // address fits Builder and can stand in a constexpr table. The notifier is dropped here.
    F(list);
}

// The kind is held as a plain unsigned so that attribute and geometry kinds, which are separate
// enumerations, can share one row type and one search. A number is therefore only meaningful
// together with the table it is looked up in.
struct KindBuilder {
    unsigned kind;
    Builder build;
};

using namespace qardata;

// Rows are matched by their kind and not by position, so their order is free. A kind should have
// one row only, because the search stops at the first match and a second row would never run.
constexpr KindBuilder kAttributeBuilders[] = {
    {attributeAmbient, &AmbientDataSet::getFindPropertyList},
    {attributeFluid, &FluidDataSet::getFindPropertyList},
    {attributeGridConstraint, &withoutNotifier<&GridConstraintDataSet::getFindPropertyList>},
    {attributeMaterial, &withoutNotifier<&MaterialDataSet::getFindPropertyList>},
    {attributeOccupancy, &withoutNotifier<&OccupancyDataSet::getFindPropertyList>},
    {attributeRadiation, &withoutNotifier<&RadiationDataSet::getFindPropertyList>},
    {attributeResistance, &ResistanceDataSet::getFindPropertyList},
    {attributeSource, &SourceDataSet::getFindPropertyList},
    {attributeSurface, &withoutNotifier<&SurfaceDataSet::getFindPropertyList>},
    {attributeSurfaceExchange, &withoutNotifier<&SurfaceExchangeDataSet::getFindPropertyList>},
    {attributeThermal, &withoutNotifier<&ThermalDataSet::getFindPropertyList>},
    {attributeTransient, &withoutNotifier<&TransientAttributeDataSet::getFindPropertyList>},
};

// Some kinds share a builder: cuboid and block with holes both use HoledCuboidDataSet, system and
// cutout both use CutoutDataSet. Kinds without a row, such as assembly, prism or tet, get no
// criteria from this table.
constexpr KindBuilder kGeometryBuilders[] = {
    {geometryBlockWithHoles, &withoutNotifier<&HoledCuboidDataSet::getFindPropertyList>},
    {geometryCompactComponent, &CompactComponentDataSet::getFindPropertyList},
    {geometryCooler, &CoolerDataSet::getFindPropertyList},
    {geometryCuboid, &withoutNotifier<&HoledCuboidDataSet::getFindPropertyList>},
    {geometryCutout, &CutoutDataSet::getFindPropertyList},
    {geometryCylinder, &withoutNotifier<&CylinderDataSet::getFindPropertyList>},
    {geometryDie, &withoutNotifier<&GenObjSizeDataSet::getFindPropertyList>},
    {geometryEnclosure, &withoutNotifier<&EnclosureDataSet::getFindPropertyList>},
    {geometryExtract, &withoutNotifier<&ExtractDataSet::getFindPropertyList>},
    {geometryFan, &FanDataSet::getFindPropertyList},
    {geometryFixedFlow, &FixedFlowDataSet::getFindPropertyList},
    {geometryHeatPipe, &withoutNotifier<&HeatPipeDataSet::getFindPropertyList>},
    {geometryHeatSink, &withoutNotifier<&HeatSinkDataSet::getFindPropertyList>},
    {geometryHole, &HoleDataSet::getFindPropertyList},
    {geometryMonitorPoint, &withoutNotifier<&MonitorPointDataSet::getFindPropertyList>},
    {geometryPcb, &PCBDataSet::getFindPropertyList},
    {geometryPcbComponent, &PCBComponentDataSet::getFindPropertyList},
    {geometryPerforatedPlate, &PerforatedPlateDataSet::getFindPropertyList},
    {geometryRack, &RackDataSet::getFindPropertyList},
    {geometryRecirculation, &RecirculationDataSet::getFindPropertyList},
    {geometryResistance, &withoutNotifier<&ResistanceObjectDataSet::getFindPropertyList>},
    {geometrySlopingBlock, &withoutNotifier<&SlopingBlockDataSet::getFindPropertyList>},
    {geometrySource, &withoutNotifier<&SourceCuboidDataSet::getFindPropertyList>},
    {geometrySquareDiffuser, &SquareDiffuserDataSet::getFindPropertyList},
    {geometrySupply, &withoutNotifier<&SupplyDataSet::getFindPropertyList>},
    {geometrySystem, &CutoutDataSet::getFindPropertyList},
    {geometryTec, &TECDataSet::getFindPropertyList},
    {geometryInitialSubdomain, &withoutNotifier<&InitialSubDomainDataSet::getFindPropertyList>},
};

// N is deduced from the array, so the loop bound follows the table when rows are added: 12 for the
// attributes, 28 for the geometry. With no matching row the loop runs out and the list stays as it
// was.
template <std::size_t N>
void build(const KindBuilder (&table)[N], unsigned kind, List& list, AttributeNotifierInterface* notifier) {
    for (const KindBuilder& row : table)
        if (row.kind == kind) {
            // The builder gets the caller's own list, so ownership of what it adds lies with
            // whoever holds that list.
            row.build(list, notifier);
            return;
        }
}

// Owns the properties of a local list, so a builder that throws leaves
// nothing behind either.
struct OwnedList {
    // Filled directly by the list functions, so a property is covered by the destructor from the
    // moment it is in the list.
    List items;
    OwnedList() = default;
    // A copy would hold the same pointers, and the two destructors would delete each property
    // twice.
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    ~OwnedList() {
        // Null entries need no test, as deleting a null pointer does nothing.
        for (qardata::Property* p : items)
            delete p;
    }
};

// Stops at the first property with the id, so list order decides when two share one. Null entries
// are skipped, and without a match info is not touched, which lets a caller preset a fallback
// text.
void nameFrom(const List& list, unsigned id, PropertyNamingInfo& info) {
    for (const qardata::Property* p : list)
        if (p && p->getId() == id) {
            // Both texts are copied into the record's own strings, so they remain valid after the
            // list and its properties are deleted.
            info.name = p->getName();
            info.secondName = p->getSecondName();
            return;
        }
}

} // namespace

// The type converts to unsigned for the search, so a number outside the enumeration simply matches
// no row.
void getAttributePropertyList(List& list, GuiAttributeInterfaceType type, AttributeNotifierInterface* notifier) {
    build(kAttributeBuilders, type, list, notifier);
}

// Gives the kind's own criteria only; the common location criteria are not part of this list and
// are added separately in getGeometryPropertyListName.
void getGeometryPropertyList(List& list, GuiGeometryNodeInterfaceType type, AttributeNotifierInterface* notifier) {
    build(kGeometryBuilders, type, list, notifier);
}

void getAttributePropertyListName(PropertyNamingInfo& info, GuiAttributeInterfaceType type, unsigned id,
                                  AttributeNotifierInterface* notifier) {
    OwnedList local;
    getAttributePropertyList(local.items, type, notifier);
    // The names must be read before the function returns, since local deletes the properties on
    // the way out.
    nameFrom(local.items, id, info);
}

void getGeometryPropertyListName(PropertyNamingInfo& info, GuiGeometryNodeInterfaceType type, unsigned id,
                                 AttributeNotifierInterface* notifier) {
    OwnedList local;
    getGeometryPropertyList(local.items, type, notifier);
    // Appended after the kind's own criteria so that those win in nameFrom when an id occurs in
    // both. A kind without a row, such as assembly, still reaches this step and can be asked for
    // the common ids.
    LocationDataSet::buildFindPropertyList(local.items, notifier);
    nameFrom(local.items, id, info);
}

void getModelSetupPropertyListName(PropertyNamingInfo& info, unsigned id) {
    OwnedList local;
    // The model set-up has one fixed list, so there is no kind to look up and no table involved.
    ModelSetupDataSet::getFindPropertyList(local.items);
    nameFrom(local.items, id, info);
}

} // namespace qarcoreinterface
