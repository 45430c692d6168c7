/*
 * Checks a thermoelectric cooler part from its record to the pieces it is solved as, and its
 * exchange with the property sheet. A record is checked when it is applied, and a valid part
 * expands into a hot half, a cold half and a thin plate between them, each with its own thermal
 * attribute. The sheet tests pass an edited and a previous sheet to setData(), which updates the
 * record and marks in a change record whether the model is affected. Expected figures rest on the
 * default record, with a height of 0.0047 and ceramics of 0.00075.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "HeatSinkFixture.h"
#include "datasets/object/TECDataSet.h"
#include "datasets/object/TECHotSideData.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJSolidCuboid.h"
#include "smartparts/GOTEC.h"
#include "tests/support/NullAttributeNotifier.h"

using namespace hstest;
namespace tec = tecrecord;

namespace {

TECRecord cooler(double sizeZ, double thickness) {
    TECRecord r = GOTEC::defaultRecord();
    r.setDouble(tec::SizeZ, sizeZ);
    r.setDouble(tec::CeramicThickness, thickness);
    return r;
}

} // namespace

// The constructor leaves the part unchecked, so it counts no primitives until revalidate() has
// passed; then it counts the three pieces of its expansion.
TEST(TEC, ADefaultPartIsInvalidUntilARecordIsApplied) {
    GOTEC part;
    EXPECT_EQ(part.isValid(), 0u);
    EXPECT_EQ(part.countPrimitives(), 0u);
    EXPECT_EQ(part.revalidate(), 1);
    EXPECT_EQ(part.countPrimitives(), 3u);
    EXPECT_EQ(part.getObjectType(), 76);
}

TEST(TEC, TheCheckCodes) {
    struct Case {
        const char* what;
        TECRecord record;
        std::vector<std::uint32_t> expected;
    };
    // There are two ceramic plates: 2 x 0.00075 is 0.0015, the whole height, which already fails.
    // A height of 0.0016 leaves 0.0001 between them and passes.
    std::vector<Case> cases{{"plates fill half the height", cooler(0.0015, 0.00075), {1}},
                            {"room left", cooler(0.0016, 0.00075), {}}};
    TECRecord order = GOTEC::defaultRecord();
    order.setDouble(tec::HotSideTemperature1, 50.0);
    // The table keeps a copy of the record as it is now, so the same variable can be changed for
    // the next case. Equal temperatures pass here, though the sheet drops them.
    cases.push_back({"equal hot sides", order, {}});
    order.setDouble(tec::HotSideTemperature1, 51.0);
    cases.push_back({"hot sides out of order", order, {2}});
    TECRecord ceramic = GOTEC::defaultRecord();
    // The check looks at the serial in the record, not at the material pointer: the pointer is
    // null in each of these cases, yet only this one gives 3.
    std::memset(ceramic.data() + tec::CeramicSerial, 0, 8);
    cases.push_back({"no ceramic", ceramic, {3}});
    TECRecord nan = GOTEC::defaultRecord();
    nan.setDouble(tec::SizeX, std::numeric_limits<double>::quiet_NaN());
    cases.push_back({"a size that is no number", nan, {4}});
    for (const Case& c : cases) {
        GOTEC part(c.record, nullptr);
        EXPECT_EQ(codes(part), c.expected) << c.what;
        // Counting without a list counts the same problems.
        EXPECT_EQ(part.check(nullptr), static_cast<int>(c.expected.size())) << c.what;
        EXPECT_EQ(part.isValid(), c.expected.empty() ? 1u : 0u) << c.what;
    }
}

TEST(TEC, ARecordTakesTheCeramicAndThePartsOwnSerial) {
    auto alumina = material("Alumina", 16.0f);
    TECRecord r = GOTEC::defaultRecord();
    r.setText(tec::Name, tec::nameField, "Cooler");
    // A filler pattern in the serial bytes. The last check asks that the record handed out agrees
    // with what getSerial() reports.
    std::memset(r.data(), 0x5A, 16);
    GOTEC part(r, alumina.get());
    EXPECT_STREQ(part.getName(), "Cooler");
    EXPECT_EQ(part.getCeramicMaterial(), alumina.get());
    const TECRecord* back = part.getRecord();
    EXPECT_STREQ(identitybytes::read(back->data() + tec::CeramicSerial).name, "Alumina");
    qarserial own;
    part.getSerial(own);
    EXPECT_EQ(std::memcmp(back->data(), &own, 16), 0);
}

TEST(TEC, ResizingTakesMagnitudesAndUndoesWhatFailsTheCheck) {
    GOTEC part(GOTEC::defaultRecord(), nullptr);
    part.applySize(CGVector(-0.05, 0.05, -0.004));
    EXPECT_EQ(part.record().getDouble(tec::SizeX), 0.05);
    EXPECT_EQ(part.record().getDouble(tec::SizeZ), 0.004);
    // A height of 0.001 is less than the 0.0015 the two plates need, so the whole resize is undone
    // and the height stays at 0.004.
    part.applySize(CGVector(0.05, 0.05, 0.001));
    EXPECT_EQ(part.record().getDouble(tec::SizeZ), 0.004);
    EXPECT_EQ(part.isValid(), 1u);
}

// Two plates of 0.00075 do not fit into 0.001. Each is cut to a quarter of the height, 0.00025,
// which leaves half of it free and keeps the part valid.
TEST(TEC, FittingALowBoxThinsTheCeramics) {
    GOTEC part(GOTEC::defaultRecord(), nullptr);
    part.setGlobalSize(0.04, 0.04, 0.001, 0);
    EXPECT_DOUBLE_EQ(part.record().getDouble(tec::CeramicThickness), 0.00025);
}

// The first argument is the attribute type, the second the face. Type 5, which the pieces carry as
// their thermal data after expand(), cannot be attached to the part from outside.
TEST(TEC, SurfaceAndRadiationOnlyOnTheWholePartTopAndBottom) {
    GOTEC part;
    EXPECT_FALSE(part.acceptsAttachmentKind(3, 1));
    EXPECT_TRUE(part.acceptsAttachmentKind(3, 5));
    EXPECT_TRUE(part.acceptsAttachmentKind(2, 1));
    EXPECT_TRUE(part.acceptsAttachmentKind(11, 4));
    EXPECT_FALSE(part.acceptsAttachmentKind(5, 0));
}

TEST(TEC, ExpansionBuildsTwoHalvesAndAMidPlateWithTheirAttributes) {
    auto alumina = material("Alumina", 16.0f);
    GOTEC part(GOTEC::defaultRecord(), alumina.get());
    ASSERT_EQ(part.expand(), 1);
    const auto pieces = children(part);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_STREQ(pieces[0]->getName(), "HotSide");
    EXPECT_STREQ(pieces[1]->getName(), "ColdSide");
    // Piece boxes are global, so they are brought back into the part's frame before comparing. The
    // halves meet at 0.0047 / 2 = 0.00235, with the hot one above, and the plate lies on that
    // plane, collapsed along z.
    const QARDoubleBox hot = part.transformBoxToLocal(pieces[0]->getGlobalBox());
    EXPECT_NEAR(hot.zmin, 0.00235, 1e-12);
    EXPECT_NEAR(hot.zmax, 0.0047, 1e-12);
    EXPECT_NEAR(hot.xmax, 0.04, 1e-12);
    const QARDoubleBox plate = part.transformBoxToLocal(pieces[2]->getGlobalBox());
    EXPECT_NEAR(plate.zmin, 0.00235, 1e-12);
    EXPECT_EQ(pieces[2]->getCollapsedTo(), 1);
    EXPECT_EQ(pieces[2]->getCollapseDirection(), 3);

    // The halves carry the orthotropic ceramic copy and their sides' data.
    PRJMaterialP* copy = part.getCeramicCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(pieces[0]->getAttribute(2, 0), copy);
    EXPECT_EQ(pieces[1]->getAttribute(2, 0), copy);
    EXPECT_EQ(pieces[0]->getAttribute(5, 0), part.getHotSideThermal());
    EXPECT_EQ(pieces[1]->getAttribute(5, 0), part.getColdSideThermal());
    EXPECT_EQ(pieces[2]->getAttribute(5, 0), part.getPlateThermal());
    PRJMaterialP::Record r;
    copy->getRecord(r);
    // The copy is orthotropic. Along x and y the ceramic's 16 is scaled by the share of the height
    // the plates take up: 16 x 0.0015 / 0.0047 is about 5.106. The third direction gets a fixed
    // 1000 that does not depend on the ceramic.
    EXPECT_EQ(r.getUInt32(128), 2u);
    EXPECT_NEAR(r.getFloat(144), 16.0 * 2 * 0.00075 / 0.0047, 1e-4);
    EXPECT_NEAR(r.getFloat(148), 16.0 * 2 * 0.00075 / 0.0047, 1e-4);
    EXPECT_FLOAT_EQ(r.getFloat(152), 1000.0f);

    PRJTECThermalP::SideRecord hotSide;
    part.getHotSideThermal()->getSideRecord(hotSide);
    EXPECT_EQ(hotSide.getUInt32(52), 5u);
    // These are the second hot side's default temperature and maximum power, not the first one's
    // 25.
    EXPECT_EQ(hotSide.getDouble(64), 50.0);
    EXPECT_EQ(hotSide.getDouble(72), 36.7);
    PRJTECThermalP::SideRecord coldSide;
    part.getColdSideThermal()->getSideRecord(coldSide);
    EXPECT_EQ(coldSide.getUInt32(52), 6u);
    EXPECT_EQ(coldSide.getDouble(64), 25.0);
}

TEST(TEC, APartWithoutCeramicExpandsWithoutACopy) {
    GOTEC part(GOTEC::defaultRecord(), nullptr);
    ASSERT_EQ(part.expand(), 1);
    EXPECT_EQ(part.getCeramicCopy(), nullptr);
    EXPECT_EQ(children(part)[0]->getAttribute(2, 0), nullptr);
}

TEST(TEC, ACopyHasANewSerialTheSameCeramicAndNoAttributes) {
    auto alumina = material("Alumina", 16.0f);
    GOTEC part(GOTEC::defaultRecord(), alumina.get());
    // Expanding first gives the source its thermal attributes, so that their absence from the copy
    // means something. The ceramic is shared by pointer, not duplicated.
    ASSERT_EQ(part.expand(), 1);
    std::unique_ptr<PRJTransfObj> made(part.clone());
    auto* copy = dynamic_cast<GOTEC*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->hasDifferentSerial(part));
    EXPECT_EQ(copy->getCeramicMaterial(), alumina.get());
    EXPECT_EQ(copy->getHotSideThermal(), nullptr);
    EXPECT_EQ(copy->isValid(), 1u);
}

// ---- the sheet ------------------------------------------------------------------

namespace {
// The host has to stay the first member: both sheets take its address when they are built, and
// members are destroyed in reverse order.
struct TECSheets {
    NullAttributeNotifier host;
    qardata::TECDataSet edited{&host};
    qardata::TECDataSet previous{&host};
    qardata::DataChangeRecord change;
};
} // namespace

// The first temperature is judged against the second one still in the record, 50, before the new
// second is taken. So 60 with 70 loses the 60 and keeps the default 25, although the pair itself
// is in order, and 70 is then accepted. An equal first, 50 with 50, is dropped as well.
TEST(TECSheet, HotSideTemperaturesThatBreakTheOrderAreDropped) {
    struct Case {
        double first, second;
        double expectFirst, expectSecond;
    } cases[] = {{60.0, 70.0, 25.0, 70.0}, {40.0, 45.0, 40.0, 45.0}, {50.0, 50.0, 25.0, 50.0}, {49.0, 50.0, 49.0, 50.0}};
    for (const Case& c : cases) {
        TECSheets s;
        GOTEC part(GOTEC::defaultRecord(), nullptr);
        s.edited.getHotSide1().value(qardata::TECHotSideData::HotSideTemperature).setValue(c.first);
        // The record already holds 50, so those cases leave the second field of the sheet
        // untouched.
        if (c.second != 50.0)
            s.edited.getHotSide2().value(qardata::TECHotSideData::HotSideTemperature).setValue(c.second);
        part.setData(&s.edited, &s.previous, s.change);
        EXPECT_EQ(part.record().getDouble(tec::HotSideTemperature1), c.expectFirst) << c.first;
        EXPECT_EQ(part.record().getDouble(tec::HotSideTemperature2), c.expectSecond) << c.second;
    }
}

TEST(TECSheet, OnlySizesRebuildThePart) {
    TECSheets s;
    GOTEC part(GOTEC::defaultRecord(), nullptr);
    ASSERT_EQ(part.expand(), 1);
    s.edited.ceramicThickness.setValue(0.0005);
    part.setData(&s.edited, &s.previous, s.change);
    EXPECT_TRUE(s.change.isValuesChanged());
    EXPECT_FALSE(s.change.isModelChanged());
    EXPECT_EQ(part.record().getDouble(tec::CeramicThickness), 0.0005);
    // The previous sheet receives the value that was replaced.
    EXPECT_EQ(s.previous.ceramicThickness.getStoredValue(), 0.00075);

    // A fresh set is needed because the change record keeps its marks from the first edit. Member
    // 2 is the size along z.
    TECSheets size;
    size.edited.constructionSize.getMember(2)->setValue(0.006);
    part.setData(&size.edited, &size.previous, size.change);
    EXPECT_TRUE(size.change.isModelChanged());
    EXPECT_EQ(part.record().getDouble(tec::SizeZ), 0.006);
}

// The part's dimensions go into constructionSize; the sheet's general size field is left invalid.
TEST(TECSheet, FillingShowsTheRecord) {
    NullAttributeNotifier host;
    qardata::TECDataSet sheet(&host);
    GOTEC part(GOTEC::defaultRecord(), nullptr);
    part.getData(&sheet);
    EXPECT_EQ(sheet.operationalCurrent.getStoredValue(), 2.5);
    EXPECT_EQ(sheet.constructionSize.getMember(2)->getStoredValue(), 0.0047);
    EXPECT_EQ(sheet.getHotSide2().value(qardata::TECHotSideData::PowerMax).getStoredValue(), 36.7);
    EXPECT_FALSE(sheet.size.isValid());
}

TEST(TEC, UnterminatedNamesAreCutToTheirBound) {
    TECRecord r = GOTEC::defaultRecord();
    // Fills the whole field and leaves no terminator, so a plain string read would run on into the
    // bytes behind it. The part has to cut the name at 32 characters and end both names in the
    // record it returns.
    std::memset(r.data() + tec::Name, 'N', tec::nameField);
    std::memset(r.data() + tec::CeramicName, 'C', tec::nameField);
    GOTEC part(r, nullptr);
    EXPECT_EQ(std::strlen(part.getName()), 32u);
    const TECRecord* back = part.getRecord();
    EXPECT_EQ(back->data()[tec::Name + 32], 0);
    EXPECT_EQ(back->data()[tec::CeramicName + tec::nameField - 1], 0);
}

// The points are centred across the part, 0.04 / 2 = 0.02, and the cold one is set 1e-5 in from
// its face. The axis is counted from 1 in global directions, so a quarter turn about x moves it
// from 3 to 2.
TEST(TEC, TheColdAndHotPointsLieJustInsideTheFacesAlongThePumpingAxis) {
    GOTEC part(GOTEC::defaultRecord(), nullptr);
    EXPECT_EQ(part.getPumpingAxis(), 3u);
    const CGVector cold = part.getColdSidePoint();
    const CGVector hot = part.getHotSidePoint();
    EXPECT_NEAR(cold.x, 0.02, 1e-12);
    EXPECT_NEAR(cold.z, 1e-5, 1e-12);
    EXPECT_NEAR(hot.x, 0.02, 1e-12);
    EXPECT_GT(hot.z, cold.z);
    part.rotate('x', 90.0);
    EXPECT_EQ(part.getPumpingAxis(), 2u);
}

// The target starts out invalid and becomes valid with the record it takes over, but its serial
// must differ so that the two parts can be told apart.
TEST(TEC, AssignmentTakesTheRecordUnderASerialOfItsOwn) {
    auto alumina = material("Alumina", 16.0f);
    GOTEC source(GOTEC::defaultRecord(), alumina.get());
    source.setName("Source");
    GOTEC target;
    target = source;
    EXPECT_TRUE(target.hasDifferentSerial(source));
    EXPECT_STREQ(target.getName(), "Source");
    EXPECT_EQ(target.getCeramicMaterial(), alumina.get());
    EXPECT_EQ(target.isValid(), 1u);
}
