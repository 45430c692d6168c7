#include "smartparts/GOMonitorArray.h"

const RecordPartRow GOMonitorArray::row{typeCode, 800, 0, {0}, {0}, 0};

GOMonitorArray::GOMonitorArray(const PRJTransfObjRecord& geometry, const KindRecord& record)
    : GORecordPartOf(row, geometry, record, {}) {}

bool GOMonitorArray::setFromRecord(const KindRecord& record) { return GORecordPart::setFromRecord(record, {}); }
