#ifndef QARCORE_SMARTPARTS_GOHEATSINK_H
#define QARCORE_SMARTPARTS_GOHEATSINK_H

#include "smartparts/GORecordPart.h"

class PRJMaterialP;

// A heat sink: a base plate with fins or pins; its base and its fins each take a material.
// The part keeps its data as its 584-byte kind record.
class GOHeatSink : public GORecordPartOf<GOHeatSink> {
public:
    static constexpr int typeCode = 23;

    GOHeatSink(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* base, PRJMaterialP* fins);
    GOHeatSink(const GOHeatSink& other) = default;
    ~GOHeatSink() override = default;

    bool setFromRecord(const KindRecord& record, PRJMaterialP* base, PRJMaterialP* fins);
    PRJMaterialP* getBase() const;
    PRJMaterialP* getFins() const;

    static const RecordPartRow row;
};

#endif
