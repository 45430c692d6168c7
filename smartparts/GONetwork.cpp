#include "smartparts/GONetwork.h"

#include <vector>

#include "model/attributes/PRJMaterialP.h"

const RecordPartRow GONetwork::row{typeCode, dataBlockSize, 1, {196}, {2}, 0};

GONetwork::GONetwork(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* fill)
    : GORecordPartOf(row, geometry, record, {fill}) {}

bool GONetwork::setFromRecord(const KindRecord& record, PRJMaterialP* fill) {
    return GORecordPart::setFromRecord(record, {fill});
}

std::int32_t GONetwork::setFillMaterial(const KindRecord& record, PRJMaterialP* fill) {
    GORecordPart::setFromRecord(record, {fill});
    setExpanded(0);
    setValid(0);
    std::vector<std::uint32_t> problems(1, 0);
    if (checkData(problems) != 0) return 0;
    setValid(1);
    return 1;
}

PRJMaterialP* GONetwork::getFillMaterial() const { return static_cast<PRJMaterialP*>(getRecordAttribute(0)); }
