/*
 * Holds the item lists and model-code tables behind the fan and cylinder choices, and picks the
 * list a choice offers. A getItems call reads the object's selector, and for some choices the
 * running product, then hands the matching spec to enums::sharedList. A ruled-out item keeps its
 * index and is marked disabled with a reason key, so a stored index still names the same item. The
 * swirl model differs: its short and long lists number the models differently, so it translates
 * codes itself by its selector instead of through a kCodes table.
 */
#include "properties/enums/FanCylinderEnums.h"

namespace qardata {
namespace {

// Identity table shared by several choices. The count in a spec decides how many leading rows
// apply (a count of 3 knows codes 0 to 2), so rows must stay in this order.
constexpr EnumCodeRow kSameRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};

constexpr const char* kFanTypes[] = {"axial", "rectangular"};
constexpr EnumDisabledItem kRectangularOff[] = {{1, "rectangularSwirl"}};
constexpr EnumDisabledItem kRectangularOffVentilation[] = {{1, "rectangularSwirlCircular"}};

constexpr const char* kFanModels[] = {"simple2D",  "hub2D",        "3D4Facet",     "3D8Facet",
                                      "3D12Facet", "3D8Facet4Hub", "3D12Facet4Hub"};
// Serves as the fallback for both an unknown code and an index past the list. The FanModelEnum
// constructor passes its own literal 2 as the starting index, so the two have to change together.
constexpr unsigned kInitialFanModel = 2;
// Indices 5 and 6 are also the ones hasFacetedHub tests; reordering kFanModels means updating both
// places.
constexpr EnumDisabledItem kSquareHubOff[] = {{5, "fanSquareHub"}, {6, "fanSquareHub"}};

constexpr const char* kFlowDirections[] = {"normal", "angled", "swirl", "circular"};
constexpr unsigned kDirectionsWithoutCircular = 3;
// The last two rows cross: swirl is index 2 but code 3, circular is index 3 but code 2. Circular
// stands last in kFlowDirections so that a count of 3 can drop it.
constexpr EnumCodeRow kFlowDirectionRows[] = {{0, 0}, {1, 1}, {3, 2}, {2, 3}};
constexpr EnumDisabledItem kRectangularFlowsOff[] = {
    {2, "swirlRectangular"}, {3, "circularRectangular"}, {1, "angledRotatedAbout"}};
// Of kRectangularFlowsOff: the rectangular fan's list disables the first two
// (only the first without circular flow), the rotated one all three.
constexpr unsigned kSwirlOnly = 1;
// These counts take a prefix of kRectangularFlowsOff, which is why that table runs swirl,
// circular, angled instead of by index.
constexpr unsigned kSwirlAndCircular = 2;

constexpr const char* kFlowTypes[] = {"fixedVolume", "linearFan", "nonLinearFan"};
constexpr const char* kSwirlDirections[] = {"clockwise", "counterClockwise"};

constexpr const char* kThermalShortSwirl[] = {"constantSpeed", "flowDependentSpeed"};
constexpr const char* kOtherShortSwirl[] = {"constantSpeed", "VelocityDependentSpeed"};
// The velocity-dependent model is index 2 here but index 1 in kOtherShortSwirl, so an index can be
// read only together with the list it came from.
constexpr const char* kLongSwirl[] = {"constantSpeed", "flowDependentSpeed", "VelocityDependentSpeed"};
constexpr EnumDisabledItem kVelocityDependentOff[] = {{2, "brisaneOnly"}};
constexpr EnumDisabledItem kFlowDependentOff[] = {{1, "calvaneOnly"}};
// Swirl codes: 1 constant speed, 2 flow dependent, 3 velocity dependent.
constexpr EnumCodeRow kLongSwirlRows[] = {{1, 0}, {2, 1}, {3, 2}};
constexpr int kConstantSpeed = 1;

// "none" has to stay first, because setAxesEnabled switches the items from index 1 on.
constexpr const char* kAxes[] = {"none", "xAxis", "yAxis"};
constexpr const char* kPrimitiveSides[] = {"back", "front"};
// Index i stands for 4 * (i + 1) facets: the starting index 2 gives 12, the last index 15 gives
// 64.
constexpr const char* kFacets[] = {"facets4",  "facets8",  "facets12", "facets16", "facets20", "facets24",
                                   "facets28", "facets32", "facets36", "facets40", "facets44", "facets48",
                                   "facets52", "facets56", "facets60", "facets64"};
constexpr const char* kCollapses[] = {"noCollapse", "lowFace", "midPoint", "highFace"};

} // namespace

const EnumListSpec FanTypeEnum::kItems = {kFanTypes, enumCount(kFanTypes), nullptr, 0};
const EnumListSpec FanTypeEnum::kNoRectangularItems = {kFanTypes, enumCount(kFanTypes), kRectangularOff, 1};
const EnumListSpec FanTypeEnum::kNoRectangularVentilationItems = {kFanTypes, enumCount(kFanTypes),
                                                                  kRectangularOffVentilation, 1};
// An unknown code reads as axial. The final false means an index past the two rows is not applied,
// though direct readers get 0 for it.
const EnumCodeSpec FanTypeEnum::kCodes = {kSameRows, 2, 0, 0, false};

std::vector<EnumValueItem>* FanTypeEnum::getItems() const {
    if (selector == 0)
        return enums::sharedList(kItems);
    // Both specs disable the same item and differ only in the reason key. The first argument is
    // the same address for either product; only the second follows the product.
    return enums::sharedList(&kNoRectangularItems, enums::isVentilationProduct() ? kNoRectangularVentilationItems
                                                                                 : kNoRectangularItems);
}

void FanTypeEnum::copyVariant(EnumValue* other) { enums::copyMember(*this, other, &FanTypeEnum::selector); }

const EnumListSpec FanModelEnum::kItems = {kFanModels, enumCount(kFanModels), nullptr, 0};
const EnumListSpec FanModelEnum::kNoSquareHubItems = {kFanModels, enumCount(kFanModels), kSquareHubOff,
                                                      enumCount(kSquareHubOff)};
const EnumCodeSpec FanModelEnum::kCodes = {kSameRows, 7, kInitialFanModel, kInitialFanModel, true};

std::vector<EnumValueItem>* FanModelEnum::getItems() const {
    return enums::sharedList(selector ? kNoSquareHubItems : kItems);
}

void FanModelEnum::copyVariant(EnumValue* other) { enums::copyMember(*this, other, &FanModelEnum::selector); }

const EnumListSpec FanFlowDirectionEnum::kItems = {kFlowDirections, kDirectionsWithoutCircular, nullptr, 0};
const EnumListSpec FanFlowDirectionEnum::kVariants[2] = {
    {kFlowDirections, kDirectionsWithoutCircular, kRectangularFlowsOff, kSwirlOnly},
    {kFlowDirections, kDirectionsWithoutCircular, kRectangularFlowsOff, enumCount(kRectangularFlowsOff)}};
const EnumListSpec FanFlowDirectionEnum::kVentilationItems = {kFlowDirections, enumCount(kFlowDirections),
                                                              nullptr, 0};
const EnumListSpec FanFlowDirectionEnum::kVentilationVariants[2] = {
    {kFlowDirections, enumCount(kFlowDirections), kRectangularFlowsOff, kSwirlAndCircular},
    {kFlowDirections, enumCount(kFlowDirections), kRectangularFlowsOff, enumCount(kRectangularFlowsOff)}};
// Translation does not ask for the product: code 2 becomes index 3 even where the offered list
// ends at index 2.
const EnumCodeSpec FanFlowDirectionEnum::kCodes = {kFlowDirectionRows, enumCount(kFlowDirectionRows), 0, 0,
                                                   true};

std::vector<EnumValueItem>* FanFlowDirectionEnum::getItems() const {
    const bool ventilation = enums::isVentilationProduct();
    // setVariant stores its number unchecked, so this test keeps selector - 1 inside the two-entry
    // arrays. Other values get the unrestricted list.
    if (selector == 1 || selector == 2) {
        const EnumListSpec& variant = kVariants[selector - 1];
        return enums::sharedList(&variant, ventilation ? kVentilationVariants[selector - 1] : variant);
    }
    return enums::sharedList(&kItems, ventilation ? kVentilationItems : kItems);
}

void FanFlowDirectionEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &FanFlowDirectionEnum::selector);
}

const EnumListSpec FanFlowTypeEnum::kItems = {kFlowTypes, enumCount(kFlowTypes), nullptr, 0};
const EnumCodeSpec FanFlowTypeEnum::kCodes = {kSameRows, 3, 0, 0, true};

const EnumListSpec FanSwirlModelEnum::kShortItems = {kThermalShortSwirl, enumCount(kThermalShortSwirl), nullptr,
                                                     0};
const EnumListSpec FanSwirlModelEnum::kOtherShortItems = {kOtherShortSwirl, enumCount(kOtherShortSwirl), nullptr,
                                                          0};
const EnumListSpec FanSwirlModelEnum::kLongItems = {kLongSwirl, enumCount(kLongSwirl), kVelocityDependentOff, 1};
const EnumListSpec FanSwirlModelEnum::kOtherLongItems = {kLongSwirl, enumCount(kLongSwirl), kFlowDependentOff, 1};

std::vector<EnumValueItem>* FanSwirlModelEnum::getItems() const {
    const bool thermal = enums::isThermalProduct();
    // On the long list the product changes only which speed-dependent item is disabled: index 2
    // for the thermal product, index 1 otherwise.
    if (selector)
        return enums::sharedList(&kLongItems, thermal ? kLongItems : kOtherLongItems);
    return enums::sharedList(&kShortItems, thermal ? kShortItems : kOtherShortItems);
}

void FanSwirlModelEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &FanSwirlModelEnum::selector);
}

// The short list holds one speed-dependent model, the running product's:
// either speed-dependent code reads as it.
unsigned FanSwirlModelEnum::modelCodeToIndex(int code) { return (code == 2 || code == 3) ? 1 : 0; }

// Keeps the two speed-dependent codes apart, unlike modelCodeToIndex: code 3 gives index 2 here
// and 1 there. An unknown code falls back to constant speed.
unsigned FanSwirlModelEnum::modelCodeToLongListIndex(int code) {
    for (const EnumCodeRow& row : kLongSwirlRows)
        if (row.code == code)
            return row.index;
    return 0;
}

// The product is asked here too, so that a translation made before any list
// is built gives the same code as one made after.
int FanSwirlModelEnum::indexToModelCode(unsigned index) {
    if (index != 1)
        return kConstantSpeed;
    return enums::isThermalProduct() ? 2 : 3;
}

// The selector must be set before a code is translated, since setVariant does not convert an index
// already stored.
unsigned FanSwirlModelEnum::codeToIndex(int code) const {
    return selector ? modelCodeToLongListIndex(code) : modelCodeToIndex(code);
}

int FanSwirlModelEnum::indexToCode(unsigned index) const {
    // Index 1 depends on the product in the short list (code 2 or 3), but is code 2 in the long
    // list whatever the product.
    if (!selector)
        return indexToModelCode(index);
    for (const EnumCodeRow& row : kLongSwirlRows)
        if (row.index == index)
            return row.code;
    return kConstantSpeed;
}

bool FanSwirlModelEnum::modelGetModifiedValue(int* code) const {
    unsigned index = 0;
    // On false, *code is left untouched, so the caller must check the result before using it.
    if (code == nullptr || !getModifiedValue(index))
        return false;
    *code = indexToCode(index);
    return true;
}

const EnumListSpec FanSwirlDirectionEnum::kItems = {kSwirlDirections, enumCount(kSwirlDirections), nullptr, 0};
const EnumCodeSpec FanSwirlDirectionEnum::kCodes = {kSameRows, 2, 0, 0, true};

const EnumListSpec AxisEnum::kItems = {kAxes, enumCount(kAxes), nullptr, 0};
const EnumCodeSpec AxisEnum::kCodes = {kSameRows, 3, 0, 0, true};

const EnumListSpec PrimitiveSideEnum::kItems = {kPrimitiveSides, enumCount(kPrimitiveSides), nullptr, 0};
// An unknown code reads as index 0, back, while a new object starts at index 1, front.
const EnumCodeSpec PrimitiveSideEnum::kCodes = {kSameRows, 2, 0, 0, false};

// Has no code table beside it: the index is the kept value, and the class makes the model-code
// accessors private.
const EnumListSpec CylinderModelingLevelEnum::kItems = {kFacets, enumCount(kFacets), nullptr, 0};

const EnumListSpec SimpleCollapseEnum::kItems = {kCollapses, enumCount(kCollapses), nullptr, 0};
const EnumCodeSpec SimpleCollapseEnum::kCodes = {kSameRows, 4, 0, 0, false};

} // namespace qardata
