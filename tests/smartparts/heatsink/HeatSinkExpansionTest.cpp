/*
 * Checks how GOHeatSink turns a record into pieces, fin gaps, shared attributes, an assembly and
 * grid constraints. The tests take a plate or pin record from the fixture, change a few fields,
 * call expand() and then compare children by their index. That index order carries much of the
 * meaning: an optional bracket comes first, then the fins or pins column by column, and the base
 * last. Fin gaps point at those same children, and the grid hook later reads the gaps. Building an
 * assembly expands the sink by itself and passes clones and attribute copies to the caller.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "HeatSinkFixture.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"

using namespace hstest;

namespace {

// Brings a piece's global box back into the sink's own coordinates, so the expected numbers can be
// given relative to the corner of the base.
QARDoubleBox localBox(const GOHeatSink& sink, const PRJTransfObj* piece) {
    return sink.transformBoxToLocal(piece->getGlobalBox());
}

// Asks for cells between the fins, without which no gaps are recorded. The default of 3 is enough;
// a value of 1 leaves the list empty.
HeatSinkRecord withCells(HeatSinkRecord r, int cells = 3) {
    r.setInt32(hs::CellsBetweenFins, cells);
    return r;
}

std::size_t countKind(const GOHeatSink& sink, std::uint32_t kind) {
    std::size_t n = 0;
    for (const auto& gap : sink.finGaps()) n += gap->kind == kind ? 1 : 0;
    return n;
}

} // namespace

TEST(HeatSinkExpansion, APlateWithoutInternalFinsBuildsTwoFinsAndTheBase) {
    GOHeatSink sink(plate(0), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // Zero internal fins still means two fins, one at either edge of the base, and they carry the
    // inner fin name.
    EXPECT_EQ(childNames(sink), (std::vector<std::string>{"HSInnerFin 1", "HSInnerFin 2", "HSBase"}));
    EXPECT_EQ(sink.countPrimitives(), 3u);
    const auto pieces = children(sink);
    const QARDoubleBox base = localBox(sink, pieces[2]);
    EXPECT_NEAR(base.xmax, 0.2, 1e-12);
    EXPECT_NEAR(base.ymax, 0.1, 1e-12);
    EXPECT_NEAR(base.zmax, 0.005, 1e-12);
    const QARDoubleBox second = localBox(sink, pieces[1]);
    EXPECT_NEAR(second.ymax, 0.1, 1e-12);
    // The fins stand on the base: they begin at its top, 0.005, and reach 0.03 further up. The
    // second one ends flush with the base at y = 0.1.
    EXPECT_NEAR(second.zmin, 0.005, 1e-12);
    EXPECT_NEAR(second.zmax, 0.035, 1e-12);
}

TEST(HeatSinkExpansion, ANonStandardLeftFinWithABracketStandsFirst) {
    HeatSinkRecord r = plate(2);
    r.setInt32(hs::LeftFinNonStandard, 1);
    r.setEndFin(hs::LeftFin, endFin(0.04, 0.003, true, 0.01, 0.002));
    GOHeatSink sink(r, nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // Two internal fins plus two end fins make four. The special left fin takes the place of
    // number 1, so the numbering goes on at 2, and its bracket is placed before it.
    EXPECT_EQ(childNames(sink), (std::vector<std::string>{"HSLeftBracket", "HSLeftFin", "HSInnerFin 2",
                                                          "HSInnerFin 3", "HSInnerFin 4", "HSBase"}));
    // The bracket reaches below y = 0 by its foot beyond the offset.
    const QARDoubleBox bracket = localBox(sink, children(sink)[0]);
    EXPECT_NEAR(bracket.ymin, -0.01, 1e-12);
    // The bracket's top lines up with the fin's: 0.005 of base plus 0.04 of height gives 0.045.
    // Its thickness of 0.002 puts the underside at 0.043.
    EXPECT_NEAR(bracket.zmax, 0.045, 1e-12);
    EXPECT_NEAR(bracket.zmin, 0.043, 1e-12);
}

TEST(HeatSinkExpansion, AnInLinePinFieldRepeatsTheRowNamesUniquely) {
    GOHeatSink sink(pins(3, 2), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // Three columns along X hold two pins each. Every column reuses the names 1 and 2, and the
    // suffixes :1 and :2 keep them unique among the sink's children.
    EXPECT_EQ(childNames(sink), (std::vector<std::string>{"HSInnerFin 1", "HSInnerFin 2", "HSInnerFin 1:1",
                                                          "HSInnerFin 2:1", "HSInnerFin 1:2", "HSInnerFin 2:2",
                                                          "HSBase"}));
    // The outer pins touch the base's edges.
    const auto pieces = children(sink);
    EXPECT_NEAR(localBox(sink, pieces[5]).xmax, 0.1, 1e-12);
    EXPECT_NEAR(localBox(sink, pieces[5]).ymax, 0.1, 1e-12);
}

TEST(HeatSinkExpansion, StaggeredFieldsAlternateRegularAndOffsetColumns) {
    GOHeatSink plain(pins(3, 3, true), nullptr, nullptr);
    ASSERT_EQ(plain.expand(), 1);
    // Three regular columns of three pins give 9, the two offset columns between them hold two
    // pins each, and the base adds one: 14 in total.
    EXPECT_EQ(children(plain).size(), 9u + 2 * 2 + 1);
    // The second column is the first offset one, half a pitch along.
    const auto pieces = children(plain);
    const double t = 0.002;
    // Neighbouring pins are a gap plus a pin width apart, and the first regular pin starts at 0.
    // Half that pitch is therefore the low edge of the first offset pin, in Y as well as in X.
    EXPECT_NEAR(localBox(plain, pieces[3]).ymin, (plain.getFinGap() + t) / 2, 1e-12);
    EXPECT_NEAR(localBox(plain, pieces[3]).xmin, (plain.getPinColumnGap() + t) / 2, 1e-12);

    HeatSinkRecord r = pins(4, 4, true);
    r.setDouble(hs::CenterGap, 0.01);
    r.setDouble(hs::XoCenterGap, 0.01);
    GOHeatSink gaps(r, nullptr, nullptr);
    ASSERT_EQ(gaps.expand(), 1);
    // 2 nx - 2 columns: four regular of four pins, two offset of two.
    EXPECT_EQ(gaps.getFinCount(), 16 + 2 * 2);
    EXPECT_EQ(children(gaps).size(), 21u);
}

TEST(HeatSinkExpansion, CircularPinsAreCylindersOnThePinCentres) {
    HeatSinkRecord r = pins(2, 2);
    r.setInt32(hs::PinShape, hs::circular);
    r.setDouble(hs::UniformDiameter, 0.004);
    GOHeatSink sink(r, nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    const auto pieces = children(sink);
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0]->getObjectType(), 22);
    // A cylinder's position is its axis, not its corner. The last pin has radius 0.002, so its
    // centre lies that far inside the edge at 0.1 and the pin still touches it.
    const CGVector at = pieces[3]->getPosition();
    EXPECT_NEAR(at.x, 0.1 - 0.002, 1e-12);
    EXPECT_NEAR(at.y, 0.1 - 0.002, 1e-12);
    EXPECT_NEAR(at.z, 0.005, 1e-12);
}

TEST(HeatSinkExpansion, ExpandingTwiceBuildsOnceAndAnInvalidSinkBuildsNothing) {
    GOHeatSink sink(plate(2), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // Comparing the pointer, not just the count, shows that the second call kept the pieces
    // instead of building equal ones.
    PRJTransfObj* first = children(sink)[0];
    EXPECT_EQ(sink.expand(), 1);
    EXPECT_EQ(children(sink)[0], first);

    // Eighty internal fins and two end fins of 0.002 would need 0.164 along a side of 0.1. Such a
    // sink refuses to expand and reports zero for both counts.
    GOHeatSink invalid(plate(80), nullptr, nullptr);
    EXPECT_EQ(invalid.expand(), 0);
    EXPECT_TRUE(children(invalid).empty());
    EXPECT_EQ(invalid.countPrimitives(), 0u);
    EXPECT_EQ(invalid.getFinCount(), 0);
}

// The switch is static and shared by all composites. Pin names need it on while building, so
// expand() has to put the caller's setting back. Both settings are tried, with a forced rebuild
// between them, because a build that always left it on would pass the first half.
TEST(HeatSinkExpansion, TheUniqueNameSwitchComesBackAsItWas) {
    PRJComposite::enableUniqueChildNames();
    GOHeatSink sink(pins(2, 2), nullptr, nullptr);
    sink.expand();
    EXPECT_TRUE(PRJComposite::isUniqueChildNames());
    PRJComposite::disableUniqueChildNames();
    sink.setExpanded(0);
    sink.expand();
    EXPECT_FALSE(PRJComposite::isUniqueChildNames());
}

// ---- fin gaps -------------------------------------------------------------------

TEST(HeatSinkFinGaps, APlateRecordsOneGapMoreThanItsInternalFins) {
    GOHeatSink sink(withCells(plate(3)), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // Three internal fins and two end fins make five, with four gaps between them. Gap i lies
    // between pieces i and i + 1, so the last one ends at piece 4, and the base is never a side.
    ASSERT_EQ(sink.finGaps().size(), 4u);
    const auto pieces = children(sink);
    const HeatSinkFinGap& first = *sink.finGaps()[0];
    EXPECT_EQ(first.kind, HeatSinkFinGap::alongY);
    EXPECT_NEAR(first.low, localBox(sink, pieces[0]).ymax, 1e-12);
    EXPECT_NEAR(first.high, localBox(sink, pieces[1]).ymin, 1e-12);
    EXPECT_EQ(first.lowSide, pieces[0]);
    EXPECT_EQ(first.highSide, pieces[1]);
    EXPECT_EQ(sink.finGaps()[3]->highSide, pieces[4]);
}

TEST(HeatSinkFinGaps, TheCentreGapIsOneOfTheGaps) {
    HeatSinkRecord r = withCells(plate(2));
    r.setDouble(hs::CenterGap, 0.02);
    GOHeatSink sink(r, nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // Four fins give three gaps whether or not one of them is wider, so the centre gap adds no
    // entry of its own.
    ASSERT_EQ(sink.finGaps().size(), 3u);
    // gY = 2: the gap after the second fin spans the centre gap.
    EXPECT_NEAR(sink.finGaps()[1]->high - sink.finGaps()[1]->low, 0.02, 1e-12);
}

TEST(HeatSinkFinGaps, ABracketDoesNotBoundAGap) {
    HeatSinkRecord r = withCells(plate(1));
    r.setInt32(hs::LeftFinNonStandard, 1);
    r.setEndFin(hs::LeftFin, endFin(0.03, 0.003, true, 0.01, 0.002));
    GOHeatSink sink(r, nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    const auto pieces = children(sink);
    // Three fins give two gaps. The bracket is piece 0, so the fins are shifted by one: the left
    // end fin is piece 1 and the internal fin piece 2.
    ASSERT_EQ(sink.finGaps().size(), 2u);
    EXPECT_EQ(sink.finGaps()[0]->lowSide, pieces[1]);   // the left end fin
    EXPECT_EQ(sink.finGaps()[0]->highSide, pieces[2]);  // the internal fin
}

TEST(HeatSinkFinGaps, InLineColumnsAreBoundedByTheirFirstPins) {
    GOHeatSink sink(withCells(pins(3, 2)), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // One entry serves a whole row or column: three columns give two X gaps, and two pins per
    // column give a single Y gap, not one per column. The X gaps come first in the list.
    EXPECT_EQ(countKind(sink, HeatSinkFinGap::alongX), 2u);
    EXPECT_EQ(countKind(sink, HeatSinkFinGap::alongY), 1u);
    const auto pieces = children(sink);
    const HeatSinkFinGap& x1 = *sink.finGaps()[0];
    EXPECT_EQ(x1.kind, HeatSinkFinGap::alongX);
    EXPECT_EQ(x1.lowSide, pieces[0]);
    // With two pins per column the second column starts at piece 2. The low bound of 0.002 is the
    // far side of the first pin, which starts at 0.
    EXPECT_EQ(x1.highSide, pieces[2]);
    EXPECT_NEAR(x1.low, 0.002, 1e-12);
    EXPECT_NEAR(x1.high, localBox(sink, pieces[2]).xmin, 1e-12);
}

TEST(HeatSinkFinGaps, StaggeredGapsSpanToTheNextColumnOfTheSameFamily) {
    GOHeatSink sink(withCells(pins(3, 3, true)), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // Regular and offset columns are paired separately. Along X the regular ones give two gaps and
    // the offset ones one; along Y three regular pins give two gaps and two offset pins one. That
    // makes three in both directions.
    EXPECT_EQ(countKind(sink, HeatSinkFinGap::alongX), 3u);
    EXPECT_EQ(countKind(sink, HeatSinkFinGap::alongY), 3u);
    const auto pieces = children(sink);
    // Columns of 3, 2, 3, 2, 3 pins: the second X gap lies between the
    // first pins of the two offset columns.
    const HeatSinkFinGap* second = nullptr;
    int seen = 0;
    for (const auto& gap : sink.finGaps())
        if (gap->kind == HeatSinkFinGap::alongX && ++seen == 2) second = gap.get();
    ASSERT_NE(second, nullptr);
    // The five columns start at pieces 0, 3, 5, 8 and 10, so the two offset columns begin at 3 and
    // 8.
    EXPECT_EQ(second->lowSide, pieces[3]);
    EXPECT_EQ(second->highSide, pieces[8]);
    for (const auto& gap : sink.finGaps()) {
        EXPECT_NE(gap->lowSide, nullptr);
        EXPECT_NE(gap->highSide, nullptr);
    }

    GOHeatSink two(withCells(pins(2, 3, true)), nullptr, nullptr);
    ASSERT_EQ(two.expand(), 1);
    // Two regular columns leave a single offset column between them. It has no partner along X, so
    // one X gap remains, while the Y gaps do not depend on the number of columns.
    EXPECT_EQ(countKind(two, HeatSinkFinGap::alongX), 1u);
    EXPECT_EQ(countKind(two, HeatSinkFinGap::alongY), 3u);
}

TEST(HeatSinkFinGaps, FewCellsOrTheCompactMethodEmptyTheList) {
    GOHeatSink sink(withCells(plate(3)), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    ASSERT_EQ(sink.finGaps().size(), 4u);
    // The same sink is loaded again so that the four old gaps would show if a rebuild failed to
    // drop them.
    sink.setFromRecord(withCells(plate(3), 1), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    EXPECT_TRUE(sink.finGaps().empty());
    HeatSinkRecord compact = withCells(plate(3));
    compact.setInt32(hs::ModelingMethod, hs::compact);
    sink.setFromRecord(compact, nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    EXPECT_TRUE(sink.finGaps().empty());
}

TEST(HeatSinkFinGaps, ClearedPiecesLeaveNoPointerBehind) {
    GOHeatSink sink(withCells(plate(3)), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    // The gaps refer to the pieces by plain pointers. Once the pieces are cleared, an entry still
    // in the list must have both sides null, or a later user would read freed objects.
    sink.clearPrimitives();
    for (const auto& gap : sink.finGaps()) {
        EXPECT_EQ(gap->lowSide, nullptr);
        EXPECT_EQ(gap->highSide, nullptr);
    }
}

// ---- contact resistance and the compact model ---------------------------------------

namespace {

// The groove is 0.003 wide, 0.001 more than the fin's thickness of 0.002. That difference is the
// adhesive the contact resistance is worked out from.
HeatSinkRecord bonded(int n) {
    HeatSinkRecord r = plate(n);
    r.setInt32(hs::Fabrication, hs::bonded);
    r.setDouble(hs::GrooveDepth, 0.001);
    r.setDouble(hs::GrooveWidth, 0.003);
    return r;
}

} // namespace

TEST(HeatSinkContactResistance, EveryBondedFinCarriesTheOneSharedAttribute) {
    auto glue = material("Glue", 2.0f);
    auto copper = material("Copper", 390.0f);
    GOHeatSink sink(bonded(3), glue.get(), copper.get());
    ASSERT_EQ(sink.expand(), 1);
    PRJSurfaceP* contact = sink.getContactResistance();
    ASSERT_NE(contact, nullptr);
    EXPECT_STREQ(contact->getName(), "Contact Resistance");
    const auto pieces = children(sink);
    // The loop stops before the last piece, the base, which must not carry the contact resistance.
    // The fins share one object, so a change to it reaches all of them.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->getAttribute(3, 6), contact) << i;
        EXPECT_EQ(pieces[i]->getAttribute(2, 0), copper.get()) << i;
    }
    EXPECT_EQ(pieces.back()->getAttribute(3, 6), nullptr);
    // ((w - t) t) / (4 d k)
    EXPECT_FLOAT_EQ(contact->getRSurfSolid(), static_cast<float>((0.001 * 0.002) / (4 * 0.001 * 2.0)));
    EXPECT_FLOAT_EQ(contact->getAreaFactor(), 1.0f);
    // A second build refreshes the same attribute.
    sink.setExpanded(0);
    ASSERT_EQ(sink.expand(), 1);
    EXPECT_EQ(sink.getContactResistance(), contact);
}

TEST(HeatSinkContactResistance, AGrooveAsWideAsTheFinHasNoResistance) {
    auto glue = material("Glue", 2.0f);
    HeatSinkRecord r = bonded(1);
    // Here w equals t, so the factor w - t is zero and the whole resistance with it, whatever the
    // adhesive conducts.
    r.setDouble(hs::GrooveWidth, 0.002);
    GOHeatSink sink(r, glue.get(), nullptr);
    ASSERT_EQ(sink.expand(), 1);
    EXPECT_EQ(sink.getContactResistance()->getRSurfSolid(), 0.0f);
}

TEST(HeatSinkContactResistance, AnAdhesiveThatConductsNothingBuildsNoInfiniteResistance) {
    auto glue = material("Glue", 0.0f);
    GOHeatSink sink(bonded(1), glue.get(), nullptr);
    // The conductivity is the divisor, so 0 would give an infinite resistance. isValid() does not
    // look at the adhesive; the refusal comes from expand(), which must leave neither pieces nor
    // an attribute behind.
    ASSERT_EQ(sink.isValid(), 1u);
    EXPECT_EQ(sink.expand(), 0);
    EXPECT_TRUE(children(sink).empty());
    EXPECT_EQ(sink.getContactResistance(), nullptr);
}

TEST(HeatSinkCompact, APlateExpandsToFivePiecesAndAPinFieldToSeven) {
    HeatSinkRecord r = plate(3);
    r.setInt32(hs::ModelingMethod, hs::compact);
    GOHeatSink sink(r, nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    EXPECT_EQ(childNames(sink),
              (std::vector<std::string>{"HSFins", "XLowFace", "XHighFace", "ZHighFace", "HSBase"}));
    const auto pieces = children(sink);
    auto* fin = dynamic_cast<PRJResistanceP*>(pieces[0]->getAttribute(4, 0));
    ASSERT_NE(fin, nullptr);
    EXPECT_STREQ(fin->getName(), "Fin Resistance");
    PRJProperty* loss = pieces[1]->getAttribute(4, 0);
    ASSERT_NE(loss, nullptr);
    // The three outer faces refer to one loss attribute. A plate has no pieces for the Y faces;
    // the pin field below adds those two and so reaches seven.
    EXPECT_STREQ(loss->getName(), "EntryExit Loss");
    EXPECT_EQ(pieces[2]->getAttribute(4, 0), loss);
    EXPECT_EQ(pieces[3]->getAttribute(4, 0), loss);
    // The surface exchange goes on the base's top only.
    auto* exchange = dynamic_cast<PRJSurfExchP*>(pieces[4]->getAttribute(10, 5));
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(pieces[4]->getAttribute(10, 6), nullptr);
    PRJSurfExchP::Record e;
    exchange->getRecord(e);
    EXPECT_EQ(e.getUInt32(84), 2u);
    // The length stored with the exchange is derived from the geometry: twice the fin gap.
    EXPECT_FLOAT_EQ(e.getFloat(104), static_cast<float>(2 * sink.getFinGap()));

    HeatSinkRecord p = pins(3, 3);
    p.setInt32(hs::ModelingMethod, hs::compact);
    GOHeatSink field(p, nullptr, nullptr);
    ASSERT_EQ(field.expand(), 1);
    EXPECT_EQ(childNames(field), (std::vector<std::string>{"HSFins", "XLowFace", "XHighFace", "ZHighFace",
                                                           "YHighFace", "YLowFace", "HSBase"}));
    EXPECT_EQ(field.countPrimitives(), 7u);
}

TEST(HeatSinkCompact, TheLossCoefficientFollowsTheOpenArea) {
    // No fins in the way: sigma 1 gives no loss; a closed channel 0.71.
    HeatSinkRecord open = plate(0);
    // A width of zero leaves the two end fins without thickness, so nothing is blocked. The open
    // fraction at offset 136 is then 1 and the loss stored 12 bytes after it is 0.
    open.setDouble(hs::Width, 0.0);
    open.setInt32(hs::ModelingMethod, hs::compact);
    GOHeatSink sink(open, nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    PRJResistanceP::Record r;
    static_cast<PRJResistanceP*>(children(sink)[1]->getAttribute(4, 0))->getRecord(r);
    EXPECT_NEAR(r.getFloat(136 + 12), 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(r.getFloat(136), 1.0f);
}

// ---- conversion -------------------------------------------------------------------

TEST(HeatSinkAssembly, ACompactPlateGivesFiveClonesAndThreeCopies) {
    HeatSinkRecord r = plate(3);
    r.setInt32(hs::ModelingMethod, hs::compact);
    GOHeatSink sink(r, nullptr, nullptr);
    AssemblyConversion made;
    // No expand() comes before this: buildAssembly expands the sink itself, which is why its
    // children can be compared further down. The assembly and the attribute copies pass to the
    // caller.
    sink.buildAssembly(made);
    std::unique_ptr<PRJAssembly> assembly(made.assembly);
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(children(*assembly).size(), 5u);
    EXPECT_EQ(made.count, 3u);
    std::set<PRJProperty*> copies(made.attributes.begin(), made.attributes.end());
    const auto clones = children(*assembly);
    EXPECT_TRUE(copies.count(clones[1]->getAttribute(4, 0)));
    // Sharing survives the conversion. Pieces that used one attribute in the sink use one copy in
    // the assembly, and that copy is a different object from the sink's.
    EXPECT_EQ(clones[1]->getAttribute(4, 0), clones[3]->getAttribute(4, 0));
    EXPECT_NE(clones[1]->getAttribute(4, 0), children(sink)[1]->getAttribute(4, 0));
    PRJSurfExchP::Record e;
    static_cast<PRJSurfExchP*>(clones[4]->getAttribute(10, 5))->getRecord(e);
    // The exchange is not copied unchanged: this field is 2 in an expanded compact sink and 1 in
    // the copy.
    EXPECT_EQ(e.getUInt32(84), 1u);
    // The clones point at the copies, so the assembly has to go before they are deleted.
    assembly.reset();
    for (PRJProperty* copy : made.attributes) delete copy;
}

TEST(HeatSinkAssembly, ACompactPinFieldGivesSevenClonesAndFiveCopies) {
    HeatSinkRecord r = pins(3, 3);
    r.setInt32(hs::ModelingMethod, hs::compact);
    GOHeatSink sink(r, nullptr, nullptr);
    AssemblyConversion made;
    sink.buildAssembly(made);
    std::unique_ptr<PRJAssembly> assembly(made.assembly);
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(children(*assembly).size(), 7u);
    // Five copies serve seven pieces, so here too some pieces share an attribute; the compact
    // plate needs three.
    EXPECT_EQ(made.count, 5u);
    assembly.reset();
    for (PRJProperty* copy : made.attributes) delete copy;
}

TEST(HeatSinkAssembly, BondedFinsShareOneCopyOfTheContactResistance) {
    auto glue = material("Glue", 2.0f);
    GOHeatSink sink(bonded(3), glue.get(), nullptr);
    AssemblyConversion made;
    sink.buildAssembly(made);
    std::unique_ptr<PRJAssembly> assembly(made.assembly);
    ASSERT_NE(assembly, nullptr);
    // Three internal fins, two end fins and the base make six clones. The five fins had one
    // attribute in common, so a single copy is made.
    EXPECT_EQ(children(*assembly).size(), 6u);
    ASSERT_EQ(made.count, 1u);
    const auto clones = children(*assembly);
    for (std::size_t i = 0; i + 1 < clones.size(); ++i) EXPECT_EQ(clones[i]->getAttribute(3, 6), made.attributes[0]);
    assembly.reset();
    delete made.attributes[0];
}

TEST(HeatSinkAssembly, PlainFinsGiveClonesOnlyAndAnInvalidSinkNothing) {
    GOHeatSink sink(plate(2), nullptr, nullptr);
    AssemblyConversion made;
    sink.buildAssembly(made);
    std::unique_ptr<PRJAssembly> assembly(made.assembly);
    ASSERT_NE(assembly, nullptr);
    // Plain fins have nothing to copy, so the attribute list stays empty and the caller has just
    // the assembly to delete.
    EXPECT_EQ(children(*assembly).size(), 5u);
    EXPECT_EQ(made.count, 0u);
    EXPECT_TRUE(made.attributes.empty());

    GOHeatSink invalid(plate(80), nullptr, nullptr);
    AssemblyConversion none;
    invalid.buildAssembly(none);
    // An invalid sink yields a null assembly, so a caller has to test the pointer before using it.
    EXPECT_EQ(none.assembly, nullptr);
    EXPECT_EQ(none.count, 0u);
}

// ---- grid hooks ---------------------------------------------------------------------

#include "grid/GridSpace.h"
#include "model/attributes/PRJGridConstraintP.h"

namespace {

// A grid space that notes the constraints an object hands it.
class RecordingSpace : public GridSpace {
public:
    struct Call {
        QARDoubleBox box;
        int axisIndex;
        float cells;
    };
    void applyGridConstraint(const QARBox<double>& range, int axisIndex, const PRJGridConstraintP* constraint, float,
                             GridSpace*, const QARBox<double>*) override {
        // The cell count is read out while the call runs, so the notes stay usable even if the
        // constraint does not outlive it.
        PRJGridConstraintP::Record r;
        constraint->getRecord(r);
        calls.push_back({QARDoubleBox(range), axisIndex, static_cast<float>(r.getInt32(84))});
    }
    std::vector<Call> calls;
};

} // namespace

TEST(HeatSinkGridHooks, AGridSpaceGetsTheBoxBetweenEachGapsPieces) {
    GOHeatSink sink(withCells(plate(3)), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    RecordingSpace space;
    sink.addGridConstraints(&space, nullptr);
    ASSERT_EQ(space.calls.size(), 4u);
    const auto pieces = children(sink);
    // Axis index 1 stands for Y. The constrained range runs from the far side of one fin to the
    // near side of the next, so it covers the air and not the fins.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(space.calls[i].axisIndex, 1);
        EXPECT_EQ(space.calls[i].cells, 3.0f);
        EXPECT_NEAR(space.calls[i].box.ymin, localBox(sink, pieces[i]).ymax, 1e-12);
        EXPECT_NEAR(space.calls[i].box.ymax, localBox(sink, pieces[i + 1]).ymin, 1e-12);
    }
}

TEST(HeatSinkGridHooks, EveryPinIsConstrainedAcrossAndAlongAPlateFinAcrossOnly) {
    HeatSinkRecord p = pins(2, 2);
    p.setInt32(hs::CellsWithinFins, 2);
    GOHeatSink field(p, nullptr, nullptr);
    ASSERT_EQ(field.expand(), 1);
    RecordingSpace space;
    field.addGridConstraints(&space, nullptr);
    // Four pins with two directions each make eight calls. For a pin, Y (index 1) is handed over
    // before X (index 0).
    ASSERT_EQ(space.calls.size(), 8u);
    EXPECT_EQ(space.calls[0].axisIndex, 1);
    EXPECT_EQ(space.calls[1].axisIndex, 0);

    HeatSinkRecord r = plate(2);
    r.setInt32(hs::CellsWithinFins, 2);
    GOHeatSink fins(r, nullptr, nullptr);
    ASSERT_EQ(fins.expand(), 1);
    RecordingSpace plates;
    fins.addGridConstraints(&plates, nullptr);
    // Two internal and two end fins make four, with one call each, because a plate fin is thin in
    // one direction only.
    EXPECT_EQ(plates.calls.size(), 4u);
}
