/*
 * Turns a radius, a height and a level into solid pieces around a round hole and measures the area
 * the hole leaves open. The three tables give each piece's size and position in terms of one
 * angular step, and expand() computes those terms per step and passes them to
 * smartrows::appendPieces with the table to build. countPrimitives() gives the same total by
 * formula, so it has to change together with the loop in expand(). getOpenArea() relies on the
 * value that the last successful expand() stored.
 */
#include "smartparts/GOHoledCuboid.h"

#include <array>
#include <cmath>

#include "model/entity/QARVisitor.h"
#include "smartparts/SmartPartTables.h"

namespace {

using smartrows::PieceKind;
using smartrows::PieceRow;
namespace t = smartrows::terms;

// w = c0 - s and h = c0 - c: the corner between the staircase point and the
// square's corner, in each quadrant.
constexpr std::array<PieceRow, 4> cornerRows = {{
    {PieceKind::SolidCuboid, "SolidCuboid1-%d", 1, 0, {t::c0 - t::s, t::c0 - t::c, t::height}, 0.0,
     {t::s, t::c, t::zero}, 0, 0},
    {PieceKind::SolidCuboid, "SolidCuboid2-%d", 1, 0, {t::c0 - t::s, t::c0 - t::c, t::height}, 0.0,
     {t::s, -t::c0, t::zero}, 0, 0},
    {PieceKind::SolidCuboid, "SolidCuboid3-%d", 1, 0, {t::c0 - t::s, t::c0 - t::c, t::height}, 0.0,
     {-t::c0, -t::c0, t::zero}, 0, 0},
    {PieceKind::SolidCuboid, "SolidCuboid4-%d", 1, 0, {t::c0 - t::s, t::c0 - t::c, t::height}, 0.0,
     {-t::c0, t::c, t::zero}, 0, 0},
}};

// dx = s - s' and dy = c' - c: the half of the rectangle between two
// staircase points that lies outside the chord, the right angle away from
// the axis.
constexpr std::array<PieceRow, 4> prismRows = {{
    {PieceKind::SolidPrism, "SolidPrism1-%d", 1, 0, {t::s - t::sPrev, t::cPrev - t::c, t::height}, 180.0,
     {t::s, t::cPrev, t::zero}, 0, 0},
    {PieceKind::SolidPrism, "SolidPrism2-%d", 1, 0, {t::cPrev - t::c, t::s - t::sPrev, t::height}, 90.0,
     {t::s, -t::cPrev, t::zero}, 0, 0},
    {PieceKind::SolidPrism, "SolidPrism3-%d", 1, 0, {t::s - t::sPrev, t::cPrev - t::c, t::height}, 0.0,
     {-t::s, -t::cPrev, t::zero}, 0, 0},
    {PieceKind::SolidPrism, "SolidPrism4-%d", 1, 0, {t::cPrev - t::c, t::s - t::sPrev, t::height}, -90.0,
     {-t::s, t::cPrev, t::zero}, 0, 0},
}};

// The plates on the square's sides, collapsed onto their low face.
constexpr std::array<PieceRow, 4> surroundRows = {{
    {PieceKind::SolidCuboid, "SurroundCuboid1", 0, 0, {2.0 * t::c0, t::one, t::height}, 0.0,
     {-t::c0, t::c0, t::zero}, 1, 2},
    {PieceKind::SolidCuboid, "SurroundCuboid2", 0, 0, {2.0 * t::c0, t::one, t::height}, 0.0,
     {-t::c0, -t::c0, t::zero}, 1, 2},
    {PieceKind::SolidCuboid, "SurroundCuboid3", 0, 0, {t::one, 2.0 * t::c0, t::height}, 0.0,
     {-t::c0, -t::c0, t::zero}, 1, 1},
    {PieceKind::SolidCuboid, "SurroundCuboid4", 0, 0, {t::one, 2.0 * t::c0, t::height}, 0.0,
     {t::c0, -t::c0, t::zero}, 1, 1},
}};

} // namespace

GOHoledCuboid& GOHoledCuboid::operator=(const GOHoledCuboid& other) {
    GOCylinder::operator=(other);
    return *this;
}

void GOHoledCuboid::accept(QARVisitor& visitor) { visitor.visit(this); }

// The renewed serial keeps the copy from sharing its source's identity; the caller owns the
// result.
PRJTransfObj* GOHoledCuboid::clone() const {
    auto* copy = new GOHoledCuboid(*this);
    copy->renewSerial();
    return copy;
}

// Level 3 with prisms gives 2 x 4 corner cuboids, 3 x 4 prisms and 4 plates, 24 or 8n; without the
// prisms 12 remain, or 4n.
std::uint32_t GOHoledCuboid::countPrimitives() const {
    if (!isValid()) return 0;
    const auto n = static_cast<std::uint32_t>(data.modelingLevel);
    if (n == 0) return 4;
    return data.usePrisms == 1 ? 8 * n : 4 * n;
}

int GOHoledCuboid::expand() {
    if (!isValid() || !dataPassesChecks()) return 0;
    if (isExpanded()) return 1;
    const double step = angularStep();
    const double r = effectiveRadius(step);
    // Half the side of the square, on which the plates are placed: r = 10 with a step of 30
    // degrees (0.5236 rad) gives 9.66.
    const double c0 = r * std::cos(step / 2.0);
    if (!children().empty()) clearPrimitives();
    double area = 0.0;
    bool made = true;
    const int n = data.modelingLevel;
    for (int i = 1; made && i <= n; ++i) {
        double s = 0.0, c = 0.0, sPrev = 0.0, cPrev = 0.0;
        stepPoint(i, r, step, s, c);
        stepPoint(i - 1, r, step, sPrev, cPrev);
        const smartrows::StepValues values(s, c, sPrev, cPrev, c0, data.height);
        // At the last step the staircase point lies on the square's side.
        if (i != n) made = smartrows::appendPieces(*this, cornerRows, values, i, &area);
        // Prisms join points i - 1 and i, so unlike the corners they are also needed at the last
        // step.
        if (made && data.usePrisms == 1) made = smartrows::appendPieces(*this, prismRows, values, i, &area);
    }
    // The surround rows use only c0 and the height, so the point terms can be zero. No area is
    // passed, which keeps the plates out of the sum.
    if (made) made = smartrows::appendPieces(*this, surroundRows, smartrows::StepValues(0, 0, 0, 0, c0, data.height), 0);
    if (!made) {
        clearPrimitives();
        return 0;
    }
    setExpanded(1);
    // Reached only on success; a failed expansion leaves the earlier value in place. Radius 10 and
    // 60 of solid area give 340.
    openArea = 4.0 * data.radius * data.radius - area;
    return 1;
}

double GOHoledCuboid::getOpenArea() {
    if (!isExpanded()) {
        expand();
        clearPrimitives();
    }
    return openArea;
}
