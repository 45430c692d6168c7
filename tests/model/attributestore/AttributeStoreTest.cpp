/*
 * Checks how records turn into attributes: when an add makes a new one, when it answers with one
 * already held, and when it refuses. Adds by block write the resulting identity back into the
 * block, and many tests build on this by reusing a block or its serial for the next add. The
 * return value alone is not enough, since a match and a bad block both give 0; the status code
 * separates them. Links to a finish or a transient are resolved during the add, so the linked
 * attribute has to be there first. With a smart assembly as parent, the attribute goes to the
 * assembly and not to the project's lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/attributes/PRJEMAttributes.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/entity/PRJNotes.h"
#include "model/objects/PRJCutOut.h"
#include "model/project/ProjectAttributeKinds.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/SmartAssembly.h"
#include "tests/model/attributestore/AttributeStoreSupport.h"
#include "tests/model/project/ProjectTestSupport.h"

using ::testing::_;
using ::testing::NiceMock;

namespace {

const qarserial noParent(0, 0, 0, 0);

struct Store : ::testing::Test {
    Project p{makeIdentity("Store")};  // no default thermals
    ProjectAttributeLists& lists() { return *p.getAttributeLists(); }
    // Takes the block by a non-const reference because the add changes it; blockSerial then shows
    // which attribute answered.
    std::int32_t add(Project::AttributeBlock& block) { return p.addAttributeFromBlock(block, noParent); }
};

TEST_F(Store, AnIdenticalRecordIsAnsweredWithTheAttributeAlreadyThere) {
    auto air = makeBlock(1, "Air", fluidDensity, 1.16f);
    ASSERT_EQ(add(air), 1);
    const qarserial first = blockSerial(air);
    ASSERT_EQ(lists().count(1), 1u);

    auto again = makeBlock(1, "Air", fluidDensity, 1.16f);
    // A serial is needed for the record to be compared at all; as no fluid has this one, the match
    // below rests on the values.
    again.setUInt32(Project::attributeBlockRecord, 99);  // some serial no fluid has
    EXPECT_EQ(add(again), 0);
    EXPECT_EQ(p.getStatusCode(), 35);
    // Despite the 0 the block now names the fluid already held, so a caller can go on with it.
    EXPECT_EQ(blockSerial(again), first);
    EXPECT_EQ(lists().count(1), 1u);

    // Serial taken, other values: a new attribute with a serial of its own.
    auto changed = air;
    // The copy bears the serial written back by the first add, which makes this a clash of serials
    // with a density of 1.2 against 1.16.
    changed.setFloat(Project::attributeBlockRecord + fluidDensity, 1.2f);
    EXPECT_EQ(add(changed), 1);
    EXPECT_NE(blockSerial(changed), first);
    EXPECT_EQ(lists().count(1), 2u);

    // A record without a serial is never compared.
    auto fresh = makeBlock(1, "Air", fluidDensity, 1.16f);
    EXPECT_EQ(add(fresh), 1);
    EXPECT_EQ(lists().count(1), 3u);
}

TEST_F(Store, NaNValuesNeverMatch) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto a = makeBlock(1, "Odd", fluidDensity, nan);
    ASSERT_EQ(add(a), 1);
    // Copied after the add, so it has a serial and is compared. NaN is unequal to itself, so the
    // values differ although the bytes are the same; a bytewise comparison would find a match.
    auto b = a;
    EXPECT_EQ(add(b), 1);
    EXPECT_EQ(lists().count(1), 2u);
}

TEST_F(Store, BadBlocksAreRefusedWithTheirStatus) {
    // A kind that cannot be added gives 19 even at full length. A usable kind with too short a
    // record gives 1, such as 100 bytes for kind 2 or 155 for kind 1. Four bytes hold no more than
    // the kind word and give 19 again.
    struct Case {
        std::int32_t kind;
        std::size_t length;
        std::int32_t status;
    } cases[] = {{12, 488, 19}, {19, 488, 19}, {16, 488, 19}, {1000, 488, 19}, {-1, 488, 19},
                 {2, 8 + 100, 1}, {1, 8 + 155, 1}, {1, 4, 19}};
    for (const Case& c : cases) {
        // The buffer has its full size in each case; only the length passed on is shortened.
        std::vector<unsigned char> tagged(488, 0);
        std::memcpy(tagged.data(), &c.kind, 4);
        EXPECT_EQ(p.addAttribute(tagged.data(), c.length), 0) << c.kind;
        EXPECT_EQ(p.getStatusCode(), c.status) << c.kind;
    }
    for (std::int32_t kind : ProjectAttributeLists::kinds) EXPECT_EQ(lists().count(kind), 0u);
}

TEST_F(Store, ANameWithoutTerminatorIsCutAt32) {
    auto block = makeBlock(1, "");
    // Fills all 33 bytes of the name field, leaving no room for a terminator.
    std::memset(block.data() + Project::attributeBlockRecord + 16, 'n', 33);
    ASSERT_EQ(add(block), 1);
    EXPECT_EQ(std::strlen(lists().at(1, 0)->getName()), 32u);
}

TEST_F(Store, AMaterialFinishComesFromTheMapOrTheRecordOrNowhere) {
    auto matt = makeBlock(3, "Matt");
    auto gloss = makeBlock(3, "Gloss", 60, 0.5f);
    ASSERT_EQ(add(matt), 1);
    ASSERT_EQ(add(gloss), 1);
    auto* mattSurface = lists().at(3, 0);
    auto* glossSurface = lists().at(3, 1);

    auto material = makeBlock(2, "Steel");
    // A material names its finish by the 16 bytes of a serial. The add of matt wrote that serial
    // to the start of its record, from where it is copied.
    std::memcpy(material.data() + 8 + PRJMaterialP::finishSerialOffset, matt.data() + 8, 16);
    Project::SurfaceSerialMap map;
    const std::size_t r = 8 + PRJMaterialP::finishSerialOffset;
    // The key takes the words as they stand in the material's record, without the reversal that
    // blockSerial does. It leads to gloss while the record itself names matt, so the result shows
    // that the map goes first.
    map[qarserial(material.getUInt32(r), material.getUInt32(r + 4), material.getUInt32(r + 8),
                  material.getUInt32(r + 12))] = identityOf(*glossSurface);
    ASSERT_EQ(p.addAttributeFromBlock(material, noParent, &map), 1);
    auto* steel = static_cast<PRJMaterialP*>(lists().at(2, 0));
    EXPECT_EQ(steel->getSurfaceFinish(), glossSurface);
    EXPECT_STREQ(reinterpret_cast<const char*>(material.data() + 8 + 16), "Steel");  // identity written back

    // A linked serial naming nothing, or an attribute of another kind: no finish.
    auto fluid = makeBlock(1, "Air");
    ASSERT_EQ(add(fluid), 1);
    // The first round links to the fluid's serial, which exists under another kind; the second
    // writes a serial that nothing has. Both adds succeed and merely leave the finish empty.
    for (const unsigned char* link : {static_cast<const unsigned char*>(fluid.data() + 8), static_cast<const unsigned char*>(nullptr)}) {
        auto other = makeBlock(2, "Brass");
        if (link) std::memcpy(other.data() + r, link, 16);
        else other.setUInt32(r, 12345);
        ASSERT_EQ(add(other), 1);
        EXPECT_EQ(static_cast<PRJMaterialP*>(lists().at(2, lists().count(2) - 1))->getSurfaceFinish(), nullptr);
    }
    (void)mattSurface;
}

TEST_F(Store, OccupanciesAreKeyedBySerial) {
    auto block = makeBlock(15, "Office", occupancyLevel, 0.5f);
    ASSERT_EQ(add(block), 1);
    // Each case reuses the stored serial: equal name and level give 35, another level 36, another
    // name 37. Where a fluid with changed values becomes a new attribute, an occupancy is refused.
    struct Case {
        const char* name;
        float level;
        std::int32_t status;
    } cases[] = {{"Office", 0.5f, 35}, {"Office", 0.9f, 36}, {"Hall", 0.5f, 37}};
    for (const Case& c : cases) {
        auto again = block;
        again.setText(8 + 16, 33, c.name);
        again.setFloat(8 + occupancyLevel, c.level);
        EXPECT_EQ(add(again), 0) << c.name;
        EXPECT_EQ(p.getStatusCode(), c.status) << c.name;
    }
    EXPECT_EQ(lists().count(15), 1u);
}

TEST_F(Store, FindOrAddReusesEqualValuesWhateverTheName) {
    auto air = makeBlock(1, "Air", fluidDensity, 1.16f);
    ASSERT_EQ(add(air), 1);
    auto other = makeBlock(1, "Other name", fluidDensity, 1.16f);
    // Unlike the plain add, this compares a record that has no serial, ignores the name and
    // answers 1 for a match.
    EXPECT_EQ(p.findOrAddAttributeFromBlock(other), 1);
    EXPECT_EQ(blockSerial(other), blockSerial(air));
    EXPECT_EQ(lists().count(1), 1u);

    // A density of 2.0 matches nothing held, so the same call adds a second fluid.
    auto denser = makeBlock(1, "Denser", fluidDensity, 2.0f);
    EXPECT_EQ(p.findOrAddAttributeFromBlock(denser), 1);
    EXPECT_EQ(lists().count(1), 2u);

    auto timeFunction = makeBlock(12, "t");
    EXPECT_EQ(p.findOrAddAttributeFromBlock(timeFunction), 0);
    EXPECT_EQ(p.getStatusCode(), 19);
}

TEST_F(Store, ASurfaceMapPointingNowhereKeepsTheRecordsFinish) {
    auto matt = makeBlock(3, "Matt");
    ASSERT_EQ(add(matt), 1);
    auto material = makeBlock(2, "Steel");
    std::memcpy(material.data() + 8 + PRJMaterialP::finishSerialOffset, matt.data() + 8, 16);
    const std::size_t r = 8 + PRJMaterialP::finishSerialOffset;
    Project::SurfaceSerialMap map;
    // The map has an entry for the finish, but it leads to a serial no surface has; the add then
    // falls back to matt, named in the record.
    map[qarserial(material.getUInt32(r), material.getUInt32(r + 4), material.getUInt32(r + 8),
                  material.getUInt32(r + 12))] = makeIdentity("Gone", qarserial(4, 3, 2, 1));
    ASSERT_EQ(p.addAttributeFromBlock(material, noParent, &map), 1);
    EXPECT_EQ(static_cast<PRJMaterialP*>(lists().at(2, 0))->getSurfaceFinish(), lists().at(3, 0));
}

TEST_F(Store, ReleasingDeletesWhatNothingUsesAndKeepsTheRest) {
    ASSERT_EQ(p.getEditFlag(), 0);
    std::vector<PRJProperty*> none;
    p.releaseAttributes(none);
    EXPECT_EQ(p.getEditFlag(), 0);  // nothing went: nothing changed

    // These constraints are never given to the project's lists, so the test owns them until the
    // release deletes the unused one.
    auto* unused = new PRJGridConstraintP();
    auto* used = new PRJGridConstraintP();
    used->addRef();
    // Listed twice, deleted once (the sanitizer would see a second delete).
    std::vector<PRJProperty*> list{unused, used, unused};
    p.releaseAttributes(list);
    // The vector is changed in place: both entries of the deleted constraint are gone, leaving no
    // dangling pointer, and the used one stays.
    EXPECT_EQ(list, (std::vector<PRJProperty*>{used}));
    EXPECT_EQ(p.getEditFlag(), 1);
    EXPECT_EQ(lists().count(11), 0u);
    // Giving back the reference does not delete the constraint, so the test has to do it.
    used->release();
    delete used;
}

// A project whose model holds a smart assembly, the parent of the adds.
struct StoreParent : ::testing::Test {
    Project p{0xFFFFFFFFu};
    SmartAssembly* assembly = new SmartAssembly();
    ReferenceIdentity parent;
    void SetUp() override {
        // Hands the assembly to the project, which is why no test deletes it.
        ASSERT_EQ(p.insertObject(nullptr, assembly), 1);
        assembly->getIdentity(parent);
    }
};

TEST_F(StoreParent, ACircuitWithASmartAssemblyParentStaysOutOfTheLists) {
    PRJCircuitP::Record r;
    r.setText(16, 33, "Loop");
    PRJProperty* out = nullptr;
    // The out pointer is how the caller reaches the new circuit, since the project's own list does
    // not show it.
    EXPECT_EQ(p.addAttributeFromRecord(18, r.data(), &out, parent.serial), 1);
    EXPECT_EQ(p.getAttributeLists()->count(18), 0u);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(assembly->findAttributeByName("Loop", 18), out);
    EXPECT_EQ(assembly->findAttributeByName("Loop", 16), nullptr);

    auto* part = new PRJCutOut();
    ASSERT_TRUE(assembly->addChild(part));
    ReferenceIdentity partId;
    part->getIdentity(partId);
    EXPECT_EQ(assembly->findChildBySerial(partId.serial), part);
    ReferenceIdentity loop;
    out->getIdentity(loop);
    EXPECT_EQ(assembly->findAttributeBySerial(loop.serial), out);
    // Children and attributes are looked up separately: the serial of a child part is no
    // attribute's serial.
    EXPECT_EQ(assembly->findAttributeBySerial(partId.serial), nullptr);

    // The same name without a parent goes into the project's list; the assembly's Loop does not
    // stand in its way. A null out pointer is accepted.
    PRJCircuitP::Record s;
    s.setText(16, 33, "Loop");
    EXPECT_EQ(p.addAttributeFromRecord(18, s.data(), nullptr, noParent), 1);
    EXPECT_EQ(p.getAttributeLists()->count(18), 1u);
}

TEST_F(StoreParent, AnElectromagneticSourceFindsItsTransientInItsSmartAssembly) {
    // The assembly's own transient, which the project does not hold.
    auto* pulse = new PRJTransientP(PRJTransientP::Record());
    ASSERT_TRUE(assembly->insertAttribute(pulse));
    ASSERT_EQ(p.getAttributeLists()->findBySerial(7, identityOf(*pulse).serial), nullptr);

    PRJEMSourceP::Record r;
    r.setText(16, 33, "Coil");
    // Links the source to the assembly's transient by writing that serial into the record.
    projectattributes::writeRecordSerial(r.data() + PRJEMSourceP::transientOffset, *pulse);
    // Copied before the first add, so the second one starts from the record as it was built,
    // whatever the first writes into it.
    PRJEMSourceP::Record loose = r;
    EXPECT_EQ(p.addAttributeFromRecord(17, r.data(), nullptr, parent.serial), 1);
    auto* kept = dynamic_cast<PRJEMSourceP*>(assembly->findAttributeByName("Coil", 17));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getTransient(), pulse);

    // Without a parent only the project's transients count.
    PRJProperty* out = nullptr;
    EXPECT_EQ(p.addAttributeFromRecord(17, loose.data(), &out, noParent), 1);
    auto* steady = dynamic_cast<PRJEMSourceP*>(out);
    ASSERT_NE(steady, nullptr);
    // An unresolved transient is no error: the add still answers 1 and the source is left without
    // one.
    EXPECT_EQ(steady->getTransient(), nullptr);
}

}  // namespace
