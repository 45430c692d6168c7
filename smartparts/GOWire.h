#ifndef QARCORE_SMARTPARTS_GOWIRE_H
#define QARCORE_SMARTPARTS_GOWIRE_H

#include "smartparts/GORecordPart.h"

class PRJCircuitP;

// A wire between two circuits; its wire points are its members.
// The part keeps its data as its 800-byte kind record.
class GOWire : public GORecordPartOf<GOWire> {
public:
    static constexpr int typeCode = 42;

    GOWire(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJCircuitP* first, PRJCircuitP* second);
    GOWire(const GOWire& other) = default;
    ~GOWire() override = default;

    bool setFromRecord(const KindRecord& record, PRJCircuitP* first, PRJCircuitP* second);
    PRJCircuitP* getFirst() const;
    PRJCircuitP* getSecond() const;

    static const RecordPartRow row;
};

#endif
