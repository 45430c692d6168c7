/*
 * Exercises one part of a solution on a real temporary tree: the children it builds, its catalog
 * of counts and ranges, its cached grid, its field files, and purging and restoring. The catalog
 * is put in place before the part is built, since the counts it gives size the fields. A part with
 * a parent part borrows the parent's grid, serial map, geometry and start snapshot, and keeps a
 * catalog, end and surface of its own. Many tests compose files byte by byte, which fixes the
 * format on disk, not just the round trip.
 */
#include "solution/PDMsp.h"

#include "grid/PRJGrid.h"
#include "io/SysFile.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"
#include "solution/PDGridFile.h"
#include "solution/PDSerialMapFile.h"
#include "solution/PSDArray.h"
#include "solution/PSDFieldCache.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kPressure = 1, kXVelocity = 2, kSpeed = 19;

std::vector<std::string> childNames(PDDirectory& d) {
    std::vector<std::string> names;
    for (int i = 0; PDNode* c = d.child(i); ++i)
        names.push_back(c->name());
    return names;
}

std::unique_ptr<PRJGrid> gridOf(int nx, int ny, int nz) {
    std::vector<float> x, y, z;
    for (int i = 0; i < nx; ++i) x.push_back(float(i));
    for (int i = 0; i < ny; ++i) y.push_back(float(i));
    for (int i = 0; i < nz; ++i) z.push_back(float(i));
    return std::make_unique<PRJGrid>(x.data(), nx, y.data(), ny, z.data(), nz, false);
}

// The bytes are those of the running machine, so word(0) marks a file in its own order and
// word(0x01000000) one in the other order.
std::string word(std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string floats(const std::vector<float>& v) {
    return std::string(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}
// Each group of four bytes is turned round, 0 with 3 and 1 with 2. The length is a multiple of
// four by construction, so i + 3 stays inside.
std::string swappedFloats(const std::vector<float>& v) {
    std::string s = floats(v);
    for (std::size_t i = 0; i < s.size(); i += 4)
        std::swap(s[i], s[i + 3]), std::swap(s[i + 1], s[i + 2]);
    return s;
}

// A solution directory with parts below it; the root owns the parts.
class PartTest : public ::testing::Test {
protected:
    PartTest() : root_((tmp_ / "sol").c_str(), 0, -1) {
        root_.updatePath();
        root_.build();
    }
    // A part built after a header with the counts was put in place.
    PDMsp* part(unsigned index, int access = 0, PDMsp* parent = nullptr, const std::string& header = std::string()) {
        // An empty header means no catalog file at all, which is the state of a new part.
        if (!header.empty()) tmp_.write("sol/msp_" + std::to_string(index) + "/catalog", header);
        auto* p = new PDMsp(index, access, parent);
        root_.appendChild(p);
        p->build();
        return p;
    }
    std::string partFile(unsigned index, const std::string& name) {
        return tmp_ / ("sol/msp_" + std::to_string(index) + "/" + name);
    }
    TempDir tmp_;
    PDDirectory root_;
};

// ---- directory ---------------------------------------------------------

TEST_F(PartTest, BuildMakesTheFixedChildren) {
    PDMsp* p = part(3);
    EXPECT_STREQ("msp_3", p->name());
    EXPECT_EQ(1, p->kind());
    EXPECT_EQ((std::vector<std::string>{"grid", "catalog", "geometry", "PDTemp", "start", "end", "surface"}),
              childNames(*p));
    for (const char* d : {"geometry", "PDTemp", "start", "end", "surface"})
        EXPECT_TRUE(fs::is_directory(partFile(3, d))) << d;
    EXPECT_TRUE(fs::is_regular_file(partFile(3, "grid")));
    EXPECT_FALSE(fs::exists(partFile(3, "catalog"))) << "the catalog is not built";
    EXPECT_EQ(1, p->inUse());
    ASSERT_NE(nullptr, p->serialMap());
    EXPECT_STREQ("serialMap", p->geometryDirectory()->child(0)->name());
    EXPECT_EQ(std::string(p->path()) + "PDTemp/", p->tempDirectoryPath());
}

TEST_F(PartTest, PartWithAParentPartSharesGridMapGeometryAndStart) {
    PDMsp* base = part(0);
    std::unique_ptr<PRJGrid> g = gridOf(3, 3, 3);
    base->storeGrid(g.get());
    PDDirectory other((tmp_ / "derived").c_str(), 0, -1);
    other.updatePath();
    other.build();
    // Both parts have index 0 and so the name msp_0, but they sit below different roots; the
    // shared pieces are found through base, not through the path.
    auto* p = new PDMsp(0, 0, base);
    other.appendChild(p);
    EXPECT_EQ(1, p->build());
    EXPECT_EQ((std::vector<std::string>{"catalog", "end", "surface"}), childNames(*p));
    EXPECT_EQ(base->gridFile(), p->gridFile());
    EXPECT_EQ(base->serialMap(), p->serialMap());
    EXPECT_EQ(base->startDirectory(), p->startDirectory());
    // The file opened is the one of the parent's node, and it is left to the caller to close it.
    SysFile* opened = p->openGrid(0);
    ASSERT_NE(nullptr, opened);
    EXPECT_EQ(base->gridFile()->file(), opened);
    opened->close();
    EXPECT_EQ(2, p->cellCountX()) << "counts are the top part's";
    EXPECT_EQ(base->tempDirectoryPath(), p->tempDirectoryPath());
    // Snapshot 0 is start and 1 is end; the derived part has just an end of its own.
    EXPECT_EQ(0, p->hasSnapShot(0));
    EXPECT_EQ(1, p->hasSnapShot(1));
}

TEST_F(PartTest, GridIsCachedAndStoringAnotherObjectCachesAFreshCopy) {
    PDMsp* p = part(2);
    std::unique_ptr<PRJGrid> mine = gridOf(5, 4, 3);
    // Storing an object that is not the cached one makes the part hold another copy, stamped with
    // the part's index 2 as its grid id; storing the cached object itself leaves the cache alone.
    EXPECT_EQ(1, p->storeGrid(mine.get()));
    PRJGrid* cached = p->grid();
    ASSERT_NE(nullptr, cached);
    EXPECT_NE(mine.get(), cached) << "the caller keeps its object";
    EXPECT_EQ(2, cached->gridId());
    EXPECT_EQ(4, p->cellCountX());
    EXPECT_EQ(2, p->cellCountZ());
    EXPECT_TRUE(fs::exists(partFile(2, "catalog"))) << "a missing header is written with the counts";
    EXPECT_EQ(1, p->storeGrid(cached));
    EXPECT_EQ(cached, p->grid()) << "storing the cached grid keeps it";
    EXPECT_NE(cached, p->reloadGrid());
    std::unique_ptr<PRJGrid> loaded = p->loadGrid(0);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(2, loaded->gridId());
}

TEST_F(PartTest, MissingGridFileGivesNoGrid) {
    // With access 1 build does not create the grid file, so there is nothing to read, and all
    // three ways of getting the grid below answer null.
    PDMsp* p = part(0, 1);
    EXPECT_FALSE(fs::exists(partFile(0, "grid")));
    EXPECT_EQ(nullptr, p->grid());
    EXPECT_EQ(nullptr, p->loadGrid(1));
    EXPECT_EQ(nullptr, p->openGrid(0));
}

TEST_F(PartTest, StoreGridRefusesAReadOnlyChain) {
    PDMsp* base = part(0, 1);
    auto* p = new PDMsp(1, 0, base);
    root_.appendChild(p);
    p->build();
    std::unique_ptr<PRJGrid> g = gridOf(3, 3, 3);
    // The grid belongs to the parent, so write access on the derived part alone is not enough: the
    // whole chain must be writable.
    EXPECT_EQ(0, p->storeGrid(g.get()));
    EXPECT_EQ(0, base->storeGrid(g.get()));
}

TEST_F(PartTest, PurgesRefuseReadOnlyParts) {
    PDMsp* p = part(0, 1);
    EXPECT_EQ(0, p->purgeResults());
    EXPECT_EQ(203, p->errorCode());
    EXPECT_STREQ("msp_0", p->errorText());
    EXPECT_EQ(0, p->purgeSnapShot(1));
    EXPECT_EQ(203, p->errorCode());
}

TEST_F(PartTest, PurgeResultsEmptiesEveryChildAndTheRanges) {
    PDMsp* p = part(0, 0, nullptr, " NX:2 NY:2 NZ:2 NT:0\n RANGES:1 \n 1 1.0  2.0 Pressure\n");
    EXPECT_EQ(1u, p->rangeCount());
    tmp_.write("sol/msp_0/end/Pressure", "x");
    tmp_.write("sol/msp_0/start/Pressure", "x");
    tmp_.write("sol/msp_0/geometry/Solar", "x");
    EXPECT_EQ(1, p->purgeResults());
    EXPECT_FALSE(fs::exists(partFile(0, "end/Pressure")));
    EXPECT_FALSE(fs::exists(partFile(0, "start/Pressure")));
    EXPECT_FALSE(fs::exists(partFile(0, "geometry/Solar")));
    EXPECT_TRUE(fs::exists(partFile(0, "grid"))) << "files of the part itself are not results";
    EXPECT_EQ(0u, p->rangeCount());
    // Only the ranges go; the counts are kept, since the grid they describe is still there.
    EXPECT_EQ(" NX:2 NY:2 NZ:2 NT:0\n RANGES:0 \n", readAll(partFile(0, "catalog")));
}

TEST_F(PartTest, PurgeSnapShotRules) {
    PDMsp* base = part(0);
    auto* p = new PDMsp(1, 0, base);
    root_.appendChild(p);
    p->build();
    tmp_.write("sol/msp_0/start/Pressure", "x");
    EXPECT_EQ(1, p->purgeSnapShot(0)) << "a part with a parent part has no start of its own";
    EXPECT_TRUE(fs::exists(partFile(0, "start/Pressure")));
    EXPECT_EQ(1, base->purgeSnapShot(0));
    EXPECT_FALSE(fs::exists(partFile(0, "start/Pressure")));
    // Unknown targets give 0: snapshot 7 here, and further down a directory called nothing. Names
    // from the fixed layout give 1, even geometry, which p does not have as a child.
    EXPECT_EQ(0, base->purgeSnapShot(7));
    EXPECT_EQ(1, base->purgeDirectory("surface"));
    EXPECT_EQ(1, p->purgeDirectory("geometry"));
    EXPECT_EQ(0, p->purgeDirectory("nothing"));
}

TEST_F(PartTest, FailedEndPurgeClearsRangesButKeepsTheHeader) {
    const char* header = " NX:2 NY:2 NZ:2 NT:0\n RANGES:1 \n 1 1.0  2.0 Pressure\n";
    PDMsp* p = part(0, 0, nullptr, header);
    tmp_.mkdir("outside");
    fs::remove_all(partFile(0, "end"));
    // A link in place of the end directory makes the purge fail. The ranges in memory are cleared
    // all the same, but the catalog is not rewritten, so memory and disk differ until the header
    // is next read or written.
    fs::create_directory_symlink(tmp_ / "outside", partFile(0, "end"));
    EXPECT_EQ(0, p->purgeSnapShot(1));
    EXPECT_EQ(0u, p->rangeCount());
    EXPECT_EQ(header, readAll(partFile(0, "catalog")));
}

// ---- restore -----------------------------------------------------------

TEST_F(PartTest, RestoreCopiesTheSavedLayout) {
    PDMsp* p = part(0);
    tmp_.write("saved/end/Pressure", "e");
    tmp_.write("saved/start/Pressure", "s");
    tmp_.write("saved/geometry/Solar", "g");
    tmp_.write("saved/grid", "saved grid");
    tmp_.write("saved/catalog", " NX:7 NY:8 NZ:9 NT:1\n RANGES:1 \n 19 0.5  3.5 Speed\n");
    EXPECT_EQ(1, p->restoreFrom((tmp_ / "saved").c_str(), 0));
    EXPECT_EQ("e", readAll(partFile(0, "end/Pressure")));
    EXPECT_EQ("s", readAll(partFile(0, "start/Pressure")));
    EXPECT_EQ("g", readAll(partFile(0, "geometry/Solar")));
    EXPECT_EQ("saved grid", readAll(partFile(0, "grid")));
    EXPECT_EQ(7, p->cellCountX());
    double lo = 0, hi = 0;
    EXPECT_EQ(1, p->getRange(kSpeed, lo, hi));
    EXPECT_EQ(3.5, hi);
    EXPECT_NE(std::string::npos, readAll(partFile(0, "catalog")).find(" NX:7 NY:8 NZ:9 NT:1\n"));
    EXPECT_TRUE(fs::exists(tmp_ / "saved/grid")) << "a copy keeps the source";
    // The second restore moves instead of copying, over a part that is already filled, so existing
    // files have to be replaced.
    EXPECT_EQ(1, p->restoreFrom((tmp_ / "saved").c_str(), 1));
    EXPECT_FALSE(fs::exists(tmp_ / "saved/grid")) << "a move takes it";
    EXPECT_FALSE(fs::exists(tmp_ / "saved/end"));
    EXPECT_EQ("saved grid", readAll(partFile(0, "grid")));
}

TEST_F(PartTest, RestoreRefusals) {
    PDMsp* base = part(0);
    auto* derived = new PDMsp(1, 0, base);
    root_.appendChild(derived);
    derived->build();
    // Two kinds of refusal: a derived part returns 0, while a part that was never built throws.
    EXPECT_EQ(0, derived->restoreFrom((tmp_ / "saved").c_str(), 0));
    PDMsp unbuilt(4, 0, nullptr);
    EXPECT_THROW(unbuilt.restoreFrom((tmp_ / "saved").c_str(), 0), PDEIncompleteProjectData);
}

TEST_F(PartTest, RestoringFromItsOwnDirectoryIsRefusedBeforeAnythingMoves) {
    PDMsp* p = part(0);
    tmp_.write("sol/msp_0/end/Pressure", "e");
    tmp_.write("sol/msp_0/geometry/Solar", "g");
    const std::string own = tmp_ / "sol/msp_0";
    // The part's path is given plain, with a trailing slash, and as a directory inside it, so a
    // plain comparison of texts would not catch all of them. The files are checked after each
    // attempt, because a late refusal could already have emptied end or geometry.
    for (const std::string& source : {own, own + "/", own + "/end"}) {
        for (int move : {0, 1}) {
            EXPECT_THROW(p->restoreFrom(source.c_str(), move), PDECannotCopy) << source << " " << move;
            EXPECT_EQ("e", readAll(partFile(0, "end/Pressure"))) << source << " " << move;
            EXPECT_EQ("g", readAll(partFile(0, "geometry/Solar"))) << source << " " << move;
        }
    }
}

TEST_F(PartTest, FailedGridMoveKeepsBothGrids) {
    PDMsp* p = part(0);
    std::unique_ptr<PRJGrid> g = gridOf(3, 3, 3);
    p->storeGrid(g.get());
    const std::string current = readAll(partFile(0, "grid"));
    tmp_.write("saved/grid", "saved grid");
    // The new file is built under the name grid.~new and then takes the place of grid. A directory
    // of that name stops it at the first step, before either grid is touched.
    fs::create_directory(partFile(0, "grid.~new"));  // the scratch name is taken: the move fails
    EXPECT_THROW(p->restoreFrom((tmp_ / "saved").c_str(), 1), PDECannotCopy);
    EXPECT_EQ(current, readAll(partFile(0, "grid")));
    EXPECT_EQ("saved grid", readAll(tmp_ / "saved/grid"));
}

// ---- header ------------------------------------------------------------

TEST_F(PartTest, HeaderIsWrittenInItsFixedForm) {
    PDMsp* p = part(0, 0, nullptr, " NX:40 NY:30 NZ:20 NT:3\n RANGES:0 \n");
    p->addRange(kPressure, 0.1, 2.5);
    p->addRange(kSpeed, -1, 12.5);
    p->writeHeader();
    EXPECT_EQ(" NX:40 NY:30 NZ:20 NT:3\n RANGES:2 \n 1 1.000000e-01  2.500000e+00 Pressure\n"
              " 19 -1.000000e+00  1.250000e+01 Speed\n",
              readAll(partFile(0, "catalog")));
    // An id without a known variable keeps its range and is written under the name NoVariable.
    p->addRange(9999, 1, 2);
    p->writeHeader();
    EXPECT_NE(std::string::npos, readAll(partFile(0, "catalog")).find(" 9999 1.000000e+00  2.000000e+00 NoVariable\n"));
    // Reading replaces the ranges in memory with those of the file: 0.1 went out as 1.000000e-01
    // and returns as a float, about 0.1000000015 as a double.
    p->readHeader();
    double lo = 0, hi = 0;
    ASSERT_EQ(1, p->getRange(kPressure, lo, hi));
    EXPECT_EQ(static_cast<double>(0.1f), lo) << "a range read back is the float-rounded value";
}

TEST_F(PartTest, DerivedPartWritesTheTopCountsButReadsItsOwn) {
    PDMsp* base = part(0, 0, nullptr, " NX:4 NY:5 NZ:6 NT:0\n RANGES:0 \n");
    PDDirectory other((tmp_ / "derived").c_str(), 0, -1);
    other.updatePath();
    other.build();
    // The counts of 1 in this catalog do not show: the derived part answers with the parent's 4, 5
    // and 6 and writes those over them.
    tmp_.write("derived/msp_0/catalog", " NX:1 NY:1 NZ:1 NT:0\n RANGES:0 \n");
    auto* p = new PDMsp(0, 0, base);
    other.appendChild(p);
    p->build();
    EXPECT_EQ(4, p->cellCountX());
    p->writeHeader();
    EXPECT_EQ(" NX:4 NY:5 NZ:6 NT:0\n RANGES:0 \n", readAll(tmp_ / "derived/msp_0/catalog"));
}

TEST_F(PartTest, RangesKeepOneRecordPerIdInOrderOfChange) {
    PDMsp* p = part(0);
    p->addRange(1, 0, 1);
    p->addRange(2, 0, 1);
    p->addRange(3, 0, 1);
    // Adding id 1 again drops its old record and appends the new one, so the order 1, 2, 3 becomes
    // 2, 3, 1. Id 0 is ignored.
    p->addRange(1, 5, 6);
    p->addRange(0, 5, 6);
    EXPECT_EQ(3u, p->rangeCount());
    EXPECT_EQ(2, p->rangeIdAt(0));
    EXPECT_EQ(1, p->rangeIdAt(2));
    EXPECT_EQ(0, p->rangeIdAt(3));
    // The -7 shows that a failed lookup leaves the caller's value as it was.
    double lo = -7, hi = -7;
    EXPECT_EQ(0, p->getRange(4, lo, hi));
    EXPECT_EQ(-7, lo);
    EXPECT_EQ(0, p->getRange(0, lo, hi));
    p->clearRanges();
    EXPECT_EQ(0u, p->rangeCount());
    EXPECT_TRUE(PDVariableRange(5, 2.0, 1.0).nearlyEquals(PDVariableRange(5, 2.0 + 1e-9, 1.0)));
    EXPECT_FALSE(PDVariableRange(5, 2.0, 1.0).nearlyEquals(PDVariableRange(5, 2.1, 1.0)));
}

// One catalog text and what a part should make of it. text is a std::string, not a char pointer,
// so that a case can hold a NUL; firstId is 0 when no range is kept.
struct HeaderCase {
    const char* why;
    std::string text;
    int nx, ny, nz;
    std::uint32_t ranges;
    std::int32_t firstId;
};

class HeaderReading : public PartTest, public ::testing::WithParamInterface<HeaderCase> {};

// Damage in the catalog does not make the part fail: even for plain garbage the status is 1, and
// counts that were not found stay 0.
TEST_P(HeaderReading, ReadsWhatItCanAndNothingMore) {
    const HeaderCase& c = GetParam();
    PDMsp* p = part(0, 0, nullptr, c.text);
    EXPECT_EQ(c.nx, p->cellCountX());
    EXPECT_EQ(c.ny, p->cellCountY());
    EXPECT_EQ(c.nz, p->cellCountZ());
    EXPECT_EQ(c.ranges, p->rangeCount());
    EXPECT_EQ(c.firstId, p->rangeIdAt(0));
    EXPECT_EQ(1, p->status());
}

INSTANTIATE_TEST_SUITE_P(
    Catalog, HeaderReading,
    ::testing::Values(
        HeaderCase{"fixed notation", " NX:1 NY:2 NZ:3 NT:0\n RANGES:1 \n 5 1.5  2.5 Whatever\n", 1, 2, 3, 1, 5},
        HeaderCase{"tabs and signs", " NX:1 NY:2 NZ:3 NT:0\n RANGES:1 \n 5\t-1.5e+00 \t +2.5 \n", 1, 2, 3, 1, 5},
        HeaderCase{"short range line counts", " NX:1 NY:1 NZ:1 NT:0\n RANGES:2 \n 5 1.5\n 6 1 2 x\n", 1, 1, 1, 1, 6},
        HeaderCase{"no ranges at all", " NX:1 NY:1 NZ:1 NT:0\n RANGES:0 \n", 1, 1, 1, 0, 0},
        HeaderCase{"no ranges line", " NX:4 NY:4 NZ:4 NT:0\n", 4, 4, 4, 0, 0},
        HeaderCase{"negative counts", " NX:-4 NY:0 NZ:-1 NT:0\n RANGES:-3 \n 5 1 2 x\n", -4, 0, -1, 0, 0},
        HeaderCase{"huge counts", " NX:99999999999 NY:70000 NZ:70000 NT:0\n RANGES:2147483647 \n 7 1 2 x\n",
                   2147483647, 70000, 70000, 1, 7},
        HeaderCase{"huge id", " NX:1 NY:1 NZ:1 NT:0\n RANGES:1 \n 99999999999 1 2 x\n", 1, 1, 1, 0, 0},
        HeaderCase{"no final newline", " NX:2 NY:2 NZ:2 NT:0\n RANGES:1 \n 8 1 2", 2, 2, 2, 1, 8},
        HeaderCase{"NUL inside", std::string(" NX:3 NY:3 NZ:3 NT:0\n RA\0NGES:9 \n RANGES:1 \n 9 1 2\n", 51), 3, 3, 3,
                   1, 9},
        HeaderCase{"overlong line skipped whole",
                   " NX:2 NY:2 NZ:2 NT:0\n" + std::string(9000, 'x') + " NX:7 NY:7 NZ:7 NT:0\n RANGES:0 \n", 2, 2, 2,
                   0, 0},
        HeaderCase{"later counts win", " NX:1 NY:1 NZ:1 NT:0\n RANGES:0 \n NX:5 NY:6 NZ:7 NT:0\n", 5, 6, 7, 0, 0},
        HeaderCase{"variables line", " NX:1 NY:1 NZ:1 NT:0\n Variables:3 4\n RANGES:0 \n", 1, 1, 1, 0, 0},
        HeaderCase{"garbage", std::string("\x01\x02\xff junk\n\n\n"), 0, 0, 0, 0, 0}));

TEST_F(PartTest, VariablesLineValuesAreKeptCrossed) {
    PDMsp* p = part(0, 0, nullptr, " NX:1 NY:1 NZ:1 NT:0\n Variables:3 4\n RANGES:0 \n");
    EXPECT_EQ(4, p->variablesValue(0));
    EXPECT_EQ(3, p->variablesValue(1));
}

// ---- fields ------------------------------------------------------------

TEST_F(PartTest, ResultFieldsRoundTripInBothByteOrders) {
    PDMsp* p = part(0, 0, nullptr, " NX:3 NY:2 NZ:2 NT:0\n RANGES:0 \n");
    PSDArray values(3, 2, 2);
    for (std::uint32_t n = 0; n < values.size(); ++n)
        values.data()[n] = 0.5f * float(n);
    // The snapshot number comes last when writing but first in resultField and resultPlaneOf;
    // resultPlane and cellCentredField take it last as well. All of these are integers, so a
    // mix-up compiles.
    ASSERT_TRUE(p->writeResultField(kPressure, values, 1));
    EXPECT_EQ(4u + 48u, readAll(partFile(0, "end/Pressure")).size());
    std::unique_ptr<PSDField> back = p->resultField(1, kPressure);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(0, std::memcmp(values.data(), back->data(), 48));
    EXPECT_EQ(nullptr, p->resultField(0, kPressure)) << "nothing in the start snapshot";
    const std::vector<float> v = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    tmp_.write("sol/msp_0/start/Pressure", word(0x01000000) + swappedFloats(v));
    back = p->resultField(0, kPressure);
    ASSERT_NE(nullptr, back);
    // Indices count from 0 with x running fastest: 2 + 3 * (1 + 2 * 1) = 11, the last of the
    // twelve values.
    EXPECT_EQ(12.0f, back->value(2, 1, 1));
    EXPECT_STREQ(partFile(0, "end/").c_str(), p->resultDirectoryPath(kPressure, 1));
    EXPECT_EQ(nullptr, p->resultDirectoryPath(0, 1));
}

// The field files of the sizes a solution holds, from a few values to more
// than any read-ahead: what is written is exactly the order word and the
// values as stored, and a file read back, whole, cut anywhere (inside a
// value too), overlong or in the other byte order, gives what its bytes
// say and zero for what they do not reach.
TEST_F(PartTest, FieldFilesHoldExactlyTheirBytesWhateverTheirSize) {
    struct Size {
        int nx, ny, nz;
    } sizes[] = {{1, 1, 1}, {3, 2, 2}, {1000, 1, 1}, {300, 300, 5}, {1100, 1000, 1}};
    for (const Size& s : sizes) {
        // The tree and the old part go before the next size is set up, since part 0 is made anew
        // with another catalog in the same place.
        fs::remove_all(tmp_ / "sol");
        root_.clearChildren();
        root_.build();
        const std::string header = " NX:" + std::to_string(s.nx) + " NY:" + std::to_string(s.ny) +
                                   " NZ:" + std::to_string(s.nz) + " NT:0\n RANGES:0 \n";
        PDMsp* p = part(0, 0, nullptr, header);
        PSDArray values(std::uint32_t(s.nx), std::uint32_t(s.ny), std::uint32_t(s.nz));
        // Every bit pattern a float may hold, not-a-numbers included.
        std::uint32_t bits = 2463534242u;
        for (std::uint32_t n = 0; n < values.size(); ++n) {
            // A fixed start value makes the pattern the same on each run. The bits are copied in
            // with memcpy because passing them as floats could alter a not-a-number.
            bits ^= bits << 13, bits ^= bits >> 17, bits ^= bits << 5;
            std::memcpy(&values.data()[n], &bits, 4);
        }
        const std::string payload(reinterpret_cast<const char*>(values.data()), std::size_t(values.size()) * 4);
        const std::string why = header.substr(0, header.find('\n'));
        ASSERT_TRUE(p->writeResultField(kPressure, values, 1)) << why;
        // Compared with == inside EXPECT_TRUE, so that a mismatch does not print megabytes of
        // bytes.
        EXPECT_TRUE(readAll(partFile(0, "end/Pressure")) == word(0) + payload) << why;
        ASSERT_TRUE(p->writeGeometryField(15, values)) << why;
        EXPECT_TRUE(readAll(partFile(0, "geometry/Solar")) == word(0) + payload) << why;

        std::string swapped = payload;
        for (std::size_t i = 0; i + 3 < swapped.size(); i += 4)
            std::swap(swapped[i], swapped[i + 3]), std::swap(swapped[i + 1], swapped[i + 2]);
        const std::size_t n = payload.size();
        for (bool other : {false, true}) {
            const std::string word0 = other ? word(0x01000000) : word(0);
            const std::string& body = other ? swapped : payload;
            // For n = 48 the cuts are 48, 53, 47, 44, 25 and 0: whole, overlong, inside the last
            // value, without the last value, inside a middle one, and the order word alone.
            const std::size_t cuts[] = {n, n + 5, n - 1, n - 4, n / 2 + 1, 0};
            for (std::size_t cut : cuts) {
                std::string file = word0 + body.substr(0, std::min(cut, n));
                if (cut > n) file += std::string(cut - n, '\x7f');
                tmp_.write("sol/msp_0/end/Pressure", file);
                // What the bytes say: the stored bytes up to the cut, zero
                // after it, each value's bytes reversed in the other order.
                std::string expected = body.substr(0, std::min(cut, n)) + std::string(n - std::min(cut, n), '\0');
                // The zeros are added before the turning round, as they stand for bytes the file
                // lacks. A swapped value d c b a cut after d is d 0 0 0 and reads back as 0 0 0 d.
                if (other)
                    for (std::size_t i = 0; i + 3 < expected.size(); i += 4)
                        std::swap(expected[i], expected[i + 3]), std::swap(expected[i + 1], expected[i + 2]);
                std::unique_ptr<PSDField> back = p->resultField(1, kPressure);
                ASSERT_NE(nullptr, back) << why << " cut " << cut;
                EXPECT_EQ(0, std::memcmp(expected.data(), back->data(), n)) << why << " cut " << cut << " other " << other;
            }
            // The last plane alone.
            tmp_.write("sol/msp_0/end/Pressure", word0 + body);
            // Planes are numbered from 1, so s.nz is the last one and its bytes are the tail of
            // the payload, turned round already when the file has the other order.
            std::unique_ptr<PSDField> plane = p->resultPlane(kPressure, s.nz, 1);
            ASSERT_NE(nullptr, plane) << why;
            const std::size_t planeBytes = std::size_t(s.nx) * s.ny * 4;
            EXPECT_EQ(0, std::memcmp(payload.data() + n - planeBytes, plane->data(), planeBytes)) << why;
        }
        tmp_.write("sol/msp_0/end/Pressure", "ab");
        std::unique_ptr<PSDField> cutWord = p->resultField(1, kPressure);
        ASSERT_NE(nullptr, cutWord);
        EXPECT_EQ(std::string(n, '\0'), std::string(reinterpret_cast<const char*>(cutWord->data()), n)) << why;
    }
}

TEST_F(PartTest, ShortLongAndEmptyFieldFiles) {
    PDMsp* p = part(0, 0, nullptr, " NX:2 NY:2 NZ:1 NT:0\n RANGES:0 \n");
    struct Row {
        std::string bytes;
        std::vector<float> expected;
        const char* why;
    } rows[] = {{word(0) + floats({1, 2}), {1, 2, 0, 0}, "short"},
                {word(0) + floats({1, 2, 3, 4, 5, 6}), {1, 2, 3, 4}, "long"},
                {"", {0, 0, 0, 0}, "empty"},
                {"ab", {0, 0, 0, 0}, "cut word"}};
    // Missing values become zeros and the field is still returned, so a caller cannot tell an
    // empty file from a field of zeros.
    for (const Row& r : rows) {
        tmp_.write("sol/msp_0/end/Pressure", r.bytes);
        std::unique_ptr<PSDField> f = p->resultField(1, kPressure);
        ASSERT_NE(nullptr, f) << r.why;
        EXPECT_EQ(r.expected, std::vector<float>(f->data(), f->data() + 4)) << r.why;
    }
}

TEST_F(PartTest, ExtentsThatDoNotFitGiveNoField) {
    // A zero extent, a negative one, and 70000 * 70000 * 2 = 9.8e9 cells, more than 32 bits can
    // count. The Pressure file is there in each case, so its null comes from the extents alone.
    for (const char* header : {" NX:0 NY:2 NZ:2 NT:0\n", " NX:-3 NY:2 NZ:2 NT:0\n", " NX:70000 NY:70000 NZ:2 NT:0\n"}) {
        fs::remove_all(tmp_ / "sol");
        root_.clearChildren();
        root_.build();
        PDMsp* p = part(0, 0, nullptr, header);
        tmp_.write("sol/msp_0/end/Pressure", word(0) + floats({1, 2}));
        EXPECT_EQ(nullptr, p->resultField(1, kPressure)) << header;
        EXPECT_EQ(nullptr, p->geometryField(15)) << header;
    }
}

TEST_F(PartTest, ResultPlaneReadsOneZPlane) {
    PDMsp* p = part(0, 0, nullptr, " NX:2 NY:1 NZ:3 NT:0\n RANGES:0 \n");
    // Each plane has 2 * 1 values, so plane 2 starts behind the first two and holds 3 and 4;
    // planes 0 and 4 lie outside 1 to 3.
    tmp_.write("sol/msp_0/end/Pressure", word(0) + floats({1, 2, 3, 4, 5, 6}));
    std::unique_ptr<PSDField> plane = p->resultPlane(kPressure, 2, 1);
    ASSERT_NE(nullptr, plane);
    std::uint32_t nx, ny, nz;
    plane->extents(nx, ny, nz);
    EXPECT_EQ(1u, nz);
    EXPECT_EQ((std::vector<float>{3, 4}), std::vector<float>(plane->data(), plane->data() + 2));
    EXPECT_EQ(nullptr, p->resultPlane(kPressure, 0, 1));
    EXPECT_EQ(nullptr, p->resultPlane(kPressure, 4, 1));
    EXPECT_NE(nullptr, p->resultPlaneOf(1, kPressure, 3));
}

TEST_F(PartTest, FaceComponentsAreAveragedToCellCentres) {
    PDMsp* p = part(0, 0, nullptr, " NX:3 NY:2 NZ:1 NT:0\n RANGES:0 \n");
    // Stored value i of a row belongs to the face above cell i. In the row 1, 3, 9 the first cell
    // keeps 1, the second gets (1 + 3) / 2 = 2, and the last takes its low face, 3, so the 9 shows
    // up only in the raw field.
    tmp_.write("sol/msp_0/end/XVelocity", word(0) + floats({1, 3, 9, 10, 20, 40}));
    std::unique_ptr<PSDField> c = p->cellCentredField(kXVelocity, 0, 1);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ((std::vector<float>{1, 2, 3, 10, 15, 20}), std::vector<float>(c->data(), c->data() + 6));
    std::unique_ptr<PSDField> raw = p->cellCentredField(kXVelocity, 1, 1);
    EXPECT_EQ(9.0f, raw->value(2, 0, 0));
    tmp_.write("sol/msp_0/end/Pressure", word(0) + floats({1, 3, 9, 10, 20, 40}));
    EXPECT_EQ(9.0f, p->cellCentredField(kPressure, 0, 1)->value(2, 0, 0)) << "cell values stay";
    EXPECT_EQ(nullptr, p->cellCentredField(0, 0, 1));
}

TEST_F(PartTest, SingleCellAxisTakesItsLowFace) {
    PDMsp* p = part(0, 0, nullptr, " NX:1 NY:2 NZ:1 NT:0\n RANGES:0 \n");
    // The lone cell along x is first and last at once and has no lower neighbour, so the stored
    // values come back unchanged.
    tmp_.write("sol/msp_0/end/XVelocity", word(0) + floats({4, 6}));
    std::unique_ptr<PSDField> c = p->cellCentredField(kXVelocity, 0, 1);
    EXPECT_EQ((std::vector<float>{4, 6}), std::vector<float>(c->data(), c->data() + 2));
}

TEST_F(PartTest, GeometryFieldsHaveFaceExtentsAndAreCached) {
    PDMsp* p = part(0, 0, nullptr, " NX:10 NY:5 NZ:4 NT:0\n RANGES:0 \n");
    // Ten cells have eleven faces along x. Ids 12 and 17 use that extent, 15 the cell extent, and
    // 17 is kept in surface instead of geometry.
    PSDArray faces(11, 5, 4), cells(10, 5, 4);
    ASSERT_TRUE(p->writeGeometryField(12, faces));
    ASSERT_TRUE(p->writeGeometryField(15, cells));
    ASSERT_TRUE(p->writeGeometryField(17, faces));
    EXPECT_TRUE(fs::exists(partFile(0, "geometry/XFaceObject")));
    EXPECT_TRUE(fs::exists(partFile(0, "surface/TstarXhi")));
    std::uint32_t nx, ny, nz;
    p->geometryField(12)->extents(nx, ny, nz);
    EXPECT_EQ(11u, nx);
    p->geometryField(15)->extents(nx, ny, nz);
    EXPECT_EQ(10u, nx);
    EXPECT_EQ(nullptr, p->geometryField(0));
    PSDFieldCache cache;
    PSDField* first = p->geometryField(12, cache);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, p->geometryField(12, cache));
    std::string name, directory;
    ASSERT_TRUE(p->geometryFieldLocation(80, name, directory));
    EXPECT_EQ("XFaceObject", name);
    EXPECT_EQ(partFile(0, "geometry/"), directory);
}

TEST_F(PartTest, ParentPartSuppliesStartAndGeometryButEndIsOwn) {
    PDMsp* base = part(0, 0, nullptr, " NX:2 NY:1 NZ:1 NT:0\n RANGES:0 \n");
    PDDirectory other((tmp_ / "derived").c_str(), 0, -1);
    other.updatePath();
    other.build();
    auto* p = new PDMsp(0, 0, base);
    other.appendChild(p);
    p->build();
    // Nothing is put into the derived part's own tree, so the values read below can come from the
    // parent alone.
    tmp_.write("sol/msp_0/start/Pressure", word(0) + floats({1, 2}));
    tmp_.write("sol/msp_0/geometry/Solar", word(0) + floats({5, 6}));
    EXPECT_EQ(2.0f, p->resultField(0, kPressure)->value(1, 0, 0));
    EXPECT_EQ(6.0f, p->geometryField(15)->value(1, 0, 0));
    PSDArray v(2, 1, 1);
    EXPECT_TRUE(p->writeResultField(kPressure, v, 1));
    EXPECT_TRUE(fs::exists(tmp_ / "derived/msp_0/end/Pressure"));
    EXPECT_FALSE(fs::exists(partFile(0, "end/Pressure")));
    EXPECT_FALSE(p->writeGeometryField(15, v)) << "geometry belongs to the top part";
}

TEST_F(PartTest, WritersRefuseAndFailWithoutLosingTheOldFile) {
    PDMsp* p = part(0, 0, nullptr, " NX:2 NY:1 NZ:1 NT:0\n RANGES:0 \n");
    const std::string old = tmp_.write("sol/msp_0/end/Pressure", word(0) + floats({1, 2}));
    PSDArray v(2, 1, 1);
    EXPECT_FALSE(p->writeResultField(0, v, 1));
    EXPECT_FALSE(p->writeResultField(12345, v, 1)) << "no such variable";
    ::chmod((tmp_ / "sol/msp_0/end").c_str(), 0500);
    // The directory is not writable at this point, so the scratch file cannot be made. This needs
    // a user other than root, whom mode bits do not stop, and the mode is restored next so that
    // the last step and the clean-up can work.
    EXPECT_FALSE(p->writeResultField(kPressure, v, 1));
    ::chmod((tmp_ / "sol/msp_0/end").c_str(), 0700);
    fs::create_directory(old + ".~new");  // the scratch name is taken: the write fails
    EXPECT_FALSE(p->writeResultField(kPressure, v, 1));
    EXPECT_EQ(word(0) + floats({1, 2}), readAll(old));
    PDMsp* readOnly = part(1, 1);
    EXPECT_FALSE(readOnly->writeResultField(kPressure, v, 1));
}

TEST_F(PartTest, FieldWriteReplacesALinkInsteadOfWritingThroughIt) {
    PDMsp* p = part(0, 0, nullptr, " NX:1 NY:1 NZ:1 NT:0\n RANGES:0 \n");
    const std::string outside = tmp_.write("outside", "precious");
    fs::create_symlink(outside, partFile(0, "end/Pressure"));
    PSDArray v(1, 1, 1);
    // The finished scratch file takes over the name, which replaces the link itself and leaves its
    // target alone.
    EXPECT_TRUE(p->writeResultField(kPressure, v, 1));
    EXPECT_EQ("precious", readAll(outside));
    EXPECT_FALSE(fs::is_symlink(partFile(0, "end/Pressure")));
}

// A leftover at the scratch name is never written through: a link there,
// dangling or not, is dropped and the field lands in the part's own file.
TEST_F(PartTest, FieldWriteDropsALinkLeftAtTheScratchName) {
    PDMsp* p = part(0, 0, nullptr, " NX:1 NY:1 NZ:1 NT:0\n RANGES:0 \n");
    const std::string kept = tmp_.write("kept", "precious");
    PSDArray v(1, 1, 1);
    v.data()[0] = 2.0f;
    const std::string expected = word(0) + floats({2});
    for (const std::string& pointee : {tmp_ / "nowhere", kept}) {
        // The field of the round before is removed, so that the file checked below can only come
        // from this write.
        fs::remove(partFile(0, "end/Pressure"));
        fs::create_symlink(pointee, partFile(0, "end/Pressure.~new"));
        EXPECT_TRUE(p->writeResultField(kPressure, v, 1)) << pointee;
        EXPECT_FALSE(fs::exists(tmp_ / "nowhere")) << pointee;
        EXPECT_EQ("precious", readAll(kept)) << pointee;
        EXPECT_FALSE(fs::is_symlink(partFile(0, "end/Pressure"))) << pointee;
        EXPECT_EQ(expected, readAll(partFile(0, "end/Pressure"))) << pointee;
    }
}

TEST(PDMspBand, BandCodesAndCellsOutsideTheField) {
    PSDField f(2, 1, 1);
    f.value(0, 0, 0) = 10;
    f.value(1, 0, 0) = 12;
    // Cells are counted from 1 here but from 0 in value(): the 10 at value(0, 0, 0) is cell 1. Its
    // 10 counts as a band code and 12 does not; cells 0 and 3 and a null field answer false.
    EXPECT_TRUE(PDMsp::isBandCode(&f, 1, 1, 1));
    EXPECT_FALSE(PDMsp::isBandCode(&f, 2, 1, 1));
    EXPECT_FALSE(PDMsp::isBandCode(&f, 3, 1, 1));
    EXPECT_FALSE(PDMsp::isBandCode(&f, 0, 1, 1));
    EXPECT_FALSE(PDMsp::isBandCode(nullptr, 1, 1, 1));
    // This call answers the opposite of isBandCode, so a null field gives true.
    EXPECT_TRUE(PDMsp::isNotBandCode(nullptr, 1, 1, 1));
    EXPECT_TRUE(PDMsp::isNotBandCode(&f, 2, 1, 1));
    // An id that names no variable still gets a class, 70, whereas the name asked for id 0 is
    // null.
    EXPECT_EQ(70, PDMsp::unitClassOf(12345));
    EXPECT_EQ(13, PDMsp::unitClassOf(kPressure));
    EXPECT_STREQ("Speed", PDMsp::variableName(kSpeed));
    EXPECT_EQ(nullptr, PDMsp::variableName(0));
}

}  // namespace
