// The grid calculation of random models under nested and overlapping
// gridding, smoothing on and off, compared line by line with the results
// stored in data/. A faster calculation must leave every one of them as it
// was.
//
// The stored text keeps the tree, the grids' heads, the messages and what
// the solution directory holds as they are; the lines of grid points, the
// bulk of it, are kept as a hash each, so that the stored data stays small
// and a difference is still found line by line.
//
// To store new results (only when a change of the results is meant):
//   QARCORE_REGENERATE_GRID_DIFFERENTIAL=1 ./build/test/tests/tests_grid_differential
// writes data/seed-<n>.txt into the source tree; review the diff before
// committing it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/grid/differential/DifferentialModels.h"

namespace {

constexpr int objectsPerModel = 240;

std::string dataPath(std::uint64_t seed) {
    return std::string(QARCORE_TEST_SOURCE_DIR) + "/data/seed-" + std::to_string(seed) + ".txt";
}

// A seed's model, and whether the overlapping version calculates it too:
// where many localized boxes overlap partly, the overlapping version cuts
// them into hundreds of grids, too slow for a test under the sanitizers.
struct Case {
    std::uint64_t seed;
    bool overlapping;
};

// Named by its fields: the test runner lists a parameter in the test's
// name, and the bytes of the struct hold padding.
void PrintTo(const Case& c, std::ostream* out) {
    *out << "seed " << c.seed << (c.overlapping ? ", both versions" : ", nested only");
}

std::string allResults(const Case& c) {
    griddiff::settleFirstUse();
    std::string out;
    for (bool v11 : {false, true}) {
        if (v11 && !c.overlapping) continue;
        for (bool smoothing : {true, false})
            out += griddiff::calculate(c.seed, objectsPerModel, v11, smoothing, smoothing);
    }
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A line of grid points: eight hexadecimal digits of a position, then the
// kind of the point.
bool isPointLine(const std::string& line) {
    if (line.size() < 9) return false;
    for (std::size_t i = 0; i < 8; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(line[i]))) return false;
    return std::string("KkGg").find(line[8]) != std::string::npos;
}

// The line as stored: point lines as "#" and their hash.
std::string storedForm(const std::string& line) {
    if (!isPointLine(line)) return line;
    // 32 bits: a changed line goes unnoticed once in four billion.
    char text[12];
    std::snprintf(text, sizeof text, "#%08x", static_cast<unsigned>(griddiff::fnv1a(line) & 0xffffffffu));
    return text;
}

// The nearest section and grid head above line i, to say where a
// difference lies.
std::string context(const std::vector<std::string>& l, std::size_t i) {
    std::string section, grid, axis;
    for (std::size_t k = 0; k <= i && k < l.size(); ++k) {
        if (l[k].rfind("==", 0) == 0) section = l[k];
        if (l[k].rfind("top ", 0) == 0 || l[k].rfind("grid ", 0) == 0 || l[k].rfind("unlocalized ", 0) == 0)
            grid = l[k], axis.clear();
        if (l[k].size() > 2 && l[k][1] == ' ' && std::string("xyz").find(l[k][0]) != std::string::npos) axis = l[k];
    }
    return section + " / " + grid + " / " + axis;
}

class GridDifferential : public ::testing::TestWithParam<Case> {};

TEST_P(GridDifferential, CalculationKeepsTheStoredResults) {
    const std::uint64_t seed = GetParam().seed;
    const std::vector<std::string> got = lines(allResults(GetParam()));
    const std::string path = dataPath(seed);
    if (const char* regenerate = std::getenv("QARCORE_REGENERATE_GRID_DIFFERENTIAL");
        regenerate && *regenerate && std::string(regenerate) != "0") {
        std::ofstream file(path, std::ios::binary);
        for (const std::string& l : got) file << storedForm(l) << '\n';
        ASSERT_TRUE(file.good()) << "cannot write " << path;
        GTEST_SKIP() << "stored " << path;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good()) << "no stored results at " << path;
    std::ostringstream stored;
    stored << file.rdbuf();
    const std::vector<std::string> want = lines(stored.str());
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == storedForm(got[i])) ++i;
    if (i == want.size() && i == got.size()) return;
    ADD_FAILURE() << "seed " << seed << ": first difference at line " << i + 1 << " (" << context(got, i)
                  << ")\n stored: " << (i < want.size() ? want[i] : std::string("<end>"))
                  << "\n   now: " << (i < got.size() ? got[i] : std::string("<end>"));
}

// Each model must really exercise what it is there for: localized grids
// under both versions, and a stored tree.
TEST(GridDifferentialModels, ModelsMakeLocalizedGridsUnderBothVersions) {
    griddiff::settleFirstUse();
    for (bool v11 : {false, true}) {
        const std::string text = griddiff::calculate(1, objectsPerModel, v11, true, true);
        EXPECT_NE(text.find("\ngrid id="), std::string::npos) << "version " << (v11 ? 11 : 10);
        EXPECT_NE(text.find("\nstored 1\n"), std::string::npos) << "version " << (v11 ? 11 : 10);
        EXPECT_NE(text.find("\nconn "), std::string::npos) << "version " << (v11 ? 11 : 10);
    }
}

// Seed 3 is refused by the overlapping version (too many pieces): the
// refusal is a result to keep as well.
INSTANTIATE_TEST_SUITE_P(Seeds, GridDifferential,
                         ::testing::Values(Case{1, true}, Case{3, true}, Case{8, true}, Case{9, true},
                                           Case{2, false}, Case{4, false}, Case{6, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "seed" + std::to_string(info.param.seed);
                         });

}  // namespace

