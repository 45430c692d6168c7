#include "smartparts/GOSlopingPlate.h"

const RecordPartRow GOSlopingPlate::row{typeCode, 800, 0, {0}, {0}, 0};

GOSlopingPlate::GOSlopingPlate(const PRJTransfObjRecord& geometry, const KindRecord& record)
    : GORecordPartOf(row, geometry, record, {}) {}

bool GOSlopingPlate::setFromRecord(const KindRecord& record) { return GORecordPart::setFromRecord(record, {}); }
