#ifndef QARCORE_DATASETS_SOLVER_SYSTEMGRIDDATASET_H
#define QARCORE_DATASETS_SOLVER_SYSTEMGRIDDATASET_H

#include <memory>

#include "datasets/solver/GridConstraintPropertyList.h"
#include "datasets/solver/PresetGridAction.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/NumericValue.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/SolverGridEnums.h"

namespace qardata {

// The sheet of the system grid, on one tab: the grid constraints of the
// three axes, the axis that edits apply to ("overrideAll" edits all three
// through the x constraints), smoothing and the gridding version, a preset
// that sets every constraint at once, and two reports on the grid last
// calculated. The grid-smoothing record fills and applies the settings, the
// grid the reports.
class SystemGridDataSet : public DataSet {
public:
    static constexpr unsigned directionId = 4226;
    static constexpr unsigned smoothingOnId = 4227;
    static constexpr unsigned versionId = 4228;
    static constexpr unsigned lengthUnitId = 4229;
    static constexpr unsigned firstListId = 4230;
    static constexpr unsigned maximumAspectRatioId = 4245;
    static constexpr unsigned totalNoOfCellsId = 4246;
    static constexpr unsigned presetId = 4247;

    SystemGridDataSet();
    ~SystemGridDataSet() override;

    // Rebuilds the tab (emptied first) and appends it to the sheet.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Enables the constraints of the edited axis (with "overrideAll" the x
    // constraints, merged with those of y and z so that a value the axes do
    // not share shows as differing), and the smoothing rows while smoothing
    // is on.
    void updateEnabledStates();

    // Writes the preset's constraints into this sheet as edits, as if the
    // user had typed them: all axes alike, the x axis spaced by maximum
    // size, smoothing and the newer version, and per axis its sizes scaled
    // by its domain extent (x, y, z lengths). False, with nothing written,
    // for an unknown code or an extent that is not a positive length.
    bool writePreset(int code, const double extents[3]);
    // Carries out an edited preset pick; false when there is none.
    bool expandEditedPreset(const double extents[3]);

    // The axis's constraints (1 x, 2 y, 3 z); null for any other axis.
    GridConstraintPropertyList* getList(unsigned axis) const;
    GridConstraintPropertyList& getXList() const { return *lists_[0]; }
    GridConstraintPropertyList& getYList() const { return *lists_[1]; }
    GridConstraintPropertyList& getZList() const { return *lists_[2]; }

    LengthUnit& getLengthUnit() { return lengthUnit_; }
    UnitProxy* getLengthProxy() { return &lengthProxy_; }
    PresetGridAction& getPresetAction() { return preset_; }
    DirectionEnum& getDirection() { return direction_; }
    Value<bool>& getSmoothingOn() { return smoothingOn_; }
    GridVersionEnum& getVersion() { return version_; }
    NumericValue<double>& getMaximumAspectRatio() { return maximumAspectRatio_; }
    NumericValue<double>& getTotalNoOfCells() { return totalNoOfCells_; }
    LogicalGroup& getTab() { return tab_; }

    // Set once the sheet has served an apply as the sheet of former
    // values: applied later itself, it gives each axis its own constraints.
    bool isFormerSheet() const { return formerSheet_; }
    void setFormerSheet(bool former) { formerSheet_ = former; }

private:
    LogicalGroup tab_;
    LengthUnit lengthUnit_;
    UnitProxy lengthProxy_;
    PresetGridAction preset_;
    DirectionEnum direction_;
    Value<bool> smoothingOn_;
    GridVersionEnum version_;
    std::unique_ptr<GridConstraintPropertyList> lists_[3];
    NumericValue<double> maximumAspectRatio_;
    NumericValue<double> totalNoOfCells_;
    SplitterProperty separator_;
    bool formerSheet_ = false;
};

}  // namespace qardata

#endif
