#include "model/project/Project.h"

#include <gtest/gtest.h>

#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "tests/model/assemblies2/AssemblySupport.h"

namespace {

using namespace assemblytest;

// Before the non-combined regions go, every network of the model drops the
// links whose positions name none of its nodes, nested networks included.
TEST(ProjectLinkPurge, NetworksDropLinksThatNameNoneOfTheirNodes)
{
    Project project{0xFFFFFFFFu};
    auto* group = new PRJAssembly();
    ASSERT_EQ(project.insertObject(nullptr, group), 1);
    auto* network = new PRJNetworkAssembly(identity("net"));
    ASSERT_EQ(project.insertObject(group, network), 1);
    auto* a = new PRJNetworkNode(identity("A"));
    auto* b = new PRJNetworkNode(identity("B"));
    network->addChild(a);
    network->addChild(b);
    PRJNetworkNode x(identity("X"));
    PRJNetworkNode y(identity("Y"));
    ReferenceIdentity ix, iy;
    x.getIdentity(ix);
    y.getIdentity(iy);
    network->addLink(ix, iy, 1.0, true, 0, 1);
    network->addLink(ix, iy, 2.0, true, 5, 6);
    project.removeNonCombinedCellRegions();
    ASSERT_EQ(network->getLinkCount(), 1u);
    EXPECT_TRUE(network->getLinks()[0]->matchesNodes(a, b));
}

} // namespace
