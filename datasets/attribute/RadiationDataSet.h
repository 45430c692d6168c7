#ifndef QARCORE_DATASETS_ATTRIBUTE_RADIATIONDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_RADIATIONDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/SourceResistanceEnums.h"

#include <vector>

namespace qardata {

// The sheet of a radiation attribute: whether the surfaces it is attached
// to exchange radiation, as one surface or subdivided into patches (with
// the tolerance of the subdivision), and the smallest area considered.
class RadiationDataSet : public AttributeDataSet {
public:
    enum Id : unsigned {
        RadiationTypeId = 2178,
        ToleranceId = 2179,
        LengthUnitId = 2180,
        MinimumAreaId = 2181,
        AreaUnitId = 2182
    };

    RadiationDataSet();
    ~RadiationDataSet() override;

    // The valid ones of the type, the tolerance and the minimum area.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // Opens the tolerance for subdivided surfaces only.
    void updateEnabledStates();

    // Appends the search criteria of radiation attributes (owned by the caller).
    static void getFindPropertyList(std::vector<Property*>& list);

    RadiationTypeEnum& getRadiationType() { return radiationType; }
    LengthUnit& getLengthUnit() { return lengthUnit; }
    AreaUnit& getAreaUnit() { return areaUnit; }
    NumericValue<double>& getTolerance() const { return *numbers.byId(ToleranceId); }
    NumericValue<double>& getMinimumArea() const { return *numbers.byId(MinimumAreaId); }

private:
    RadiationTypeEnum radiationType;
    LengthUnit lengthUnit;
    UnitProxy lengthProxy;
    AreaUnit areaUnit;
    UnitProxy areaProxy;
    rows::NumericRows numbers;
};

} // namespace qardata

#endif
