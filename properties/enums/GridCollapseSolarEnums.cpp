/*
 * Defines the keywords and code tables for grid, density, collapse, solar and north-axis choices.
 * Most of them translate one model code through a table of code and index pairs. The collapse
 * choice instead packs two model codes into one index by arithmetic, and its two conversion
 * methods must stay exact inverses of each other and in step with the keyword order.
 */
#include "properties/enums/GridCollapseSolarEnums.h"

namespace qardata {
namespace {

constexpr const char* kGridSpecs[] = {"maximumSize", "minimumNumber"};
constexpr const char* kDensityTypes[] = {"constant", "idealGasLaw"};
constexpr const char* kSolarTypes[] = {"cloudiness", "solarIntensity"};
// Each row is a code and then its index. The model's flag is true for the first item, so the codes
// run opposite to the indexes: 1 gives index 0, and 0 gives index 1.
constexpr EnumCodeRow kFirstIsTrueRows[] = {{1, 0}, {0, 1}};

// In index order: no collapse, then the low faces, mid-planes and high
// faces of x, y and z, so that index = axis + 3 * (position - 1).
constexpr const char* kCollapses[] = {"noCollapse", "x0LowFace",  "y0LowFace",  "z0LowFace",
                                      "x0MidFace",  "y0MidFace",  "z0MidFace",  "x0HighFace",
                                      "y0HighFace", "z0HighFace"};
constexpr unsigned kAxes = 3;

constexpr const char* kNorthAxes[] = {"xAxis", "yAxis", "zAxis"};
// Model axes count from 1 and indexes from 0, so code 3 is index 2, "zAxis".
constexpr EnumCodeRow kAxisRows[] = {{1, 0}, {2, 1}, {3, 2}};

} // namespace

const EnumListSpec GridSpecEnum::kItems = {kGridSpecs, enumCount(kGridSpecs), nullptr, 0};
const EnumCodeSpec GridSpecEnum::kCodes = {kFirstIsTrueRows, enumCount(kFirstIsTrueRows), 0, 0, true};

const EnumListSpec DensityEnum::kItems = {kDensityTypes, enumCount(kDensityTypes), nullptr, 0};
const EnumCodeSpec DensityEnum::kCodes = {kFirstIsTrueRows, enumCount(kFirstIsTrueRows), 0, 0, true};

const EnumListSpec CollapseEnum::kItems = {kCollapses, enumCount(kCollapses), nullptr, 0};

unsigned CollapseEnum::modelCodeToIndex(int axis, int position) {
    // Position 0 means no collapse, so it gives index 0 whatever the axis; an axis or position
    // outside 1 to 3 ends there too. Axis 2 with position 3 gives 2 + 3 * 2 = 8, "y0HighFace".
    if (axis < 1 || axis > 3 || position < 1 || position > 3)
        return 0;
    return static_cast<unsigned>(axis) + kAxes * static_cast<unsigned>(position - 1);
}

bool CollapseEnum::modelGetModifiedValue(unsigned* axis, unsigned* position) const {
    unsigned index = 0;
    if (axis == nullptr || position == nullptr || !getModifiedValue(index))
        return false;
    // Undoes the packing: index 8 gives axis 1 + 7 % 3 = 2 and position 1 + 7 / 3 = 3. Index 0
    // must stay out of this branch, since the unsigned index - 1 would wrap round.
    if (index >= 1 && index < enumCount(kCollapses)) {
        *axis = 1 + (index - 1) % kAxes;
        *position = 1 + (index - 1) / kAxes;
    } else {
        *axis = 0;
        *position = 0;
    }
    // An edit back to "noCollapse" is still an edit, reported as true with both codes 0.
    return true;
}

const EnumListSpec SolarCalculationTypeEnum::kItems = {kSolarTypes, enumCount(kSolarTypes), nullptr, 0};
const EnumCodeSpec SolarCalculationTypeEnum::kCodes = {kFirstIsTrueRows, enumCount(kFirstIsTrueRows), 0,
                                                       0, false};

const EnumListSpec AngleMeasuredFromEnum::kItems = {kNorthAxes, enumCount(kNorthAxes), nullptr, 0};
const EnumCodeSpec AngleMeasuredFromEnum::kCodes = {kAxisRows, enumCount(kAxisRows), 0, 0, true};

} // namespace qardata
