#ifndef QARCORE_DATASETS_OBJECT_HOLEDATASET_H
#define QARCORE_DATASETS_OBJECT_HOLEDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/AttachmentProperty.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/PlateHoleEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of one hole of a block with holes: its two cross dimensions on
// the axes that the block's hole direction leaves free, what fills it (open
// space, a material or a resistance), how it is modelled, where it lies and
// how thick it is.
class HoleDataSet : public LocationDataSet {
public:
    enum Id : unsigned {
        HoleLengthXId = 143,
        HoleLengthYId = 144,
        HoleWidthYId = 145,
        HoleWidthZId = 146,
        HoleReplaceWithId = 147,
        HoleMaterialId = 148,
        HoleResistanceId = 149,
        HoleModelLevelId = 150,
        HolePositionId = 151,
        HoleThicknessId = 152
    };

    explicit HoleDataSet(AttributeNotifierInterface* notifier);
    ~HoleDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Enables the two dimensions across the block's hole direction (1 x,
    // 2 y, 3 z); any other code enables none of the four.
    void updateSizeStates(int direction);
    // Enables what the chosen filling needs: nothing for open space, its
    // attachment and the level for a material or a resistance, and position
    // and thickness unless the block's own level applies.
    void updateReplacementStates();

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    LengthUnit constructionLengthUnit;
    UnitProxy lengthProxy;

private:
    rows::NumericRows numbers;

public:
    NumericValue<double>& holeLengthX;
    NumericValue<double>& holeLengthY;
    NumericValue<double>& holeWidthY;
    NumericValue<double>& holeWidthZ;
    HoleReplaceWithEnum holeReplaceWith;
    AttachmentProperty holeMaterial;
    AttachmentProperty holeResistance;
    HoleModelLevelEnum holeModelLevel;
    HolePositionEnum holePosition;
    NumericValue<double>& holeThickness;

private:
    LogicalGroup constructionGroup;
};

} // namespace qardata

#endif
