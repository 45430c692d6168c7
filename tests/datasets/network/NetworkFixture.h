/*
 * Builds the small network that the tests in this folder share. The resolver numbers each object
 * when it is first shown, and the fixture puts three nodes into an assembly in a child order that
 * differs from their creation order, so a result shows which of the two orders it follows. Links
 * are added by each test through link(). choiceNames then asks a parent what one cell may offer
 * and checks that names and nodes run in step.
 */
#ifndef QARCORE_TESTS_DATASETS_NETWORK_NETWORKFIXTURE_H
#define QARCORE_TESTS_DATASETS_NETWORK_NETWORKFIXTURE_H

#include "model/assemblies/NetworkAssemblyDataSet.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "properties/NodeNameProperty.h"
#include "tests/support/NullAttributeNotifier.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// The host's numbering of model objects: every object it is shown gets the
// next number; a forgotten object no longer resolves.
class NodeResolver : public NullAttributeNotifier {
public:
    // Null gets 0 and uses up no number; since next starts at 1, 0 never stands for an object. The
    // first object shown gets 1, the second 2, and asking for the first again gives 1.
    unsigned getNodeId(PRJTransfObj* node) override
    {
        if (!node)
            return 0;
        auto found = ids.find(node);
        if (found != ids.end())
            return found->second;
        const unsigned id = next++;
        ids[node] = id;
        return id;
    }
    // Searches by number and ignores the first argument. 0 and forgotten numbers match no entry
    // and end in null.
    PRJTransfObj* findNode(unsigned, unsigned id) override
    {
        for (const auto& entry : ids)
            if (entry.second == id)
                return entry.first;
        return nullptr;
    }
    // next is not turned back, so a forgotten object that is shown again gets a new number and its
    // old one stays dead.
    void forget(PRJTransfObj* node) { ids.erase(node); }

private:
    std::map<PRJTransfObj*, unsigned> ids;
    unsigned next = 1;
};

inline PRJNetworkNode* makeNode(const char* name)
{
    auto* node = new PRJNetworkNode();
    node->setName(name);
    return node;
}

// A network assembly whose nodes a, b and c were made in that order (so
// their serials ascend) and joined as children in the order c, a, b.
class NetworkTest : public ::testing::Test {
protected:
    NetworkTest()
    {
        a = makeNode("a");
        b = makeNode("b");
        c = makeNode("c");
        assembly.addChild(c);
        assembly.addChild(a);
        assembly.addChild(b);
    }

    qardata::NetworkNodeMap nodeMap() const
    {
        qardata::NetworkNodeMap map;
        assembly.getNodeMap(map);
        return map;
    }

    void link(PRJTransfObj* from, PRJTransfObj* to, double value) { assembly.setLink(from, to, value); }

    NodeResolver resolver;
    PRJNetworkAssembly assembly;
    PRJNetworkNode* a = nullptr;
    PRJNetworkNode* b = nullptr;
    PRJNetworkNode* c = nullptr;
};

inline std::vector<std::string> choiceNames(qardata::NodeNamePropertyParentInterface& parent,
                                            qardata::NodeNameProperty& asking,
                                            std::vector<PRJTransfObj*>* nodesOut = nullptr)
{
    std::vector<std::string> names;
    std::vector<PRJTransfObj*> nodes;
    parent.getNodeChoices(names, nodes, asking);
    EXPECT_EQ(names.size(), nodes.size());
    // A size mismatch is reported above without stopping the helper, so the loop is bounded by
    // both sizes.
    for (std::size_t i = 0; i < nodes.size() && i < names.size(); ++i)
        EXPECT_EQ(names[i], nodes[i]->getName());
    if (nodesOut)
        *nodesOut = nodes;
    return names;
}

#endif
