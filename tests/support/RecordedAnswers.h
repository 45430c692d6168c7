#ifndef QARCORE_TESTS_SUPPORT_RECORDEDANSWERS_H
#define QARCORE_TESTS_SUPPORT_RECORDEDANSWERS_H

// Comparison of a body of generated cases with the answers recorded for
// them, one line per case. A change to the code under test must keep every
// line; when a change of behaviour is meant, running the test with
// QARCORE_RECORD_ANSWERS=1 writes the lines afresh into the source tree.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// A small, portable generator: the distributions of the standard library
// may differ between library versions, the raw engine may not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t below(std::uint32_t n) { return n ? engine_() % n : 0; }
    bool chance(std::uint32_t percent) { return below(100) < percent; }

private:
    std::mt19937 engine_;
};

inline void expectRecordedAnswers(const std::string& path, const std::vector<std::string>& now) {
    if (std::getenv("QARCORE_RECORD_ANSWERS")) {
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : now)
            out << line << '\n';
        GTEST_SKIP() << "answers recorded in " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << path;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    ASSERT_EQ(recorded.size(), now.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(now[i], recorded[i]) << "case " << i;
}

#endif
