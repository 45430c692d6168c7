/*
 * Holds the single code table shared by two-item choices that are kept as 0 or 1.
 */
#include "properties/enums/FlagCodedEnum.h"

namespace qardata {
namespace {
constexpr EnumCodeRow kSecondIsOneRows[] = {{0, 0}, {1, 1}};
}

namespace enums {
const EnumCodeSpec kSecondIsOneCodes = {kSecondIsOneRows, enumCount(kSecondIsOneRows), 0, 0, true};
}

} // namespace qardata
