/*
 * Checks the result fields of one part of a solution: deriving the speed, mapping values from
 * another grid, copying between snapshots and solutions, and removing results. Tests store a grid
 * first, because its cell counts give the size of the fields that are written. Values live in
 * files under the start or end directory, and their ranges are tracked apart from them, so the
 * tests check the two separately. In the snapshot arguments 1 stands for the end and 0 for the
 * start.
 */
#include "tests/solution/directory/SolutionFixture.h"

#include "solution/PSDArray.h"

#include <cmath>

namespace {

using namespace solutiontest;
namespace fs = std::filesystem;

constexpr std::int32_t kPressure = 1, kU = 2, kV = 3, kW = 4, kTemperature = 7, kSpeed = 19;

// An axis with n grid lines has n - 1 cells, so {0, 1, 2, 3} by {0, 1} by {0, 1} makes 3 x 1 x 1
// cells and needs three values.
std::unique_ptr<PRJGrid> lines(std::vector<float> x, std::vector<float> y, std::vector<float> z) {
    return std::make_unique<PRJGrid>(x.data(), static_cast<unsigned>(x.size()), y.data(),
                                     static_cast<unsigned>(y.size()), z.data(), static_cast<unsigned>(z.size()), false);
}

void writeValues(PDMsp* part, std::int32_t id, const std::vector<float>& values, int toEnd = 1) {
    PSDField field(static_cast<std::uint32_t>(part->cellCountX()), static_cast<std::uint32_t>(part->cellCountY()),
                   static_cast<std::uint32_t>(part->cellCountZ()));
    // This check guards the copy below, which would run past the field if there were too many
    // values. A failed ASSERT leaves just this helper, which is why it returns void, and the
    // calling test goes on.
    ASSERT_EQ(values.size(), field.size());
    std::copy(values.begin(), values.end(), field.data());
    ASSERT_TRUE(part->writeResultField(id, field, toEnd));
}

std::vector<float> valuesOf(PDMsp* part, std::int32_t id, int fromEnd = 1) {
    // The snapshot comes before the id here, the reverse of this helper's own order. A missing
    // field gives an empty vector, so a comparison with expected values fails cleanly instead of
    // reading through null.
    std::unique_ptr<PSDField> f = part->resultField(fromEnd, id);
    if (!f) return {};
    return std::vector<float>(f->data(), f->data() + f->size());
}

// Gives the tests a writable solution and its first part. The part is a plain pointer obtained
// from the solution, so it must not be used after the solution is gone.
class PartResults : public SolutionTest {
protected:
    PartResults() {
        s = build();
        part = s->findDomain(0);
    }
    std::unique_ptr<PDSolution> s;
    PDMsp* part = nullptr;
};

TEST_F(PartResults, SpeedIsHalfTheNeighbouringFaces) {
    ASSERT_EQ(1, part->storeGrid(lines({0, 1, 2, 3}, {0, 1}, {0, 1}).get()));
    writeValues(part, kU, {2, 4, 6});
    writeValues(part, kV, {0, 0, 0});
    EXPECT_EQ(1, part->computeSpeed()) << "a single layer needs no z velocity";
    // A cell takes half the sum of the u values on its two faces, and the outer faces count as
    // zero. From {2, 4, 6} that gives (0 + 2) / 2 = 1, (2 + 4) / 2 = 3 and (4 + 0) / 2 = 2, so the
    // stored 6 plays no part.
    const std::vector<float> speed = valuesOf(part, kSpeed);
    ASSERT_EQ(3u, speed.size());
    EXPECT_FLOAT_EQ(1.0f, speed[0]);
    EXPECT_FLOAT_EQ(3.0f, speed[1]);
    EXPECT_FLOAT_EQ(2.0f, speed[2]);
    double lo = 0, hi = 0;
    // No range was added by hand, so finding 1 to 3 shows that computing the speed records it.
    EXPECT_EQ(1, part->getRange(kSpeed, lo, hi));
    EXPECT_DOUBLE_EQ(1.0, lo);
    EXPECT_DOUBLE_EQ(3.0, hi);
}

TEST_F(PartResults, SpeedNeedsEveryComponent) {
    ASSERT_EQ(1, part->storeGrid(lines({0, 1}, {0, 1}, {0, 1, 2}).get()));
    writeValues(part, kU, {1, 1});
    EXPECT_EQ(0, part->computeSpeed()) << "no y velocity";
    writeValues(part, kV, {1, 1});
    EXPECT_EQ(0, part->computeSpeed()) << "two layers need the z velocity";
    writeValues(part, kW, {2, 2});
    EXPECT_EQ(1, part->computeSpeed());
    const std::vector<float> speed = valuesOf(part, kSpeed);
    ASSERT_EQ(2u, speed.size());
    // With one cell along x and y, both faces on those axes are outer ones and u and v add
    // nothing. What remains is (0 + 2) / 2 = 1 from w.
    EXPECT_FLOAT_EQ(1.0f, speed[0]) << "w is half the face above the first layer";
}

TEST_F(PartResults, ReadOnlyPartAddsTheSpeedRangeButWritesNothing) {
    ASSERT_EQ(1, part->storeGrid(lines({0, 1, 2}, {0, 1}, {0, 1}).get()));
    writeValues(part, kU, {2, 2});
    writeValues(part, kV, {0, 0});
    auto readOnly = build(1);
    PDMsp* frozen = readOnly->findDomain(0);
    EXPECT_EQ(1, frozen->computeSpeed());
    // The writable part never computed a speed, so a file here could come from the read-only part
    // alone.
    EXPECT_FALSE(has("msp_0/end/Speed"));
    double lo = 0, hi = 0;
    EXPECT_EQ(1, frozen->getRange(kSpeed, lo, hi));
}

TEST_F(PartResults, MappingSamplesTheSourceCellOfEveryCentre) {
    ASSERT_EQ(1, part->storeGrid(lines({0, 0.5f, 1, 1.5f, 2}, {0, 1}, {0, 1}).get()));
    auto other = build(0, 0, nullptr, tmp_ / "case/other");
    PDMsp* source = other->findDomain(0);
    ASSERT_EQ(1, source->storeGrid(lines({0, 1, 2}, {0, 1}, {0, 1}).get()));
    writeValues(source, kTemperature, {10, 20});
    source->addRange(kTemperature, 10, 20);
    source->addRange(kPressure, 0, 0);  // no file: nothing to map
    EXPECT_EQ(1, part->mapResultsFrom(source));
    // The centres 0.25 and 0.75 lie in the source cell from 0 to 1, and 1.25 and 1.75 in the one
    // from 1 to 2. Values are taken over whole, with no blending between 10 and 20.
    EXPECT_EQ((std::vector<float>{10, 10, 20, 20}), valuesOf(part, kTemperature));
    EXPECT_FALSE(has("msp_0/end/Pressure"));
    double lo = 0, hi = 0;
    EXPECT_EQ(1, part->getRange(kTemperature, lo, hi));
    EXPECT_DOUBLE_EQ(20.0, hi);

    // Range lists of different lengths do not map.
    source->addRange(kU, 0, 0);
    // The source now lists one range more than at the mapping that worked, which is enough to
    // refuse it although grid and temperature are unchanged.
    EXPECT_EQ(0, part->mapResultsFrom(source));
    EXPECT_EQ(0, part->mapResultsFrom(nullptr));
}

TEST_F(PartResults, SourceGridWithoutCellsOnAnAxisMapsNothing) {
    ASSERT_EQ(1, part->storeGrid(lines({0, 1, 2}, {0, 1}, {0, 1}).get()));
    writeValues(part, kTemperature, {5, 6});
    part->addRange(kTemperature, 5, 6);
    auto other = build(0, 0, nullptr, tmp_ / "case/other");
    PDMsp* source = other->findDomain(0);
    // A single line along y bounds no cell, so the source has no cells at all and no value is
    // written for it either.
    ASSERT_EQ(1, source->storeGrid(lines({0, 1, 2}, {0}, {0, 1}).get()));
    source->addRange(kTemperature, 1, 1);
    // Finding nothing to sample still counts as success, and the part keeps the values it had.
    EXPECT_EQ(1, part->mapResultsFrom(source));
    EXPECT_EQ((std::vector<float>{5, 6}), valuesOf(part, kTemperature)) << "no source cell, no value";
}

TEST_F(PartResults, CopyResultChecksIdCountsAndSnapshots) {
    ASSERT_EQ(1, part->storeGrid(lines({0, 1, 2}, {0, 1}, {0, 1}).get()));
    writeValues(part, kTemperature, {3, 4});
    // The arguments are the snapshot to read, the snapshot to write, the id and the part to read
    // from, where null means the part itself.
    EXPECT_EQ(0, part->copyResult(1, 0, 0, nullptr)) << "id 0";
    EXPECT_EQ(0, part->copyResult(5, 0, kTemperature, nullptr)) << "no such snapshot";
    EXPECT_EQ(0, part->copyResult(1, 0, kPressure, nullptr)) << "no file";
    EXPECT_EQ(1, part->copyResult(1, 0, kTemperature, nullptr));
    EXPECT_EQ((std::vector<float>{3, 4}), valuesOf(part, kTemperature, 0));
    EXPECT_EQ(1, part->copyResult(0, 1, kTemperature, nullptr));
    double lo = 0, hi = 0;
    EXPECT_EQ(1, part->getRange(kTemperature, lo, hi)) << "a copy into the end snapshot takes its range";

    auto other = build(0, 0, nullptr, tmp_ / "case/other");
    PDMsp* wider = other->findDomain(0);
    ASSERT_EQ(1, wider->storeGrid(lines({0, 1, 2, 3}, {0, 1}, {0, 1}).get()));
    writeValues(wider, kTemperature, {1, 2, 3});
    // Three source cells against two here: a copy does not resample, unlike the mapping, so it
    // needs equal counts.
    EXPECT_EQ(0, part->copyResult(1, 1, kTemperature, wider)) << "the cell counts differ";

    // This solution is built on the first one and has a directory of its own. It cannot copy from
    // a start snapshot it lacks, but it can take the end result of another part.
    auto derived = build(0, 1, s.get(), tmp_ / "case/derived");
    PDMsp* child = derived->findDomain(0);
    EXPECT_EQ(0, child->copyResult(0, 1, kTemperature, nullptr)) << "no start snapshot of its own";
    EXPECT_EQ(1, child->copyResult(1, 1, kTemperature, part));
    EXPECT_TRUE(fs::exists(tmp_ / "case/derived/msp_0/end/Temperature"));
}

TEST_F(PartResults, CopyResultsOverTheSnapshots) {
    ASSERT_EQ(1, part->storeGrid(lines({0, 1, 2}, {0, 1}, {0, 1}).get()));
    writeValues(part, kTemperature, {3, 4});
    writeValues(part, kPressure, {1, 2});
    part->addRange(kTemperature, 3, 4);
    part->addRange(kPressure, 1, 2);
    part->writeHeader();
    // The header text is kept from before the copies, so that the checks below can tell whether a
    // copy rewrote it.
    const std::string header = readAll(at("msp_0/catalog"));
    EXPECT_EQ(1, part->copyResults(1, 0, nullptr));
    EXPECT_EQ((std::vector<float>{1, 2}), valuesOf(part, kPressure, 0));
    EXPECT_EQ(header, readAll(at("msp_0/catalog"))) << "a copy into the start leaves the header";

    // Both end files, the ranges and one start file are removed, so whatever the end snapshot
    // holds after the next copy must come from the temperature left in the start.
    fs::remove(at("msp_0/end/Temperature"));
    fs::remove(at("msp_0/end/Pressure"));
    part->clearRanges();
    fs::remove(at("msp_0/start/Pressure"));
    EXPECT_EQ(1, part->copyResults(0, 1, nullptr)) << "variables missing from the start are skipped";
    EXPECT_EQ((std::vector<float>{3, 4}), valuesOf(part, kTemperature));
    double lo = 0, hi = 0;
    // The ranges were cleared above, so this one was put back by the copy.
    EXPECT_EQ(1, part->getRange(kTemperature, lo, hi));
    EXPECT_NE(header, readAll(at("msp_0/catalog"))) << "a copy into the end rewrites the header";

    EXPECT_EQ(1, part->copyResults(1, 1, nullptr)) << "the same directory: nothing to copy";
}

TEST_F(PartResults, RemoveResultDropsFileAndRange) {
    ASSERT_EQ(1, part->storeGrid(lines({0, 1, 2}, {0, 1}, {0, 1}).get()));
    part->addRange(kTemperature, 0, 1);
    // Either a file or a range is enough for the removal to succeed.
    EXPECT_EQ(1, part->removeResult(kTemperature, 1)) << "no file, but a range";
    EXPECT_EQ(0u, part->rangeCount());
    // The trailing 0 writes to the start snapshot, and the removal has to name the same one to
    // find the file.
    writeValues(part, kPressure, {1, 1}, 0);
    EXPECT_EQ(1, part->removeResult(kPressure, 0));
    EXPECT_FALSE(has("msp_0/start/Pressure"));
    auto derived = build(0, 1, s.get(), tmp_ / "case/derived");
    EXPECT_EQ(0, derived->findDomain(0)->removeResult(kPressure, 0)) << "no start of its own";
}

}  // namespace
