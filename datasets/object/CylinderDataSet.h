#ifndef QARCORE_DATASETS_OBJECT_CYLINDERDATASET_H
#define QARCORE_DATASETS_OBJECT_CYLINDERDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/FanCylinderEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a cylinder, modelled as a prism of a chosen number of
// facets: its radius and its length along the local z axis in a length
// unit of their own, and the facet count.
class CylinderDataSet : public LocationDataSet {
public:
    enum Id : unsigned { ConstructionLengthUnitId = 143, RadiusId = 144, LengthZoId = 145, ModelingLevelId = 146 };
    // Facet codes run from 0 (4 facets) to this one (64 facets).
    static constexpr unsigned LastFacetCode = 15;

    explicit CylinderDataSet(AttributeNotifierInterface* notifier);
    ~CylinderDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // The model's facet code is the choice's index; a code past the list is
    // refused (false) and leaves the choice as it was.
    bool initialiseModelingLevel(unsigned facetCode);

    static void getFindPropertyList(std::vector<Property*>& list);

    LengthUnit constructionLengthUnit;
    UnitProxy lengthProxy;

private:
    rows::NumericRows numbers;

public:
    NumericValue<double>& radius;
    NumericValue<double>& lengthZo;
    CylinderModelingLevelEnum modelingLevel;

private:
    LogicalGroup constructionGroup;
};

} // namespace qardata

#endif
