#include <gtest/gtest.h>

#include <cstring>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/DefaultMaterials.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "tests/model/project/ProjectTestSupport.h"

namespace {

using Builder = void (*)(PRJMaterialP::Record&, PRJSurfaceP::Record&);

PRJMaterialP* make(Project& p, Builder build, PRJMaterialP::Record* kept = nullptr) {
    PRJMaterialP::Record material;
    PRJSurfaceP::Record finish;
    build(material, finish);
    PRJMaterialP* made = p.findOrCreateMaterial(material.data(), material.size, finish.data(), finish.size);
    if (kept) *kept = material;
    return made;
}

TEST(DefaultMaterialCatalogue, EpoxyAndAluminaShareTheCeramicOfWhicheverCameFirst) {
    struct Case {
        Builder first, second;
        float emissivity;
    } cases[] = {{initEpoxyResinMaterial, initAluminaMaterial, 0.9f},
                 {initAluminaMaterial, initEpoxyResinMaterial, 0.89f}};
    for (const Case& c : cases) {
        Project p(makeIdentity("Catalogue"));
        PRJMaterialP::Record record;
        PRJMaterialP* a = make(p, c.first, &record);
        PRJMaterialP* b = make(p, c.second);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(p.getAttributeLists()->count(3), 1u);
        auto* ceramic = static_cast<PRJSurfaceP*>(p.getAttributeLists()->at(3, 0));
        EXPECT_EQ(a->getSurfaceFinish(), ceramic);
        EXPECT_EQ(b->getSurfaceFinish(), ceramic);
        PRJSurfaceP::Record r;
        ceramic->getRecord(r);
        EXPECT_FLOAT_EQ(r.getFloat(88), c.emissivity);
        EXPECT_STREQ(reinterpret_cast<const char*>(record.data() + PRJMaterialP::finishNameOffset), "Ceramic");
    }
}

TEST(DefaultMaterialCatalogue, AMaterialOfTheNameIsReturnedUnchangedAndCaseCounts) {
    Project p(makeIdentity("Catalogue"));
    PRJMaterialP::Record own;
    own.setText(16, 33, "copper (pure)");
    PRJMaterialP* lower = p.findOrCreateMaterial(own.data(), own.size, PRJSurfaceP::Record().data(),
                                                 PRJSurfaceP::Record::size);
    ASSERT_NE(lower, nullptr);
    PRJMaterialP* copper = make(p, initCopperMaterial);
    ASSERT_NE(copper, nullptr);
    EXPECT_NE(copper, lower);
    const std::size_t surfaces = p.getAttributeLists()->count(3);
    EXPECT_EQ(make(p, initCopperMaterial), copper);
    EXPECT_EQ(p.getAttributeLists()->count(3), surfaces);
}

TEST(DefaultMaterialCatalogue, SiliconConductsLinearlyInTemperature) {
    PRJMaterialP::Record m;
    PRJSurfaceP::Record f;
    initSiliconMaterial(m, f);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 16), "Silicon (Pure)");
    EXPECT_EQ(m.getInt32(128), 1);
    EXPECT_FLOAT_EQ(m.getFloat(132), 117.5f);
    EXPECT_FLOAT_EQ(m.getFloat(136), -0.42f);
    EXPECT_FLOAT_EQ(m.getFloat(140), 100.0f);
    EXPECT_STREQ(reinterpret_cast<const char*>(f.data() + 16), "Polished Plate Aluminium");
    EXPECT_EQ(std::memcmp(m.data() + PRJMaterialP::finishSerialOffset, f.data(), 16), 0);
}

}  // namespace
