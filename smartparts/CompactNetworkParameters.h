#ifndef QARCORE_SMARTPARTS_COMPACTNETWORKPARAMETERS_H
#define QARCORE_SMARTPARTS_COMPACTNETWORKPARAMETERS_H

#include "smartparts/GONetworkRecord.h"

// The network object of a compact network part keeps the part's whole
// package record; it reads the package kind, the model, the lead settings,
// the lead and two-resistor resistances and the shown junction of it.
using CompactNetworkParameters = GONetworkRecord;

#endif
