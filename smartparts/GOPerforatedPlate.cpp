#include "smartparts/GOPerforatedPlate.h"

const RecordPartRow GOPerforatedPlate::row{typeCode, 800, 0, {0}, {0}, 0, grouplinks::coldAisle | grouplinks::coldAisleSub};

GOPerforatedPlate::GOPerforatedPlate(const PRJTransfObjRecord& geometry, const KindRecord& record)
    : GORecordPartOf(row, geometry, record, {}) {}

bool GOPerforatedPlate::setFromRecord(const KindRecord& record) { return GORecordPart::setFromRecord(record, {}); }
