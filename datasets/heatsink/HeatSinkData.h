#ifndef QARCORE_DATASETS_HEATSINK_HEATSINKDATA_H
#define QARCORE_DATASETS_HEATSINK_HEATSINKDATA_H

namespace qardata {

class HeatSinkDataSet;
class HeatSinkConstructionData;
class HeatSinkInternalFinsData;
class HeatSinkEndFinsData;
class HeatSinkPinGeometryData;
class HeatSinkPinArrayData;

// The common base of the five parts of the heat-sink sheet. A part keeps the
// sheet that made it, through which it reaches the sheet's other parts; the
// sheet owns every part, so a part never deletes the sheet or a sibling.
class HeatSinkData {
public:
    explicit HeatSinkData(HeatSinkDataSet* owner) : owner(owner) {}
    HeatSinkData(const HeatSinkData&) = delete;
    HeatSinkData& operator=(const HeatSinkData&) = delete;
    ~HeatSinkData() = default;

    // The part the sheet holds at this moment: null while the sheet is still
    // building it (a part asking for itself in its own constructor included).
    HeatSinkConstructionData* getBaseData() const;
    HeatSinkInternalFinsData* getFinsData() const;
    HeatSinkEndFinsData* getNonStandardFinsData() const;
    HeatSinkPinGeometryData* getPinsData() const;
    HeatSinkPinArrayData* getPinArrangementData() const;

    HeatSinkDataSet* getOwner() const { return owner; }

protected:
    HeatSinkDataSet* const owner;
};

} // namespace qardata

#endif
