/*
 * Builds an ambient record and a variable control and reads the values back, partly through byte
 * offsets and partly through the object's methods. The first step passes when the two temperatures
 * in the record agree, the second when removing the stop criterion brings the probe's use count
 * back to zero.
 */
#include "DemoStep.h"

#include "config/ProductConfig.h"
#include "model/setup/PRJControlEntries.h"
#include "model/setup/RecordInitialisers.h"

#include <cstdio>
#include <iostream>
#include <sstream>

static DemoStep defaultAmbient(133, "A default ambient record under the configured ambient temperature", [] {
    double configured = 0.0;
    // The flag decides what is printed, so that the starting 0.0 is not shown as a configured
    // temperature.
    const bool present = ProductConfig::instance().getDefaultDouble("ambientTemperature", &configured);
    // The user shows temperatures in their second unit.
    DisplayUnitRecord units;
    // Units count from 0, so 1 is the second one. It is set before units is handed to
    // initAmbientRecord.
    units.units[recordinit::TEMPERATURE] = 1;
    recordinit::Record<recordinit::size::ambient> record;
    initAmbientRecord(record, "Room", &units);
    std::printf("  configured ambient temperature: %s\n", present ? std::to_string(configured).c_str() : "none");
    std::printf("  name %s, temperature %.1f (unit %u), radiant temperature %.1f, turbulence %g\n",
                reinterpret_cast<const char*>(record.data() + 16), record.getFloat(68), record.getUInt32(72),
                record.getFloat(188), record.getFloat(76));
    // The comparison is exact, so even a rounding difference between the two fields fails the
    // step.
    return record.getFloat(68) == record.getFloat(188) ? 0 : 1;
});

static DemoStep stopCriterion(134, "A temperature control with a stop criterion at a monitor point, dumped", [] {
    PRJVarControl::Record record;
    initVarControlRecord(record);
    record.setUInt32(PRJVarControl::VariableId, 7);
    record.setUInt32(PRJVarControl::InnerIterations, 100);
    record.setFloat(PRJVarControl::AutoResidual, 0.01f);
    PRJVarControl control(record);
    PRJView probe;  // any entity stands for the monitor point here
    probe.setName("inlet probe");
    control.setMonitorValue(probe, 45.0);
    control.transientMonitoring = 1;
    double value = 0.0;
    control.getMonitorValue(probe, value);
    std::printf("  criteria %zu, stop at %.1f, monitor use count %d, refers to the probe: %s\n",
                control.terminators().size(), value, probe.getUseCount(), refersTo(control, probe) ? "yes" : "no");
    std::ostringstream dump;
    control.dump(dump);
    std::cout << dump.str();
    // The probe is declared after control and is destroyed first, so the criterion naming it goes
    // before that.
    control.removeTerminatorsFor(probe);
    return probe.getUseCount() == 0 ? 0 : 1;
});
