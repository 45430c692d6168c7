#include "model/assemblies/PRJNetworkNode.h"

PRJTransfObj* PRJNetworkNode::clone() const {
    auto* copy = new PRJNetworkNode(*this);
    copy->renewSerial();
    return copy;
}

bool PRJNetworkNode::addChild(PRJTransfObj* child) {
    if (!child || !acceptsChildType(child->getObjectType())) return false;
    return PRJAssembly::addChild(child);
}

bool PRJNetworkNode::insertChildAt(int position, PRJTransfObj* child) {
    if (!child || !acceptsChildType(child->getObjectType())) return false;
    return PRJAssembly::insertChildAt(position, child);
}

void PRJNetworkNode::setCapacitance(double value) {
    capacitanceFlag = 1;
    capacitance = value;
}

bool PRJNetworkNode::clearCapacitance() {
    const bool had = capacitanceFlag != 0;
    capacitanceFlag = 0;
    return had;
}

void PRJNetworkNode::setNetworkAssembly(PRJNetworkAssembly* assembly) {
    if (assembly) networkAssembly = assembly;
}
