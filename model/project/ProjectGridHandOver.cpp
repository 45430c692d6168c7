// The project's side of a grid calculation: the settings that the user
// keeps in the project and that the gridder applies to the grid it builds.

#include <cstddef>
#include <vector>

#include "grid/Griddable.h"
#include "grid/PRJGridList.h"
#include "grid/PRJKeyPointList.h"
#include "io/Messenger.h"
#include "model/entity/ProductFeature.h"
#include "model/project/Project.h"

namespace {

constexpr int noteGroup = 1000;
constexpr int noteLevel = 3;
constexpr int noteNumber = 3;
const char* const directionNotes[3] = {"Direction X", "Direction Y", "Direction Z"};

// The fields of an axis group of the grid-smoothing record that the hand-over
// reads; the maximum size comes through the record's own accessor.
struct SmoothingAxis {
    std::size_t group;
    double (PRJGridSmooth::*maximumSize)() const;
    std::size_t spacing() const { return group + PRJGridSmooth::MinimumSize; }
    std::size_t cells() const { return group + PRJGridSmooth::MinimumNumber; }
    // Non-zero when the cell size is computed from the maximum size.
    std::size_t computed() const { return group + PRJGridSmooth::SpacingByMaximumSize; }
};
const SmoothingAxis smoothingAxes[3] = {
    {PRJGridSmooth::axisGroup(1), &PRJGridSmooth::getMaximumSizeX},
    {PRJGridSmooth::axisGroup(2), &PRJGridSmooth::getMaximumSizeY},
    {PRJGridSmooth::axisGroup(3), &PRJGridSmooth::getMaximumSizeZ},
};

}  // namespace

void Project::deactivateKeypoints(Griddable* grid) {
    if (!grid) return;
    for (int direction = 1; direction <= 3; ++direction) {
        const std::size_t n = deactivatedKeypoints_.count(direction);
        for (std::size_t i = 0; i < n; ++i) {
            const float position = deactivatedKeypoints_.element(direction, i);
            grid->deactivateKeyPoint(direction, &position);
        }
    }
}

void Project::checkDeactivatedKeypoints(Griddable* grid) {
    if (!grid) return;
    for (int direction = 1; direction <= 3; ++direction) {
        const std::size_t n = deactivatedKeypoints_.count(direction);
        if (n == 0) continue;
        std::vector<float> kept;
        bool absent = false;
        for (std::size_t i = 0; i < n; ++i) {
            const float position = deactivatedKeypoints_.element(direction, i);
            if (grid->hasKeyPointAt(direction, position) == 0) {
                kept.push_back(position);
                absent = true;
                continue;
            }
            const PRJKeyPointList* keyPoints = grid->keyPoints();
            if (!keyPoints) continue;
            const PRJGridList& list = keyPoints->list(direction);
            const std::int32_t index = list.nearestIndex(position);
            if (index >= 0 && list.isActive(static_cast<std::uint32_t>(index))) kept.push_back(position);
        }
        // A direction where no point is kept keeps its list as it was.
        if (kept.empty()) continue;
        deactivatedKeypoints_.set(direction, kept.data(), kept.size());
        if (absent) Messenger().message(noteGroup, noteLevel, noteNumber, directionNotes[direction - 1]);
    }
}

void Project::addGridPatches(Griddable* grid, int direction) {
    if (!grid || direction < 1 || direction > 3) return;
    PRJKeyPointList* keyPoints = grid->keyPoints();
    if (!keyPoints) return;
    // The count is read again after every patch.
    for (int number = 1; number <= gridPatches_.getCount(direction); ++number)
        keyPoints->applyGridPatch(gridPatches_.getPatch(number, direction), direction);
}

void Project::applyGridSmoothing(Griddable* grid) {
    if (!grid) return;
    // The running product's record: thermal when it has the thermal
    // analysis, else the electromagnetic one.
    const PRJGridSmooth* smooth = getGridSmoothFor(static_cast<std::int32_t>(getProductFeatureMasks().analysis));
    if (!smooth) return;
    const PRJGridSmooth::Record& record = smooth->record();
    using Limit = void (Griddable::*)(const float&, float);
    using Count = void (Griddable::*)(const int&, float);
    const Limit limits[3] = {&Griddable::limitCellSizeX, &Griddable::limitCellSizeY, &Griddable::limitCellSizeZ};
    const Count counts[3] = {&Griddable::ensureCellCountX, &Griddable::ensureCellCountY, &Griddable::ensureCellCountZ};
    for (int axis = 0; axis < 3; ++axis) {
        const SmoothingAxis& block = smoothingAxes[axis];
        const float spacing = record.getFloat(block.spacing());
        if (record.getInt32(block.computed()) != 0) {
            const auto percent = static_cast<float>((smooth->*block.maximumSize)());
            (grid->*limits[axis])(percent, spacing);
        } else {
            const int cells = record.getInt32(block.cells());
            (grid->*counts[axis])(cells, spacing);
        }
    }
}
