#ifndef QARCORE_SMARTPARTS_GOSQUAREDIFFUSER_H
#define QARCORE_SMARTPARTS_GOSQUAREDIFFUSER_H

#include "smartparts/GORecordPart.h"

class PRJAmbientP;

// A square ceiling diffuser with the ambient of its supply.
// The part keeps its data as its 800-byte kind record.
class GOSquareDiffuser : public GORecordPartOf<GOSquareDiffuser> {
public:
    static constexpr int typeCode = 31;

    GOSquareDiffuser(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJAmbientP* supplyAmbient);
    GOSquareDiffuser(const GOSquareDiffuser& other) = default;
    ~GOSquareDiffuser() override = default;

    bool setFromRecord(const KindRecord& record, PRJAmbientP* supplyAmbient);
    PRJAmbientP* getSupplyAmbient() const;

    static const RecordPartRow row;
};

#endif
