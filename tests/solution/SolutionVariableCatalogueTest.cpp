/*
 * Checks a fixed table of solution variables that can be searched by id, geometry id or name, or
 * read by position. Positions run from 1 to 208, and 0 means nothing was found, so a failed search
 * still gives a position the getters accept. Some tests pin single entries, while others walk the
 * whole table to check unique keys and count flags.
 */
#include "solution/SolutionVariableCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const SolutionVariableCatalogue catalogue;

TEST(SolutionVariableCatalogue, PositionZeroAndUnknownKeysGiveNeutralAnswers) {
    EXPECT_EQ(catalogue.indexOfId(0), 0);
    EXPECT_EQ(catalogue.idAt(0), 0);
    EXPECT_EQ(catalogue.nameAt(0), nullptr);
    EXPECT_EQ(catalogue.nameOfId(0), nullptr);
    EXPECT_EQ(catalogue.nameAt(209), nullptr);
    EXPECT_EQ(catalogue.nameAt(-1), nullptr);
    // An unknown variable reports unit class 70 and not 0, because 0 is a real class: variable 83
    // has it.
    EXPECT_EQ(catalogue.unitClassOfId(0), 70);
    EXPECT_EQ(catalogue.unitClassOfId(999), 70);
    EXPECT_EQ(catalogue.unitClassAt(209), 70);
    EXPECT_FALSE(catalogue.hasFlag(0, 1));
    EXPECT_FALSE(catalogue.hasFlagAt(0, 0));
    // Reserved positions carry this name, but searching for it gives 0 and not the first of them.
    EXPECT_EQ(catalogue.indexOfName("NoVariable"), 0);
    EXPECT_EQ(catalogue.indexOfName(nullptr), 0);
    EXPECT_EQ(catalogue.indexOfName("pressure"), 0);
}

TEST(SolutionVariableCatalogue, FindsOneRecordByIdGeometryIdAndName) {
    EXPECT_EQ(catalogue.idOfName("Block"), 18);
    // Geometry ids are a numbering of their own: geometry id 9 and id 18 both lead to position 77.
    EXPECT_EQ(catalogue.indexOfGeometryId(9), 77);
    EXPECT_EQ(catalogue.indexOfId(18), 77);
    EXPECT_STREQ(catalogue.nameOfId(111), "MeltFraction");
    EXPECT_STREQ(catalogue.nameAt(208), "ZRViaDrilledFraction");
    EXPECT_STREQ(catalogue.nameOfId(122), "YPotnting");
    EXPECT_EQ(catalogue.componentOfId(2), 1);
    EXPECT_EQ(catalogue.componentOfId(23), 0);
    EXPECT_EQ(catalogue.unitClassOfId(7), 4);
    EXPECT_EQ(catalogue.unitClassOfId(74), 41);
    EXPECT_EQ(catalogue.unitClassOfId(83), 0);
}

TEST(SolutionVariableCatalogue, CountsAndValidPositions) {
    EXPECT_EQ(catalogue.variableCount(), 208);
    EXPECT_FALSE(catalogue.isValidIndex(0));
    EXPECT_FALSE(catalogue.isValidIndex(209));
    EXPECT_TRUE(catalogue.isValidIndex(208));
}

TEST(SolutionVariableCatalogue, KeysAreUniqueAndEveryNameLeadsBackToItsPosition) {
    std::set<int> ids, geometryIds;
    int reserved = 0;
    for (int p = 1; p <= catalogue.variableCount(); ++p) {
        // Building a string from a null pointer is undefined, so this loop relies on a name at
        // each position from 1 to the count.
        const std::string name = catalogue.nameAt(p);
        if (name == "NoVariable") {
            ++reserved;
            EXPECT_EQ(catalogue.idAt(p), 0);
            continue;
        }
        EXPECT_EQ(catalogue.indexOfName(name.c_str()), p) << name;
        // Zero means the entry has no such key. It is kept out of the set, where a second zero
        // would count as a duplicate.
        if (catalogue.idAt(p)) {
            EXPECT_TRUE(ids.insert(catalogue.idAt(p)).second) << name;
        }
        if (catalogue.geometryIdAt(p)) {
            EXPECT_TRUE(geometryIds.insert(catalogue.geometryIdAt(p)).second) << name;
        }
    }
    EXPECT_EQ(reserved, 16);
    // The sum is 111. Of 208 positions 16 are reserved, which leaves 192 named entries, 81 of them
    // without an id.
    EXPECT_EQ(ids.size(), 35u + 60u + 14u + 2u);
    EXPECT_EQ(geometryIds.size(), 37u);
}

TEST(SolutionVariableCatalogue, FlagBitsDefineTheKinds) {
    struct Row { int id; int bit; bool expected; };
    const Row rows[] = {
        {1, 2, true},  {1, 3, false}, {2, 3, true},  {13, 10, true}, {16, 11, true},
        {16, 10, false}, {8, 12, true}, {7, 12, false}, {1, 34, true} /* bit taken modulo 32 */,
    };
    for (const Row& r : rows) EXPECT_EQ(catalogue.hasFlag(r.id, r.bit), r.expected) << r.id << " bit " << r.bit;
    // 33 modulo 32 is bit 1, and 1 shifted left by 1 is 2.
    EXPECT_EQ(SolutionVariableCatalogue::flagMask(33), 2u);

    int solved = 0, stored = 0, relaxed = 0;
    for (int p = 1; p <= catalogue.variableCount(); ++p) {
        solved += catalogue.hasFlagAt(p, SolutionVariableCatalogue::SolvedFlag);
        stored += catalogue.hasFlagAt(p, SolutionVariableCatalogue::StoredFlag);
        relaxed += catalogue.hasFlagAt(p, SolutionVariableCatalogue::RelaxedFlag);
    }
    EXPECT_EQ(solved, 26);
    EXPECT_EQ(stored, 82);
    EXPECT_EQ(relaxed, 30);
}

TEST(SolutionVariableCatalogue, ConcentrationsRunInTwoBlocksOfIds) {
    struct Row { int n; int id; };
    // Numbers 0 to 4 map to n + 8 and numbers 5 to 14 to n + 79, so 14 gives 93. The last two rows
    // are the ends of the int range, where adding an offset before checking the range could
    // overflow.
    const Row rows[] = {{0, 8}, {4, 12}, {5, 84}, {14, 93}, {15, 0}, {-1, 0}, {-2147483647 - 1, 0}, {2147483647, 0}};
    for (const Row& r : rows) EXPECT_EQ(catalogue.concentrationId(r.n), r.id) << r.n;
    EXPECT_EQ(catalogue.concentrationNumber(84), 5);
    EXPECT_EQ(catalogue.concentrationNumber(12), 4);
    // Zero is both the number of the first concentration and the answer for an id that is none, so
    // the result alone cannot tell 8 from 7.
    EXPECT_EQ(catalogue.concentrationNumber(8), 0);
    EXPECT_EQ(catalogue.concentrationNumber(7), 0);
    EXPECT_EQ(catalogue.concentrationNumber(999), 0);
}

}  // namespace
