/*
 * Builds the pieces that assembly tests share: identities, serials, thermal attributes, solid
 * blocks and a visitor that logs its calls. An attribute from thermal stays with the caller's
 * unique_ptr, and block merely attaches it by pointer. The block itself comes back as a plain
 * pointer, meant to be given to an assembly with addChild, after which the tree owns it.
 */
#ifndef QARCORE_TESTS_MODEL_ASSEMBLIES2_ASSEMBLYSUPPORT_H
#define QARCORE_TESTS_MODEL_ASSEMBLIES2_ASSEMBLYSUPPORT_H

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/QARVisitor.h"
#include "core/ReferenceIdentity.h"
#include "model/objects/PRJSolidCuboid.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace assemblytest {

// A name with a null serial: the object built from it draws its own.
inline ReferenceIdentity identity(const char* name)
{
    ReferenceIdentity id;
    // A longer name is cut to leave the last byte of the array untouched; a shorter one is padded
    // with zeros by strncpy.
    std::strncpy(id.name, name, sizeof id.name - 1);
    return id;
}

inline qarserial exchangeSerial(const PRJEntity& entity)
{
    qarserial s;
    entity.getSerial(s);
    return s;
}

// A conducting thermal attribute dissipating the power.
inline std::unique_ptr<PRJThermalP> thermal(float power)
{
    // The numbers belong to the record layout that PRJThermalP reads and have to change with it;
    // the power is the float set at 84.
    PRJThermalP::Record r;
    r.setText(16, 33, "heat");
    r.setUInt32(60, 0);
    r.setFloat(84, power);
    return std::make_unique<PRJThermalP>(r);
}

// A solid block of unit size at the position, dissipating the attribute's
// power when one is given.
inline PRJSolidCuboid* block(const char* name, PRJThermalP* heat = nullptr, double x = 0.0)
{
    // Blocks differ in x alone: x = 2 gives a block from 2 to 3, so several can be placed side by
    // side.
    auto* b = new PRJSolidCuboid(qarserial(), CGVector(x, 0, 0), CGVector(1, 1, 1));
    b->setName(name);
    if (heat)
        b->attachAttribute(heat, 0);
    return b;
}

inline std::vector<std::string> childNames(const PRJComposite& c)
{
    std::vector<std::string> names;
    for (auto it = c.beginChildren(); it != c.endChildren(); ++it)
        names.push_back((*it)->getName());
    return names;
}

// Writes down the visits it receives, in order.
class RecordingVisitor : public QARVisitor {
public:
    using QARVisitor::endVisit;
    using QARVisitor::visit;

    // The prefixes tell the calls for one object apart: an assembly is logged as composite, then
    // /composite, then assembly, each with its name.
    void visit(PRJComposite* c) override { seen.push_back(std::string("composite ") + c->getName()); }
    void endVisit(PRJComposite* c) override { seen.push_back(std::string("/composite ") + c->getName()); }
    void endVisit(PRJAssembly* a) override { seen.push_back(std::string("assembly ") + a->getName()); }
    void visit(PRJSolidCuboid* s) override { seen.push_back(std::string("solid ") + s->getName()); }
    // From here on the entries are fixed words without a name, so two objects of one type look the
    // same in the log.
    void visit(PRJHeatPipe*) override { seen.push_back("heatpipe"); }
    void visit(PRJNetworkAssembly*) override { seen.push_back("network"); }
    void visit(PRJNetworkNode*) override { seen.push_back("node"); }
    void visit(PRJNetworkCuboid*) override { seen.push_back("networkcuboid"); }
    void visit(PRJNetwork*) override { seen.push_back("packagenetwork"); }
    void visit(PRJZRNet*) override { seen.push_back("zrnet"); }
    void visit(PRJZRNetLayer*) override { seen.push_back("layer"); }
    void visit(PRJZRNetVias*) override { seen.push_back("vias"); }
    bool visitsUnavailableObjects() override { return unavailableToo; }

    bool unavailableToo = false;
    std::vector<std::string> seen;
};

} // namespace assemblytest

#endif
