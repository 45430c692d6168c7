/*
 * Tests how attributes are attached to the sloped solids: the two tetrahedra, the prism and the
 * sloping plate. Much of it concerns which attachment level a face index leads to, since a shape
 * may lack some of the six box faces or have a slope at index 7. Attributes are attached by face
 * and read back by local face, by global face or through the material query; further tests cover
 * copies, type codes, grid reports and data sheets. Attributes are declared before the solids they
 * are attached to and so outlive them.
 */
#include <gtest/gtest.h>

#include "datasets/object/LocationDataSet.h"
#include "core/CGPlane.h"
#include "model/objects/TransientTimeCollector.h"
#include "tests/support/RecordingKeyPoints.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJSlopingPlate.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"
#include "tests/model/shaped/ShapedFixtures.h"
#include "tests/model/solids/SolidFixtures.h"
#include "tests/model/transient/TransientFixtures.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Kind codes as the attachment calls take them. Material and thermal are accepted at every tested
// index, while surface, radiation and exchange depend on the face; the solids here refuse
// resistance throughout.
enum { material = 2, surface = 3, resistance = 4, thermal = 5, radiation = 8, exchange = 10 };

struct TimeLog : TransientTimeCollector {
    std::vector<float> times;
    // Copies the value during the call, so the log does not depend on how long the caller's
    // pointer stays good.
    void reportTimePoint(PRJTransfObj*, const float* time) override { times.push_back(*time); }
};

using BoxLog = RecordingKeyPoints;

// Which face indices take the per-face kinds, per solid.
struct FaceRule {
    const char* name;
    // A function that makes the solid, not the solid itself: test parameters have to be copyable,
    // and a unique_ptr is not.
    std::unique_ptr<PRJTransfObj> (*make)();
    // The indices at which surface, radiation and exchange are refused; an empty list means that
    // they are accepted at all indices tried.
    std::vector<int> refused;
};

// Gives each solid class a plain function of the same signature, which is what FaceRule::make can
// point to.
template <class T>
std::unique_ptr<PRJTransfObj> build()
{
    return std::make_unique<T>();
}

class FaceRuleTest : public ::testing::TestWithParam<FaceRule> {};

TEST_P(FaceRuleTest, AcceptsWholeSolidKindsEverywhereAndFaceKindsWhereTheShapeHasFaces)
{
    const FaceRule& rule = GetParam();
    std::unique_ptr<PRJTransfObj> solid = rule.make();
    // The loop starts at 0, the whole solid, and runs to 9, beyond the slope at 7, so indices that
    // name no face are covered too.
    for (int face = 0; face <= 9; ++face) {
        EXPECT_TRUE(solid->acceptsAttachmentKind(material, face));
        EXPECT_TRUE(solid->acceptsAttachmentKind(thermal, face));
        // For the tetrahedron, face 3 is in the list, so radiation is refused there, while
        // material at face 3 was accepted above.
        const bool refused = std::find(rule.refused.begin(), rule.refused.end(), face) != rule.refused.end();
        for (int code : {surface, radiation, exchange})
            EXPECT_EQ(solid->acceptsAttachmentKind(code, face), !refused) << rule.name << " " << code << "@" << face;
        EXPECT_FALSE(solid->acceptsAttachmentKind(resistance, face));
        EXPECT_FALSE(solid->acceptsAttachmentKind(1, face));
    }
}

// Indices 1, 3 and 5 are the high x, y and z faces. The upright tetrahedron lacks all three and
// the prism the first two, which agrees with the entries switched off in the object sheet test.
INSTANTIATE_TEST_SUITE_P(Solids, FaceRuleTest,
                         ::testing::Values(FaceRule{"tet", &build<PRJSolidTet>, {1, 3, 5}},
                                           FaceRule{"inverted", &build<PRJSolidInvertedTet>, {}},
                                           FaceRule{"prism", &build<PRJSolidPrism>, {1, 3}},
                                           FaceRule{"plate", &build<PRJSlopingPlate>, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShapedSolidTest, TypeCodesAndDefaults)
{
    PRJSolidTet tet;
    PRJSolidInvertedTet inverted;
    PRJSolidPrism prism;
    PRJSlopingPlate plate;
    EXPECT_EQ(tet.getObjectType(), 7);
    EXPECT_EQ(inverted.getObjectType(), 8);
    EXPECT_EQ(prism.getObjectType(), 2);
    EXPECT_EQ(plate.getObjectType(), 66);
    for (const PRJTransfObj* solid : std::vector<const PRJTransfObj*>{&tet, &inverted, &prism, &plate}) {
        EXPECT_FALSE(solid->hasVolume());
        EXPECT_TRUE(solid->canResize());
        EXPECT_EQ(solid->getSolidTypeCode(), 10);
        // Equal dumps mean that none of the four classes adds text to what the base writes.
        EXPECT_EQ(dumpOf(*solid), baseDumpOf(*solid));
    }
    EXPECT_EQ(plate.getThickness(), 0.0);
    // A new plate fills the unit box even though its thickness is 0, so the thickness is kept
    // apart from the box.
    EXPECT_TRUE(nearBox(plate.getLocalBox(), 0, 1, 0, 1, 0, 1));
}

TEST(ShapedSolidTest, SolidTetHighFacesShareTheNullLevel)
{
    auto own = make<PRJRadiationP>();
    auto all = make<PRJRadiationP>();
    PRJSolidTet tet;
    // The attach succeeds although acceptsAttachmentKind refuses radiation at face 3, so callers
    // who need the rule have to ask for it first. The three missing faces share one level, hence
    // what is attached at 3 is also found at 1 and 5.
    ASSERT_TRUE(tet.attachAttribute(own.get(), 3));
    ASSERT_TRUE(tet.attachAttribute(all.get(), 0));
    for (int face : {1, 3, 5}) {
        EXPECT_EQ(tet.getAttribute(radiation, face), own.get()) << face;
        EXPECT_EQ(tet.getAttributeState(radiation, face), 1);
    }
    EXPECT_EQ(tet.getAttribute(radiation, 2), all.get());
    // State 1 marks an attribute held at the face's own level, state 2 one that is taken over from
    // face 0, the whole solid.
    EXPECT_EQ(tet.getAttributeState(radiation, 2), 2);
}

TEST(ShapedSolidTest, SlopeFaceIsAFaceOfItsOwnOnTheTetrahedra)
{
    auto slope = make<PRJSurfExchP>();
    PRJSolidInvertedTet inverted;
    ASSERT_TRUE(inverted.attachAttribute(slope.get(), 7));
    EXPECT_EQ(inverted.getAttribute(exchange, 7), slope.get());
    // The fallback runs one way only: a face without its own attribute takes that of the whole
    // solid, but an attribute on the slope is not seen at index 0.
    EXPECT_EQ(inverted.getAttribute(exchange, 0), nullptr);
    EXPECT_EQ(std::string(PRJSolidInvertedTet::faceLevelName(7)), "SlopeFace");
    EXPECT_EQ(std::string(PRJSolidTet::faceLevelName(8)), "");
}

TEST(ShapedSolidTest, PrismFaceOneAndSevenNameTheSlopeAndThreeItsOwnLevel)
{
    auto slope = make<PRJRadiationP>();
    auto nowhere = make<PRJSurfExchP>();
    PRJSolidPrism prism;
    // The prism has no high x side, and index 1 leads to the slope's level instead, so what is
    // attached at 1 is read at 7.
    ASSERT_TRUE(prism.attachAttribute(slope.get(), 1));
    EXPECT_EQ(prism.getAttribute(radiation, 7), slope.get());
    EXPECT_EQ(prism.getAttributeState(radiation, 7), 1);
    ASSERT_TRUE(prism.attachAttribute(nowhere.get(), 3));
    EXPECT_EQ(prism.getAttribute(exchange, 3), nowhere.get());
    EXPECT_EQ(prism.getAttribute(exchange, 7), nullptr);
    EXPECT_EQ(prism.getAttribute(exchange, 0), nullptr);
    // The level behind index 3 is not among those this query looks through. It answers no although
    // getAttribute still returns the attribute at 3, so the two cannot stand in for each other.
    EXPECT_FALSE(prism.hasAttributeAtAnyLevel(exchange));
    EXPECT_TRUE(prism.hasAttributeAtAnyLevel(radiation));
}

TEST(ShapedSolidTest, PlateSidesAreZHighAndZLowAndTheRestShareOneLevel)
{
    auto spare = make<PRJRadiationP>();
    auto all = make<PRJRadiationP>();
    PRJSlopingPlate plate;
    ASSERT_TRUE(plate.attachAttribute(spare.get(), 1));
    ASSERT_TRUE(plate.attachAttribute(all.get(), 0));
    // Indices 1 and 3 lead to the same level, so the attribute attached at 1 is the own attribute
    // of 3 as well.
    EXPECT_EQ(plate.getAttribute(radiation, 3), spare.get());
    EXPECT_EQ(plate.getAttributeState(radiation, 3), 1);
    // Face 5, z high, has a level of its own. Nothing is attached there, so the attribute of the
    // whole plate answers.
    EXPECT_EQ(plate.getAttribute(radiation, 5), all.get());
    // Asked by global face, index 1 gives null, although both the shared level and the whole plate
    // hold a radiation attribute.
    EXPECT_EQ(plate.getAttributeForGlobalFace(radiation, 1), nullptr);
}

TEST(ShapedSolidTest, AttributeByGlobalFace)
{
    auto slope = make<PRJSurfaceP>();
    auto low = make<PRJSurfaceP>();
    PRJSolidTet tet(qarserial(0, 0, 0, 0), CGVector(0, 0, 0), CGVector(1, 1, 1));
    ASSERT_TRUE(tet.attachAttribute(slope.get(), 7));
    ASSERT_TRUE(tet.attachAttribute(low.get(), 2));
    // Index 7, the slope, is passed on as it is and does not depend on a direction.
    EXPECT_EQ(tet.getAttributeForGlobalFace(surface, 7), slope.get());
    EXPECT_EQ(tet.getAttributeForGlobalFace(resistance, 0), nullptr);
    // Turned a half turn about z, the solid's low x face looks along +x.
    tet.rotate('z', 180.0);
    // Global face 1 now leads to local face 2, where the attribute is attached. Global face 2
    // leads to the high x side in turn, where there is nothing.
    EXPECT_EQ(tet.getAttributeForGlobalFace(surface, 1), low.get());
    EXPECT_EQ(tet.getAttributeForGlobalFace(surface, 2), nullptr);
}

TEST(ShapedSolidTest, MaterialCacheFollowsMaterialChanges)
{
    auto first = make<PRJMaterialP>();
    auto second = make<PRJMaterialP>();
    auto inherited = make<PRJMaterialP>();
    PRJSolidTet tet;
    // Asking before anything is attached gives the cache a chance to remember null, which the next
    // query would then reveal.
    EXPECT_EQ(tet.getMaterial(), nullptr);
    ASSERT_TRUE(tet.attachAttribute(first.get(), 0));
    EXPECT_EQ(tet.getMaterial(), first.get());
    // A replaced material is never handed out again, so that a deleted one
    // cannot be.
    ASSERT_TRUE(tet.attachAttribute(second.get(), 0));
    EXPECT_EQ(tet.getMaterial(), second.get());
    ASSERT_TRUE(tet.detachAttribute(material, 0));
    // setMaterial supplies a material without attaching it, here after the attached one is gone.
    // Passing null takes it back.
    tet.setMaterial(inherited.get());
    EXPECT_EQ(tet.getMaterial(), inherited.get());
    tet.setMaterial(nullptr);
    EXPECT_EQ(tet.getMaterial(), nullptr);
}

TEST(ShapedSolidTest, CloneKeepsTypeValuesAndAttachmentsUnderANewSerial)
{
    auto mat = make<PRJMaterialP>();
    PRJSolidInvertedTet source(qarserial(0, 0, 0, 0), CGVector(1, 2, 3), CGVector(2, 2, 2));
    source.setFirstValue(1.5f);
    source.setSecondValue(-2.0f);
    source.attachAttribute(mat.get(), 0);
    std::unique_ptr<PRJTransfObj> copy(source.clone());
    auto* tet = dynamic_cast<PRJSolidInvertedTet*>(copy.get());
    ASSERT_NE(tet, nullptr);
    EXPECT_FALSE(tet->hasSameSerial(source));
    EXPECT_EQ(tet->getObjectType(), 8);
    EXPECT_EQ(tet->getFirstValue(), 1.5f);
    EXPECT_EQ(tet->getSecondValue(), -2.0f);
    EXPECT_EQ(tet->getAttribute(material, 0), mat.get());
    // The clone shares the attribute and does not copy it, so source and copy count as one use
    // each.
    EXPECT_EQ(mat->getUseCount(), 2);
    EXPECT_NEAR(tet->slopePlane().getArea(), source.slopePlane().getArea(), 1e-15);
}

TEST(ShapedSolidTest, AssignmentKeepsTheTargetsShape)
{
    PRJSolidTet target;
    PRJSolidTet source(qarserial(0, 0, 0, 0), CGVector(0, 0, 0), CGVector(2, 2, 2));
    source.setFirstValue(4.0f);
    target = source;
    EXPECT_EQ(target.getObjectType(), 7);
    EXPECT_EQ(target.getFirstValue(), 4.0f);
    // The thickness belongs to the plate class alone, so assignment and clone are each checked for
    // carrying it along with the base values.
    PRJSlopingPlate plate;
    PRJSlopingPlate thick;
    thick.setThickness(0.002);
    plate = thick;
    EXPECT_EQ(plate.getThickness(), 0.002);
    std::unique_ptr<PRJTransfObj> plateCopy(thick.clone());
    EXPECT_EQ(static_cast<PRJSlopingPlate*>(plateCopy.get())->getThickness(), 0.002);
}

TEST(ShapedSolidTest, SolidTypeCodeFromMaterialAndThermalModel)
{
    struct Row {
        bool withMaterial;
        int model; // -1 none
        int code;
    };
    // Without either attribute the code is 10, and a material alone gives 11. Thermal model 1
    // gives 21 with a material but 11 without. With a material, models 0 and 4 leave 11, while
    // model 3 brings the code back to 10.
    const Row rows[] = {{false, -1, 10}, {true, -1, 11}, {false, 1, 11}, {true, 1, 21},
                        {true, 0, 11},   {true, 3, 10},  {true, 4, 11}};
    for (const Row& row : rows) {
        auto mat = make<PRJMaterialP>();
        // A model of -1 leaves this pointer null, and the guard below then skips the attach.
        std::unique_ptr<PRJThermalP> thermalAttribute(row.model >= 0 ? thermalWithModel(row.model) : nullptr);
        PRJSolidPrism prism;
        PRJSolidTet tet;
        // The code depends on the attributes and not on the shape, so both solids have to agree on
        // every row.
        for (PRJTransfObj* solid : std::vector<PRJTransfObj*>{&prism, &tet}) {
            if (row.withMaterial)
                solid->attachAttribute(mat.get(), 0);
            if (thermalAttribute)
                solid->attachAttribute(thermalAttribute.get(), 0);
            EXPECT_EQ(solid->getSolidTypeCode(), row.code) << row.withMaterial << " " << row.model;
        }
    }
}

TEST(ShapedSolidTest, ThermalSwitchingTimesComeBeforeTheBoxReport)
{
    using namespace transienttest;
    auto transient = attributeWith(0, 0, {constantRecord(0.0f, 10.0f, 1.0f), constantRecord(5.0f, 20.0f, 2.0f)});
    std::unique_ptr<PRJThermalP> thermalAttribute(thermalWithModel(0));
    thermalAttribute->setTransient(transient.get());
    PRJSolidPrism prism;
    PRJSolidTet tet;
    for (PRJTransfObj* solid : std::vector<PRJTransfObj*>{&prism, &tet}) {
        TimeLog times;
        BoxLog boxes;
        // The time collector may be null; the box is reported all the same.
        solid->visitGridConstraint(&boxes, nullptr);
        EXPECT_EQ(boxes.boxes.size(), 1u);
        solid->visitGridConstraint(&boxes, &times);
        EXPECT_TRUE(times.times.empty()); // no thermal attribute yet
        solid->attachAttribute(thermalAttribute.get(), 0);
        solid->visitGridConstraint(&boxes, &times);
        // Each record gives its first two values in turn, and the records follow in their stored
        // order without sorting: 0 and 10, then 5 and 20.
        EXPECT_EQ(times.times, (std::vector<float>{0.0f, 10.0f, 5.0f, 20.0f}));
        // Three calls gave one box each, whether times were reported or not.
        EXPECT_EQ(boxes.boxes.size(), 3u);
        solid->detachAttribute(thermal, 0);
    }
    // Breaks the link while both objects still exist, so neither is destroyed with the other
    // attached.
    thermalAttribute->setTransient(nullptr);
}

// The validity of the seven face entries (X high, X low, Y high, Y low,
// Z high, Z low, slope) of the three per-face groups of a filled sheet.
std::vector<bool> faceValidity(qardata::LocationDataSet& sheet)
{
    qardata::AttachmentDataSet& a = sheet.getAttachments();
    // Ends up with 21 flags, seven for each group, in the order surface, exchange, radiation.
    // Sheet entries count from 0, so entry 0 is face index 1 and entry 6 is the slope, index 7.
    std::vector<bool> out;
    for (qardata::FaceAttachmentProperty* g : {a.getSurfaceAttachmentGroup(), a.getSurfaceExchangeAttachmentGroup(),
                                               a.getRadiationAttachmentGroup()})
        for (unsigned face = 0; face < 7; ++face)
            out.push_back(g->isSubPropertyValid(face));
    return out;
}

TEST(ShapedSolidTest, ObjectSheetShowsTheShapesFaces)
{
    using qardata::LocationDataSet;
    struct Row {
        std::unique_ptr<PRJTransfObj> solid;
        std::vector<bool> faces; // per group
    };
    std::vector<Row> rows;
    // The flags at 0, 2 and 4 are off: the tetrahedron has no high x, y or z face.
    rows.push_back({std::make_unique<PRJSolidTet>(), {false, true, false, true, false, true, true}});
    rows.push_back({std::make_unique<PRJSolidInvertedTet>(), {true, true, true, true, true, true, true}});
    rows.push_back({std::make_unique<PRJSolidPrism>(), {false, true, false, true, true, true, true}});
    for (Row& row : rows) {
        LocationDataSet sheet(nullptr);
        row.solid->getData(&sheet);
        std::vector<bool> expected;
        // The three groups have to show the same faces, so the row's seven flags are expected
        // three times over.
        for (int g = 0; g < 3; ++g)
            expected.insert(expected.end(), row.faces.begin(), row.faces.end());
        EXPECT_EQ(faceValidity(sheet), expected) << row.solid->getObjectType();
        EXPECT_FALSE(sheet.collapse.isValid());
    }
    // A sheet of another kind only gets the common values.
    qardata::AttachmentDataSet other(nullptr);
    // For the tetrahedron and the prism this has to work without the members that only an object
    // sheet has.
    rows[0].solid->getData(&other);
    rows[2].solid->getData(&other);
}

TEST(ShapedSolidTest, WritingBackAdjustsBothSheetsOnlyWhenBothAreObjectSheets)
{
    using qardata::LocationDataSet;
    PRJSolidPrism prism;
    LocationDataSet edited(nullptr);
    LocationDataSet old(nullptr);
    qardata::DataChangeRecord record;
    prism.setData(&edited, &old, record);
    // Both sheets get the prism's faces: the missing high x face, entry 0, is off in the edited
    // sheet, and the slope, entry 6, is on in the old one.
    EXPECT_FALSE(edited.getAttachments().getRadiationAttachmentGroup()->isSubPropertyValid(0));
    EXPECT_TRUE(old.getAttachments().getRadiationAttachmentGroup()->isSubPropertyValid(6));
    // Writing back leaves the collapse entry alone, unlike getData, which switches it off.
    EXPECT_TRUE(edited.collapse.isValid());
    LocationDataSet alone(nullptr);
    qardata::AttachmentDataSet notASheet(nullptr);
    prism.setData(&alone, &notASheet, record);
    // With another kind of sheet as the old one, the edited sheet is not adjusted either, so its
    // slope entry is still off.
    EXPECT_FALSE(alone.getAttachments().getRadiationAttachmentGroup()->isSubPropertyValid(6));
}

} // namespace
