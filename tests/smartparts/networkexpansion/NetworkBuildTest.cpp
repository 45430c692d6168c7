/*
 * Checks the object trees that GONetwork builds from package records, for both the two-resistor
 * and the general model. A test sets up a record, expands the part or calls a build method
 * directly, and then walks the result by child name: assembly, node, block, attribute. The blocks
 * hold pointers to attribute copies owned by NetworkAttributeCopies, so the copies have to outlive
 * the network, and the order of declarations and deletes follows from that. Later tests cover the
 * assembly handed to the solver, the placing of a converted network and repeated expansion.
 */
#include "model/assemblies/PRJAssembly.h"
#include "smartparts/PRJNetwork.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkCuboid.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GONetwork.h"
#include "tests/smartparts/network/NetworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The conversion setting is read through a static call, so it applies to the parts of the whole
// run and not to one of them.
bool networksAreBuilt() { return GONetwork::conversionSetting() != GONetwork::Conversion::Forbidden; }

// This has to be a macro: GTEST_SKIP returns from the function it stands in, and from a helper
// function the test itself would carry on.
#define REQUIRE_NETWORKS()                                                                                             \
    if (!networksAreBuilt())                                                                                           \
    GTEST_SKIP() << "network building is switched off in this run"

// An object that is not a composite gives an empty list, so callers can ask for the children of a
// plain block as well.
std::vector<PRJTransfObj*> kids(const PRJTransfObj& container)
{
    std::vector<PRJTransfObj*> out;
    if (const auto* composite = dynamic_cast<const PRJComposite*>(&container))
        composite->getChildren(out);
    return out;
}

std::vector<std::string> names(const PRJTransfObj& container)
{
    std::vector<std::string> out;
    for (PRJTransfObj* child : kids(container))
        out.push_back(child->getName());
    return out;
}

// Returns the first child of that name, or null. It looks at direct children and does not descend.
PRJTransfObj* named(const PRJTransfObj& container, const std::string& name)
{
    for (PRJTransfObj* child : kids(container))
        if (name == child->getName())
            return child;
    return nullptr;
}

// Null stands both for a missing child and for a child of another class, since the cast passes
// null through.
PRJNetworkNode* nodeNamed(const PRJTransfObj& assembly, const std::string& name)
{
    return dynamic_cast<PRJNetworkNode*>(named(assembly, name));
}

PRJNetworkCuboid* blockNamed(const PRJTransfObj& node, const std::string& name)
{
    return dynamic_cast<PRJNetworkCuboid*>(named(node, name));
}

// The node names of both ends of every link of the assembly.
std::vector<std::string> linkEnds(const PRJNetworkAssembly& assembly)
{
    std::vector<std::string> out;
    std::vector<PRJTransfObj*> nodes = kids(assembly);
    for (std::size_t i = 0; i < assembly.getLinkCount(); ++i) {
        qarserial from, to;
        double value = 0.0;
        assembly.getLinkAt(i, from, to, value);
        std::string text;
        // The ends are taken in the order from, to, which fixes the order of the names in the
        // text. A node matches by its identity serial or by its own serial, and an end that
        // matches no node adds no name. A link from Junction to Case with 4 gives "Junction-Case
        // 4".
        for (const qarserial& end : {from, to})
            for (PRJTransfObj* node : nodes) {
                ReferenceIdentity id;
                node->getIdentity(id);
                if (id.serial == end || node->serial() == end)
                    text += std::string(text.empty() ? "" : "-") + node->getName();
            }
        out.push_back(text + " " + JunctionHost::text(value));
    }
    return out;
}

// The body is 0.02 by 0.01, with a bottom layer of 0.002 under a top layer of 0.001, 0.003 in all.
// The positions expected in the tests come from these numbers.
GONetworkRecord twoResistorPackage()
{
    GONetworkRecord r;
    r.bodyLengthX0 = 0.02f;
    r.bodyWidthY0 = 0.01f;
    r.twoRTopThickness = 0.001f;
    r.twoRBottomThickness = 0.002f;
    r.junctionToCaseResistance = 4.0f;
    r.junctionToBoardResistance = 9.0f;
    return r;
}

// The caller owns the fill, while a part gets its raw pointer. The tests therefore declare the
// fill before the part or build that uses it, so that it is destroyed after them.
std::unique_ptr<PRJMaterialP> conductingFill(float k, std::uint32_t type = 0)
{
    recordinit::Record<recordinit::size::material> r;
    initMaterialRecord(r, "Underfill", nullptr);
    r.setUInt32(128, type);
    r.setFloat(132, k);
    r.setFloat(152, k);
    qarserial s;
    // Attribute copies are listed by serial, so the fill gets one of its own. It goes
    // byte-reversed to the start of the record.
    s.generate();
    const qarserial exchange = s.reversed();
    std::memcpy(r.data(), &exchange, sizeof exchange);
    return std::make_unique<PRJMaterialP>(r, nullptr);
}

void expectBoxNear(const QARDoubleBox& got, const QARDoubleBox& want, double tolerance, const char* what)
{
    EXPECT_NEAR(got.xmin, want.xmin, tolerance) << what;
    EXPECT_NEAR(got.xmax, want.xmax, tolerance) << what;
    EXPECT_NEAR(got.ymin, want.ymin, tolerance) << what;
    EXPECT_NEAR(got.ymax, want.ymax, tolerance) << what;
    EXPECT_NEAR(got.zmin, want.zmin, tolerance) << what;
    EXPECT_NEAR(got.zmax, want.zmax, tolerance) << what;
}

// One build held as its owner holds it: the network goes before the
// attributes its objects hold.
struct Build {
    // Members are destroyed in reverse order, so the copies must stay declared above the network.
    // The constructor needs that order too, since it passes the copies to the build that makes the
    // network.
    NetworkAttributeCopies copies;
    std::unique_ptr<PRJTransfObj> network;

    Build(GONetwork& part, bool fresh) : network(part.buildGeneralNetwork(copies, fresh)) {}
    // Needs a network that has a "Balls/Pins" child, as both are dereferenced unchecked. Null
    // means that the block is missing or has no material. In these tests slot (2, 0) holds the
    // material, (3, 6) the surface contact and (8, 5) the radiation.
    PRJMaterialP* outerAreaMaterial() const
    {
        auto* block = dynamic_cast<PRJSolidCuboid*>(named(*named(*network, "Balls/Pins"), "Outer Area"));
        return block ? dynamic_cast<PRJMaterialP*>(block->getAttribute(2, 0)) : nullptr;
    }
};

// An area-array package with underfill under the balls.
GONetworkRecord underfilledArray(float innerResistance)
{
    GONetworkRecord r = generalPackage(0);
    r.standoffThickness = 0.0005f;
    r.interconnectInner = innerResistance;
    return r;
}

GONetworkRecord underfilledMono()
{
    // Interconnect 4 is the mono package, here with one lead node.
    GONetworkRecord r = peripheralPackage(0, 4, 1);
    r.standoffThickness = 0.0005f;
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// The two-resistor network

TEST(TwoResistorNetwork, JunctionCaseAndBoardJoinedByTheTwoResistances)
{
    REQUIRE_NETWORKS();
    GONetwork part(twoResistorPackage(), nullptr);
    part.setName("U7");
    part.setJunctionPower(2.5);
    ASSERT_EQ(part.expand(), 1);
    PRJNetworkAssembly* assembly = part.getNetworkAssembly();
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(part.getBuiltNetwork(), assembly);
    EXPECT_EQ(assembly->getParent(), &part);
    EXPECT_STREQ(assembly->getName(), "U7");
    EXPECT_EQ(names(*assembly), (std::vector<std::string>{"Junction", "Case", "Board"}));
    // The node numbers follow the order of the children: junction 0, case 1, board 2.
    const std::int32_t roles[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dynamic_cast<PRJNetworkNode*>(kids(*assembly)[i])->getNodeNumber(), roles[i]);
    EXPECT_EQ(linkEnds(*assembly), (std::vector<std::string>{"Junction-Case 4", "Junction-Board 9"}));

    PRJNetworkNode* junction = nodeNamed(*assembly, "Junction");
    // The second child is the monitor point, which takes the part's name.
    EXPECT_EQ(names(*junction), (std::vector<std::string>{"Junction Temp Block", "U7"}));
    auto* power = dynamic_cast<PRJThermalP*>(junction->getThermal());
    ASSERT_NE(power, nullptr);
    EXPECT_STREQ(power->getName(), "U7_JunctionPower");
    // Model 0 is a total power; model 1, used further down, is a fixed temperature.
    EXPECT_EQ(power->getThermalModel(), 0u);
    EXPECT_FLOAT_EQ(power->getTotalPower(), 2.5f);
    EXPECT_EQ(names(*nodeNamed(*assembly, "Case")), (std::vector<std::string>{"Case Temp Block", "Top-to-External"}));
    EXPECT_EQ(names(*nodeNamed(*assembly, "Board")), (std::vector<std::string>{"PCB-to-External"}));

    // The expanded part's blocks bear the part's serial.
    PRJNetworkCuboid* block = blockNamed(*junction, "Junction Temp Block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->serial(), part.serial());
    EXPECT_TRUE(block->isCreatedBySmartPart());
    // The plate does not carry the smart-part mark that the temperature block does, although both
    // come from the same build.
    EXPECT_FALSE(blockNamed(*nodeNamed(*assembly, "Board"), "PCB-to-External")->isCreatedBySmartPart());
}

TEST(TwoResistorNetwork, BlocksLieOverTheirRegionsAndThePlatesOnTheFaces)
{
    REQUIRE_NETWORKS();
    GONetwork part(twoResistorPackage(), nullptr);
    ASSERT_EQ(part.expand(), 1);
    PRJNetworkAssembly* assembly = part.getNetworkAssembly();
    ASSERT_NE(assembly, nullptr);
    PRJNetworkNode* caseNode = nodeNamed(*assembly, "Case");
    const QARDoubleBox caseBlock = blockNamed(*caseNode, "Case Temp Block")->getParentBox();
    // The case region is the top layer: it starts on the bottom layer's 0.002 and ends at 0.002 +
    // 0.001 = 0.003.
    EXPECT_NEAR(caseBlock.zmin, 0.002, 1e-9);
    EXPECT_NEAR(caseBlock.zmax, 0.003, 1e-9);
    PRJNetworkCuboid* top = blockNamed(*caseNode, "Top-to-External");
    EXPECT_EQ(top->getCollapsedTo(), 1);
    EXPECT_EQ(top->getCollapseDirection(), 3);
    // Moved up by the whole package: its low face is the package's top.
    EXPECT_NEAR(top->getParentBox().zmin, 0.003, 1e-9);
    PRJNetworkCuboid* board = blockNamed(*nodeNamed(*assembly, "Board"), "PCB-to-External");
    EXPECT_NEAR(board->getParentBox().zmin, 0.0, 1e-12);
    // The monitor point at the junction region's centre.
    auto* point = dynamic_cast<PRJMonitorPoint*>(named(*nodeNamed(*assembly, "Junction"), part.getName()));
    ASSERT_NE(point, nullptr);
    const QARDoubleBox at = point->getGlobalBox();
    // Half the body length of 0.02 gives 0.01 in x. Half the bottom layer's 0.002 gives 0.001 in
    // z, because the junction region is the bottom layer.
    EXPECT_NEAR(at.xmin, 0.01, 1e-9);
    EXPECT_NEAR(at.zmin, 0.001, 1e-9);
}

TEST(TwoResistorNetwork, JunctionPowerOfFiveFiftyFiveStandsForATemperature)
{
    REQUIRE_NETWORKS();
    struct Case {
        float power;
        bool attribute;
        std::uint32_t model;
        float value;
    };
    // Powers from 555 up to but not including 556 are read as a temperature of 1000 times the
    // fraction: 555.04 gives 40 and 555.25 gives 250. The neighbours 554.999 and 556 remain
    // powers. Zero and negative powers give no attribute.
    const Case cases[] = {
        {0.0f, false, 0, 0.0f},     {-3.0f, false, 0, 0.0f},      {555.04f, true, 1, 40.0f},
        {555.25f, true, 1, 250.0f}, {554.999f, true, 0, 554.999f}, {556.0f, true, 0, 556.0f},
    };
    for (const Case& c : cases) {
        GONetwork part(twoResistorPackage(), nullptr);
        part.setJunctionPower(c.power);
        ASSERT_EQ(part.expand(), 1);
        auto* thermal = dynamic_cast<PRJThermalP*>(nodeNamed(*part.getNetworkAssembly(), "Junction")->getThermal());
        ASSERT_EQ(thermal != nullptr, c.attribute) << c.power;
        // Zero and negative powers end here, as there is no attribute to read a value from.
        if (!thermal)
            continue;
        EXPECT_EQ(thermal->getThermalModel(), c.model) << c.power;
        const float got = c.model == 1 ? thermal->getFixedTemperature() : thermal->getTotalPower();
        // The fraction is taken in single precision.
        EXPECT_NEAR(got, c.value, 0.05) << c.power;
    }
}

TEST(TwoResistorNetwork, ALongPartNameIsCutInThePowersName)
{
    REQUIRE_NETWORKS();
    GONetwork part(twoResistorPackage(), nullptr);
    // The 32 characters fill the whole name, so nothing of the "_JunctionPower" ending is left and
    // the power is named exactly like the part.
    const std::string name(32, 'P');
    part.setName(name.c_str());
    part.setJunctionPower(1.0);
    ASSERT_EQ(part.expand(), 1);
    PRJProperty* power = nodeNamed(*part.getNetworkAssembly(), "Junction")->getThermal();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(std::string(power->getName()), name);
}

TEST(TwoResistorNetwork, TooFewRegionsGiveNoNetwork)
{
    GONetwork part(twoResistorPackage(), nullptr);
    NetworkAttributeCopies copies;
    // Not expanded: no regions to take the nodes from.
    EXPECT_EQ(part.buildTwoResistorNetwork(copies, false), nullptr);
    EXPECT_EQ(part.getNetworkAssembly(), nullptr);
    // The build gives up before it makes an attribute copy, so the caller has nothing to clean up.
    EXPECT_EQ(copies.ownedCount(), 0u);
}

// ---------------------------------------------------------------------------
// Network blocks and their attribute copies

TEST(NetworkBlocks, BlocksOfOneBuildShareOneCopyOfEachSharedAttribute)
{
    REQUIRE_NETWORKS();
    GONetworkRecord r = twoResistorPackage();
    // The value 1 turns radiation on for the top, which is what the radiation checks below rely
    // on.
    r.radiationOn = 1;
    GONetwork part(r, nullptr);
    ASSERT_EQ(part.expand(), 1);
    PRJNetworkAssembly* assembly = part.getNetworkAssembly();
    PRJNetworkCuboid* junctionBlock = blockNamed(*nodeNamed(*assembly, "Junction"), "Junction Temp Block");
    PRJNetworkCuboid* caseBlock = blockNamed(*nodeNamed(*assembly, "Case"), "Case Temp Block");
    PRJNetworkCuboid* top = blockNamed(*nodeNamed(*assembly, "Case"), "Top-to-External");
    const std::shared_ptr<PRJMaterialP> shared = GONetwork::getCompactComponentMaterial();
    PRJProperty* material = junctionBlock->getAttribute(2, 0);
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, shared.get());
    // The copy is a separate object but keeps the serial of the shared material. That serial is
    // how later blocks of the same build find the copy again.
    EXPECT_EQ(material->serial(), shared->serial());
    EXPECT_EQ(caseBlock->getAttribute(2, 0), material);
    EXPECT_EQ(top->getAttribute(2, 0), material);
    // Radiation on the top only: the case block and the plate, not the
    // junction block.
    PRJProperty* radiation = caseBlock->getAttribute(8, 5);
    ASSERT_NE(radiation, nullptr);
    EXPECT_NE(radiation, GONetwork::getCompactComponentRadiation().get());
    EXPECT_EQ(top->getAttribute(8, 5), radiation);
    EXPECT_EQ(junctionBlock->getAttribute(8, 5), nullptr);
    // The board plate lies outside the regions that get the shared material.
    EXPECT_EQ(blockNamed(*nodeNamed(*assembly, "Board"), "PCB-to-External")->getAttribute(2, 0), nullptr);
}

TEST(NetworkBlocks, TheNameChoosesTheRegionAttributes)
{
    GONetwork part(generalPackage(0), nullptr);
    part.expand();
    // The copies outlive the blocks that hold them.
    NetworkAttributeCopies copies;
    PRJNetworkAssembly assembly;
    PRJNetworkNode* node = part.createNetworkNode(assembly, 3, "Top Outer");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getNodeNumber(), 3);
    struct Case {
        const char* name;
        bool material;
    };
    // As these cases show, a top region's name counts wherever it stands in the block's name, so
    // "Top Outer 2" and even "XTop Outer" get the material. A bottom region's name has to be the
    // whole name: "Bottom Outer Low 1" gets none. Five of the seven blocks take the material.
    const Case cases[] = {{"Top Outer 2", true},     {"Top Inner Top 1", true}, {"Bottom Outer", true},
                          {"Bottom Inner", true},    {"Bottom Outer Low 1", false}, {"Leads Side 1", false},
                          {"XTop Outer", true}};
    for (const Case& c : cases) {
        PRJNetworkCuboid* block = part.createNodeCuboid(*node, CGVector(0.0, 0.0, 0.0), 1.0f, 1.0f, 1.0f, copies,
                                                        true, c.name);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getAttribute(2, 0) != nullptr, c.material) << c.name;
        // The block takes its number from the node it is added to, not from its name.
        EXPECT_EQ(block->getNodeNumber(), 3);
        // The true passed before the name asks for a fresh serial. With false, the block bears the
        // part's serial.
        EXPECT_NE(block->serial(), part.serial());
    }
    // One material copy for all of them.
    EXPECT_EQ(copies.listedCount(), 1u);
}

TEST(NetworkBlocks, AnotherClassUnderTheSameSerialGetsItsOwnCopy)
{
    GONetwork part(generalPackage(0), nullptr);
    part.expand();
    const std::shared_ptr<PRJMaterialP> shared = GONetwork::getCompactComponentMaterial();
    NetworkAttributeCopies copies;
    recordinit::Record<recordinit::size::thermal> t;
    initThermalRecord(t, "Impostor", nullptr);
    // A thermal attribute is listed under the material's serial on purpose. A search by serial
    // alone would find it and hand the block an attribute of the wrong class.
    copies.add(shared->serial(), std::make_unique<PRJThermalP>(t));
    PRJNetworkAssembly assembly;
    PRJNetworkNode* node = part.createNetworkNode(assembly, 1, "Top Inner");
    // No block name is given here; the node's name "Top Inner" is enough to earn the material.
    PRJNetworkCuboid* block = part.createNodeCuboid(*node, CGVector(0.0, 0.0, 0.0), 1.0f, 1.0f, 1.0f, copies, true);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(dynamic_cast<PRJMaterialP*>(block->getAttribute(2, 0)), nullptr);
    // The first entry stays listed; the copy is still owned by the build.
    EXPECT_EQ(copies.listedCount(), 1u);
    EXPECT_EQ(copies.ownedCount(), 2u);
}

TEST(NetworkBlocks, TheNamedVariantRenamesAndCollapses)
{
    GONetwork part(generalPackage(0), nullptr);
    NetworkAttributeCopies copies;
    PRJNetworkAssembly assembly;
    PRJNetworkNode* node = part.createNetworkNode(assembly, 9, "Leadframe");
    // The 2 and 3 after the sizes are the collapse direction and the side collapsed to, in that
    // order.
    PRJNetworkCuboid* plate =
        part.createNamedNodeCuboid(*node, "Leads Side 2", CGVector(0.0, 0.0, 0.001), 0.01f, 0.01f, 0.001f, 2, 3,
                                   copies, false);
    ASSERT_NE(plate, nullptr);
    EXPECT_STREQ(plate->getName(), "Leads Side 2");
    EXPECT_EQ(plate->getCollapseDirection(), 2);
    EXPECT_EQ(plate->getCollapsedTo(), 3);
    EXPECT_EQ(plate->serial(), part.serial());
    // Without a name the block keeps the one it was made with, which is the node's name.
    PRJNetworkCuboid* unnamed =
        part.createNamedNodeCuboid(*node, nullptr, CGVector(0.0, 0.0, 0.0), 0.01f, 0.01f, 0.001f, 1, 1, copies, false);
    EXPECT_STREQ(unnamed->getName(), "Leadframe");
}

// ---------------------------------------------------------------------------
// The general network

namespace {

// Names the part "IC", which the tests expect again in the monitor point and in the contact's
// name. The check is an EXPECT because ASSERT needs a function that returns void. The fill stays
// with the caller.
std::unique_ptr<GONetwork> expandedGeneral(const GONetworkRecord& r, PRJMaterialP* fill = nullptr)
{
    auto part = std::make_unique<GONetwork>(r, fill);
    part->setName("IC");
    EXPECT_EQ(part->expand(), 1);
    return part;
}

} // namespace

TEST(GeneralNetwork, AreaArrayWithoutUnderfillIsTheNetworkAssemblyAlone)
{
    REQUIRE_NETWORKS();
    auto part = expandedGeneral(generalPackage(0));
    PRJNetworkAssembly* assembly = part->getNetworkAssembly();
    ASSERT_NE(assembly, nullptr);
    // With no leads and no standoff blocks there is nothing to wrap, so the built network is the
    // network assembly itself. Otherwise a plain assembly encloses both.
    EXPECT_EQ(part->getBuiltNetwork(), assembly);
    EXPECT_EQ(names(*assembly), (std::vector<std::string>{"Top Outer", "Top Inner", "Bottom Outer", "Bottom Inner",
                                                          "Sides", "Junction"}));
    EXPECT_EQ(nodeNamed(*assembly, "Sides")->getNodeNumber(), 7);
    // A single junction has number 0 and the plain name "Junction"; several are named "Junction1",
    // "Junction2" and so on.
    EXPECT_EQ(nodeNamed(*assembly, "Junction")->getNodeNumber(), 0);
    // The first child is the region's own block, named like its node. The four plates on its outer
    // face follow.
    EXPECT_EQ(names(*nodeNamed(*assembly, "Top Outer")),
              (std::vector<std::string>{"Top Outer", "Top Outer Top 1", "Top Outer Top 2", "Top Outer Top 3",
                                        "Top Outer Top 4"}));
    EXPECT_EQ(names(*nodeNamed(*assembly, "Bottom Outer")),
              (std::vector<std::string>{"Bottom Outer", "Bottom Outer Low 1", "Bottom Outer Low 2",
                                        "Bottom Outer Low 3", "Bottom Outer Low 4"}));
    EXPECT_EQ(names(*nodeNamed(*assembly, "Sides")),
              (std::vector<std::string>{"Low X", "High X", "Low Y", "High Y"}));
    EXPECT_EQ(names(*nodeNamed(*assembly, "Junction")), (std::vector<std::string>{"Junction", "IC"}));
}

TEST(GeneralNetwork, LinksFollowTheNodesTheyNameAndSkipTheMissingOnes)
{
    REQUIRE_NETWORKS();
    GONetworkRecord r = peripheralPackage(1, 0, 1); // quad half height, raised: no side nodes
    auto part = std::make_unique<GONetwork>(r, nullptr);
    part->setJunctionNodePower(1, 0.0f);
    // Junction 5 is the second one present, so its node is named "Junction2". The name follows the
    // position among the junctions, while link end 21 still refers to junction 5.
    part->setJunctionNodePower(5, 0.0f);
    part->addLink(linkBetween(17, 3, 2.0f));  // junction 1 to top outer
    part->addLink(linkBetween(21, 1, 3.0f));  // junction 5 to top inner
    part->addLink(linkBetween(7, 17, 4.0f));  // sides: none here
    part->addLink(linkBetween(5, 2, 6.0f));   // internal 1 is made on use
    ASSERT_EQ(part->expand(), 1);
    auto* outer = dynamic_cast<PRJAssembly*>(part->getBuiltNetwork());
    ASSERT_NE(outer, nullptr);
    PRJNetworkAssembly* assembly = part->getNetworkAssembly();
    // The lead blocks make an outer assembly necessary. It holds the network, named like the part,
    // first and the leads after it.
    EXPECT_EQ(names(*outer), (std::vector<std::string>{part->getName(), "Physical Leads"}));
    EXPECT_EQ(assembly->getParent(), outer);
    EXPECT_EQ(outer->getParent(), part.get());
    EXPECT_EQ(names(*assembly), (std::vector<std::string>{"Top Outer", "Top Inner", "Bottom Outer", "Bottom Inner",
                                                          "Leadframe", "Junction1", "Junction2", "Internal 1"}));
    EXPECT_EQ(nodeNamed(*assembly, "Junction2")->getNodeNumber(), 6 + 1 + 0 + 2);
    // Three of the four links remain. The one from end 7 is dropped because this package has no
    // side nodes, whereas end 5 causes the node "Internal 1" to be made and added after the
    // junctions.
    EXPECT_EQ(linkEnds(*assembly), (std::vector<std::string>{"Junction1-Top Outer 2", "Junction2-Top Inner 3",
                                                             "Internal 1-Bottom Inner 6"}));
}

TEST(GeneralNetwork, ThreeJunctionsAndTheShownOneCarriesTheBlock)
{
    REQUIRE_NETWORKS();
    auto part = partWithJunctions(generalPackage(0), 3);
    part->setDisplayedJunction(2);
    part->setJunctionNodePower(3, 1.5f);
    ASSERT_EQ(part->expand(), 1);
    PRJNetworkAssembly* assembly = part->getNetworkAssembly();
    for (const char* name : {"Junction1", "Junction2", "Junction3"})
        EXPECT_NE(nodeNamed(*assembly, name), nullptr) << name;
    // The block and the monitor point go to the displayed junction alone; the other junctions are
    // bare nodes.
    EXPECT_TRUE(kids(*nodeNamed(*assembly, "Junction1")).empty());
    EXPECT_EQ(names(*nodeNamed(*assembly, "Junction2")), (std::vector<std::string>{"Junction2", part->getName()}));
    EXPECT_EQ(nodeNamed(*assembly, "Junction1")->getThermal(), nullptr);
    // Power does not depend on the display: Junction3 has no block and still carries its 1.5.
    ASSERT_NE(nodeNamed(*assembly, "Junction3")->getThermal(), nullptr);
}

TEST(GeneralNetwork, LeadNodesAndTheirPlatesFollowTheInterconnect)
{
    REQUIRE_NETWORKS();
    struct Case {
        std::int32_t topStyle, leads, leadNodes, sideNodes;
        std::vector<std::string> leadNodeNames;
        std::vector<std::string> firstLeadPlates;
        bool sidesNode;
    };
    const Case cases[] = {
        // Quad full height, two lead nodes: side 1 carries both side plates,
        // end 1 both end plates; no side nodes at full height.
        {0, 1, 2, 1, {"Leads Side 1", "Leads End 1"}, {"Leads Side 1", "Leads Side 2"}, false},
        // Mono: the lead frame carries both side plates.
        {0, 4, 1, 1, {"Leadframe"}, {"Leads Side 1", "Leads Side 2"}, true},
        // Dual, two nodes: one side plate each.
        {0, 2, 2, 1, {"Leads Side 1", "Leads Side 2"}, {"Leads Side 1"}, true},
        // Quad half height with a raised core: no side nodes, no package plates.
        {1, 0, 4, 2, {"Leads Side 1", "Leads End 1", "Leads Side 2", "Leads End 2"}, {"Leads Side 1"}, false},
    };
    for (const Case& c : cases) {
        auto part = expandedGeneral(peripheralPackage(c.topStyle, c.leads, c.leadNodes, c.sideNodes));
        PRJNetworkAssembly* assembly = part->getNetworkAssembly();
        ASSERT_NE(assembly, nullptr) << c.leads;
        std::vector<std::string> all = names(*assembly);
        // The first four names are the top and bottom nodes, and the lead nodes come right after
        // them.
        std::vector<std::string> leadNames(all.begin() + 4, all.begin() + 4 + static_cast<long>(c.leadNodeNames.size()));
        EXPECT_EQ(leadNames, c.leadNodeNames) << c.leads;
        EXPECT_EQ(nodeNamed(*assembly, "Sides") != nullptr, c.sidesNode) << c.leads;
        EXPECT_EQ(names(*nodeNamed(*assembly, c.leadNodeNames.front())), c.firstLeadPlates) << c.leads;
        // With two lead nodes on four sides, the second node has to carry the plates of both ends.
        if (c.leads == 1) {
            EXPECT_EQ(names(*nodeNamed(*assembly, "Leads End 1")),
                      (std::vector<std::string>{"Leads End 1", "Leads End 2"}));
        }
    }
}

TEST(GeneralNetwork, NoJunctionNodeGivesNoNetwork)
{
    GONetwork part(generalPackage(0), nullptr);
    // Removing from the front until none is left gives a part without a junction. No network is
    // expected whatever the conversion setting, so this test needs no skip.
    while (part.getNodeCount() > 0)
        part.removeNodeAt(0);
    part.expand();
    EXPECT_EQ(part.getBuiltNetwork(), nullptr);
    EXPECT_EQ(part.getNetworkAssembly(), nullptr);
    NetworkAttributeCopies copies;
    EXPECT_EQ(part.buildGeneralNetwork(copies, true), nullptr);
}

TEST(GeneralNetwork, PackagesWithoutASoundLayoutGiveNoNetworkAndNoFault)
{
    REQUIRE_NETWORKS();
    auto fill = conductingFill(1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        GONetworkRecord record;
        bool network;
    };
    // Lead counts of 3, a million or -1, five side nodes and a body length that is not a number
    // stop the build. An unknown interconnect, an unknown coverage and a body width of 0 still
    // give a network.
    std::vector<Case> cases;
    // The record is taken by value, so r can be overwritten for the next case.
    auto add = [&cases](const char* what, GONetworkRecord r, bool network) { cases.push_back({what, r, network}); };
    GONetworkRecord r = peripheralPackage(0, 0, 3);
    add("three lead nodes", r, false);
    r = peripheralPackage(0, 0, 1000000);
    add("a million lead nodes", r, false);
    r = peripheralPackage(0, 0, -1);
    add("negative lead nodes", r, false);
    r = peripheralPackage(0, 7, 2);
    add("unknown interconnect", r, true);
    r = generalPackage(0);
    r.numberOfSideNodes = 5;
    add("five side nodes", r, false);
    r = generalPackage(0);
    r.bodyLengthX0 = nan;
    add("no body length", r, false);
    r = underfilledArray(5.0f);
    r.ballPinsCoverage = 9;
    add("unknown coverage", r, true);
    r = underfilledArray(5.0f);
    r.bodyWidthY0 = 0.0f;
    add("no body width", r, true);
    for (const Case& c : cases) {
        GONetwork part(c.record, fill.get());
        // Builds directly instead of through expand(), so a refused package shows as a null
        // network and the result is released at the end of each turn.
        Build build(part, true);
        EXPECT_EQ(build.network != nullptr, c.network) << c.what;
    }
    GONetworkRecord twoR = twoResistorPackage();
    twoR.twoRTopThickness = nan;
    GONetwork part(twoR, nullptr);
    part.expand();
    NetworkAttributeCopies copies;
    // Declared after the copies, so that a network, if one came back, would be destroyed before
    // the attributes it holds.
    std::unique_ptr<PRJNetworkAssembly> none(part.buildTwoResistorNetwork(copies, true));
    EXPECT_EQ(none, nullptr);
}

// ---------------------------------------------------------------------------
// Leads, underfill and standoff blocks

TEST(GeneralNetworkLeads, LeadBlocksSitAroundTheBodyWithOrthotropicMaterials)
{
    REQUIRE_NETWORKS();
    struct Case {
        std::int32_t leads, leadNodes;
        std::vector<std::string> blocks;
        double shiftX;
        float sideK, endK;
    };
    // L = W = 0.01, xo = yo = 0.001, layers 0.001 each, Rin 2, Rout 4.
    const float half = 0.002f, full = 0.003f;
    // The conductivity is height / (resistance * length * lead offset), halved where two blocks
    // face each other. Mono gives 0.002 / (2 * 0.01 * 0.001) = 100, dual 50 and quad 75. With two
    // lead nodes the quad ends use the outer resistance 4 instead of 2, which gives 37.5.
    const Case cases[] = {
        {4, 1, {"Low Y"}, 0.0, half / (2.0f * 0.01f * 0.001f), 0.0f},
        {2, 2, {"Low Y", "High Y"}, 0.0, 0.5f * half / (2.0f * 0.01f * 0.001f), 0.0f},
        {1, 1, {"Low Y", "High Y", "Low X", "High X"}, 0.001, 0.5f * full / (2.0f * 0.01f * 0.001f),
         0.5f * full / (2.0f * 0.01f * 0.001f)},
        {1, 2, {"Low Y", "High Y", "Low X", "High X"}, 0.001, 0.5f * full / (2.0f * 0.01f * 0.001f),
         0.5f * full / (4.0f * 0.01f * 0.001f)},
    };
    for (const Case& c : cases) {
        GONetworkRecord r = peripheralPackage(0, c.leads, c.leadNodes);
        r.interconnectInner = 2.0f;
        r.interconnectOuter = 4.0f;
        auto part = expandedGeneral(r);
        auto* outer = dynamic_cast<PRJAssembly*>(part->getBuiltNetwork());
        ASSERT_NE(outer, nullptr);
        PRJTransfObj* leads = named(*outer, "Physical Leads");
        ASSERT_NE(leads, nullptr);
        EXPECT_EQ(names(*leads), c.blocks) << c.leads;
        const QARDoubleBox lowY = named(*leads, "Low Y")->getParentBox();
        // Leads on the X sides as well push the Low Y block in by their depth of 0.001. Without
        // them it starts at 0.
        EXPECT_NEAR(lowY.xmin, c.shiftX, 1e-9);
        EXPECT_NEAR(lowY.ymin, 0.0, 1e-12);
        EXPECT_NEAR(lowY.zmax, c.leads == 1 ? full : half, 1e-9);
        auto* side = dynamic_cast<PRJMaterialP*>(dynamic_cast<PRJSolidCuboid*>(named(*leads, "Low Y"))->getAttribute(2, 0));
        ASSERT_NE(side, nullptr);
        float values[6] = {};
        side->getConductivityValues(values);
        EXPECT_EQ(side->getConductivityType(), 2u);
        // A lead block conducts across the side it stands on: values[4] for the blocks on the Y
        // sides and values[3] for those on the X sides. Type 2 is the orthotropic kind that keeps
        // these values apart.
        EXPECT_NEAR(values[3], 0.0f, 1e-6);
        EXPECT_NEAR(values[4], c.sideK, c.sideK * 1e-5);
        if (c.endK > 0.0f) {
            auto* end = dynamic_cast<PRJMaterialP*>(
                dynamic_cast<PRJSolidCuboid*>(named(*leads, "High X"))->getAttribute(2, 0));
            ASSERT_NE(end, nullptr);
            end->getConductivityValues(values);
            EXPECT_NEAR(values[3], c.endK, c.endK * 1e-5) << c.leadNodes;
        }
        // The body moved inside its leads.
        const QARDoubleBox body = part->getNetworkAssembly()->getParentBox();
        // In x the body moves when there are X leads. In y it moves by 0.001 in each case, since
        // each of these packages has a Low Y block.
        EXPECT_NEAR(body.xmin, c.shiftX, 1e-9) << c.leads;
        EXPECT_NEAR(body.ymin, 0.001, 1e-9) << c.leads;
    }
}

TEST(GeneralNetworkLeads, AZeroLeadResistanceGivesBlocksWithoutMaterial)
{
    REQUIRE_NETWORKS();
    GONetworkRecord r = peripheralPackage(0, 4, 1);
    // The resistance is a divisor in the lead conductivity, so 0 has no usable result. The block
    // is still made, but without a material.
    r.interconnectInner = 0.0f;
    auto part = expandedGeneral(r);
    PRJTransfObj* leads = named(*part->getBuiltNetwork(), "Physical Leads");
    ASSERT_NE(leads, nullptr);
    EXPECT_EQ(dynamic_cast<PRJSolidCuboid*>(named(*leads, "Low Y"))->getAttribute(2, 0), nullptr);
}

TEST(GeneralNetworkLeads, PeripheralUnderfillIsAContactUnderTheBody)
{
    REQUIRE_NETWORKS();
    auto fill = conductingFill(0.5f);
    auto part = expandedGeneral(underfilledMono(), fill.get());
    PRJNetworkAssembly* assembly = part->getNetworkAssembly();
    ASSERT_NE(assembly, nullptr);
    PRJNetworkNode* bottom = nodeNamed(*assembly, "Bottom Outer");
    auto* contact = dynamic_cast<PRJSurfaceP*>(blockNamed(*bottom, "Bottom Outer")->getAttribute(3, 6));
    ASSERT_NE(contact, nullptr);
    EXPECT_STREQ(contact->getName(), "Underfill-IC");
    PRJSurfaceP::Record s;
    contact->getRecord(s);
    // The contact's resistance is thickness over conductivity: 0.0005 / 0.5 = 0.001.
    EXPECT_NEAR(s.getFloat(76), 0.001f, 1e-7);
    // The plates point to the very same contact as the block and do not get copies of their own.
    for (const char* plate : {"Bottom Outer Low 1", "Bottom Outer Low 4"})
        EXPECT_EQ(blockNamed(*bottom, plate)->getAttribute(3, 6), contact) << plate;
    EXPECT_EQ(blockNamed(*nodeNamed(*assembly, "Bottom Inner"), "Bottom Inner Low 1")->getAttribute(3, 6), contact);
    EXPECT_EQ(names(*named(*part->getBuiltNetwork(), "Physical Leads")), (std::vector<std::string>{"Low Y"}));
}

TEST(GeneralNetworkLeads, StandoffBlocksByCoverage)
{
    REQUIRE_NETWORKS();
    auto fill = conductingFill(1.0f);
    struct Case {
        std::int32_t coverage;
        float inner, outer;
        std::vector<std::string> blocks;
    };
    // Body 1e-4; inner array 1e-5; the outer ring leaves a hole of 9e-5.
    const Case cases[] = {
        {0, 1e-5f, 1e-5f, {"Outer Area"}},
        {1, 1e-5f, 1e-5f, {"Outer Area", "Inner Area"}},
        {2, 1e-5f, 1e-5f, {"Outer Area", "Inner Area"}},
        {2, 0.0f, 1e-5f, {"Outer Area"}},
        // The ring's hole is larger than the inner array: a middle block.
        {3, 1e-5f, 1e-5f, {"Outer Area", "Middle", "Inner Area"}},
        // The inner array reaches over the hole: no middle block.
        {3, 9.5e-5f, 9.8e-5f, {"Outer Area", "Inner Area"}},
    };
    for (const Case& c : cases) {
        GONetworkRecord r = generalPackage(0);
        r.ballPinsCoverage = c.coverage;
        r.standoffThickness = 0.0005f;
        r.standoffAreaInnerBallsPins = c.inner;
        r.standoffAreaOuterBallsPins = c.outer;
        r.interconnectInner = 5.0f;
        r.interconnectOuter = 5.0f;
        GONetwork part(r, fill.get());
        // The fresh flag is true, and the holder releases the network and its copies at the end of
        // each turn.
        Build build(part, true);
        ASSERT_NE(build.network, nullptr) << c.coverage;
        PRJTransfObj* balls = named(*build.network, "Balls/Pins");
        ASSERT_NE(balls, nullptr) << c.coverage;
        EXPECT_EQ(names(*balls), c.blocks) << c.coverage << " " << c.inner;
        for (PRJTransfObj* block : kids(*balls)) {
            // The standoff blocks are collapsed, so their real thickness enters through the
            // conductivity of the material and not through their shape.
            EXPECT_EQ(dynamic_cast<PRJSolidCuboid*>(block)->getCollapsedTo(), 1);
            EXPECT_NE(dynamic_cast<PRJSolidCuboid*>(block)->getAttribute(2, 0), nullptr) << block->getName();
        }
    }
}

TEST(GeneralNetworkLeads, EffectiveMaterialPutsTheBallsInParallelWithTheFill)
{
    auto fill = conductingFill(1.0f);
    GONetwork part(underfilledArray(5.0f), fill.get());
    Build build(part, true);
    ASSERT_NE(build.network, nullptr);
    PRJMaterialP* balls = build.outerAreaMaterial();
    ASSERT_NE(balls, nullptr);
    EXPECT_STREQ(balls->getName(), "Balls/Pins");
    // Fill 5 K/W over 1e-4 m2 in parallel with 5 K/W: 2.5 K/W over 0.5 mm.
    float values[6] = {};
    balls->getConductivityValues(values);
    // The fill's own resistance is 0.0005 / (1 * 1e-4) = 5 K/W, and an equal 5 beside it halves
    // that. The effective conductivity is therefore 2, twice that of the fill.
    EXPECT_NEAR(values[0], 0.0005 / (1e-4 * 2.5), 1e-3);

    // Balls of 9e9 or more: no material of their own.
    GONetworkRecord r = underfilledArray(9.5e9f);
    // The outer resistance is an ordinary 1.0, and the outer block still gets no material, so the
    // inner resistance decides here.
    r.interconnectOuter = 1.0f;
    GONetwork open(r, fill.get());
    Build openBuild(open, true);
    ASSERT_NE(openBuild.network, nullptr);
    EXPECT_EQ(openBuild.outerAreaMaterial(), nullptr);
}

TEST(GeneralNetworkLeads, AnOrthotropicFillChangesOnlyItsThirdValue)
{
    auto fill = conductingFill(1.0f, 2);
    GONetwork part(underfilledArray(5.0f), fill.get());
    Build build(part, true);
    ASSERT_NE(build.network, nullptr);
    PRJMaterialP* balls = build.outerAreaMaterial();
    ASSERT_NE(balls, nullptr);
    float values[6] = {};
    balls->getConductivityValues(values);
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    EXPECT_FLOAT_EQ(values[3], 1.0f);
    // The third direction gets the same effective 2 as in the isotropic case. The other values
    // stay those of the fill.
    EXPECT_NEAR(values[5], 2.0, 1e-3);
}

TEST(GeneralNetworkLeads, ANonConductingFillMakesNoContactAndNoMaterial)
{
    REQUIRE_NETWORKS();
    // A conductivity of 0 would be the divisor of the contact resistance, so no contact is made.
    auto fill = conductingFill(0.0f);
    auto part = expandedGeneral(underfilledMono(), fill.get());
    ASSERT_NE(part->getNetworkAssembly(), nullptr);
    EXPECT_EQ(blockNamed(*nodeNamed(*part->getNetworkAssembly(), "Bottom Outer"), "Bottom Outer")->getAttribute(3, 6),
              nullptr);

    GONetwork arrayPart(underfilledArray(5.0f), fill.get());
    Build build(arrayPart, true);
    ASSERT_NE(build.network, nullptr);
    // The balls' 5 K/W alone does not earn the block a material: a conducting fill is needed too.
    EXPECT_EQ(build.outerAreaMaterial(), nullptr);
}

// ---------------------------------------------------------------------------
// The solver assembly and the network's place

TEST(NetworkSolverAssembly, HandsOverAFreshlyNumberedNetworkWithEveryAttribute)
{
    REQUIRE_NETWORKS();
    auto part = partWithJunctions(generalPackage(0), 2);
    part->setName("IC");
    part->setJunctionNodePower(1, 1.0f);
    part->setJunctionNodePower(2, 2.0f);
    ASSERT_EQ(part->expand(), 1);
    // Remembered so that the test can tell the part's own network from the one built for the
    // solver.
    PRJNetworkAssembly* kept = part->getNetworkAssembly();
    AssemblyConversion result;
    part->buildAssembly(result);
    ASSERT_NE(result.assembly, nullptr);
    EXPECT_STREQ(result.assembly->getName(), "IC");
    // The handed-over assembly gets a serial of its own and does not reuse the part's, unlike the
    // blocks of an expanded part.
    EXPECT_NE(result.assembly->serial(), part->serial());
    // The expanded part keeps its own network.
    EXPECT_EQ(part->getNetworkAssembly(), kept);
    std::vector<PRJTransfObj*> inside = kids(*result.assembly);
    // This package has neither leads nor standoff blocks, so the network is the assembly's single
    // child.
    ASSERT_EQ(inside.size(), 1u);
    auto* network = dynamic_cast<PRJNetworkAssembly*>(inside[0]);
    ASSERT_NE(network, nullptr);
    EXPECT_NE(network, kept);
    PRJNetworkCuboid* block = blockNamed(*nodeNamed(*network, "Top Outer"), "Top Outer");
    EXPECT_NE(block->serial(), part->serial());
    // The material copy and both junction powers, which share the thermal
    // record's zero serial.
    EXPECT_EQ(result.count, 3u);
    ASSERT_EQ(result.attributes.size(), 3u);
    int thermals = 0;
    for (PRJProperty* a : result.attributes)
        thermals += dynamic_cast<PRJThermalP*>(a) ? 1 : 0;
    // Telling attributes apart by serial alone would merge the two powers, and one of them would
    // go missing from the list.
    EXPECT_EQ(thermals, 2);
    // The caller owns the assembly and the attributes. The assembly goes first because its blocks
    // still hold the attributes.
    delete result.assembly;
    for (PRJProperty* a : result.attributes)
        delete a;
}

TEST(NetworkSolverAssembly, AnInvalidPartGivesTheEmptyResult)
{
    GONetworkRecord r = generalPackage(0);
    r.topCoreLengthX0 = 1.0f; // larger than the body
    GONetwork part(r, nullptr);
    // A core length of 1.0 exceeds the body length, which makes the part invalid, and
    // buildAssembly then leaves the result empty.
    ASSERT_EQ(part.isValid(), 0u);
    AssemblyConversion result;
    part.buildAssembly(result);
    EXPECT_EQ(result.assembly, nullptr);
    EXPECT_EQ(result.count, 0u);
}

TEST(NetworkSolverAssembly, WithoutANetworkTheAssemblyComesAloneAndThePrimitivesGo)
{
    // The part is never expanded by the test, so isExpanded() being 0 afterwards shows that the
    // primitives made during the call were taken away again.
    GONetwork part(generalPackage(0), nullptr);
    while (part.getNodeCount() > 0)
        part.removeNodeAt(0);
    AssemblyConversion result;
    part.buildAssembly(result);
    ASSERT_NE(result.assembly, nullptr);
    EXPECT_TRUE(kids(*result.assembly).empty());
    EXPECT_EQ(result.count, 0u);
    EXPECT_EQ(part.isExpanded(), 0u);
    // An assembly without children still belongs to the caller.
    delete result.assembly;
}

TEST(NetworkPlace, TheConvertedNetworkHasThePartsGlobalBox)
{
    REQUIRE_NETWORKS();
    // The records are temporaries of the braced list, which lives until the loop ends, so the
    // reference stays valid through each turn.
    for (const GONetworkRecord& r : {twoResistorPackage(), generalPackage(0)}) {
        PRJAssembly holder;
        // A turned and shifted container makes the comparison depend on the whole chain of
        // placements. With the container at the origin, a network placed without it would match
        // too.
        holder.rotate('z', 90.0);
        holder.translate(1.0, 2.0, 3.0);
        auto* part = new GONetwork(r, nullptr);
        // The part is made with new and handed to the holder; the test does not delete it.
        ASSERT_TRUE(holder.addChild(part));
        ASSERT_EQ(part->expand(), 1);
        // The part has to be expanded and then marked as converted before its converted network is
        // asked for.
        part->setConverted(true);
        PRJTransfObj* network = part->getConvertedNetwork();
        ASSERT_NE(network, nullptr);
        // The two-resistor top plate lies on the package's top face, its
        // nominal thickness above it: the temperature blocks fill the body.
        auto bodyBox = [&]() {
            if (r.modelType != 0)
                return network->getGlobalBox();
            PRJNetworkAssembly* assembly = part->getNetworkAssembly();
            const QARDoubleBox junction =
                blockNamed(*nodeNamed(*assembly, "Junction"), "Junction Temp Block")->getGlobalBox();
            // The junction block reaches from 0 to 0.002 and the case block from 0.002 to 0.003,
            // so together they cover the full package height of 0.003.
            return junction.unite(blockNamed(*nodeNamed(*assembly, "Case"), "Case Temp Block")->getGlobalBox());
        };
        expectBoxNear(bodyBox(), part->getGlobalBox(), 1e-9, r.modelType == 0 ? "two-R" : "general");

        // Moving the part's container takes the network along.
        holder.translate(0.5, 0.0, 0.0);
        expectBoxNear(bodyBox(), part->getGlobalBox(), 1e-9, "moved");
    }
}

TEST(NetworkPlace, ReExpansionReleasesTheEarlierBuild)
{
    REQUIRE_NETWORKS();
    GONetworkRecord r = twoResistorPackage();
    // Radiation adds a further attribute copy, so each build has a material, a radiation and a
    // junction power to release.
    r.radiationOn = 1;
    GONetwork part(r, nullptr);
    part.setJunctionPower(1.0);
    for (int i = 0; i < 3; ++i) {
        // Clearing the expanded state first makes the following expand() build anew instead of
        // finding the part already expanded.
        part.setExpanded(0);
        ASSERT_EQ(part.expand(), 1);
        ASSERT_NE(part.getNetworkAssembly(), nullptr);
    }
    // The sanitizer's leak check holds the rest: every copy and junction
    // power of the three builds is gone with its build.
}
