/*
 * Holds what the interface records about nodes, an ordering for sorting them, and the rule that
 * enables two tree commands from the current node and the selection.
 */
#include "interface/NodeRecords.h"

#include "interface/GuiInterface.h"
#include "interface/GuiInterfaceTypes.h"
#include "properties/DataSet.h"

namespace qarcoreinterface {

NodeIdDataSet::NodeIdDataSet(unsigned int kind, unsigned long int instanceNumber, qardata::DataSet* dataSet)
    : nodeId(kind, instanceNumber), dataSet(dataSet) {}

NodeIdDataSet::~NodeIdDataSet() = default;

bool OrderByAttributeTree::operator()(const qarguinodes::GuiNode* a, const qarguinodes::GuiNode* b) const {
    if (!a || !b)
        return false;
    const unsigned kindA = a->getGuiNodeType();
    const unsigned kindB = b->getGuiNodeType();
    // Kind decides first and the number only breaks ties: kind 2 number 9 sorts before kind 3
    // number 1.
    if (kindA != kindB)
        return kindA < kindB;
    return a->getInstanceNumber() < b->getInstanceNumber();
}

void TopDependantState::refresh(const GuiInterface* current, const std::list<GuiInterface*>& selection) {
    upToParent = current != nullptr;
    top = false;
    if (selection.size() == 1) {
        const GuiInterface* only = selection.front();
        // A single selected entry is not enough: null, the current node and the system grid leave
        // the command off.
        top = only && only != current && only->getGuiNodeType() != geometrySystemGrid;
    }
}

namespace SystemGridSerial {
qarserial getSystemGridSerial() { return qarserial(0x2A, 0x2A, 0x2A, 0x2A); }
} // namespace SystemGridSerial

} // namespace qarcoreinterface
