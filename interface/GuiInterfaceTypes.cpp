/*
 * Translates between the model's numeric codes, the interface's own kind values and their text
 * names. Three constant row tables, indexed by kind value, feed it all: code conversions scan or
 * index them directly, while name look-ups go through maps filled from the same rows. A new kind
 * needs its enumerator, the raised count and its row at the matching position, since a shifted row
 * would give the kinds after it the wrong name and code.
 */
#include "interface/GuiInterfaceTypes.h"

#include <cstddef>
#include <map>

namespace qarcoreinterface {

namespace {

// One interface kind: its name and the model code it stands for.
struct KindRow {
    const char* name;
    // Not unique among the geometry rows, so going from code to kind needs a rule for which row
    // wins.
    std::uint32_t oldCode;
};

// Indexed by the interface value.
constexpr KindRow kAttributeRows[kGuiAttributeInterfaceTypeCount] = {
    {"ambient", 9},     {"fluid", 1},    {"gridConstraint", 11},  {"material", 2},
    {"occupancy", 15},  {"radiation", 8}, {"resistance", 4},      {"source", 6},
    {"surface", 3},     {"surfaceExchange", 10}, {"thermal", 5},  {"transient", 7},
};

// Indexed by the interface value. The kinds without an object of their own
// carry 0; the root assembly carries the assembly code, which converts back
// to the plain assembly only.
constexpr KindRow kGeometryRows[kGuiGeometryNodeInterfaceTypeCount] = {
    {"assembly", 5},         {"blockWithHoles", 27},   {"compactComponent", 32}, {"cooler", 77},
    {"cuboid", 1},           {"cutout", 12},           {"cylinder", 22},         {"die", 75},
    {"enclosure", 26},       {"extract", 36},          {"fan", 28},              {"fixedFlow", 30},
    {"heatPipe", 52},        {"heatSink", 23},         {"hole", 50},             {"invertedTet", 8},
    {"monitorPoint", 13},    {"networkAssembly", 54},  {"networkCuboid", 51},    {"networkNode", 53},
    {"pcb", 24},             {"pcbComponent", 40},     {"perforatedPlate", 34},  {"prism", 2},
    {"rack", 78},            {"recirculation", 29},    {"resistance", 3},        {"rootAssembly", 5},
    {"slopingBlock", 25},    {"source", 4},            {"squareDiffuser", 31},   {"supply", 35},
    {"systemGrid", 0},       {"system", 0},            {"tec", 76},              {"tet", 7},
    {"powerMap", 70},        {"powerMapLayer", 71},    {"powerMapVia", 72},      {"unimplementedAssembly", 0},
    {"unimplementedObject", 0}, {"volumeRegion", 17}, {"initialSubdomain", 11},
};

// Indexed by the interface value; the old code is the group kind.
constexpr KindRow kGroupRows[kGuiGroupInterfaceTypeCount] = {
    {"coldAisleGroup", 1}, {"coldAisleSubGroup", 3}, {"hotAisleGroup", 0}, {"hotAisleSubGroup", 2},
    {"coolerGroup", 4},
};

// The kinds that only ever convert one way: no model code maps onto them.
bool isOneWayGeometryKind(std::uint32_t value) {
    return value == geometryRootAssembly || value == geometrySystemGrid || value == geometrySystem ||
           value == geometryUnimplementedAssembly || value == geometryUnimplementedObject;
}

using NameTable = std::map<std::int32_t, std::string>;

// The name tables, filled on their first look-up.
NameTable attributeTypeNames;
NameTable geometryNodeTypeNames;
NameTable groupTypeNames;

// N is deduced from the row array, so the table gets one entry per row, keyed by the row's index.
// A count raised without adding a row would leave a null name, and a string must not be built from
// a null pointer.
template <std::size_t N>
void fillNames(NameTable& table, const KindRow (&rows)[N]) {
    if (!table.empty())
        return;
    for (std::size_t i = 0; i < N; ++i)
        table[static_cast<std::int32_t>(i)] = rows[i].name;
}

void fillAttributeTypeNames() { fillNames(attributeTypeNames, kAttributeRows); }
void fillGeometryNodeTypeNames() { fillNames(geometryNodeTypeNames, kGeometryRows); }
void fillGroupTypeNames() { fillNames(groupTypeNames, kGroupRows); }

std::string nameOf(const NameTable& table, std::uint32_t value) {
    // find leaves the table as it is, where operator[] would add an empty name for an unknown
    // value and upset the entry count.
    auto found = table.find(static_cast<std::int32_t>(value));
    return found == table.end() ? std::string() : found->second;
}

std::uint32_t valueOf(const NameTable& table, const std::string& name) {
    // The map is keyed by value, so a name is found by walking it. The comparison is exact and
    // case-sensitive: fan gives 10 in the geometry table, Fan gives kNoInterfaceType.
    for (const auto& entry : table)
        if (entry.second == name)
            return static_cast<std::uint32_t>(entry.first);
    return kNoInterfaceType;
}

} // namespace

GuiAttributeInterfaceType oldAttributeTypeToNew(PropertyType type) {
    // Code 9 matches row 0 and gives attributeAmbient, while code 4 matches row 6 and gives
    // attributeResistance. No row holds 0, so 0 ends at kNoInterfaceType.
    for (std::uint32_t value = 0; value < kGuiAttributeInterfaceTypeCount; ++value)
        if (kAttributeRows[value].oldCode == type)
            return static_cast<GuiAttributeInterfaceType>(value);
    return static_cast<GuiAttributeInterfaceType>(kNoInterfaceType);
}

PropertyType newAttributeTypeToOld(GuiAttributeInterfaceType type) {
    // The bound keeps kNoInterfaceType (9999) from indexing past the rows. 0 is an unambiguous
    // answer for no match, because no attribute row carries it.
    return type < kGuiAttributeInterfaceTypeCount ? kAttributeRows[type].oldCode : 0;
}

std::string getGuiAttributeInterfaceTypeName(GuiAttributeInterfaceType type) {
    fillAttributeTypeNames();
    return nameOf(attributeTypeNames, type);
}

GuiAttributeInterfaceType getGuiAttributeInterfaceType(const std::string& name) {
    fillAttributeTypeNames();
    return static_cast<GuiAttributeInterfaceType>(valueOf(attributeTypeNames, name));
}

GuiGeometryNodeInterfaceType oldGeomTypeToNew(GeomType type) {
    // Rows without a model object hold 0, so 0 is turned away before the search. Code 5 stands in
    // both the assembly and the root assembly row; skipping the one-way kinds makes it
    // geometryAssembly whatever the row order.
    if (type != 0)
        for (std::uint32_t value = 0; value < kGuiGeometryNodeInterfaceTypeCount; ++value)
            if (!isOneWayGeometryKind(value) && kGeometryRows[value].oldCode == type)
                return static_cast<GuiGeometryNodeInterfaceType>(value);
    return geometryUnimplementedObject;
}

GeomType newGeomTypeToOld(GuiGeometryNodeInterfaceType type) {
    // A round trip need not return the same kind: geometryRootAssembly gives 5, and 5 comes back
    // as geometryAssembly.
    return type < kGuiGeometryNodeInterfaceTypeCount ? kGeometryRows[type].oldCode : 0;
}

std::string getGuiGeometryNodeInterfaceTypeName(GuiGeometryNodeInterfaceType type) {
    fillGeometryNodeTypeNames();
    return nameOf(geometryNodeTypeNames, type);
}

GuiGeometryNodeInterfaceType getGuiGeometryNodeInterfaceType(const std::string& name) {
    fillGeometryNodeTypeNames();
    return static_cast<GuiGeometryNodeInterfaceType>(valueOf(geometryNodeTypeNames, name));
}

GuiGroupInterfaceType oldGroupTypeToNew(unsigned int groupKind) {
    // Here 0 is an ordinary code: it matches row 2 and gives groupHotAisleGroup, so it must not be
    // treated as missing.
    for (std::uint32_t value = 0; value < kGuiGroupInterfaceTypeCount; ++value)
        if (kGroupRows[value].oldCode == groupKind)
            return static_cast<GuiGroupInterfaceType>(value);
    return static_cast<GuiGroupInterfaceType>(kNoInterfaceType);
}

std::string getGuiGroupInterfaceTypeName(GuiGroupInterfaceType type) {
    fillGroupTypeNames();
    return nameOf(groupTypeNames, type);
}

GuiGroupInterfaceType getGuiGroupInterfaceType(const std::string& name) {
    fillGroupTypeNames();
    return static_cast<GuiGroupInterfaceType>(valueOf(groupTypeNames, name));
}

namespace testing {
// Reads the size without filling the table, so it gives 0 before the first attribute name look-up
// and 12 after it.
std::size_t attributeTypeNameCount() { return attributeTypeNames.size(); }
std::size_t geometryNodeTypeNameCount() { return geometryNodeTypeNames.size(); }
std::size_t groupTypeNameCount() { return groupTypeNames.size(); }
} // namespace testing

} // namespace qarcoreinterface
