// The curve codes reach the curve of their owner: a point at 56 and 60, a
// removal's abscissa at 56, the owner named at 0.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/attributes/PRJCRACUnitP.h"
#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJTransientP.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GOFan.h"
#include "NumberedOpsSupport.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

struct Family {
    const char* name;
    std::int32_t insert;
    std::int32_t replace;  // 0: the curve has no replace code
    std::int32_t remove;
};

struct CurveCodes : CodesFixture, ::testing::WithParamInterface<Family> {
    ReferenceIdentity owner;
    std::function<Points()> points;

    // The owner of the family and the reader of its curve.
    void makeOwner(const std::string& family) {
        if (family == "device") {
            auto* fan = dynamic_cast<GOFan*>(part(GOFan::typeCode, "Fan"));
            ASSERT_NE(fan, nullptr);
            fan->setFanAttribute(loose<PRJFanP>("Fan curve"));
            fan->getFanAttribute()->clearCurve();
            read([this](std::int32_t i, float& x, float& y) { project.getDeviceCurvePoint(owner, i, x, y); },
                 [this] { return project.getDeviceCurvePointCount(owner); });
            owner = identityOf(*fan);
        } else if (family == "capacity") {
            auto* unit = dynamic_cast<GOCRACUnit*>(part(GOCRACUnit::typeCode, "Cooler"));
            ASSERT_NE(unit, nullptr);
            unit->setDeviceAttribute(loose<PRJCRACUnitP>("Cooling"));
            read([this](std::int32_t i, float& x, float& y) { project.getCapacityCurvePoint(owner, i, x, y); },
                 [this] { return project.getCapacityCurvePointCount(owner); });
            owner = identityOf(*unit);
        } else if (family == "htc") {
            owner = identityOf(*attribute<PRJSurfExchP>("Film"));
            read([this](std::int32_t i, float& x, float& y) { project.getHtcCurvePoint(owner, i, x, y); },
                 [this] { return project.getHtcCurvePointCount(owner); });
        } else if (family == "resistance") {
            owner = identityOf(*attribute<PRJResistanceP>("Grille"));
            read([this](std::int32_t i, float& x, float& y) { project.getResistanceCurvePoint(owner, i, x, y); },
                 [this] { return project.getResistanceCurvePointCount(owner); });
        } else if (family == "transient") {
            owner = identityOf(*attribute<PRJTransientP>("Pulse"));
            read([this](std::int32_t i, float& x, float& y) { project.getTransientPoint(owner, i, x, y); },
                 [this] { return project.getTransientPointCount(owner); });
        } else if (family == "source") {
            auto* source = attribute<PRJSourceP>("Heater");
            owner = identityOf(*source);
            points = [source] { return Points(source->getCurve().begin(), source->getCurve().end()); };
        } else {
            auto* transient = attribute<PRJTransientP>("Thermostat");
            owner = identityOf(*transient);
            const int curve = family == "rising" ? PRJTransientP::IncreasingCurve : PRJTransientP::DecreasingCurve;
            points = [transient, curve] {
                Points out;
                for (std::size_t i = 0; i < transient->getPointCount(curve); ++i)
                    out.push_back(curve == PRJTransientP::IncreasingCurve ? transient->getIncreasingPoint(i)
                                                                          : transient->getDecreasingPoint(i));
                return out;
            };
        }
    }
    template <class Get, class Count>
    void read(Get get, Count count) {
        points = [get, count] {
            Points out;
            for (std::int32_t i = 0; i < count(); ++i) {
                float x = -1.0f, y = -1.0f;
                get(i, x, y);
                out.emplace_back(x, y);
            }
            return out;
        };
    }

    std::int32_t point(std::int32_t code, float x, float y) {
        HostBlock b(64);
        b.identity(0, owner).float32(56, x).float32(60, y);
        return project.doObjectOperation(code, b.data(), b.size());
    }
    std::int32_t abscissa(std::int32_t code, float x) {
        HostBlock b(60);
        b.identity(0, owner).float32(56, x);
        return project.doObjectOperation(code, b.data(), b.size());
    }
};

TEST_P(CurveCodes, InsertReplaceAndRemoveReachTheOwnersCurve) {
    const Family family = GetParam();
    makeOwner(family.name);
    ASSERT_TRUE(points);
    EXPECT_EQ(point(family.insert, 3.0f, 30.0f), 1);
    EXPECT_EQ(point(family.insert, 1.0f, 10.0f), 1);
    EXPECT_EQ(points(), (Points{{1, 10}, {3, 30}}));
    Points kept{{1, 10}};
    if (family.replace) {
        EXPECT_EQ(point(family.replace, 1.0f, 15.0f), 1);
        kept = {{1, 15}};
    }
    EXPECT_EQ(abscissa(family.remove, 3.0f), 1);
    EXPECT_EQ(points(), kept);
    EXPECT_EQ(project.getEditFlag(), 1);
}

INSTANTIATE_TEST_SUITE_P(Families, CurveCodes,
                         ::testing::Values(Family{"device", 328, 329, 330}, Family{"htc", 331, 332, 333},
                                           Family{"resistance", 340, 341, 342},
                                           Family{"transient", 343, 344, 345},
                                           Family{"capacity", 349, 350, 351}, Family{"source", 352, 353, 354},
                                           Family{"rising", 356, 357, 358}, Family{"falling", 359, 0, 360}),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

TEST_F(CodesFixture, FanCurveCodesSetAndClearTheWholeCurve) {
    auto* fan = dynamic_cast<GOFan*>(part(GOFan::typeCode, "Fan"));
    ASSERT_NE(fan, nullptr);
    fan->setFanAttribute(loose<PRJFanP>("Fan curve"));
    fan->getFanAttribute()->clearCurve();
    HostBlock set(56 + 2 * 8);
    set.identity(0, *fan).int32(52, 2).float32(56, 1.0f).float32(60, 30.0f).float32(64, 2.0f).float32(68, 20.0f);
    ASSERT_EQ(project.doObjectOperation(362, set.data(), set.size()), 1);
    EXPECT_EQ(fan->getFanAttribute()->getCurvePointCount(), 2u);
    // A count the block cannot hold is refused, nothing read past it.
    set.int32(52, 3);
    EXPECT_EQ(project.doObjectOperation(362, set.data(), set.size()), 0);
    EXPECT_EQ(fan->getFanAttribute()->getCurvePointCount(), 2u);
    HostBlock clear(16);
    clear.serial(0, *fan);
    ASSERT_EQ(project.doObjectOperation(361, clear.data(), clear.size()), 1);
    EXPECT_EQ(fan->getFanAttribute()->getCurvePointCount(), 0u);
}

}  // namespace
