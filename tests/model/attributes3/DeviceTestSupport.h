#ifndef QARCORE_TESTS_MODEL_ATTRIBUTES3_DEVICETESTSUPPORT_H
#define QARCORE_TESTS_MODEL_ATTRIBUTES3_DEVICETESTSUPPORT_H

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "model/attributes/FanCurvePoint.h"
#include "properties/NumericValue.h"
#include "tests/support/ScopedEnvironment.h"

// The value a sheet property holds in the base unit (a choice's index),
// whatever its edit state.
template <class T>
T shown(const qardata::Value<T>& property) {
    return property.getStoredValue();
}

// A curve's points as (flow, pressure) pairs, for comparing whole curves.
inline std::vector<std::pair<float, float>> pairsOf(const FanCurve& curve) {
    std::vector<std::pair<float, float>> out;
    curve.getPairs(out);
    return out;
}

// Counts the messages the library sends while it is installed.
class RecordingHandler : public MessageHandler {
public:
    RecordingHandler() { Messenger().setHandler(this); }
    ~RecordingHandler() override { Messenger().setHandler(nullptr); }
    void message(int group, int level, int number) override { texts.push_back(describe(group, level, number, "")); }
    void message(int group, int level, int number, std::wstring) override {
        texts.push_back(describe(group, level, number, "(wide)"));
    }
    void message(int group, int level, int number, const char* text) override {
        texts.push_back(describe(group, level, number, text ? text : ""));
    }
    std::vector<std::string> texts;

private:
    static std::string describe(int group, int level, int number, const std::string& text) {
        return std::to_string(group) + "/" + std::to_string(level) + "/" + std::to_string(number) + " " + text;
    }
};

#endif
