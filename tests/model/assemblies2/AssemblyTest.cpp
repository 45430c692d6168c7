/*
 * Tests copying, visiting, the power sum, the ignore setting and the boxes of PRJAssembly on small
 * trees of unit blocks. The root is a local object and owns the children added to it.
 * getPowerValue works with a Memo that the caller passes in and that outlives the call, so a test
 * that changes a tree needs a new Memo to see a new sum. The ignore setting is read and edited
 * through LocationDataSet sheets, which getData fills and setData applies.
 */
#include "model/assemblies/PRJAssembly.h"

#include <gtest/gtest.h>

#include "datasets/object/LocationDataSet.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJInitialSubDomain.h"
#include "tests/model/assemblies2/AssemblySupport.h"
#include "tests/model/setup/DistinctSerials.h"

namespace {

using namespace assemblytest;
using Memo = std::map<qarserial, std::pair<double, bool>>;

TEST(Assembly, CloneGivesNewSerialsAndKeepsNamesAndOrderWithUniqueNamesOn)
{
    PRJAssembly source;
    for (const char* name : {"a", "a", "b"})
        source.addChild(block(name));
    PRJComposite::enableUniqueChildNames();
    std::unique_ptr<PRJTransfObj> clone(source.clone());
    const bool stillOn = PRJComposite::isUniqueChildNames();
    PRJComposite::disableUniqueChildNames();
    // The cast to a reference throws if the clone is not an assembly, which ends the test before
    // copy is used.
    auto& copy = dynamic_cast<PRJAssembly&>(*clone);

    EXPECT_TRUE(stillOn);
    EXPECT_EQ(childNames(copy), childNames(source));
    EXPECT_FALSE(copy.hasSameSerial(source));
    // The two lists are walked side by side, so each copied child is compared with the one it came
    // from.
    auto theirs = source.beginChildren();
    for (auto it = copy.beginChildren(); it != copy.endChildren(); ++it, ++theirs)
        EXPECT_FALSE((*it)->hasSameSerial(**theirs));
    // In contrast to clone, the copy constructor keeps the serial.
    PRJAssembly plain(source);
    EXPECT_TRUE(plain.hasSameSerial(source));
}

// An initial sub-domain has no copy; the children behind it still come.
TEST(Assembly, CopyPassesOverAChildWithoutACopy)
{
    PRJAssembly source;
    source.addChild(block("first"));
    source.addChild(new PRJInitialSubDomain(identity("region")));
    source.addChild(block("last"));
    PRJAssembly copy(source);
    EXPECT_EQ(childNames(copy), (std::vector<std::string>{"first", "last"}));
    PRJAssembly target;
    target = source;
    EXPECT_EQ(childNames(target), (std::vector<std::string>{"first", "last"}));
}

TEST(Assembly, AssignmentReplacesTheChildrenAndSelfAssignmentKeepsThem)
{
    PRJAssembly a;
    a.addChild(block("mine"));
    PRJAssembly& same = a;
    a = same;
    // The source is the target itself, so its child must not be deleted before it has been copied.
    EXPECT_EQ(childNames(a), std::vector<std::string>{"mine"});
    PRJAssembly b;
    b.addChild(block("x"));
    b.addChild(block("y"));
    a = b;
    EXPECT_EQ(childNames(a), (std::vector<std::string>{"x", "y"}));
}

TEST(Assembly, VisitsTheChildrenThenTheAssemblyUnlessTheProductLacksItsFeatures)
{
    PRJAssembly a;
    a.setName("top");
    a.addChild(block("s"));
    RecordingVisitor v;
    a.accept(v);
    EXPECT_EQ(v.seen, (std::vector<std::string>{"composite top", "solid s", "/composite top", "assembly top"}));

    // The ignored status alone makes accept pass over the assembly and its child; a visitor that
    // asks for unavailable objects still gets the four entries seen above.
    a.setStatus(PRJAssembly::ignoredStatus);
    RecordingVisitor refused;
    a.accept(refused);
    EXPECT_TRUE(refused.seen.empty());
    RecordingVisitor all;
    all.unavailableToo = true;
    a.accept(all);
    EXPECT_EQ(all.seen.size(), 4u);
}

TEST(Assembly, PowerIsTheSumOfTheActiveChildren)
{
    // The attributes are declared before the assembly and so are destroyed after the blocks they
    // are attached to.
    auto two = thermal(2.0f);
    auto three = thermal(3.0f);
    PRJAssembly a;
    a.addChild(block("two", two.get()));
    PRJSolidCuboid* other = block("three", three.get());
    a.addChild(other);
    Memo memo;
    double power = 0.0;
    EXPECT_TRUE(a.getPowerValue(power, memo));
    EXPECT_DOUBLE_EQ(power, 5.0);

    other->setDeactivated(1);
    // The first memo already knows this assembly and would answer 5 again; a fresh one makes the
    // children be asked, and the deactivated block drops out: 5 - 3 = 2.
    Memo fresh;
    power = 0.0;
    EXPECT_TRUE(a.getPowerValue(power, fresh));
    EXPECT_DOUBLE_EQ(power, 2.0);
    double attached = -1.0;
    EXPECT_FALSE(PRJAssembly().getAttachedValue(attached));
    // The call reports that nothing is attached, yet it still overwrites the -1 with 0.
    EXPECT_DOUBLE_EQ(attached, 0.0);
}

TEST(Assembly, AnIgnoredOrDeactivatedAssemblyAddsNothingAndSaysSo)
{
    auto heat = thermal(4.0f);
    // The first pass deactivates the assembly and the second gives it the ignored status; both
    // must behave alike.
    for (int ignored = 0; ignored < 2; ++ignored) {
        PRJAssembly a;
        a.setName("rack");
        a.addChild(block("b", heat.get()));
        if (ignored)
            a.setStatus(PRJAssembly::ignoredStatus);
        else
            a.setDeactivated(1);
        Memo memo;
        double power = 1.5;
        // The notice goes to standard output, so the capture has to start before the call, and
        // reading it back ends the capture.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(a.getPowerValue(power, memo));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Assembly De-Activated or ignored <rack>\n");
        // A refusal leaves the caller's value as it was rather than setting it to 0.
        EXPECT_DOUBLE_EQ(power, 1.5);
    }
}

// The memo answers for an assembly it knows: its children are not asked
// again, so a child added since does not count. It keys the assemblies by
// their serials in stored order, as the model's maps and the smart parts do.
TEST(Assembly, TheMemoAnswersForAnAssemblyItKnows)
{
    DistinctSerials serials;
    auto heat = thermal(1.0f);
    PRJAssembly a;
    auto* inner = new PRJAssembly();
    inner->addChild(block("one", heat.get()));
    a.addChild(inner);
    Memo memo;
    double first = 0.0;
    ASSERT_TRUE(a.getPowerValue(first, memo));
    // The blocks would now give 1 + 1 = 2, but the memo still holds the 1 from the first call.
    inner->addChild(block("late", heat.get()));
    double second = 0.0;
    EXPECT_TRUE(a.getPowerValue(second, memo));
    EXPECT_DOUBLE_EQ(second, first);
    // The assemblies are entered, one for a and one for inner; the two blocks are not.
    EXPECT_EQ(memo.size(), 2u);
    EXPECT_EQ(memo.count(a.serial()), 1u);
    EXPECT_EQ(memo.count(inner->serial()), 1u);

    // An entry put there under the stored serial is taken as known.
    PRJAssembly known;
    known.addChild(block("unasked", heat.get()));
    // An entry pairs the power with the result of the call. The 7 can come from the memo alone,
    // since the block dissipates 1.
    Memo given{{known.serial(), {7.0, true}}};
    double power = 0.0;
    EXPECT_TRUE(known.getPowerValue(power, given));
    EXPECT_DOUBLE_EQ(power, 7.0);
}

TEST(Assembly, OnlyANestedAssemblyShowsItsIgnoreSetting)
{
    PRJAssembly root;
    auto* nested = new PRJAssembly();
    root.addChild(nested);
    qardata::LocationDataSet rootSheet(nullptr);
    root.getData(&rootSheet);
    // The root leaves these fields without a value instead of showing a default, so a reader has
    // to check isValid first.
    EXPECT_FALSE(rootSheet.ignoreGeometry.isValid());
    EXPECT_FALSE(rootSheet.size.isValid());

    nested->setStatus(PRJAssembly::ignoredStatus);
    qardata::LocationDataSet sheet(nullptr);
    nested->getData(&sheet);
    bool shown = false;
    ASSERT_TRUE(sheet.ignoreGeometry.isValid());
    sheet.ignoreGeometry.getValue(shown);
    EXPECT_TRUE(shown);
}

TEST(Assembly, EditingTheIgnoreSettingSetsTheStatusAndTheChangeFlags)
{
    PRJAssembly root;
    auto* nested = new PRJAssembly();
    root.addChild(nested);
    qardata::LocationDataSet next(nullptr);
    qardata::LocationDataSet old(nullptr);
    // Both sheets start from the same state; one is edited and the other stands for the values
    // before the edit, so setData can tell what changed.
    nested->getData(&next);
    nested->getData(&old);
    next.ignoreGeometry.setValue(true);
    qardata::DataChangeRecord record;
    nested->setData(&next, &old, record);
    EXPECT_EQ(nested->getStatus(), PRJAssembly::ignoredStatus);
    for (std::size_t flag : {0u, 2u, 4u, 5u, 6u, 20u})
        EXPECT_TRUE(record.isFlagSet(flag)) << flag;
    // It starts as true so that the false checked below must come from the call: setData has left
    // the former setting in the old sheet.
    bool previous = true;
    EXPECT_TRUE(old.ignoreGeometry.getModifiedValue(previous));
    EXPECT_FALSE(previous);

    qardata::LocationDataSet back(nullptr);
    qardata::LocationDataSet before(nullptr);
    nested->getData(&back);
    nested->getData(&before);
    back.ignoreGeometry.setValue(false);
    nested->setData(&back, &before, record);
    // Clearing the setting replaces the ignored status with the analysis mask of the product
    // features. The cast brings the status to an unsigned type for the comparison.
    EXPECT_EQ(static_cast<std::uint32_t>(nested->getStatus()), getProductFeatureMasks().analysis);
}

TEST(Assembly, TheGriddingBoxLooksThroughEmptyAssemblies)
{
    PRJAssembly a;
    a.addChild(new PRJAssembly());
    // With nothing but an empty assembly inside, the two ways of asking for the box must agree on
    // whether there is one.
    const QARDoubleBox empty = a.getAngledGlobalBoxCopy();
    EXPECT_EQ(empty.valid, a.getAngledGlobalBox().valid);
    a.addChild(block("b", nullptr, 2.0));
    const QARDoubleBox box = a.getAngledGlobalBoxCopy();
    EXPECT_TRUE(box.valid);
    // The block at x = 2 has unit size and so reaches 3. An empty assembly counted as a box at the
    // origin would pull xmin down to 0.
    EXPECT_DOUBLE_EQ(box.xmin, 2.0);
    EXPECT_DOUBLE_EQ(box.xmax, 3.0);
}

TEST(Assembly, TheSingleBoxUnitesTheChildrensBoxes)
{
    PRJAssembly a;
    QARDoubleBox box;
    // Without children there is nothing to unite, and the call says so by returning false.
    EXPECT_FALSE(a.getSingleBox(box, 3));
    PRJSolidCuboid* left = block("left", nullptr, 0.0);
    PRJSolidCuboid* right = block("right", nullptr, 4.0);
    a.addChild(left);
    a.addChild(right);
    // Each block stores its single box first, before the assembly is asked to unite them.
    left->cacheSingleBox();
    right->cacheSingleBox();
    ASSERT_TRUE(a.getSingleBox(box, 3));
    // The blocks span 0 to 1 and 4 to 5, so the united box runs from 0 to 5 with the gap included.
    // The comparison is made in float precision.
    EXPECT_FLOAT_EQ(static_cast<float>(box.xmin), 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(box.xmax), 5.0f);
}

} // namespace
