#ifndef QARCORE_INTERFACE_NODERECORDS_H
#define QARCORE_INTERFACE_NODERECORDS_H

#include "core/qarserial.h"
#include "platform/GuiNode.h"

#include <list>
#include <memory>

namespace qardata {
class DataSet;
}

namespace qarcoreinterface {

class GuiCommonGeometryInterface;
class GuiInterface;

// A node's identity with a property sheet that the record owns. Not
// copyable: two records would own one sheet.
class NodeIdDataSet {
public:
    NodeIdDataSet(unsigned int kind, unsigned long int instanceNumber, qardata::DataSet* dataSet);
    NodeIdDataSet(const NodeIdDataSet&) = delete;
    NodeIdDataSet& operator=(const NodeIdDataSet&) = delete;
    ~NodeIdDataSet();

    const qarguinodes::GuiNodeId* getNodeId() const { return &nodeId; }
    qardata::DataSet* getDataSet() const { return dataSet.get(); }

private:
    qarguinodes::GuiNodeId nodeId;
    std::unique_ptr<qardata::DataSet> dataSet;
};

// A geometry node that was moved and the parent it had before.
class NodeMoveData {
public:
    NodeMoveData(GuiCommonGeometryInterface* movedNode, GuiCommonGeometryInterface* previousParent)
        : moved(movedNode), previous(previousParent) {}
    GuiCommonGeometryInterface* movedNode() const { return moved; }
    GuiCommonGeometryInterface* previousParent() const { return previous; }

private:
    GuiCommonGeometryInterface* moved;
    GuiCommonGeometryInterface* previous;
};

// The order of the attribute tree: by node kind, then by the order in
// which the factory numbered the nodes. A null node sorts before nothing.
struct OrderByAttributeTree {
    using first_argument_type = const qarguinodes::GuiNode*;
    using second_argument_type = const qarguinodes::GuiNode*;
    using result_type = bool;
    bool operator()(const qarguinodes::GuiNode* a, const qarguinodes::GuiNode* b) const;
};

// Whether the tree's "up to parent" and "top" commands are enabled.
class TopDependantState {
public:
    TopDependantState() = default;
    void refresh(const GuiInterface* current, const std::list<GuiInterface*>& selection);
    bool isUpToParentEnabled() const { return upToParent; }
    bool isTopEnabled() const { return top; }

private:
    bool upToParent = false;
    bool top = false;
};

// The serial that stands for the system grid, which has no entity.
namespace SystemGridSerial {
qarserial getSystemGridSerial();
}

} // namespace qarcoreinterface

#endif
