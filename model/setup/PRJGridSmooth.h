#ifndef QARCORE_MODEL_SETUP_PRJGRIDSMOOTH_H
#define QARCORE_MODEL_SETUP_PRJGRIDSMOOTH_H

#include <cstddef>
#include <cstdint>

#include "model/setup/PRJSetupRecord.h"

class GridLineSet;
class GridSpace;
class PRJGrid;
class PRJGridList;

namespace qardata {
class DataChangeRecord;
class DataSet;
class GridConstraintPropertyList;
}  // namespace qardata

// The settings of the system grid of one analysis: per axis how its lines
// are spaced (by a maximum cell size in per cent of the axis's domain
// extent, or by a minimum number of cells, with a minimum cell size) and
// how strongly the grid is smoothed (a level from 0 to 50), and which axis
// the sheet edits, smoothing on or off, the grid version and the shown
// length unit. The project keeps one per analysis; the gridder works on a
// copy that also knows the domain's extents and the model's dimensionality,
// and smooths grids with it.
class PRJGridSmooth : public PRJSetupRecord<PRJGridSmooth, 96> {
public:
    enum Field : std::size_t {
        EditedAxis = 8,
        SmoothingOn = 12,
        Version = 24,
        LengthUnitIndex = 88,
        ProductMask = 92,
    };
    // The fields of an axis group, from the group's offset.
    enum AxisField : std::size_t {
        MinimumSize = 0,    // float, a length
        MaximumSize = 4,    // float, per cent of the extent
        MinimumNumber = 8,  // unsigned
        SmoothingLevel = 12,
        SpacingByMaximumSize = 16,
    };
    static constexpr std::uint32_t maximumLevel = 50;
    // The offset of the group of axis 1 (x), 2 (y) or 3 (z).
    static constexpr std::size_t axisGroup(int axis) { return 28 + 20 * static_cast<std::size_t>(axis - 1); }

    // Smoothing on, version "v3", every axis spaced by maximum size, all
    // else 0; no extents.
    PRJGridSmooth();
    explicit PRJGridSmooth(const Record& record);
    // The gridder's working copy: the domain's x, y and z lengths, and the
    // model's dimensionality (exactly 1 smooths z as well).
    PRJGridSmooth(const Record& record, const double* extents, int dimensionality);
    ~PRJGridSmooth() override;

    // The project's initial record; with the product bit of its analysis at
    // byte 92.
    static Record defaultRecord();
    static Record defaultRecord(std::int32_t productBit);

    // The axis's maximum cell size in per cent of its extent.
    double getMaximumSizeX() const { return maximumSize(1); }
    double getMaximumSizeY() const { return maximumSize(2); }
    double getMaximumSizeZ() const { return maximumSize(3); }
    // The axis's level, held at 50 whatever the record says: no level table
    // has a row beyond it.
    std::uint32_t getLevel(int axis) const;
    bool isSmoothingOn() const { return record_.getInt32(SmoothingOn) != 0; }
    bool isVersion3() const { return record_.getInt32(Version) != 0; }
    const double* getExtents() const { return extents_; }
    int getDimensionality() const { return dimensionality_; }

    // ---- smoothing (each returns 1) ----
    // Adds lines to the three key-point lists of the grid.
    int smoothGrid(PRJGrid* grid);
    // Adds lines to the three line sets of the target, taken from the
    // candidate's line sets.
    int smoothGridSpace(GridSpace* target, GridSpace* candidate);
    // The single-axis steps, with the limits last set.
    int smoothListRatios(PRJGridList* list);
    int smoothListAspect(PRJGridList* list, const PRJGridList* other);
    int smoothLineSetRatios(GridLineSet& target, const GridLineSet& candidate);
    int smoothLineSetAspect(GridLineSet& target, const GridLineSet& other, const GridLineSet& candidate);
    // Takes the limits of the axis (1 to 3) from its level's row; false,
    // with nothing changed, for another axis or an extent that is not a
    // positive length.
    bool setAxisLimits(int axis);
    double getMaximumRatio() const { return maximumRatio_; }
    double getMinimumSize() const { return minimumSize_; }
    double getMaximumAspect() const { return maximumAspect_; }
    // The maximum neighbour ratio of each axis's level; false when
    // smoothing is off.
    bool getMaximumRatios(double ratios[3]) const;

    // ---- the system grid sheet ----
    // Fills a system grid sheet for the x, y and z extents. False, with the
    // sheet left alone, for any other sheet or an extent that is not a
    // positive length: the sheet's sizes are shares of the extents.
    bool initialiseSystemGridDataSet(qardata::DataSet* sheet, const double extents[3]);
    // Applies an edited sheet, a preset first; false, with nothing changed,
    // for sheets of another class or unusable extents.
    bool applySystemGridDataSet(qardata::DataSet* newSheet, qardata::DataSet* oldSheet,
                                qardata::DataChangeRecord* change, const double extents[3]);
    void initialiseAxisDataSet(int axis, qardata::GridConstraintPropertyList& list, double extent);
    void initialiseMaximumSize(int axis, qardata::GridConstraintPropertyList& list, double extent);
    void initialiseMinimumNumber(int axis, qardata::GridConstraintPropertyList& list);
    void initialiseMinimumSize(int axis, qardata::GridConstraintPropertyList& list, double extent);
    void initialiseSmoothingLevel(int axis, qardata::GridConstraintPropertyList& list);
    // Writes the preset (0 coarse, 1 medium, 2 fine, 3 none) into the sheet
    // as edits; false for another sheet, code or unusable extents.
    bool applyPreset(qardata::DataSet* sheet, int code, const double extents[3]);
    bool applySystemGridValues(qardata::DataSet* newSheet, qardata::DataSet* oldSheet,
                               qardata::DataChangeRecord* change, const double extents[3], bool presetApplied);
    void applyAxisValues(qardata::GridConstraintPropertyList& edited, qardata::GridConstraintPropertyList& former,
                         int axis, qardata::DataChangeRecord* change, double extent);

private:
    double maximumSize(int axis) const;
    double extentOf(int axis) const { return axis >= 1 && axis <= 3 ? extents_[axis - 1] : 0.0; }
    bool isThreeDimensional() const { return dimensionality_ == 1; }

    double extents_[3] = {0.0, 0.0, 0.0};
    int dimensionality_ = 0;
    double maximumRatio_ = 0.0;
    double minimumSize_ = 0.0;
    double maximumAspect_ = 0.0;
};

#endif
