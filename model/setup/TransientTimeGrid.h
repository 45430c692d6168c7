#ifndef QARCORE_MODEL_SETUP_TRANSIENTTIMEGRID_H
#define QARCORE_MODEL_SETUP_TRANSIENTTIMEGRID_H

#include <memory>
#include <vector>

class PRJGridList;
class PRJTimePatch;
class PRJTimePatchList;
class PRJTransientControl;
class PRJTransientP;

namespace qardata {
class DataSet;
class TransientAttributeList;
class TransientSolutionDataSet;
}  // namespace qardata

// The time-step distribution of a transient set-up: the time points from
// the total start to the total end, with the period's limits, the key times
// of transient attributes and the steps of every time patch, points nearer
// than the key-point tolerance merged. It is a one-dimensional grid list
// (axis 0), rebuilt from scratch by each build.
class TransientTimeGrid {
public:
    // The sheet whose time-step distribution this is (not owned; may be
    // null while the grid is built from the records).
    explicit TransientTimeGrid(qardata::TransientSolutionDataSet* sheet = nullptr);
    TransientTimeGrid(const TransientTimeGrid&) = delete;
    TransientTimeGrid& operator=(const TransientTimeGrid&) = delete;
    virtual ~TransientTimeGrid();

    // Replaces the grid by the one of the transient control's span and
    // period, the key times (may be null) and the patches in list order.
    void build(const PRJTransientControl& control, const std::vector<double>* keyTimes,
               const PRJTimePatchList& patches);

    // The same from the sheet: its overall settings, the key times of the
    // listed attributes (may be null) and its time patches in sheet order.
    // Without a sheet the grid is only emptied.
    void build(const qardata::TransientAttributeList* attributes);

    // The single steps of a build.
    //
    // A new list from start to end with the tolerance as its spacing (a
    // tolerance that is not a positive number becomes the list's smallest
    // spacing); empty unless the end lies after the start.
    void createGridList(float totalStart, float totalEnd, float tolerance);
    // The period's start and end as key points (end = start + duration).
    void addPeriodKeyPoints(float periodStart, float periodDuration);
    // Each time, narrowed, as a key point.
    void addAttributeTimes(const std::vector<double>& keyTimes);
    void addKeyTimesOf(const PRJTransientP& attribute);
    // Each patch, in order; a patch the grid cannot take is left out.
    void addTimePatches(const PRJTimePatchList& patches);
    void addTimePatch(const PRJTimePatch& patch);
    void deleteGridList();

    // Hands the number of steps, the smallest step and its time to an
    // overall transient sheet.
    void applyToDataSet(qardata::DataSet* overall) const;
    // The time points in ascending order; empty without a grid.
    void getTimes(std::vector<double>& times) const;
    // Null until the first build.
    const PRJGridList* getGridList() const { return grid_.get(); }
    qardata::TransientSolutionDataSet* getSheet() const { return sheet_; }

private:
    qardata::TransientSolutionDataSet* sheet_;
    std::unique_ptr<PRJGridList> grid_;
};

#endif
