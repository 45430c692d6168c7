/*
 * Pins down the functions that fill fixed-size binary records with default values, by reading the
 * bytes at their offsets. The checks run in a common pattern: dirty or prepare a record, call the
 * initialiser with or without a table of units, then compare fields or whole records. Further
 * tests cover sizes passed as three numbers and defaults taken from a product configuration.
 * Offsets are written as plain numbers on purpose of the comparison, so a shifted field makes a
 * test fail.
 */
#include "model/setup/RecordInitialisers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/config/ConfigEnvironment.h"

namespace {

using namespace recordinit;

// Every byte of a record the caller did not clear.
template <std::size_t N>
void scribble(Record<N>& r) {
    // The fill is nonzero, so a byte that an initialiser forgets to clear cannot pass for a zero.
    std::memset(r.data(), 0xA5, N);
}

// Ranges are half open, from the first byte up to but not including the second number. Bytes
// inside them are not examined, so their values need checks of their own.
template <std::size_t N>
bool allZeroOutside(const Record<N>& r, std::initializer_list<std::pair<std::size_t, std::size_t>> written) {
    for (std::size_t i = 0; i < N; ++i) {
        bool inside = false;
        for (const auto& [from, to] : written) inside = inside || (i >= from && i < to);
        if (!inside && r.data()[i] != 0) return false;
    }
    return true;
}

// Each slot holds 100 plus its position, so a unit field tells which slot
// it took.
Units slotUnits() {
    Units u;
    // Starting at 100 keeps slot 0 apart from a field that was merely zeroed.
    for (int i = 0; i < Units::kPositions; ++i) u.units[i] = 100 + i;
    return u;
}

TEST(RecordInitialisers, LeaveNoCallerBytesBehindAndWriteTheName) {
    Record<size::emSource> em;
    scribble(em);
    // The name has six characters and fills bytes 16 to 21. Its terminator at 22 already lies
    // outside the range allowed below, so it is checked as a zero byte.
    initEMSourceRecord(em, "source", nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(em.data() + 16), "source");
    // The text field, the transient identity and the tail are cleared too.
    EXPECT_TRUE(allZeroOutside(em, {{16, 22}}));

    Record<size::tecThermalSide> side;
    scribble(side);
    // This initialiser takes no name from the caller, yet it writes one: bytes 16 to 27 are
    // exempted for it below.
    initTECThermalSideRecord(side);
    EXPECT_EQ(side.getUInt32(52), 6u);
    EXPECT_DOUBLE_EQ(side.getDouble(96), 15.4);
    EXPECT_TRUE(allZeroOutside(side, {{16, 28}, {52, 104}}));

    Record<size::rack> rack;
    scribble(rack);
    initRackRecord(rack, nullptr, nullptr);
    // A null name leaves an empty string, not the scribbled bytes.
    EXPECT_EQ(rack.data()[16], 0);
    EXPECT_EQ(rack.getUInt32(52), 0u);
    EXPECT_EQ(rack.getUInt32(68), 0u);
}

TEST(RecordInitialisers, NamesAreCutTo32Characters) {
    Record<size::group> g;
    initGroupRecord(g, "0123456789012345678901234567890123456789", 4);
    // The argument has 40 characters. Finding 32 also proves that a terminator stands at byte 48,
    // right after the kept part.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(g.data() + 16)), 32u);
    EXPECT_EQ(g.getUInt32(52), 4u);
}

TEST(RecordInitialisers, UnitFieldsTakeTheirQuantitysSlot) {
    const Units u = slotUnits();
    struct Case {
        const char* what;
        std::uint32_t got;
        int slot;
    };
    Record<size::ambient> amb;
    initAmbientRecord(amb, "a", &u);
    Record<size::material> mat;
    initMaterialRecord(mat, "m", &u);
    Record<size::recircDev> rec;
    initRecircDevRecord(rec, "r", &u);
    Record<size::rack> rack;
    initRackRecord(rack, "k", &u);
    Record<size::surface> surf;
    initSurfaceRecord(surf, "s", &u);
    Record<size::modelData> model;
    initModelDataRecord(model, &u);
    const Case cases[] = {
        {"ambient temperature", amb.getUInt32(72), TEMPERATURE},
        {"ambient radiant temperature", amb.getUInt32(192), TEMPERATURE},
        {"ambient dissipation", amb.getUInt32(88), SPDISP},
        {"material frequency", mat.getUInt32(332), FREQUENCY},
        {"material resistivity coefficient", mat.getUInt32(392), ELECRESISTIVITYCOEFF},
        {"recirculation temperature change", rec.getUInt32(120), DELTAT},
        {"recirculation heat transfer times area", rec.getUInt32(144), HTCA},
        {"recirculation secondary temperature", rec.getUInt32(136), TEMPERATURE},
        {"rack flow per power", rack.getUInt32(124), VOLRATEOVERPOWER},
        {"surface resistance per area", surf.getUInt32(144), ELECRESAREA},
        {"model extinction", model.getUInt32(56), SPECEXTCOEFF},
    };
    // A field that took the wrong slot shows which one: the slot is the value minus 100.
    for (const Case& c : cases) EXPECT_EQ(c.got, 100u + static_cast<unsigned>(c.slot)) << c.what;
}

TEST(RecordInitialisers, WithoutUnitsFrequenciesShowInTheirThirdUnitAndTheSourceKeepsIndex2) {
    Record<size::material> mat;
    initMaterialRecord(mat, "m", nullptr);
    // Without a unit table most fields would suggest index 0, as at offset 164 below, but the
    // frequency field gets 3.
    EXPECT_EQ(mat.getUInt32(332), 3u);
    EXPECT_EQ(mat.getUInt32(164), 0u);
    Record<size::debye> debye;
    initDebyeRecord(debye, "d", nullptr);
    EXPECT_EQ(debye.getUInt32(60), 3u);

    Record<size::source> source;
    initSourceRecord(source, "s");
    // This initialiser has no units parameter, so its two indices are fixed.
    EXPECT_EQ(source.getUInt32(64), 2u);
    EXPECT_EQ(source.getUInt32(76), 2u);
}

TEST(RecordInitialisers, BuiltInDefaults) {
    Record<size::fluid> fluid;
    initFluidRecord(fluid, "Air", nullptr);
    // The field holds a quotient of two defaults, viscosity over density: 1.84e-5 / 1.1614 is
    // about 1.58e-5.
    EXPECT_FLOAT_EQ(fluid.getFloat(148), 1.84e-5f / 1.1614f);
    Record<size::material> mat;
    initMaterialRecord(mat, "m", nullptr);
    EXPECT_FLOAT_EQ(mat.getFloat(324), 1.0f);
    EXPECT_EQ(mat.getUInt32(328), 0u);
    EXPECT_DOUBLE_EQ(mat.getDouble(448), 100000.0);
    Record<size::resistance> res;
    initResistanceRecord(res, "r", nullptr);
    // The same block repeats three times, 32 bytes apart, and each copy has to receive its
    // default.
    for (std::size_t block : {72u, 104u, 136u}) EXPECT_FLOAT_EQ(res.getFloat(block), 1.0f) << block;
    Record<size::overallControl> overall;
    initOverallControlRecord(overall);
    EXPECT_EQ(overall.getUInt32(0), 500u);
    EXPECT_FLOAT_EQ(overall.getFloat(24), 0.2f);
    Record<size::gravity> gravity;
    initGravityRecord(gravity);
    EXPECT_FLOAT_EQ(gravity.getFloat(12), -1.0f);
    EXPECT_FLOAT_EQ(gravity.getFloat(24), 9.81f);
}

TEST(RecordInitialisers, SetupRecordsDependOnNothingButTheModelDataUnits) {
    Record<size::gridSmooth> a, b;
    scribble(b);
    initGridSmoothRecord(a);
    initGridSmoothRecord(b);
    // One record was scribbled on and the other was not, so equality means that no byte depends on
    // what the caller left there.
    EXPECT_EQ(a, b);
    const Units u = slotUnits();
    Record<size::modelData> m1, m2;
    initModelDataRecord(m1, nullptr);
    initModelDataRecord(m2, &u);
    EXPECT_EQ(m1.getUInt32(44), 0u);
    // Offset 44 takes slot 0, which holds 100 here and becomes 0 when no units are given.
    EXPECT_EQ(m2.getUInt32(44), 100u);
}

TEST(RecordInitialisers, OwnEntriesKeepTheirIdentity) {
    Record<size::varControl> vc;
    scribble(vc);
    initVarControlRecord(vc);
    // The first 49 bytes are the identity: 16 bytes followed by the 33-byte name field, 32
    // characters and a terminator. These records belong to existing entries, so the initialiser
    // must leave that part alone and clear from byte 49 on.
    EXPECT_EQ(vc.data()[0], 0xA5);
    EXPECT_EQ(vc.data()[48], 0xA5);
    EXPECT_TRUE(allZeroOutside(vc, {{0, 49}}));

    const Units u = slotUnits();
    Record<size::initVar> iv;
    scribble(iv);
    initInitVarRecord(iv, &u);
    EXPECT_EQ(iv.getUInt32(72), 100u);
    // Apart from the identity, the unit at 72 is the one field that may differ from zero.
    EXPECT_TRUE(allZeroOutside(iv, {{0, 49}, {72, 76}}));
}

TEST(RecordInitialisers, InitialValueUnitsFollowTheVariable) {
    const Units u = slotUnits();
    struct Case {
        std::uint32_t variable;
        std::uint32_t unitClass;  // 0: left as it was
    };
    // Several variables share a class, such as 12 and 90 with 44, while 0, 14 and 94 have none.
    const Case cases[] = {{1, 13}, {3, 10}, {5, 30}, {6, 31}, {7, 4}, {12, 44}, {90, 44},
                          {13, 17}, {15, 16}, {104, 51}, {0, 0}, {14, 0}, {94, 0}};
    for (const Case& c : cases) {
        Record<size::initVar> r;
        r.setUInt32(52, c.variable);
        // 777 and 888 are markers that no class or slot yields, so an untouched field can be told
        // from a written one.
        r.setUInt32(68, 777);
        r.setUInt32(72, 888);
        initInitVarUnits(r, &u);
        if (c.unitClass == 0) {
            EXPECT_EQ(r.getUInt32(68), 777u) << c.variable;
            EXPECT_EQ(r.getUInt32(72), 888u) << c.variable;
        } else {
            EXPECT_EQ(r.getUInt32(68), c.unitClass) << c.variable;
            // Variable 7 gives class 4, and the unit is then taken from that slot: 100 + 4 = 104.
            EXPECT_EQ(r.getUInt32(72), 100u + c.unitClass) << c.variable;
        }
        // A second call without units sets the unit back to 0 for variables that have a class.
        initInitVarUnits(r, nullptr);
        if (c.unitClass != 0) {
            EXPECT_EQ(r.getUInt32(72), 0u) << c.variable;
        }
    }
}

TEST(RecordInitialisers, TransformableObjectScaleDependsOnItsType) {
    Record<size::transfObj> source;
    source.setDouble(112, 2.0);
    source.setDouble(120, 4.0);
    source.setDouble(128, 6.0);
    struct Case {
        std::uint32_t type;
        bool withSource;
        double x;
    };
    // The types fall into two groups. Types 5, 18, 20 and 40 get a scale of 1, whereas 3 and 51
    // get a tenth, multiplied by the source's scale when there is one: 0.1 * 2.0 = 0.2.
    const Case cases[] = {{5, true, 1.0}, {18, false, 1.0}, {3, false, 0.1}, {3, true, 0.2}, {51, true, 0.2},
                          {20, true, 1.0}, {40, false, 1.0}};
    for (const Case& c : cases) {
        Record<size::transfObj> r;
        initTransfObjRecord(r, c.type, "o", c.withSource ? &source : nullptr, nullptr);
        EXPECT_DOUBLE_EQ(r.getDouble(112), c.x) << c.type;
        EXPECT_DOUBLE_EQ(r.getDouble(192), c.x) << c.type;
        EXPECT_EQ(r.getUInt32(56), c.type);
    }
    Record<size::transfObj> r;
    initTransfObjRecord(r, 3, "o", &source, nullptr);
    // The third axis follows the same rule, 0.1 * 6.0 = 0.6.
    EXPECT_DOUBLE_EQ(r.getDouble(256), 0.6);
    EXPECT_DOUBLE_EQ(r.getDouble(264), 1.0);
}

TEST(RecordInitialisers, SizedObjectsTakeAbsoluteSizes) {
    // Two of the sizes are negative, and the stored lengths must come out positive all the same.
    const double sizes[3] = {-0.2, 0.1, -0.05};
    Record<size::cylinder> cyl;
    EXPECT_TRUE(initCylinderRecord(cyl, "c", nullptr, sizes));
    EXPECT_DOUBLE_EQ(cyl.getDouble(64), 0.1);
    EXPECT_DOUBLE_EQ(cyl.getDouble(72), 0.05);

    Record<size::fan> fan;
    initFanRecord(fan, "f", nullptr, sizes);
    // The first size loses its sign, and this field takes 0.8 of it, 0.16, while the next one
    // keeps the full 0.2.
    EXPECT_DOUBLE_EQ(fan.getDouble(64), 0.8 * 0.2);
    EXPECT_DOUBLE_EQ(fan.getDouble(72), 0.2);

    Record<size::component> comp;
    // Zero extents in two directions must still give a usable positive value at offset 100.
    const double flat[3] = {0.0, 0.0, 1.0};
    initComponentRecord(comp, "c", nullptr, flat);
    EXPECT_FLOAT_EQ(comp.getFloat(100), 0.1f);

    Record<size::pcb> pcb;
    initPCBRecord(pcb, "b", nullptr, sizes);
    EXPECT_STREQ(reinterpret_cast<const char*>(pcb.data() + 544), "<None>");
    EXPECT_FLOAT_EQ(pcb.getFloat(528), 100.0f);
    EXPECT_FLOAT_EQ(pcb.getFloat(64), 0.0016f);
}

TEST(RecordInitialisers, SlopingPlateAngle) {
    struct Case {
        double x, y, angle;
    };
    // The angle is measured from the second size: equal sizes give 45 degrees, and a second size
    // of 0 gives 90. With both at 0 a plain quotient would be undefined, so 0 is expected.
    const Case cases[] = {{1.0, 0.0, 90.0}, {1.0, 1.0, 45.0}, {0.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        const double sizes[3] = {c.x, c.y, 0.5};
        Record<size::slopingPlate> r;
        initSlopingPlateRecord(r, "p", nullptr, sizes);
        EXPECT_NEAR(r.getFloat(72), c.angle, 1e-4) << c.x << " " << c.y;
        EXPECT_FALSE(std::isnan(r.getFloat(60)));
    }
}

TEST(RecordInitialisers, SizesThatAreNoNumberAreRefusedAsZero) {
    const double sizes[3] = {std::numeric_limits<double>::quiet_NaN(), 1.0, 1.0};
    Record<size::blockWithHoles> r;
    // The return value reports the refusal, but the record is still filled: the NaN becomes 0 and
    // the valid sizes keep their values.
    EXPECT_FALSE(initBlockWithHolesRecord(r, "b", nullptr, sizes));
    EXPECT_DOUBLE_EQ(r.getDouble(56), 0.0);
    EXPECT_DOUBLE_EQ(r.getDouble(64), 1.0);
    Record<size::cylinder> none;
    // Null sizes are not an error. They count as zeros and the call succeeds.
    EXPECT_TRUE(initCylinderRecord(none, "c", nullptr, nullptr));
    EXPECT_DOUBLE_EQ(none.getDouble(64), 0.0);
}

TEST(RecordInitialisers, EnclosureCellSizeShrinksForSmallEnclosures) {
    struct Case {
        double smallest, cell;
    };
    // The rows fit the smaller of 0.001 and a quarter of the least size: 0.01 / 4 = 0.0025 is
    // capped at 0.001, whereas 0.002 / 4 = 0.0005 is taken as it is.
    const Case cases[] = {{0.01, 0.001}, {0.002, 0.0005}, {0.0012, 0.0003}};
    for (const Case& c : cases) {
        const double sizes[3] = {1.0, c.smallest, 1.0};
        Record<size::enclosure> r;
        initEnclosureRecord(r, "e", nullptr, sizes);
        EXPECT_NEAR(r.getDouble(88), c.cell, 1e-9) << c.smallest;
        // A second block at 464 repeats the cell size 8 bytes in, so the two places have to stay
        // in step.
        EXPECT_NEAR(r.getDouble(464 + 8), c.cell, 1e-9);
        EXPECT_EQ(r.getUInt32(464 + 4), 2u);
    }
}

TEST(RecordInitialisers, DieIgnoresUnitsAndNamesItsMaterial) {
    const Units u = slotUnits();
    const double sizes[3] = {0.01, 0.01, 0.001};
    Record<size::die> a, b;
    initDieRecord(a, "die", nullptr, sizes);
    initDieRecord(b, "die", &u, sizes);
    // One call gets units and the other none, and the records must still match byte for byte.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.getUInt32(112), 0x28u);
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data() + 128), "Silicon (Pure)");
}

using ConfiguredDefaults = ProductFixture;

TEST_F(ConfiguredDefaults, AmbientAndFluidTakeUsableConfiguredValues) {
    configure({{"defaultValues.ambientTemperature", "20"},
               {"defaultValues.fluidViscosity", "2e-5"},
               {"defaultValues.fluidDensity", "1.2"},
               {"defaultValues.fanPrimLocation", "1"}});
    Record<size::ambient> amb;
    initAmbientRecord(amb, "a", nullptr);
    EXPECT_FLOAT_EQ(amb.getFloat(68), 20.0f);
    // One configured temperature feeds both the ambient and the radiant field.
    EXPECT_FLOAT_EQ(amb.getFloat(188), 20.0f);
    EXPECT_FLOAT_EQ(amb.getFloat(92), 0.0f);
    Record<size::fluid> fluid;
    initFluidRecord(fluid, "f", nullptr);
    // The quotient is formed from the configured values, 2e-5 / 1.2, not from the built-in ones.
    EXPECT_FLOAT_EQ(fluid.getFloat(148), 2e-5f / 1.2f);
    Record<size::fan> fan;
    const double sizes[3] = {0.1, 0.1, 0.02};
    initFanRecord(fan, "f", nullptr, sizes);
    EXPECT_EQ(fan.getInt32(180), 1);
}

TEST_F(ConfiguredDefaults, UnusableConfiguredValuesKeepTheBuiltInOnes) {
    // Each string is unusable in its own way: a number too low, text that parses to no number, a
    // zero that would be a divisor, and a choice outside those accepted.
    configure({{"defaultValues.ambientTemperature", "-400"},
               {"defaultValues.ambientHTC", "nan"},
               {"defaultValues.fluidDensity", "0"},
               {"defaultValues.fanPrimLocation", "7"}});
    Record<size::ambient> amb;
    initAmbientRecord(amb, "a", nullptr);
    EXPECT_FLOAT_EQ(amb.getFloat(68), 35.0f);
    EXPECT_FLOAT_EQ(amb.getFloat(92), 0.0f);
    Record<size::fluid> fluid;
    initFluidRecord(fluid, "f", nullptr);
    EXPECT_FLOAT_EQ(fluid.getFloat(120), 1.1614f);
    // A density of 0 let through would make the quotient infinite. Falling back to 1.1614 keeps it
    // finite.
    EXPECT_TRUE(std::isfinite(fluid.getFloat(148)));
    Record<size::fan> fan;
    initFanRecord(fan, "f", nullptr, nullptr);
    EXPECT_EQ(fan.getInt32(180), 0);
}

}  // namespace
