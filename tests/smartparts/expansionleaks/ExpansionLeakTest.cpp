// Smart parts make attributes for their primitives while they expand; each
// must go again when the primitives are cleared, rebuilt or destroyed. The
// leak checker reports only when it is asked, so every test here asks it
// once its objects are gone, and this executable holds nothing else that
// could leak on purpose.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridCalculation.h"
#include "grid/PRJGrid.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/IdentityBytes.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOFan.h"
#include "smartparts/GOGenericObject.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#define QARCORE_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QARCORE_LEAK_CHECKS 1
#endif
#endif

#ifdef QARCORE_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// True when the leak checker finds nothing unreachable now. Without the
// sanitizers the tests that need it are skipped.
bool nothingLeaked() {
#ifdef QARCORE_LEAK_CHECKS
    return __lsan_do_recoverable_leak_check() == 0;
#else
    return true;
#endif
}

#ifdef QARCORE_LEAK_CHECKS
#define SKIP_WITHOUT_LEAK_CHECKS()
#else
#define SKIP_WITHOUT_LEAK_CHECKS() GTEST_SKIP() << "built without the leak checker"
#endif

using recordinit::Record;
namespace size = recordinit::size;

PRJTransfObjRecord geometryOf(int type, const char* name) {
    Record<size::transfObj> made;
    initTransfObjRecord(made, static_cast<std::uint32_t>(type), name, nullptr, nullptr);
    PRJTransfObjRecord record;
    record.assign(made.data(), PRJTransfObjRecord::size);
    return record;
}

// A fan as a host makes it: the initialisers' defaults with a size, then
// the values that choose its model and its power.
struct FanCase {
    std::uint32_t model;
    std::uint32_t type;
    float power;
};

FanRecord fanRecord(const FanCase& c, double hub = 0.05) {
    Record<size::fan> made;
    const double sizes[3] = {0.1, 0.1, 0.05};
    initFanRecord(made, "Fan", nullptr, sizes);
    FanRecord record(made);
    record.setUInt32(FanRecord::FanModel, c.model);
    record.setUInt32(FanRecord::FanType, c.type);
    record.setDouble(FanRecord::HubDiameter, c.type == 1 ? 0.1 : hub);
    constexpr std::size_t inputPower = 128, powerOn = 208;
    record.setFloat(inputPower, c.power);
    record.setUInt32(powerOn, 1);
    return record;
}

std::vector<FanCase> everyFan() {
    std::vector<FanCase> cases;
    for (std::uint32_t model = GOFan::Simple2D; model <= GOFan::Facet12Hub4; ++model)
        for (std::uint32_t type : {0u, 1u})
            for (float power : {0.0f, 2.0f}) cases.push_back({model, type, power});
    return cases;
}

std::string describe(const FanCase& c) {
    return "model " + std::to_string(c.model) + (c.type == 1 ? " rectangular" : " axial") + " power " +
           std::to_string(c.power);
}

// Everything below the object, smart parts expanded on the way down, as the
// project's own walks reach it.
std::size_t expandAll(const PRJTransfObj& object) {
    std::vector<PRJTransfObj*> everything;
    object.collectChildren(everything);
    return everything.size();
}

TEST(ExpansionLeaks, EveryFanGoesWithItsProjectAfterInsertionAndRebuilds) {
    SKIP_WITHOUT_LEAK_CHECKS();
    for (const FanCase& c : everyFan()) {
        {
            Project project(PRJGeometricModel::standardModel);
            auto made = std::make_unique<GOFan>(geometryOf(GOFan::typeCode, "Fan"), fanRecord(c), nullptr, nullptr);
            ASSERT_EQ(made->isValid(), 1u) << describe(c);
            GOFan* fan = made.get();
            ASSERT_EQ(project.insertObject(nullptr, fan), 1) << describe(c);
            made.release();
            EXPECT_GT(expandAll(*fan), 0u) << describe(c);
            // A data change rebuilds every primitive at the next walk.
            fan->setFromRecord(fanRecord(c, 0.04), nullptr, nullptr);
            EXPECT_EQ(fan->isExpanded(), 0u);
            EXPECT_GT(expandAll(*fan), 0u) << describe(c);
            std::unique_ptr<PRJTransfObj> copy(fan->clone());
            EXPECT_GT(expandAll(*copy), 0u) << describe(c);
        }
        ASSERT_TRUE(nothingLeaked()) << describe(c);
    }
}

TEST(ExpansionLeaks, AGridCalculationRebuildsAFanWithoutLoss) {
    SKIP_WITHOUT_LEAK_CHECKS();
    MessageLog messages;
    {
        Project project(PRJGeometricModel::standardModel);
        auto* fan = new GOFan(geometryOf(GOFan::typeCode, "Fan"), fanRecord({GOFan::Facet12, 0, 0.0f}), nullptr,
                              nullptr);
        ASSERT_EQ(project.insertObject(nullptr, fan), 1);
        for (int round = 0; round < 2; ++round) {
            fan->setFromRecord(fanRecord({GOFan::Facet12, 0, 0.0f}, 0.04 + 0.01 * round), nullptr, nullptr);
            EXPECT_EQ(fan->isExpanded(), 0u);
            std::unique_ptr<PRJGrid> grid(calculateGrid(&project));
            EXPECT_NE(grid, nullptr);
            EXPECT_EQ(fan->isExpanded(), 1u) << "the calculation rebuilt the fan";
        }
    }
    EXPECT_TRUE(nothingLeaked());
}

// One object of every smart kind, made by the factory from the records a
// host starts from, some of them inside another so that nested parts expand
// inside their owners.
struct SmartKind {
    int type;
    const char* name;
    const char* parent;  // the name of an earlier row, or null for the root
    void (*fill)(Project& project, KindRecord& out);
    bool builds = true;  // a wire is only its points: it builds nothing
};

template <std::size_t N>
void putFront(KindRecord& out, const RecordBuffer<N>& record) {
    out.clear();
    std::memcpy(out.data(), record.data(), N);
}

constexpr double partSizes[3] = {0.1, 0.08, 0.05};

template <std::size_t N, bool (*Init)(RecordBuffer<N>&, const char*, const recordinit::Units*, recordinit::Sizes)>
void sized(Project&, KindRecord& out) {
    RecordBuffer<N> record;
    Init(record, "Part", nullptr, partSizes);
    putFront(out, record);
}

template <std::size_t N, void (*Init)(RecordBuffer<N>&, const char*, const recordinit::Units*)>
void named(Project&, KindRecord& out) {
    RecordBuffer<N> record;
    Init(record, "Part", nullptr);
    putFront(out, record);
}

void fanKind(Project&, KindRecord& out) { putFront(out, fanRecord({GOFan::Facet8, 0, 0.0f})); }
// A conducting board mixes its two materials into one of its own.
void boardKind(Project& project, KindRecord& out) {
    sized<size::pcb, &initPCBRecord>(project, out);
    PRJMaterialP* copper = project.getCopperMaterial();
    identitybytes::write(out.data() + 112, copper);
    identitybytes::write(out.data() + 164, copper);
}
// A board that conducts nothing is a plate with a surface of its own.
void plainBoardKind(Project& project, KindRecord& out) {
    boardKind(project, out);
    out.setInt32(80, 0);
}
// A solid component carries its heat and its junction surfaces itself.
void solidComponentKind(Project& project, KindRecord& out) {
    sized<size::component, &initComponentRecord>(project, out);
    out.setInt32(108, 1);
    for (std::size_t at : {112, 116, 120}) out.setFloat(at, 1.0f);
    identitybytes::write(out.data() + 132, project.getCopperMaterial());
    out.setFloat(184, 2.0f);
}
// A compact sink is a block with the fins' resistance and exchange.
void compactSinkKind(Project& project, KindRecord& out) {
    sized<size::heatSink, &initHeatSinkRecord>(project, out);
    out.setInt32(188, 1);
}
// A thick plate is a staircase of blocks with grid constraints of its own.
void thickPlateKind(Project& project, KindRecord& out) {
    sized<size::slopingPlate, &initSlopingPlateRecord>(project, out);
    out.setUInt32(80, 0);
}
void diffuserKind(Project&, KindRecord& out) {
    RecordBuffer<size::squareDiffuser> record;
    initSquareDiffuserRecord(record, 20.0f, "Part", nullptr, partSizes);
    putFront(out, record);
}
void emptyKind(Project&, KindRecord& out) { out.clear(); }

const SmartKind smartKinds[] = {
    {22, "Cylinder", nullptr, &sized<size::cylinder, &initCylinderRecord>},
    {23, "HeatSink", nullptr, &sized<size::heatSink, &initHeatSinkRecord>},
    {23, "CompactSink", nullptr, &compactSinkKind},
    {24, "Board", nullptr, &boardKind},
    {40, "Component", "Board", &sized<size::component, &initComponentRecord>},
    {40, "SolidPart", "Board", &solidComponentKind},
    {24, "PlainBoard", nullptr, &plainBoardKind},
    {40, "PlainPart", "PlainBoard", &sized<size::component, &initComponentRecord>},
    {25, "Plate", nullptr, &sized<size::slopingPlate, &initSlopingPlateRecord>},
    {25, "ThickPlate", nullptr, &thickPlateKind},
    {26, "Enclosure", nullptr, &sized<size::enclosure, &initEnclosureRecord>},
    {27, "Block", nullptr, &sized<size::blockWithHoles, &initBlockWithHolesRecord>},
    {50, "Hole", "Block", &named<size::hole, &initHoleRecord>},
    {28, "Fan", nullptr, &fanKind},
    {29, "Device", nullptr, &named<size::recircDev, &initRecircDevRecord>},
    {35, "Supply", "Device", &sized<size::supplyRectangle, &initSupplyRectangleRecord>},
    {36, "Extract", "Device", &sized<size::extractRectangle, &initExtractRectangleRecord>},
    {31, "Diffuser", nullptr, &diffuserKind},
    {32, "Network", nullptr, &sized<size::network, &initNetworkRecord>},
    {34, "Perforated", nullptr, &sized<size::perforatedPlate, &initPerforatedPlateRecord>},
    {42, "Wire", nullptr, &named<size::wire, &initWireRecord>, false},
    {49, "Group", nullptr, &emptyKind},
    {28, "GroupFan", "Group", &fanKind},
    {22, "GroupCylinder", "Group", &sized<size::cylinder, &initCylinderRecord>},
    {75, "Die", nullptr, &sized<size::die, &initDieRecord>},
    {76, "Cooler", nullptr, &sized<size::tec, &initTECRecord>},
    {77, "Unit", nullptr, &named<size::cracUnit, &initCRACUnitRecord>},
    {78, "Rack", nullptr, &named<size::rack, &initRackRecord>},
};

struct EveryKind : ::testing::Test {
    MessageLog messages;

    // Makes the table's objects in the project; the made objects in table
    // order (null where the factory refused).
    static std::vector<PRJTransfObj*> build(Project& project) {
        std::vector<PRJTransfObj*> made;
        PRJAssembly* root = project.getPRJGeometricModel()->getRootAssembly();
        for (const SmartKind& kind : smartKinds) {
            PRJTransfObjRecord geometry = geometryOf(kind.type, kind.name);
            KindRecordBlock block(static_cast<std::uint32_t>(kind.type), KindRecord());
            kind.fill(project, block.record());
            const PRJEntity* parent = root;
            if (kind.parent)
                for (std::size_t i = 0; i < made.size(); ++i)
                    if (std::strcmp(smartKinds[i].name, kind.parent) == 0) parent = made[i];
            PRJTransfObj* out = nullptr;
            if (parent)
                project.createObjectFromRecord(out, qarserial(0, 0, 0, 0), exchangeSerialOf(*parent), geometry,
                                               &block);
            made.push_back(out);
        }
        return made;
    }
};

// The table makes what it names, and the parts are valid, so that the walks
// below expand them.
TEST_F(EveryKind, EveryKindIsMadeAndExpands) {
    Project project(PRJGeometricModel::standardModel);
    const std::vector<PRJTransfObj*> made = build(project);
    for (std::size_t i = 0; i < made.size(); ++i) {
        ASSERT_NE(made[i], nullptr) << smartKinds[i].name;
        auto* part = dynamic_cast<GOGenericObject*>(made[i]);
        if (!part) continue;
        EXPECT_EQ(part->isValid(), 1u) << smartKinds[i].name;
        EXPECT_EQ(part->expand(), smartKinds[i].builds ? 1 : 0) << smartKinds[i].name;
    }
}

TEST_F(EveryKind, WhatTheSmartPartsMakeGoesWithThem) {
    SKIP_WITHOUT_LEAK_CHECKS();
    {
        Project project(PRJGeometricModel::standardModel);
        const std::vector<PRJTransfObj*> made = build(project);
        PRJAssembly* root = project.getPRJGeometricModel()->getRootAssembly();
        expandAll(*root);
        // A heat load on every part: the parts that spread it make an
        // attribute per primitive.
        auto heat = std::make_unique<PRJThermalP>([] {
            PRJThermalP::Record record;
            initThermalRecord(record, "Heat");
            record.setFloat(84, 5.0f);
            return record;
        }());
        PRJThermalP* load = heat.get();
        project.getAttributeLists()->add(std::move(heat));
        for (PRJTransfObj* object : made)
            if (object) project.attachAttribute(object, load, 5, 0, 0);
        expandAll(*root);
        // Each part takes its own kind record back: a data change that
        // rebuilds it at the next walk.
        for (PRJTransfObj* object : made) {
            if (!object) continue;
            ReferenceIdentity identity;
            object->getIdentity(identity);
            KindRecordBlock block;
            if (project.getKindRecord(identity, block)) project.setKindRecord(identity, block);
        }
        expandAll(*root);
        for (PRJTransfObj* object : made) {
            if (!object || object->getParent() != root) continue;
            std::unique_ptr<PRJTransfObj> copy(object->clone());
            if (copy) expandAll(*copy);
        }
    }
    EXPECT_TRUE(nothingLeaked());
}

}  // namespace
