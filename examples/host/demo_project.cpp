/*
 * The step fills a project with an assembly and three blocks, lists its attributes of three kinds,
 * finds an object by serial and counts what a walk meets. KindCounter is the visitor for that
 * walk: the project calls it back and it tallies by kind. The step succeeds when the look-up
 * returns the very object whose serial was taken.
 */
#include "DemoStep.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJCutOut.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

namespace {

// Counts the objects of the model tree by kind as a walk meets them.
struct KindCounter : QARVisitor {
    using QARVisitor::endVisit;
    using QARVisitor::visit;
    // A kind met for the first time starts at 0 before the increment, and the map keeps kinds in
    // alphabetical order for printing.
    std::map<std::string, int> counts;
    // Assemblies are counted when the walk leaves them, the other kinds when it visits them.
    void endVisit(PRJAssembly*) override { ++counts["assembly"]; }
    void visit(PRJCutOut*) override { ++counts["cut-out"]; }
    void visit(PRJOverAll*) override { ++counts["domain"]; }
    void visit(PRJThermalP*) override { ++counts["thermal attribute"]; }
    void visit(PRJMaterialP*) override { ++counts["material"]; }
    void visit(PRJSurfaceP*) override { ++counts["surface finish"]; }
    // The demo runs without a product configuration; show everything.
    bool visitsUnavailableObjects() override { return true; }
};

}  // namespace

static DemoStep project(80, "A project: objects, default attributes, look-up by serial and a walk", [] {
    Project p(PRJGeometricModel::standardModel);
    std::printf("project \"%s\", title \"%s\"\n", p.getName(), p.getTitle());

    auto* rack = new PRJAssembly();
    rack->setName("Rack 1");
    // A null parent leaves the place to the project; the blocks below name the rack instead.
    p.insertObject(nullptr, rack);
    for (const char* name : {"Server A", "Server B", "Power supply"}) {
        auto* block = new PRJCutOut();
        block->setName(name);
        p.insertObject(rack, block);
    }
    // The returned material is not used here; the call stands before the listing so that its
    // effect shows there.
    p.getCopperMaterial();

    std::printf("default attributes:\n");
    for (int kind : {5, 2, 3}) {
        std::vector<PRJProperty*> attributes;
        p.getAttributes(kind, attributes);
        for (PRJProperty* a : attributes) std::printf("  kind %d: %s\n", kind, a->getName());
    }

    // One step past the first child gives Server B, if children keep the order of insertion.
    PRJTransfObj* wanted = *(++rack->beginChildren());
    qarserial serial;
    wanted->getSerial(serial);
    char text[33];
    wanted->serial().toChars(text);
    // Starting from -1 makes it visible when the look-up leaves the code unset.
    int where = -1;
    PRJEntity* found = p.findBySerial(serial, &where);
    std::printf("serial %s is \"%s\" (where-code %d)\n", text, found ? found->getName() : "nothing", where);

    KindCounter counter;
    p.accept(counter);
    std::printf("walk:\n");
    for (const auto& entry : counter.counts) std::printf("  %-18s %d\n", entry.first.c_str(), entry.second);
    return found == wanted ? 0 : 1;
});
