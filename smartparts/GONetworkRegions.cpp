/*
 * Works out the box, material and surfaces of each region a compact package is drawn with, and
 * builds the cuboids. A region is chosen by its kind: 1 to 6 are cores and layers, 7 to 14 leads
 * and their connections, 15 to 18 the standoff, 19 to 21 the two-resistor model and 22 to 25 the
 * feet. getRegionBox turns the record into a size and a low corner, asking getEquivalentThickness
 * or footThickness where a thickness stands for a resistance. createRegionCuboid then makes a
 * cuboid and lets applyRegionGeometry give it the box and the attributes. Nothing is cached, so
 * each result follows the record as it is at the call.
 */
#include "smartparts/GONetwork.h"

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/objects/PRJSolidCuboid.h"

#include <cmath>
#include <new>

// The package regions a compact network is drawn with: the body layers and
// cores, the leads and their connections and feet, the standoff plates and
// the three blocks of the two-resistor model. Sizes and positions are in the
// part's local frame and stored in single precision.

namespace {

constexpr int surfaceKind = 3;
constexpr int allFaces = 0;
constexpr int xHigh = 1;
constexpr int xLow = 2;
constexpr int yHigh = 3;
constexpr int yLow = 4;
constexpr int zHigh = 5;
constexpr int zLow = 6;
constexpr int collapseLow = 1;
constexpr int alongZ = 3;

// Zero under the library's relative tolerance for sums.
bool countsAsZero(double s)
{
    // The small term keeps the divisor above zero, so a sum of 0 gives 0 and not 0/0. It also
    // makes the limit nearly absolute: sums up to about 2^-46, roughly 1.4e-14, count as zero.
    return std::fabs(s) / (std::fabs(s) / 2.0 + std::ldexp(1.0, -24)) <= std::ldexp(1.0, -22);
}

// Two resistances in parallel; 0 when their sum counts as zero.
double parallel(double r1, double r2)
{
    // Resistances of 2 and 6 give 12 / 8 = 1.5. The test comes before the division, since two zero
    // resistances would otherwise give 0/0.
    const double s = r1 + r2;
    return countsAsZero(s) ? 0.0 : r1 * r2 / s;
}

// Only the first of the six values enters the thicknesses. No material gives 0, which leaves the
// feet and the plate of region 21 without thickness.
float firstConductivity(const PRJMaterialP* material)
{
    if (!material)
        return 0.0f;
    float values[6] = {};
    material->getConductivityValues(values);
    return values[0];
}

// A length, thickness or position that a region can be built with; a
// value the package data cannot give (a division by nothing) counts as 0.
float finiteOrZero(double value)
{
    // Tested after the narrowing, so that a double beyond the range of float, which becomes
    // infinite under IEEE rules, also ends as 0.
    const float f = static_cast<float>(value);
    return std::isfinite(f) ? f : 0.0f;
}

} // namespace

// Positions are measured from the low corner of the outline with its leads, and z = 0 is the
// underside. A kind without a case returns the box as it was constructed.
GONetwork::RegionBox GONetwork::getRegionBox(std::int32_t kind) const
{
    const GONetworkRecord& r = record;
    const float L = r.bodyLengthX0;
    const float W = r.bodyWidthY0;
    const float Xo = r.xoExtent;
    const float Yo = r.yoExtent;
    const bool P = r.packageType == 1;
    const bool Q = r.leadsInterconnect == 0 || r.leadsInterconnect == 1;
    // Full height holds only under a flat top; with a raised core the same leads choice is laid
    // out at half height.
    const bool F = r.topStyle != 1 &&
                   (r.leadsInterconnect == 1 || r.leadsInterconnect == 3 || r.leadsInterconnect == 5);
    // Leads move the body away from the origin: by Yo along y for each package with leads, and by
    // Xo along x only for quad leads, which also stand at the ends. With Xo = 2 and a body 10
    // long, the body starts at x = 2 and the far end leads at 12.
    const float bodyX = (P && Q) ? Xo : 0.0f;
    const float bodyY = P ? Yo : 0.0f;
    const float leadX = Q ? Xo : 0.0f;
    // Full-height leads lie beside the top layer and half-height ones beside the middle layer,
    // each on a connection that fills the space below. With layers of 1, 2 and 3 from the bottom,
    // a full-height lead is 3 thick at z = 3; a half-height one is 2 thick at z = 1.
    const float leadHeight = F ? r.topLayerThicknessZ0 : r.middleLayerThicknessZ0;
    const float leadZ = F ? r.bottomLayerThicknessZ0 + r.middleLayerThicknessZ0 : r.bottomLayerThicknessZ0;
    const float connectHeight = F ? r.bottomLayerThicknessZ0 + r.middleLayerThicknessZ0 : r.bottomLayerThicknessZ0;
    const float Tbot = r.bottomLayerThicknessZ0;
    const float Tmid = r.middleLayerThicknessZ0;
    const float Ttop = r.topLayerThicknessZ0;

    RegionBox b;
    auto set = [&b](float sx, float sy, float sz, float x, float y, float z) {
        b.sx = sx;
        b.sy = sy;
        b.sz = sz;
        b.x = x;
        b.y = y;
        b.z = z;
    };
    // Centres the core on the body: a core of 4 in a body of 10 starts 3 in from the body's edge.
    const float topCoreX = (L - r.topCoreLengthX0) / 2.0f + bodyX;
    const float topCoreY = (W - r.topCoreWidthY0) / 2.0f + bodyY;
    switch (kind) {
    case 1: set(r.topCoreLengthX0, r.topCoreWidthY0, Tmid, topCoreX, topCoreY, Tbot); break;
    case 2: set(r.topCoreLengthX0, r.topCoreWidthY0, Ttop, topCoreX, topCoreY, Tbot + Tmid); break;
    case 3:
        set(r.bottomCoreLengthX0, r.bottomCoreWidthY0, Tbot, (L - r.bottomCoreLengthX0) / 2.0f + bodyX,
            (W - r.bottomCoreWidthY0) / 2.0f + bodyY, 0.0f);
        break;
    case 4: set(L, W, Tmid, bodyX, bodyY, Tbot); break;
    case 5: set(L, W, Ttop, bodyX, bodyY, Tbot + Tmid); break;
    case 6: set(L, W, Tbot, bodyX, bodyY, 0.0f); break;
    case 7: set(L, Yo, leadHeight, leadX, 0.0f, leadZ); break;
    case 8: set(L, Yo, leadHeight, leadX, W + Yo, leadZ); break;
    case 9: set(Xo, W, leadHeight, 0.0f, Yo, leadZ); break;
    case 10: set(Xo, W, leadHeight, L + leadX, Yo, leadZ); break;
    case 11: set(L, Yo, connectHeight, leadX, 0.0f, 0.0f); break;
    case 12: set(L, Yo, connectHeight, leadX, W + Yo, 0.0f); break;
    case 13: set(Xo, W, connectHeight, 0.0f, Yo, 0.0f); break;
    case 14: set(Xo, W, connectHeight, L + leadX, Yo, 0.0f); break;
    case 15: set(L, W, r.standoffThickness, bodyX, bodyY, 0.0f); break;
    // These plates start at the origin without the lead offset. Their thickness is worked out, and
    // it can be 0 when there is no plate.
    case 16:
    case 21: set(L, W, finiteOrZero(getEquivalentThickness(kind)), 0.0f, 0.0f, 0.0f); break;
    case 17:
    case 18: {
        // The same narrowed margins give both size and position, so the plate stays centred: a
        // margin of 2 on a length of 10 leaves 6, starting at 2.
        const float m = static_cast<float>(getStandoffMarginX(kind));
        const float mp = static_cast<float>(getStandoffMarginY(kind));
        set(L - 2.0f * m, W - 2.0f * mp, finiteOrZero(getEquivalentThickness(kind)), m, mp, 0.0f);
        break;
    }
    // The case block stands on the junction block, so its z is the junction block's thickness.
    case 19: set(L, W, r.twoRTopThickness, 0.0f, 0.0f, r.twoRBottomThickness); break;
    case 20: set(L, W, r.twoRBottomThickness, 0.0f, 0.0f, 0.0f); break;
    // The feet have the outlines of the connections 11 to 14 but in another order: 22 and 24 are
    // at the x ends, 23 and 25 along the y sides.
    case 22: set(Xo, W, footThickness(kind), 0.0f, Yo, 0.0f); break;
    case 23: set(L, Yo, footThickness(kind), leadX, 0.0f, 0.0f); break;
    case 24: set(Xo, W, footThickness(kind), L + leadX, Yo, 0.0f); break;
    case 25: set(L, Yo, footThickness(kind), leadX, W + Yo, 0.0f); break;
    default: break;
    }
    return b;
}

double GONetwork::getRegionX(std::int32_t kind) const { return getRegionBox(kind).x; }
double GONetwork::getRegionY(std::int32_t kind) const { return getRegionBox(kind).y; }
double GONetwork::getRegionHeight(std::int32_t kind) const { return getRegionBox(kind).sz; }

// The core a standoff region takes its footprint from: the inner region
// always the smaller core; the middle one the smaller core when the cores'
// mean area reaches the reference area, else the larger.
void GONetwork::standoffCore(std::int32_t kind, float& length, float& width) const
{
    const GONetworkRecord& r = record;
    const double topArea = static_cast<double>(r.topCoreLengthX0) * r.topCoreWidthY0;
    const double bottomArea = static_cast<double>(r.bottomCoreLengthX0) * r.bottomCoreWidthY0;
    const double mean = (topArea + bottomArea) / 2.0;
    const bool topIsSmaller = bottomArea >= topArea;
    // Inner coverage compares with the inner ball area, the others with what the body leaves
    // beside the outer area. For a body of 100 with 60 outside, the reference is 40; cores of 36
    // and 64 have a mean of 50, so the smaller one is taken.
    const double reference = r.ballPinsCoverage == 2
                                 ? static_cast<double>(r.standoffAreaInnerBallsPins)
                                 : static_cast<double>(r.bodyLengthX0) * r.bodyWidthY0 - r.standoffAreaOuterBallsPins;
    const bool smaller = kind == 18 || mean >= reference;
    // The top core is picked when the smaller is wanted and it is the smaller, or the larger is
    // wanted and it is the larger. With equal areas the top counts as the smaller.
    const bool top = smaller == topIsSmaller;
    length = top ? r.topCoreLengthX0 : r.bottomCoreLengthX0;
    width = top ? r.topCoreWidthY0 : r.bottomCoreWidthY0;
}

double GONetwork::getStandoffMarginX(std::int32_t kind) const
{
    double mx = 0.0;
    double my = 0.0;
    standoffMargins(kind, mx, my);
    return mx;
}

double GONetwork::getStandoffMarginY(std::int32_t kind) const
{
    double mx = 0.0;
    double my = 0.0;
    standoffMargins(kind, mx, my);
    return my;
}

// Half of what the body leaves beside the chosen core, so the body less two margins is the core
// again: 10 and 6 give 2. Kinds other than 17 and 18 have no margin.
void GONetwork::standoffMargins(std::int32_t kind, double& mx, double& my) const
{
    mx = 0.0;
    my = 0.0;
    if (kind != 17 && kind != 18)
        return;
    float length = 0.0f;
    float width = 0.0f;
    standoffCore(kind, length, width);
    mx = static_cast<double>(record.bodyLengthX0 - length) / 2.0;
    my = static_cast<double>(record.bodyWidthY0 - width) / 2.0;
}

// The area of a standoff region from its core's footprint.
double GONetwork::standoffRegionArea(std::int32_t kind) const
{
    double m = 0.0;
    double mp = 0.0;
    standoffMargins(kind, m, mp);
    // Both lengths are narrowed before they are multiplied, since the boxes hold their sizes in
    // single precision too.
    return static_cast<double>(static_cast<float>(record.bodyLengthX0 - 2.0 * m)) *
           static_cast<float>(record.bodyWidthY0 - 2.0 * mp);
}

// Turns a resistance into the thickness that gives it, from R = t / (k * A). A resistance of 2
// with conductivity 0.5 and area 3 needs a thickness of 3.
double GONetwork::getEquivalentThickness(std::int32_t kind) const
{
    const GONetworkRecord& r = record;
    const float area = r.bodyLengthX0 * r.bodyWidthY0;
    // This plate is made of the shared material and carries the board resistance alone, so neither
    // the fill nor the coverage matters to it.
    if (kind == 21)
        return static_cast<double>(r.junctionToBoardResistance) * firstConductivity(sharedMaterial.get()) * area;
    if (kind != 16 && kind != 17 && kind != 18)
        return 0.0;
    const PRJMaterialP* fill = getFillMaterial();
    if (!fill)
        return 0.0;
    const double k = firstConductivity(fill);
    const double S = r.standoffThickness;
    const double Rin = r.interconnectInner;
    const double Rout = r.interconnectOuter;
    // A plate of area a that carries the interconnect resistance in parallel
    // with the underfill's. Without a conducting fill or without an area
    // there is no effective material and no plate.
    auto plate = [&](double a, double resistance) {
        const double conductance = k * a;
        // Refuses zero, negative, infinite and NaN conductances, so the division below is by a
        // positive number.
        if (!(conductance > 0.0) || !std::isfinite(conductance))
            return 0.0;
        // With a = 2, k = 0.5, S = 3 and a resistance of 1.5, the fill alone has 3 / 1 = 3, the
        // parallel value is 4.5 / 4.5 = 1, and the plate is 1 thick.
        const double t = a * k * parallel(resistance, S / conductance);
        return std::isfinite(t) ? t : 0.0;
    };
    switch (r.ballPinsCoverage) {
    case 0: return plate(area, Rin);
    // With inner coverage the interconnect lies in region 17, which carries the inner resistance;
    // region 16 is fill alone at the full standoff height.
    case 2: {
        if (kind == 16)
            return S;
        if (kind == 17)
            return plate(standoffRegionArea(17), Rin);
        return 0.0;
    }
    // The reverse of inner coverage: region 16 carries the outer resistance on the body's area
    // less that of region 17, and the space inside is fill at the full height.
    case 1: {
        if (kind == 16)
            return plate(area - standoffRegionArea(17), Rout);
        return S;
    }
    // Splits the body into three areas. With a body of 100, 49 for region 17 and 25 for region 18,
    // the inner area is 25, the middle 24 and the outer 51.
    default: {
        const double inner = standoffRegionArea(18);
        const double middle = standoffRegionArea(17) - inner;
        const double outer = area - middle - inner;
        if (kind == 16)
            return plate(outer, Rout);
        // When region 17 takes the same core as region 18, no middle area is left. The factor also
        // treats a sliver left by rounding as nothing, so no plate is made for it.
        if (kind == 17)
            return (inner + outer) * 1e-5 > middle ? 0.0 : S;
        return plate(inner, Rin);
    }
    }
}

float GONetwork::footThickness(std::int32_t kind) const
{
    const GONetworkRecord& r = record;
    const float k = firstConductivity(sharedMaterial.get());
    const float sideArea = r.bodyLengthX0 * r.yoExtent;
    const float endArea = r.bodyWidthY0 * r.xoExtent;
    float resistance = 0.0f;
    float area = 0.0f;
    // With one lead node a single resistance is spread over all the feet: one side for mono leads,
    // both sides for dual, both sides and both ends for quad. Side feet of 2 and end feet of 1
    // give 2 * (2 + 1) = 6 for quad leads.
    if (r.numberOfLeadsNodes == 1) {
        resistance = r.interconnectInner / 2.0f;
        if (r.leadsInterconnect == 4 || r.leadsInterconnect == 5)
            area = sideArea;
        else if (r.leadsInterconnect == 2 || r.leadsInterconnect == 3)
            area = 2.0f * sideArea;
        else
            area = 2.0f * (sideArea + endArea);
    } else if (kind == 23 || kind == 25) {
        // With more lead nodes the sides and the ends have their own resistance, each spread over
        // its two equal feet.
        resistance = r.interconnectInner / 2.0f;
        area = 2.0f * sideArea;
    } else {
        resistance = r.interconnectOuter / 2.0f;
        area = 2.0f * endArea;
    }
    return finiteOrZero(static_cast<double>(resistance * k * area));
}

void GONetwork::applyRegionGeometry(PRJSolidCuboid& cuboid, std::int32_t kind, const char* name)
{
    const RegionBox b = getRegionBox(kind);
    cuboid.setName(name);
    // Cleared first, so that applying the geometry to the same cuboid again does not add to the
    // earlier size and position. The scale precedes the move so that the position is not scaled
    // with it.
    cuboid.resetTransform();
    cuboid.scale(b.sx, b.sy, b.sz);
    cuboid.translate(b.x, b.y, b.z);

    // Standoff regions take the underfill alone, so they leave before the shared material,
    // radiation and surface attributes.
    if (kind >= 15 && kind <= 18) {
        if (PRJMaterialP* fill = getFillMaterial())
            cuboid.attachAttribute(fill, allFaces);
        return;
    }
    // Only regions that can form the top of the package radiate, and only from their high z face;
    // the middle layer counts because a raised core leaves part of it uncovered.
    if ((kind == 2 || kind == 4 || kind == 5 || kind == 19) && record.radiationOn != 0 && sharedRadiation)
        cuboid.attachAttribute(sharedRadiation.get(), zHigh);
    if (sharedMaterial)
        cuboid.attachAttribute(sharedMaterial.get(), allFaces);
    for (int face : {zLow, zHigh})
        if (PRJProperty* own = getAttribute(surfaceKind, face))
            cuboid.attachAttribute(own, face);
    // This order has to match that of sideSurfaceFinish, which is read with the same index.
    static const int sides[4] = {xLow, xHigh, yLow, yHigh};
    // The two-resistor blocks and the raised part of the top core use the four shared side
    // finishes; other regions use the part's own attribute of that face.
    const bool sharedSides = record.modelType == 0 || kind == 2;
    for (int i = 0; i < 4; ++i) {
        PRJProperty* finish = sharedSides ? static_cast<PRJProperty*>(sideSurfaceFinish[i].get())
                                          : getAttribute(surfaceKind, sides[i]);
        if (finish)
            cuboid.attachAttribute(finish, sides[i]);
    }
}

// Returns a cuboid held as a child of the part, or null when memory runs out or the child is
// refused. On each failure path after the allocation the cuboid is deleted here, so the caller has
// nothing to release.
PRJSolidCuboid* GONetwork::createRegionCuboid(std::int32_t kind, const char* name, std::uint32_t nodeCode)
{
    PRJSolidCuboid* cuboid = new (std::nothrow) PRJSolidCuboid();
    if (!cuboid)
        return nullptr;
    try {
        // Code 0 marks a region that is no network node: it is set to collapse along z and gets no
        // node code.
        if (nodeCode == 0)
            cuboid->setCollapse(collapseLow, alongZ);
        applyRegionGeometry(*cuboid, kind, name);
        if (nodeCode != 0)
            cuboid->setNetworkNodeCode(nodeCode);
    } catch (const std::bad_alloc&) {
        delete cuboid;
        return nullptr;
    }
    // Added last, so that the part does not receive a half-built cuboid.
    if (!addChild(cuboid)) {
        delete cuboid;
        return nullptr;
    }
    return cuboid;
}
