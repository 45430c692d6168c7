#ifndef QARCORE_DATASETS_OBJECT_HOLEDCUBOIDDATASET_H
#define QARCORE_DATASETS_OBJECT_HOLEDCUBOIDDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/GenObjSizeDataSet.h"
#include "properties/Value.h"
#include "properties/enums/FanCylinderEnums.h"
#include "properties/enums/ShapeFlowComponentEnums.h"
#include "properties/enums/SourceResistanceEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// One sheet for three kinds of cuboid, told apart by the object that fills
// it: a free-standing block with holes (holed-cuboid mode: its size, the
// direction of its holes and where they collapse to), one wall of an
// enclosure (the default mode: whether the wall exists, its level and its
// thickness), and a plain solid cuboid (every own property invalid, so only
// the placement's groups show).
class HoledCuboidDataSet : public GenObjSizeDataSet {
public:
    enum Id : unsigned {
        CollapseToId = 148,
        HoleDirectionId = 149,
        SideExistsId = 150,
        WallThicknessId = 151,
        ModelingLevelId = 152
    };
    // The wall level that takes the enclosure's own setting.
    static constexpr unsigned EnclosureSetLevel = 2;

    explicit HoledCuboidDataSet(AttributeNotifierInterface* notifier);
    ~HoledCuboidDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // The plain solid cuboid: nothing of this sheet's own is shown.
    void invalidateAllProperties();
    // The block with holes shows its size unit, size, direction and collapse.
    void setHolePropertiesValid();
    // A block that is no wall hides the wall's properties.
    void invalidateWallProperties();
    // For a wall: the last remaining wall cannot be removed, and the level
    // and thickness are editable only for a wall that exists (the thickness
    // not while the enclosure's level applies). Nothing in holed-cuboid mode.
    void updateWallPropertyStates(bool otherWallsExist);

    static void getFindPropertyList(std::vector<Property*>& list);

    // Set by the owner: true for a free-standing block with holes.
    bool holedCuboidMode = false;
    DirectionFromOriginEnum holeDirection;
    SimpleCollapseEnum collapseTo;
    Value<bool> sideExists;

private:
    rows::NumericRows numbers;

public:
    NumericValue<double>& wallThickness;
    EnclosureWallModelLevelEnum modelingLevel;
};

} // namespace qardata

#endif
