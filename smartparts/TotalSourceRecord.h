#ifndef QARCORE_SMARTPARTS_TOTALSOURCERECORD_H
#define QARCORE_SMARTPARTS_TOTALSOURCERECORD_H

#include "model/attributes/PRJSourceP.h"

// The record of a source attribute that a board or a component makes for
// its own primitives: a fixed total heat source on temperature, active,
// with a null serial (so that a new attribute gets a serial of its own).
// The unit-class words of the six quantities are the source record's
// usual ones and are written as they are.
namespace totalsource {
PRJSourceP::Record makeRecord(const char* name, float totalPower);

// Refreshes the owned source from the record, or makes it when there is
// none yet: either way the variables are the record's afterwards.
PRJSourceP* refresh(std::unique_ptr<PRJSourceP>& owned, const PRJSourceP::Record& record);
}  // namespace totalsource

#endif
