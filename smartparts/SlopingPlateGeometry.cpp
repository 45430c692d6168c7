/*
 * Cuts the sloping rectangular section of a plate into prisms and cuboids along horizontal and
 * vertical lines, and separately fits a slope angle by Newton's method. The constructor lays out
 * the corners and edges, decompose picks the cut direction and step count, and the step and cap
 * methods hand pairs of lines to placePrism and placeCuboid. A line runs from its first point to
 * where completeAgainst finds that it meets a side. The made pointer carries the output list, so
 * decompose sets it before any piece is placed.
 */
#include "smartparts/SlopingPlateGeometry.h"

#include <cmath>
#include <cstdio>

#include "model/assemblies/PRJComposite.h"
#include "core/CGVector.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"

namespace {

constexpr double degreesToRadians = 3.141592653589793 / 180.0;
// 1e15 as a single-precision float: the gap when no pair gives one.
constexpr double noGap = 999999986991104.0;

bool isZero(double v) { return nearlyEqual(v, 0.0); }

// |second - first| along x of whichever of a and b is horizontal (a first).
double horizontalExtent(const CutSegment& a, const CutSegment& b) {
    if (a.kind == SegmentKind::Horizontal) return std::fabs(a.second.x - a.first.x);
    if (b.kind == SegmentKind::Horizontal) return std::fabs(b.second.x - b.first.x);
    return 0.0;
}

double verticalExtent(const CutSegment& a, const CutSegment& b) {
    if (a.kind == SegmentKind::Vertical) return std::fabs(a.second.y - a.first.y);
    if (b.kind == SegmentKind::Vertical) return std::fabs(b.second.y - b.first.y);
    return 0.0;
}

// A line started at p and completed against the first of the given sides
// that it meets.
CutSegment lineTo(const SectionPoint& p, SegmentKind kind, const CutSegment& side, const CutSegment* fallback = nullptr) {
    CutSegment line;
    line.startLine(p, kind);
    if (!line.completeAgainst(side) && fallback) line.completeAgainst(*fallback);
    return line;
}

// Placement into the plate's frame, shared by prisms and cuboids.
void placeInPlate(PRJTransfObj& piece, double dx, double dy, double depth, double x, double y) {
    // Scaling comes first so that the position x, y is not scaled too. The turn about y swaps the
    // section's x with the depth axis, hence the closing shift by depth along x.
    piece.scale(dx, dy, depth);
    piece.translate(x, y, 0.0);
    piece.rotateAboutAxis(CGVector(0.0, 1.0, 0.0), CGVector(0.0, 0.0, 0.0), -90.0);
    piece.translate(depth, 0.0, 0.0);
}

} // namespace

// ---- Angle fit ----

double QuarticStep::quarticAt(double at) const {
    // With t = tan(A/2) this equals (1 + t^2)^2 times (x sin A - y cos A + w cos 2A), so a root t
    // gives an angle A at which that sum is zero.
    const double t2 = at * at;
    return (y + w) * t2 * t2 + 2.0 * x * t2 * at - 6.0 * w * t2 + 2.0 * x * at + (w - y);
}

double QuarticStep::derivedQuarticAt(double at) const {
    return 4.0 * (y + w) * at * at * at + 6.0 * x * at * at - 12.0 * w * at + 2.0 * x;
}

void QuarticStep::evaluate() {
    // With x = 1, y = 1, w = 0 and t = 0 the quartic is -1 and its derivative 2, so improvedT is
    // 0.5, or about 53.13 degrees, on the way to the root at 45.
    quartic = quarticAt(t);
    derivedQuartic = derivedQuarticAt(t);
    // Dividing by a nearly zero derivative would throw t far off, so the step is skipped and t
    // stays.
    stepTaken = std::fabs(derivedQuartic) > 1e-9;
    improvedT = stepTaken ? t - quartic / derivedQuartic : t;
}

double QuarticStep::improvedAngle() const { return 2.0 * std::atan(improvedT) * 57.29577951308232; }

std::ostream& operator<<(std::ostream& out, const QuarticStep& s) {
    return out << "x=" << s.x << " y=" << s.y << " w=" << s.w << " t=" << s.t << " quartic=" << s.quartic
               << " derivedQuartic=" << s.derivedQuartic << ' ' << (s.stepTaken ? "OK" : "Error")
               << " => improvedT=" << s.improvedT;
}

std::ostream& operator<<(std::ostream& out, const std::vector<QuarticStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) out << '[' << i << "]    " << steps[i] << '\n';
    return out;
}

double fitSlopeAngle(double x, double y, double w, double startAngle) {
    double t = std::tan(startAngle * 0.017453292519943295 * 0.5);
    // All ten rounds run; once a step is skipped, t no longer changes and the remaining rounds
    // repeat it.
    for (int round = 0; round < 10; ++round) {
        QuarticStep step(x, y, w, t);
        step.evaluate();
        t = step.improvedT;
    }
    return 2.0 * std::atan(t) * 57.29577951308232;
}

// ---- Segments ----

bool nearlyEqual(const SectionPoint& a, const SectionPoint& b) {
    return nearlyEqual(a.x, b.x) && nearlyEqual(a.y, b.y);
}

void CutSegment::set(SectionPoint p, SectionPoint q) {
    first = p;
    second = q;
    complete = 1;
    if (nearlyEqual(p.y, q.y))
        kind = SegmentKind::Horizontal;
    else if (nearlyEqual(p.x, q.x))
        kind = SegmentKind::Vertical;
    else
        kind = SegmentKind::Sloped;
}

void CutSegment::startLine(SectionPoint p, SegmentKind lineKind) {
    first = p;
    kind = lineKind;
    complete = 0;
}

int CutSegment::completeAgainst(const CutSegment& other) {
    // The other segment must be complete and this one still open; the kinds must differ, and a
    // sloped line cannot be completed.
    if (other.complete == 0 || complete != 0) return 0;
    if (kind == other.kind) return 0;
    if (kind != SegmentKind::Horizontal && kind != SegmentKind::Vertical) return 0;
    const double dx = std::fabs(other.first.x - other.second.x);
    const double dy = std::fabs(other.first.y - other.second.y);
    if (kind == SegmentKind::Horizontal) {
        const double h = first.y;
        const SectionPoint& q = other.lowXEnd();
        const double d = std::fabs(h - q.y);
        if (d > dy && !nearlyEqual(d, dy)) return 0;
        // By similar triangles: a line at h = 2 against a side from (0, 0) to (8, 4) has d = 2, dx
        // = 8, dy = 4 and meets it at x = 0 + 8 * 2 / 4 = 4.
        second = {dy > 0.0 ? q.x + dx * d / dy : q.x, h};
    } else {
        const double c = first.x;
        const SectionPoint& q = other.lowYEnd();
        const double d = std::fabs(c - q.x);
        if (d > dx && !nearlyEqual(d, dx)) return 0;
        second = {c, dx > 0.0 ? q.y + dy * d / dx : q.y};
    }
    complete = 1;
    return 1;
}

// ---- Staircase ----

SlopingPlateStaircase::SlopingPlateStaircase(double length, double depthD, double thickness, double angleA)
    : depth(depthD), angle(angleA) {
    const double a = angleA * degreesToRadians;
    const double b = (90.0 - angleA) * degreesToRadians;
    p0 = {0.0, 0.0};
    p1 = {thickness * std::cos(a), -thickness * std::sin(a)};
    p2 = {length * std::cos(b), length * std::sin(b)};
    // The swap makes edges[3] and edges[2] the long sides in either case. Length 1, thickness 2
    // and angleA 60 give angle 30, and the long sides then fall away from p0 instead of rising.
    if (thickness > length) {
        std::swap(p1, p2);
        angle = 90.0 - angleA;
    }
    p3 = {p2.x + p1.x, p1.y + p2.y};
    edges[3].set(p0, p2);
    edges[1].set(p0, p1);
    edges[2].set(p1, p3);
    edges[0].set(p3, p2);
}

double SlopingPlateStaircase::gapOf(double v, double s, std::uint32_t m, bool vertical) {
    // Every pair (j, i) counts only through j - i, so the differences are
    // walked once instead of the pairs: the same values, in linear time.
    const long long lowest = -(static_cast<long long>(m) - 1);
    const long long highest = vertical ? static_cast<long long>(m) - 1 : static_cast<long long>(m) - 2;
    double gap = noGap;
    for (long long k = lowest; k <= highest; ++k) {
        // Exact zeros are passed over. In the horizontal case m = 1 leaves no k to walk, so noGap
        // is returned.
        const double g = std::fabs(v + static_cast<double>(k) * s);
        if (g > 0.0 && g < gap) gap = g;
    }
    return gap;
}

// Tries n, n + 1 and n + 2 steps and takes the count whose smallest gap is largest; a tie for the
// largest goes to n + 2. For v = 1.414, total = 6.364, tanA = 1 and n = 5, cut horizontally, the
// gaps are about 0.141, 0.354 and 0.404, so 7 is chosen.
std::uint32_t SlopingPlateStaircase::chooseCount(double v, double total, double tanA, std::uint32_t n, bool vertical) {
    double gaps[3];
    for (std::uint32_t c = 0; c < 3; ++c) {
        const double m = static_cast<double>(n + c);
        const double s = vertical ? (total / m) / tanA : (total / m) * tanA;
        gaps[c] = gapOf(v, s, n + c, vertical);
    }
    if (gaps[0] > gaps[1] && gaps[0] > gaps[2]) return n;
    if (gaps[1] > gaps[0] && gaps[1] > gaps[2]) return n + 1;
    return n + 2;
}

bool SlopingPlateStaircase::decompose(PRJComposite& owner) {
    std::vector<PRJTransfObj*> pieces;
    const bool done = decompose(pieces);
    // The owner takes over each piece it accepts; a refused one is deleted here, as nothing else
    // will free it.
    for (PRJTransfObj* piece : pieces)
        if (!owner.addChild(piece)) delete piece;
    return done;
}

bool SlopingPlateStaircase::decompose(std::vector<PRJTransfObj*>& pieces) {
    made = &pieces;
    const bool vertical = !(45.0 >= angle);
    const double tanA = std::tan(angle * degreesToRadians);
    if (vertical) {
        cutA = lineTo(p1, SegmentKind::Vertical, edges[3]);
        cutB = lineTo(p2, SegmentKind::Vertical, edges[2]);
    } else {
        cutA = lineTo(p0, SegmentKind::Horizontal, edges[2]);
        cutB = lineTo(p3, SegmentKind::Horizontal, edges[3]);
    }
    // total is the distance between the two cuts, v the length of cut B. If the cuts coincide, no
    // steps are needed and the caps alone fill the section.
    const double total = vertical ? std::fabs(cutB.second.x - cutA.second.x) : std::fabs(cutB.second.y - cutA.second.y);
    const double v = vertical ? std::fabs(cutB.second.y - cutB.first.y) : std::fabs(cutB.second.x - cutB.first.x);
    if (!isZero(total)) {
        // Rounding up keeps the step s no longer than v.
        const double ratio = vertical ? total / (tanA * v) : total / (v / tanA);
        const double n = std::ceil(ratio);
        // Written as a negation, the test also turns away NaN, and the infinity that v = 0 gives,
        // before the cast to an integer.
        if (!(n <= static_cast<double>(maxSteps))) return false;
        const std::uint32_t count = chooseCount(v, total, tanA, static_cast<std::uint32_t>(n), vertical);
        const double s = vertical ? (total / count) / tanA : (total / count) * tanA;
        // A corner that never meets cut B within the tolerance must not
        // step on for ever: a few steps past the chosen count end it.
        const std::uint32_t guard = count + 2;
        if (vertical)
            stepVertically(s, guard);
        else
            stepHorizontally(s, guard);
    }
    if (vertical)
        capsVertical();
    else
        capsHorizontal();
    return true;
}

// Each round fills the slice between the current cut and the next with a prism against edges[2], a
// cuboid, and a prism against edges[3]. In a descending plate s is taken downward and the prism
// positions change. The local made counts rounds and hides the member list.
void SlopingPlateStaircase::stepVertically(double s, std::uint32_t guard) {
    CutSegment current = cutA;
    for (std::uint32_t made = 0; made < guard; ++made) {
        CutSegment u = current;
        bool descending = false;
        if (u.second.y > u.first.y) {
            u.second.y = u.first.y + s;
        } else {
            u.second.y = u.first.y - s;
            descending = true;
        }
        CutSegment g = lineTo(u.second, SegmentKind::Horizontal, edges[2]);
        const bool last = nearlyEqual(g.second, cutB.second);
        lastStepWidth = std::fabs(g.second.x - g.first.x);
        lastStepHeight = std::fabs(u.second.y - u.first.y);
        placePrism(u, g, descending ? 0 : 3);
        // Both edges[3] and edges[0] end at p2, so a last cut that rounding carries just past
        // edges[3] can still find a side.
        const CutSegment next = lineTo(g.second, SegmentKind::Vertical, edges[3], &edges[0]);
        g = lineTo(current.second, SegmentKind::Horizontal, next);
        u = lineTo(next.first, SegmentKind::Vertical, g);
        placeCuboid(g, u);
        u = lineTo(g.second, SegmentKind::Vertical, edges[3], &edges[0]);
        placePrism(g, u, descending ? 2 : 1);
        if (last) return;
        current = next;
    }
}

// Works like stepVertically with the axes exchanged, except that s runs toward +x whether the
// plate rises or descends.
void SlopingPlateStaircase::stepHorizontally(double s, std::uint32_t guard) {
    CutSegment current = cutA;
    for (std::uint32_t made = 0; made < guard; ++made) {
        CutSegment g = current;
        g.second.x = g.first.x + s;
        CutSegment u = lineTo(g.second, SegmentKind::Vertical, edges[3]);
        const bool descending = u.second.y < u.first.y;
        const bool last = nearlyEqual(u.second, cutB.second);
        lastStepWidth = std::fabs(g.second.x - g.first.x);
        lastStepHeight = std::fabs(u.second.y - u.first.y);
        placePrism(g, u, descending ? 2 : 1);
        const CutSegment next = lineTo(u.second, SegmentKind::Horizontal, edges[2], &edges[0]);
        u = lineTo(current.second, SegmentKind::Vertical, next);
        g = lineTo(next.first, SegmentKind::Horizontal, u);
        placeCuboid(g, u);
        g = lineTo(u.second, SegmentKind::Horizontal, edges[2], &edges[0]);
        placePrism(u, g, descending ? 0 : 3);
        if (last) return;
        current = next;
    }
}

// Fills the triangles left at p0 and p3, each split by a horizontal line from that corner into two
// prisms. Cut ends are taken by lowYEnd and highYEnd, so the fixed positions serve both rising and
// descending plates.
void SlopingPlateStaircase::capsVertical() {
    CutSegment g = lineTo(p0, SegmentKind::Horizontal, cutA);
    CutSegment u = lineTo(cutA.lowYEnd(), SegmentKind::Vertical, g);
    placePrism(u, g, 2);
    u.set(u.second, cutA.highYEnd());
    placePrism(g, u, 1);

    g = lineTo(p3, SegmentKind::Horizontal, cutB);
    u.set(cutB.highYEnd(), g.second);
    placePrism(g, u, 0);
    u.set(g.second, cutB.lowYEnd());
    placePrism(g, u, 3);
}

// The end triangles are split by vertical lines from p1 and p2 that stop on the cuts. Where a
// horizontal has a fallback side, it shares a corner with the first side, for a line that just
// misses that one.
void SlopingPlateStaircase::capsHorizontal() {
    CutSegment u = lineTo(p1, SegmentKind::Vertical, cutA);
    bool descending = u.second.y < u.first.y;
    CutSegment g = lineTo(u.second, SegmentKind::Horizontal, edges[2]);
    placePrism(u, g, descending ? 0 : 3);
    g = lineTo(u.second, SegmentKind::Horizontal, edges[3], &edges[1]);
    placePrism(u, g, descending ? 1 : 2);

    u = lineTo(p2, SegmentKind::Vertical, cutB);
    descending = u.second.y < u.first.y;
    g = lineTo(u.second, SegmentKind::Horizontal, edges[0], &edges[2]);
    placePrism(u, g, descending ? 0 : 3);
    g = lineTo(u.second, SegmentKind::Horizontal, edges[3]);
    placePrism(u, g, descending ? 1 : 2);
}

// The corner where the lines meet must be a's second end, since the prism is placed there.
// Position, 0 to 3, picks the name, its running number and the quarter turns, which come before
// scaling so that the extents apply to the turned shape.
void SlopingPlateStaircase::placePrism(const CutSegment& a, const CutSegment& b, int position) {
    static const char* const formats[4] = {"HighYPrism%u", "LowZPrism%u", "LowYPrism%u", "HighZPrism%u"};
    auto* prism = new PRJSolidPrism();
    char name[32];
    std::snprintf(name, sizeof name, formats[position], prismCount[position]++);
    prism->setName(name);
    for (int turn = 0; turn < position; ++turn)
        prism->rotateAboutAxis(CGVector(0.0, 0.0, 1.0), CGVector(0.0, 0.0, 0.0), 90.0);
    placeInPlate(*prism, horizontalExtent(a, b), verticalExtent(a, b), depth, a.second.x, a.second.y);
    made->push_back(prism);
}

void SlopingPlateStaircase::placeCuboid(const CutSegment& a, const CutSegment& b) {
    auto* cuboid = new PRJSolidCuboid();
    char name[32];
    std::snprintf(name, sizeof name, "Cuboid%u", cuboidCount++);
    cuboid->setName(name);
    const CutSegment* horizontal = a.kind == SegmentKind::Horizontal ? &a : (b.kind == SegmentKind::Horizontal ? &b : nullptr);
    const CutSegment* verticalLine = a.kind == SegmentKind::Vertical ? &a : (b.kind == SegmentKind::Vertical ? &b : nullptr);
    const double x0 = horizontal ? horizontal->lowXEnd().x : 0.0;
    const double y0 = verticalLine ? verticalLine->lowYEnd().y : 0.0;
    placeInPlate(*cuboid, horizontalExtent(a, b), verticalExtent(a, b), depth, x0, y0);
    made->push_back(cuboid);
}
