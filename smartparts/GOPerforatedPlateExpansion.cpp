// The perforated plate's expansion into its resistance and straightening
// primitives, and the loss-coefficient curve of its automatic model.
#include <cmath>
#include <cstring>

#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/AisleGroups.h"
#include "smartparts/GOPerforatedPlate.h"
#include "core/PRJCurvePoint.h"

namespace {

// Half the square root of 3, used for the area of a regular hexagon: with side d it is 3 *
// sqrt3Half * d * d.
constexpr double sqrt3Half = 0.8660254037844386;
// The curve model of the resistance.
constexpr std::uint32_t curveModelType = 3;

// Words of the resistance record the plate writes.
enum ResistanceWord : std::size_t {
    // These are indices of 4-byte words, so each use multiplies by 4 to get the byte offset. The
    // three direction blocks follow one another: words 18 to 25, 26 to 33 and 34 to 41.
    ModelWord = 15, LossModeWord = 16, ModelTypeWord = 17, Block0 = 18, Block1 = 26, Block2 = 34,
    // The named coefficient words all lie in the third block, which serves as the master that the
    // other two are copied from.
    RatioWord = 34, LengthScaleWord = 35, CoeffAWord = 37, CoeffBWord = 39, PowerIndexWord = 41
};
constexpr std::size_t blockBytes = 8 * 4;

// Variables the straightening source holds at zero: the two in-plane
// velocities.
constexpr std::int32_t straightenedVariables[] = {2, 3};
constexpr std::uint32_t fixedValueOption = 3;

bool finite(float value) { return std::isfinite(value); }

} // namespace

// Works out the ratio, length scale and coefficients without storing them. The validity check and
// buildResistance both call it, so what is checked is what gets written. Fields that a case does
// not set stay zero.
GOPerforatedPlate::ResistanceCase GOPerforatedPlate::resistanceCase() const {
    ResistanceCase result;
    const float d = field(HoleSize);
    if (isCalculateCase()) {
        result.ratio = calculateFreeAreaRatio();
        float hydraulic = 4.0f;
        switch (code(HoleType)) {
        case Square:
        case Round: hydraulic = d; break;
        case Hexagonal:
            // Hydraulic diameter, four times the area over the perimeter, for a hexagon of side d:
            // a side of 2 gives about 3.46. Square and round holes reduce to d itself. The zero
            // test avoids 0 / 0.
            hydraulic = d == 0.0f ? 0.0f : static_cast<float>(4.0 * 3.0 * sqrt3Half * d * d / (6.0 * d));
            break;
        default: break;
        }
        // A zero ratio makes this infinite or NaN, which isResistanceUsable then rejects.
        result.lengthScale = hydraulic / result.ratio;
        result.modelType = curveModelType;
        return result;
    }
    result.ratio = field(FreeAreaRatio);
    switch (code(ResistanceModel)) {
    // Model type 0 carries a single coefficient, the entered loss coefficient; b and the index
    // stay zero.
    case 0:
        result.lengthScale = d / result.ratio;
        result.a = field(LossCoefficient);
        break;
    case 1:
        result.lengthScale = field(LengthScale);
        result.a = field(ACoefficient);
        result.b = field(BCoefficient);
        result.index = field(PowerIndex);
        result.modelType = 1;
        break;
    // The curve is also used with an entered ratio. Only the calculate case above derives the
    // ratio from the holes.
    case 2:
        result.lengthScale = d / result.ratio;
        result.modelType = curveModelType;
        break;
    default: result.lengthScale = d / result.ratio; break;
    }
    return result;
}

// A ratio of 0, a hole size or coefficient that is no number, or holes on
// a zero pitch would hand the resistance (and its curve) infinities or
// NaNs: such a plate is not valid.
bool GOPerforatedPlate::isResistanceUsable() const {
    const ResistanceCase c = resistanceCase();
    if (!finite(c.ratio) || !finite(c.lengthScale) || !finite(c.a) || !finite(c.b) || !finite(c.index)) return false;
    if (isCalculateCase() && c.ratio <= 0.0f) return false;
    // The curve takes the logarithm of the ratio and divides by its square, so it needs a ratio
    // above zero.
    return c.modelType != curveModelType || c.ratio > 0.0f;
}

void GOPerforatedPlate::clearPrimitives() { GOGenericObject::clearPrimitives(); }

std::uint32_t GOPerforatedPlate::countPrimitives() const {
    return isValid() == 1 ? static_cast<std::uint32_t>(children().size()) : 0u;
}

void GOPerforatedPlate::shape(PRJTransfObj& primitive) const {
    const float thickness = field(Thickness);
    // A negative thickness counts by its magnitude and one that is not finite becomes 0, so the
    // primitive's size stays a usable number.
    primitive.setSize(field(SizeX), field(SizeY), std::isfinite(thickness) ? std::fabs(thickness) : 0.0f, 1);
    primitive.setCollapse(1, 3);
    primitive.moveTo(0.0, 0.0, 0.0);
}

void GOPerforatedPlate::buildResistance(PRJTransfObj& primitive) {
    shape(primitive);
    recordinit::Record<recordinit::size::resistance> r;
    initResistanceRecord(r, "Resistance Property", nullptr);
    const ResistanceCase c = resistanceCase();
    r.setUInt32(4 * ModelWord, 0);
    r.setUInt32(4 * LossModeWord, code(LossBasis));
    r.setUInt32(4 * ModelTypeWord, c.modelType);
    r.setFloat(4 * RatioWord, c.ratio);
    r.setFloat(4 * LengthScaleWord, c.lengthScale);
    r.setFloat(4 * CoeffAWord, c.a);
    r.setFloat(4 * CoeffBWord, c.b);
    r.setFloat(4 * PowerIndexWord, c.index);
    // The copies must follow the writes to the third block; made earlier, they would carry the
    // initial values into the other two directions.
    std::memcpy(r.data() + 4 * Block0, r.data() + 4 * Block2, blockBytes);
    std::memcpy(r.data() + 4 * Block1, r.data() + 4 * Block2, blockBytes);
    // An existing attribute is refilled, not replaced, so pointers handed out by
    // getResistanceAttribute stay valid across rebuilds.
    if (resistance_)
        resistance_->setFromRecord(r);
    else
        resistance_.reset(new PRJResistanceP(r));
    if (PRJEntity* group = getColdAisle()) resistance_->setColdAisle(aislegroups::identityOf(group));
    if (PRJEntity* group = getColdAisleSub()) resistance_->setColdAisleSub(aislegroups::identityOf(group));
    // Runs after the attribute has been created or refilled, because rebuildLossCurve returns at
    // once when there is none.
    if (c.modelType == curveModelType) rebuildLossCurve(c.ratio);
    primitive.attachAttribute(resistance_.get(), 0);
}

void GOPerforatedPlate::buildSource(PRJTransfObj& primitive) {
    shape(primitive);
    recordinit::Record<recordinit::size::source> r;
    initSourceRecord(r, "Source Property");
    // A reused source first drops its variables, since the loop below sets both again on every
    // rebuild.
    if (source_)
        source_->clearVariables();
    else
        source_.reset(new PRJSourceP(r));
    // The record describes one variable at a time, so it is refilled and applied once for variable
    // 2 and once for 3.
    for (std::int32_t variable : straightenedVariables) {
        r.setInt32(60, variable);
        r.setUInt32(64, fixedValueOption);
        r.setFloat(104, 0.0f);
        r.setUInt32(144, 1);
        source_->setFromRecord(r);
    }
    primitive.attachAttribute(source_.get(), 0);
    // A side outside the two is taken as the low side.
    if (auto* cuboid = dynamic_cast<PRJSourceCuboid*>(&primitive)) cuboid->setSide(code(SourceSide) == 1 ? 1 : 0);
}

int GOPerforatedPlate::expand() {
    if (isValid() != 1) return 0;
    if (isExpanded()) return 1;
    clearPrimitives();
    if (children().empty()) {
        auto* resistance = new PRJResistanceCuboid();
        resistance->setName("ResistancePrimitive");
        // A refused child still belongs to this function, which must delete it before giving up.
        if (!addChild(resistance)) {
            delete resistance;
            return 0;
        }
    }
    // The source goes in only as the second child, after the resistance, and a source already
    // present is not added twice.
    if (code(StraightenFlow) != 0 && children().size() == 1) {
        auto* source = new PRJSourceCuboid();
        source->setName("SourcePrimitive");
        if (!addChild(source)) {
            delete source;
            return 0;
        }
    }
    for (PRJTransfObj* child : children()) {
        if (child->getObjectType() == PRJResistanceCuboid::typeCode)
            buildResistance(*child);
        else if (child->getObjectType() == PRJSourceCuboid::typeCode)
            buildSource(*child);
    }
    // Set last: a refused child returns before this point, without marking the plate as expanded.
    setExpanded(1);
    return 1;
}

// ---- the loss-coefficient curve ----

namespace {

struct LossRow {
    float t, a, b, c;
};
// By ratio threshold; the transitional coefficients of a ratio lie between
// the rows about it.
constexpr LossRow lossTable[12] = {
    {0.01f, 700000.0f, 2500.0f, -0.096f}, {0.1f, 4300.0f, 97.0f, -0.077f},  {0.2f, 890.0f, 24.0f, -0.058f},
    {0.3f, 370.0f, 8.7f, -0.067f},        {0.4f, 197.0f, 3.2f, -0.077f},    {0.5f, 108.0f, 1.2f, -0.1f},
    {0.6f, 58.0f, 0.44f, -0.13f},         {0.7f, 30.0f, 0.19f, -0.14f},     {0.8f, 14.0f, 0.084f, -0.14f},
    {0.9f, 6.3f, 0.02f, -0.16f},          {0.95f, 3.2f, 0.000001f, -0.2f},  {1.0f, 1.0f, 0.001f, -0.2f},
};

constexpr float laminarFactor = 33.0f;
// The range limits are base-10 logarithms, and the matching Reynolds constants are their powers of
// ten, such as 10^1.4671212 = 29.317. Change both together, and bandWidth with them, or the curve
// will jump at the joins.
constexpr float laminarEnd = 1.4671212f;
constexpr float transitionStart = 1.4871212f;
constexpr float bandWidth = 0.019999981f;
constexpr float laminarEndReynolds = 29.317116f;
constexpr float transitionStartReynolds = 30.698788f;
constexpr float turbulentStart = 4.5f;
constexpr float turbulentStartReynolds = 31622.777f;
constexpr float turbulentEnd = 5.5f;

} // namespace

// Finds the first row whose threshold exceeds the ratio and interpolates from the row before it.
// Ratios below 0.01 take the first row; 1 and above take the last.
PerforatedPlateLossCoefficients GOPerforatedPlate::interpolateLossTable(float ratio) {
    std::size_t k = 0;
    while (k < 12 && !(lossTable[k].t > ratio)) ++k;
    if (k == 12) return {lossTable[11].a, lossTable[11].b, lossTable[11].c};
    if (k == 0) return {lossTable[0].a, lossTable[0].b, lossTable[0].c};
    const LossRow& low = lossTable[k - 1];
    const LossRow& high = lossTable[k];
    // The a and b columns span several decades, so they are interpolated on logarithmic scales.
    // For a ratio of 0.25, between rows 0.2 and 0.3, s is about 0.55 and a comes to about 549.
    const float s = (std::log10(ratio) - std::log10(low.t)) / (std::log10(high.t) - std::log10(low.t));
    PerforatedPlateLossCoefficients out;
    out.a = std::pow(10.0f, std::log10(low.a) + (std::log10(high.a) - std::log10(low.a)) * s);
    out.b = std::pow(10.0f, std::log10(low.b) + (std::log10(high.b) - std::log10(low.b)) * s);
    // c is negative and has no logarithm, so it is interpolated linearly: a ratio of 0.25 gives
    // -0.0625.
    out.c = low.c + (high.c - low.c) * (ratio - low.t) / (high.t - low.t);
    return out;
}

float GOPerforatedPlate::getLaminarLossCoefficient(float reynolds, float ratio) {
    return (laminarFactor / (ratio * ratio)) / reynolds;
}

float GOPerforatedPlate::getTransitionalLossCoefficient(float reynolds, float ratio) {
    const PerforatedPlateLossCoefficients k = interpolateLossTable(ratio);
    // With c negative, the second term grows slowly with the Reynolds number. At ratio 0.5 and
    // Reynolds 1000 the sum is 0.108 + 2.394, about 2.50.
    return k.a / reynolds + k.b / std::pow(reynolds, k.c);
}

float GOPerforatedPlate::getTurbulentLossCoefficient(float ratio) {
    // Needs a ratio of at most 1. At 1 the result is zero loss; at 0.5 it is about 4.0.
    const float root = std::sqrt(1.0f - ratio);
    const double k = 0.707 * root + 1.0 - ratio;
    const float inverseSquare = 1.0f / (ratio * ratio);
    return static_cast<float>(k * k * inverseSquare);
}

// Expects a positive Reynolds number. The ranges are chosen on its logarithm, and two linear
// blends join the three formulas so that the curve has no steps.
float GOPerforatedPlate::getLossCoefficient(float reynolds, float ratio) {
    const float x = std::log10(reynolds);
    if (x < laminarEnd) return getLaminarLossCoefficient(reynolds, ratio);
    if (x < transitionStart) {
        const float start = (laminarFactor / (ratio * ratio)) / laminarEndReynolds;
        return start + (x - laminarEnd) * (getTransitionalLossCoefficient(transitionStartReynolds, ratio) - start) /
                           bandWidth;
    }
    if (x < turbulentStart) return getTransitionalLossCoefficient(reynolds, ratio);
    if (x < turbulentEnd) {
        const float start = getTransitionalLossCoefficient(turbulentStartReynolds, ratio);
        // This blend is exactly one decade wide, so it needs no division by a width; at x = 5 it
        // lies halfway between the two values.
        return start + (x - turbulentStart) * (getTurbulentLossCoefficient(ratio) - start);
    }
    return getTurbulentLossCoefficient(ratio);
}

void GOPerforatedPlate::rebuildLossCurve(float ratio) {
    if (!resistance_) return;
    while (resistance_->getCurvePointCount() > 0) resistance_->removeCurvePointAt(0);
    // A defined ratio above 1 has no more loss than an open face: the
    // turbulent term would otherwise take the root of a negative number.
    const float f = ratio > 1.0f ? 1.0f : ratio;
    // Gives 101 points from x = 6 down to x = 1 in steps of 0.05, that is Reynolds numbers from
    // 1,000,000 to 10. Each point stores the logarithm x, not the Reynolds number itself.
    for (int i = 100; i >= 0; --i) {
        const float x = static_cast<float>(i) / 100.0f * 5.0f + 1.0f;
        const float reynolds = std::pow(10.0f, x);
        const PRJResCurvePoint point(x, getLossCoefficient(reynolds, f));
        resistance_->insertCurvePoint(&point);
    }
}
