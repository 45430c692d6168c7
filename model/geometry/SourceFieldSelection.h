#ifndef QARCORE_MODEL_GEOMETRY_SOURCEFIELDSELECTION_H
#define QARCORE_MODEL_GEOMETRY_SOURCEFIELDSELECTION_H

#include <array>
#include <cstdint>

// The record from which the source attribute picks, for one solved variable
// and one source option, the two numbers it needs. Fields 0 to 68 hold the
// caller's values; a selection writes the two chosen field codes into
// fields 69 and 70 and their values into fields 71 and 72.
using SourceFieldRecord = std::array<std::int32_t, 73>;

namespace sourcefield {
constexpr std::size_t kFirstCode = 69;
constexpr std::size_t kSecondCode = 70;
constexpr std::size_t kFirstValue = 71;
constexpr std::size_t kSecondValue = 72;
} // namespace sourcefield

// The value that a field code reads; 0 for a null record or a code that
// reads no field.
std::int32_t getSourceField(const SourceFieldRecord* record, std::int32_t code);

// Looks (variable, option) up in the selection table. A known pair stores
// its two field codes; in every case the two values are then refreshed from
// the codes in fields 69 and 70. Returns the second value.
std::int32_t selectSourceFields(SourceFieldRecord& record, std::int32_t variable, std::int32_t option);

#endif
