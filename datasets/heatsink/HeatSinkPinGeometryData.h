#ifndef QARCORE_DATASETS_HEATSINK_HEATSINKPINGEOMETRYDATA_H
#define QARCORE_DATASETS_HEATSINK_HEATSINKPINGEOMETRYDATA_H

#include "datasets/SheetRows.h"
#include "datasets/heatsink/HeatSinkData.h"
#include "properties/enums/HeatSinkEnums.h"
#include "properties/enums/HeatSinkStyleEnums.h"

#include <vector>

namespace qardata {

class LogicalGroup;

// One pin of a pin-fin heat sink: its height, a rectangular or circular
// cross-section, uniform or tapered, with the sizes that shape and style
// call for (a tapered rectangular pin narrows in width only); round pins are
// built from facets.
class HeatSinkPinGeometryData : public HeatSinkData {
public:
    HeatSinkPinGeometryData(HeatSinkDataSet* owner, UnitProxy* lengthUnit);

    void fillGroup(LogicalGroup& group);
    // Enables the one family of sizes that the shape and style use.
    void refreshDependentProperties();

    static void appendFindPropertyList(std::vector<Property*>& list);

    NumericValue<double>& uniformLength() { return *sizes.at(0); }
    NumericValue<double>& uniformWidth() { return *sizes.at(1); }
    NumericValue<double>& taperBaseLength() { return *sizes.at(2); }
    NumericValue<double>& taperBaseWidth() { return *sizes.at(3); }
    NumericValue<double>& taperTipWidth() { return *sizes.at(4); }
    NumericValue<double>& uniformDiameter() { return *sizes.at(5); }
    NumericValue<double>& taperBaseDiameter() { return *sizes.at(6); }
    NumericValue<double>& taperTipDiameter() { return *sizes.at(7); }
    NumericValue<double>& pinHeight() { return *sizes.at(8); }

    bool isRectangular() const { return pinShape.getStoredValue() == 0; }
    bool isUniform() const { return pinStyle.getStoredValue() == 0; }
    // The pin's size at its base across Yo (the width or the diameter)...
    NumericValue<double>& widthInUse();
    // ...and along Xo (the length, or again the diameter).
    NumericValue<double>& lengthInUse();
    // The tip size that a taper narrows to.
    NumericValue<double>& tipInUse() { return isRectangular() ? taperTipWidth() : taperTipDiameter(); }

    HeatSinkPinShapeEnum pinShape;
    HeatSinkFinStyleEnum pinStyle;
    HeatSinkPinFacetEnum facets;

private:
    rows::NumericRows sizes;
};

} // namespace qardata

#endif
