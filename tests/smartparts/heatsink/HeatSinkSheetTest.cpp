/*
 * Checks the exchange between a heat sink and its property sheet in both directions. getData fills
 * a sheet from the sink's record; setData applies the fields set in an edited sheet, stores the
 * values they replace in a previous sheet and notes in a change record what kind of change it was.
 * The sheets refer to materials by ids from their host, so a MaterialHost has to exist before a
 * sheet and outlive it. Sheets bundles what one edit needs, and a second edit takes a fresh
 * bundle.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "HeatSinkFixture.h"
#include "datasets/object/HeatSinkDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/support/NullAttributeNotifier.h"

using namespace hstest;
using qardata::HeatSinkDataSet;

namespace {

// A host that knows the two default materials of bonded fins by name.
class MaterialHost : public NullAttributeNotifier {
public:
    MaterialHost() : copper(material("Copper (Pure)", 390.0f)), epoxy(material("Epoxy Resin (Typical)", 0.2f)) {}
    PRJProperty* findAttributeByName(const char* name, unsigned type, unsigned use) override {
        // Each request is logged as name/type/use, so a test can check what was asked for and in
        // which order.
        asked.push_back(std::string(name) + "/" + std::to_string(type) + "/" + std::to_string(use));
        if (std::strcmp(name, "Copper (Pure)") == 0) return copper.get();
        if (std::strcmp(name, "Epoxy Resin (Typical)") == 0) return epoxy.get();
        return nullptr;
    }
    // The sheet keeps attributes by the ids the host gives them.
    PRJProperty* findAttribute(unsigned, unsigned id) override { return id < known.size() ? known[id] : nullptr; }
    // An attribute keeps the id it got first, and a new one is appended: the first gets 1, the
    // next 2. Id 0 stands for no attribute, which is why the list starts with a null entry and the
    // search at 1.
    unsigned getAttributeId(PRJProperty* attribute) override {
        if (!attribute) return 0;
        for (unsigned i = 1; i < known.size(); ++i)
            if (known[i] == attribute) return i;
        known.push_back(attribute);
        return static_cast<unsigned>(known.size() - 1);
    }
    std::vector<PRJProperty*> known{nullptr};
    std::unique_ptr<PRJMaterialP> copper;
    std::unique_ptr<PRJMaterialP> epoxy;
    std::vector<std::string> asked;
};

// The host is declared first because both data sets are built with its address; it is also
// destroyed after them.
struct Sheets {
    MaterialHost host;
    HeatSinkDataSet edited{&host};
    HeatSinkDataSet previous{&host};
    qardata::DataChangeRecord change;

    void apply(GOHeatSink& sink) { sink.setData(&edited, &previous, change); }
};

} // namespace

// Fin height and pin height show one record field, as do the number of internal fins and the pins
// in Yo direction. The counts 3 and 4 differ so that swapped directions would show.
TEST(HeatSinkSheet, APinSheetShowsSharedFieldsInBothViews) {
    MaterialHost host;
    HeatSinkDataSet sheet(&host);
    HeatSinkRecord r = pins(3, 4);
    GOHeatSink sink(r, nullptr, nullptr);
    sink.getData(&sheet);
    EXPECT_EQ(sheet.getFinsData()->finHeight().getStoredValue(), 0.02);
    EXPECT_EQ(sheet.getPinsData()->pinHeight().getStoredValue(), 0.02);
    EXPECT_EQ(sheet.getFinsData()->numberOfInternalFins.getStoredValue(), 4);
    EXPECT_EQ(sheet.getPinArrangementData()->pinsInYoDirection.getStoredValue(), 4);
    EXPECT_EQ(sheet.getBaseData()->type.getStoredValue(), 1u);
    EXPECT_FALSE(sheet.size.isValid());
    EXPECT_FALSE(sheet.collapse.isValid());
}

// Filling the sheet also changes the sink: its record loses the shared flag, and both sides become
// non-standard fins with the shared fin's 0.03 m height.
TEST(HeatSinkSheet, FillingSplitsSharedEndFinsIntoTwoSeparateOnes) {
    MaterialHost host;
    HeatSinkDataSet sheet(&host);
    HeatSinkRecord r = plate(2);
    r.setInt32(hs::EndFinsShared, 1);
    r.setEndFin(hs::SharedEndFin, endFin(0.03, 0.002, false));
    GOHeatSink sink(r, nullptr, nullptr);
    sink.getData(&sheet);
    EXPECT_EQ(sink.record().getInt32(hs::EndFinsShared), 0);
    EXPECT_EQ(sink.record().getInt32(hs::LeftFinNonStandard), 1);
    EXPECT_EQ(sink.record().getInt32(hs::RightFinNonStandard), 1);
    EXPECT_EQ(sheet.getNonStandardFinsData()->leftFin().finHeight().getStoredValue(), 0.03);
    EXPECT_EQ(sheet.getNonStandardFinsData()->rightFin().finHeight().getStoredValue(), 0.03);
    EXPECT_TRUE(sheet.getNonStandardFinsData()->leftFinNonStandard.getStoredValue());
}

TEST(HeatSinkSheet, BondingBringsTheDefaultMaterialsAndExtrudingRemovesThem) {
    Sheets s;
    GOHeatSink sink(plate(2), nullptr, nullptr);
    s.edited.getBaseData()->fabrication.setValue(1);
    s.apply(sink);
    EXPECT_EQ(sink.getFinMaterial(), s.host.copper.get());
    EXPECT_EQ(sink.getAdhesiveMaterial(), s.host.epoxy.get());
    EXPECT_EQ(s.host.asked, (std::vector<std::string>{"Copper (Pure)/23/1", "Epoxy Resin (Typical)/23/2"}));
    EXPECT_TRUE(s.change.hasChangedAttributeType(2));
    EXPECT_TRUE(s.change.isModelChanged());
    EXPECT_EQ(sink.record().getInt32(hs::Fabrication), 1);

    // This bundle has its own host, while the materials still attached belong to the host of the
    // first one, which therefore has to stay alive. The new host gives the foreign copper an id,
    // so the previous sheet leads back to the same object.
    Sheets back;
    back.edited.getBaseData()->fabrication.setValue(0);
    back.apply(sink);
    EXPECT_EQ(sink.getFinMaterial(), nullptr);
    EXPECT_EQ(sink.getAdhesiveMaterial(), nullptr);
    EXPECT_EQ(back.previous.getBaseData()->finMaterial.getAttachment(), s.host.copper.get());
}

// A default fills only the place left empty: the chosen aluminium stays and the adhesive still
// becomes epoxy.
TEST(HeatSinkSheet, AFinMaterialChosenWithTheBondingIsKept) {
    Sheets s;
    auto aluminium = material("Aluminium", 200.0f);
    GOHeatSink sink(plate(2), nullptr, nullptr);
    s.edited.getBaseData()->fabrication.setValue(1);
    s.edited.getBaseData()->finMaterial.setAttachment(aluminium.get());
    s.apply(sink);
    EXPECT_EQ(sink.getFinMaterial(), aluminium.get());
    EXPECT_EQ(sink.getAdhesiveMaterial(), s.host.epoxy.get());
}

// The sink is expanded beforehand so that there are built pieces to lose. A unit edit counts as
// changed values but not as a changed model, and the pieces stay.
TEST(HeatSinkSheet, TheUnitAloneChangesNoGeometry) {
    Sheets s;
    GOHeatSink sink(plate(2), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    s.edited.heatSinkLengthUnit.setValue(2);
    s.apply(sink);
    EXPECT_TRUE(s.change.isValuesChanged());
    EXPECT_FALSE(s.change.isModelChanged());
    EXPECT_EQ(sink.record().getInt32(hs::LengthUnit), 2);
    EXPECT_EQ(sink.isExpanded(), 1u);
}

// The foot may be no thicker than base and fin height together. A 0.01 m base with a 0.03 m fin
// allows 0.04, so 0.05 is cut back; a 0.03 m base allows 0.06 and the foot keeps its 0.05.
TEST(HeatSinkSheet, AThinnerBaseShortensABracketThatWouldReachBelowIt) {
    struct Case {
        double thickness;
        double foot;
    } cases[] = {{0.01, 0.04}, {0.03, 0.05}};
    for (const Case& c : cases) {
        Sheets s;
        HeatSinkRecord r = plate(1);
        r.setInt32(hs::LeftFinNonStandard, 1);
        r.setEndFin(hs::LeftFin, endFin(0.03, 0.002, true, 0.005, 0.05));
        r.setDouble(hs::ThicknessZ0, 0.03);
        GOHeatSink sink(r, nullptr, nullptr);
        s.edited.getBaseData()->thicknessZ0().setValue(c.thickness);
        s.apply(sink);
        EXPECT_DOUBLE_EQ(sink.record().getEndFin(hs::LeftFin).finFootThickness, c.foot) << c.thickness;
        EXPECT_DOUBLE_EQ(sink.record().getDouble(hs::ThicknessZ0), c.thickness);
    }
}

// Both fields write the same record width, and 0.004 is what remains. The previous sheet must hold
// the 0.002 from before the edit, not the 0.003 in between.
TEST(HeatSinkSheet, TheLaterOfTwoViewsOfAFieldWins) {
    Sheets s;
    GOHeatSink sink(plate(2), nullptr, nullptr);
    s.edited.getFinsData()->width().setValue(0.003);
    s.edited.getFinsData()->baseWidth().setValue(0.004);
    s.apply(sink);
    EXPECT_DOUBLE_EQ(sink.record().getDouble(hs::Width), 0.004);
    EXPECT_DOUBLE_EQ(s.previous.getFinsData()->width().getStoredValue(), 0.002);
    EXPECT_DOUBLE_EQ(sink.getFreeWidth(), 0.1 - 4 * 0.004);
    EXPECT_EQ(sink.isValid(), 1u);
}

// A hundred internal and two end fins need 0.204 m of a 0.1 m base. Unlike a failed applySize, the
// sink is left invalid, its built pieces are dropped and expand returns 0.
TEST(HeatSinkSheet, AnEditThatBreaksTheCheckLeavesTheSinkInvalid) {
    Sheets s;
    GOHeatSink sink(plate(2), nullptr, nullptr);
    ASSERT_EQ(sink.expand(), 1);
    s.edited.getFinsData()->numberOfInternalFins.setValue(100);
    s.apply(sink);
    EXPECT_EQ(sink.isValid(), 0u);
    EXPECT_EQ(sink.isExpanded(), 0u);
    EXPECT_EQ(sink.expand(), 0);
}
