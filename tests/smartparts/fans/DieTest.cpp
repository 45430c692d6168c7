/*
 * Checks a chip die that expands into a body cuboid followed by flat heat sources. The sources
 * come from a uniform power, a table of cells or a list of named rectangles, chosen by the
 * dissipation and source codes. Many tests write the die's fields directly, which leaves its valid
 * and expanded flags as they were. The helpers therefore clear those flags before they validate,
 * expand or check. The other tests cover the packed record, the material, the problem codes, the
 * assembly and the property sheet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "datasets/die/DieDataSet.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "smartparts/GODie.h"
#include "tests/model/solids/SolidFixtures.h"
#include "tests/support/NullAttributeNotifier.h"

namespace {

// Builds one source rectangle from its x and y limits. Tests that look only at geometry leave the
// power at 0.
DieSource source(const char* name, double xs, double xe, double ys, double ye, double power = 0.0)
{
    DieSource s;
    s.xStart = xs;
    s.xEnd = xe;
    s.yStart = ys;
    s.yEnd = ye;
    s.power = power;
    std::strncpy(s.name, name, DieSource::maxNameLength);
    return s;
}

std::vector<PRJTransfObj*> expanded(GODie& die)
{
    // The fields were edited directly: rebuild from them.
    die.setExpanded(0);
    // A die marked valid is not checked again, so the flag must be cleared before validate can see
    // fields that were changed directly. Validation comes before expand.
    die.setValid(0);
    die.validate();
    EXPECT_EQ(die.expand(), 1);
    std::vector<PRJTransfObj*> out;
    die.getChildren(out);
    return out;
}

// Reads the heat from a child's source attribute, kind 6. The result is -1 when the child has no
// such attribute, which cannot be confused with a source of tiny power.
double powerOf(const PRJTransfObj* cuboid)
{
    auto* attribute = dynamic_cast<PRJSourceP*>(cuboid->getAttribute(6, 0));
    double heat = -1.0;
    if (attribute)
        attribute->getTotalPower(heat);
    return heat;
}

std::vector<std::uint32_t> codesOf(GODie& die)
{
    // Without this, checkData returns 0 for a die already marked valid, whatever its fields now
    // hold.
    die.setValid(0);
    std::vector<std::uint32_t> problems(8, 0);
    const int n = die.checkData(problems);
    // Element 0 carries no code, so the result starts at element 1. Eight elements leave room for
    // seven codes.
    return std::vector<std::uint32_t>(problems.begin() + 1, problems.begin() + 1 + n);
}

TEST(Die, ANewDieHasTheDefaultRecordAndSources)
{
    GODie die;
    DieRecord record;
    die.getRecord(record);
    EXPECT_EQ(record.getDouble(DieRecord::SizeX), 0.0049);
    EXPECT_EQ(record.getDouble(DieRecord::SizeZ), 0.00022);
    EXPECT_EQ(record.getUInt32(DieRecord::LengthUnit), 2u);
    EXPECT_EQ(record.getUInt32(DieRecord::PowerUnit), 5u);
    EXPECT_EQ(record.getUInt32(DieRecord::NumberInX), 5u);
    EXPECT_EQ(record.getUInt32(DieRecord::DiscreteSourceCount), 1u);
    EXPECT_STREQ(identitybytes::read(record.data() + DieRecord::Material).name, "Silicon (Pure)");
    ASSERT_EQ(die.discreteSources.size(), 1u);
    EXPECT_STREQ(die.discreteSources[0].name, "DiscreteSource1");
    EXPECT_EQ(die.discreteSources[0].xEnd, 0.001);
    // The default grid is 5 by 5, hence 25 cells, all without power.
    EXPECT_EQ(die.totalCoverageValues, std::vector<double>(25, 0.0));

    // The record carries the number of discrete sources but not the sources themselves, nor the
    // cell table. A die built from it alone has both lists empty and is still valid.
    GODie fromRecord(record, nullptr);
    EXPECT_TRUE(fromRecord.discreteSources.empty());
    EXPECT_TRUE(fromRecord.totalCoverageValues.empty());
    EXPECT_EQ(fromRecord.isValid(), 1u);

    die.setName("Renamed");
    die.getRecord(record);
    // getRecord also writes the current name into the identity bytes at the start of the record,
    // so a rename shows up there.
    EXPECT_STREQ(identitybytes::read(record.data()).name, "Renamed");
}

TEST(Die, AnUnterminatedNameIsReadWithinItsField)
{
    DieRecord record;
    GODie().getRecord(record);
    // Filling the whole field leaves no terminating zero. Reading must stop at the field's end,
    // which gives 32 characters.
    std::memset(record.data() + DieRecord::Name, 'n', DieRecord::nameSize);
    GODie die(record, nullptr);
    EXPECT_EQ(std::strlen(die.getName()), 32u);

    DieSource long_;
    std::memset(long_.name, 's', DieSource::nameSize);
    // Adding a source shortens its name to maxNameLength, so a terminator always fits.
    die.addDiscreteSource(long_);
    EXPECT_EQ(std::strlen(die.discreteSources.back().name), DieSource::maxNameLength);
}

TEST(Die, SizesAreAbsoluteAndBadOnesRefused)
{
    GODie die;
    die.validate();
    die.applySize(CGVector(-0.01, 0.02, 0.001));
    EXPECT_EQ(die.sizeX, 0.01);
    EXPECT_EQ(die.isValid(), 1u);
    // A single zero refuses the whole call. The earlier size stays and the die remains valid.
    die.applySize(CGVector(0.0, 0.02, 0.001));
    EXPECT_EQ(die.sizeX, 0.01);
    EXPECT_EQ(die.isValid(), 1u);
}

TEST(Die, TheTotalPowerFollowsTheDissipation)
{
    GODie die;
    die.power = 1.5f;
    EXPECT_EQ(die.getTotalPower(), 1.5);
    die.dissipationCode = 1;
    die.discreteSources = {source("a", 0, 0.001, 0, 0.001, 0.1), source("b", 0.002, 0.003, 0, 0.001, 0.2)};
    // The sum passes through float, so the result equals 0.3f widened to double and not 0.1 + 0.2
    // computed in double.
    EXPECT_EQ(die.getTotalPower(), static_cast<double>(0.3f));
    die.discreteSources.clear();
    // With no discrete source left, the cells supply the total: 1 + 2 = 3. getAttachedValue
    // reports the same figure.
    die.totalCoverageValues = {1.0, 2.0};
    EXPECT_EQ(die.getTotalPower(), 3.0);
    double out = 0.0;
    EXPECT_TRUE(die.getAttachedValue(out));
    EXPECT_EQ(out, 3.0);
}

TEST(Die, AMaterialBecomesTheDiesThroughItsRecord)
{
    auto copper = make<PRJMaterialP>();
    copper->setName("Copper");
    GODie die;
    die.validate();
    // The die is expanded first to show that attaching a material clears the expanded flag;
    // children built earlier would lack the new material.
    EXPECT_EQ(die.expand(), 1);
    EXPECT_TRUE(die.attachAttribute(copper.get(), 0));
    EXPECT_EQ(die.getMaterial(), copper.get());
    EXPECT_EQ(die.isExpanded(), 0u);
    DieRecord record;
    die.getRecord(record);
    EXPECT_STREQ(reinterpret_cast<const char*>(record.data() + DieRecord::MaterialName), "Copper");
    std::vector<PRJTransfObj*> parts = expanded(die);
    // The body cuboid is the first child and refers to the attached material object itself.
    EXPECT_EQ(parts[0]->getAttribute(2, 0), copper.get());
}

TEST(Die, TakesOnlyItsAttachmentKinds)
{
    GODie die;
    EXPECT_TRUE(die.acceptsAttachmentKind(2, 0));
    // Kind and second argument are judged together: 11 passes with 3, while kind 2 passes with 0
    // but not with 7.
    EXPECT_TRUE(die.acceptsAttachmentKind(11, 3));
    EXPECT_FALSE(die.acceptsAttachmentKind(5, 0));
    EXPECT_FALSE(die.acceptsAttachmentKind(2, 7));
}

TEST(Die, ACloneCarriesItsNewSerial)
{
    GODie die;
    die.validate();
    // The caller owns the clone, so it goes straight into a unique_ptr.
    std::unique_ptr<PRJTransfObj> copy(die.clone());
    auto* other = dynamic_cast<GODie*>(copy.get());
    ASSERT_NE(other, nullptr);
    DieRecord a, b;
    die.getRecord(a);
    other->getRecord(b);
    // The first 16 bytes of a record hold the serial. The clone must write its own there, since a
    // copied one would give two objects the same identity.
    EXPECT_NE(std::memcmp(a.data(), b.data(), 16), 0);
    qarserial serial;
    other->getSerial(serial);
    EXPECT_EQ(identitybytes::read(b.data()).serial, serial);
    EXPECT_EQ(other->discreteSources.size(), 1u);
}

TEST(Die, TheCheckListsItsProblems)
{
    GODie die;
    die.validate();
    std::vector<std::uint32_t> none(8, 0);
    // The bad size goes unnoticed because the direct edit does not clear the valid flag.
    die.sizeX = -1.0;
    EXPECT_EQ(die.checkData(none), 0) << "a valid die is not checked again";

    // Zero and negative sizes are both reported, as code 1 for x and 2 for y.
    die.sizeX = 0.0;
    die.sizeY = -1.0;
    die.sizeZ = 0.001;
    EXPECT_EQ(codesOf(die), (std::vector<std::uint32_t>{1, 2}));

    die.sizeX = die.sizeY = 0.0049;
    die.dissipationCode = 1;
    // The die is 0.0049 wide. An overshoot of one part in 1e9 is tolerated, but 1e-5 gives codes 4
    // and 5, and so does a rectangle without width. Swapped x limits give no code. Two sources
    // that overlap give 5, while two that only share the edge x = 0.001 give none.
    struct Case {
        std::vector<DieSource> sources;
        std::vector<std::uint32_t> codes;
    } cases[] = {
        {{source("a", 0, 0.0049 * (1 + 1e-9), 0, 0.001)}, {}},
        {{source("a", 0, 0.0049 + 1e-5, 0, 0.001)}, {4, 5}},
        {{source("a", 0.001, 0.001, 0, 0.001)}, {4, 5}},
        {{source("a", 0.002, 0.001, 0, 0.001)}, {}},
        {{source("a", 0, 0.002, 0, 0.002), source("b", 0.001, 0.003, 0.001, 0.003)}, {5}},
        {{source("a", 0, 0.001, 0, 0.001), source("b", 0.001, 0.002, 0, 0.001)}, {}},
    };
    for (const Case& c : cases) {
        die.discreteSources = c.sources;
        EXPECT_EQ(codesOf(die), c.codes);
    }
    die.dissipationCode = 0;
    die.discreteSources = {source("a", -1, 9, 0, 0)};
    EXPECT_TRUE(codesOf(die).empty()) << "a uniform die ignores its list";

    DieRecord record;
    die.getRecord(record);
    // Clearing the material's serial leaves the die without a material, which is the only problem
    // reported: code 6.
    std::memset(record.data() + DieRecord::Material, 0, 16);
    GODie bare(record, nullptr);
    EXPECT_EQ(codesOf(bare), (std::vector<std::uint32_t>{6}));
}

TEST(Die, TheMaterialCheckReadsTheSerialsIndexWord)
{
    // The record's words in their order: the index leads, and a serial is
    // null when its index is 0, whatever the other words hold.
    struct Case {
        std::uint32_t words[4];
        bool noMaterial;
    } cases[] = {
        {{0, 0, 0, 0}, true},
        {{0, 0, 7, 9}, true},
        {{0, 5, 7, 9}, true},
        {{3, 0, 0, 0}, false},
        {{3, 5, 7, 0}, false},
    };
    for (const Case& c : cases) {
        DieRecord record;
        GODie().getRecord(record);
        for (int i = 0; i < 4; ++i)
            record.setUInt32(DieRecord::Material + 4 * static_cast<std::size_t>(i), c.words[i]);
        GODie die;
        // setFromRecord already signals the lack of a material through its return value: 0 without
        // one, 1 with one.
        EXPECT_EQ(die.setFromRecord(record, nullptr), c.noMaterial ? 0 : 1) << c.words[0] << " " << c.words[3];
        die.setValid(0);
        const std::vector<std::uint32_t> codes = codesOf(die);
        // Only code 6 is counted, so any other problem in the list does not affect this test.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 6u), c.noMaterial ? 1 : 0) << c.words[0] << " " << c.words[3];
    }
}

TEST(Die, TheSheetsRectanglesAreGraded)
{
    GODie die;
    // Each row holds x start, x end, y start and y end. Grade 0 is fine, 1 means rows overlap, and
    // 2 means a row leaves the die or has its limits swapped. In the third case 0.006 exceeds the
    // width of 0.0049, so only the first row is flagged.
    struct Case {
        std::vector<std::vector<double>> rows;
        int grade;
        std::vector<std::uint32_t> flags;
    } cases[] = {
        {{{0, 0.001, 0, 0.001}, {0.001, 0.002, 0, 0.001}}, 0, {0, 0}},
        {{{0, 0.002, 0, 0.002}, {0.001, 0.003, 0.001, 0.003}}, 1, {1, 1}},
        {{{0, 0.006, 0, 0.001}, {0.002, 0.003, 0.002, 0.003}}, 2, {1, 0}},
        {{{0.002, 0.001, 0, 0.001}}, 2, {1}},
    };
    for (const Case& c : cases) {
        // Starting from 7 shows that checkHook writes a flag for good rows as well as bad ones.
        std::vector<std::uint32_t> flags(c.rows.size(), 7);
        EXPECT_EQ(die.checkHook(c.rows, flags), c.grade);
        EXPECT_EQ(flags, c.flags);
    }
    QARDoubleBox box(0.0005, 0.0015, 0.0005, 0.0015, 0, 0.00022);
    // The index is both input and output. From -1 the search begins at the first source, finds it
    // and returns 0. From 0 it goes on after that source, finds no other and returns 1.
    int index = -1;
    EXPECT_EQ(die.findOverlappingSource(box, index), 0);
    EXPECT_EQ(index, 0);
    index = 0;
    EXPECT_EQ(die.findOverlappingSource(box, index), 1);
}

TEST(Die, AUniformDieHasOneSourceOverItsTop)
{
    GODie die;
    die.power = 2.0f;
    const std::vector<PRJTransfObj*> parts = expanded(die);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->getObjectType(), PRJSolidCuboid::typeCode);
    EXPECT_TRUE(nearBox(parts[0]->getParentBox(), 0, 0.0049, 0, 0.0049, 0, 0.00022));
    EXPECT_STREQ(parts[1]->getName(), "Uniform Dissipation");
    // The source is a cuboid collapsed to a flat face, not a solid.
    EXPECT_EQ(parts[1]->getCollapsedTo(), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(powerOf(parts[1])), 2.0f);
    EXPECT_EQ(die.countPrimitives(), 2u);
    EXPECT_EQ(die.expand(), 1);
    std::vector<PRJTransfObj*> again;
    die.getChildren(again);
    // A second expand must keep the same child objects, so pointers taken earlier remain usable.
    EXPECT_EQ(again, parts);

    GODie cold;
    const std::vector<PRJTransfObj*> coldParts = expanded(cold);
    // A new die has no power, yet its source is given 1e-30 instead of 0.
    EXPECT_FLOAT_EQ(static_cast<float>(powerOf(coldParts[1])), 1e-30f);
}

TEST(Die, TotalCoverageCellsRunFromTheFarEdge)
{
    GODie die;
    die.sizeX = 0.004;
    die.sizeY = 0.002;
    die.dissipationCode = 1;
    // Source code 1 selects the cell table; the tests with discrete sources leave this field
    // alone.
    die.sourceCode = 1;
    die.totalCoverageColumns = 2;
    die.totalCoverageRows = 2;
    die.totalCoverageValues = {1, 2, 3, 4};
    std::vector<PRJTransfObj*> parts = expanded(die);
    ASSERT_EQ(parts.size(), 5u);
    // Each cell is 0.004 / 2 by 0.002 / 2. The table runs along x first and starts with the row at
    // the high y edge, so values 1 and 2 lie at y = 0.001 and values 3 and 4 at y = 0.
    const double at[4][2] = {{0, 0.001}, {0.002, 0.001}, {0, 0}, {0.002, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(std::string(parts[k + 1]->getName()), "Source" + std::to_string(k + 1));
        const QARDoubleBox box = parts[k + 1]->getParentBox();
        EXPECT_NEAR(box.xmin, at[k][0], 1e-12);
        EXPECT_NEAR(box.ymin, at[k][1], 1e-12);
        EXPECT_NEAR(box.getSize().x, 0.002, 1e-12);
        EXPECT_NEAR(box.getSize().y, 0.001, 1e-12);
        EXPECT_FLOAT_EQ(static_cast<float>(powerOf(parts[k + 1])), static_cast<float>(k + 1));
    }

    // The negative cell makes no source, and the fourth cell has no value. Numbers follow the
    // cell's place in the table, so the last child is Source3 and not Source2.
    die.totalCoverageValues = {1, -2, 3};
    parts = expanded(die);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_STREQ(parts[2]->getName(), "Source3");
    EXPECT_FLOAT_EQ(static_cast<float>(powerOf(parts[2])), 3.0f);
}

TEST(Die, HugeCountsStopWhereTheTableEnds)
{
    GODie die;
    die.dissipationCode = 1;
    die.sourceCode = 1;
    // The grid asks for 1e12 cells, more than a 32-bit int can count. Expansion has to stop with
    // the table's two values, giving the body and two sources.
    die.totalCoverageColumns = 1000000;
    die.totalCoverageRows = 1000000;
    die.totalCoverageValues = {1.0, 1.0};
    EXPECT_EQ(expanded(die).size(), 3u);
    // A negative or zero column count yields no cells, so only the body remains.
    die.totalCoverageColumns = -5;
    EXPECT_EQ(expanded(die).size(), 1u);
    die.totalCoverageColumns = 0;
    EXPECT_EQ(expanded(die).size(), 1u);
}

TEST(Die, DiscreteSourcesBecomeNamedSourcesAndAnAssembly)
{
    GODie die;
    die.dissipationCode = 1;
    // An empty list is allowed and leaves the body on its own.
    die.discreteSources.clear();
    EXPECT_EQ(expanded(die).size(), 1u);
    die.discreteSources = {source("A", 0, 0.001, 0, 0.001, 1), source("B", 0.002, 0.003, 0, 0.001, 2),
                           source("C", 0.002, 0.003, 0.002, 0.003, 3)};
    const std::vector<PRJTransfObj*> parts = expanded(die);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_STREQ(parts[2]->getName(), "B");
    EXPECT_FLOAT_EQ(static_cast<float>(powerOf(parts[2])), 2.0f);

    AssemblyConversion result;
    die.buildAssembly(result);
    ASSERT_NE(result.assembly, nullptr);
    // The body and three sources make four children. Only the sources contribute attributes here,
    // so three copies are returned.
    EXPECT_EQ(result.assembly->getChildCount(), 4u);
    EXPECT_EQ(result.count, 3u);
    ASSERT_EQ(result.attributes.size(), 3u);
    EXPECT_NE(result.attributes[0], parts[1]->getAttribute(6, 0)) << "the copies carry their own";
    // The caller must delete both the assembly and the copies; the die keeps its own children and
    // stays expanded.
    delete result.assembly;
    for (PRJProperty* attribute : result.attributes)
        delete attribute;
    EXPECT_EQ(die.isExpanded(), 1u);
}

TEST(Die, PowersCopyOnlyAsFarAsBothDiesGo)
{
    GODie big, small;
    big.discreteSources.assign(3, source("s", 0, 0.001, 0, 0.001, 1));
    small.discreteSources = {source("t", 0, 0.001, 0, 0.001, 5)};
    small.totalCoverageValues = {7};
    small.power = 4.0f;
    // Copying stops at the shorter list: the first source takes 5 and the third keeps 1, and
    // likewise only the first cell changes. The uniform power is copied as well.
    big.copyPowers(small);
    EXPECT_EQ(big.discreteSources[0].power, 5.0);
    EXPECT_EQ(big.discreteSources[2].power, 1.0);
    EXPECT_EQ(big.totalCoverageValues[0], 7.0);
    EXPECT_EQ(big.totalCoverageValues[1], 0.0);
    EXPECT_EQ(big.power, 4.0f);
    // Two powers do not match three sources, so the whole call is ignored rather than applied to
    // the first two.
    big.setDiscreteSourcePowers({1, 2});
    EXPECT_EQ(big.discreteSources[1].power, 1.0) << "another length changes nothing";
    big.scalePower(2.0);
    EXPECT_EQ(big.discreteSources[0].power, 10.0);
}

class DieSheet : public ::testing::Test {
protected:
    // host must stay the first member. The sheets are constructed with a pointer to it, so it has
    // to exist before them and be destroyed after them.
    NullAttributeNotifier host;
    GODie die;
    qardata::DieDataSet sheet{&host};
    qardata::DieDataSet edited{&host};
    qardata::DieDataSet previous{&host};
    qardata::DataChangeRecord change;
};

TEST_F(DieSheet, AUniformDieShowsItsPowerTwice)
{
    die.power = 3.0f;
    die.getData(&sheet);
    EXPECT_EQ(sheet.powerUniform.getStoredValue(), 3.0);
    // For a uniform die both power fields show the same value. For a non-uniform one, as below,
    // powerNonUniform shows the total of the sources, 1 + 2 = 3.
    EXPECT_EQ(sheet.powerNonUniform.getStoredValue(), 3.0);
    EXPECT_EQ(sheet.getOwner(), &die);
    EXPECT_FALSE(sheet.collapse.isValid());

    GODie cells;
    cells.dissipationCode = 1;
    cells.discreteSources.clear();
    cells.totalCoverageValues = {1, 2};
    qardata::DieDataSet other(&host);
    cells.getData(&other);
    EXPECT_EQ(other.powerNonUniform.getStoredValue(), 3.0);
}

TEST_F(DieSheet, APowerEditLeavesThePrimitives)
{
    // Expanding first gives the edit something to leave alone: a new power counts as a change of
    // values, not of the model, and the die stays expanded.
    expanded(die);
    edited.powerUniform.setModifiedValue(5.0);
    die.setData(&edited, &previous, change);
    EXPECT_EQ(die.power, 5.0f);
    EXPECT_TRUE(change.isPowerChanged());
    EXPECT_TRUE(change.isValuesChanged());
    EXPECT_FALSE(change.isModelChanged());
    EXPECT_EQ(die.isExpanded(), 1u);
    double before = 0.0;
    EXPECT_TRUE(previous.powerUniform.getModifiedValue(before));
    // The previous sheet receives the value that was replaced, here the default power of 0.
    EXPECT_EQ(before, 0.0);
}

TEST_F(DieSheet, CountsAndTablesChangeApart)
{
    edited.numberInX0Direction.setModifiedValue(6);
    die.setData(&edited, &previous, change);
    EXPECT_EQ(die.totalCoverageColumns, 6);
    // A new column count does not resize the table, which keeps its 25 values until it is edited
    // itself. Code that walks the cells must not assume that columns times rows equals the table's
    // length.
    EXPECT_EQ(die.totalCoverageValues.size(), 25u);
    EXPECT_TRUE(change.isModelChanged());
    EXPECT_TRUE(change.isPowerChanged());

    qardata::DieDataSet next(&host), old(&host);
    // The edited list replaces the old one as a whole. The count in the record follows it to 3,
    // and the previous sheet keeps the single default source.
    next.setDiscreteSourcesEdited({source("a", 0, 0.001, 0, 0.001), source("b", 0.001, 0.002, 0, 0.001),
                                   source("c", 0.002, 0.003, 0, 0.001)});
    qardata::DataChangeRecord second;
    die.setData(&next, &old, second);
    EXPECT_EQ(die.discreteSources.size(), 3u);
    DieRecord record;
    die.getRecord(record);
    EXPECT_EQ(record.getUInt32(DieRecord::DiscreteSourceCount), 3u);
    std::vector<DieSource> kept;
    EXPECT_TRUE(old.getDiscreteSources(kept));
    EXPECT_EQ(kept.size(), 1u);
}

} // namespace
