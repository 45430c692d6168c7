/*
 * Lays out the system-grid tab, decides which axis constraints can be edited, and expands a preset
 * into single edits. The constructor creates one constraint list per axis, and all three share the
 * sheet's length proxy. A preset pick goes from expandEditedPreset, which obtains its action code,
 * to writePreset, which scales the table's percentages by the domain extents and leaves the
 * results as modified values. The stored direction and smoothing switch drive updateEnabledStates,
 * which must therefore follow any change to them.
 */
#include "datasets/solver/SystemGridDataSet.h"

#include <cmath>

#include "properties/PropertySheet.h"

namespace qardata {

namespace {

constexpr unsigned boolType = 2;
constexpr unsigned doubleType = 4;
constexpr unsigned listIdCount = 5;
constexpr unsigned allAxes = 0;
constexpr unsigned newerVersion = 0;  // "v3"
constexpr unsigned byMaximumSize = 0;

// What each preset sets; sizes in percent of the axis's domain extent.
// They are entries of the value lists the grid-smoothing record offers.
struct PresetRow {
    int code;
    double minimumSizePercent;
    double minimumNumber;
    double maximumSizePercent;
    double smoothingValue;
    bool smoothingOn;
};
// Rows are found by code, not by position, so their order is free. From coarse to fine the sizes
// shrink while the minimum number and the smoothing value grow.
const PresetRow kPresets[] = {
    {PresetGridAction::Coarse, 0.430662525, 15, 30.68254809, 7, true},
    {PresetGridAction::Medium, 0.193552775, 38, 11.14510264, 18, true},
    {PresetGridAction::Fine, 0.055078619, 60, 7.308546415, 27, true},
    // The loosest grid; the smallest size is the one the record keeps in
    // single precision.
    {PresetGridAction::None, static_cast<double>(0.0009f), 1, 100, 0, false},
};

// A code no row lists writes zeros into every size, number and level (with
// smoothing left on), which the sheet then shows as no preset at all.
const PresetRow kUnlistedPreset = {-1, 0, 0, 0, 0, true};

const PresetRow& presetOf(int code) {
    for (const PresetRow& row : kPresets)
        if (row.code == code) return row;
    return kUnlistedPreset;
}

}  // namespace

SystemGridDataSet::SystemGridDataSet()
    : tab_("systemGrid", "SystemGrid", 2),
      lengthUnit_(0u),
      lengthProxy_(&lengthUnit_),
      preset_("presetGridConstraints", presetId),
      direction_(directionId),
      smoothingOn_("smoothingOn", boolType, smoothingOnId, false),
      version_(versionId),
      maximumAspectRatio_("maximumAspectRatio", doubleType, maximumAspectRatioId, 0.0, nullptr),
      totalNoOfCells_("totalNoOfCells", doubleType, totalNoOfCellsId, 0.0, nullptr) {
    // Each axis takes a block of five ids: x starts at 4230, y at 4235 and z at 4240. The last
    // block ends at 4244, just below maximumAspectRatioId, so a larger listIdCount would collide
    // with the ids that follow.
    for (unsigned axis = 1; axis <= 3; ++axis)
        lists_[axis - 1] = std::make_unique<GridConstraintPropertyList>(
            *this, &lengthProxy_, firstListId + listIdCount * (axis - 1), axis);
    insertProperty(&preset_);
    insertProperty(&direction_);
    insertProperty(&smoothingOn_);
    insertProperty(&version_);
    insertProperty(&maximumAspectRatio_);
    insertProperty(&totalNoOfCells_);
    addProperty(lengthUnitId, &lengthUnit_);
    maximumAspectRatio_.setFlag(true);
    totalNoOfCells_.setFlag(true);
}

SystemGridDataSet::~SystemGridDataSet() {
    // The lists were given this sheet and the length proxy, so they are released while all other
    // members still exist.
    for (auto& list : lists_) list.reset();
}

void SystemGridDataSet::fillPropertySheet(PropertySheet* sheet) {
    tab_.clearMembers();
    // Without a sheet the tab is still rebuilt and can be reached through getTab.
    if (sheet) sheet->addGroup(&tab_);
    tab_.addMember(&preset_);
    tab_.addMember(&direction_);
    // The same separator object is added at each break between sections, so a change to it affects
    // all of them.
    tab_.addMember(&separator_);
    for (auto& list : lists_) tab_.addMember(&list->getMinimumSize());
    tab_.addMember(&separator_);
    for (auto& list : lists_) {
        tab_.addMember(&list->getSizeChoice());
        tab_.addMember(&list->getMinimumNumber());
        tab_.addMember(&list->getMaximumSize());
    }
    tab_.addMember(&separator_);
    tab_.addMember(&smoothingOn_);
    tab_.addMember(&version_);
    for (auto& list : lists_) tab_.addMember(&list->getSmoothingValue());
    tab_.addMember(&separator_);
    tab_.addMember(&maximumAspectRatio_);
    tab_.addMember(&totalNoOfCells_);
}

DataSet* SystemGridDataSet::createNew() { return new SystemGridDataSet(); }

GridConstraintPropertyList* SystemGridDataSet::getList(unsigned axis) const {
    return axis >= 1 && axis <= 3 ? lists_[axis - 1].get() : nullptr;
}

void SystemGridDataSet::updateEnabledStates() {
    const unsigned direction = direction_.getStoredValue();
    const bool smoothing = smoothingOn_.getStoredValue();
    bool axisOn[3] = {false, false, false};
    // All axes are edited through x, so y and z are merged into the x list. The lists must hold
    // their values before this call, or the merge compares the wrong ones.
    if (direction == allAxes) {
        for (auto& list : lists_) list->setEnabled(true, smoothing);
        lists_[0]->merge(*lists_[1]);
        lists_[0]->merge(*lists_[2]);
        axisOn[0] = true;
    } else if (direction <= 3) {
        // Direction 0 was handled above, so the index cannot wrap: direction 2 gives index 1, the
        // y list. A direction above 3 leaves all three axes off.
        axisOn[direction - 1] = true;
    }
    version_.setEnabled(smoothing);
    // This last pass replaces the temporary enabling done for the merge; with all axes chosen,
    // only the x list stays enabled.
    for (unsigned i = 0; i < 3; ++i) lists_[i]->setEnabled(axisOn[i], smoothing);
}

bool SystemGridDataSet::writePreset(int code, const double extents[3]) {
    const PresetRow* preset = &presetOf(code);
    if (!extents) return false;
    // A domain without extent along an axis has no size to scale by.
    for (unsigned i = 0; i < 3; ++i)
        if (!std::isfinite(extents[i]) || !(extents[i] > 0.0)) return false;
    direction_.setModifiedValue(allAxes);
    // Only the x list receives the size choice; those of y and z are left as they are.
    lists_[0]->getSizeChoice().setModifiedValue(byMaximumSize);
    smoothingOn_.setModifiedValue(preset->smoothingOn);
    version_.setModifiedValue(newerVersion);
    for (unsigned i = 0; i < 3; ++i) {
        GridConstraintPropertyList& list = *lists_[i];
        // With the medium preset and an extent of 2.0, the minimum size becomes 0.193552775 * 2.0
        // / 100 = 0.0038710555 and the maximum size 11.14510264 * 2.0 / 100 = 0.2229020528. The
        // minimum number and the smoothing value are not scaled.
        list.getMinimumSize().setModifiedValue(preset->minimumSizePercent * extents[i] / 100.0);
        list.getMinimumNumber().setModifiedValue(preset->minimumNumber);
        list.getMaximumSize().setModifiedValue(preset->maximumSizePercent * extents[i] / 100.0);
        list.getSmoothingValue().setModifiedValue(preset->smoothingValue);
    }
    return true;
}

bool SystemGridDataSet::expandEditedPreset(const double extents[3]) {
    int code = 0;
    // The extents are looked at only when there is an edited pick. False can therefore mean either
    // no usable pick or extents that writePreset refused.
    return preset_.getModifiedAction(code) && writePreset(code, extents);
}

}  // namespace qardata
