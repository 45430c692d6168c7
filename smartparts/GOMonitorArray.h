#ifndef QARCORE_SMARTPARTS_GOMONITORARRAY_H
#define QARCORE_SMARTPARTS_GOMONITORARRAY_H

#include "smartparts/GORecordPart.h"

// A regular array of monitor points.
// The part keeps its data as its 800-byte kind record.
class GOMonitorArray : public GORecordPartOf<GOMonitorArray> {
public:
    static constexpr int typeCode = 41;

    GOMonitorArray(const PRJTransfObjRecord& geometry, const KindRecord& record);
    GOMonitorArray(const GOMonitorArray& other) = default;
    ~GOMonitorArray() override = default;

    bool setFromRecord(const KindRecord& record);

    static const RecordPartRow row;
};

#endif
