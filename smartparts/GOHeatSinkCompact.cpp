// The attributes the heat sink makes when it expands: the contact resistance
// of bonded fins, and the compact model in which one resistance block with
// loss planes on its faces stands for the whole fin region.
#include <cmath>
#include <cstring>
#include <memory>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOHeatSink.h"

namespace hs = heatsinkrecord;

namespace {

constexpr double pi = 3.14159265358979323846;
// The heat sink's top side is face 5. attachCompactExchange puts the surface exchange there, and
// releaseCompactAttributes looks for it on the same face, so the two numbers must stay equal.
constexpr int faceZHigh = 5;
constexpr int objectFace = 0;

using ResistanceRecord = PRJResistanceP::Record;

// One direction block of a resistance record: eight words from its offset.
struct DirectionBlock {
    // The defaults describe a closed direction: a free area ratio of zero, no loss coefficients
    // and an index of 1. buildCompact relies on this when it uses an untouched block for the
    // direction across plate fins.
    float freeAreaRatio = 0.0f;
    float lengthScale = 0.0f;
    float coeffA = 0.0f;
    float coeffB = 0.0f;
    float powerIndex = 1.0f;
};

// A channel of gap s with the open-area ratio sigma. A channel without
// width has no open area: it is closed rather than of infinite loss.
DirectionBlock openBlock(double s, double sigma) {
    DirectionBlock b;
    const double scale = 2.0 * s;
    // Written as a negated comparison so that a NaN gap also fails and yields the closed block. An
    // infinite sigma, as from a division by a zero width, is turned away here too.
    if (!(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(sigma)) return b;
    b.freeAreaRatio = static_cast<float>(sigma);
    b.lengthScale = static_cast<float>(scale);
    // Both coefficients fall with the gap. For s = 0.002 the scale is 0.004, so coeffA is 19000
    // and coeffB is 50.
    b.coeffA = static_cast<float>(76.0 / scale);
    b.coeffB = static_cast<float>(0.2 / scale);
    b.powerIndex = 0.3f;
    return b;
}

void writeBlock(ResistanceRecord& r, std::size_t at, const DirectionBlock& b) {
    // The five values go to offsets 0, 4, 12, 20 and 28, with zero words between them. A block
    // fills 32 bytes, which is why the three directions start at 72, 104 and 136 and the next
    // field at 168.
    r.setFloat(at, b.freeAreaRatio);
    r.setFloat(at + 4, b.lengthScale);
    r.setUInt32(at + 8, 0);
    r.setFloat(at + 12, b.coeffA);
    r.setUInt32(at + 16, 0);
    r.setFloat(at + 20, b.coeffB);
    r.setUInt32(at + 24, 0);
    r.setFloat(at + 28, b.powerIndex);
}

void clearSerial(unsigned char* record) { std::memset(record, 0, 16); }

// The entry and exit loss coefficient of a contraction to sigma.
double lossCoefficient(double sigma) {
    // An unobstructed passage (sigma = 1) gives 0 and a fully blocked one gives 0.71. For sigma =
    // 0.5, open is 0.75 and the result is (0.315 + 0.5625) / 2 = 0.43875.
    const double open = 1.0 - sigma * sigma;
    return (0.42 * open + open * open) / 2.0;
}

} // namespace

// ---- contact resistance ------------------------------------------------------------

int GOHeatSink::updateContactResistance() {
    const PRJMaterialP* adhesive = getAdhesiveMaterial();
    // Conductivity types other than 0 end the update with 0, and buildDetailed then refuses to
    // expand a bonded heat sink.
    if (adhesive && adhesive->getConductivityType() != 0) return 0;
    float conductivity[6] = {};
    if (adhesive) adhesive->getConductivityValues(conductivity);
    // A missing adhesive leaves k at 0. The division below then gives infinity or NaN, and the
    // finiteness test catches both, so no separate check for a null adhesive is needed.
    const double k = adhesive ? conductivity[0] : 0.0;
    const double w = record_.getDouble(hs::GrooveWidth);
    const double t = record_.getDouble(hs::EffectiveFinWidth);
    const double d = record_.getDouble(hs::GrooveDepth);
    // With w = 0.002, t = 0.001, d = 0.001 and k = 0.25 this is 1e-6 / 1e-3 = 0.001. A groove
    // exactly as wide as the fin gives 0, which is finite and accepted.
    const double rc = ((w - t) * t) / (4.0 * d * k);
    // No adhesive conductivity or groove depth gives no resistance that a
    // record can carry.
    if (!std::isfinite(rc)) return 0;

    PRJSurfaceP::Record r;
    r.setText(16, 33, "Contact Resistance");
    const PRJSurfaceP* finish = adhesive ? adhesive->getSurfaceFinish() : nullptr;
    if (finish) {
        PRJSurfaceP::Record from;
        finish->getRecord(from);
        for (std::size_t at : {60, 68})
            r.setUInt32(at, from.getUInt32(at));
        // Area factor, emissivity, display values and solar reflectivity;
        // then the colour and the electrical resistance.
        std::memcpy(r.data() + 84, from.data() + 84, 20);
        std::memcpy(r.data() + 104, from.data() + 104, 28);
        std::memcpy(r.data() + 136, from.data() + 136, 8);
    } else {
        r.setFloat(84, 1.0f);
        r.setInt32(128, -1);
    }
    // These words are written after both branches, so the computed resistance at 76 holds whether
    // or not the adhesive has a surface finish. The ranges copied above leave these offsets out.
    r.setUInt32(64, 0);
    r.setUInt32(72, 0);
    r.setUInt32(80, 0);
    r.setFloat(76, static_cast<float>(rc));
    r.setUInt32(144, 0);
    if (contactResistance) {
        // An existing attribute is refilled in place, so its address stays valid for pieces that
        // were attached to it by bond.
        contactResistance->setFromRecord(r);
    } else {
        contactResistance.reset(new (std::nothrow) PRJSurfaceP(r));
        if (!contactResistance) return 0;
    }
    return 1;
}

// ---- the compact model ----------------------------------------------------------------

bool GOHeatSink::buildCompact(PRJTransfObj*) {
    const HeatSinkRecord& hr = record_;
    const double L = hr.getDouble(hs::LengthX0);
    const double W = hr.getDouble(hs::WidthY0);
    const double tb = hr.getDouble(hs::ThicknessZ0);
    const double H = hr.getDouble(hs::FinHeight);
    const double t = hr.getDouble(hs::EffectiveFinWidth);
    const double pX = hr.getDouble(hs::UniformLength);
    const double sY = finGap;
    const double sX = pinColumnGap;
    const bool pins = hr.getInt32(hs::Type) == hs::pinFin;
    const bool circular = pins && hr.getInt32(hs::PinShape) == hs::circular;
    // The counts are held as doubles so that the area ratios below are worked out in floating
    // point.
    const double n = hr.getInt32(hs::NumberOfInternalFins);
    const double nx = hr.getInt32(hs::PinsInXoDirection);
    const double N = static_cast<double>(getFinCount());

    // The heat transfer of the fin surface, carried by the top of the base.
    recordinit::Record<recordinit::size::surfExch> exchange;
    initSurfExchRecord(exchange, "HeatSink", nullptr);
    clearSerial(exchange.data());
    const double perimeter = !pins ? 2.0 * (L + t) : circular ? pi * t : 2.0 * (pX + t);
    // Without fin height there is no fin volume to spread the wetted area
    // over.
    const double volume = L * W * H;
    // Fin sides plus the base area, per unit of fin volume. Ten plates with L = W = 0.1, H = 0.05
    // and t = 0.001 have a perimeter of 0.202, so (0.101 + 0.01) / 0.0005 = 222.
    const double wetted = volume != 0.0 ? (N * perimeter * H + L * W) / volume : 0.0;
    exchange.setUInt32(60, 1);
    exchange.setFloat(64, 0.0f);
    exchange.setUInt32(68, 0);
    exchange.setUInt32(72, 0);
    exchange.setFloat(76, 0.0f);
    exchange.setUInt32(80, 0);
    exchange.setUInt32(84, 2);
    exchange.setFloat(88, static_cast<float>(H));
    exchange.setUInt32(92, 0);
    exchange.setFloat(96, std::isfinite(wetted) ? static_cast<float>(wetted) : 0.0f);
    exchange.setUInt32(100, 0);
    exchange.setFloat(104, static_cast<float>(pins ? sX + sY : 2.0 * sY));
    // The exchange waits here because the base is not yet a child. buildPrimitives calls
    // attachCompactExchange once the base has been added.
    pendingExchange.reset(new PRJSurfExchP(exchange));

    // The fin block's resistance.
    ResistanceRecord r;
    initResistanceRecord(r, "HeatSink", nullptr);
    clearSerial(r.data());
    r.setUInt32(60, 1);
    r.setUInt32(64, 2);
    r.setUInt32(68, 1);
    // Plates count two end fins besides the n inner ones and so have n + 1 gaps, while n pins have
    // n - 1. With n = 9, sY = 0.004 and W = 0.05 the ratio is 0.8 for plates and 0.64 for pins.
    const double sigmaX = pins ? (n - 1) * sY / W : (n + 1) * sY / W;
    const DirectionBlock x = openBlock(sY, sigmaX);
    const DirectionBlock closed;
    const DirectionBlock y = pins ? openBlock(sX, (nx - 1) * sX / L) : closed;
    writeBlock(r, 72, x);
    writeBlock(r, 104, y);
    // Upward flow between plates sees the same channels as flow along X, so it reuses x. Pins use
    // the column block y instead.
    writeBlock(r, 136, pins ? y : x);
    r.setUInt32(168, 0);
    r.setFloat(172, 1.0f);
    r.setFloat(176, 0.0f);
    r.setFloat(180, 0.0f);
    for (std::size_t at = 184; at < 244; at += 4) r.setUInt32(at, 0);
    r.setUInt32(244, 0);
    r.setUInt32(248, 0);
    r.setFloat(252, 1.0f);
    r.setUInt32(256, 0);
    r.setUInt32(260, 1);
    std::unique_ptr<PRJResistanceP> finResistance(new PRJResistanceP(r));
    finResistance->setName("Fin Resistance");

    // Entry and exit losses on the faces of the fin block.
    r.setText(16, 33, "EntryExit");
    r.setUInt32(60, 0);
    r.setUInt32(64, 0);
    r.setUInt32(68, 0);
    DirectionBlock pass;
    pass.coeffA = 1.0f;
    writeBlock(r, 72, pass);
    writeBlock(r, 104, pass);
    DirectionBlock loss;
    loss.freeAreaRatio = 1.0f;
    // The coefficient comes from the X ratio and is shared by all the losses, since makeLoss
    // changes nothing but the free area ratio. A closed x block has ratio 0 and so gives 0.71.
    loss.coeffA = static_cast<float>(lossCoefficient(x.freeAreaRatio));
    writeBlock(r, 136, loss);
    auto makeLoss = [&](float freeAreaRatio) {
        DirectionBlock z = loss;
        z.freeAreaRatio = freeAreaRatio;
        writeBlock(r, 136, z);
        std::unique_ptr<PRJResistanceP> made(new PRJResistanceP(r));
        made->setName("EntryExit Loss");
        return made;
    };

    auto addPiece = [&](std::unique_ptr<PRJResistanceCuboid> piece, const char* name, PRJProperty* attribute) {
        PRJResistanceCuboid* raw = piece.get();
        raw->setName(name);
        raw->attachAttribute(attribute, objectFace);
        addChild(piece.release());
        return raw;
    };
    std::unique_ptr<PRJResistanceCuboid> fins(new PRJResistanceCuboid());
    placeCuboid(fins.get(), 0.0, 0.0, tb, L, W, H);
    const PRJResistanceCuboid* finsPiece = fins.get();
    // Copied before addPiece names the fin block and attaches its resistance, so the loss planes
    // start from the bare placed cuboid.
    std::unique_ptr<PRJResistanceCuboid> xLow(new PRJResistanceCuboid(*finsPiece));
    addPiece(std::move(fins), "HSFins", finResistance.release());

    std::unique_ptr<PRJResistanceP> sideLoss = makeLoss(1.0f);
    // The first number picks the low (1) or high (3) side and the second the axis, 1 to 3 for X, Y
    // and Z. Each plane is copied from the one before it, so the copy must be made before its
    // source is moved into addPiece.
    xLow->setCollapse(1, 1);
    std::unique_ptr<PRJResistanceCuboid> xHigh(new PRJResistanceCuboid(*xLow));
    xHigh->setCollapse(3, 1);
    std::unique_ptr<PRJResistanceCuboid> zHigh(new PRJResistanceCuboid(*xHigh));
    zHigh->setCollapse(3, 3);
    // One attribute serves several planes, so no single piece owns it. releaseCompactAttributes
    // gathers such attributes in a set to delete each of them once.
    PRJResistanceP* shared = sideLoss.release();
    addPiece(std::move(xLow), "XLowFace", shared);
    addPiece(std::move(xHigh), "XHighFace", shared);
    if (!pins) {
        addPiece(std::move(zHigh), "ZHighFace", shared);
        return true;
    }
    const double area = circular ? pi * t * t / 4.0 : pX * t;
    // The top is open wherever no pin stands. A hundred pins of 0.002 by 0.002 on a base of 0.1 by
    // 0.1 cover 0.0004 of 0.01, which leaves 0.96.
    std::unique_ptr<PRJResistanceP> topLoss = makeLoss(static_cast<float>(1.0 - N * area / (L * W)));
    std::unique_ptr<PRJResistanceCuboid> yHigh(new PRJResistanceCuboid(*zHigh));
    yHigh->setCollapse(3, 2);
    std::unique_ptr<PRJResistanceCuboid> yLow(new PRJResistanceCuboid(*yHigh));
    yLow->setCollapse(1, 2);
    addPiece(std::move(zHigh), "ZHighFace", topLoss.release());
    std::unique_ptr<PRJResistanceP> columnLoss = makeLoss(static_cast<float>((nx - 1) * sX / L));
    PRJResistanceP* columns = columnLoss.release();
    addPiece(std::move(yHigh), "YHighFace", columns);
    addPiece(std::move(yLow), "YLowFace", columns);
    return true;
}

void GOHeatSink::attachCompactExchange(PRJTransfObj* base) {
    if (!pendingExchange) return;
    // Once the base has taken the exchange, release gives up ownership and the reset below does
    // nothing. If the attachment is refused, that reset deletes it.
    if (base->attachAttribute(pendingExchange.get(), faceZHigh)) pendingExchange.release();
    pendingExchange.reset();
}
