#ifndef QARCORE_SMARTPARTS_GOPERFORATEDPLATE_H
#define QARCORE_SMARTPARTS_GOPERFORATEDPLATE_H

#include "smartparts/GORecordPart.h"

// A perforated floor or ceiling tile.
// The part keeps its data as its 800-byte kind record.
class GOPerforatedPlate : public GORecordPartOf<GOPerforatedPlate> {
public:
    static constexpr int typeCode = 34;

    GOPerforatedPlate(const PRJTransfObjRecord& geometry, const KindRecord& record);
    GOPerforatedPlate(const GOPerforatedPlate& other) = default;
    ~GOPerforatedPlate() override = default;

    bool setFromRecord(const KindRecord& record);

    static const RecordPartRow row;
};

#endif
