#ifndef QARCORE_SMARTPARTS_GOENCLOSURE_H
#define QARCORE_SMARTPARTS_GOENCLOSURE_H

#include <array>
#include <memory>

#include "smartparts/GORecordPart.h"

class GOBlockWithHoles;
namespace qardata {
class DataChangeRecord;
class HoledCuboidDataSet;
}

// An enclosure: a box of six side panels, each a block with holes, held in
// the fixed order low x, high x, low y, high y, low z, high z. The panels
// belong to the enclosure; holes cut into a side are that panel's members.
class GOEnclosure : public GORecordPartOf<GOEnclosure> {
public:
    static constexpr int typeCode = 26;
    static constexpr int panelCount = 6;

    GOEnclosure(const PRJTransfObjRecord& geometry, const KindRecord& record);
    // The panels are cloned with everything in them (fresh serials).
    GOEnclosure(const GOEnclosure& other);
    ~GOEnclosure() override;

    bool setFromRecord(const KindRecord& record);
    // The panel of the index 0 to 5, or null.
    GOBlockWithHoles* getPanel(int index) const;

    // A wall's own sheet: whether the wall exists, its level and thickness,
    // and the enclosure's length unit, which all walls share. A block that
    // is none of the six walls is left alone.
    void fillWallData(const GOBlockWithHoles* wall, qardata::HoledCuboidDataSet& sheet) const;
    // Takes a wall's edited values into the enclosure's record; the old
    // sheet receives the values they replace. A geometric change makes the
    // enclosure rebuild its walls when next used.
    void applyWallData(const GOBlockWithHoles* wall, qardata::HoledCuboidDataSet& newSheet,
                       qardata::HoledCuboidDataSet& oldSheet, qardata::DataChangeRecord& record);

    // Where a wall's block lies in the record, and its fields.
    static constexpr std::size_t unitOffset = 80;
    static constexpr std::size_t wallsOffset = 104;
    static constexpr std::size_t wallSize = 72;
    enum WallField : std::size_t { WallPresent = 0, WallLevel = 4, WallThickness = 8 };

    static const RecordPartRow row;

private:
    void adoptPanels();
    // The index 0 to 5 of the wall, or -1.
    int wallIndex(const GOBlockWithHoles* wall) const;

    std::array<std::unique_ptr<GOBlockWithHoles>, panelCount> panels_;
};

#endif
