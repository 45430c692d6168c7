#ifndef QARCORE_INTERFACE_FINDPROPERTYLISTS_H
#define QARCORE_INTERFACE_FINDPROPERTYLISTS_H

#include "interface/GuiInterfaceTypes.h"

#include <string>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

class Property;

// The caption of one find criterion: its name and its second text.
struct PropertyNamingInfo {
    std::string name;
    std::string secondName;
};

} // namespace qardata

namespace qarcoreinterface {

// The find criteria of a node kind as new properties owned by the caller,
// appended to what the list holds. A kind without criteria of its own, or
// outside the enumeration, adds nothing.
void getAttributePropertyList(std::vector<qardata::Property*>& list, GuiAttributeInterfaceType type,
                              AttributeNotifierInterface* notifier);
void getGeometryPropertyList(std::vector<qardata::Property*>& list, GuiGeometryNodeInterfaceType type,
                             AttributeNotifierInterface* notifier);

// The caption of the criterion with that id: the first of the kind's list
// (for geometry, the kind's own criteria before the common ones; for the
// model set-up, gravity before solar). An id that no criterion has leaves
// the record as it was. Nothing is left behind.
void getAttributePropertyListName(qardata::PropertyNamingInfo& info, GuiAttributeInterfaceType type, unsigned id,
                                  AttributeNotifierInterface* notifier);
void getGeometryPropertyListName(qardata::PropertyNamingInfo& info, GuiGeometryNodeInterfaceType type, unsigned id,
                                 AttributeNotifierInterface* notifier);
void getModelSetupPropertyListName(qardata::PropertyNamingInfo& info, unsigned id);

} // namespace qarcoreinterface

#endif
