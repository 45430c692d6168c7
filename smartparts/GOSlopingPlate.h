#ifndef QARCORE_SMARTPARTS_GOSLOPINGPLATE_H
#define QARCORE_SMARTPARTS_GOSLOPINGPLATE_H

#include "smartparts/GORecordPart.h"

// A thin plate tilted about one of its edges.
// The part keeps its data as its 800-byte kind record.
class GOSlopingPlate : public GORecordPartOf<GOSlopingPlate> {
public:
    static constexpr int typeCode = 25;

    GOSlopingPlate(const PRJTransfObjRecord& geometry, const KindRecord& record);
    GOSlopingPlate(const GOSlopingPlate& other) = default;
    ~GOSlopingPlate() override = default;

    bool setFromRecord(const KindRecord& record);

    static const RecordPartRow row;
};

#endif
