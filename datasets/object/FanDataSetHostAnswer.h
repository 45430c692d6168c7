#ifndef QARCORE_DATASETS_OBJECT_FANDATASETHOSTANSWER_H
#define QARCORE_DATASETS_OBJECT_FANDATASETHOSTANSWER_H

#include "properties/AttributeNotifierInterface.h"

namespace qardata {

// Whether the host withholds the extended options of the fan and
// recirculation sheets (the free-area ratio, the primitive side, the swirl
// angles and the primary inflow): the thermal product does. The product
// does not change while it runs, so the first host asked answers for the
// rest of the run; each sheet class and each search list keeps its own
// answer. Without a host nothing is withheld and nothing is kept.
struct ExtendedOptionsAnswer {
    bool asked = false;
    bool withheld = false;

    bool get(AttributeNotifierInterface* host)
    {
        if (!asked && host) {
            asked = true;
            withheld = host->isThermalProduct();
        }
        return withheld;
    }
};

} // namespace qardata

#endif
