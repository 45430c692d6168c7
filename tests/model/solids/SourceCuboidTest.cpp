/*
 * Exercises the source cuboid, which gives off heat from either a source or an occupancy. The
 * first part checks that having one makes the cuboid refuse the other kind, and how the power is
 * worked out from the source option, the size and the number of people. The sheet part fills two
 * data sheets, edits one and reads the change flags that setData leaves behind. The last part
 * checks which side is passed to the look-up object.
 */
#include <gtest/gtest.h>

#include "datasets/object/SourceCuboidDataSet.h"
#include "model/attributes/PRJOccupancyP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJSourceCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "tests/model/solids/SolidFixtures.h"
#include "tests/datasets/HostNotifier.h"

#include <sstream>

namespace {

// Puts one and the same value into all the amounts of the temperature entry, so that the option
// alone decides which amount counts and how the size enters.
std::unique_ptr<PRJSourceP> heatSource(std::uint32_t option, float value, bool active = true)
{
    auto source = make<PRJSourceP>();
    SourceVariable entry(PRJSourceP::temperatureCode);
    entry.option = option;
    entry.sourcePerArea.value = entry.sourcePerVolume.value = entry.totalSource.value = value;
    entry.fixedValue.value = entry.linearValue.value = value;
    entry.active = active ? 1 : 0;
    source->setVariable(entry);
    return source;
}

// Writes the number of people, the option and the activity at offsets 60, 64 and 68. With option 0
// the activity is the heat per person; with option 1 the tests expect 80 per person whatever it
// says.
std::unique_ptr<PRJOccupancyP> occupancy(float people, std::uint32_t option, float activity)
{
    PRJOccupancyP::Record record;
    record.setFloat(60, people);
    record.setUInt32(64, option);
    record.setFloat(68, activity);
    return std::make_unique<PRJOccupancyP>(record);
}

std::unique_ptr<PRJSourceCuboid> cuboid(CGVector size)
{
    ReferenceIdentity id;
    return std::make_unique<PRJSourceCuboid>(id, CGVector(0, 0, 0), size);
}

// Returns the power, or -1 if the cuboid cannot give one. The map is new for this call, so no
// result is carried over from an earlier one. Pass result to tell a failure from a value.
double powerOf(PRJSourceCuboid& c, bool* result = nullptr)
{
    double p = -1.0;
    std::map<qarserial, std::pair<double, bool>> memo;
    bool ok = c.getPowerValue(p, memo);
    if (result)
        *result = ok;
    return ok ? p : -1.0;
}

TEST(SourceCuboidTest, DefaultsKindsAndTheExclusionOfSourceAndOccupancy)
{
    auto source = heatSource(2, 5.0f);
    auto people = occupancy(1, 1, 0);
    PRJSourceCuboid c;
    EXPECT_EQ(c.getObjectType(), 4);
    EXPECT_EQ(c.getSide(), 0);
    EXPECT_EQ(c.getStatus(), static_cast<int>(getProductFeatureMasks().analysis));
    EXPECT_TRUE(c.acceptsAttachmentKind(6, 0));
    EXPECT_TRUE(c.acceptsAttachmentKind(15, 0));
    EXPECT_TRUE(c.acceptsAttachmentKind(17, 4));
    EXPECT_FALSE(c.acceptsAttachmentKind(1, 0));
    ASSERT_TRUE(c.attachAttribute(source.get(), 3));
    EXPECT_EQ(c.getAttribute(6, 0), source.get());
    EXPECT_EQ(c.getAttributeState(6, 5), 3);
    // With a source present the occupancy kind is no longer accepted, and the reverse holds below.
    // The source is detached in between because the two exclude each other.
    EXPECT_FALSE(c.acceptsAttachmentKind(15, 0));
    c.detachAttribute(6, 0);
    EXPECT_EQ(c.getAttributeState(6, 0), 0);
    c.attachOccupancy(people.get());
    EXPECT_FALSE(c.acceptsAttachmentKind(6, 2));
}

TEST(SourceCuboidTest, ARecordOrSerialWithAMachineWordKeepsTheDefaultStatus)
{
    PRJTransfObjRecord record;
    record.setInt32(0, 7);
    PRJSourceCuboid fromRecord(record);
    // With 7 in the word at offset 0 the status is 0, not the analysis mask that a cuboid made
    // without a record starts with.
    EXPECT_EQ(fromRecord.getStatus(), 0);
}

TEST(SourceCuboidTest, HeatPowerFollowsTheSourceOption)
{
    struct Row {
        std::uint32_t option;
        CGVector size;
        double power;
    };
    // Option 2 gives the total whatever the size. Option 1 multiplies by the volume: 2 * 6 = 12,
    // and 0 for a flat box. Option 0 uses the area of a flat box, 2 * 2 = 4, but the volume of a
    // full one, 2 * 6 = 12.
    const Row rows[] = {{2, CGVector(4, 5, 6), 5.0},   {1, CGVector(1, 2, 3), 12.0}, {1, CGVector(1, 2, 0), 0.0},
                        {0, CGVector(1, 2, 0), 4.0},   {0, CGVector(1, 2, 3), 12.0}};
    for (const Row& row : rows) {
        auto source = heatSource(row.option, row.option == 2 ? 5.0f : 2.0f);
        auto c = cuboid(row.size);
        c->attachSource(source.get());
        EXPECT_DOUBLE_EQ(powerOf(*c), row.power) << row.option;
    }
}

TEST(SourceCuboidTest, PowerFallsThroughToTheOccupancyOnlyWithoutAnActiveHeatEntry)
{
    auto linear = heatSource(4, 2.0f);
    auto inactive = heatSource(2, 2.0f, false);
    auto busy = occupancy(10, 1, 0);
    auto own = occupancy(10, 0, 95);
    auto c = cuboid(CGVector(1, 1, 1));
    c->attachSource(linear.get());
    // attachSource and attachOccupancy do not apply the exclusion that acceptsAttachmentKind
    // reports, so both can be present here.
    c->attachOccupancy(busy.get());
    bool ok = true;
    powerOf(*c, &ok);
    // Option 4 yields no power, but its entry is active, so the call fails instead of turning to
    // the occupancy.
    EXPECT_FALSE(ok);
    c->attachSource(inactive.get());
    // An inactive entry counts as no entry, and the occupancy answers: 10 people at 80 each. With
    // option 0 the activity is used instead: 10 * 95 = 950.
    EXPECT_DOUBLE_EQ(powerOf(*c), 800.0);
    c->attachOccupancy(own.get());
    EXPECT_DOUBLE_EQ(powerOf(*c), 950.0);
    c->detachSource();
    c->detachOccupancy();
    powerOf(*c, &ok);
    EXPECT_FALSE(ok);
}

TEST(SourceCuboidTest, DumpEndsWithTheSideAndACloneKeepsIt)
{
    PRJSourceCuboid c;
    c.setSide(1);
    std::ostringstream out;
    c.dump(out);
    const std::string text = out.str();
    // The expected ending is 9 characters long, line break included, so the side has to be the
    // last thing printed.
    EXPECT_EQ(text.substr(text.size() - 9), "Side - 1\n");
    std::unique_ptr<PRJTransfObj> clone(c.clone());
    EXPECT_EQ(static_cast<PRJSourceCuboid*>(clone.get())->getSide(), 1);
    EXPECT_FALSE(clone->hasSameSerial(c));
}

// Lets a test choose which product the sheets believe they run in.
struct Host : HostNotifier {
    bool thermal = false;
    bool isThermalProduct() override { return thermal; }
};

class SourceCuboidSheetTest : public ::testing::Test {
protected:
    // The product flags are kept outside this fixture. They are reset on both sides so that the
    // thermal case neither inherits a setting nor passes one on.
    void SetUp() override { qarcore::testing::resetSourceCuboidProductFlags(); }
    void TearDown() override { qarcore::testing::resetSourceCuboidProductFlags(); }
    Host host;
};

TEST_F(SourceCuboidSheetTest, TheThermalProductShowsOnlyTheSource)
{
    // Set before the sheet is built and filled, so that the host's answer is in place whenever it
    // is asked for.
    host.thermal = true;
    auto c = cuboid(CGVector(1, 1, 1));
    qardata::SourceCuboidDataSet sheet(&host);
    c->getData(&sheet);
    EXPECT_FALSE(sheet.getApplySourceTo().isEnabled());
}

TEST_F(SourceCuboidSheetTest, EditingTheSourceRemovesTheOccupancyAndKeepsTheOldSource)
{
    auto first = heatSource(2, 1.0f);
    auto second = heatSource(2, 2.0f);
    auto people = occupancy(2, 1, 0);
    auto c = cuboid(CGVector(1, 1, 1));
    c->attachSource(first.get());
    c->attachOccupancy(people.get());
    qardata::SourceCuboidDataSet next(&host), old(&host);
    c->getData(&next);
    c->getData(&old);
    // Both kinds are attached at the start. Choosing another source in the sheet must also drop
    // the occupancy, and as the heat changes, both the power and the model flag are raised.
    next.getAttachments().setSourceAttachment(second.get(), false);
    qardata::DataChangeRecord change;
    c->setData(&next, &old, change);
    EXPECT_EQ(c->getSource(), second.get());
    EXPECT_EQ(c->getOccupancy(), nullptr);
    EXPECT_TRUE(change.isPowerChanged());
    EXPECT_TRUE(change.isModelChanged());
}

TEST_F(SourceCuboidSheetTest, ADeactivatedCuboidTakesTheSourceWithoutChangeFlagsButTheSideStillCounts)
{
    auto source = heatSource(2, 1.0f);
    auto c = cuboid(CGVector(1, 1, 0));
    // Collapsed to a flat box, the cuboid offers the choice of side, which the check on the sheet
    // below confirms.
    c->setCollapse(1, 3);
    c->setDeactivated(1);
    qardata::SourceCuboidDataSet next(&host), old(&host);
    c->getData(&next);
    c->getData(&old);
    EXPECT_TRUE(next.getApplySourceTo().isEnabled());
    next.getAttachments().setSourceAttachment(source.get(), false);
    qardata::DataChangeRecord change;
    c->setData(&next, &old, change);
    EXPECT_EQ(c->getSource(), source.get());
    // The new source is stored, but a deactivated cuboid contributes nothing, so neither flag may
    // be raised.
    EXPECT_FALSE(change.isPowerChanged());
    EXPECT_FALSE(change.isModelChanged());

    // A new pair is read because the first one dates from before the source was attached. The side
    // is then the one difference, and it marks the model as changed even while the cuboid is
    // deactivated.
    qardata::SourceCuboidDataSet sideNext(&host), sideOld(&host);
    c->getData(&sideNext);
    c->getData(&sideOld);
    sideNext.getApplySourceTo().setValue(1u);
    qardata::DataChangeRecord sideChange;
    c->setData(&sideNext, &sideOld, sideChange);
    EXPECT_EQ(c->getSide(), 1);
    EXPECT_TRUE(sideChange.isModelChanged());
}

TEST(SourceCuboidLookUpTest, WithoutALookUpObjectNothingIsFound)
{
    PRJSourceCuboid c;
    EXPECT_EQ(c.queryBoxObject(), nullptr);
    EXPECT_TRUE(c.queryBoxItems().empty());
}

TEST(SourceCuboidLookUpTest, TheLookUpIsAskedWithTheGlobalSideOfTheSource)
{
    // Records the flags it is called with and finds nothing. It is declared before the cuboid,
    // which keeps a pointer to it.
    struct Query : BoxQueryInterface {
        int side = -1;
        void* queryObject(const QARDoubleBox&, int flags) override
        {
            side = flags;
            return nullptr;
        }
        void queryItems(const QARDoubleBox&, int flags, std::vector<void*>&) override { side = flags; }
    } query;
    PRJSourceCuboid c;
    c.setCollapse(1, 3);
    c.setBoxQuery(&query);
    c.setSide(1);
    // The query found no object, and the cuboid then returns the look-up object itself, not null.
    EXPECT_EQ(c.queryBoxObject(), &query);
    // For a cuboid collapsed along axis 3, side 1 is translated with first argument 3 and side 0
    // with 1. Any other side, such as 5, is passed on as 0.
    EXPECT_EQ(query.side, c.getGlobalSide(3, 3));
    c.setSide(0);
    c.queryBoxItems();
    EXPECT_EQ(query.side, c.getGlobalSide(1, 3));
    c.setSide(5);
    c.queryBoxItems();
    EXPECT_EQ(query.side, 0);
}

} // namespace
