/*
 * Checks how an object's power follows from its attached thermal attribute. The attribute is built
 * from a raw record, handed to a test object through getAttribute, and then read back by
 * getPowerValue or getAttachedValue. The last test covers the serials of a single object.
 */
#include "TransfObjFixture.h"

#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJCuboid.h"

#include <cstring>
#include <vector>

namespace {

// A thermal attribute of the given model and values, through its record.
void makeThermal(PRJThermalP& t, std::uint32_t model, float totalPower, float perArea)
{
    std::vector<unsigned char> r(PRJThermalP::recordSize, 0);
    auto put = [&](std::size_t off, const void* v) { std::memcpy(&r[off], v, 4); };
    put(60, &model);
    put(76, &perArea);
    put(84, &totalPower);
    // ASSERT_TRUE returns only from this helper, which is why it must be void.
    ASSERT_TRUE(t.setFromRecord(r.data(), r.size()));
}

// Objects that carry a thermal attribute on their own.
template <typename Base>
struct Heated : Base {
    PRJProperty* getAttribute(int kind, int level) const override
    {
        return kind == 5 && level == 0 ? thermal : nullptr;
    }
    // Only borrowed; the attribute lives in the test.
    PRJProperty* thermal = nullptr;
};

struct Box : PRJCuboid {
    PRJTransfObj* clone() const override { return nullptr; }
    int getObjectType() const override { return 1; }
};

} // namespace

TEST(PowerValue, ByThermalModel)
{
    struct Row {
        std::uint32_t model;
        bool result;
        double power;
    };
    // A 1 x 2 x 3 box: surface area 22.
    const Row rows[] = {{0, true, 5.0}, {2, true, 5.0}, {3, true, 2.0 * 22}, {1, false, -1.0}, {4, false, -1.0}};
    for (const auto& r : rows) {
        PRJThermalP t;
        makeThermal(t, r.model, 5.0f, 2.0f);
        Heated<Box> b;
        b.scale(1, 2, 3);
        b.thermal = &t;
        double power = -1.0;
        std::map<qarserial, std::pair<double, bool>> memo;
        EXPECT_EQ(b.getPowerValue(power, memo), r.result) << r.model;
        EXPECT_NEAR(power, r.power, 1e-9) << r.model;
    }
}

TEST(PowerValue, PerAreaOnAPlainObjectGivesNothing)
{
    PRJThermalP t;
    makeThermal(t, 3, 0.0f, 2.0f);
    Heated<TestObject> o;
    o.thermal = &t;
    double power = -1.0;
    std::map<qarserial, std::pair<double, bool>> memo;
    EXPECT_FALSE(o.getPowerValue(power, memo));
    // Unlike an unsupported model, the missing area overwrites the caller's value with zero.
    EXPECT_EQ(power, 0.0);
}

TEST(PowerValue, AttachedValueIsTheConductionPower)
{
    PRJThermalP conduction, fixed;
    makeThermal(conduction, 0, 7.5f, 0.0f);
    makeThermal(fixed, 1, 7.5f, 0.0f);
    Heated<TestObject> o;
    double v = 0.0;
    EXPECT_FALSE(o.getAttachedValue(v));
    o.thermal = &conduction;
    EXPECT_TRUE(o.getAttachedValue(v));
    EXPECT_DOUBLE_EQ(v, 7.5);
    o.thermal = &fixed;
    v = 1.0;
    EXPECT_FALSE(o.getAttachedValue(v));
    // The value set just before must survive the refusal.
    EXPECT_EQ(v, 1.0);
    EXPECT_FALSE(fixed.setFromRecord(nullptr, PRJThermalP::recordSize));
}

TEST(PowerValue, SerialsOfAnObjectWithoutChildren)
{
    TestObject o;
    std::vector<qarserial> serials;
    o.collectSerials(serials);
    ASSERT_EQ(serials.size(), 1u);
    EXPECT_TRUE(o.hasSerial(serials[0]));
}
