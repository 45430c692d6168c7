/*
 * Builds a fan and a cooling unit from records and exercises their derived values and curves. The
 * fan step runs the same record at two derating factors, with and without an environment variable
 * that sets the power exponent, and puts the variable back before going on to the curve. The
 * cooling unit step adds curve points out of order and with a repeated temperature, then checks
 * what the curve kept.
 */
#include "DemoStep.h"

#include "model/attributes/PRJCRACUnitP.h"
#include "model/attributes/PRJFanP.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// A fan of 8 W and 60 dB on a curve from 120 Pa at zero flow to 0.05 m3/s
// in the open.
PRJFanP::Record fanRecord() {
    PRJFanP::Record r;
    r.setText(16, 33, "case fan");
    r.setUInt32(92, 2);
    r.setFloat(128, 8.0f);
    r.setUInt32(208, 1);
    r.setFloat(192, 0.05f);
    r.setFloat(200, 120.0f);
    // The derating factor, which showDerating overwrites; 1 stands for the full 8 W.
    r.setFloat(316, 1.0f);
    r.setFloat(320, 60.0f);
    return r;
}

// Derated power and noise at a factor, with the exponent the environment
// gives.
void showDerating(PRJFanP::Record record, float factor) {
    // The record is a copy, so the caller's factor is untouched. It is changed before the fan is
    // built from it. With the cube law a factor of 0.5 gives 8 * 0.125 = 1 W and 0.8 gives 4.096
    // W; with an exponent of 2 they give 2 W and 5.12 W.
    record.setFloat(316, factor);
    PRJFanP fan(record);
    std::printf("  factor %.2f: power %6.3f W, noise %6.2f dB\n", factor, fan.getDeratedPower(),
                fan.getDeratedNoise());
}

}  // namespace

static DemoStep fanDerating(150, "A fan from its record: derated power and noise, and a curve point added", [] {
    const char* saved = std::getenv("QAR_FAN_POWER_EXP");
    // Copied at once, because the text getenv returns may not survive the changes to the variable
    // below. The pointer itself is later used only to tell whether the variable was set.
    const std::string previous = saved ? saved : "";
    ::unsetenv("QAR_FAN_POWER_EXP");
    std::printf(" QAR_FAN_POWER_EXP unset (power goes with the cube of the factor):\n");
    showDerating(fanRecord(), 0.5f);
    showDerating(fanRecord(), 0.8f);
    ::setenv("QAR_FAN_POWER_EXP", "2", 1);
    std::printf(" QAR_FAN_POWER_EXP=2:\n");
    showDerating(fanRecord(), 0.5f);
    showDerating(fanRecord(), 0.8f);
    PRJFanP::Record half = fanRecord();
    half.setFloat(316, 0.5f);
    const float squared = PRJFanP(half).getDeratedPower();
    // A variable that was unset is removed again instead of being left empty, so later steps see
    // the environment as it was.
    if (saved)
        ::setenv("QAR_FAN_POWER_EXP", previous.c_str(), 1);
    else
        ::unsetenv("QAR_FAN_POWER_EXP");

    // A fresh fan at the full factor. The point added lies between the zero-flow and open-flow
    // ends, so the curve should then hold three points.
    PRJFanP fan(fanRecord());
    fan.addCurvePoint(0.03f, 70.0f);
    std::printf(" curve after adding (0.03, 70):");
    std::vector<PRJFanP::CurvePair> points;
    fan.getCurvePoints(points);
    for (const auto& p : points) std::printf(" (%.3f, %.1f)", p.first, p.second);
    std::printf("\n  open flow %.3f m3/s, stall pressure %.1f Pa\n", fan.getFlowRate(), fan.getPressure());
    // The expected power is 8 * 0.5 * 0.5 = 2 W, compared with a small tolerance because it is a
    // computed float.
    return std::fabs(squared - 2.0f) < 1e-6f && fan.getCurvePointCount() == 3 ? 0 : 1;
});

static DemoStep coolingUnitCapacity(151, "A cooling unit's capacity curve and its dump", [] {
    PRJCRACUnitP::Record r;
    r.setText(16, 33, "CRAC 1");
    r.setUInt32(56, 0);
    r.setFloat(60, 4.0f);
    r.setFloat(92, 250.0f);
    r.setUInt32(104, 2);
    r.setFloat(108, 30000.0f);
    PRJCRACUnitP unit(r);
    // Four points go in but three are expected: the second one at 20 degrees replaces the first,
    // and index 0 must then be the lowest temperature, with a capacity of 24000.
    unit.addCurvePoint(30.0f, 42000.0f);
    unit.addCurvePoint(20.0f, 25000.0f);
    unit.addCurvePoint(25.0f, 33000.0f);
    unit.addCurvePoint(20.0f, 24000.0f);
    std::printf(" capacity against return-air temperature:");
    for (std::size_t i = 0; i < unit.getCurvePointCount(); ++i) {
        float t = 0, c = 0;
        unit.getCurvePoint(t, c, i);
        std::printf(" (%.0f, %.0f)", t, c);
    }
    std::printf("\n");
    std::ostringstream dump;
    unit.dump(dump);
    std::cout << dump.str();
    float first = 0, capacity = 0;
    unit.getCurvePoint(first, capacity, 0);
    return unit.getCurvePointCount() == 3 && capacity == 24000.0f ? 0 : 1;
});
