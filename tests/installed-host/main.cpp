// Uses the installed library through its public headers alone: a message
// handler, a numeric value shown in a chosen unit and edited as text.
#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "properties/NumericValue.h"
#include "properties/Units.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

class CountingHandler : public MessageHandler {
public:
    int count = 0;
    void message(int, int, int) override { ++count; }
    void message(int, int, int, std::wstring) override { ++count; }
    void message(int, int, int, const char*) override { ++count; }
};

} // namespace

int main() {
    CountingHandler handler;
    // From here on the messenger holds a pointer to a local object, so the handler has to be taken
    // out again before main returns.
    Messenger().setHandler(&handler);

    qardata::LengthUnit length(2); // mm
    qardata::UnitProxy proxy(&length);
    qardata::NumericValue<double> width("width", 4, 1, 0.0, &proxy);
    width.setMinimum(0.0, 1, qardata::gMinimumNumericLimit);
    // The stored value is in metres: 0.0254 m is shown as 25.4 while the unit is mm.
    width.initialise(0.0254);

    std::string shown;
    unsigned occurrence = 0;
    width.getDisplayString(shown, occurrence);
    const bool mm = std::fabs(std::stod(shown) - 25.4) < 1e-9;

    length.setFromDisplayString("in", 0);
    // The unit is now inches, so "2" is stored as 2 * 0.0254 = 0.0508 m.
    const bool accepted = width.setFromDisplayString("2", 0);
    // Minus one lies below the minimum of 0 set above. The refused text must leave the 0.0508 in
    // place, which is read back next.
    const bool refused = !width.setFromDisplayString("-1", 0);
    double applied = 0;
    width.getModifiedValue(applied);
    const bool metres = std::fabs(applied - 0.0508) < 1e-12;

    Messenger().setHandler(nullptr);
    std::printf("installed host: shown %s mm, edited to %g m\n", shown.c_str(), applied);
    // The exit code is 0 only if all four checks hold.
    return (mm && accepted && refused && metres) ? 0 : 1;
}
