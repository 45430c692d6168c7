#ifndef QARCORE_PROPERTIES_ENUMS_OCCUPANCYEXCHANGEENUMS_H
#define QARCORE_PROPERTIES_ENUMS_OCCUPANCYEXCHANGEENUMS_H

#include "properties/enums/CodedEnum.h"

namespace qardata {

// The occupants' level of activity. The list starts with the fixed levels,
// while the model's code 0 means a value the user specifies.
class ActivityLevelEnum : public CodedEnum<ActivityLevelEnum> {
public:
    ActivityLevelEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::indexToModelCode;
    using CodedEnum::modelCodeToIndex;
    using CodedEnum::modelGetValue;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// Heat exchanged through a surface or through a volume.
class HeatTransferMethodTypeEnum : public CodedEnum<HeatTransferMethodTypeEnum> {
public:
    explicit HeatTransferMethodTypeEnum(unsigned id) : CodedEnum("heatTransferMethod", 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// A surface quantity that is calculated or specified.
class SurfaceExchangeTypeEnum : public CodedEnum<SurfaceExchangeTypeEnum> {
public:
    SurfaceExchangeTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

// A volume coefficient that is constant or follows a profile.
class SurfaceVolumeExchangeTypeEnum : public CodedEnum<SurfaceVolumeExchangeTypeEnum> {
public:
    SurfaceVolumeExchangeTypeEnum(std::string name, unsigned id) : CodedEnum(std::move(name), 0, id) {}
    using CodedEnum::modelCodeToIndex;
    static const EnumListSpec kItems;
    static const EnumCodeSpec kCodes;
};

} // namespace qardata

#endif
