// The heat sink's data check and what it gives the gridder: cells between
// and within the fins, whether its localized grid may be decomposed.
#include <cmath>
#include <memory>

#include "io/Messenger.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "core/NearlyEqual.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/ProblemList.h"

namespace hs = heatsinkrecord;

namespace {

constexpr int messageGroup = 19000;
constexpr int errorLevel = 1;

// A centre gap counts as absent when it is nearly zero, not only when it is exactly zero.
bool isZero(double value) { return nearlyEqual(value, 0.0); }
// Compared with 0 rather than 1 because the remainder of a negative odd number is -1.
bool isOdd(std::int32_t n) { return n % 2 != 0; }

// The lengths of the record that the layout reads.
constexpr std::size_t lengthFields[] = {
    hs::WidthY0,      hs::LengthX0,        hs::ThicknessZ0,     hs::LeftOffset,      hs::RightOffset,
    hs::XoCenterGap,  hs::CenterGap,       hs::FinHeight,       hs::Width,           hs::TipWidth,
    hs::UniformLength, hs::UniformDiameter, hs::TaperTipDiameter, hs::GrooveDepth,    hs::GrooveWidth,
    hs::HighSideFinInset, hs::LowSideFinInset};

// Offsets within one end-fin block; the check adds the block's own offset in the record before
// reading.
constexpr std::size_t endFinLengths[] = {hs::EndFinHeight, hs::EndFinUniformWidth, hs::EndFinTaperTipWidth,
                                         hs::EndFinFootLength, hs::EndFinFootThickness};

// The problem list, and the messages that some of the codes send.
class Problems {
public:
    explicit Problems(std::vector<std::uint32_t>* list) : list_(list) {}
    // A message of 0 sends nothing; the code goes to the list either way.
    void add(std::uint32_t code, int message = 0) {
        list_.add(code);
        if (message) Messenger().messageNoText(messageGroup, errorLevel, message);
    }
    int count() const { return list_.count(); }

private:
    ProblemList list_;
};

// The pieces standing on the base, from the parameters alone.
std::int64_t piecesOf(const HeatSinkRecord& r, bool leftBracket, bool rightBracket) {
    // Widened to 64 bits first, so the product of two 32-bit pin counts below cannot overflow.
    const std::int64_t n = r.getInt32(hs::NumberOfInternalFins);
    // The 2 stands for the end fins, which the record's number leaves out: 10 internal fins and
    // one bracket give 13 pieces.
    if (r.getInt32(hs::Type) == hs::plateFin) return n + 2 + (leftBracket ? 1 : 0) + (rightBracket ? 1 : 0);
    const std::int64_t nx = r.getInt32(hs::PinsInXoDirection);
    std::int64_t count = nx * n;
    // Staggering adds pins between the rows and columns, one fewer each way, and a centre gap
    // takes out one more line. With n = 4 and nx = 6 that is 24 + 3 * 5 = 39 pins, or 24 + 2 * 5 =
    // 34 with a CenterGap.
    if (r.getInt32(hs::PinArrangement) == hs::staggered)
        count += (n - 1 - (isZero(r.getDouble(hs::CenterGap)) ? 0 : 1)) *
                 (nx - 1 - (isZero(r.getDouble(hs::XoCenterGap)) ? 0 : 1));
    return count;
}

} // namespace

std::int64_t GOHeatSink::getFinCount() const {
    if (!isValid()) return 0;
    HeatSinkEndFin left;
    HeatSinkEndFin right;
    const bool l = getLeftEndFin(left) && left.hasBracket();
    const bool r = getRightEndFin(right) && right.hasBracket();
    return piecesOf(record_, l, r);
}

std::uint32_t GOHeatSink::countPrimitives() const {
    if (!isValid()) return 0;
    if (record_.getInt32(hs::ModelingMethod) == hs::compact) return 7;
    // One more for the base. The cast loses nothing, since a heat sink whose pieces exceed
    // maxPieces does not pass the check.
    return static_cast<std::uint32_t>(getFinCount() + 1);
}

int GOHeatSink::checkData(std::vector<std::uint32_t>& problems) { return check(&problems); }

int GOHeatSink::check(std::vector<std::uint32_t>* list) const {
    // A valid heat sink is not examined again, so the valid flag has to be cleared before a
    // changed record is checked.
    if (isValid()) return 0;
    const HeatSinkRecord& r = record_;
    Problems p(list);
    const bool pins = r.getInt32(hs::Type) == hs::pinFin;

    // Written as a negated comparison so that a NaN width is refused too.
    if (!(freeWidth > 0.0) || isZero(freeWidth)) p.add(1);
    // Pins need a real gap between columns; for plate fins only a negative value is refused.
    if (pins ? (!(pinColumnGap > 0.0) || isZero(pinColumnGap)) : pinColumnGap < 0.0) p.add(32);
    if (r.getInt32(hs::Fabrication) == hs::bonded) {
        const PRJMaterialP* adhesive = getAdhesiveMaterial();
        if (!adhesive)
            p.add(2);
        else if (adhesive->getConductivityType() != 0)
            p.add(3, 5);
        // A groove exactly as deep as the base is refused, while a fin exactly as wide as its
        // groove passes.
        if (r.getDouble(hs::GrooveDepth) >= r.getDouble(hs::ThicknessZ0)) p.add(16);
        if (r.getDouble(hs::EffectiveFinWidth) > r.getDouble(hs::GrooveWidth)) p.add(17);
    }
    if (r.getInt32(hs::FinStyle) == hs::fullTaper) {
        const bool rectangularShape = r.getInt32(hs::PinShape) == hs::rectangular;
        const double tip = r.getDouble(rectangularShape ? hs::TipWidth : hs::TaperTipDiameter);
        const double root = r.getDouble(rectangularShape ? hs::Width : hs::UniformDiameter);
        // A tip that exceeds the root only within the tolerance still passes.
        if (tip > root && !nearlyEqual(tip, root)) p.add(14);
    }
    const double base = r.getDouble(hs::ThicknessZ0);
    // An offset of 0 means a standard end fin, which has no block to check. A bracket's foot may
    // be as thick as fin height and base together: 0.030 over a 0.005 base allows 0.035.
    auto endFin = [&](std::size_t at, std::uint32_t bracketCode, std::uint32_t taperCode) {
        if (at == 0) return;
        const HeatSinkEndFin fin = r.getEndFin(at);
        if (fin.hasBracket() && fin.finFootThickness > fin.finHeight + base) p.add(bracketCode);
        if (fin.finStyle == hs::fullTaper && fin.finTaperTipWidth > fin.finUniformWidth) p.add(taperCode);
    };
    endFin(leftEndFinAt, 30, 20);
    endFin(rightEndFinAt, 31, 26);
    const std::int32_t n = r.getInt32(hs::NumberOfInternalFins);
    if (pins) {
        const std::int32_t nx = r.getInt32(hs::PinsInXoDirection);
        // A centre gap needs an even count of at least 4, two on either side. The tests are
        // independent: 3 reports both 33 and 34, 5 only 34.
        if (!isZero(r.getDouble(hs::CenterGap))) {
            if (n < 4) p.add(33, 1);
            if (isOdd(n)) p.add(34, 2);
        } else if (n < 2) {
            p.add(35);
        }
        if (!isZero(r.getDouble(hs::XoCenterGap))) {
            if (nx < 4) p.add(36, 3);
            if (isOdd(nx)) p.add(37, 4);
        } else if (nx < 2) {
            p.add(38);
        }
        if (r.getDouble(hs::XoCenterGap) >= r.getDouble(hs::LengthX0)) p.add(41);
    } else if (r.getDouble(hs::HighSideFinInset) + r.getDouble(hs::LowSideFinInset) >= r.getDouble(hs::LengthX0)) {
        p.add(43);
    }
    // Applies to plate fins as well as pins, unlike the XoCenterGap test.
    if (r.getDouble(hs::CenterGap) >= r.getDouble(hs::WidthY0)) p.add(42);

    // A negative number of plate fins has a code of its own, so that the
    // list holds as many codes as the count says.
    if (!pins && n < 0) p.add(44);
    // Lengths that are no numbers, a base without extent and fields that no
    // model could hold cannot be built.
    bool buildable = true;
    // NaN makes ordinary comparisons false and could slip past the tests above, so finiteness is
    // tested separately.
    for (std::size_t at : lengthFields)
        if (!std::isfinite(r.getDouble(at))) buildable = false;
    for (std::size_t block : {leftEndFinAt, rightEndFinAt})
        if (block != 0)
            for (std::size_t at : endFinLengths)
                if (!std::isfinite(r.getDouble(block + at))) buildable = false;
    // A fin height of zero is accepted; the base's three dimensions must be positive.
    if (!(r.getDouble(hs::LengthX0) > 0.0) || !(r.getDouble(hs::WidthY0) > 0.0) || !(base > 0.0) ||
        r.getDouble(hs::FinHeight) < 0.0)
        buildable = false;
    HeatSinkEndFin fin;
    const bool leftBracket = getLeftEndFin(fin) && fin.hasBracket();
    const bool rightBracket = getRightEndFin(fin) && fin.hasBracket();
    if (piecesOf(r, leftBracket, rightBracket) > maxPieces) buildable = false;
    // However many of these conditions fail, code 45 is added once.
    if (!buildable) p.add(45);
    return p.count();
}

// ---- grid hooks --------------------------------------------------------------

void GOHeatSink::getFinPieces(std::vector<PRJTransfObj*>& pieces) const {
    if (!isValid() || record_.getInt32(hs::ModelingMethod) != hs::detailed) return;
    pieces.clear();
    getChildren(pieces);
    // Drops the last child, so the result relies on getChildren returning the base last. The
    // emptiness test covers a valid heat sink that has no pieces yet, where pop_back would be
    // undefined.
    if (!pieces.empty()) pieces.pop_back();
}

void GOHeatSink::visitGridConstraints(KeyListable* receiver) {
    // Expansion comes first so that the visit finds current pieces. Its result is not consulted:
    // the base visit runs even when expansion fails.
    expand();
    PRJTransfObj::visitGridConstraints(receiver);
}
