#ifndef QARCORE_DATASETS_OBJECT_GENOBJSIZEDATASET_H
#define QARCORE_DATASETS_OBJECT_GENOBJSIZEDATASET_H

#include "datasets/object/LocationDataSet.h"
#include "properties/DoubleTriplet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <string>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

class PropertySheet;

// The sheet of an object that has a construction size of its own besides
// its placement (thermo-electric coolers, enclosures, blocks with holes,
// dies): a construction group, under a tab title the kind chooses, with the
// construction size in a length unit independent of the placement's, and a
// hook through which a kind pushes further groups right after it.
class GenObjSizeDataSet : public LocationDataSet {
public:
    enum Id : unsigned {
        ConstructionSizeId = 143,
        SizeX0Id = 144,
        SizeY0Id = 145,
        SizeZ0Id = 146,
        SizeLengthUnitId = 147
    };

    GenObjSizeDataSet(AttributeNotifierInterface* notifier, const std::string& title);
    ~GenObjSizeDataSet() override;

    // Pushes the construction group (whose members the kind has emptied
    // before and appends to after), the groups of the hook, then the
    // location part's groups.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    // Pushes the kind's further groups right after the construction group;
    // nothing here.
    virtual void refreshDependentProperties(PropertySheet& sheet);

    LogicalGroup& getConstructionGroup() { return constructionGroup; }

    static void getFindPropertyList(std::vector<Property*>& list);

protected:
    LogicalGroup constructionGroup;

public:
    // The construction size and its unit, which the objects fill and read.
    UnitProxy sizeUnitProxy;
    LengthUnit sizeLengthUnit;
    DoubleTriplet constructionSize;
};

} // namespace qardata

#endif
