/*
 * Looks up sibling parts through the owning sheet on every call instead of storing pointers, so a
 * result follows what the sheet holds then; the owner itself must not be null.
 */
#include "datasets/heatsink/HeatSinkData.h"

#include "datasets/object/HeatSinkDataSet.h"

namespace qardata {

HeatSinkConstructionData* HeatSinkData::getBaseData() const { return owner->getBaseData(); }
HeatSinkInternalFinsData* HeatSinkData::getFinsData() const { return owner->getFinsData(); }
HeatSinkEndFinsData* HeatSinkData::getNonStandardFinsData() const { return owner->getNonStandardFinsData(); }
HeatSinkPinGeometryData* HeatSinkData::getPinsData() const { return owner->getPinsData(); }
HeatSinkPinArrayData* HeatSinkData::getPinArrangementData() const { return owner->getPinArrangementData(); }

} // namespace qardata
