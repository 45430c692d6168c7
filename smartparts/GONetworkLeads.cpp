#include "smartparts/GONetwork.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GONetworkBuild.h"

#include <cmath>
#include <string>

// The physical parts of a general model's package that the solver meshes as
// ordinary solids: the lead blocks of a peripheral package with their
// orthotropic materials and the underfill contact under its body, and the
// standoff blocks of an area-array package whose materials carry the balls
// or pins in parallel with the underfill.

using namespace gonetworkbuild;

namespace {

constexpr int allFaces = 0;
constexpr int solidType = 1;

// A conductivity or resistance a material or a contact can be made with:
// a division by nothing (no resistance, no extent, no conducting fill)
// gives none.
bool usable(double value) { return std::isfinite(value) && value > 0.0; }

// A solid block from a record of zero serial, sized by its transform and
// moved into place; null for sizes that are not numbers.
std::unique_ptr<PRJSolidCuboid> solidBlock(const char* name, float sx, float sy, float sz, const CGVector& at,
                                           bool flat)
{
    for (double v : {static_cast<double>(sx), static_cast<double>(sy), static_cast<double>(sz), at.x, at.y, at.z})
        if (!std::isfinite(v))
            return nullptr;
    const float sizes[3] = {sx, sy, sz};
    // A standoff layer is a plate on the board.
    const PRJTransfObjRecord record = objectRecord(solidType, name, sizes, flat);
    auto block = std::make_unique<PRJSolidCuboid>(record);
    block->setName(name);
    block->translate(at);
    return block;
}

// A material record of the defaults with a fresh serial and the name.
PRJMaterialP::Record freshMaterial(const char* name)
{
    PRJMaterialP::Record m;
    initMaterialRecord(m, name, nullptr);
    giveFreshSerial(m);
    return m;
}

bool addBlock(PRJAssembly& owner, std::unique_ptr<PRJSolidCuboid> block, PRJProperty* material)
{
    if (!block)
        return true;
    if (material)
        block->attachAttribute(material, allFaces);
    if (!owner.addChild(block.get()))
        return false;
    block.release();
    return true;
}

} // namespace

bool GONetwork::buildPhysicalParts(const GONetworkRecord& r, const GeneralLayout& g, PRJAssembly* physical,
                                   PRJNetworkAssembly& assembly, NetworkAttributeCopies& copies,
                                   PRJSurfaceP*& underfill)
{
    underfill = nullptr;
    const float T = r.standoffThickness;
    const double kF = g.fillConductivity;
    if (g.underfill && r.packageType == 1 && usable(T / kF)) {
        PRJSurfaceP::Record s;
        initSurfaceRecord(s, nullptr, nullptr);
        const std::string name = std::string("Underfill-") + getName();
        s.setText(nameOffset, nameField, name.c_str());
        s.setFloat(solidResistanceOffset, static_cast<float>(T / kF));
        giveFreshSerial(s);
        underfill = static_cast<PRJSurfaceP*>(copies.add(serialOfRecord(s), std::make_unique<PRJSurfaceP>(s)));
    }
    if (g.underfill && r.packageType == 0 && physical && g.ballsPins)
        if (const PRJMaterialP* fill = getFillMaterial())
            buildStandoffBlocks(r, *physical, *fill, copies);

    const int S = g.sides;
    if (S <= 0 || !physical) {
        assembly.translate(CGVector(0.0, 0.0, 0.0));
        return true;
    }
    const float L = r.bodyLengthX0, W = r.bodyWidthY0;
    const float xo = r.xoExtent, yo = r.yoExtent;
    const float Hz = g.fullHeight ? r.bottomLayerThicknessZ0 + r.middleLayerThicknessZ0 + r.topLayerThicknessZ0
                                  : r.bottomLayerThicknessZ0 + r.middleLayerThicknessZ0;
    // The leads conduct along their length only: across the body's sides
    // for the side leads, along x for the end leads.
    PRJProperty* sideMaterial = nullptr;
    double kS = Hz / static_cast<double>(r.interconnectInner * L * yo);
    if (S > 1)
        kS *= 0.5;
    if (usable(kS)) {
        PRJMaterialP::Record m = freshMaterial("Leads Material");
        m.setUInt32(conductivityTypeOffset, orthotropic);
        m.setFloat(orthotropicOffset, 0.0f);
        m.setFloat(orthotropicOffset + 4, static_cast<float>(kS));
        m.setFloat(orthotropicOffset + 8, static_cast<float>(kS));
        sideMaterial = copies.add(serialOfRecord(m), std::make_unique<PRJMaterialP>(m, nullptr));
    }
    PRJProperty* endMaterial = nullptr;
    if (S > 2) {
        const float R = g.leadNodes > 1 ? r.interconnectOuter : r.interconnectInner;
        const double kE = 0.5 * Hz / static_cast<double>(R * W * xo);
        if (usable(kE)) {
            PRJMaterialP::Record m = freshMaterial("Leads Material");
            m.setUInt32(conductivityTypeOffset, orthotropic);
            m.setFloat(orthotropicOffset, static_cast<float>(kE));
            m.setFloat(orthotropicOffset + 4, 0.0f);
            m.setFloat(orthotropicOffset + 8, static_cast<float>(kE));
            endMaterial = copies.add(serialOfRecord(m), std::make_unique<PRJMaterialP>(m, nullptr));
        }
    }
    const float x0 = S > 2 ? xo : 0.0f;
    if (!addBlock(*physical, solidBlock("Low Y", L, yo, Hz, CGVector(x0, 0.0, 0.0), false), sideMaterial))
        return false;
    if (S > 1 && !addBlock(*physical, solidBlock("High Y", L, yo, Hz, CGVector(x0, yo + W, 0.0), false), sideMaterial))
        return false;
    if (S > 2 && (!addBlock(*physical, solidBlock("Low X", xo, W, Hz, CGVector(0.0, yo, 0.0), false), endMaterial) ||
                  !addBlock(*physical, solidBlock("High X", xo, W, Hz, CGVector(L + xo, yo, 0.0), false),
                            endMaterial)))
        return false;
    // The body sits inside its leads.
    assembly.translate(CGVector(x0, yo, 0.0));
    return true;
}

void GONetwork::buildStandoffBlocks(const GONetworkRecord& r, PRJAssembly& physical, const PRJMaterialP& fill,
                                    NetworkAttributeCopies& copies)
{
    const float L = r.bodyLengthX0, W = r.bodyWidthY0, T = r.standoffThickness;
    const float Ain = r.standoffAreaInnerBallsPins, Aout = r.standoffAreaOuterBallsPins;
    const float Rin = r.interconnectInner, Rout = r.interconnectOuter;
    const float A = L * W;
    std::int32_t coverage = r.ballPinsCoverage;
    if (coverage < 0 || coverage > 3)
        coverage = 0;
    // The inner array and the outer ring's hole keep the body's aspect.
    float xi = 0.0f, yi = 0.0f, xh = 0.0f, yh = 0.0f;
    if (Ain > 0.0f) {
        xi = std::sqrt(L * Ain / W);
        yi = Ain / xi;
    } else if (coverage == 2 || coverage == 3) {
        coverage = 0;
    }
    if (Aout > 0.0f) {
        xh = std::sqrt(L * (A - Aout) / W);
        yh = (A - Aout) / xh;
    } else if (coverage == 1 || coverage == 3) {
        coverage = 0;
    }
    const float ai = xi * yi, ah = xh * yh;

    PRJMaterialP::Record fillRecord;
    fill.getRecord(fillRecord);
    const bool fillOrthotropic = fillRecord.getUInt32(conductivityTypeOffset) == orthotropic;
    const float kF = fillOrthotropic ? fillRecord.getFloat(orthotropicOffset + 8) : fillRecord.getFloat(conductivityOffset);
    // The conductivity of a layer of thickness T over the area a whose
    // resistance is the interconnect's in parallel with the underfill's;
    // none where it cannot be formed.
    auto effective = [&](const char* name, float a, float R) -> PRJProperty* {
        const float Rf = T / (kF * a);
        const float Rs = R + Rf;
        if (nearlyEqual(Rs, 0.0f) != 0 || !(static_cast<double>(R) < 9e9))
            return nullptr;
        const float keff = T / (a * (R * Rf / Rs));
        if (!usable(keff))
            return nullptr;
        PRJMaterialP::Record m = fillRecord;
        giveFreshSerial(m);
        m.setText(nameOffset, nameField, name);
        m.setFloat(fillOrthotropic ? orthotropicOffset + 8 : conductivityOffset, keff);
        return copies.add(serialOfRecord(m), std::make_unique<PRJMaterialP>(m, nullptr));
    };
    auto fillCopy = [&]() -> PRJProperty* {
        const qarserial key = serialOfRecord(fillRecord);
        if (auto* listed = dynamic_cast<PRJMaterialP*>(copies.find(key)))
            return listed;
        return copies.add(key, std::make_unique<PRJMaterialP>(fillRecord, nullptr));
    };

    struct Block {
        const char* name;
        float sx, sy;
        PRJProperty* material;
    };
    std::vector<Block> blocks;
    switch (coverage) {
    case 1: {
        PRJProperty* copy = fillCopy();
        blocks.push_back({"Outer Area", L, W, effective("Balls/Pins Outer", A - ah, Rin)});
        blocks.push_back({"Inner Area", xh, yh, copy});
        break;
    }
    case 2: {
        PRJProperty* copy = fillCopy();
        blocks.push_back({"Outer Area", L, W, copy});
        blocks.push_back({"Inner Area", xi, yi, effective("Balls/Pins", ai, Rin)});
        break;
    }
    case 3: {
        const bool overlap = xh < xi;
        const float xb = xi > xh ? xi : xh, yb = xi > xh ? yi : yh;
        PRJProperty* copy = fillCopy();
        blocks.push_back({"Outer Area", L, W, effective("Balls/Pins Outer", A - xb * yb, Rout)});
        float a = ai, sx = xi, sy = yi;
        if (!overlap) {
            blocks.push_back({"Middle", xb, yb, copy});
            if (Ain > (ai + ah) / 2.0f) {
                a = xb * yb;
                sx = xb;
                sy = yb;
            }
        }
        blocks.push_back({"Inner Area", sx, sy, effective("Balls/Pins", a, Rin)});
        break;
    }
    default:
        blocks.push_back({"Outer Area", L, W, effective("Balls/Pins", A, Rin)});
        break;
    }
    for (const Block& b : blocks) {
        // Centred under the body; the outer area is the body's own.
        const CGVector at((L - b.sx) / 2.0, (W - b.sy) / 2.0, 0.0);
        if (!addBlock(physical, solidBlock(b.name, b.sx, b.sy, T, at, true), b.material))
            return;
    }
}
