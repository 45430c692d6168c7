#include "DemoStep.h"
#include "DemoText.h"

#include "properties/NumericValue.h"
#include "properties/Units.h"

#include <cstdio>
#include <string>

using namespace qardata;

namespace {

std::string stored(const Property& p) {
    std::string text;
    unsigned occurrence = 0;
    p.getValueString(text, occurrence);
    return text;
}

} // namespace

static DemoStep properties(20, "Typed values shown in two units and edited as text", [] {
    // What a data set does: it owns the unit choices and links each
    // numeric value to one through a proxy.
    LengthUnit lengthUnit(2); // mm
    TemperatureUnit temperatureUnit(0);
    UnitProxy lengthProxy(&lengthUnit);
    UnitProxy temperatureProxy(&temperatureUnit);
    NumericValue<double> width("width", 4, 101, 0.0, &lengthProxy);
    NumericValue<double> ambient("ambient", 4, 102, 0.0, &temperatureProxy);
    width.setMinimum(0.0, 1, gMinimumNumericLimit);

    // The model fills in base units: metres and degrees Celsius.
    width.initialise(0.0254);
    ambient.initialise(20.0);
    std::printf("  width   %s %s (stored %s m)\n", shown(width).c_str(),
                shown(lengthUnit).c_str(), stored(width).c_str());
    std::printf("  ambient %s (C stored %s)\n", shown(ambient).c_str(), stored(ambient).c_str());

    // The user picks other units: only what is shown changes.
    lengthUnit.setFromDisplayString("in", 0);
    temperatureUnit.setValue(1); // Fahrenheit
    std::printf("  width   %s %s\n", shown(width).c_str(), shown(lengthUnit).c_str());
    std::printf("  ambient %s (F)\n", shown(ambient).c_str());

    // An edit through the display string, in the unit shown.
    const bool accepted = width.setFromDisplayString("2", 0);
    const bool refused = !width.setFromDisplayString("-1", 0);
    const bool garbage = !width.setFromDisplayString("2 inches", 0);
    double applied = 0;
    width.getModifiedValue(applied);
    std::printf("  typed \"2\" in inches: %s, model applies %g m\n", accepted ? "accepted" : "refused",
                applied);
    std::printf("  typed \"-1\": %s; typed \"2 inches\": %s\n", refused ? "refused" : "accepted",
                garbage ? "refused" : "accepted");

    Value<bool> visible("visible", 2, 103, false);
    visible.initialise(true);
    std::printf("  visible %s\n", shown(visible).c_str());
    return (accepted && refused && garbage) ? 0 : 1;
});
