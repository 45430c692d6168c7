// The results of the model operations that a front end runs on every click
// (unique child names, network links as nodes come and go, the visitor walk
// and the look-up by serial), for random models of fixed seeds, compared
// line by line with the results recorded in golden/ before these operations
// were made faster. Set QARCORE_RECORD_GOLDEN=1 to write the files anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "datasets/network/NetworkLink.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJRegionCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "tests/model/modelops/VisitRecorder.h"
#include "tests/model/project/ProjectTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// Serials depend on the machine, the user and the clock: pin them, so that
// a recorded run and a later one make the same serials in the same order.
void pinSerials(std::uint32_t seed) {
    // The counter starts at 101000 for seed 1 and 201000 for seed 2, so runs do not share serials
    // as long as one makes fewer than 100000. This has to come before the first object of a run is
    // made.
    qarcore::testing::setSerialIdentity(0x11111111u, 0x22222222u, 0x33333333u);
    qarcore::testing::setSerialCounter(1000u + seed * 100000u);
}

// The folder comes from a macro set by the build, so the files are found whatever directory the
// tests are started from.
std::string goldenPath(const std::string& name) {
    return std::string(QARCORE_TEST_SOURCE_DIR) + "/golden/" + name + ".txt";
}

// Compares a run with its file, or writes the file when recording is on. The assertions return
// from this function only, so a caller looping over seeds still goes on to the next seed after a
// failure.
void compareWithGolden(const std::string& name, const Lines& lines) {
    const std::string path = goldenPath(name);
    const char* record = std::getenv("QARCORE_RECORD_GOLDEN");
    // Only the exact text "1" turns recording on. Such a run checks nothing: it overwrites the
    // file and returns.
    if (record && std::string(record) == "1") {
        std::ofstream out(path);
        for (const std::string& line : lines) out << line << '\n';
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no recorded results at " << path;
    Lines expected;
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    // The shared lines are compared before the lengths, so a run that went astray reports the
    // first differing line and not merely another line count.
    const std::size_t common = std::min(expected.size(), lines.size());
    for (std::size_t i = 0; i < common; ++i)
        ASSERT_EQ(lines[i], expected[i]) << name << ": first difference at line " << i + 1;
    ASSERT_EQ(lines.size(), expected.size()) << name;
}

std::string hex(const qarserial& s) {
    // Room for 32 characters and the terminating null.
    char text[33];
    s.toChars(text);
    return text;
}

// Gives the serial as getSerial writes it, the form that removeChild, addBlockHole and
// findBySerial are given in the runs below.
qarserial exchangeOf(const PRJEntity& e) {
    qarserial s;
    e.getSerial(s);
    return s;
}

// Each seed has a golden file of its own for every kind of run, so a new seed needs new recordings
// first.
constexpr std::uint32_t seeds[] = {1, 2, 3, 4, 5};

// ---------------------------------------------------------------------------
// Unique child names

const char* const namePool[] = {
    "Block",
    "Block:1",
    "Block:2",
    "Block:7",
    "Block:",
    "Block:0",
    "Block:x",
    "block",
    "A:B:3",
    "Cut Out",
    "",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd:5",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZab",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabc:99",
    "Block:0000000000000000000000012",
    "Monitor Point",
    "Monitor Point:3",
    "Probe",
    "Region",
    "Region:1",
    "Zone",
};

// The default case covers 3 and 4, so cut-outs come up twice as often as each other kind. The
// caller owns the object until a container accepts it.
PRJTransfObj* makeNamedObject(std::mt19937& rng) {
    PRJTransfObj* object = nullptr;
    switch (rng() % 5) {
        case 0: object = new PRJMonitorPoint(); break;
        case 1: object = new PRJRegionCuboid(); break;
        case 2: object = new PRJSolidCuboid(); break;
        default: object = new PRJCutOut(); break;
    }
    // The pool's length is part of the draw. Adding or dropping a name changes the choices made
    // here, and with them the recorded lines.
    object->setName(namePool[rng() % (sizeof namePool / sizeof namePool[0])]);
    return object;
}

// Runs 400 random edits on one container and writes a line for each, followed by the final
// children of both containers. The order and number of draws from rng are part of the recording:
// one draw more or less shifts everything after it.
Lines uniqueNamesRun(std::uint32_t seed) {
    pinSerials(seed);
    std::mt19937 rng(seed);
    Lines lines;
    PRJComposite::enableUniqueChildNames();
    {
        PRJAssembly container;
        auto* inner = new PRJAssembly();
        inner->setName("Inner");
        container.addChild(inner);
        // The inner assembly sits at index 0. Removals and renames draw from index 1 up, so it is
        // never taken out or renamed.
        std::vector<PRJTransfObj*> children{inner};
        // Objects taken out of the container are owned by this run until they are added again or
        // deleted at the end.
        std::vector<PRJTransfObj*> outside;
        std::vector<PRJTransfObj*> innerChildren;
        for (int step = 0; step < 400; ++step) {
            // A branch whose condition fails passes its number on to a later one. With only the
            // inner assembly present, 12 fails the removal and rename tests and ends up as an
            // insertion.
            const unsigned op = rng() % 20;
            std::string line = std::to_string(step) + " ";
            if (op < 10 || (op < 12 && outside.empty())) {
                PRJTransfObj* object = makeNamedObject(rng);
                // The name is written before the addition, because joining the container may
                // change it. The part after the arrow shows the name the object was given.
                line += "add '" + std::string(object->getName()) + "'";
                if (container.addChild(object)) {
                    children.push_back(object);
                    line += " -> '" + std::string(object->getName()) + "'";
                } else {
                    delete object;
                    line += " refused";
                }
            } else if (op < 12) {
                const std::size_t i = rng() % outside.size();
                PRJTransfObj* object = outside[i];
                outside.erase(outside.begin() + static_cast<std::ptrdiff_t>(i));
                // The object returns with the name it held outside, which another child may have
                // taken meanwhile, so both names are written here too.
                line += "re-add '" + std::string(object->getName()) + "'";
                container.addChild(object);
                children.push_back(object);
                line += " -> '" + std::string(object->getName()) + "'";
            } else if (op < 14 && children.size() > 1) {
                // With four children this gives an index from 1 to 3.
                const std::size_t i = 1 + rng() % (children.size() - 1);
                PRJTransfObj* object = children[i];
                children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
                line += "remove '" + std::string(object->getName()) + "'";
                PRJTransfObj* taken = container.removeChild(exchangeOf(*object));
                line += taken == object ? " ok" : " failed";
                outside.push_back(object);
            } else if (op < 16 && children.size() > 1) {
                PRJTransfObj* object = children[1 + rng() % (children.size() - 1)];
                const char* name = namePool[rng() % (sizeof namePool / sizeof namePool[0])];
                // Only the old name and the requested one are written here. What the object is
                // called afterwards shows in later lines and in the final list.
                line += "rename '" + std::string(object->getName()) + "' as '" + name + "'";
                object->setName(name);
            } else if (op < 17) {
                PRJTransfObj* object = makeNamedObject(rng);
                // Positions run from 1 to the child count. The count is never 0, as the inner
                // assembly stays in, so the remainder is always defined.
                const int position = 1 + static_cast<int>(rng() % container.getChildCount());
                line += "insert at " + std::to_string(position) + " '" + object->getName() + "'";
                if (container.insertChildAt(position, object)) {
                    children.push_back(object);
                    line += " -> '" + std::string(object->getName()) + "'";
                } else {
                    delete object;
                    line += " refused";
                }
            } else if (op < 18 && children.size() > 2) {
                // Both may be the same child, and either may be the inner assembly. Whatever the
                // container answers is recorded.
                PRJTransfObj* a = children[rng() % children.size()];
                PRJTransfObj* b = children[rng() % children.size()];
                line += "move '" + std::string(b->getName()) + "' after '" + a->getName() + "'";
                // The move changes the order in the container but not in the children vector,
                // which only serves for drawing.
                line += container.moveChildAfter(a, b) ? " placed" : " not placed";
            } else {
                PRJTransfObj* object = makeNamedObject(rng);
                line += "add inner '" + std::string(object->getName()) + "'";
                // The inner assembly is a second container under the same switch, so the recording
                // also covers names given there while the outer one changes.
                if (inner->addChild(object)) {
                    innerChildren.push_back(object);
                    line += " -> '" + std::string(object->getName()) + "'";
                } else {
                    delete object;
                    line += " refused";
                }
            }
            lines.push_back(line);
        }
        // Read from the container itself, so this line fixes the order left by the insertions and
        // moves as well as the names.
        std::string all = "children:";
        for (auto it = container.beginChildren(); it != container.endChildren(); ++it)
            all += " '" + std::string((*it)->getName()) + "'";
        lines.push_back(all);
        std::string innerAll = "inner:";
        for (auto it = inner->beginChildren(); it != inner->endChildren(); ++it)
            innerAll += " '" + std::string((*it)->getName()) + "'";
        lines.push_back(innerAll);
        // These belong to no container any more, so nothing else would delete them.
        for (PRJTransfObj* object : outside) delete object;
    }
    // Turned off only after the closing brace has destroyed the container, so the children lived
    // under one setting from start to end.
    PRJComposite::disableUniqueChildNames();
    return lines;
}

TEST(RecordedModelOps, UniqueChildNamesAreGivenAsRecorded) {
    for (std::uint32_t seed : seeds) compareWithGolden("unique_names_" + std::to_string(seed), uniqueNamesRun(seed));
}

// ---------------------------------------------------------------------------
// Network links as nodes go in and out

std::string linksOf(const PRJNetworkAssembly& network) {
    std::ostringstream out;
    out << "links " << network.getLinkCount() << ":";
    for (const qardata::NetworkLink* link : network.getLinks()) {
        // A null entry is written out and not skipped, so the recording also shows where one
        // stands in the list.
        if (!link) {
            out << " null";
            continue;
        }
        // The stream prints six significant digits. The values in this run are whole numbers below
        // 400, so they are written in full.
        out << " " << link->fromIdentity().name << "-" << link->toIdentity().name << "=" << link->getValue();
    }
    return out.str();
}

// Starts with all nodes outside the network, carrying pending links, and then adds, removes, links
// and renames at random. Each of the 120 steps gives three lines, for the step, the links and the
// pending counts, and the child order comes last, 361 lines in all.
Lines networkRun(std::uint32_t seed) {
    pinSerials(seed);
    std::mt19937 rng(seed);
    Lines lines;
    // Between 6 and 20 nodes.
    const int nodeCount = 6 + static_cast<int>(rng() % 15);
    std::vector<std::unique_ptr<PRJNetworkNode>> outside;
    // Plain pointers to every node, inside the network or not. Ownership moves between outside and
    // the network, so these must not be used to delete.
    std::vector<PRJNetworkNode*> all;
    for (int i = 0; i < nodeCount; ++i) {
        outside.push_back(std::make_unique<PRJNetworkNode>());
        outside.back()->setName(("n" + std::to_string(i)).c_str());
        all.push_back(outside.back().get());
    }
    // A node that never joins: links to it stay pending.
    PRJNetworkNode stranger;
    stranger.setName("stranger");
    // From 0 to one less than the square of the node count, so with 20 nodes at most 399 links.
    // Both ends are drawn freely, so a link may be repeated or join a node to itself.
    const int pendingCount = static_cast<int>(rng() % (nodeCount * nodeCount));
    for (int k = 0; k < pendingCount; ++k) {
        PRJNetworkNode* a = all[rng() % all.size()];
        PRJNetworkNode* b = rng() % 10 == 0 ? &stranger : all[rng() % all.size()];
        PRJNetworkNode* holder = rng() % 2 ? a : b;
        // The stranger may be an end but not the holder, since a link held by a node that never
        // joins would never reach the network.
        if (holder == &stranger) holder = a;
        // Values count up from 1, so a link in the output can be traced back to the addition it
        // came from.
        holder->addPendingLink(a, b, static_cast<double>(k + 1));
    }
    PRJNetworkAssembly network;
    for (int step = 0; step < 120; ++step) {
        const unsigned op = rng() % 10;
        std::string line = std::to_string(step) + " ";
        // An empty network always takes a node if one is outside, so the other steps soon have
        // something to work on. Once all nodes are inside, numbers below 5 fall through to
        // removal.
        if ((op < 5 || network.getChildCount() == 0) && !outside.empty()) {
            const std::size_t i = rng() % outside.size();
            PRJNetworkNode* node = outside[i].get();
            // While the network is empty the second draw is not made. Swapping the two conditions
            // would use up an extra random number and change the run.
            const bool atPosition = network.getChildCount() > 0 && rng() % 3 == 0;
            bool ok = false;
            if (atPosition) {
                const int position = 1 + static_cast<int>(rng() % network.getChildCount());
                line += "insert " + std::string(node->getName()) + " at " + std::to_string(position);
                ok = network.insertChildAt(position, node);
            } else {
                line += "add " + std::string(node->getName());
                ok = network.addChild(node);
            }
            if (ok) {
                // Ownership is given up only after the network has accepted the node. A refused
                // node stays in outside and can be drawn again.
                outside[i].release();
                outside.erase(outside.begin() + static_cast<std::ptrdiff_t>(i));
            }
            line += ok ? " ok" : " refused";
        } else if (op < 8 && network.getChildCount() > 0) {
            std::vector<PRJTransfObj*> children;
            network.getChildren(children);
            PRJTransfObj* child = children[rng() % children.size()];
            line += "remove " + std::string(child->getName());
            PRJTransfObj* taken = network.removeChild(exchangeOf(*child));
            if (auto* node = dynamic_cast<PRJNetworkNode*>(taken)) {
                // The count shows how many links the node carries as pending when it leaves, which
                // it can bring back on a later addition.
                line += " pending " + std::to_string(node->getPendingLinkCount());
                // Ownership returns to this run together with the node.
                outside.emplace_back(node);
            } else {
                line += " failed";
                delete taken;
            }
        } else if (op < 9 && network.getChildCount() > 1) {
            std::vector<PRJTransfObj*> children;
            network.getChildren(children);
            PRJTransfObj* a = children[rng() % children.size()];
            PRJTransfObj* b = children[rng() % children.size()];
            // The value names the step that set it: step 37 writes 137.
            const double value = 100.0 + step;
            line += "set " + std::string(a->getName()) + "-" + b->getName();
            line += network.setLink(a, b, value) ? " ok" : " refused";
        } else if (!all.empty()) {
            // A renamed node no longer bears the identity its links name.
            PRJNetworkNode* node = all[rng() % all.size()];
            // Each renaming adds a letter, so "n3" becomes "n3r" and then "n3rr". The node may be
            // inside or outside the network at the time.
            const std::string name = std::string(node->getName()) + "r";
            line += "rename " + std::string(node->getName()) + " as " + name;
            node->setName(name.c_str());
        }
        lines.push_back(line);
        lines.push_back(linksOf(network));
        // Lists the outside nodes in the order of the vector, so a link that is lost or doubled on
        // its way in or out shows at the step where it happens.
        std::string pending = "pending:";
        for (const auto& node : outside)
            pending += " " + std::string(node->getName()) + "=" + std::to_string(node->getPendingLinkCount());
        lines.push_back(pending);
    }
    std::string order = "children:";
    for (auto it = network.beginChildren(); it != network.endChildren(); ++it)
        order += " " + std::string((*it)->getName());
    lines.push_back(order);
    return lines;
}

TEST(RecordedModelOps, NetworkLinksFollowTheirNodesAsRecorded) {
    for (std::uint32_t seed : seeds) compareWithGolden("network_links_" + std::to_string(seed), networkRun(seed));
}

// ---------------------------------------------------------------------------
// The visitor walk and the look-up by serial over random models

PRJHoleRecord holeRecord(const char* name, int face) {
    // The identity goes to the start of the record's bytes, and then the fields are set at their
    // own offsets. All holes measure 0.1 by 0.1, so they differ only in name and face.
    PRJHoleRecord hole;
    identitybytes::write(hole.data(), makeIdentity(name));
    hole.setDouble(PRJHoleRecord::Length, 0.1);
    hole.setDouble(PRJHoleRecord::Width, 0.1);
    hole.setInt32(PRJHoleRecord::FacePosition, face);
    return hole;
}

// A project filled at random with nested assemblies, blocks, monitor points and cut-outs, some
// with a status, some deactivated. Members are built before the constructor body draws anything,
// so the same generator state gives the same model. The ten deletions at the end may draw a serial
// twice, and made keeps the serials of deleted objects, so the look-ups also ask for those.
struct RandomModel {
    Project project{PRJGeometricModel::standardModel};
    std::vector<qarserial> made;  // exchange order, in order of creation
    std::vector<std::string> names;

    explicit RandomModel(std::mt19937& rng) {
        // The null entry stands for insertion without a given container. Each assembly that is
        // accepted joins the list, so the tree grows deeper as the run goes on.
        std::vector<PRJComposite*> containers{nullptr};
        // Between 150 and 249 objects are tried.
        const int count = 150 + static_cast<int>(rng() % 100);
        for (int i = 0; i < count; ++i) {
            PRJComposite* container = containers[rng() % containers.size()];
            PRJTransfObj* object = nullptr;
            // 0 and 1 give an assembly, 2 to 4 a solid block, 5 a monitor point and 6 to 9 a
            // cut-out.
            const unsigned kind = rng() % 10;
            if (kind < 2)
                object = new PRJAssembly();
            else if (kind < 5)
                object = new PRJSolidCuboid();
            else if (kind < 6)
                object = new PRJMonitorPoint();
            else
                object = new PRJCutOut();
            object->setName(("o" + std::to_string(i)).c_str());
            // About one object in eight gets a single status bit: 1, 2, 4 or 8.
            if (rng() % 8 == 0) object->setStatus(static_cast<std::int32_t>(1u << (rng() % 4)));
            if (rng() % 8 == 0) object->setDeactivated(1);
            // A refused object is still owned here, so it is deleted and leaves no entry in made.
            // Its number is used up all the same.
            if (project.insertObject(container, object) != 1) {
                delete object;
                continue;
            }
            const qarserial serial = exchangeOf(*object);
            made.push_back(serial);
            names.push_back(object->getName());
            // The cast holds because kinds 0 and 1 are assemblies.
            if (kind < 2) containers.push_back(static_cast<PRJComposite*>(object));
            // Some blocks become smart parts with holes as members.
            if (kind >= 2 && kind < 5 && rng() % 3 == 0) {
                // One to three holes. Their serials do not go into made, so a look-up that meets
                // one is described by name and serial instead of by number.
                const int holes = 1 + static_cast<int>(rng() % 3);
                for (int h = 0; h < holes; ++h)
                    project.addBlockHole(serial, holeRecord(("h" + std::to_string(i) + "_" + std::to_string(h)).c_str(),
                                                            1 + static_cast<int>(rng() % 6)),
                                         0);
            }
        }
        // Deletions leave serials that must no longer be found.
        for (int k = 0; k < 10; ++k) project.deleteObject(made[rng() % made.size()]);
    }
};

// Puts a found entity into words that stay the same between runs, never a pointer. Objects are
// searched for in made by their present serial, so one whose serial was renewed no longer matches
// there and comes out as "other" with its new serial.
std::string describe(const Project& project, const PRJEntity* found, const std::vector<qarserial>& made) {
    if (!found) return "null";
    for (std::size_t i = 0; i < made.size(); ++i)
        if (found->hasSerial(made[i])) return "#" + std::to_string(i) + " '" + found->getName() + "'";
    if (found == &project) return "project";
    return "other '" + std::string(found->getName()) + "' " + hex(exchangeOf(*found));
}

// Builds one model, records six walks over it with different settings, then looks up a list of
// serials twice, before and after some of them are renewed.
Lines walkAndFindRun(std::uint32_t seed) {
    pinSerials(seed);
    std::mt19937 rng(seed);
    RandomModel model(rng);
    Lines lines;
    struct Setting {
        int mode;
        bool unavailable;
        bool refuseSome;
    };
    for (const Setting setting : {Setting{0, false, false}, Setting{0, true, false}, Setting{1, true, true},
                                  Setting{2, true, false}, Setting{3, false, true}, Setting{1, false, false}}) {
        // When refusing is on, children whose name length divides by 3 are turned away: "o12" is
        // refused, "o5" and "o123" are not. The recorder lives within one round of the loop, so
        // holding the setting by reference is sound.
        VisitRecorder recorder(setting.mode, setting.unavailable, [&setting](PRJTransfObj* child) {
            return !setting.refuseSome || std::string(child->getName()).size() % 3 != 0;
        });
        model.project.accept(recorder);
        // The heading carries the number of calls, so a walk that gained or lost visits differs
        // here first.
        lines.push_back("walk mode " + std::to_string(setting.mode) + " unavailable " +
                        std::to_string(setting.unavailable) + " refuse " + std::to_string(setting.refuseSome) +
                        ": " + std::to_string(recorder.lines().size()) + " calls");
        lines.insert(lines.end(), recorder.lines().begin(), recorder.lines().end());
    }
    // Look-ups: every serial made, some again after a serial was renewed,
    // the null and all-zero serials, the root's and serials never made.
    std::vector<qarserial> queries = model.made;
    queries.push_back(qarserial(0, 0, 0, 0));
    queries.push_back(qarserial());
    // The root assembly is not in made, so its look-up must be asked for separately.
    queries.push_back(exchangeOf(*model.project.getPRJGeometricModel()->getRootAssembly()));
    queries.push_back(qarserial(0xDEADBEEFu, 0x33333333u, 0x22222222u, 0x11111111u));
    for (int k = 0; k < 20; ++k) {
        const qarserial& s = model.made[rng() % model.made.size()];
        // Only the index is moved on by one. The result may be the serial of the next thing made,
        // such as a hole, or one that nothing bears.
        queries.push_back(qarserial(s.index() + 1, s.seconds(), s.userId(), s.machineId()));
    }
    // Takes queries by reference, so the second pass also covers the serials appended after the
    // first.
    auto lookUpAll = [&](const char* pass) {
        for (std::size_t i = 0; i < queries.size(); ++i) {
            // Set anew for each look-up, so a value left by the one before cannot slip into this
            // line.
            int where = -1;
            const PRJEntity* found = model.project.findBySerial(queries[i], &where);
            lines.push_back(std::string(pass) + " " + std::to_string(i) + " " + hex(queries[i]) + " -> " +
                            describe(model.project, found, model.made) + " where " + std::to_string(where));
        }
    };
    lookUpAll("find");
    // An object whose serial is renewed behind the project's back answers
    // to its new serial only, once found through the tree.
    for (int k = 0; k < 5; ++k) {
        PRJEntity* entity = model.project.findBySerial(model.made[rng() % model.made.size()]);
        // Deleted objects are not found and are passed over, so fewer than five serials may be
        // renewed. The root assembly keeps its serial.
        if (!entity || entity == model.project.getPRJGeometricModel()->getRootAssembly()) continue;
        entity->renewSerial();
        // The old serial stays in the list and the new one is added, so the second pass asks for
        // both.
        queries.push_back(exchangeOf(*entity));
    }
    lookUpAll("after renewal");
    return lines;
}

TEST(RecordedModelOps, WalksAndLookUpsBySerialGiveTheRecordedAnswers) {
    // Every seed builds its own model and has its own file, so a difference in one leaves the
    // others readable.
    for (std::uint32_t seed : seeds) compareWithGolden("walk_find_" + std::to_string(seed), walkAndFindRun(seed));
}

}  // namespace
