#ifndef QARCORE_PROPERTIES_SUBFUNCTIONROWFILLER_H
#define QARCORE_PROPERTIES_SUBFUNCTIONROWFILLER_H

#include "properties/TableProperty.h"

#include <string>

namespace qardata {

// Puts one time function of a transient attribute into a row of the
// sub-function table: its name, start and end time (seconds, stored as
// given). Times may not be edited below 0. With `empty` set the cells keep
// no value and carry the flag, which is how an attribute without time
// functions shows one blank row. A row without the name and two time cells
// is left as it is.
void fillSubFunctionRow(TableRow& row, std::string name, double startTime, double endTime,
                        bool empty);

} // namespace qardata

#endif
