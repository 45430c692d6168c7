#ifndef QARCORE_SMARTPARTS_COMPACTNETWORKPARAMETERS_H
#define QARCORE_SMARTPARTS_COMPACTNETWORKPARAMETERS_H

#include <cstdint>

// The parameter record of the compact network smart part. The network object
// of the part keeps a whole copy of it and reads only the fields below, in
// this order; the smart part owns the meaning of the record and adds its
// other fields behind these. Every field starts at 0, so a record made
// without the smart part is a flat-topped area-array package with the
// two-resistor model and no resistances.
struct CompactNetworkParameters {
    // 0 area array, 1 peripheral (a leaded package).
    std::int32_t packageType = 0;
    // 0 flat top, 1 raised core.
    std::int32_t topStyle = 0;
    // 0 the two-resistor model, 1 the general model.
    std::int32_t modelType = 0;
    // 0 quad leads at half height, 1 quad at full height, 2 dual at half,
    // 3 dual at full, 4 mono at half, 5 mono at full.
    std::int32_t leadsInterconnect = 0;
    // Thermal resistances of the leads along the Xo and the Yo sides.
    float leadsAlongXo = 0.0f;
    float leadsAlongYo = 0.0f;
    // 1, 2 or 4 lead nodes; 1 or 2 side nodes.
    std::int32_t numberOfLeadsNodes = 0;
    std::int32_t numberOfSideNodes = 0;
    float twoResistorFirstResistance = 0.0f;
    float twoResistorSecondResistance = 0.0f;
    // The junction whose number the smart part shows.
    std::int32_t displayedJunction = 0;
};

#endif
