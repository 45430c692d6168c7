#ifndef QARCORE_SMARTPARTS_GOTEC_H
#define QARCORE_SMARTPARTS_GOTEC_H

#include "smartparts/GORecordPart.h"

class PRJMaterialP;

// A thermo-electric cooler: its plates and their material.
// The part keeps its data as its 256-byte kind record.
class GOTEC : public GORecordPartOf<GOTEC> {
public:
    static constexpr int typeCode = 76;

    // The data follows with setFromRecord.
    explicit GOTEC(const PRJTransfObjRecord& geometry);
    GOTEC(const GOTEC& other) = default;
    ~GOTEC() override = default;

    bool setFromRecord(const KindRecord& record, PRJMaterialP* plates);
    PRJMaterialP* getPlates() const;

    static const RecordPartRow row;
};

#endif
