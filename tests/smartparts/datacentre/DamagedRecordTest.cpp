// Records from outside may hold anything: names and identities without a
// terminator, sizes that are no numbers, codes outside their lists. Every
// part takes them without reading or writing past a field, keeps its own
// name bounded, and ends valid or not, but never with an overrun (the
// sanitizers watch these tests).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "smartparts/GOCRACUnit.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GOFixedFlow.h"
#include "smartparts/GOPerforatedPlate.h"
#include "smartparts/GORack.h"
#include "smartparts/GORecircDev.h"
#include "smartparts/GOSquareDiffuser.h"
#include "smartparts/GOSupplyRectangle.h"
#include "tests/smartparts/datacentre/DataCentreFixtures.h"

namespace {

using datacentre::geometryOf;

// A kind record filled with one byte throughout.
KindRecord filled(unsigned char byte) {
    KindRecord kind;
    std::memset(kind.data(), byte, KindRecord::size);
    return kind;
}

template <class Part>
void exercise(Part& part) {
    std::vector<std::uint32_t> problems(5, 0);
    part.checkData(problems);
    part.expand();
    part.getLocalBox();
    EXPECT_LE(std::strlen(part.getName()), 32u);
}

class DamagedRecords : public ::testing::TestWithParam<unsigned char> {};

TEST_P(DamagedRecords, EveryPartTakesThemWithoutOverrun) {
    const KindRecord kind = filled(GetParam());
    {
        GOSupplyRectangle part(geometryOf("S", 35), kind);
        exercise(part);
        SupplyRectangleRecord out;
        part.getRecord(out);
    }
    {
        GOExtractRectangle part(geometryOf("E", 36), kind);
        exercise(part);
        ExtractRectangleRecord out;
        part.getRecord(out);
    }
    {
        GORack part(geometryOf("R", 78), kind);
        exercise(part);
        RackRecord out;
        part.getRecord(out);
        EXPECT_EQ(part.setFromRecord(RackRecord()), 1);
    }
    {
        GOCRACUnit part(geometryOf("C", 77), kind);
        exercise(part);
        CRACUnitRecord out;
        part.getRecord(out);
    }
    {
        GORecircDev part(geometryOf("D", 29), kind, nullptr, nullptr);
        exercise(part);
        RecircDevRecord out;
        part.getRecord(out);
    }
    {
        GOFixedFlow part(geometryOf("F", 30), kind, nullptr);
        exercise(part);
        FixedFlowRecord out;
        part.getRecord(out);
    }
    {
        GOSquareDiffuser part(geometryOf("Q", 31), kind, nullptr);
        exercise(part);
        SquareDiffuserRecord out;
        part.getRecord(out);
    }
    {
        GOPerforatedPlate part(geometryOf("P", 34), kind);
        exercise(part);
        EXPECT_EQ(part.isValid(), GetParam() == 'A' ? part.isValid() : 0u);
        PerforatedPlateRecord out;
        part.getRecord(out);
    }
}

// 'A' everywhere: no terminator in any name, large finite sizes, codes far
// outside their lists. 0xff: every float is not a number.
INSTANTIATE_TEST_SUITE_P(Bytes, DamagedRecords, ::testing::Values<unsigned char>('A', 0xff));

} // namespace
