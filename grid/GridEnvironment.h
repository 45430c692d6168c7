#ifndef QARCORE_GRID_GRIDENVIRONMENT_H
#define QARCORE_GRID_GRIDENVIRONMENT_H

#include <cstdint>
#include <string>

// The gridder's five switches from the environment of the process: a switch
// is on when its variable exists, whatever its value (an empty one too).
// They are read once, when the object is first asked for, and kept for the
// life of the process unless refresh reads them again.
class GridEnvironment {
public:
    // The process-wide object; the first call reads the environment.
    static GridEnvironment* instance();

    bool abuttingDisallowed() const { return abuttingDisallowed_; }
    bool noBleedingGrid() const { return noBleedingGrid_; }
    bool noBleedingGridExtraLines() const { return noBleedingGridExtraLines_; }
    bool tinyModel() const { return tinyModel_; }
    bool use82GridAlgorithm() const { return use82GridAlgorithm_; }

    // Reads the five variables again.
    void refresh();
    // "show() Grid environment includes " and the names of the switches
    // that are on.
    std::string show() const;

private:
    GridEnvironment() { refresh(); }

    bool abuttingDisallowed_ = false;
    bool noBleedingGrid_ = false;
    bool noBleedingGridExtraLines_ = false;
    bool tinyModel_ = false;
    bool use82GridAlgorithm_ = false;
};

// The abutting switch as it stood when the library was loaded (1 or 0):
// the grid spaces decide on abutting spaces by it, not by a later refresh.
extern std::int32_t abuttingDisallowedAtLoad;

#endif
