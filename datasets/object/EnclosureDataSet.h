#ifndef QARCORE_DATASETS_OBJECT_ENCLOSUREDATASET_H
#define QARCORE_DATASETS_OBJECT_ENCLOSUREDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/GenObjSizeDataSet.h"
#include "properties/enums/ShapeFlowComponentEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of an enclosure: a box given by its construction size and its
// walls, with the wall thickness, whether the size is measured inside or
// outside the walls, and whether the walls are thick or thin.
class EnclosureDataSet : public GenObjSizeDataSet {
public:
    enum Id : unsigned { SizeDefinitionId = 148, WallThicknessId = 149, ModelingLevelId = 150 };

    explicit EnclosureDataSet(AttributeNotifierInterface* notifier);
    ~EnclosureDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // For an external size: the construction size must exceed the walls it
    // holds and the walls must stay thinner than the given bound (all in
    // the base unit, all exclusive). The values are not touched, so a
    // bound beyond the current size holds for the next edit. An argument
    // that is not a finite number, a negative size minimum or a wall maximum
    // of 0 or less gives no bound of its own: the size keeps its minimum of
    // 0, the wall no maximum; the result then says that not every bound was
    // taken.
    bool setSizeLimits(double minimumX, double minimumY, double minimumZ, double maximumWallThickness);
    // Back to the bounds of an internal size.
    void clearSizeLimits();

    // The model's thin-wall flag: zero is thick, anything else thin (the
    // enclosure offers no third level).
    bool initialiseModelingLevel(int thinWalls);

    static void getFindPropertyList(std::vector<Property*>& list);

private:
    rows::NumericRows numbers;

public:
    // The members the enclosure fills and reads.
    NumericValue<double>& wallThickness;
    SizeTypeEnum sizeDefinition;
    EnclosureWallModelLevelEnum modelingLevel;
};

} // namespace qardata

#endif
