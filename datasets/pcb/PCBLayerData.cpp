/*
 * Sets up the two values of one board layer in the owning sheet, then lists them and switches them
 * on or off as a pair.
 */
#include "datasets/pcb/PCBLayerData.h"

#include "datasets/SheetRows.h"
#include "core/NumberText.h"
#include "properties/DataSet.h"
#include "properties/Group.h"

namespace qardata {

// Ids come from the layer number: layer 1 gets 173 - 2 = 171 and 172, layer 2 gets 344 and 345.
// Layers count from 1, because 0 would wrap the unsigned subtraction.
PCBLayerData::PCBLayerData(DataSet& owner, unsigned layer, UnitProxy* thicknessUnit)
    : layerThickness("layerThickness", rows::doubleType, thicknessId(layer), 0.0, thicknessUnit),
      layerCoverage("layerCoverage", rows::doubleType, coverageId(layer), 100.0, nullptr)
{
    owner.insertProperty(&layerThickness);
    owner.insertProperty(&layerCoverage);
    const std::string number = toString(static_cast<std::uint32_t>(layer));
    layerThickness.setVariableName(number);
    layerCoverage.setVariableName(number);
    layerThickness.setMinimum(0.0, 2, "");
    layerCoverage.setMinimum(0.0, 2, "");
    layerCoverage.setMaximum(100.0, 2, "");
}

PCBLayerData::~PCBLayerData() = default;

void PCBLayerData::fillGroup(Group& group) { rows::appendValid(group, {&layerThickness, &layerCoverage}); }

void PCBLayerData::disable()
{
    layerThickness.setEnabled(false);
    layerCoverage.setEnabled(false);
}

void PCBLayerData::enable()
{
    layerThickness.setEnabled(true);
    layerCoverage.setEnabled(true);
}

} // namespace qardata
