#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>
#include <string>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/DefaultMaterials.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"

namespace {

// The four words of an attribute's serial as the exchange records carry them.
std::array<std::uint32_t, 4> recordWords(const PRJEntity& e) {
    const qarserial& s = const_cast<PRJEntity&>(e).serial();
    return {s.index(), s.seconds(), s.userId(), s.machineId()};
}

TEST(DefaultMaterials, ExistingMaterialOfTheNameIsReturnedAsIs) {
    Project p(0u);
    PRJMaterialP* copper = p.getCopperMaterial();
    bool substituted = true;
    EXPECT_EQ(p.findOrCreateDefaultMaterial("Copper (Pure)", 40, 0, &substituted), copper);
    EXPECT_FALSE(substituted);
}

TEST(DefaultMaterials, MissingNamesFallBackToTheDefaultOfTheObjectType) {
    struct Row { std::int32_t type; std::int32_t selector; const char* expected; };
    const Row rows[] = {
        {24, 0, "FR4"}, {24, 1, "Copper (Pure)"}, {40, 0, "Typical Plastic Package"}, {40, 1, "Typical Plastic Package"},
        {23, 0, "Epoxy Resin (Typical)"}, {23, 1, "Copper (Pure)"}, {25, 0, "Copper (Pure)"}, {-7, 3, "Copper (Pure)"},
    };
    for (const Row& r : rows) {
        Project p(0u);
        bool substituted = false;
        PRJMaterialP* m = p.findOrCreateDefaultMaterial("Unobtainium", r.type, r.selector, &substituted);
        ASSERT_NE(m, nullptr) << r.type;
        EXPECT_STREQ(m->getName(), r.expected) << r.type << "/" << r.selector;
        EXPECT_TRUE(substituted);
    }
}

TEST(DefaultMaterials, ADefaultIsMadeOnceWithItsFixedIdentityAndFinish) {
    Project p(0u);
    PRJMaterialP* fr4 = p.getFR4Material();
    bool substituted = false;
    EXPECT_EQ(p.findOrCreateDefaultMaterial("not here", 24, 0, &substituted), fr4);
    EXPECT_TRUE(substituted);

    PRJMaterialP* epoxy = p.getEpoxyResinMaterial();
    EXPECT_EQ(p.getEpoxyResinMaterial(), epoxy);
    EXPECT_EQ(p.getAttributeLists()->getMaterialCount(), 2);
    EXPECT_EQ(recordWords(*epoxy), (std::array<std::uint32_t, 4>{0x48, 0x3AE84888, 0x19158B63, 0x841CD566}));
    PRJProperty* ceramic = epoxy->getSurfaceFinish();
    ASSERT_NE(ceramic, nullptr);
    EXPECT_STREQ(ceramic->getName(), "Ceramic");
    EXPECT_EQ(recordWords(*ceramic), (std::array<std::uint32_t, 4>{0xAE, 0x361354DB, 0xFD8436A2, 0x80887FF0}));
    EXPECT_EQ(ceramic->getUseCount(), 1);
    // The material's record names its finish.
    PRJMaterialP::Record record;
    epoxy->getRecord(record);
    EXPECT_STREQ(reinterpret_cast<const char*>(record.data() + PRJMaterialP::finishNameOffset), "Ceramic");
    EXPECT_FLOAT_EQ(record.getFloat(112), 1120.0f);
    EXPECT_DOUBLE_EQ(record.getDouble(432), 1400.0);
}

TEST(DefaultMaterials, NamesAreComparedExactly) {
    Project p(0u);
    PRJMaterialP::Record lookalike = defaultMaterialRecord(DefaultMaterial::Copper);
    std::memset(lookalike.data(), 0, 16);  // its own identity
    lookalike.setText(16, 40, "copper (pure)");
    PRJSurfaceP::Record finish = defaultFinishRecord(DefaultMaterial::Copper);
    PRJMaterialP* other = p.findOrCreateMaterial(lookalike.data(), lookalike.size, finish.data(), finish.size);
    ASSERT_NE(other, nullptr);
    PRJMaterialP* copper = p.getCopperMaterial();
    ASSERT_NE(copper, nullptr);
    EXPECT_NE(copper, other);
    EXPECT_STREQ(copper->getName(), "Copper (Pure)");
    // The finish was shared, not made twice.
    EXPECT_EQ(p.getAttributeLists()->count(3), 1u);
    EXPECT_EQ(copper->getSurfaceFinish(), other->getSurfaceFinish());
}

TEST(DefaultMaterials, RecordsCarryTheCatalogueValues) {
    const PRJMaterialP::Record copper = defaultMaterialRecord(DefaultMaterial::Copper);
    EXPECT_FLOAT_EQ(copper.getFloat(132), 385.0f);
    EXPECT_EQ(copper.getInt32(376), 1);
    EXPECT_FLOAT_EQ(copper.getFloat(396), 226.85f);
    EXPECT_EQ(copper.getInt32(332), 2);
    EXPECT_EQ(copper.getUInt32(60), 0x0Cu);  // the finish's serial
    EXPECT_EQ(copper.data()[76], 0);         // the finish's name comes when it is made
    const PRJMaterialP::Record plastic = defaultMaterialRecord(DefaultMaterial::PlasticPackage);
    EXPECT_FLOAT_EQ(plastic.getFloat(136), -0.42f);
    EXPECT_FLOAT_EQ(plastic.getFloat(144), 1.0f);
    const PRJSurfaceP::Record polished = defaultFinishRecord(DefaultMaterial::Copper);
    EXPECT_FLOAT_EQ(polished.getFloat(88), 0.04f);
    EXPECT_DOUBLE_EQ(polished.getDouble(120), 0.0);
    EXPECT_DOUBLE_EQ(defaultFinishRecord(DefaultMaterial::FR4).getDouble(112), 0.63);
}

TEST(DefaultMaterials, DefaultThermalAttributesAreMadeAgainOnDemand) {
    Project p(0u);
    PRJThermalP* first = p.getDefaultConductingAttribute();
    p.createDefaultThermalAttributes();
    PRJThermalP* second = p.getDefaultConductingAttribute();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_STREQ(second->getName(), "Conducting, power=0");
    EXPECT_EQ(second->getUseCount(), 2);
    EXPECT_EQ(p.getAttributeLists()->count(5), 4u);
}

TEST(DefaultMaterials, AddingRefusesUnknownKindsShortRecordsAndDuplicateSerials) {
    Project p(0u);
    unsigned char tiny[4] = {};
    EXPECT_EQ(p.addAttribute(tiny, sizeof tiny), 0);
    EXPECT_EQ(p.addAttribute(nullptr, 0), 0);

    std::vector<unsigned char> tagged(8 + 480, 0);
    const std::int32_t unknown = 12;
    std::memcpy(tagged.data(), &unknown, 4);
    EXPECT_EQ(p.addAttribute(tagged.data(), tagged.size()), 0);
    EXPECT_EQ(p.getStatusCode(), 19);

    const std::int32_t material = 2;
    std::memcpy(tagged.data(), &material, 4);
    EXPECT_EQ(p.addAttribute(tagged.data(), 8 + 100), 0);  // shorter than a material record
    EXPECT_EQ(p.addAttribute(tagged.data(), tagged.size()), 1);
    // The record now carries the new serial: adding it again reuses the
    // material, whose serial the record keeps.
    EXPECT_EQ(p.addAttribute(tagged.data(), tagged.size()), 0);
    EXPECT_EQ(p.getStatusCode(), 35);
    EXPECT_EQ(p.getAttributeLists()->getMaterialCount(), 1);
}

}  // namespace
