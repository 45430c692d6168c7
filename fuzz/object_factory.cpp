// Feeds arbitrary bytes as a geometry record and a kind record block to the
// object factory, under the root and under the object it made: every record
// either builds an object of the model or is refused with a status code,
// without reading past the records, and the model stays deletable.
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/KindRecordBlock.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Project project(PRJGeometricModel::standardModel);
    PRJTransfObjRecord record;
    std::memcpy(record.data(), data, size < PRJTransfObjRecord::size ? size : PRJTransfObjRecord::size);
    KindRecordBlock block;
    if (size >= PRJTransfObjRecord::size + KindRecordBlock::size)
        block.assign(data + PRJTransfObjRecord::size, KindRecordBlock::size);
    const bool withBlock = size > PRJTransfObjRecord::size;

    qarserial root;
    project.getPRJGeometricModel()->getRootAssembly()->getSerial(root);
    PRJTransfObj* made = nullptr;
    const qarserial own = identitybytes::read(record.data()).serial;
    if (project.createObjectFromRecord(made, own, root, record, withBlock ? &block : nullptr) == 1 && made) {
        // A second object under the first, from the same bytes.
        PRJTransfObjRecord again;
        std::memcpy(again.data(), data, size < PRJTransfObjRecord::size ? size : PRJTransfObjRecord::size);
        again.clearSerial();
        qarserial parent;
        made->getSerial(parent);
        PRJTransfObj* inner = nullptr;
        project.createObjectFromRecord(inner, qarserial(0, 0, 0, 0), parent, again, withBlock ? &block : nullptr);
        PRJTransfObjRecord out;
        project.fillGeometryRecord(out, made);
        project.deleteObject(parent);
    }
    return 0;
}
