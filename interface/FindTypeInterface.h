#ifndef QARCORE_INTERFACE_FINDTYPEINTERFACE_H
#define QARCORE_INTERFACE_FINDTYPEINTERFACE_H

#include "interface/GuiInterfaceTypes.h"

namespace qarcoreinterface {

// Between the choice index of the "geometryType" criterion and the node
// kinds: the two products offer different lists, so each has its table.
class FindGeomTypeInterface {
public:
    // Past the running product's list: cuboid.
    static GuiGeometryNodeInterfaceType getGeometryType(unsigned index);
    // A kind the product does not list gives cuboid's index; the root
    // assembly reads as an assembly.
    static unsigned getGeomTypeEnumValue(GuiGeometryNodeInterfaceType type);

private:
    static GuiGeometryNodeInterfaceType getBrisaneGeometryType(unsigned index);
    static GuiGeometryNodeInterfaceType getCalvaneGeometryType(unsigned index);
    static unsigned getBrisaneGeomTypeEnumValue(GuiGeometryNodeInterfaceType type);
    static unsigned getCalvaneGeomTypeEnumValue(GuiGeometryNodeInterfaceType type);
};

// The same for the "attributeType" criterion and the attribute kinds.
class FindAttTypeInterface {
public:
    // Past the product's list: kNoInterfaceType.
    static GuiAttributeInterfaceType getAttributeType(unsigned index);
    // A kind the product does not list (occupancy under the thermal
    // product, anything past the twelve) gives the list's item count,
    // which names no item.
    static unsigned getAttTypeEnumValue(GuiAttributeInterfaceType type);

private:
    static GuiAttributeInterfaceType getBrisaneAttributeType(unsigned index);
    static GuiAttributeInterfaceType getCalvaneAttributeType(unsigned index);
    static unsigned getBrisaneAttTypeEnumValue(GuiAttributeInterfaceType type);
    static unsigned getCalvaneAttTypeEnumValue(GuiAttributeInterfaceType type);
};

} // namespace qarcoreinterface

#endif
