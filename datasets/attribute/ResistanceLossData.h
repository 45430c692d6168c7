#ifndef QARCORE_DATASETS_ATTRIBUTE_RESISTANCELOSSDATA_H
#define QARCORE_DATASETS_ATTRIBUTE_RESISTANCELOSSDATA_H

#include "datasets/SheetRows.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/enums/SourceResistanceEnums.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qardata {

class DataSet;
class Group;
class Property;

// The pressure-loss law of a flow resistance in one direction, as a block
// of the resistance sheet: the free area ratio and the loss coefficient of
// the standard formula, the A and B coefficients, length scale and index of
// the advanced one. A planar block has dimensionless coefficients; an axis
// block has coefficients per length. Every member carries the block's name
// as its second name string, which tells the blocks of one sheet apart.
class ResistanceLossData {
public:
    // The floats of the attribute's stored loss record of one direction.
    static constexpr std::size_t RecordSize = 8;
    using LossRecord = float[RecordSize];

    // A planar block: only the length scale has a unit.
    ResistanceLossData(DataSet* owner, unsigned base, UnitProxy* lengthLink, std::string name);
    // An axis block: the coefficients are shown per length.
    ResistanceLossData(DataSet* owner, unsigned base, UnitProxy* lengthLink, UnitProxy* inverseLengthLink,
                       std::string name);
    ResistanceLossData(const ResistanceLossData&) = delete;
    ResistanceLossData& operator=(const ResistanceLossData&) = delete;
    ~ResistanceLossData();

    // The valid members, in member order.
    void addToGroup(Group& group);
    void setEnabled(bool enabled);
    // Opens the values the chosen formula uses; the free area ratio only
    // matters for a coefficient based on the device or accelerated velocity.
    void applyFormulaRules(const ResistanceFormulaTypeEnum& formula, const LossCoefficientTypeEnum& basis);
    // Fills the six values from the stored record (the loss coefficient and
    // the A coefficient share one float); true only when all six took it.
    bool modelInitialiseValues(const LossRecord& record);

    // Appends the six criteria of the block with the base (owned by the
    // caller); their keys name the block.
    static void getFindPropertyList(std::vector<Property*>& list, unsigned base);

    NumericValue<double>& getFreeAreaRatio() const { return *numbers.at(0); }
    NumericValue<double>& getLossCoefficient() const { return *numbers.at(1); }
    NumericValue<double>& getACoefficient() const { return *numbers.at(2); }
    NumericValue<double>& getBCoefficient() const { return *numbers.at(3); }
    NumericValue<double>& getLengthScale() const { return *numbers.at(4); }
    NumericValue<double>& getIndex() const { return *numbers.at(5); }

private:
    rows::NumericRows numbers;
};

} // namespace qardata

#endif
