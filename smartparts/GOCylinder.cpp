#include "smartparts/GOCylinder.h"

const RecordPartRow GOCylinder::row{typeCode, 800, 0, {0}, {0}, 0};

GOCylinder::GOCylinder(const PRJTransfObjRecord& geometry, const KindRecord& record)
    : GORecordPartOf(row, geometry, record, {}) {}

bool GOCylinder::setFromRecord(const KindRecord& record) { return GORecordPart::setFromRecord(record, {}); }
