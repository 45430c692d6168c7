#ifndef QARCORE_MODEL_OBJECTS_PRJTRANSFOBJRECORD_H
#define QARCORE_MODEL_OBJECTS_PRJTRANSFOBJRECORD_H

// The geometry record is a value that the sheets carry as well as the
// objects, so it lives in core/. This path still names it for the files and
// hosts that include it from here.
#include "core/PRJTransfObjRecord.h"

#endif
