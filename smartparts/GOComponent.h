#ifndef QARCORE_SMARTPARTS_GOCOMPONENT_H
#define QARCORE_SMARTPARTS_GOCOMPONENT_H

#include "smartparts/GORecordPart.h"

class PRJMaterialP;

// A component placed on a printed circuit board, with its package material.
// The part keeps its data as its 192-byte kind record.
class GOComponent : public GORecordPartOf<GOComponent> {
public:
    static constexpr int typeCode = 40;

    GOComponent(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* package);
    GOComponent(const GOComponent& other) = default;
    ~GOComponent() override = default;

    bool setFromRecord(const KindRecord& record, PRJMaterialP* package);
    PRJMaterialP* getPackage() const;

    static const RecordPartRow row;
};

#endif
