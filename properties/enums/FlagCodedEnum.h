#ifndef QARCORE_PROPERTIES_ENUMS_FLAGCODEDENUM_H
#define QARCORE_PROPERTIES_ENUMS_FLAGCODEDENUM_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

namespace enums {
// Code 1 for index 1 and 0 for index 0; any other code reads as index 0
// and any other index as code 0.
extern const EnumCodeSpec kSecondIsOneCodes;
} // namespace enums

// A two-item choice that the model keeps as 0 or 1, the index itself, with
// whatever else it hands in read as the first item. Derived supplies only
// its keywords (kItems); every reader of the code is offered.
template <class Derived>
class FlagCodedEnum : public CodedEnum<Derived> {
public:
    using CodedEnum<Derived>::indexToModelCode;
    using CodedEnum<Derived>::modelCodeToIndex;
    using CodedEnum<Derived>::modelGetValue;

    static const EnumCodeSpec& kCodes;

protected:
    FlagCodedEnum(std::string name, unsigned id) : CodedEnum<Derived>(std::move(name), 0, id) {}
};

template <class Derived>
const EnumCodeSpec& FlagCodedEnum<Derived>::kCodes = enums::kSecondIsOneCodes;

} // namespace qardata

#endif
