#ifndef QARCORE_DATASETS_HEATSINK_HEATSINKNONSTANDARDFINDATA_H
#define QARCORE_DATASETS_HEATSINK_HEATSINKNONSTANDARDFINDATA_H

#include "datasets/SheetRows.h"
#include "properties/Value.h"
#include "properties/enums/HeatSinkStyleEnums.h"

#include <string>
#include <vector>

namespace qardata {

class DataSet;
class Group;

// One end fin of a plate-fin heat sink that has dimensions of its own: its
// height, style and widths and an optional bracket (a foot at its root).
// The two end fins use the same keys; their ids start from a base id per
// side and every property carries the side's name as its qualifier, so the
// host can tell the fins' fields apart.
class HeatSinkNonStandardFinData {
public:
    HeatSinkNonStandardFinData(DataSet* owner, unsigned baseId, UnitProxy* lengthUnit, std::string sideName);
    HeatSinkNonStandardFinData(const HeatSinkNonStandardFinData&) = delete;
    HeatSinkNonStandardFinData& operator=(const HeatSinkNonStandardFinData&) = delete;

    // Appends the valid members without emptying the group first.
    void appendToGroup(Group& group);
    // Enables the fin's fields while its side's switch is on.
    void refreshDependentProperties(bool on);
    // Keeps a switched-on tapered fin's root at least as wide as its tip.
    void refreshTaperLimits(bool on);

    static void appendFindPropertyList(std::vector<Property*>& list, unsigned baseId, const std::string& sideName);

    NumericValue<double>& finHeight() { return *lengths.at(0); }
    NumericValue<double>& finUniformWidth() { return *lengths.at(1); }
    NumericValue<double>& finTaperBaseWidth() { return *lengths.at(2); }
    NumericValue<double>& finTaperTipWidth() { return *lengths.at(3); }
    NumericValue<double>& finFootLength() { return *lengths.at(4); }
    NumericValue<double>& finFootThickness() { return *lengths.at(5); }

    bool isUniform() const { return finStyle.getStoredValue() == 0; }
    // The fin's width at the base, for its own style.
    NumericValue<double>& widthInUse() { return isUniform() ? finUniformWidth() : finTaperBaseWidth(); }

    HeatSinkFinStyleEnum finStyle;
    Value<bool> finBracket;

private:
    rows::NumericRows lengths;
};

} // namespace qardata

#endif
