#include "DemoStep.h"

#include "model/attributes/PRJTimeFunction.h"
#include "model/attributes/PRJTransientP.h"

#include <cstdio>
#include <list>

namespace {

PRJTransientSubFunction::Record functionRecord(std::uint32_t kind, float tStart, float tEnd) {
    PRJTransientSubFunction::Record r;
    r.setUInt32(PRJTransientSubFunction::typeOffset, kind);
    r.setFloat(PRJTransientSubFunction::tStartOffset, tStart);
    r.setFloat(PRJTransientSubFunction::tEndOffset, tEnd);
    return r;
}

PRJTransientP::Record attributeRecord(const char* name, std::int32_t periodic, std::int32_t timeType) {
    PRJTransientP::Record r;
    r.setText(16, 33, name);
    r.setInt32(PRJTransientP::periodicOffset, periodic);
    r.setInt32(PRJTransientP::timeTypeOffset, timeType);
    return r;
}

void printTimes(const char* label, const std::list<double>& times) {
    std::printf("  %s:", label);
    for (double t : times) std::printf(" %g", t);
    std::printf("\n");
}

}  // namespace

// A heater's power pulses on for a few seconds while a sinusoidal ripple
// rides on it; then the same heater follows a measured profile that
// repeats every 8 s.
static DemoStep transientAttribute(140, "A transient attribute: a pulse with a ripple, then a periodic profile", [] {
    PRJTransientP heater(attributeRecord("Heater", 0, 0));

    // A trapezoid of height 4 from 1 s: 0.5 s up, 2 s on, 1 s down.
    PRJTransientSubFunction::Record pulse = functionRecord(PRJTransientSubFunction::PulseTrain, 1, 4.5f);
    pulse.setText(16, 36, "pulse");
    pulse.setFloat(76, 4.0f);
    pulse.setFloat(88, 0.5f);
    pulse.setFloat(96, 2.0f);
    pulse.setFloat(104, 1.0f);
    heater.addTimeFunction(pulse);
    // A ripple of amplitude 0.5 with a 2 s period about a baseline of 0.
    PRJTransientSubFunction::Record ripple = functionRecord(PRJTransientSubFunction::Sinusoidal, 0, 6);
    ripple.setText(16, 36, "ripple");
    ripple.setFloat(80, 0.5f);
    ripple.setFloat(88, 2.0f);
    heater.addTimeFunction(ripple);

    std::printf("  span %g s to %g s with %zu functions, added where they overlap\n", heater.getStartTime(),
                heater.getEndTime(), heater.getTimeFunctionCount());
    std::printf("  multiplier:");
    for (float t : {0.0f, 0.5f, 1.25f, 2.0f, 3.5f, 4.0f, 5.5f, 7.0f}) std::printf(" %g@%gs", heater.getValue(t), t);
    std::printf("\n");
    std::list<double> breaks;
    heater.getBreakTimes(breaks);
    printTimes("break times", breaks);

    // The same heater as a profile repeating every 8 s.
    PRJTransientP profile(attributeRecord("Heater profile", 1, 1));
    const float points[][2] = {{0, 0}, {1, 4}, {3, 4}, {4, 0.5f}, {8, 0}};
    for (const auto& p : points) profile.addTimePoint(p[0], p[1]);
    // A second point at 3 s is refused (message 19000/1/20 to the host).
    profile.addTimePoint(3.0000001f, 9);
    std::printf("  profile of %zu points, period %g s:", profile.getPointCount(PRJTransientP::TimeProfile),
                profile.getPeriod());
    for (float t : {2.0f, 3.5f, 10.0f, 11.5f, 27.0f}) std::printf(" %g@%gs", profile.getValue(t), t);
    std::printf("\n");
    std::list<double> window;
    profile.getWindowBreakTimes(window, 5, 30);
    printTimes("window 5 s to 30 s", window);
    return 0;
});
