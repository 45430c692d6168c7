#ifndef QARCORE_DATASETS_CURVES_CURVECHARTLAYOUTS_H
#define QARCORE_DATASETS_CURVES_CURVECHARTLAYOUTS_H

#include "datasets/curves/CurveDataSet.h"

namespace qardata {
namespace curvelayouts {

// chart key, chart id, x key, y key, dialog type, first unit pair on x,
// editor options, display option and automatic limits of "specifiedCurve".
// The transient time chart takes its key and dialog type from its creator.
inline constexpr CurveChartLayout kHeatTransfer{"surfaceExchangeChart", 143, "speed", "resistance", 2, true, true, 1, false};
inline constexpr CurveChartLayout kSource{"powerTemperatureChart", 143, "temperature", "power", 3, false, true, 1, false};
inline constexpr CurveChartLayout kCapacity{"capacityCurve", 159, "returnAirTemperature", "sensibleCoolingCapacity", 1, false, true, 1, false};
inline constexpr CurveChartLayout kTransientTime{"", 2178, "time", "multiplier", 0, true, true, 1, false};
inline constexpr CurveChartLayout kFan{"fanChart", 143, "volumeFlowRate", "pressure", 0, false, false, 0, true};

} // namespace curvelayouts
} // namespace qardata

#endif
