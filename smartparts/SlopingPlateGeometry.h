#ifndef QARCORE_SMARTPARTS_SLOPINGPLATEGEOMETRY_H
#define QARCORE_SMARTPARTS_SLOPINGPLATEGEOMETRY_H

#include <cstdint>
#include <ostream>
#include <vector>

class PRJComposite;
class PRJTransfObj;

// The angle in degrees at which a plate of thickness w exactly fills a box
// of run x and rise y: ten Newton steps on the quartic in tan(angle / 2),
// started from startAngle. It always answers the tenth iterate; the caller
// judges it.
double fitSlopeAngle(double x, double y, double w, double startAngle);

// One Newton step of the angle fit, kept for tracing.
struct QuarticStep {
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double t = 0.0;
    double quartic = 0.0;
    double derivedQuartic = 0.0;
    bool stepTaken = false;
    double improvedT = 0.0;

    QuarticStep(double x, double y, double w, double t) : x(x), y(y), w(w), t(t) {}
    void evaluate();
    double improvedAngle() const;
    double quarticAt(double at) const;
    double derivedQuarticAt(double at) const;
};
std::ostream& operator<<(std::ostream& out, const QuarticStep& step);
std::ostream& operator<<(std::ostream& out, const std::vector<QuarticStep>& steps);

struct SectionPoint {
    double x = 0.0;
    double y = 0.0;
};
bool nearlyEqual(const SectionPoint& a, const SectionPoint& b);

enum class SegmentKind : std::uint32_t { Horizontal = 0, Vertical = 1, Sloped = 2, Unset = 3 };

// A segment of a plate's cross-section. A started line knows its first end
// and its direction; it is completed where it meets another segment.
struct CutSegment {
    SectionPoint first;
    SectionPoint second;
    SegmentKind kind = SegmentKind::Unset;
    std::uint32_t complete = 0;

    // Taken by value: the ends may be this segment's own.
    void set(SectionPoint p, SectionPoint q);
    void startLine(SectionPoint p, SegmentKind lineKind);
    // 1 when the started line now ends on other; 0 leaves it unchanged.
    int completeAgainst(const CutSegment& other);
    const SectionPoint& end(int i) const { return i == 0 ? first : second; }
    const SectionPoint& lowXEnd() const { return second.x < first.x ? second : first; }
    const SectionPoint& lowYEnd() const { return second.y < first.y ? second : first; }
    const SectionPoint& highYEnd() const { return second.y > first.y ? second : first; }
};

// Cuts the rectangular cross-section of a thick sloping plate into right
// prisms and cuboids: a staircase of steps between two cuts across the
// plate, and two prisms at each end. Every piece is placed in the plate's
// frame (section x along the plate's z, section y along its y, the depth
// along its x) and handed to the owner.
class SlopingPlateStaircase {
public:
    // More steps than this would make a plate of millions of pieces; such a
    // plate (far thinner than long) is not decomposed.
    static constexpr std::uint32_t maxSteps = 65536;

    SlopingPlateStaircase(double length, double depth, double thickness, double angle);

    // False when the plate needs more than maxSteps steps; nothing is made
    // then.
    bool decompose(PRJComposite& owner);
    // The same pieces in the order they are made, handed to the caller
    // (who then owns them) instead of an owner.
    bool decompose(std::vector<PRJTransfObj*>& pieces);

    double lastStepWidth = 0.0;
    double lastStepHeight = 0.0;

    double storedAngle() const { return angle; }
    const CutSegment& edge(int i) const { return edges[i]; }

    // The smallest positive |v + k s| over the differences k of the index
    // pairs of m candidate steps; 1e15 (as a float) when there is none.
    static double gapOf(double v, double s, std::uint32_t m, bool vertical);
    // The count of n, n + 1, n + 2 whose steps leave the widest gap.
    static std::uint32_t chooseCount(double v, double total, double tanA, std::uint32_t n, bool vertical);

private:
    void stepVertically(double s, std::uint32_t guard);
    void stepHorizontally(double s, std::uint32_t guard);
    void capsVertical();
    void capsHorizontal();
    void placePrism(const CutSegment& a, const CutSegment& b, int position);
    void placeCuboid(const CutSegment& a, const CutSegment& b);

    double depth;
    double angle;
    CutSegment edges[4];
    CutSegment cutA;
    CutSegment cutB;
    SectionPoint p0, p1, p2, p3;
    std::vector<PRJTransfObj*>* made = nullptr;
    std::uint32_t cuboidCount = 0;
    std::uint32_t prismCount[4] = {0, 0, 0, 0};
};

#endif
