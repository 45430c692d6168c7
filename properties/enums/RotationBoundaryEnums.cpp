/*
 * Defines the rotation axis choice and the open or symmetry boundary choice. The axis list may be
 * shown with one axis left out, so shown indices can differ from the stored full ones, and the two
 * index conversions bridge that gap.
 */
#include "properties/enums/RotationBoundaryEnums.h"

namespace qardata {
namespace {

constexpr const char* kAxes[] = {"none", "xAxis", "yAxis", "zAxis"};
constexpr const char* kWithoutX[] = {"none", "yAxis", "zAxis"};
constexpr const char* kWithoutY[] = {"none", "xAxis", "zAxis"};
constexpr EnumCodeRow kAxisRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

constexpr const char* kBoundaries[] = {"open", "symmetry"};
constexpr EnumCodeRow kBoundaryRows[] = {{0, 0}, {1, 1}};

bool excludes(unsigned axis) { return axis >= 1 && axis <= 3; }

} // namespace

const EnumListSpec RotateAxisEnum::kItems = {kAxes, enumCount(kAxes), nullptr, 0};
// Entry n - 1 leaves out axis n. Leaving out z needs no array of its own, as the first three names
// of the full list are what remains.
const EnumListSpec RotateAxisEnum::kWithoutAxis[3] = {
    {kWithoutX, 3, nullptr, 0}, {kWithoutY, 3, nullptr, 0}, {kAxes, 3, nullptr, 0}};
const EnumCodeSpec RotateAxisEnum::kCodes = {kAxisRows, enumCount(kAxisRows), 0, 0, true};

std::vector<EnumValueItem>* RotateAxisEnum::getItems() const {
    return enums::sharedList(excludes(excludedAxis) ? kWithoutAxis[excludedAxis - 1] : kItems);
}

unsigned RotateAxisEnum::shownToFullIndex(unsigned shown) const {
    // With y (2) left out, shown index 2 is "zAxis" and becomes 3, while shown index 1 stays 1.
    if (excludes(excludedAxis) && shown >= excludedAxis)
        return shown + 1;
    return shown;
}

unsigned RotateAxisEnum::fullToShownIndex(unsigned full) const {
    // The reverse step: with y left out, full index 3 becomes shown index 2.
    if (excludes(excludedAxis) && full > excludedAxis)
        return full - 1;
    return full;
}

void RotateAxisEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &RotateAxisEnum::excludedAxis);
}

void RotateAxisEnum::setVariant(unsigned axis) {
    // An axis above 3 is stored too, but excludes rejects it, so the full list is shown.
    if (axis != 0)
        excludedAxis = axis;
}

const EnumListSpec BoundaryEnum::kItems = {kBoundaries, enumCount(kBoundaries), nullptr, 0};
const EnumCodeSpec BoundaryEnum::kCodes = {kBoundaryRows, enumCount(kBoundaryRows), 0, 0, false};

} // namespace qardata
