/*
 * Checks two attributes made from records: a thermal attribute that refers to a transient, and a
 * source whose power follows temperature through a curve of points. Each step prints its results
 * and returns 0 only if they agree with the expected ones.
 */
#include "DemoStep.h"

#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"

#include <cstdio>
#include <iostream>
#include <sstream>

namespace {

// A conducting board of 12.5 W whose power follows a transient.
PRJThermalP::Record boardRecord() {
    PRJThermalP::Record r;
    r.setText(16, 33, "board");
    r.setFloat(84, 12.5f);
    return r;
}

}  // namespace

static DemoStep thermalWithTransient(140, "A thermal attribute with a transient, and its dump", [] {
    PRJTransientP::Record t;
    t.setText(16, 33, "warm-up");
    PRJTransientP transient(t);
    PRJThermalP thermal(boardRecord(), &transient);
    // Dumped into a string first, so the text can be both shown and searched for the transient's
    // name.
    std::ostringstream dump;
    thermal.dump(dump);
    std::cout << dump.str();
    PRJThermalP::Record out;
    thermal.getRecord(out);
    std::printf("  record names the transient \"%s\"; total power %.1f W\n",
                reinterpret_cast<const char*>(out.data() + 108), thermal.getTotalPower());
    const bool named = dump.str().find("warm-up") != std::string::npos;
    thermal.setTransient(nullptr);
    return named && thermal.getTransient() == nullptr ? 0 : 1;
});

static DemoStep sourcePowerCurve(141, "A source's power at three temperatures", [] {
    PRJSourceP::Record r;
    r.setText(16, 33, "heater");
    PRJSourceP source(r);
    source.addCurvePoint({20.0f, 10.0f});
    source.addCurvePoint({80.0f, 40.0f});
    // Added out of order on purpose of the check below. At 35, halfway between 20 and 50, the
    // power is 10 + 0.5 * (30 - 10) = 20; using the points 20 and 80 as neighbours would give
    // 17.5.
    source.addCurvePoint({50.0f, 30.0f});
    const float temperatures[] = {0.0f, 35.0f, 100.0f};
    for (float t : temperatures) std::printf("  at %5.1f: %6.2f W\n", t, source.getPowerAtTemperature(t));
    return source.getPowerAtTemperature(35.0f) == 20.0f ? 0 : 1;
});
