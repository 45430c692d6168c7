#ifndef QARCORE_GRID_GRIDOVERLAP_H
#define QARCORE_GRID_GRIDOVERLAP_H

template <class T>
class QARBox;

// How two regions lie to each other, axis by axis and as boxes. Every
// nesting, snapping and touching decision of the gridder goes through
// these, so the codes are fixed once.
//
// Interval codes of A = [a0, a1] against B = [b0, b1]: 0 none (a bound is
// no number), 2 B inside A, 3 equal, 4 A inside B, 7 A above B, 8 A below
// B, 9 A reaches above B, 10 A reaches below B, 11 A's low end on B's high
// end, 12 A's high end on B's low end.
//
// Box codes of A against B: 1 apart (or touching along an edge or at a
// corner), 2 A contains B, 3 identical (only when asked for), 4 A inside B,
// 5 partial overlap, 6 face contact.
//
// Bounds are decided in single precision with the relative tolerance of
// nearlyEqual.
namespace gridoverlap {
enum Interval { none = 0, contains = 2, equal = 3, inside = 4, above = 7, below = 8, reachesAbove = 9,
                reachesBelow = 10, lowOnHigh = 11, highOnLow = 12 };
enum Box { apart = 1, boxContains = 2, identical = 3, boxInside = 4, partial = 5, faceContact = 6 };
}  // namespace gridoverlap

int classifyIntervalOverlap(float a0, float a1, float b0, float b1);
// 9, 10 give 5; 7, 8 give 1; 11, 12 give 6; the others stay.
int mapIntervalRelation(int relation);
// relations (may be null) receives the interval codes of x, y and z.
int classifyBoxOverlap(const QARBox<double>& a, const QARBox<double>& b, int relations[3], bool distinguishEqual);
// The same from single-precision bounds (xmin, xmax, ymin, ymax, zmin, zmax).
int classifyBoundsOverlap(const float a[6], const float b[6], int relations[3], bool distinguishEqual);
// True only when along x both intervals are finite and in order and one
// ends below the other's start by clearly more than the tolerance: the box
// relation of the bounds is then 1 (apart). A quick test for the many
// pairs of a large set of boxes that lie far apart.
bool clearlyApartAlongX(const float a[6], const float b[6]);
// The box's bounds in single precision: minimum and minimum + size.
void singleBounds(const QARBox<double>& box, float out[6]);
// 1 when the boxes are in face contact across the axis index (0 x, 1 y,
// 2 z): with A's low face on B (side 0), A's high face on B (side 1), or
// either (any other side).
int boxesTouchAlongAxis(const QARBox<double>& a, int axisIndex, int side, const QARBox<double>& b);

#endif
