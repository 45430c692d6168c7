/*
 * Gives the solution tests a scratch directory, path and file helpers, and a factory for built
 * solutions. The constructor swaps the waiting functions of the disk and lock code for ones that
 * return at once, and the destructor puts the former ones back. The requested lock waits go to one
 * list shared by the process, which is emptied for each test.
 */
#ifndef QARCORE_TESTS_SOLUTION_DIRECTORY_SOLUTIONFIXTURE_H
#define QARCORE_TESTS_SOLUTION_DIRECTORY_SOLUTIONFIXTURE_H

#include "grid/PRJGrid.h"
#include "io/SysFile.h"
#include "solution/PDMsp.h"
#include "solution/PDNode.h"
#include "solution/PDSolution.h"
#include "tests/io/LockHolder.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace solutiontest {

// The static inside the function gives every source file that includes this header the same list.
// It outlives a single test, so the fixture has to clear it.
inline std::vector<unsigned>& lockWaits() {
    static std::vector<unsigned> waits;
    return waits;
}
inline void recordLockWait(unsigned ms) { lockWaits().push_back(ms); }
inline void noWait(unsigned) {}

// A grid of n lines along each axis, spaced by the step, from the origin.
inline std::unique_ptr<PRJGrid> gridOf(int nx, int ny, int nz, float step = 0.1f, float x0 = 0, float y0 = 0,
                                       float z0 = 0) {
    // With nx = 3, a step of 0.1 and x0 = 0 the x lines lie at 0, 0.1 and 0.2. A count of 0 leaves
    // that axis without lines.
    std::vector<float> x, y, z;
    for (int i = 0; i < nx; ++i)
        x.push_back(x0 + step * static_cast<float>(i));
    for (int i = 0; i < ny; ++i)
        y.push_back(y0 + step * static_cast<float>(i));
    for (int i = 0; i < nz; ++i)
        z.push_back(z0 + step * static_cast<float>(i));
    return std::make_unique<PRJGrid>(x.data(), nx, y.data(), ny, z.data(), nz, false);
}

// A scratch folder holding the solution directory "case/solution"; waits
// of the disk operations and of the lock retries are skipped (the lock
// waits are recorded).
class SolutionTest : public ::testing::Test {
protected:
    // Only the parent folder "case" is made here. The solution directory itself is left to build()
    // or to the file helpers, so a test can also start without one.
    SolutionTest() {
        previousNodeSleeper_ = pdnode_detail::testing::setSleeper(&noWait);
        previousLockSleeper_ = sysfile_detail::testing::setLockSleeper(&recordLockWait);
        lockWaits().clear();
        std::filesystem::create_directories(tmp_ / "case");
    }
    ~SolutionTest() override {
        pdnode_detail::testing::setSleeper(previousNodeSleeper_);
        sysfile_detail::testing::setLockSleeper(previousLockSleeper_);
    }

    std::string dir() const { return tmp_ / "case/solution"; }
    std::string at(const std::string& entry) const { return dir() + "/" + entry; }
    // Follows symbolic links, so a link whose target is gone counts as missing.
    bool has(const std::string& entry) const { return std::filesystem::exists(at(entry)); }
    void makeDir(const std::string& entry) const { std::filesystem::create_directories(at(entry)); }
    // Makes missing parent directories first and replaces a file that is already there. Binary
    // mode keeps the bytes exactly as given.
    void writeFile(const std::string& entry, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(at(entry)).parent_path());
        std::ofstream(at(entry), std::ios::binary) << content;
    }

    // An empty path means dir(). Calling this twice in a test gives two separate objects over the
    // same directory, which is how the read-only cases look at files left by a writable solution.
    std::unique_ptr<PDSolution> build(int access = 0, unsigned useLock = 1, PDSolution* base = nullptr,
                                      const std::string& where = "") {
        auto s = std::make_unique<PDSolution>((where.empty() ? dir() : where).c_str(), access, useLock, base);
        s->build();
        return s;
    }

    // The indices of the part nodes in list order.
    static std::vector<int> partIndices(PDSolution& s) {
        std::vector<int> out;
        // The loop ends at the first null child; nodes of a kind other than 1 are passed over.
        for (int i = 0; PDNode* c = s.child(i); ++i)
            if (c->kind() == 1) out.push_back(c->index());
        return out;
    }

    TempDir tmp_;
    pdnode_detail::testing::Sleeper previousNodeSleeper_;
    sysfile_detail::testing::Sleeper previousLockSleeper_;
};

}  // namespace solutiontest

#endif
