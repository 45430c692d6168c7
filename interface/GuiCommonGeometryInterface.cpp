/*
 * Answers what the geometry tree, the graphics view and the find engine ask about a node by
 * forwarding to the one object the node wraps, with a neutral answer when there is none.
 * Deactivated, hidden and ignored states are combined with those of the parents by recursion
 * through getGeometryParent, while the filter flag is kept on the node itself and read from that
 * node alone. The two visibility queries join these states. The helpers near the end decide from a
 * change record and the edited ancestors whether a node needs a refresh.
 */
#include "interface/GuiCommonGeometryInterface.h"

#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJTransfObj.h"

#include <algorithm>
#include <map>
#include <utility>

namespace qarcoreinterface {

namespace {

// Entity status words of objects that the solver ignores.
constexpr std::int32_t kIgnoredStatusA = 2;
constexpr std::int32_t kIgnoredStatusB = 16;

// The node kinds whose power is the sum of their members'.
constexpr GuiGeometryNodeInterfaceType kPowerInheritedKinds[] = {
    geometryAssembly, geometryEnclosure, geometryHeatPipe,    geometryNetworkAssembly,
    geometryPcb,      geometryRootAssembly, geometryPowerMap,
};

} // namespace

GuiCommonGeometryInterface::GuiCommonGeometryInterface(GuiInterface* parent, qarguinodes::GuiNodeFactory& factory,
                                                       PRJTransfObj* object)
    : GuiInterface(parent, factory), object(object) {}

// The copy wraps the same object as the original and starts with its filter flag; the object
// itself is not duplicated.
GuiCommonGeometryInterface::GuiCommonGeometryInterface(const GuiCommonGeometryInterface& other) = default;

GuiCommonGeometryInterface::~GuiCommonGeometryInterface() = default;

std::string GuiCommonGeometryInterface::getName() const {
    if (!object)
        return std::string();
    const char* name = object->getName();
    // Building a std::string from a null pointer is undefined, so an object without a name gives
    // "".
    return name ? std::string(name) : std::string();
}

// The object counts places from 1, so its place 1 becomes 0 here, and its 0 becomes -1.
int GuiCommonGeometryInterface::getPositionInParent() const { return object ? object->getPositionInParent() - 1 : -1; }

PRJEntity* GuiCommonGeometryInterface::getPRJEntity() const { return object; }

bool GuiCommonGeometryInterface::hasChildren() const { return false; }

bool GuiCommonGeometryInterface::isSystemNode() const { return false; }

const GuiCommonGeometryInterface* GuiCommonGeometryInterface::getGeometryParent() const {
    return dynamic_cast<const GuiCommonGeometryInterface*>(getParent());
}

// A node without object answers false at once and does not ask its parents. Otherwise one
// deactivated ancestor is enough, however far up the chain of geometry nodes.
bool GuiCommonGeometryInterface::isDectivated() const {
    if (!object)
        return false;
    if (object->isDeactivated() == 1)
        return true;
    const GuiCommonGeometryInterface* parent = getGeometryParent();
    return parent && parent->isDectivated();
}

bool GuiCommonGeometryInterface::doesExist() const { return true; }

// The kind is tested first: an assembly returns false here, although getPowerValue called directly
// would still ask its object.
bool GuiCommonGeometryInterface::getAbsolutePowerValue(double& power) const {
    if (isPowerInherited())
        return false;
    return getPowerValue(power);
}

QARDoubleBox GuiCommonGeometryInterface::getAngledAbsoluteBoundingBox() const {
    return object ? object->getAngledGlobalBox() : QARDoubleBox();
}

bool GuiCommonGeometryInterface::canManipulate() const { return true; }

bool GuiCommonGeometryInterface::isLocalized() const { return object && object->getLocalizedGrid() == 1; }

bool GuiCommonGeometryInterface::isIgnored() const {
    if (!object)
        return false;
    const std::int32_t status = object->getStatus();
    // The status is compared as a whole value, not as bits: 2 and 16 are ignored, but 18 is not.
    return status == kIgnoredStatusA || status == kIgnoredStatusB;
}

bool GuiCommonGeometryInterface::isCollapsed() const { return object && object->getCollapsedTo() != 0; }

int GuiCommonGeometryInterface::getCollapsedTo() const { return object ? object->getCollapsedTo() : 0; }

int GuiCommonGeometryInterface::getCollapseDirection() const { return object ? object->getCollapseDirection() : 0; }

bool GuiCommonGeometryInterface::anyNonKeypointedFaces() const { return object && object->anyNonKeypointedFaces(); }

Vector GuiCommonGeometryInterface::getRelativeScalingVector() const {
    return object ? object->getRelativeTransform().getAxisScales() : Vector(1.0, 1.0, 1.0);
}

Transform GuiCommonGeometryInterface::getRigidTotalTransform() const {
    return object ? object->getCumulativeTransformWithRotation() : Transform();
}

Transform GuiCommonGeometryInterface::getAbsoluteTransform() const {
    return object ? object->getCumulativeTransform() : Transform();
}

Transform GuiCommonGeometryInterface::getLocalAxisTransform() const {
    return object ? object->getLocalAxisTransform() : Transform();
}

QARDoubleBox GuiCommonGeometryInterface::getAbsoluteBoundingBox() const {
    return object ? object->getGlobalBox() : QARDoubleBox();
}

bool GuiCommonGeometryInterface::isHidden() const {
    if (!object)
        return false;
    if (object->isHidden() == 1)
        return true;
    const GuiCommonGeometryInterface* parent = getGeometryParent();
    return parent && parent->isHidden();
}

// Unlike isHidden and isDectivated, a node without object still asks its parents here, because
// isIgnored merely answers false for it.
bool GuiCommonGeometryInterface::isThisOrAncestorIgnored() const {
    if (isIgnored())
        return true;
    const GuiCommonGeometryInterface* parent = getGeometryParent();
    return parent && parent->isThisOrAncestorIgnored();
}

// Looks at this node's own status only, not at its ancestors'. showIgnoredInNodeTree can keep an
// ignored node in the tree, but it does not override the filter.
bool GuiCommonGeometryInterface::isHiddenInNodeTree() const {
    return hiddenByFilter || (!showIgnoredInNodeTree() && isIgnored());
}

bool GuiCommonGeometryInterface::isHiddenInGDA() const {
    // The flag is not inherited, so a filter has to set it on every node it wants out of the view,
    // descendants included.
    if (hiddenByFilter)
        return true;
    if (isHidden())
        return true;
    if (isDectivated())
        return true;
    return isThisOrAncestorIgnored();
}

bool GuiCommonGeometryInterface::isPowerInherited() const {
    const GuiGeometryNodeInterfaceType kind = getGuiGeometryNodeType();
    return std::find(std::begin(kPowerInheritedKinds), std::end(kPowerInheritedKinds), kind) !=
           std::end(kPowerInheritedKinds);
}

bool GuiCommonGeometryInterface::getPowerValue(double& power) const {
    if (!object)
        return false;
    // Containers record what they have summed per serial, so that a member
    // reached twice is counted once; the memo lives for one query.
    std::map<qarserial, std::pair<double, bool>> memo;
    return object->getPowerValue(power, memo);
}

namespace GuiCommonGeometryInterfaceUtils {

namespace {

// Shared by both overloads, which differ only in how contains looks up an ancestor.
template <class Contains>
bool affected(const GuiCommonGeometryInterface* node, const qardata::DataChangeRecord* change, Contains contains) {
    if (!node)
        return false;
    // System nodes are decided by the change flags alone; the edited nodes are not consulted, and
    // a null change gives false.
    if (node->isSystemNode())
        return change && (change->isFlagSet(qardata::DataChangeRecord::ModelChanged) ||
                          change->isFlagSet(qardata::DataChangeRecord::GridChanged));
    // Only material and surface edits reach the nodes below an edited one.
    if (!change || (!change->hasChangedAttributeType(2) && !change->hasChangedAttributeType(3)))
        return false;
    // Starts at the parent, so a node that was itself edited does not count unless an ancestor was
    // too. The walk passes through nodes of any kind, where getGeometryParent would stop.
    for (const qarguinodes::GuiNode* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent())
        if (contains(ancestor))
            return true;
    return false;
}

} // namespace

// Searches the list once per ancestor, so the cost grows with depth times list length.
bool isAffectedByChange(const GuiCommonGeometryInterface* node, const std::list<GuiInterface*>& editedNodes,
                        const qardata::DataChangeRecord* change) {
    return affected(node, change, [&editedNodes](const qarguinodes::GuiNode* ancestor) {
        return std::find(editedNodes.begin(), editedNodes.end(), ancestor) != editedNodes.end();
    });
}

// One hash lookup per ancestor, by pointer identity.
bool isAffectedByChange(const GuiCommonGeometryInterface* node, const EditedNodeSet& editedNodes,
                        const qardata::DataChangeRecord* change) {
    return affected(node, change,
                    [&editedNodes](const qarguinodes::GuiNode* ancestor) { return editedNodes.count(ancestor) != 0; });
}

} // namespace GuiCommonGeometryInterfaceUtils

GuiCommonGeometryManagerInterface::~GuiCommonGeometryManagerInterface() = default;

// Does nothing by default; a host overrides it when its tree has to be built before it is walked.
void GuiCommonGeometryManagerInterface::buildModel() {}

void GuiCommonGeometryManagerInterface::setHiddenByFilter(GuiInterface* node, bool hidden) {
    // The cast gives null for a null node as well as for one of another kind, so both are skipped.
    if (auto* geometryNode = dynamic_cast<GuiCommonGeometryInterface*>(node))
        geometryNode->setHiddenByFilter(hidden);
}

} // namespace qarcoreinterface
