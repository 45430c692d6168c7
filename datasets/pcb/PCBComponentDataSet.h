#ifndef QARCORE_DATASETS_PCB_PCBCOMPONENTDATASET_H
#define QARCORE_DATASETS_PCB_PCBCOMPONENTDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/AttachmentProperty.h"
#include "properties/Group.h"
#include "properties/NumericValue.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/ShapeFlowComponentEnums.h"

#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a component on a board: its power and block size, the side
// it sits on, how it is modelled (spread over the board, as a footprint, or
// as a solid block with a material and junction resistances) and the
// pattern in which identical components repeat. The pattern's bounds keep
// repeated components no longer than their pitch.
class PCBComponentDataSet : public LocationDataSet {
public:
    enum Id : unsigned {
        PowerUnitId = 143,
        LengthUnitId = 144,
        ResistanceUnitId = 145,
        PowerId = 146,
        LengthX0Id = 147,
        WidthY0Id = 148,
        HeightZ0Id = 149,
        SideOfBoardId = 150,
        ModelingOptionId = 152,
        ComponentMaterialId = 153,
        JunctionBoardId = 154,
        JunctionCaseTopId = 155,
        JunctionSidesId = 156,
        NumberInX0Id = 158,
        NumberInY0Id = 159,
        PitchInX0Id = 160,
        PitchInY0Id = 161,
        LumpComponentsId = 162
    };

    explicit PCBComponentDataSet(AttributeNotifierInterface* notifier);
    ~PCBComponentDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Enabled states from the modelling option, and the pattern bounds from
    // the values held now.
    void updateDependentProperties();

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    PowerUnit powerUnit;
    LengthUnit constructionLengthUnit;
    ResistanceUnit resistanceUnit;

private:
    UnitProxy powerProxy;
    UnitProxy lengthProxy;
    UnitProxy resistanceProxy;
    rows::NumericRows values;

public:
    NumericValue<double>& power;
    NumericValue<double>& lengthX0;
    NumericValue<double>& widthY0;
    NumericValue<double>& heightZ0;
    PCBCompSideOfBoardEnum sideOfBoard;
    SplitterProperty modelSeparator;
    PCBCompModelingOptionEnum modelingOption;
    AttachmentProperty componentMaterial;
    NumericValue<double>& junctionBoardResistance;
    NumericValue<double>& junctionCaseTopResistance;
    NumericValue<double>& junctionSidesResistance;
    SplitterProperty patternSeparator;
    NumericValue<int> numberInX0;
    NumericValue<int> numberInY0;
    NumericValue<double>& pitchInX0;
    NumericValue<double>& pitchInY0;
    Value<bool> lumpComponents;

private:
    LogicalGroup construction;
};

} // namespace qardata

#endif
