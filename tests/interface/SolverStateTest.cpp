/*
 * Covers two separate helpers. The state manager keeps one number and tells its registered
 * observers when that number changes; the recorders log what they are told and can alter the
 * observer list from inside the callback. The solar calculator is compared with the free solar
 * functions it should agree with, so no expected angles are written down here.
 */
#include "interface/GuiCommonSolverStateManager.h"
#include "interface/SolarCalculator.h"
#include "model/solar/SolarPosition.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qarcoreinterface;

namespace {

// The using declarations make both members public here, so a test can change the state directly.
class StateManager : public GuiCommonSolverStateManager {
public:
    using GuiCommonSolverStateManager::getCurrentState;
    using GuiCommonSolverStateManager::setCurrentState;
};

// Set manager before using leaveOnCall or toRegister, as the callback goes through that pointer.
struct Recorder : SolverStateObserver {
    std::vector<unsigned> seen;
    StateManager* manager = nullptr;
    SolverStateObserver* toRegister = nullptr;
    bool leaveOnCall = false;
    void solverStateChanged(unsigned state) override {
        seen.push_back(state);
        if (leaveOnCall)
            manager->unregisterSolverStateObserver(this);
        if (toRegister)
            manager->registerSolverStateObserver(toRegister);
    }
};

} // namespace

TEST(SolverState, OnlyChangesAreToldOncePerObserver) {
    StateManager manager;
    EXPECT_EQ(manager.getCurrentState(), 0u);
    Recorder a;
    Recorder b;
    manager.registerSolverStateObserver(&a);
    // A second registration must not lead to a second call, and the null one below must be
    // ignored.
    manager.registerSolverStateObserver(&a);
    manager.registerSolverStateObserver(&b);
    manager.registerSolverStateObserver(nullptr);
    // The manager starts at 0, so this is no change and no observer is called.
    manager.setCurrentState(0);
    EXPECT_TRUE(a.seen.empty());
    manager.setCurrentState(3);
    manager.setCurrentState(3);
    EXPECT_EQ(a.seen, std::vector<unsigned>{3});
    EXPECT_EQ(b.seen, std::vector<unsigned>{3});
    Recorder never;
    // Removing an observer that was never registered leaves the others alone.
    manager.unregisterSolverStateObserver(&never);
    manager.unregisterSolverStateObserver(&b);
    manager.setCurrentState(4);
    EXPECT_EQ(a.seen, (std::vector<unsigned>{3, 4}));
    EXPECT_EQ(b.seen, std::vector<unsigned>{3});
    EXPECT_EQ(manager.getCurrentState(), 4u);
}

TEST(SolverState, ObserversChangedDuringARoundTakePartFromTheNext) {
    StateManager manager;
    Recorder leaver;
    Recorder late;
    Recorder inviter;
    leaver.manager = inviter.manager = &manager;
    leaver.leaveOnCall = true;
    inviter.toRegister = &late;
    manager.registerSolverStateObserver(&leaver);
    manager.registerSolverStateObserver(&inviter);
    // During this round one observer leaves and another is added while the manager is still
    // calling them. The newcomer must wait for the next change, hence its log holds 2 but not 1.
    manager.setCurrentState(1);
    EXPECT_EQ(leaver.seen, std::vector<unsigned>{1});
    EXPECT_TRUE(late.seen.empty());
    manager.setCurrentState(2);
    EXPECT_EQ(leaver.seen, std::vector<unsigned>{1});
    EXPECT_EQ(late.seen, std::vector<unsigned>{2});
    // A copy keeps the state and the observers.
    StateManager copy(manager);
    EXPECT_EQ(copy.getCurrentState(), 2u);
}

TEST(SolarCalculatorTest, ResultsFollowTheSolarFunctions) {
    SolarCalculator calculator(nullptr);
    struct Case { double latitude; int day; double time; double cloudiness; };
    const Case cases[] = {{51.5, 172, 12 * 3600.0, 0.0}, {-33.9, 355, 10 * 3600.0, 0.2}, {0.0, 80, 2 * 3600.0, 0.5}};
    for (const Case& c : cases) {
        qardata::SolarCalculationInput input;
        input.latitude = c.latitude;
        input.day = c.day;
        input.time = c.time;
        input.cloudiness = c.cloudiness;
        input.intensity = 123.0;
        // The results are intensity, azimuth and altitude, in that order; the -1 values make a
        // slot that was not written stand out.
        double results[3] = {-1, -1, -1};
        calculator.calculate(input, results);
        // Day comes before latitude here but after it in the azimuth call below. Both are plain
        // numbers, so a swap is easy to miss.
        const double zenith = solarZenithAngle(c.time, c.day, c.latitude);
        EXPECT_DOUBLE_EQ(results[2], 90.0 - zenith);
        EXPECT_DOUBLE_EQ(results[0], clearSkySolarIntensity(zenith, c.day, c.cloudiness));
        EXPECT_DOUBLE_EQ(results[1], solarAzimuthAngle(c.time, c.latitude, c.day));
        // The fifth input value changes nothing.
        input.intensity = -5e9;
        double again[3];
        calculator.calculate(input, again);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(again[i], results[i]);
    }
}
