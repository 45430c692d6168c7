#ifndef QARCORE_SMARTPARTS_GONETWORK_H
#define QARCORE_SMARTPARTS_GONETWORK_H

#include "smartparts/GORecordPart.h"

class PRJMaterialP;

// A compact thermal network part: a block whose heat paths a network of
// nodes and links describes. Its data block of 256 bytes is its kind record
// from byte 0; the fill material at byte 196 is attached as the part's
// "fill" material.
class GONetwork : public GORecordPartOf<GONetwork> {
public:
    static constexpr int typeCode = 32;
    static constexpr std::size_t dataBlockSize = 256;

    GONetwork(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* fill);
    GONetwork(const GONetwork& other) = default;
    ~GONetwork() override = default;

    bool setFromRecord(const KindRecord& record, PRJMaterialP* fill);
    // Takes the record's data block and the fill material, marks the part
    // for rebuilding and checks its data: 1 (and valid) when the check finds
    // no problem, else 0.
    std::int32_t setFillMaterial(const KindRecord& record, PRJMaterialP* fill);
    PRJMaterialP* getFillMaterial() const;

    static const RecordPartRow row;
};

#endif
