// The heat sink as a plain assembly: clones of the pieces of its current
// expansion, which refer to copies of the attributes the pieces share with
// the heat sink, never to the heat sink's own.
#include <map>
#include <memory>
#include <new>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GOHeatSink.h"
#include "model/project/ProjectAttributeKinds.h"

namespace hs = heatsinkrecord;

namespace {

constexpr int objectFace = 0;
constexpr int faceZHigh = 5;
constexpr int faceZLow = 6;
using projectattributes::surfaceKind;
using projectattributes::resistanceKind;
constexpr int surfaceExchangeKind = 10;

// What the caller is handed: every copy belongs to the assembly's owner, so
// whatever was made is released together when the conversion fails.
struct Conversion {
    std::unique_ptr<PRJAssembly> assembly;
    std::vector<std::unique_ptr<PRJProperty>> copies;

    PRJProperty* keep(PRJProperty* copy) {
        copies.emplace_back(copy);
        return copy;
    }
    void handOver(AssemblyConversion& out) {
        out.assembly = assembly.release();
        for (auto& copy : copies) out.attributes.push_back(copy.release());
        out.count = static_cast<std::uint32_t>(out.attributes.size());
    }
};

} // namespace

void GOHeatSink::buildAssembly(AssemblyConversion& result) {
    result = AssemblyConversion();
    if (expand() != 1) return;
    Conversion made;
    made.assembly.reset(new (std::nothrow) PRJAssembly(static_cast<const PRJComposite&>(*this)));
    if (!made.assembly) {
        clearPrimitives();
        return;
    }
    const bool compactMethod = record_.getInt32(hs::ModelingMethod) == hs::compact;
    const bool bonded = !compactMethod && record_.getInt32(hs::Fabrication) == hs::bonded;
    PRJProperty* contactCopy = nullptr;
    if (bonded) {
        if (!contactResistance) {
            clearPrimitives();
            return;
        }
        contactCopy = made.keep(new (std::nothrow) PRJSurfaceP(*contactResistance));
        if (!contactCopy) {
            clearPrimitives();
            return;
        }
    }
    // Pieces that shared one attribute share one copy of it.
    std::map<const PRJProperty*, PRJProperty*> copyOf;

    std::vector<PRJTransfObj*> pieces;
    getChildren(pieces);
    for (PRJTransfObj* piece : pieces) {
        const int type = piece->getObjectType();
        if (type != PRJSolidCuboid::typeCode && type != GOCylinder::typeCode && type != PRJResistanceCuboid::typeCode)
            continue;
        std::unique_ptr<PRJTransfObj> clone(piece->clone());
        if (!clone) {
            failBuild("Insufficient memory");
            return;
        }
        if (bonded) {
            if (contactResistance && piece->getAttribute(surfaceKind, faceZLow) == contactResistance.get())
                clone->attachAttribute(contactCopy, faceZLow);
        } else if (compactMethod && type == PRJSolidCuboid::typeCode) {
            if (auto* exchange = dynamic_cast<PRJSurfExchP*>(piece->getAttribute(surfaceExchangeKind, faceZHigh))) {
                auto* copy = static_cast<PRJSurfExchP*>(made.keep(new PRJSurfExchP(*exchange)));
                PRJSurfExchP::Record r;
                copy->getRecord(r);
                // The converted surface takes the fin heat transfer as a
                // plain coefficient.
                r.setUInt32(84, 1);
                copy->setFromRecord(r);
                clone->attachAttribute(copy, faceZHigh);
            }
        } else if (compactMethod && type == PRJResistanceCuboid::typeCode) {
            if (auto* resistance = dynamic_cast<PRJResistanceP*>(piece->getAttribute(resistanceKind, objectFace))) {
                PRJProperty*& copy = copyOf[resistance];
                if (!copy) copy = made.keep(new PRJResistanceP(*resistance));
                clone->attachAttribute(copy, objectFace);
            }
        }
        made.assembly->addChild(clone.release());
    }
    made.handOver(result);
}
