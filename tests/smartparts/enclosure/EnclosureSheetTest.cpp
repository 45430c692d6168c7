/*
 * Checks the data sheets of an enclosure and of its walls, in both directions. getData fills a
 * sheet from the record, including limits and locked fields; setData takes over the fields marked
 * as modified and puts the old values into a second sheet. Edits on the enclosure's own sheet are
 * validated at once, while edits on a wall's sheet are written into the enclosure's record and
 * wait for the next validation. Wall blocks that do not belong to the enclosure are ignored.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>
#include <vector>

#include "datasets/object/EnclosureDataSet.h"
#include "datasets/object/HoledCuboidDataSet.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/objects/DataChangeRecord.h"
#include "smartparts/GOEnclosure.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/smartparts/enclosure/EnclosureSupport.h"
#include "tests/support/NullAttributeNotifier.h"

namespace {

using namespace enclosuretest;

// Collects the bounds a sheet puts on its entries. A mode of 0 means the bound does not apply, so
// the number beside it has no meaning then.
struct Limits {
    double minimum[3];
    unsigned minimumMode[3];
    double maximum;
    unsigned maximumMode;
};

Limits limitsOf(qardata::EnclosureDataSet& sheet) {
    Limits l{};
    for (unsigned i = 0; i < 3; ++i) {
        l.minimum[i] = sheet.constructionSize.getMember(i)->getLimits().minimum;
        l.minimumMode[i] = sheet.constructionSize.getMember(i)->getLimits().minimumMode;
    }
    l.maximum = sheet.wallThickness.getLimits().maximum;
    l.maximumMode = sheet.wallThickness.getLimits().maximumMode;
    return l;
}

class EnclosureSheet : public ::testing::Test {
protected:
    NullAttributeNotifier host;
};

TEST_F(EnclosureSheet, ShowsTheRecordAndHidesWhatTheConstructionSizesReplace) {
    GOEnclosureRecord r = sized(0, 1, 2, 3, 0, 0.05);
    r.setUInt32(R::LengthUnit, 2);
    GOEnclosure part(r);
    qardata::EnclosureDataSet sheet(&host);
    part.getData(&sheet);
    EXPECT_EQ(sheet.sizeLengthUnit.getStoredValue(), 2u);
    EXPECT_EQ(sheet.constructionSize.getMember(1)->getStoredValue(), 2.0);
    EXPECT_EQ(sheet.wallThickness.getStoredValue(), 0.05);
    EXPECT_EQ(sheet.sizeDefinition.getStoredValue(), 0u);
    EXPECT_EQ(sheet.modelingLevel.getStoredValue(), 0u);
    EXPECT_FALSE(sheet.collapse.isValid());
    // The general size fields are hidden because the construction sizes take their place.
    for (unsigned i = 0; i < 3; ++i) EXPECT_FALSE(sheet.size.getMember(i)->isValid()) << i;
    // Internal sizes: only the minimum of 0, no bound on the walls.
    const Limits l = limitsOf(sheet);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.minimum[i], 0.0);
        EXPECT_EQ(l.minimumMode[i], 1u);
    }
    EXPECT_EQ(l.maximumMode, 0u);

    // Another level than thick shows as thin.
    GOEnclosure odd(sized(5, 1, 1, 1, 7));
    qardata::EnclosureDataSet other(&host);
    odd.getData(&other);
    EXPECT_EQ(other.modelingLevel.getStoredValue(), 1u);
    // The size definition follows the same pattern: the record holds 5, and the sheet shows 1.
    EXPECT_EQ(other.sizeDefinition.getStoredValue(), 1u);
}

TEST_F(EnclosureSheet, ExternalSizesBoundTheEntryAsTheChecksWill) {
    // With external sizes the walls take their room from inside. The minimum on an axis is its
    // number of walls times the thickness of 0.1: two give 0.2, one gives 0.1, none gives 0. The
    // maximum thickness is the smallest size divided by number of walls over the axes that have
    // any. For "one z wall" that is the least of 4/2, 4/2 and 1/1, so 1.0; for "no x walls" it is
    // the lesser of 2/2 and 3/2, again 1.0.
    struct Row {
        const char* what;
        double x, y, z;
        std::vector<int> absent;
        double minimum[3];
        double maximum;  // 0: none
    } rows[] = {
        {"all walls", 1, 2, 3, {}, {0.2, 0.2, 0.2}, 0.5},
        {"no x walls", 1, 2, 3, {0, 1}, {0.0, 0.2, 0.2}, 1.0},
        {"only x walls", 1, 2, 3, {2, 3, 4, 5}, {0.2, 0.0, 0.0}, 0.5},
        {"one z wall", 4, 4, 1, {5}, {0.2, 0.2, 0.1}, 1.0},
    };
    for (const Row& row : rows) {
        GOEnclosureRecord r = sized(1, row.x, row.y, row.z);
        // Walls 0 and 1 stand on the x axis, 2 and 3 on y, 4 and 5 on z.
        for (int i : row.absent) setWall(r, i, 0, 2, 0.1);
        GOEnclosure part(r);
        qardata::EnclosureDataSet sheet(&host);
        part.getData(&sheet);
        const Limits l = limitsOf(sheet);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(l.minimum[i], row.minimum[i], 1e-12) << row.what << " " << i;
            EXPECT_EQ(l.minimumMode[i], 1u) << row.what;
        }
        EXPECT_NEAR(l.maximum, row.maximum, 1e-12) << row.what;
        EXPECT_EQ(l.maximumMode, 1u) << row.what;
    }
}

TEST_F(EnclosureSheet, EditsGoIntoTheRecordAndAreValidated) {
    GOEnclosure part;
    part.setName("Case");
    qardata::EnclosureDataSet edited(&host), previous(&host);
    // The sheet was not filled from the part first. Fields marked as modified are enough for
    // setData, and the others leave the record alone.
    edited.constructionSize.getMember(0)->setModifiedValue(2.0);
    edited.wallThickness.setModifiedValue(0.2);
    edited.sizeDefinition.setModifiedValue(0);
    edited.modelingLevel.setModifiedValue(2);  // "as the enclosure" on the enclosure itself
    edited.sizeLengthUnit.setModifiedValue(4);
    qardata::DataChangeRecord change;
    part.setData(&edited, &previous, change);
    const GOEnclosureRecord& r = part.getKindRecord();
    EXPECT_EQ(r.getDouble(R::SizeX), 2.0);
    EXPECT_EQ(r.getDouble(R::Thickness), 0.2);
    EXPECT_EQ(r.getUInt32(R::SizeDefinition), 0u);
    EXPECT_EQ(r.getUInt32(R::ModelingLevel), 0u) << "stored as thick";
    EXPECT_EQ(r.getUInt32(R::LengthUnit), 4u);
    EXPECT_TRUE(change.isModelChanged());
    EXPECT_TRUE(change.isValuesChanged());
    EXPECT_EQ(part.isExpanded(), 0u);
    double before = 0.0;
    EXPECT_TRUE(previous.constructionSize.getMember(0)->getModifiedValue(before));
    EXPECT_EQ(before, 1.0);
    unsigned level = 9;
    EXPECT_TRUE(previous.modelingLevel.getModifiedValue(level));
    EXPECT_EQ(level, 1u);
    // Internal 2 x 1 x 1 with thick walls of 0.2.
    ASSERT_EQ(part.isValid(), 1u);
    // The internal size of 2 grows by one wall of 0.2 on either side, which makes 2.4.
    EXPECT_NEAR(part.getLocalBox().xmax, 2.4, 1e-12);

    // A value the checks refuse stays as entered and leaves the part invalid.
    qardata::EnclosureDataSet zero(&host), old(&host);
    zero.constructionSize.getMember(2)->setModifiedValue(0.0);
    // Has to exist before setData, because the message is sent during the validation inside that
    // call.
    MessageRecorder messages;
    qardata::DataChangeRecord again;
    part.setData(&zero, &old, again);
    EXPECT_EQ(part.getKindRecord().getDouble(R::SizeZ), 0.0);
    EXPECT_EQ(part.isValid(), 0u);
    EXPECT_TRUE(messages.has(19000, 1, 8, "Case"));

    // Numbers that are not finite are not taken at all.
    qardata::EnclosureDataSet notANumber(&host), kept(&host);
    notANumber.wallThickness.setModifiedValue(std::numeric_limits<double>::quiet_NaN());
    qardata::DataChangeRecord none;
    part.setData(&notANumber, &kept, none);
    // The thickness of 0.2 from the first edit stays, and since nothing was taken over, no model
    // change is recorded.
    EXPECT_EQ(part.getKindRecord().getDouble(R::Thickness), 0.2);
    EXPECT_FALSE(none.isModelChanged());
}

TEST_F(EnclosureSheet, RadiationForAllFacesIsShownAsTheWholeEnclosures) {
    const PRJRadiationP::Record record;
    PRJRadiationP all(record), one(record);
    GOEnclosure part;
    part.attachAttribute(&all, 0);
    // Index 0 stands for the whole enclosure and the faces follow from 1, so index 3 belongs to
    // panel 2.
    part.attachAttribute(&one, 3);
    ASSERT_EQ(part.getAttributeState(8, 3), 1);
    qardata::EnclosureDataSet sheet(&host);
    // Filling the sheet is more than a read here: it releases the face's own attribute. The state
    // goes from 1, an attribute of its own, to 2, one taken from the whole enclosure.
    part.getData(&sheet);
    // The face of its own gives way: the whole enclosure carries one.
    EXPECT_EQ(part.getAttribute(8, 3), &all);
    EXPECT_EQ(part.getAttributeState(8, 3), 2);
    ASSERT_EQ(part.expand(), 1);
    EXPECT_EQ(part.getPanel(2)->getAttribute(8, 0), &all);
    part.detachAttribute(8, 0);
    // A count of 0 shows that the replaced attribute was really let go and not just covered by the
    // other one.
    EXPECT_EQ(one.getUseCount(), 0u);
}

// ---- The walls' sheets ----

TEST_F(EnclosureSheet, AWallsSheetShowsItsBlockAndLocksTheLastWall) {
    GOEnclosureRecord r = GOEnclosureRecord::defaults();
    // Wall 1 is made thick with a thickness of its own, which is why its sheet shows 0.3 and
    // leaves the field enabled.
    setWall(r, 1, 1, 0, 0.3);
    GOEnclosure part(r);
    qardata::HoledCuboidDataSet sheet(&host);
    part.getPanel(1)->getData(&sheet);
    EXPECT_TRUE(sheet.sideExists.getStoredValue());
    EXPECT_EQ(sheet.wallThickness.getStoredValue(), 0.3);
    EXPECT_EQ(sheet.modelingLevel.getStoredValue(), 0u);
    EXPECT_EQ(sheet.getSubItemIndex(), 1);
    EXPECT_EQ(sheet.sideExists.getEnabledState(), 0u);
    EXPECT_TRUE(sheet.wallThickness.isEnabled());

    // Two present walls: neither locked. One: locked.
    struct Row {
        int present;
        unsigned state;
    } rows[] = {{2, 0}, {1, 1}};
    for (const Row& row : rows) {
        GOEnclosureRecord few = GOEnclosureRecord::defaults();
        // Removes the walls from index present upwards, so wall 0 remains in both rows and wall 5
        // is missing in both.
        for (int i = row.present; i < 6; ++i) setWall(few, i, 0, 2, 0.1);
        GOEnclosure box(few);
        qardata::HoledCuboidDataSet wall(&host);
        box.getPanel(0)->getData(&wall);
        // State 1 locks the switch. An enclosure must keep at least one wall, so the last one
        // cannot be switched off from its sheet.
        EXPECT_EQ(wall.sideExists.getEnabledState(), row.state) << row.present;
        EXPECT_FALSE(wall.wallThickness.isEnabled()) << "the enclosure's thickness applies";
        qardata::HoledCuboidDataSet absent(&host);
        box.getPanel(5)->getData(&absent);
        EXPECT_FALSE(absent.sideExists.getStoredValue());
        EXPECT_FALSE(absent.modelingLevel.isEnabled());
    }
}

TEST_F(EnclosureSheet, SwitchingAWallOffRebuildsWithoutIt) {
    GOEnclosure part;
    ASSERT_EQ(childrenOf(part).size(), 6u);
    GOBlockWithHoles* lowZ = part.getPanel(4);
    qardata::HoledCuboidDataSet edited(&host), previous(&host);
    edited.sideExists.setModifiedValue(false);
    qardata::DataChangeRecord change;
    lowZ->setData(&edited, &previous, change);
    for (std::size_t flag : {0u, 2u, 3u, 5u}) EXPECT_TRUE(change.isFlagSet(flag)) << flag;
    EXPECT_FALSE(change.isFlagSet(16));
    EXPECT_EQ(part.isExpanded(), 0u);
    const std::vector<std::string> names = namesOf(childrenOf(part));
    EXPECT_EQ(names, (std::vector<std::string>{"Wall (Low X)", "Wall (High X)", "Wall (Low Y)", "Wall (High Y)",
                                               "Wall (High Z)"}));
    // A wall that is switched off is left out of the children but still belongs to the enclosure,
    // so its sheet can switch it on again.
    EXPECT_EQ(lowZ->getParent(), &part);
    bool before = false;
    EXPECT_TRUE(previous.sideExists.getModifiedValue(before));
    EXPECT_TRUE(before);
}

TEST_F(EnclosureSheet, AWallsUnitIsTheWholeEnclosuresAndLevelsAreStoredAsChosen) {
    GOEnclosure part;
    qardata::HoledCuboidDataSet edited(&host), previous(&host);
    // The unit is entered on wall 3 but lands in the enclosure's record, so the sheets of all six
    // walls show it afterwards.
    edited.sizeLengthUnit.setModifiedValue(3);
    edited.modelingLevel.setModifiedValue(0);
    // Sent together with a valid level and unit, to show that a refused number does not hold up
    // the other fields of the same edit.
    edited.wallThickness.setModifiedValue(std::numeric_limits<double>::infinity());
    qardata::DataChangeRecord change;
    part.getPanel(3)->setData(&edited, &previous, change);
    EXPECT_TRUE(change.isValuesChanged());
    EXPECT_EQ(part.getKindRecord().getUInt32(R::LengthUnit), 3u);
    EXPECT_EQ(part.getWallBlock(3).level, 0u);
    EXPECT_EQ(part.getWallBlock(3).thickness, 0.1) << "a thickness of no number is not taken";
    for (int i = 0; i < 6; ++i) {
        qardata::HoledCuboidDataSet sheet(&host);
        part.getPanel(i)->getData(&sheet);
        EXPECT_EQ(sheet.sizeLengthUnit.getStoredValue(), 3u) << i;
    }
    // Not validated on the way: a thick wall of no thickness is taken as it
    // is and the part still counts as valid until it is checked again.
    qardata::HoledCuboidDataSet zero(&host), old(&host);
    zero.wallThickness.setModifiedValue(0.0);
    qardata::DataChangeRecord again;
    part.getPanel(3)->setData(&zero, &old, again);
    EXPECT_EQ(part.getWallBlock(3).thickness, 0.0);
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_EQ(part.validate(), 0u);
}

TEST_F(EnclosureSheet, ABlockThatIsNoWallIsLeftAlone) {
    GOEnclosure part;
    // Not one of the part's own panels, so there is no wall index for it. The sheet then reports
    // -1.
    GOBlockWithHoles stranger;
    qardata::HoledCuboidDataSet sheet(&host), edited(&host), previous(&host);
    part.fillWallData(&stranger, sheet);
    EXPECT_EQ(sheet.getSubItemIndex(), -1);
    edited.sideExists.setModifiedValue(false);
    qardata::DataChangeRecord change;
    part.applyWallData(&stranger, edited, previous, change);
    EXPECT_FALSE(change.isModelChanged());
    EXPECT_EQ(part.countPrimitives(), 6u);
    // Still expanded, so the ignored edit has not even caused a rebuild.
    EXPECT_EQ(part.isExpanded(), 1u);
}

} // namespace
