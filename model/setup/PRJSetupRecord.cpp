#include "model/setup/PRJSetupRecord.h"

namespace {

// Five hundred outer iterations with the flow solved, a small free
// convection velocity and the solvers coupled.
constexpr RecordDefault overallControlDefaults[] = {
    intField(0, 500),     intField(16, 1),   floatField(24, 0.2f), floatField(36, 1.0f),
    intField(40, 2),      floatField(52, 0.5f), intField(56, 30),   floatField(60, 10.0f),
};

// Three axes smoothed alike.
constexpr RecordDefault gridSmoothDefaults[] = {
    intField(0, 1),  intField(4, 3),  intField(8, 1),  intField(12, 1),
    intField(16, 1), intField(20, 0), intField(24, 1), floatField(28, 9e-6f), floatField(32, 100.0f),
    intField(36, 1), intField(40, 0), intField(44, 1), floatField(48, 9e-6f), floatField(52, 100.0f),
    intField(56, 1), intField(60, 0), intField(64, 1), floatField(68, 9e-6f), floatField(72, 100.0f),
    intField(76, 1), intField(80, 0), intField(84, 1), intField(88, 0),
};

}  // namespace

PRJOverallControl::Record PRJOverallControl::defaultRecord() {
    return makeDefaultRecord<recordSize>(overallControlDefaults);
}

PRJGridSmooth::Record PRJGridSmooth::defaultRecord() { return makeDefaultRecord<recordSize>(gridSmoothDefaults); }

PRJGridSmooth::Record PRJGridSmooth::defaultRecord(std::int32_t productBit) {
    Record record = defaultRecord();
    record.setInt32(92, productBit);
    return record;
}
