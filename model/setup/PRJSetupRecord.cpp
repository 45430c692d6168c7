/*
 * Builds the default turbulence and gravity records from rows of offset and value; bytes without a
 * row stay zero, as do gravity's at 16 and 20.
 */
#include "model/setup/PRJSetupRecord.h"

namespace {

constexpr RecordDefault turbulenceDefaults[] = {
    intField(0, 0), floatField(4, 1.0f), intField(8, 0), intField(12, 1), floatField(16, 0.025f),
};

// Normal gravity along -y.
constexpr RecordDefault gravityDefaults[] = {
    intField(0, 1), intField(4, 3), intField(8, 0), floatField(12, -1.0f), floatField(24, 9.81f),
};

}  // namespace

PRJTurbulence::Record PRJTurbulence::defaultRecord() { return makeDefaultRecord<recordSize>(turbulenceDefaults); }

PRJGravity::Record PRJGravity::defaultRecord() { return makeDefaultRecord<recordSize>(gravityDefaults); }
