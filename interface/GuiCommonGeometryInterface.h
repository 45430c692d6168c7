#ifndef QARCORE_INTERFACE_GUICOMMONGEOMETRYINTERFACE_H
#define QARCORE_INTERFACE_GUICOMMONGEOMETRYINTERFACE_H

#include "interface/GuiInterface.h"
#include "interface/GuiInterfaceTypes.h"
#include "core/CGTransform.h"
#include "core/CGVector.h"
#include "core/QARBox.h"

#include <list>
#include <unordered_set>

class PRJTransfObj;

namespace qardata {
class DataChangeRecord;
}

namespace qarcoreinterface {

using Transform = CGTransform;
using Vector = CGVector;

// The library's part of a node of the host's geometry tree: it wraps one
// placeable object and answers what the tree, the graphics view and the
// find engine ask about it. The host derives one node class per object kind
// and supplies the kind, the sheet operations and two more answers.
//
// The inherited states (deactivated, hidden, ignored) are read up the
// node's parents; a parent that is not a geometry node ends that walk.
class GuiCommonGeometryInterface : public GuiInterface {
public:
    GuiCommonGeometryInterface(GuiInterface* parent, qarguinodes::GuiNodeFactory& factory, PRJTransfObj* object);
    GuiCommonGeometryInterface(const GuiCommonGeometryInterface& other);
    ~GuiCommonGeometryInterface() override;

    // The object's name; "" without object.
    std::string getName() const override;
    // The object's place among its container's children from 0; -1 outside
    // any container or without object.
    int getPositionInParent() const override;
    PRJEntity* getPRJEntity() const override;
    virtual bool hasChildren() const;
    virtual bool isSystemNode() const;
    virtual GuiGeometryNodeInterfaceType getGuiGeometryNodeType() const = 0;
    virtual bool isDectivated() const;
    // Whether the node stays in the tree although its object is ignored.
    virtual bool showIgnoredInNodeTree() const = 0;
    virtual bool doesExist() const;
    // False, the power untouched, for the kinds whose power is their
    // members'; otherwise getPowerValue.
    virtual bool getAbsolutePowerValue(double& power) const;
    // The object's global box as the object computes it (the union of its
    // children or members for containers and smart parts); the default box
    // without object.
    virtual QARDoubleBox getAngledAbsoluteBoundingBox() const;
    virtual bool canManipulate() const;

    PRJTransfObj* getPrjTransfObj() const { return object; }
    void setHiddenByFilter(bool hidden) { hiddenByFilter = hidden; }
    bool getHiddenByFilter() const { return hiddenByFilter; }

    bool isLocalized() const;
    // Entity status 2 or 16.
    bool isIgnored() const;
    bool isCollapsed() const;
    int getCollapsedTo() const;
    int getCollapseDirection() const;
    bool anyNonKeypointedFaces() const;
    // The scale factors of the object's relative transform; (1, 1, 1)
    // without object.
    Vector getRelativeScalingVector() const;
    Transform getRigidTotalTransform() const;
    Transform getAbsoluteTransform() const;
    Transform getLocalAxisTransform() const;
    QARDoubleBox getAbsoluteBoundingBox() const;
    bool isHidden() const;
    bool isThisOrAncestorIgnored() const;
    bool isHiddenInNodeTree() const;
    bool isHiddenInGDA() const;
    bool isPowerInherited() const;
    // The object's power with a memo of its own; false, the power
    // untouched, without object.
    bool getPowerValue(double& power) const;

    // The parent as a geometry node; null when there is none or it is of
    // another kind.
    const GuiCommonGeometryInterface* getGeometryParent() const;

private:
    PRJTransfObj* object;
    bool hiddenByFilter = false;
};

// Which nodes must be refreshed after an edit.
namespace GuiCommonGeometryInterfaceUtils {
// A system node follows change flags 0 and 11. Any other node is affected
// when the edit changed material or surface attributes (types 2 or 3) and
// one of its ancestors is among the edited nodes.
bool isAffectedByChange(const GuiCommonGeometryInterface* node, const std::list<GuiInterface*>& editedNodes,
                        const qardata::DataChangeRecord* change);
// The same against a set of the edited nodes, which a caller asking for
// many nodes builds once.
using EditedNodeSet = std::unordered_set<const qarguinodes::GuiNode*>;
bool isAffectedByChange(const GuiCommonGeometryInterface* node, const EditedNodeSet& editedNodes,
                        const qardata::DataChangeRecord* change);
} // namespace GuiCommonGeometryInterfaceUtils

// The host's manager of the geometry tree. The library calls none of its
// operations; the find engine calls them.
class GuiCommonGeometryManagerInterface {
public:
    GuiCommonGeometryManagerInterface() = default;
    GuiCommonGeometryManagerInterface(const GuiCommonGeometryManagerInterface&) = default;
    GuiCommonGeometryManagerInterface& operator=(const GuiCommonGeometryManagerInterface&) = default;
    virtual ~GuiCommonGeometryManagerInterface();

    virtual void buildModel();
    virtual void selectNodes(const std::list<GuiInterface*>& nodes, std::list<GuiInterface*> previousSelection) = 0;
    virtual void clearSelection() = 0;
    virtual void expandNode(GuiInterface* node) = 0;
    virtual void markLeafResults(const std::list<GuiInterface*>& nodes) = 0;
    virtual const std::list<GuiInterface*>& getSelectedNodes() const = 0;
    virtual GuiInterface* getRootNode() = 0;
    virtual void filterApplied() = 0;
    virtual void filterRemoved() = 0;
    // Sets the flag of a geometry node; any other node is left alone.
    virtual void setHiddenByFilter(GuiInterface* node, bool hidden);
};

} // namespace qarcoreinterface

#endif
