#ifndef QARCORE_SMARTPARTS_GOFAN_H
#define QARCORE_SMARTPARTS_GOFAN_H

#include "smartparts/GORecordPart.h"

class PRJMaterialP;
class PRJTransientP;

// A fan: its housing and hub, the two materials they are made of, and the
// transient that varies its flow in time. The part keeps its data as its
// 340-byte kind record.
class GOFan : public GORecordPartOf<GOFan> {
public:
    static constexpr int typeCode = 28;

    // Any attribute may be null.
    GOFan(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJTransientP* transient,
          PRJMaterialP* housing, PRJMaterialP* hub);
    GOFan(const GOFan& other) = default;
    ~GOFan() override = default;

    bool setFromRecord(const KindRecord& record, PRJTransientP* transient, PRJMaterialP* housing, PRJMaterialP* hub);
    // Without a transient: the fan keeps none.
    bool setFromRecord(const KindRecord& record, PRJMaterialP* housing, PRJMaterialP* hub);
    PRJMaterialP* getHousing() const;
    PRJMaterialP* getHub() const;
    PRJTransientP* getTransient() const;

    static const RecordPartRow row;
};

#endif
