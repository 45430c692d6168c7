#include "properties/AttTypeEnum.h"

namespace qardata {

namespace {

constexpr unsigned kAttributeTypeId = 3;
constexpr unsigned kChoiceType = 6;

constexpr const char* kThermalProductTypes[] = {
    "ambient", "fluid",   "gridConstraint",  "material", "radiation", "resistance",
    "source",  "surface", "surfaceExchange", "thermal",  "transient"};
constexpr const char* kAllTypes[] = {
    "ambient",  "fluid",   "gridConstraint",  "material", "occupancy", "radiation",
    "resistance", "source", "surface", "surfaceExchange", "thermal",   "transient"};

std::vector<EnumValueItem>& sharedList() {
    static std::vector<EnumValueItem> items;
    return items;
}

} // namespace

AttTypeEnum::AttTypeEnum(bool calvaneProduct_)
    : EnumValue("attributeType", 0, kAttributeTypeId, kChoiceType), calvaneProduct(calvaneProduct_) {}

AttTypeEnum::~AttTypeEnum() = default;

Property* AttTypeEnum::clone() const { return new AttTypeEnum(*this); }

std::vector<EnumValueItem>* AttTypeEnum::getItems() const {
    std::vector<EnumValueItem>& items = sharedList();
    if (calvaneProduct)
        fillItems(items, kThermalProductTypes, sizeof(kThermalProductTypes) / sizeof(kThermalProductTypes[0]));
    else
        fillItems(items, kAllTypes, sizeof(kAllTypes) / sizeof(kAllTypes[0]));
    return &items;
}

namespace detail {
namespace testing {
void resetAttributeTypeList() { sharedList().clear(); }
} // namespace testing
} // namespace detail

} // namespace qardata
