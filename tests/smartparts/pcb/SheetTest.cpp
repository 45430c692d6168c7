/*
 * Checks how edits made on a property sheet reach a board or a component. Each fixture's edit
 * helper runs one round trip: getData fills a sheet from the object, the given function changes
 * that sheet, and setData applies it together with a second sheet and a change record. The tests
 * then look at the object's state, the flags raised in the record and the lookups logged by the
 * host. The host holds raw pointers to materials owned by the same fixture.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "datasets/pcb/PCBComponentDataSet.h"
#include "datasets/pcb/PCBDataSet.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/smartparts/pcb/PcbFixtures.h"

namespace cr = componentrecord;
namespace pr = pcbrecord;
using namespace pcbtest;
using qardata::DataChangeRecord;

namespace {

// Returns the indices of the set flags in ascending order. Comparing the whole list, instead of
// testing one flag, also proves that no other flag was raised.
std::vector<std::size_t> raisedFlags(const DataChangeRecord& record) {
    std::vector<std::size_t> out;
    for (std::size_t f = 0; f < DataChangeRecord::FlagCount; ++f)
        if (record.isFlagSet(f)) out.push_back(f);
    return out;
}

class BoardSheet : public ::testing::Test {
protected:
    // Both default names resolve here, so a test that starts with null materials can tell whether
    // the board looked them up.
    BoardSheet() {
        host.materials["Copper (Pure)"] = copper.get();
        host.materials["FR4"] = fr4.get();
    }
    // Fills a sheet from the board, lets the edit change it and applies it.
    template <class Edit>
    DataChangeRecord edit(GOPCB& pcb, Edit change) {
        qardata::PCBDataSet next(&host);
        // Passed to setData without being filled here. Both sheets are new for each edit, so the
        // board itself is all that carries state from one edit to the next.
        qardata::PCBDataSet old(&host);
        pcb.getData(&next);
        change(next.getConstructionData());
        DataChangeRecord record;
        pcb.setData(&next, &old, record);
        return record;
    }
    std::unique_ptr<PRJMaterialP> fr4 = material("FR4", 1900.0f, 1200.0f, 0.3f);
    std::unique_ptr<PRJMaterialP> copper = material("Copper (Pure)", 8900.0f, 385.0f, 400.0f);
    MaterialHost host;
};

// Going from mode 0 to level 1 with no materials causes exactly two lookups. Their order is part
// of the check: the conductor is asked for first, with use 1, and the dielectric second, with use
// 2.
TEST_F(BoardSheet, ABoardThatStartsToConductIsOfferedCopperAndFR4) {
    GOPCB pcb(board(0, 100.0f), nullptr, nullptr, nullptr);
    const DataChangeRecord record = edit(pcb, [](qardata::PCBConstructionData& d) { d.modelingLevel.setValue(1); });
    EXPECT_EQ(pcb.getCompositionMode(), 1);
    EXPECT_EQ(pcb.getConductorMaterial(), copper.get());
    EXPECT_EQ(pcb.getDielectricMaterial(), fr4.get());
    EXPECT_TRUE(record.isModelChanged());
    EXPECT_TRUE(record.isChangeFlag13());
    ASSERT_EQ(host.asked.size(), 2u);
    EXPECT_EQ(host.asked[0].name, "Copper (Pure)");
    EXPECT_EQ(host.asked[0].objectType, 24u);
    EXPECT_EQ(host.asked[0].use, 1u);
    EXPECT_EQ(host.asked[1].use, 2u);
}

TEST_F(BoardSheet, ABoardWithMaterialsIsOfferedNothing) {
    // The dielectric comes before the conductor in the constructor. With both present, the same
    // edit as above must cause no lookup.
    GOPCB pcb(board(0, 100.0f), fr4.get(), copper.get(), nullptr);
    edit(pcb, [](qardata::PCBConstructionData& d) { d.modelingLevel.setValue(1); });
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(pcb.isValid(), 1u);
}

TEST_F(BoardSheet, ABoardThatStopsConductingLetsGoOfBothMaterials) {
    GOPCB pcb(board(1, 50.0f), fr4.get(), copper.get(), nullptr);
    edit(pcb, [](qardata::PCBConstructionData& d) {
        // Both fields change in one edit, and the level of 0 has to decide the mode although the
        // composition is set to 1.
        d.materialComposition.setValue(1);
        d.modelingLevel.setValue(0);
    });
    EXPECT_EQ(pcb.getCompositionMode(), 0);
    EXPECT_EQ(pcb.getConductorMaterial(), nullptr);
    EXPECT_EQ(pcb.getDielectricMaterial(), nullptr);
}

// With layer 4 of 5 selected, cutting the count to 2 moves the selection to layer 1, not to the
// last remaining layer.
TEST_F(BoardSheet, FewerLayersThanTheSelectedOneSelectTheFirst) {
    PCBRecord r = board(3, 0.0f);
    r.setInt32(pr::numberOfConductingLayers, 5);
    GOPCB pcb(r, fr4.get(), copper.get(), nullptr);
    edit(pcb, [](qardata::PCBConstructionData& d) { d.defineConductingLayer.setValue(4); });
    EXPECT_EQ(pcb.getCurrentLayer(), 4u);
    edit(pcb, [](qardata::PCBConstructionData& d) { d.numberOfConductingLayers.setValue(2); });
    EXPECT_EQ(pcb.getCurrentLayer(), 1u);
}

TEST_F(BoardSheet, AnEditedLayerRebuildsTheBoard) {
    PCBRecord r = board(3, 0.0f);
    r.setInt32(pr::numberOfConductingLayers, 1);
    pr::setLayerThickness(r, 1, 35e-6f);
    pr::setLayerCoverage(r, 1, 100.0f);
    GOPCB pcb(r, fr4.get(), copper.get(), nullptr);
    // Expanding first gives the later check its meaning: a board that was never expanded would
    // report 0 after the edit anyway.
    ASSERT_EQ(pcb.expand(), 1);
    const DataChangeRecord record =
        edit(pcb, [](qardata::PCBConstructionData& d) { d.getLayer(1)->layerCoverage.setValue(50.0); });
    EXPECT_FLOAT_EQ(pr::getLayerCoverage(pcb.getStoredRecord(), 1), 50.0f);
    EXPECT_EQ(pcb.isExpanded(), 0u);
    EXPECT_EQ(raisedFlags(record), std::vector<std::size_t>{DataChangeRecord::ValuesChanged});
}

// At 100 percent conductor nothing is left for a dielectric, so a null one is valid and the host
// is not asked. Lowering the share to 60 leaves 40 percent to fill, and only then is FR4 fetched.
TEST_F(BoardSheet, AllConductorByVolumeIsOfferedNoDielectric) {
    GOPCB pcb(board(1, 50.0f), nullptr, copper.get(), nullptr);
    edit(pcb, [](qardata::PCBConstructionData& d) { d.conductorByVolume.setValue(100.0); });
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(pcb.isValid(), 1u);
    edit(pcb, [](qardata::PCBConstructionData& d) { d.conductorByVolume.setValue(60.0); });
    EXPECT_EQ(pcb.getDielectricMaterial(), fr4.get());
}

// Runs three edits on one board. The first leaves it invalid yet still marks the model as changed;
// the second makes it valid and must mark the model and attribute type 2. The third edits the same
// roughness field as the first, now from a valid state, and raises ValuesChanged alone, which ties
// the extra flags to the invalid state and not to the field.
TEST_F(BoardSheet, TheFirstValidChangeAfterAnInvalidOneRebuilds) {
    // Half conductor and no dielectric: invalid.
    GOPCB pcb(board(1, 50.0f), nullptr, copper.get(), nullptr);
    DataChangeRecord bad =
        edit(pcb, [](qardata::PCBConstructionData& d) { d.bottomRoughnessHeight.setValue(0.2); });
    EXPECT_EQ(pcb.isValid(), 0u);
    EXPECT_TRUE(bad.isModelChanged());
    EXPECT_TRUE(pcb.isLastDataInvalid());
    DataChangeRecord good = edit(pcb, [](qardata::PCBConstructionData& d) { d.conductorByVolume.setValue(100.0); });
    EXPECT_EQ(pcb.isValid(), 1u);
    EXPECT_TRUE(good.isModelChanged());
    EXPECT_TRUE(good.hasChangedAttributeType(2));
    EXPECT_FALSE(pcb.isLastDataInvalid());
    DataChangeRecord plain =
        edit(pcb, [](qardata::PCBConstructionData& d) { d.bottomRoughnessHeight.setValue(0.3); });
    EXPECT_EQ(raisedFlags(plain), std::vector<std::size_t>{DataChangeRecord::ValuesChanged});
}

TEST_F(BoardSheet, TheSummaryOfABareBoardIsZeroInTheHostsUnits) {
    GOPCB pcb(board(0, 100.0f), nullptr, nullptr, nullptr);
    // The units must be set before getData, which copies them into the sheet: slot 5 comes back as
    // the power unit and slot 0 as the summary length unit.
    host.units.units[5] = 2;
    host.units.units[0] = 3;
    qardata::PCBDataSet sheet(&host);
    pcb.getData(&sheet);
    qardata::PCBSummaryData& summary = sheet.getSummaryData();
    // Starts at -1 so that a getter which reports success without writing cannot pass for a zero.
    double v = -1.0;
    ASSERT_TRUE(summary.totalPower.getValue(v));
    EXPECT_DOUBLE_EQ(v, 0.0);
    ASSERT_TRUE(summary.topMeanHeight.getValue(v));
    EXPECT_DOUBLE_EQ(v, 0.0);
    unsigned unit = 0;
    ASSERT_TRUE(summary.powerUnit.getValue(unit));
    EXPECT_EQ(unit, 2u);
    ASSERT_TRUE(summary.summaryLengthUnit.getValue(unit));
    EXPECT_EQ(unit, 3u);
}

// ---- the component's sheet ----

class ComponentSheet : public ::testing::Test {
protected:
    // Only the plastic is known to the host. The ceramic can reach a component only when a test
    // attaches it directly.
    ComponentSheet() { host.materials["Typical Plastic Package"] = plastic.get(); }
    template <class Edit>
    DataChangeRecord edit(GOComponent& part, Edit change) {
        // The sheets are members so that a test can read the old one after the edit. The next edit
        // replaces both, so no pointer into them may be kept across edits.
        next = std::make_unique<qardata::PCBComponentDataSet>(&host);
        old = std::make_unique<qardata::PCBComponentDataSet>(&host);
        part.getData(next.get());
        change(*next);
        DataChangeRecord record;
        part.setData(next.get(), old.get(), record);
        return record;
    }
    std::unique_ptr<PRJMaterialP> plastic = material("Typical Plastic Package", 1200.0f, 1000.0f, 0.2f);
    std::unique_ptr<PRJMaterialP> ceramic = material("Ceramic", 3000.0f, 800.0f, 20.0f);
    MaterialHost host;
    std::unique_ptr<qardata::PCBComponentDataSet> next;
    std::unique_ptr<qardata::PCBComponentDataSet> old;
};

// Option 2 selects the solid component. With no material on the sheet, setData asks the host once,
// and the old sheet still shows that nothing was attached before.
TEST_F(ComponentSheet, ASolidComponentWithoutAMaterialGetsThePackageDefault) {
    GOComponent part(footprint(1.0f), nullptr);
    edit(part, [](qardata::PCBComponentDataSet& s) { s.modelingOption.setValue(2); });
    EXPECT_EQ(part.getMaterial(), plastic.get());
    EXPECT_TRUE(part.isSolidComponent());
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_EQ(old->componentMaterial.getAttachment(), nullptr);
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].objectType, 40u);
    EXPECT_EQ(host.asked[0].use, 1u);
}

// A material already on the sheet suppresses the default lookup, so the host must not be asked at
// all.
TEST_F(ComponentSheet, AMaterialChosenInTheSameEditWins) {
    GOComponent part(footprint(1.0f), nullptr);
    edit(part, [&](qardata::PCBComponentDataSet& s) {
        s.modelingOption.setValue(2);
        s.componentMaterial.setAttachment(ceramic.get());
    });
    EXPECT_EQ(part.getMaterial(), ceramic.get());
    EXPECT_TRUE(host.asked.empty());
}

// Option 0 clears the explicit modelling flag as well as the material. The old sheet keeps the
// ceramic, which shows that setData records the previous attachment there.
TEST_F(ComponentSheet, LeavingTheSolidOptionDetachesTheMaterial) {
    GOComponent part(solid(1.0f), ceramic.get());
    edit(part, [](qardata::PCBComponentDataSet& s) { s.modelingOption.setValue(0); });
    EXPECT_EQ(part.getMaterial(), nullptr);
    EXPECT_FALSE(part.isModelledExplicitly());
    EXPECT_EQ(old->componentMaterial.getAttachment(), ceramic.get());
}

TEST_F(ComponentSheet, ACountEditMarksPowerAndGeometryOnly) {
    // The pitch of 0.05 is larger than the 0.01 by 0.02 package, so three in a row do not overlap.
    GOComponent part(footprint(1.0f, 1, 1, 0.05f), nullptr);
    const DataChangeRecord record =
        edit(part, [](qardata::PCBComponentDataSet& s) { s.numberInX0.setValue(3); });
    EXPECT_EQ(raisedFlags(record),
              (std::vector<std::size_t>{DataChangeRecord::ModelChanged, DataChangeRecord::PowerChanged}));
    int count = 0;
    ASSERT_TRUE(old->numberInX0.getValue(count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(part.getNumberInX0(), 3);
}

// Changing a display unit raises the same single flag as the board's layer edit, but here the
// expanded component must stay expanded.
TEST_F(ComponentSheet, AUnitEditMarksValuesAndKeepsTheComponentValid) {
    GOComponent part(footprint(1.0f), nullptr);
    ASSERT_EQ(part.expand(), 1);
    const DataChangeRecord record =
        edit(part, [](qardata::PCBComponentDataSet& s) { s.constructionLengthUnit.setValue(2); });
    EXPECT_EQ(raisedFlags(record), std::vector<std::size_t>{DataChangeRecord::ValuesChanged});
    EXPECT_EQ(part.getStoredRecord().getInt32(cr::lengthUnit), 2);
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_EQ(part.isExpanded(), 1u);
}

// The stored side 2 is shown as 1. Setting 1 on the sheet, although it already shows 1, must end
// with 1 stored in place of the 2.
TEST_F(ComponentSheet, AnyOtherSideShowsAsTheBottom) {
    PCBComponentRecord r = footprint(1.0f);
    r.setInt32(cr::sideOfBoard, 2);
    GOComponent part(r, nullptr);
    qardata::PCBComponentDataSet sheet(&host);
    part.getData(&sheet);
    unsigned side = 0;
    ASSERT_TRUE(sheet.sideOfBoard.getValue(side));
    EXPECT_EQ(side, 1u);
    edit(part, [](qardata::PCBComponentDataSet& s) { s.sideOfBoard.setValue(1); });
    EXPECT_EQ(part.getSideOfBoard(), 1);
}

// A component can also be given a sheet of another type. It then marks the size and collapse
// fields as not valid.
TEST_F(ComponentSheet, AnOtherSheetOnlyHidesWhatAComponentDoesNotUse) {
    GOComponent part(footprint(1.0f), nullptr);
    qardata::LocationDataSet sheet(&host);
    part.getData(&sheet);
    EXPECT_FALSE(sheet.size.isValid());
    EXPECT_FALSE(sheet.collapse.isValid());
}

}  // namespace

namespace {

TEST_F(ComponentSheet, AHostAnswerThatIsNoMaterialAttachesNothing) {
    PRJSurfaceP::Record r;
    r.setText(16, 33, "Typical Plastic Package");
    PRJSurfaceP impostor(r);
    // Replaces the plastic under the same name, so the lookup succeeds but yields a surface. It is
    // declared before the component and therefore outlives it.
    host.materials["Typical Plastic Package"] = &impostor;
    GOComponent part(footprint(1.0f), nullptr);
    edit(part, [](qardata::PCBComponentDataSet& s) { s.modelingOption.setValue(2); });
    EXPECT_EQ(part.getMaterial(), nullptr);
    EXPECT_EQ(part.getAttribute(3, 0), nullptr);
    EXPECT_EQ(part.isValid(), 0u);
    // The missing material must be the only problem reported, which shows that the rejected
    // surface left nothing else behind.
    EXPECT_EQ(problemsOf(part), std::vector<std::uint32_t>{13});
}

TEST_F(BoardSheet, LayerCountsBeyondTheRecordsRoomAreShownAndTakenWithinIt) {
    // Two counts lie below the first layer and two lie above layer 32, which is the one edited for
    // each of them. Each count must stay invalid with 25 as its first problem, and the
    // conductivity calculation must still give a finite number.
    for (int layers : {-5, 0, 40, 1000}) {
        PCBRecord r = board(3, 0.0f);
        r.setInt32(pr::numberOfConductingLayers, layers);
        GOPCB pcb(r, fr4.get(), copper.get(), nullptr);
        EXPECT_EQ(pcb.isValid(), 0u) << layers;
        edit(pcb, [](qardata::PCBConstructionData& d) { d.getLayer(32)->layerThickness.setValue(1e-5); });
        EXPECT_EQ(problemsOf(pcb).front(), 25u) << layers;
        EXPECT_TRUE(std::isfinite(pcb.getLayeredNormalConductivity(0.3f, 400.0f))) << layers;
    }
}

TEST_F(BoardSheet, AnEditThatIsNoNumberLeavesTheBoardInvalidNotBroken) {
    GOPCB pcb(board(1, 50.0f), fr4.get(), copper.get(), nullptr);
    edit(pcb, [](qardata::PCBConstructionData& d) {
        // Comparisons with NaN are false, so a plain "less than or equal to zero" test would let
        // it through; infinity passes any lower bound.
        d.lengthX0.setValue(std::nan(""));
        d.thicknessZ0.setValue(std::numeric_limits<double>::infinity());
    });
    // Either outcome is accepted. If a non-finite value was stored, the board must be invalid and
    // refuse to expand; if it was not taken over, the board must still be valid.
    if (!std::isfinite(pcb.getLengthX0()) || !std::isfinite(pcb.getThicknessZ0())) {
        EXPECT_EQ(pcb.isValid(), 0u);
        EXPECT_EQ(pcb.expand(), 0);
    } else {
        EXPECT_EQ(pcb.isValid(), 1u);
    }
}

}  // namespace
