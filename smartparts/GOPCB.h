#ifndef QARCORE_SMARTPARTS_GOPCB_H
#define QARCORE_SMARTPARTS_GOPCB_H

#include "smartparts/GORecordPart.h"

class PRJMaterialP;

// A printed circuit board: its layer build-up, three materials and the components placed on it, which are its members.
// The part keeps its data as its 800-byte kind record.
class GOPCB : public GORecordPartOf<GOPCB> {
public:
    static constexpr int typeCode = 24;

    GOPCB(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* conductor, PRJMaterialP* dielectric, PRJMaterialP* board);
    GOPCB(const GOPCB& other) = default;
    ~GOPCB() override = default;

    bool setFromRecord(const KindRecord& record, PRJMaterialP* conductor, PRJMaterialP* dielectric, PRJMaterialP* board);
    PRJMaterialP* getConductor() const;
    PRJMaterialP* getDielectric() const;
    PRJMaterialP* getBoard() const;

    static const RecordPartRow row;
};

#endif
