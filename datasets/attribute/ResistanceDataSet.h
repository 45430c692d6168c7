#ifndef QARCORE_DATASETS_ATTRIBUTE_RESISTANCEDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_RESISTANCEDATASET_H

#include "datasets/SheetRows.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/attribute/ConcentrationProperty.h"
#include "datasets/attribute/ResistanceLossData.h"
#include "properties/DoubleTriplet.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/SourceResistanceEnums.h"

#include <memory>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a flow-resistance attribute: a planar or volume resistance,
// the velocity its loss coefficient refers to, the standard or advanced
// loss formula, one loss block for a planar resistance and one per axis
// for a volume resistance, an optional external angle, its transparency to
// radiation, and a concentration filter with an efficiency for each of the
// fifteen concentrations.
class ResistanceDataSet : public AttributeDataSet {
public:
    enum Id : unsigned {
        ResistanceTypeId = 2178,
        LossBasisId = 2179,
        FormulaTypeId = 2180,
        DirectionId = 2181,
        PlanarBase = 2182,
        X0Base = 2188,
        Y0Base = 2194,
        Z0Base = 2200,
        ExternalAngleId = 2206,
        AnglesId = 2207,
        AngleXId = 2208,
        AngleYId = 2209,
        AngleZId = 2210,
        TransparentId = 2211,
        InverseLengthUnitId = 2212,
        LengthUnitId = 2213,
        ActivateFilterId = 2214,
        ConcentrationId = 2215,
        FirstEfficiencyId = 2216,
        ReferenceLengthId = 2231
    };
    static constexpr unsigned EfficiencyCount = 15;

    // The notifier offers the concentrations and answers whether the model
    // solves them.
    explicit ResistanceDataSet(AttributeNotifierInterface* notifier);
    ~ResistanceDataSet() override;

    // The valid choices, loss blocks, angle, filter and efficiencies, with
    // one separator object between the parts.
    void fillPropertySheet(PropertySheet* sheet) override;
    // A new, empty sheet with the same notifier.
    DataSet* createNew() override;
    // Whether the attribute's concentration was found among those offered.
    void setHasConcentrations(bool has) { hasConcentrations = has; }
    // Opens the loss block of the chosen type and direction (all three axes
    // for a complete sheet) by the chosen formula, the angles of an angled
    // resistance, and the filter where the model solves concentrations
    // (asked once per process).
    void refreshEnabledStates();

    // Appends the search criteria of resistance attributes (owned by the
    // caller); the filter's only where the model solves concentrations
    // (asked once per process).
    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    ResistanceTypeEnum& getResistanceType() { return resistanceType; }
    LossCoefficientTypeEnum& getLossCoefficientBasedOn() { return lossBasis; }
    ResistanceFormulaTypeEnum& getFormulaType() { return formulaType; }
    DirectionFromOriginEnum& getDirection() { return direction; }
    ResistanceLossData* getPlanar() { return planar.get(); }
    ResistanceLossData* getX0() { return x0.get(); }
    ResistanceLossData* getY0() { return y0.get(); }
    ResistanceLossData* getZ0() { return z0.get(); }
    ExternalAngledResistanceTypeEnum& getExternalAngledResistance() { return externalAngle; }
    DoubleTriplet& getAngles() { return angles; }
    Value<bool>& getTransparentToRadiation() { return transparentToRadiation; }
    LengthUnit& getLengthUnit() { return lengthUnit; }
    InverseLengthUnit& getInverseLengthUnit() { return inverseLengthUnit; }
    Value<bool>& getActivateFilter() { return activateFilter; }
    ConcentrationProperty& getConcentrationName() { return concentrationName; }
    // The efficiency of the concentration number (0 to 14); null past them.
    NumericValue<double>* getEfficiency(unsigned number) const
    {
        return number < EfficiencyCount ? filterValues.at(number) : nullptr;
    }
    NumericValue<double>& getReferenceLength() const { return *filterValues.at(EfficiencyCount); }
    SplitterProperty& getSeparator() { return separator; }

private:
    ResistanceTypeEnum resistanceType;
    LossCoefficientTypeEnum lossBasis;
    ResistanceFormulaTypeEnum formulaType;
    DirectionFromOriginEnum direction;
    LengthUnit lengthUnit;
    UnitProxy lengthProxy;
    InverseLengthUnit inverseLengthUnit;
    UnitProxy inverseLengthProxy;
    std::unique_ptr<ResistanceLossData> planar;
    std::unique_ptr<ResistanceLossData> x0;
    std::unique_ptr<ResistanceLossData> y0;
    std::unique_ptr<ResistanceLossData> z0;
    ExternalAngledResistanceTypeEnum externalAngle;
    DoubleTriplet angles;
    Value<bool> transparentToRadiation;
    // One object shown three times, never registered.
    SplitterProperty separator;
    Value<bool> activateFilter;
    ConcentrationProperty concentrationName;
    // The fifteen efficiencies, then the reference length.
    rows::NumericRows filterValues;
    bool hasConcentrations = false;
};

} // namespace qardata

#endif
