#ifndef QARCORE_TESTS_MODEL_TRANSIENT_TRANSIENTFIXTURES_H
#define QARCORE_TESTS_MODEL_TRANSIENT_TRANSIENTFIXTURES_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "model/attributes/PRJTimeFunction.h"
#include "model/attributes/PRJTransientP.h"

namespace transienttest {

using Record = PRJTransientSubFunction::Record;

// A time-function record of a kind, with its window, BaseLine, ZeroTime and
// the words of the kind's own fields given as (offset, value) pairs.
inline Record functionRecord(std::uint32_t kind, float tStart, float tEnd, float baseLine = 0.0f, float zeroTime = 0.0f,
                             std::initializer_list<std::pair<std::size_t, float>> words = {}) {
    Record r;
    r.setUInt32(PRJTransientSubFunction::typeOffset, kind);
    r.setFloat(PRJTransientSubFunction::tStartOffset, tStart);
    r.setFloat(PRJTransientSubFunction::tEndOffset, tEnd);
    r.setFloat(PRJTransientSubFunction::baseLineOffset, baseLine);
    r.setFloat(PRJTransientSubFunction::zeroTimeOffset, zeroTime);
    for (const auto& w : words) r.setFloat(w.first, w.second);
    return r;
}

// A linear function of slope 0: the value v on (tStart, tEnd].
inline Record constantRecord(float tStart, float tEnd, float v) {
    return functionRecord(PRJTransientSubFunction::Linear, tStart, tEnd, v);
}

// A transient attribute record: overlap, periodic switch and time type.
inline PRJTransientP::Record attributeRecord(std::int32_t overlap, std::int32_t periodic, std::int32_t timeType,
                                             const char* name = "Heater") {
    PRJTransientP::Record r;
    r.setText(16, 33, name);
    r.setInt32(PRJTransientP::overlapOffset, overlap);
    r.setInt32(PRJTransientP::periodicOffset, periodic);
    r.setInt32(PRJTransientP::timeTypeOffset, timeType);
    return r;
}

inline std::unique_ptr<PRJTransientP> attributeWith(std::int32_t overlap, std::int32_t periodic,
                                                    std::vector<Record> functions) {
    auto a = std::make_unique<PRJTransientP>(attributeRecord(overlap, periodic, 0));
    for (Record& f : functions) a->addTimeFunction(f);
    return a;
}

inline std::unique_ptr<PRJTransientSubFunction> make(const Record& r) {
    return std::unique_ptr<PRJTransientSubFunction>(makeTimeFunction(r));
}

// Floats that differ by at most n units in the last place.
inline bool withinUlps(float a, float b, int n) {
    if (a == b) return true;
    if (std::isnan(a) || std::isnan(b)) return false;
    std::int32_t ia, ib;
    std::memcpy(&ia, &a, 4);
    std::memcpy(&ib, &b, 4);
    if ((ia < 0) != (ib < 0)) return false;
    return std::abs(static_cast<long long>(ia) - ib) <= n;
}

// Keeps every message of one group that the library sends while it is
// installed (other groups, such as a note that the product configuration
// is missing when a test process first reads it, are not the test's).
class RecordingHandler : public MessageHandler {
public:
    struct Entry {
        int group, level, number;
        std::string text;
    };
    explicit RecordingHandler(int kept = 19000) : group(kept) { Messenger().setHandler(this); }
    ~RecordingHandler() override { Messenger().setHandler(nullptr); }
    void message(int g, int level, int number) override { keep(g, level, number, ""); }
    void message(int g, int level, int number, std::wstring) override { keep(g, level, number, ""); }
    void message(int g, int level, int number, const char* text) override { keep(g, level, number, text ? text : ""); }
    std::vector<Entry> entries;

private:
    void keep(int g, int level, int number, const char* text) {
        if (g == group) entries.push_back({g, level, number, text});
    }
    int group;
};

}  // namespace transienttest

#endif
