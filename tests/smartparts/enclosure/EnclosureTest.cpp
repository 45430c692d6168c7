/*
 * Checks the enclosure part from construction to resizing. A record enters through a constructor
 * or setFromRecord, is validated, and expand() then makes the present walls the children; refused
 * data gives no children and an empty box. The six walls are held by value and numbered low x,
 * high x, low y, high y, low z, high z, so index / 2 is the axis and index % 2 the side. Many
 * expectations compute with that order. Other tests follow the same walls through copies, removal,
 * attributes, conversion to an assembly and new sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GOEnclosure.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/smartparts/enclosure/EnclosureSupport.h"

namespace {

using namespace enclosuretest;

// At namespace scope these constants can be used in the table's lambdas without a capture, which a
// conversion to a plain function pointer would not allow.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The index must be 0 to 5, since getPanel returns null outside that range and the result is
// dereferenced here.
GOBlockWithHoles& wallOf(GOEnclosure& part, int i) { return *part.getPanel(i); }

// The tolerance is absolute because bounds such as 1.2 - 0.1 carry rounding. EXPECT rather than
// ASSERT lets one call report each bound that is off, and the text tells which box it was.
void expectBox(const QARDoubleBox& box, CGVector low, CGVector high, const std::string& what) {
    EXPECT_NEAR(box.xmin, low.x, 1e-12) << what;
    EXPECT_NEAR(box.ymin, low.y, 1e-12) << what;
    EXPECT_NEAR(box.zmin, low.z, 1e-12) << what;
    EXPECT_NEAR(box.xmax, high.x, 1e-12) << what;
    EXPECT_NEAR(box.ymax, high.y, 1e-12) << what;
    EXPECT_NEAR(box.zmax, high.z, 1e-12) << what;
}

// ---- Construction, walls and expansion ----

TEST(Enclosure, DefaultIsSixThinPlatesOnTheFacesOfAUnitBox) {
    GOEnclosure part;
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_EQ(part.getObjectType(), 26);
    EXPECT_TRUE(part.hasVolume() && part.canBuildAssembly() && part.canResize());
    expectBox(part.getLocalBox(), {0, 0, 0}, {1, 1, 1}, "local box");
    // No expand() is called first: walking the children of a default part already gives the six
    // walls.
    const std::vector<PRJTransfObj*> walls = childrenOf(part);
    EXPECT_EQ(namesOf(walls), (std::vector<std::string>{"Wall (Low X)", "Wall (High X)", "Wall (Low Y)",
                                                        "Wall (High Y)", "Wall (Low Z)", "Wall (High Z)"}));
    // One size per axis, shared by the low and the high wall. For wall 3, i / 2 = 1 picks {1, 0.1,
    // 1}, the odd index means collapsed to 3, and the hole direction is 1 + 1 = 2.
    const CGVector sizes[3] = {{0.1, 1, 1}, {1, 0.1, 1}, {1, 1, 0.1}};
    for (int i = 0; i < GOEnclosure::panelCount; ++i) {
        GOBlockWithHoles& wall = wallOf(part, i);
        // The children are the panels themselves and not copies, in index order. A pointer that
        // differs ends the test, as the later checks would speak of another wall.
        ASSERT_EQ(walls[static_cast<std::size_t>(i)], &wall);
        EXPECT_EQ(wall.getParent(), &part);
        const CGVector s = wall.getBlockSize();
        EXPECT_NEAR(s.x, sizes[i / 2].x, 1e-12) << i;
        EXPECT_NEAR(s.y, sizes[i / 2].y, 1e-12) << i;
        EXPECT_NEAR(s.z, sizes[i / 2].z, 1e-12) << i;
        EXPECT_EQ(wall.isCollapsed(), 1u) << i;
        EXPECT_EQ(wall.getCollapsedTo(), i % 2 ? 3 : 1) << i;
        EXPECT_EQ(wall.getHoleDirection(), static_cast<std::uint32_t>(i / 2 + 1)) << i;
    }
    // The thin walls lie on the outer faces: High X at x = 1, Low Y at y = 0.
    expectBox(wallOf(part, 1).getParentBox(), {0.9, 0, 0}, {1, 1, 1}, "High X block");
    // The parent box keeps the full 0.1 block even for a collapsed wall. The plate shows only when
    // the local box is carried through the wall's transform, and there it has no extent in x.
    expectBox(wallOf(part, 1).getLocalBox().transformed(wallOf(part, 1).getRelativeTransform()), {1, 0, 0},
              {1, 1, 1}, "High X plate");
    EXPECT_EQ(part.countPrimitives(), 6u);
}

TEST(Enclosure, InternalSizesAddTheRoomOfThickWallsOnly) {
    // With size definition 0 the sizes are the inner room. Thick walls add 0.1 on both sides, 1 +
    // 0.1 + 0.1 = 1.2, while thin ones add nothing and the extent stays 1.0.
    struct Row {
        std::uint32_t level;
        double extent;
    } rows[] = {{0, 1.2}, {1, 1.0}};
    for (const Row& row : rows) {
        GOEnclosure part(sized(0, 1, 1, 1, row.level));
        ASSERT_EQ(part.isValid(), 1u);
        const double e = row.extent;
        expectBox(part.getLocalBox(), {0, 0, 0}, {e, e, e}, "local box");
        ASSERT_EQ(part.expand(), 1);
        expectBox(wallOf(part, 0).getParentBox(), {0, 0, 0}, {0.1, e, e}, "Low X");
        // The high wall ends at the outer extent: 1.1 to 1.2 when thick, 0.9 to 1.0 when thin. A
        // thin block therefore reaches into the inner room, although its plate does not.
        expectBox(wallOf(part, 1).getParentBox(), {e - 0.1, 0, 0}, {e, e, e}, "High X");
        expectBox(wallOf(part, 5).getParentBox(), {0, 0, e - 0.1}, {e, e, e}, "High Z");
        // The level doubles as the expected flag, which works because the rows hold just 0 for
        // thick and 1 for thin.
        EXPECT_EQ(wallOf(part, 0).isCollapsed(), row.level) << "thick walls are not collapsed";
    }
}

TEST(Enclosure, AnAbsentWallIsNoChildButStillKnowsItsEnclosure) {
    GOEnclosureRecord r = GOEnclosureRecord::defaults();
    setWall(r, 4, 0, 2, 0.1);
    GOEnclosure part(r);
    ASSERT_EQ(part.expand(), 1);
    EXPECT_EQ(childrenOf(part).size(), 5u);
    EXPECT_EQ(part.countPrimitives(), 5u);
    EXPECT_EQ(part.getChildCount(), 5u);
    EXPECT_FALSE(part.isWallPresent(part.getPanel(4)));
    EXPECT_TRUE(part.isWallPresent(part.getPanel(5)));
    // Absence only takes the wall out of the child list and the counts. The panel object still
    // exists inside the enclosure, so its parent link must hold for code that starts from the
    // wall.
    EXPECT_EQ(part.getPanel(4)->getParent(), &part);
    EXPECT_EQ(part.getPanel(4)->isEnclosureWall(), 1u);
    GOBlockWithHoles stranger;
    EXPECT_FALSE(part.isWallPresent(&stranger));
    EXPECT_FALSE(part.isWallPresent(nullptr));
    EnclosureWallRecord block;
    // The start value of -1 proves that the call writes the index even when it fails. The 6 it
    // then gives is one past the last wall and must not be used to reach a panel.
    int index = -1;
    EXPECT_FALSE(part.wallBlockOf(&stranger, block, index));
    EXPECT_EQ(index, 6);
    EXPECT_TRUE(part.wallBlockOf(part.getPanel(4), block, index));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(block.present, 0u);
}

TEST(Enclosure, WallIndicesAndSerials) {
    EXPECT_EQ(GOEnclosure::wallIndex(3), 3);
    // An index out of range folds to 0, and so does an unknown serial below. A result of 0 thus
    // cannot tell the Low X wall from no wall at all; getPanel, by contrast, answers null for a
    // bad index.
    EXPECT_EQ(GOEnclosure::wallIndex(7), 0);
    EXPECT_EQ(GOEnclosure::wallIndex(-1), 0);
    GOEnclosure part;
    EXPECT_EQ(part.wallIndexOfSerial(exchangeSerialOf(*part.getPanel(3))), 3);
    EXPECT_EQ(part.wallIndexOfSerial(exchangeSerialOf(part)), 0);
    std::vector<GOBlockWithHoles*> walls;
    part.appendWalls(walls);
    ASSERT_EQ(walls.size(), 6u);
    EXPECT_EQ(walls[5], part.getPanel(5));
    EXPECT_EQ(part.getPanel(6), nullptr);
    EXPECT_EQ(part.getPanel(-1), nullptr);
}

// ---- Checks ----

TEST(Enclosure, ValidationReportsTheFirstFailureWithTheName) {
    // Messages 6 to 8 stand for the x, y and z size, 9 for the common thickness, 10 + i for wall
    // i, 16 for no present wall and 17 to 19 for the axis whose walls leave no room. Wall 3 thus
    // gives 13. Each edit works on a fresh default record, so the rows do not influence one
    // another.
    struct Row {
        const char* what;
        void (*edit)(GOEnclosureRecord&);
        int message;  // 0: valid
    } rows[] = {
        {"defaults", [](GOEnclosureRecord&) {}, 0},
        {"size x zero", [](GOEnclosureRecord& r) { r.setDouble(R::SizeX, 0.0); }, 6},
        {"size y negative", [](GOEnclosureRecord& r) { r.setDouble(R::SizeY, -1.0); }, 7},
        {"size z NaN", [](GOEnclosureRecord& r) { r.setDouble(R::SizeZ, nan); }, 8},
        {"size z infinite", [](GOEnclosureRecord& r) { r.setDouble(R::SizeZ, inf); }, 8},
        {"size x tiny", [](GOEnclosureRecord& r) { r.setDouble(R::SizeX, 1e-15); }, 6},
        {"thickness zero", [](GOEnclosureRecord& r) { r.setDouble(R::Thickness, 0.0); }, 9},
        {"thickness NaN", [](GOEnclosureRecord& r) { r.setDouble(R::Thickness, nan); }, 9},
        {"thick wall 3 of no thickness", [](GOEnclosureRecord& r) { setWall(r, 3, 1, 0, 0.0); }, 13},
        {"thin wall 5 negative", [](GOEnclosureRecord& r) { setWall(r, 5, 1, 1, -0.1); }, 15},
        {"wall 0 NaN", [](GOEnclosureRecord& r) { setWall(r, 0, 1, 0, nan); }, 10},
        {"enclosure-set wall of no own thickness", [](GOEnclosureRecord& r) { setWall(r, 2, 1, 2, 0.0); }, 0},
        {"absent wall of no thickness", [](GOEnclosureRecord& r) { setWall(r, 2, 0, 0, 0.0); }, 0},
        {"no wall",
         [](GOEnclosureRecord& r) {
             for (int i = 0; i < 6; ++i) setWall(r, i, 0, 2, 0.1);
         },
         16},
        {"x walls fill the size",
         [](GOEnclosureRecord& r) {
             // Walls that exactly fill the size are refused too: 0.5 + 0.5 leaves nothing of 1.0.
             setWall(r, 0, 1, 0, 0.5);
             setWall(r, 1, 1, 0, 0.5);
         },
         17},
        {"x walls just fit",
         [](GOEnclosureRecord& r) {
             // Here 0.49 + 0.49 = 0.98 leaves 0.02 of room, and that is enough.
             setWall(r, 0, 1, 0, 0.49);
             setWall(r, 1, 1, 0, 0.49);
         },
         0},
        {"thin y walls count too", [](GOEnclosureRecord& r) { r.setDouble(R::SizeY, 0.2); }, 18},
        {"z walls too thick", [](GOEnclosureRecord& r) { setWall(r, 5, 1, 1, 0.95); }, 19},
        {"an absent wall takes no room",
         [](GOEnclosureRecord& r) {
             // Counted in, the absent wall's 0.1 would bring the sum to 1.0 and the row would fail
             // with 17. Only the 0.9 is measured.
             setWall(r, 0, 0, 0, 0.1);
             setWall(r, 1, 1, 0, 0.9);
         },
         0},
        {"internal sizes are not measured against the walls",
         [](GOEnclosureRecord& r) {
             r.setUInt32(R::SizeDefinition, 0);
             // A wall of 5.0 is fine around an inner size of 1, because the walls are added
             // outside the sizes.
             setWall(r, 1, 1, 0, 5.0);
         },
         0},
    };
    for (const Row& row : rows) {
        GOEnclosureRecord r = GOEnclosureRecord::defaults();
        row.edit(r);
        // The recorder has to exist before the record is set, since the message is raised during
        // that call.
        MessageRecorder messages;
        GOEnclosure part;
        // The message carries the part's name, so the name must be given before the record.
        part.setName("Case");
        // A return of 0 does not mean the record was dropped: the bad data is in the part, which
        // is why isValid() turns 0. Bytes that are too short, tested further down, leave the old
        // data in place instead.
        EXPECT_EQ(part.setFromRecord(r), row.message == 0 ? 1 : 0) << row.what;
        EXPECT_EQ(part.isValid(), row.message == 0 ? 1u : 0u) << row.what;
        if (row.message == 0) {
            EXPECT_TRUE(messages.entries.empty()) << row.what;
            continue;
        }
        ASSERT_EQ(messages.entries.size(), 1u) << row.what;
        EXPECT_EQ(messages.entries[0], (MessageRecorder::Entry{19000, 1, row.message, "Case"})) << row.what;
        // An invalid enclosure builds nothing and has no box.
        EXPECT_EQ(part.expand(), 0) << row.what;
        EXPECT_EQ(part.countPrimitives(), 0u) << row.what;
        EXPECT_TRUE(childrenOf(part).empty()) << row.what;
        const QARDoubleBox box = part.getLocalBox();
        EXPECT_EQ(box.xmax - box.xmin, 0.0) << row.what;
    }
}

TEST(Enclosure, ProblemListNamesEveryFaultAndCountsBothWallsOfAnAxis) {
    GOEnclosureRecord r = GOEnclosureRecord::defaults();
    // The list uses numbers of its own: 1 to 3 for the sizes, 4 for the thickness, 5 + i for wall
    // i, 11 for no present wall, 12 to 14 for the axes. Here x gives 12, as 0.1 + 0.9 fills 1.0
    // once the absent wall counts, and y gives both 2 and 13, as its walls cannot fit a size of 0.
    r.setDouble(R::SizeY, 0.0);
    setWall(r, 0, 0, 0, 0.1);  // absent, yet counted by the list
    setWall(r, 1, 1, 0, 0.9);
    GOEnclosure part(r);
    ASSERT_EQ(part.isValid(), 0u);
    EXPECT_EQ(problemsOf(part), (std::vector<std::uint32_t>{2, 12, 13}));
    // A short list gets what fits; the count is the whole.
    std::vector<std::uint32_t> two(2, 0);
    EXPECT_EQ(part.checkData(two), 3);
    // Entry 0 is left alone, so a list of two has room for one number, the lowest.
    EXPECT_EQ(two, (std::vector<std::uint32_t>{0, 2}));
    std::vector<std::uint32_t> none;
    EXPECT_EQ(part.checkData(none), 3);

    GOEnclosureRecord bad = sized(1, -1, nan, 0, 1, 0);
    for (int i = 0; i < 6; ++i) setWall(bad, i, 0, 0, 0.5);
    GOEnclosure worst(bad);
    // Walls of 1 in all fit no size here; a size of no number is reported
    // as such, not measured.
    EXPECT_EQ(problemsOf(worst), (std::vector<std::uint32_t>{1, 2, 3, 4, 11, 12, 14}));
    // One present wall takes 11 off the list, but its thickness of 0 brings in 5 + 2 = 7. The x
    // and z walls stay too thick for sizes of -1 and 0, and y is still not measured.
    setWall(bad, 2, 1, 1, 0);
    worst.setFromRecord(bad);
    EXPECT_EQ(problemsOf(worst), (std::vector<std::uint32_t>{1, 2, 3, 4, 7, 12, 14}));

    GOEnclosure fine;
    // The odd fill value shows that no entry is written when nothing is wrong, not even entry 0.
    std::vector<std::uint32_t> untouched(15, 99);
    EXPECT_EQ(fine.checkData(untouched), 0);
    EXPECT_EQ(untouched, std::vector<std::uint32_t>(15, 99));
}

TEST(Enclosure, WordsOutsideTheirTablesReadAsTheSheetsShowThem) {
    // Each word here lies outside its table. Any present word but 0 means present, and wall level
    // 8 is neither thick nor set by the enclosure, so the wall is thin with its own 0.2. Being
    // thin, it takes no room, hence an effective thickness of 0.
    GOEnclosureRecord r = sized(7, 1, 1, 1, 9);
    setWall(r, 0, 5, 8, 0.2);  // present, thin
    GOEnclosure part(r);
    ASSERT_EQ(part.isValid(), 1u);
    EXPECT_TRUE(part.isWallPresent(part.getPanel(0)));
    const EnclosureWallRecord block = part.getWallBlock(0);
    EXPECT_TRUE(part.isWallThin(block));
    EXPECT_EQ(part.nominalWallThickness(block), 0.2);
    EXPECT_EQ(part.effectiveWallThickness(block), 0.0);
    // Any size definition but 0 is external: the extents are the sizes.
    expectBox(part.getLocalBox(), {0, 0, 0}, {1, 1, 1}, "external");
    ASSERT_EQ(part.expand(), 1);
    EXPECT_EQ(part.getPanel(0)->isCollapsed(), 1u);
}

// ---- Records ----

TEST(Enclosure, RecordCarriesTheDataAndRefreshedIdentities) {
    GOEnclosureRecord r = sized(0, 2, 3, 4, 0, 0.25);
    r.setUInt32(R::LengthUnit, 3);
    r.setUInt32(R::Reserved, 0xABCD);
    r.setUInt32(R::wallAt(2) + R::WallReserved, 77);
    // This stored name must give way: getRecord writes the live names and serials over the stored
    // ones, while plain data such as the unit and the reserved words goes through unchanged.
    r.setText(R::Name, R::nameSize, "Stored name");
    GOEnclosure part(r);
    part.setName("Cabinet");
    part.getPanel(2)->setName("Front");
    GOEnclosureRecord out;
    part.getRecord(out);
    EXPECT_EQ(out.getDouble(R::SizeY), 3.0);
    EXPECT_EQ(out.getUInt32(R::LengthUnit), 3u);
    EXPECT_EQ(out.getUInt32(R::Reserved), 0xABCDu);
    EXPECT_EQ(out.getUInt32(R::wallAt(2) + R::WallReserved), 77u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data() + R::Name)), "Cabinet");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data() + R::wallAt(2) + R::WallName)), "Front");
    EXPECT_EQ(identitybytes::read(out.data()).serial, exchangeSerialOf(part));
    EXPECT_EQ(identitybytes::read(out.data() + R::wallAt(5) + R::WallSerial).serial,
              exchangeSerialOf(*part.getPanel(5)));

    // The stored wall serials come back on a new enclosure; setFromRecord
    // stores them without applying them.
    GOEnclosure again(out);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(again.getPanel(i)->hasSerial(exchangeSerialOf(*part.getPanel(i)))) << i;
    // The constructor takes the wall serials from the record but not the wall names, so the wall
    // called Front in the record has its standard name again.
    EXPECT_EQ(again.getPanel(2)->getName(), std::string("Wall (Low Y)"));
    GOEnclosure other;
    other.setFromRecord(out);
    EXPECT_FALSE(other.getPanel(0)->hasSerial(exchangeSerialOf(*part.getPanel(0))));

    KindRecord kind;
    part.getRecord(kind);
    EXPECT_EQ(kind.getDouble(R::SizeZ), 4.0);
    // The kind record is longer than the enclosure's data, and the first word past that data must
    // be zero and not left over.
    EXPECT_EQ(kind.getUInt32(GOEnclosureRecord::size), 0u);
    GOEnclosure fromKind(PRJTransfObjRecord(), kind);
    EXPECT_EQ(fromKind.getKindRecord().getDouble(R::SizeX), 2.0);
}

TEST(Enclosure, RepeatedStoredSerialsAreNotTaken) {
    GOEnclosure source;
    GOEnclosureRecord r;
    source.getRecord(r);
    // Wall 3 repeats wall 1, wall 4 the enclosure's own serial.
    std::memcpy(r.data() + R::wallAt(3) + R::WallSerial, r.data() + R::wallAt(1) + R::WallSerial, 16);
    std::memcpy(r.data() + R::wallAt(4) + R::WallSerial, r.data(), 16);
    PRJTransfObjRecord geometry;
    // Both records begin with the enclosure's own serial. The copy has to take it on, or wall 4
    // would not repeat anything; the ASSERT below makes sure of that.
    std::memcpy(geometry.data(), r.data(), 16);
    GOEnclosure copy(geometry, r);
    ASSERT_TRUE(copy.hasSerial(exchangeSerialOf(source)));
    EXPECT_TRUE(copy.getPanel(1)->hasSerial(exchangeSerialOf(*source.getPanel(1))));
    // The first holder of a serial, wall 1, gets it. Later repeats are passed over, so no two
    // objects of the tree can be found under one serial.
    EXPECT_FALSE(copy.getPanel(3)->hasSerial(exchangeSerialOf(*source.getPanel(1))));
    EXPECT_FALSE(copy.getPanel(4)->hasSerial(exchangeSerialOf(source)));
    EXPECT_EQ(copy.countPrimitives(), 6u);
}

TEST(Enclosure, ShortOrMissingBytesAreRefused) {
    GOEnclosure part;
    GOEnclosureRecord r = sized(1, 5, 5, 5);
    // One byte less than the record is enough for a refusal, and a refused call must change
    // neither the sizes nor the expanded state. Only the accepted record below clears that state.
    EXPECT_EQ(part.setFromRecord(r.data(), GOEnclosureRecord::size - 1), 0);
    EXPECT_EQ(part.setFromRecord(nullptr, GOEnclosureRecord::size), 0);
    EXPECT_EQ(part.getKindRecord().getDouble(R::SizeX), 1.0);
    EXPECT_EQ(part.isExpanded(), 1u);
    EXPECT_EQ(part.setFromRecord(r.data(), GOEnclosureRecord::size), 1);
    EXPECT_EQ(part.isExpanded(), 0u);
    EXPECT_EQ(part.getKindRecord().getDouble(R::SizeX), 5.0);
}

TEST(Enclosure, NamesWithoutTheirEndAreReadWithinTheirField) {
    GOEnclosureRecord r = GOEnclosureRecord::defaults();
    // The fill leaves no closing zero in any name field, so a reader that looked for one would run
    // on into the fields behind it.
    std::memset(r.data() + R::Name, 'E', R::nameSize);
    for (int i = 0; i < 6; ++i) std::memset(r.data() + R::wallAt(i) + R::WallName, 'W', R::nameSize);
    GOEnclosure part(r);
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_EQ(std::string(part.getWallBlock(5).name), std::string(32, 'W'));
    EXPECT_EQ(part.getPanel(5)->getName(), std::string("Wall (High Z)"));
    GOEnclosureRecord out;
    part.getRecord(out);
    EXPECT_EQ(out.getUInt32(R::SizeDefinition), 1u);
    // The name written back is the wall's live one, which is shorter than the field, so the last
    // byte is zero again.
    EXPECT_EQ(out.data()[R::wallAt(5) + R::WallName + R::nameSize - 1], 0);
}

// ---- Copies and lifetime ----

TEST(Enclosure, CopiesCloneTheWallsAndNeverDeleteThem) {
    // Held by pointer so that the original can be destroyed further down while a target assigned
    // from it lives on.
    auto original = std::make_unique<GOEnclosure>();
    addHole(*original->getPanel(2), "Vent");
    ASSERT_EQ(original->expand(), 1);

    // A copy of an expanded part starts unexpanded. Its walls are its own objects, hole included,
    // and point to the copy as parent; a link kept from the original would dangle once that is
    // gone.
    GOEnclosure copy(*original);
    EXPECT_EQ(copy.isValid(), 1u);
    EXPECT_EQ(copy.isExpanded(), 0u);
    EXPECT_EQ(copy.getPanel(2)->getParent(), &copy);
    EXPECT_EQ(copy.getPanel(2)->getMemberCount(), 1u);

    std::unique_ptr<PRJTransfObj> cloned(original->clone());
    auto* twin = dynamic_cast<GOEnclosure*>(cloned.get());
    ASSERT_NE(twin, nullptr);
    // A clone gets new serials for itself and its walls, because both trees may be searched by
    // serial side by side.
    EXPECT_FALSE(twin->hasSerial(exchangeSerialOf(*original)));
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(twin->getPanel(i)->hasSerial(exchangeSerialOf(*original->getPanel(i)))) << i;
        EXPECT_EQ(twin->getPanel(i)->getParent(), twin) << i;
    }
    ASSERT_EQ(twin->expand(), 1);
    EXPECT_EQ(childrenOf(*twin).size(), 6u);

    // Assignment over an expanded enclosure, then destruction of both while
    // expanded: the walls held by value never reach the base's deletion.
    GOEnclosure target(sized(0, 2, 2, 2, 0));
    ASSERT_EQ(target.expand(), 1);
    target = *original;
    EXPECT_EQ(target.getKindRecord().getUInt32(R::SizeDefinition), 1u);
    EXPECT_TRUE(childrenOf(target).size() == 6u);
    // Self-assignment must not lose the walls; the parent check at the end comes after it and
    // after the original's end.
    target = target;
    original.reset();
    EXPECT_EQ(target.getPanel(2)->getParent(), &target);
}

TEST(Enclosure, DumpWritesThePresentWalls) {
    GOEnclosure part;
    std::ostringstream out;
    part.dump(out);
    EXPECT_NE(out.str().find("Wall (High Z)"), std::string::npos);
    GOEnclosure invalid(sized(1, 0, 1, 1));
    std::ostringstream bad;
    invalid.dump(bad);
    // Invalid data ends the dump after this one line, with no walls listed.
    EXPECT_EQ(bad.str(), "GOGenericObject Inconsistent\n");
}

// ---- Tree ----

TEST(Enclosure, RemovalGivesUpHolesButNeverAWall) {
    GOEnclosureRecord r = GOEnclosureRecord::defaults();
    // Wall 0 is made absent to show that removal searches its holes too, although the wall is no
    // child.
    setWall(r, 0, 0, 2, 0.1);
    GOEnclosure part(r);
    PRJHole* hidden = addHole(*part.getPanel(0), "In absent wall");
    PRJHole* shown = addHole(*part.getPanel(3), "In present wall");
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(part.expand(), 1);
    EXPECT_EQ(part.findChildBySerial(exchangeSerialOf(*shown)), shown);
    EXPECT_EQ(part.findChildBySerial(exchangeSerialOf(*part.getPanel(2))), part.getPanel(2));

    // The enclosure holds its walls by value, so handing one out would let a caller delete part of
    // the enclosure. The answer is null for the absent wall as well.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(part.removeChild(exchangeSerialOf(*part.getPanel(i))), nullptr) << i;
    EXPECT_EQ(childrenOf(part).size(), 5u);

    // A removed hole belongs to the caller, hence the unique_ptr. Its wall must have let go of it,
    // or it would be deleted twice.
    std::unique_ptr<PRJTransfObj> taken(part.removeChild(exchangeSerialOf(*shown)));
    EXPECT_EQ(taken.get(), shown);
    EXPECT_EQ(part.getPanel(3)->getMemberCount(), 0u);
    std::unique_ptr<PRJTransfObj> alsoTaken(part.removeChild(exchangeSerialOf(*hidden)));
    EXPECT_EQ(alsoTaken.get(), hidden);
    EXPECT_EQ(part.removeChild(qarserial(12345, 1, 2, 3)), nullptr);
}

// Counts the two kinds of visit apart. The using line keeps the base's other overloads visible,
// which the two overrides would otherwise hide.
class EnclosureVisits : public QARVisitor {
public:
    using QARVisitor::visit;
    void visit(GOEnclosure*) override { ++enclosures; }
    void visit(GOBlockWithHoles*) override { ++walls; }
    int enclosures = 0;
    int walls = 0;
};

TEST(Enclosure, AcceptHandsTheVisitorTheEnclosureOnly) {
    GOEnclosure part;
    EnclosureVisits visitor;
    part.accept(visitor);
    EXPECT_EQ(visitor.enclosures, 1);
    EXPECT_EQ(visitor.walls, 0);
}

// ---- Attributes ----

TEST(Enclosure, TakesFourAttributeKindsAtAnyFace) {
    GOEnclosure part;
    // Face 7 lies beyond the six walls and is still accepted, so the kind alone decides.
    for (int face : {0, 3, 7}) {
        for (int kind : {2, 5, 8, 10}) EXPECT_TRUE(part.acceptsAttachmentKind(kind, face)) << kind;
        for (int kind : {3, 9, 11, 64, 100}) EXPECT_FALSE(part.acceptsAttachmentKind(kind, face)) << kind;
    }
}

TEST(Enclosure, APoweredThermalNeverReachesTheWalls) {
    // Only model 0 with a power other than zero is kept from the walls. The same 5.0 under model 1
    // is handed on, as is -1.0 under model 2.
    struct Row {
        std::uint32_t model;
        float power;
        bool handed;
    } rows[] = {{0, 0.0f, true}, {0, 5.0f, false}, {1, 5.0f, true}, {2, -1.0f, true}};
    for (const Row& row : rows) {
        PRJThermalP::Record record;
        record.setUInt32(60, row.model);
        record.setFloat(84, row.power);
        PRJThermalP thermal(record);
        {
            // The inner scope destroys the part before the use count is read, so 0 shows that
            // neither the enclosure nor a wall still holds the thermal.
            GOEnclosure part;
            part.attachThermal(&thermal);
            ASSERT_EQ(part.expand(), 1);
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(part.getPanel(i)->getAttribute(5, 0), row.handed ? &thermal : nullptr)
                    << row.model << " " << row.power;
            part.detachThermal();
            EXPECT_EQ(part.getPanel(0)->getAttribute(5, 0), nullptr);
        }
        EXPECT_EQ(thermal.getUseCount(), 0u);
    }
}

TEST(Enclosure, MaterialReachesEveryPresentWall) {
    // Declared before the part, the material is destroyed after it, so no wall refers to a dead
    // object on the way out.
    PRJMaterialP material;
    GOEnclosure part;
    part.attachAttribute(&material, 0);
    ASSERT_EQ(part.expand(), 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(part.getPanel(i)->getMaterial(), &material) << i;
    part.detachAttribute(2, 0);
}

// ---- Conversion ----

TEST(Enclosure, ConvertsIntoAnAssemblyOfTheWallsAssemblies) {
    GOEnclosureRecord r = GOEnclosureRecord::defaults();
    r.setUInt32(R::ModelingLevel, 0);
    setWall(r, 5, 0, 2, 0.1);
    GOEnclosure part(r);
    part.setName("Box");
    AssemblyConversion result;
    part.buildAssembly(result);
    ASSERT_NE(result.assembly, nullptr);
    EXPECT_EQ(std::string(result.assembly->getName()), "Box");
    std::vector<PRJTransfObj*> inside;
    result.assembly->getChildren(inside);
    EXPECT_EQ(namesOf(inside), (std::vector<std::string>{"Wall (Low X)", "Wall (High X)", "Wall (Low Y)",
                                                         "Wall (High Y)", "Wall (Low Z)"}));
    for (PRJTransfObj* wall : inside) EXPECT_EQ(wall->getObjectType(), 5);
    // Nobody called expand() here: the conversion does it itself and leaves the part expanded.
    EXPECT_EQ(part.isExpanded(), 1u);
    EXPECT_EQ(result.count, result.attributes.size());
    // The assembly and the listed attributes are the caller's to delete, each on its own.
    delete result.assembly;
    for (PRJProperty* p : result.attributes) delete p;

    GOEnclosure invalid(sized(1, 0, 1, 1));
    // The result still holds the pointer deleted above, so a refused conversion has to write null
    // and 0 and not just return.
    invalid.buildAssembly(result);
    EXPECT_EQ(result.assembly, nullptr);
    EXPECT_EQ(result.count, 0u);
}

// ---- Sizing ----

TEST(Enclosure, NewExtentsTakeOffTheRoomOfTheWallsOrKeepTheSizes) {
    GOEnclosure internal(sized(0, 1, 1, 1, 0));
    // New extents are outer ones and their sign is dropped. Two thick walls of 0.1 come off each:
    // 2.2 - 0.2 = 2.0 and 3.2 - 0.2 = 3.0.
    internal.applySize(CGVector(2.2, -3.2, 4.2));
    EXPECT_EQ(internal.isValid(), 1u);
    EXPECT_NEAR(internal.getKindRecord().getDouble(R::SizeX), 2.0, 1e-12);
    EXPECT_NEAR(internal.getKindRecord().getDouble(R::SizeY), 3.0, 1e-12);
    EXPECT_EQ(internal.isExpanded(), 0u);

    ASSERT_EQ(internal.expand(), 1);
    MessageRecorder messages;
    // Here 0.2 - 0.2 leaves an inner size of 0, which fails as message 6. The request is then
    // undone as a whole: old sizes, still valid, and still expanded from the call above.
    internal.applySize(CGVector(0.2, 5, 5));
    EXPECT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries.at(0).number, 6);
    EXPECT_NEAR(internal.getKindRecord().getDouble(R::SizeX), 2.0, 1e-12);
    EXPECT_EQ(internal.isValid(), 1u);
    EXPECT_EQ(internal.isExpanded(), 1u);

    // One extent that is no number drops all three, so y stays 3.0 although 5 was a usable value.
    internal.applySize(CGVector(nan, 5, 5));
    EXPECT_NEAR(internal.getKindRecord().getDouble(R::SizeY), 3.0, 1e-12);

    GOEnclosure external;
    external.applySize(CGVector(2, 3, 4));
    EXPECT_EQ(external.getKindRecord().getDouble(R::SizeZ), 4.0);
}

TEST(Enclosure, ResizingCutsWallsThatWouldNotFitTheSmallestExtent) {
    GOEnclosure part(sized(1, 2, 2, 2));
    // Walls of 0.1 + 0.1 do not fit the smallest extent, 0.15. The thicknesses are cut to a
    // quarter of it, 0.0375, so a pair takes half the room and the part stays valid.
    part.setGlobalSize(2, 0.15, 3, 1);
    EXPECT_NEAR(part.getKindRecord().getDouble(R::Thickness), 0.0375, 1e-15);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(part.getKindRecord().getDouble(R::wallAt(i) + R::WallThickness), 0.0375, 1e-15) << i;
    EXPECT_EQ(part.isValid(), 1u);
    EXPECT_NEAR(part.getKindRecord().getDouble(R::SizeY), 0.15, 1e-12);
    EXPECT_NEAR(part.getKindRecord().getDouble(R::SizeZ), 3.0, 1e-12);

    // A zero extent keeps the present one, and so limits nothing itself.
    GOEnclosure kept;
    // If the 0 counted as the smallest extent, the walls would be cut to nothing. With 1 kept for
    // x, walls of 0.1 fit and remain.
    kept.setGlobalSize(0, 2, 2, 1);
    EXPECT_NEAR(kept.getKindRecord().getDouble(R::Thickness), 0.1, 1e-15);
    EXPECT_EQ(kept.isValid(), 1u);
    EXPECT_NEAR(kept.getKindRecord().getDouble(R::SizeX), 1.0, 1e-12);
    kept.setGlobalSize(nan, 2, 2, 1);
    EXPECT_NEAR(kept.getKindRecord().getDouble(R::Thickness), 0.1, 1e-15);
}

} // namespace
