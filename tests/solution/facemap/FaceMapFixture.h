/*
 * Provides a built solution in a scratch folder together with helpers that compose and inspect
 * binary file images. The constructor builds the solution, takes part 0 and writes its serial map;
 * partMap then hands out face maps bound to that part. Tests write images with putWord and
 * putSerial and look into saved files with wordAt.
 */
#ifndef QARCORE_TESTS_SOLUTION_FACEMAP_FACEMAPFIXTURE_H
#define QARCORE_TESTS_SOLUTION_FACEMAP_FACEMAPFIXTURE_H

#include "solution/PDECS.h"
#include "solution/PDMsp.h"
#include "solution/PDNode.h"
#include "solution/PDSerialMapFile.h"
#include "solution/PDSolution.h"
#include "solution/PSDFaceMap.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace facemaptest {

inline void putWord(std::string& s, std::uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); }
inline void putFloat(std::string& s, float v) {
    std::uint32_t w;
    std::memcpy(&w, &v, 4);
    putWord(s, w);
}
// Reverses the four bytes: 0x11223344 becomes 0x44332211. Applying it twice gives the first value
// back.
inline std::uint32_t swapWord(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}
// The index counts words, not bytes. A word not wholly inside the string reads as 0, so check the
// size first where 0 is the expected value.
inline std::uint32_t wordAt(const std::string& s, std::size_t i) {
    std::uint32_t w = 0;
    if (4 * i + 4 <= s.size()) std::memcpy(&w, s.data() + 4 * i, 4);
    return w;
}

// A built solution whose part 0 has a serial map of two serials: A with
// ids 11 and 12, B with id 20.
class FaceMapTest : public ::testing::Test {
protected:
    // The three serials differ only in their first number. The third is left out of the serial map
    // on purpose.
    FaceMapTest() : a(1, 100, 7, 9), b(2, 100, 7, 9), unknown(3, 100, 7, 9) {
        previous_ = pdnode_detail::testing::setSleeper([](unsigned) {});
        solution = std::make_unique<PDSolution>((tmp / "sol").c_str(), 0, 0, nullptr);
        solution->build();
        part = solution->findDomain(0);
        PDSerialMapFile* map = part->serialMap();
        map->addPair(a, 11, 0);
        map->addPair(a, 12, 0);
        map->addPair(b, 20, 0);
        // Puts the pairs on disk, where another solution opened over the same directory can find
        // them.
        map->write();
    }
    ~FaceMapTest() override { pdnode_detail::testing::setSleeper(previous_); }

    // A face map bound to part 0, kind 7.
    std::unique_ptr<PSDFaceMap> partMap(int face = 1) {
        // The part is selected before anything is added, because rebinding empties a face map.
        auto m = std::make_unique<PSDFaceMap>(solution.get());
        m->selectPart(0);
        m->setKind(7);
        m->setFace(face);
        return m;
    }
    std::string surface(const std::string& name) const { return tmp / ("sol/msp_0/surface/" + name); }
    std::string ecsFile(const std::string& name) const { return tmp / ("sol/ECS/" + name); }

    // A serial block of a face-map file: the words index first, the count.
    static void putSerial(std::string& s, const qarserial& q, std::uint32_t count, bool swap = false) {
        for (std::uint32_t w : {q.index(), q.seconds(), q.userId(), q.machineId(), count})
            putWord(s, swap ? swapWord(w) : w);
    }

    // Declared before the solution, so the solution is destroyed while its folder still exists.
    TempDir tmp;
    std::unique_ptr<PDSolution> solution;
    PDMsp* part = nullptr;
    qarserial a, b, unknown;
    pdnode_detail::testing::Sleeper previous_;
};

}  // namespace facemaptest

#endif
