/*
 * Two steps build small thermal networks of named nodes joined by resistances, then print them.
 * node() makes a node and hands it to the network, setLink() joins pairs of nodes, and
 * printNetwork() reads links and nodes back. The second step takes a node out and puts it back,
 * comparing the network's link count with the count pending on the node. A step returns 0 when its
 * final counts are as expected and 1 otherwise.
 */
#include "DemoStep.h"

#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

PRJNetworkNode* node(PRJNetworkAssembly& network, const char* name, double capacitance)
{
    auto* n = new PRJNetworkNode();
    n->setName(name);
    // Zero leaves the setter uncalled, as for Board and for A, B and C.
    if (capacitance > 0.0)
        n->setCapacitance(capacitance);
    // The network takes the node over; callers use the returned pointer but do not delete it.
    network.addChild(n);
    return n;
}

void printNetwork(const PRJNetworkAssembly& network)
{
    for (const qardata::NetworkLink* link : network.getLinks())
        std::printf("    %s -- %s : %g K/W\n", link->fromIdentity().name, link->toIdentity().name, link->getValue());
    for (auto it = network.beginChildren(); it != network.endChildren(); ++it)
        if (auto* n = dynamic_cast<const PRJNetworkNode*>(*it))
            std::printf("    node %s: %s\n", n->getName(),
                        n->hasCapacitance() ? (std::to_string(n->getCapacitance()) + " J/K").c_str()
                                            : "no capacitance");
}

} // namespace

static DemoStep threeNodes(170, "A compact thermal network of three nodes", [] {
    PRJNetworkAssembly network;
    network.setName("Package");
    PRJNetworkNode* junction = node(network, "Junction", 0.02);
    PRJNetworkNode* casing = node(network, "Case", 1.5);
    PRJNetworkNode* board = node(network, "Board", 0.0);
    network.setLink(junction, casing, 2.5);
    network.setLink(casing, board, 8.0);
    network.setLink(junction, board, 40.0);
    // Setting the resistance of a pair again, in either direction, changes
    // the link it has.
    network.setLink(board, casing, 6.0);
    printNetwork(network);
    // Four setLink() calls name three different pairs, so a fourth link would mean that direction
    // mattered.
    return network.getLinkCount() == 3 ? 0 : 1;
});

static DemoStep outAndBack(171, "A node taken out of its network keeps its links and brings them back", [] {
    PRJNetworkAssembly network;
    PRJNetworkNode* a = node(network, "A", 0.0);
    PRJNetworkNode* b = node(network, "B", 0.0);
    PRJNetworkNode* c = node(network, "C", 0.0);
    network.setLink(a, b, 1.0);
    network.setLink(b, c, 2.0);
    qarserial serial;
    b->getSerial(serial);
    // While B is outside the network this pointer owns it; b still points to the same object.
    std::unique_ptr<PRJTransfObj> out(network.removeChild(serial));
    std::printf("  without B: %zu link(s) in the network, %zu pending on B\n", network.getLinkCount(),
                b->getPendingLinkCount());
    // release() gives ownership up as the network takes the node back, so it is not deleted twice.
    network.addChild(out.release());
    std::printf("  B back: %zu link(s), %zu pending\n", network.getLinkCount(), b->getPendingLinkCount());
    printNetwork(network);
    return network.getLinkCount() == 2 && b->getPendingLinkCount() == 0 ? 0 : 1;
});
