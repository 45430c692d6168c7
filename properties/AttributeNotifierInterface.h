#ifndef QARCORE_PROPERTIES_ATTRIBUTENOTIFIERINTERFACE_H
#define QARCORE_PROPERTIES_ATTRIBUTENOTIFIERINTERFACE_H

#include <cstdint>
#include <string>
#include <vector>

class PRJEntity;
class PRJProperty;
class PRJTransfObj;
class qarserial;
struct DisplayUnitRecord;

namespace qardata {
class GraphCurve;
}

// The host's resolver and notifier. Data sets receive it at construction
// and hand it to the properties that refer to attributes, groups and model
// objects by number; the model tells it about attachments, group members
// and network junctions, and asks it what the host offers. The library
// only calls it. The host derives from it, so the order of the operations
// is part of the interface and must not change: new operations go after
// the last one.
//
// Numbers given out by the find/get-id pairs are never 0 for an item; the
// library never passes 0, and equal numbers of one kind mean one item.
class AttributeNotifierInterface {
public:
    virtual ~AttributeNotifierInterface() = default;

    // Curves and operating points.
    virtual void calculateModifiedCurve(const qardata::GraphCurve* source,
                                        qardata::GraphCurve* target) = 0;
    virtual bool getFanOperatingPoint(double& flow, double& pressure, qarserial serial,
                                      unsigned objectType) = 0;

    // An attribute was attached to or detached from a holder. Direction is
    // 0 except for grid constraints (1 to 3), level 0 except for per-face
    // kinds.
    virtual void notifyAttach(PRJProperty* attribute, PRJEntity* holder, unsigned direction,
                              unsigned level) = 0;
    virtual void notifyDetach(PRJEntity* holder, unsigned kind, unsigned direction,
                              unsigned level) = 0;

    virtual bool getCoolerLoad(double& load, qarserial serial, unsigned objectType) = 0;

    // What may be chosen, in offering order; the caller passes the vector
    // empty.
    virtual void getAttributesOfType(unsigned kind, std::vector<PRJProperty*>& attributes) = 0;
    // Group kinds: 0 hot aisle, 1 cold aisle, 2 hot-aisle sub-group,
    // 3 cold-aisle sub-group, 4 cooling-unit group.
    virtual void getGroupsOfType(unsigned kind, std::vector<PRJEntity*>& groups) = 0;
    // The name last stored with the number is passed along.
    virtual PRJEntity* findGroup(unsigned kind, unsigned id, std::string name) = 0;
    virtual unsigned getGroupId(PRJEntity* group, unsigned kind) = 0;

    virtual void groupMemberAdded(PRJEntity* group, PRJEntity* part, unsigned kind) = 0;
    virtual void groupMemberRemoved(PRJEntity* group, PRJEntity* part, unsigned kind) = 0;

    // True after a material or surface change, false after a thermal or
    // radiation change.
    virtual void notifyAttachmentEdited(bool materialOrSurface) = 0;
    // Called before notifyAttachmentEdited after a material change.
    virtual void notifyMaterialEdited() = 0;

    virtual PRJProperty* findAttribute(unsigned kind, unsigned id) = 0;
    virtual unsigned getAttributeId(PRJProperty* attribute) = 0;
    // Null when no object of the type bears the number (any more).
    virtual PRJTransfObj* findNode(unsigned type, unsigned id) = 0;
    virtual unsigned getNodeId(PRJTransfObj* node) = 0;

    // Writes whether sub-groups exist; returns whether aisle groups do.
    virtual bool getAisleGroupAvailability(bool& subGroupsExist) = 0;
    virtual bool isTurbulenceModelled() = 0;
    virtual bool isTurbulentViscosityExcluded() = 0;
    virtual bool isZVelocityExcluded() = 0;
    virtual bool isPotentialModelled() = 0;
    // 0, 1 or 2.
    virtual int getSolutionType() = 0;

    // Network junctions of a part.
    virtual void junctionNodeRemoved(PRJEntity* part, unsigned rowIndex) = 0;
    virtual void junctionNodeAdded(PRJEntity* part, unsigned junctionIndex, double power) = 0;
    virtual void junctionPowerChanged(PRJEntity* part, unsigned junctionIndex, double power) = 0;

    virtual bool isBlockCorrectionOffered() = 0;

    // A transient attribute's sheet added (401), changed (402) or is about
    // to remove (406) the sub-function at the row.
    virtual void transientFunctionEdited(unsigned event, PRJProperty* attribute, std::int32_t row) = 0;

    // Kept for the host's own use so that the operations after them keep
    // their places.
    virtual void reservedHostOperation2() {}
    virtual void reservedHostOperation3() {}

    virtual PRJProperty* findAttributeByName(const char* name, unsigned objectType,
                                             unsigned use) = 0;
    virtual void getUnitIndexRecord(DisplayUnitRecord& record) = 0;
    virtual void getActiveConcentrations(std::vector<unsigned>& concentrations) = 0;
    virtual bool hasConcentrations() = 0;
    // Tells the thermal (electronics) product from the ventilation product.
    virtual bool isThermalProduct() = 0;
};

#endif
