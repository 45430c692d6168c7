/*
 * Fills a source attribute's record at fixed byte offsets and applies a record to a source that
 * the caller owns. What makeRecord returns can go straight to refresh, which creates the source or
 * reuses it.
 */
#include "smartparts/TotalSourceRecord.h"

namespace totalsource {

namespace {
constexpr std::size_t nameOffset = 16;
constexpr std::size_t nameField = 33;
constexpr std::size_t variableOffset = 60;
constexpr std::size_t optionOffset = 64;
constexpr std::size_t firstTripleOffset = 68;
constexpr std::size_t tripleSize = 12;
constexpr std::size_t applyTransOffset = 140;
constexpr std::size_t activeOffset = 144;
constexpr std::uint32_t totalSourceOption = 2;
// Per volume, per area, total, fixed value, linear coefficient, linear value.
constexpr std::uint32_t unitClasses[6] = {7, 6, 5, 4, 19, 4};
constexpr int totalTriple = 2;
}  // namespace

PRJSourceP::Record makeRecord(const char* name, float totalPower) {
    PRJSourceP::Record r;
    r.setText(nameOffset, nameField, name);
    r.setInt32(variableOffset, PRJSourceP::temperatureCode);
    r.setUInt32(optionOffset, totalSourceOption);
    for (int i = 0; i < 6; ++i) {
        // Value, unit class and a zero word, four bytes each: the total, i = 2, lands at 92, 96
        // and 100. The sixth triple ends at 140, where applyTransOffset starts.
        const std::size_t at = firstTripleOffset + tripleSize * static_cast<std::size_t>(i);
        r.setFloat(at, i == totalTriple ? totalPower : 0.0f);
        r.setUInt32(at + 4, unitClasses[i]);
        r.setUInt32(at + 8, 0);
    }
    r.setUInt32(applyTransOffset, 0);
    r.setUInt32(activeOffset, 1);
    return r;
}

PRJSourceP* refresh(std::unique_ptr<PRJSourceP>& owned, const PRJSourceP::Record& record) {
    // An existing object is kept, so pointers returned earlier stay valid; its old variables go
    // before the record is applied.
    if (owned)
        owned->clearVariables();
    else
        owned = std::make_unique<PRJSourceP>(record);
    owned->setFromRecord(record);
    return owned.get();
}

}  // namespace totalsource
