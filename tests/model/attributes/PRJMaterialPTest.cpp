/*
 * Tests a material attribute built from a 480-byte record, with an optional surface finish that it
 * shares by use count and a list of Debye terms that it copies. The tests change fields of a base
 * record by byte offset, then check the property laws, equality, copying, traversal and text dump.
 * Sheet tests pass edits in one data set and get the former values in another, while a host stub
 * numbers attributes and counts attach and detach notices. Finishes are declared before the
 * materials that use them, so they are destroyed later.
 */
#include "model/attributes/PRJMaterialP.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "datasets/attribute/ConductivityData.h"
#include "datasets/attribute/ElectricalResistivityData.h"
#include "datasets/attribute/MaterialDataSet.h"
#include "datasets/attribute/PhaseChangeData.h"
#include "datasets/attribute/TransparencyData.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/model/attributes/RecordHelpers.h"
#include "tests/support/NullAttributeNotifier.h"

namespace {

// Conductivity is constant at 200 (code 0 at 128, value at 132), the resistivity value is 2.0 and
// the melt band is 0.25. The words at 156 and 160 differ, so that a reader and writer that
// disagree on their order are caught.
PRJMaterialP::Record materialRecord() {
    auto r = framedRecord<480>(9, "Alu", 2);
    r.setFloat(112, 2700.0f);
    r.setFloat(120, 900.0f);
    r.setUInt32(128, 0);
    r.setFloat(132, 200.0f);
    r.setUInt32(156, 3);
    r.setUInt32(160, 5);
    r.setFloat(380, 2.0f);
    r.setDouble(472, 0.25);
    return r;
}

PRJSurfaceP::Record finishRecord(const char* name, float emissivity) {
    auto r = framedRecord<152>(11, name);
    r.setFloat(88, emissivity);
    return r;
}

TEST(PRJMaterialP, RecordSwapsAndRulesRoundTrip) {
    auto r = materialRecord();
    // The code 2 is not kept: melting counts as off, and the record written later holds 0.
    r.setUInt32(424, 2);
    PRJMaterialP m(r);
    EXPECT_EQ(m.getType(), 2u);
    EXPECT_EQ(m.getStatus(), 2) << "a record with a serial gives its status";
    EXPECT_FALSE(m.isPhaseChangeEnabled()) << "only 1 turns melting on";
    EXPECT_DOUBLE_EQ(m.getPhaseChange().getMeltTemperatureBand(), 0.25);
    PRJMaterialP::Record out;
    m.getRecord(out);
    EXPECT_EQ(out.getUInt32(156), 3u);
    EXPECT_EQ(out.getUInt32(160), 5u);
    EXPECT_EQ(out.getUInt32(424), 0u);

    auto zeroBand = materialRecord();
    // A zero band in a record is read as 1.0. A zero entered through the sheet is treated
    // differently and stays zero.
    zeroBand.setDouble(472, 0.0);
    // Clearing the serial index also discards the record's status of 2.
    zeroBand.setUInt32(0, 0);
    PRJMaterialP fresh(zeroBand);
    EXPECT_DOUBLE_EQ(fresh.getPhaseChange().getMeltTemperatureBand(), 1.0);
    EXPECT_EQ(fresh.getStatus(), 0) << "a record without a serial gives status 0";
}

TEST(PRJMaterialP, FinishIdentityIsWrittenOrItsHeadZeroed) {
    PRJSurfaceP finish(finishRecord("Anodised", 0.8f));
    PRJMaterialP with(materialRecord(), &finish);
    EXPECT_EQ(finish.getUseCount(), 1);
    EXPECT_EQ(with.getSurfaceFinish(), &finish);
    PRJMaterialP::Record out;
    with.getRecord(out);
    EXPECT_EQ(out.getUInt32(60), serialIndex(finish));
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 76), "Anodised");

    PRJMaterialP without(materialRecord());
    PRJMaterialP::Record buffer;
    // The filler makes visible which bytes getRecord touches when there is no finish.
    for (std::size_t i = 60; i < 112; ++i) buffer.data()[i] = 0x5A;
    without.getRecord(buffer);
    // The 16 serial bytes at 60 to 75 and the first name byte at 76 are cleared, which makes the
    // name an empty string. The rest of the name field keeps what the caller had there, so a
    // reused buffer can still hold old text after the terminator.
    for (std::size_t i = 60; i <= 76; ++i) EXPECT_EQ(buffer.data()[i], 0) << i;
    for (std::size_t i = 77; i < 112; ++i) EXPECT_EQ(buffer.data()[i], 0x5A) << i;

    // Passing a null finish gives back the use held so far, and the count returns to 0.
    with.setFromRecord(materialRecord(), nullptr);
    EXPECT_EQ(with.getSurfaceFinish(), nullptr);
    EXPECT_EQ(finish.getUseCount(), 0);
}

TEST(PRJMaterialP, CopiesShareTheFinishAndCopyDebyeTermsWithNewSerials) {
    PRJSurfaceP finish(finishRecord("F", 0.8f));
    PRJMaterialP m(materialRecord(), &finish);
    auto term = framedRecord<88>(0, "T1");
    m.addDebyeTerm(term);
    EXPECT_NE(term.getUInt32(0), 0u) << "the new term's serial goes back to the caller";
    // The copy constructor keeps the serial, while duplicate gives a new one. Both take a further
    // use of the same finish instead of copying it.
    PRJMaterialP copy(m);
    EXPECT_EQ(serialIndex(copy), serialIndex(m));
    EXPECT_EQ(copy.getSurfaceFinish(), &finish);
    EXPECT_EQ(finish.getUseCount(), 2);
    std::unique_ptr<PRJMaterialP> clone(m.duplicate());
    EXPECT_NE(serialIndex(*clone), serialIndex(m));
    EXPECT_STREQ(clone->getName(), "Alu");
    ASSERT_EQ(clone->getDebyeTermCount(), 1);
    // Debye terms are copied one by one with serials of their own, so removing a term by serial
    // from one material cannot match the other's.
    EXPECT_NE(serialIndex(*clone->getDebyeTerm(0)), serialIndex(*m.getDebyeTerm(0)));
    EXPECT_TRUE(clone->equals(m));
}

TEST(PRJMaterialP, EqualityRules) {
    PRJMaterialP a(materialRecord());
    auto r = materialRecord();
    // None of these counts as a difference: a unit, the electromagnetic block, the name or an
    // added Debye term.
    r.setUInt32(116, 4);       // a unit
    r.setUInt32(212, 1);       // the electromagnetic block
    r.setText(16, 33, "Other");
    PRJMaterialP b(r);
    auto t = framedRecord<88>(0, "T");
    b.addDebyeTerm(t);
    EXPECT_TRUE(a.equals(b));

    float k = 200.0f;
    auto ulp = materialRecord();
    // Near 200 one float step is about 0.000015 and is tolerated. The relative change of 1e-6
    // further down is about 0.0002, roughly a dozen steps, and is not.
    ulp.setFloat(132, std::nextafter(k, 1000.0f));
    EXPECT_TRUE(a.equals(PRJMaterialP(ulp)));
    auto far = materialRecord();
    far.setFloat(132, k * (1.0f + 1e-6f));
    EXPECT_FALSE(a.equals(PRJMaterialP(far)));
    auto nan = materialRecord();
    nan.setFloat(120, std::nanf(""));
    // NaN compares unequal to itself, so two materials built from the same record differ once it
    // holds one.
    EXPECT_FALSE(PRJMaterialP(nan).equals(PRJMaterialP(nan)));
    auto melting = materialRecord();
    melting.setUInt32(424, 1);
    EXPECT_FALSE(a.equals(PRJMaterialP(melting)));

    PRJSurfaceP shiny(finishRecord("S", 0.1f)), dull(finishRecord("D", 0.9f));
    PRJMaterialP withShiny(materialRecord(), &shiny), withDull(materialRecord(), &dull);
    // Finishes are compared when both materials have one, here by differing emissivity.
    EXPECT_FALSE(withShiny.equals(withDull));
    EXPECT_TRUE(withShiny.equals(a)) << "a missing finish is no difference";
}

TEST(PRJMaterialP, ResistivityLawAndChecks) {
    auto r = materialRecord();
    r.setUInt32(376, 1);
    r.setFloat(380, 2.0f);
    r.setFloat(388, 0.1f);
    r.setFloat(396, 20.0f);
    r.setFloat(404, 0.0f);
    r.setFloat(412, 100.0f);
    PRJMaterialP m(r);
    // The law is 2 + 0.1 * (T - 20), with T first held between 0 and 100. At 150 it uses 100 and
    // gives 2 + 0.1 * 80 = 10; at -10 it uses 0 and gives 2 - 2 = 0.
    EXPECT_FLOAT_EQ(m.getResistivity(150.0f), 10.0f);
    EXPECT_FLOAT_EQ(m.getResistivity(-10.0f), 0.0f);
    EXPECT_TRUE(m.isResistivityRangeValid());
    // The value at the lower limit is 0 and still passes, so this check refuses negative results
    // and not zero.
    EXPECT_TRUE(m.isResistivityPositive());
    EXPECT_TRUE(m.isResistivityInRange());
    r.setUInt32(376, 0);
    // Code 0 ignores the slope and the limits and returns 2.0 at 500 degrees.
    EXPECT_FLOAT_EQ(PRJMaterialP(r).getResistivity(500.0f), 2.0f);

    auto falling = r;
    falling.setUInt32(376, 1);
    falling.setFloat(388, -0.1f);  // 2 - 0.1 * 80 at the upper limit
    EXPECT_FALSE(PRJMaterialP(falling).isResistivityPositive());
    auto crossed = falling;
    // The reference temperature of 200 now lies above the upper limit of 100, which makes the
    // range invalid.
    crossed.setFloat(396, 200.0f);
    EXPECT_FALSE(PRJMaterialP(crossed).isResistivityRangeValid());
    auto zero = r;
    // The constant must lie strictly above zero and below some upper bound: 2.0 passes, while 0
    // and 1e11 are both out of range.
    zero.setFloat(380, 0.0f);
    EXPECT_TRUE(PRJMaterialP(zero).isResistivityOutOfRange());
    EXPECT_FALSE(PRJMaterialP(zero).isResistivityInRange());
    zero.setFloat(380, 1e11f);
    EXPECT_TRUE(PRJMaterialP(zero).isResistivityOutOfRange());
}

TEST(PRJMaterialP, LossTangentsGiveConductivitiesForEveryComponent) {
    auto r = materialRecord();
    r.setUInt32(212, 1);  // electric conductivity from the loss tangent
    for (int i = 0; i < 4; ++i) {
        // The stored electric conductivity of 7.0 must not appear in the result, because model 1
        // derives it from the loss tangent.
        r.setFloat(228 + 4 * i, 7.0f);
        r.setFloat(296 + 4 * i, 4.0f);           // relative permittivity
        r.setFloat(312 + 4 * i, 0.01f * (i + 1));  // loss tangent
        r.setFloat(248 + 4 * i, 3.0f);           // magnetic conductivity, model 0
    }
    r.setFloat(328, 1e9f);
    PRJMaterialP m(r);
    float e[4], h[4];
    m.getElectricConductivity(e);
    m.getMagneticConductivity(h);
    // Angular frequency times the permittivity of free space, about 0.0556 at 1e9 hertz.
    // Multiplied by loss tangent and relative permittivity, the first component is 0.0556 * 0.01 *
    // 4 = 0.0022.
    const double f = 1e9 * 6.283185307179586 * 8.8541878176e-12;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(e[i], 0.01 * (i + 1) * 4.0 * f, 1e-6) << i;
        EXPECT_FLOAT_EQ(h[i], 3.0f);
    }
}

TEST(PRJMaterialP, DebyeTermsByIndexAndSerial) {
    PRJMaterialP m(materialRecord());
    auto first = framedRecord<88>(0, "A");
    first.setFloat(72, 1.5f);
    m.addDebyeTerm(first);
    auto second = framedRecord<88>(0, "B");
    m.addDebyeTerm(second);
    // The record went in with index 0, but addDebyeTerm wrote the new serial into it, so it can be
    // used to look the term up.
    EXPECT_TRUE(m.hasDebyeTerm(first));
    EXPECT_EQ(m.getDebyeTerm(-1), nullptr);
    EXPECT_EQ(m.getDebyeTerm(2), nullptr);
    PRJDebyeP::Record out;
    // The marker sits in the field that index 0 fills with 1.5, so the first call shows it
    // untouched and the second shows it replaced.
    out.setUInt32(72, 0xFEED);
    m.getDebyeTermRecord(out, 5);
    EXPECT_EQ(out.getUInt32(72), 0xFEEDu) << "an index past the list leaves the record";
    m.getDebyeTermRecord(out, 0);
    EXPECT_FLOAT_EQ(out.getFloat(72), 1.5f);

    qarserial s;
    // The serial is copied out first, because the term it belongs to is gone after the removal and
    // the second call still needs it.
    m.getDebyeTerm(1)->getSerial(s);
    EXPECT_TRUE(m.removeDebyeTerm(s));
    EXPECT_FALSE(m.removeDebyeTerm(s));
    EXPECT_EQ(m.getDebyeTermCount(), 1);
    PRJMaterialP empty(materialRecord());
    EXPECT_FALSE(empty.hasDebyeTerm(first));
}

TEST(PRJMaterialP, VisitWalksDebyeTermsOnlyInMemberModes) {
    // Counts callbacks by kind. In mode 0 the material alone is visited, and in mode 2 its Debye
    // term as well; endVisit comes once for a material in both modes, which gives the totals 2, 1
    // and 2.
    struct Walk : QARVisitor {
        int mode = 0, materials = 0, terms = 0, ends = 0;
        int getTraversalMode() override { return mode; }
        void visit(PRJMaterialP*) override { ++materials; }
        void visit(PRJDebyeP*) override { ++terms; }
        void endVisit(PRJEntity*) override { ++ends; }
    } walk;
    PRJMaterialP m(materialRecord());
    auto t = framedRecord<88>(0, "T");
    m.addDebyeTerm(t);
    m.accept(walk);
    walk.mode = 2;
    // Going through the base class checks that the call still reaches the material's own
    // traversal.
    static_cast<PRJEntity&>(m).accept(walk);
    EXPECT_EQ(walk.materials, 2);
    EXPECT_EQ(walk.terms, 1);
    EXPECT_EQ(walk.ends, 2);
}

TEST(PRJMaterialP, DumpWithAndWithoutFinish) {
    auto r = materialRecord();
    // Code 2 at 128 is the orthotropic law, with one unit word per axis at 168, 172 and 176. Three
    // different values let the dump show that their order is kept.
    r.setUInt32(128, 2);
    r.setUInt32(168, 1);
    r.setUInt32(172, 2);
    r.setUInt32(176, 3);
    r.setUInt32(180, 1);
    r.setUInt32(184, 1);
    PRJMaterialP m(r);
    std::ostringstream out;
    m.dump(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("    Surface: \nNone\n"), std::string::npos);
    EXPECT_NE(text.find("        Conductivity: Unit = 1 2 3\n"), std::string::npos);
    EXPECT_NE(text.find("Transparency model 1, "), std::string::npos);
    PRJSurfaceP finish(finishRecord("Fin", 0.5f));
    PRJMaterialP with(r, &finish);
    // Empties the stream, so that the search below cannot match text from the first dump.
    out.str("");
    with.dump(out);
    EXPECT_NE(out.str().find("Name - Fin\n"), std::string::npos);
}

// A host that records the attachment notices of the material sheet.
struct Host : NullAttributeNotifier {
    int attaches = 0, detaches = 0;
    unsigned detachedKind = 0;
    void notifyAttach(PRJProperty*, PRJEntity*, unsigned, unsigned) override { ++attaches; }
    void notifyDetach(PRJEntity*, unsigned kind, unsigned, unsigned) override {
        ++detaches;
        detachedKind = kind;
    }
    // The sheet's attachment names attributes by number through the host.
    std::vector<PRJProperty*> known;
    // Numbers start at 1 and an attribute gets its number on first request. findAttribute reverses
    // this by taking one off, and returns null for 0 and for numbers not yet given out.
    unsigned getAttributeId(PRJProperty* a) override {
        for (std::size_t i = 0; i < known.size(); ++i)
            if (known[i] == a) return static_cast<unsigned>(i + 1);
        known.push_back(a);
        return static_cast<unsigned>(known.size());
    }
    PRJProperty* findAttribute(unsigned, unsigned id) override {
        return id >= 1 && id <= known.size() ? known[id - 1] : nullptr;
    }
};

TEST(PRJMaterialP, SheetKeepsAxisUnitsAndFlagsTransparencyValuesOnly) {
    auto r = materialRecord();
    r.setUInt32(128, 2);
    r.setUInt32(168, 1);
    r.setUInt32(172, 2);
    r.setUInt32(176, 3);
    PRJMaterialP m(r);
    Host host;
    qardata::MaterialDataSet shown(&host);
    m.getData(&shown);
    unsigned unit = 0;
    shown.getConductivityData()->getOrthotropicData()->getConductivityUnit().getValue(unit);
    // The sheet has one unit field for three axes and shows that of the first.
    EXPECT_EQ(unit, 1u);

    qardata::MaterialDataSet edited(&host), previous(&host);
    // A changed axis value must leave the three stored units alone. Writing the sheet's single
    // unit back to the record would turn 1, 2, 3 into 1, 1, 1.
    edited.getConductivityData()->getOrthotropicData()->getKY().setModifiedValue(5.0);
    edited.getTransparencyData()->getAbsorptionUnit().setModifiedValue(2);
    qardata::DataChangeRecord change;
    m.setData(&edited, &previous, &change);
    PRJMaterialP::Record out;
    m.getRecord(out);
    EXPECT_FLOAT_EQ(out.getFloat(148), 5.0f);
    EXPECT_EQ(out.getUInt32(168), 1u);
    EXPECT_EQ(out.getUInt32(172), 2u);
    EXPECT_EQ(out.getUInt32(176), 3u);
    // The same edit also set an axis conductivity to 5.0, so this shows as well that conductivity
    // values do not raise the flag. The absorption coefficient below does.
    EXPECT_FALSE(change.isMaterialValuesChanged()) << "a unit alone changes no value";

    qardata::MaterialDataSet absorption(&host), before(&host);
    absorption.getTransparencyData()->getAbsorptionCoefficient().setModifiedValue(3.0);
    m.setData(&absorption, &before, &change);
    EXPECT_TRUE(change.isMaterialValuesChanged());
    EXPECT_FLOAT_EQ(m.getAbsorptionCoefficient(), 3.0f);
}

TEST(PRJMaterialP, SheetReplacesTheFinishAndTellsTheHost) {
    PRJSurfaceP finish(finishRecord("F", 0.8f));
    PRJMaterialP m(materialRecord(), &finish);
    Host host;
    qardata::MaterialDataSet edited(&host), previous(&host);
    // Setting a null attachment counts as an edit that removes the finish, whereas a sheet whose
    // attachment is never set leaves the finish in place.
    edited.getSurfaceAttachment().setAttachment(nullptr);
    m.setData(&edited, &previous, nullptr);
    EXPECT_EQ(m.getSurfaceFinish(), nullptr);
    EXPECT_EQ(host.detaches, 1);
    EXPECT_EQ(host.detachedKind, 3u);
    // The old finish is handed back through the second data set, where it can serve to restore the
    // former state.
    EXPECT_EQ(previous.getSurfaceAttachment().getAttachment(), &finish);

    qardata::MaterialDataSet pick(&host), old(&host);
    pick.getSurfaceAttachment().setAttachment(&finish);
    m.setData(&pick, &old, nullptr);
    EXPECT_EQ(m.getSurfaceFinish(), &finish);
    EXPECT_EQ(host.attaches, 1);

    PRJMaterialP notASurface(materialRecord());
    qardata::MaterialDataSet wrong(&host), kept(&host);
    // A material is also an attribute, so the sheet accepts it; the kind is checked when the edit
    // is applied. The current finish stays, and the attach count stays at 1 because no notice goes
    // out.
    wrong.getSurfaceAttachment().setAttachment(&notASurface);
    m.setData(&wrong, &kept, nullptr);
    EXPECT_EQ(m.getSurfaceFinish(), &finish) << "only a surface attribute can be a finish";
    EXPECT_EQ(host.attaches, 1);
}

TEST(PRJMaterialP, UnknownLawCodesShowAsConstantAndStayStored) {
    auto r = materialRecord();
    r.setUInt32(128, 7);
    r.setUInt32(376, 9);
    PRJMaterialP m(r);
    Host host;
    qardata::MaterialDataSet shown(&host);
    testing::internal::CaptureStdout();
    m.getData(&shown);
    const std::string printed = testing::internal::GetCapturedStdout();
    // The comparison covers the whole output, so the unknown resistivity code 9 is shown as 0
    // without a message, while conductivity code 7 prints one line.
    EXPECT_EQ(printed, " CVEnum::modelSetCVValue invalid value <7>\n");
    unsigned index = 5;
    shown.getConductivityData()->getConductivityType().getValue(index);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(shown.getElectricalResistivityData()->getResistivityType().getStoredValue(), 0u);
    // Showing a material must not alter it: the sheet falls back to index 0, but code 7 remains
    // stored.
    EXPECT_EQ(m.getConductivityType(), 7u);
}

TEST(PRJMaterialP, SheetBandOfZeroIsKept) {
    PRJMaterialP m(materialRecord());
    Host host;
    qardata::MaterialDataSet edited(&host), previous(&host);
    // The base record has a band of 0.25, so reading 0 afterwards proves that the entered zero was
    // stored and not replaced by the 1.0 that a record's zero becomes.
    edited.getPhaseChangeData()->getMeltTemperatureBand().setModifiedValue(0.0);
    edited.getPhaseChangeData()->getPhaseChangeEnabled().setModifiedValue(true);
    m.setData(&edited, &previous, nullptr);
    EXPECT_DOUBLE_EQ(m.getPhaseChange().getMeltTemperatureBand(), 0.0);
    EXPECT_TRUE(m.isPhaseChangeEnabled());
    EXPECT_DOUBLE_EQ(m.getPhaseChange().getSolidusTemperature(), 0.0);
}

}  // namespace

namespace {

TEST(PRJMaterialP, BytesShorterThanTheRecordAreRefusedAndConductivitySignIsChecked) {
    const auto r = materialRecord();
    PRJMaterialP::Record loaded;
    // One byte too few is refused, and the target keeps its default content instead of a partial
    // copy.
    EXPECT_FALSE(attributefields::loadRecord(loaded, r.data(), PRJMaterialP::recordSize - 1));
    EXPECT_EQ(loaded, PRJMaterialP::Record());
    // A null source is refused even with the right length.
    EXPECT_FALSE(attributefields::loadRecord(loaded, nullptr, 480));
    ASSERT_TRUE(attributefields::loadRecord(loaded, r.data(), PRJMaterialP::recordSize));
    EXPECT_TRUE(PRJMaterialP(loaded).equals(PRJMaterialP(r)));

    auto negative = materialRecord();
    negative.setFloat(132, -1.0f);
    EXPECT_FALSE(PRJMaterialP(negative).isConductivityValid());
    // Under code 1 the negative value at 132 does not make the conductivity invalid; under code 0
    // it does.
    negative.setUInt32(128, 1);
    EXPECT_TRUE(PRJMaterialP(negative).isConductivityValid());
    negative.setUInt32(128, 0);
    // NaN is not below zero, so it passes the sign check. A caller that needs a finite value must
    // test for that separately.
    negative.setFloat(132, std::nanf(""));
    EXPECT_TRUE(PRJMaterialP(negative).isConductivityValid());
}

}  // namespace
