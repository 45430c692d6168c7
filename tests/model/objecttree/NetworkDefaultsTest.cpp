// A network assembly made from a container record starts with the unit
// choices of the project's defaults record.
#include <gtest/gtest.h>

#include "model/assemblies/PRJNetworkAssembly.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct NetworkDefaults : TreeFixture {};

// Each round changes the project's own defaults record first, because the assembly takes its units
// while it is being made. The two words are judged separately: in the last case -1 is no
// capacitance unit and leaves 0, while the resistance word 1 is still taken.
TEST_F(NetworkDefaults, ANewNetworkAssemblyTakesTheUnitsItKnowsFromTheDefaults) {
    struct Case {
        std::int32_t capacitanceWord;  // defaults record byte 248
        std::int32_t resistanceWord;   // defaults record byte 112
        std::uint32_t capacitance;
        std::uint32_t resistance;
    };
    const Case cases[] = {
        {1, 2, 1, 2},
        {0, 0, 0, 0},
        {2, 3, 0, 0},  // no such unit: the assembly keeps its own
        {-1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capacitanceWord << " " << c.resistanceWord);
        // The units are four-byte words, so byte 248 is element 62 and byte 112 is element 28.
        project.getDisplayUnitRecord().units[248 / 4] = c.capacitanceWord;
        project.getDisplayUnitRecord().units[112 / 4] = c.resistanceWord;
        PRJTransfObjRecord record = geometryRecord(PRJNetworkAssembly::typeCode, "Network");
        ASSERT_TRUE(project.addContainerFromRecord(identityOf(*root()), record));
        auto* made =
            dynamic_cast<PRJNetworkAssembly*>(project.findBySerial(identitybytes::read(record.data()).serial));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getCapacitanceUnitIndex(), c.capacitance);
        EXPECT_EQ(made->getResistanceUnitIndex(), c.resistance);
    }
}

// This path goes through createObjectFromRecord instead of addContainerFromRecord. The defaults
// are set to 1 and 2 so that a reading of 0 proves they were not applied.
TEST_F(NetworkDefaults, TheFactoryMakesNetworkAssembliesWithTheirOwnUnits) {
    project.getDisplayUnitRecord().units[248 / 4] = 1;
    project.getDisplayUnitRecord().units[112 / 4] = 2;
    auto* made = dynamic_cast<PRJNetworkAssembly*>(make(PRJNetworkAssembly::typeCode, "Network"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getCapacitanceUnitIndex(), 0u);
    EXPECT_EQ(made->getResistanceUnitIndex(), 0u);
}

} // namespace
