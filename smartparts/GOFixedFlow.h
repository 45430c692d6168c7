#ifndef QARCORE_SMARTPARTS_GOFIXEDFLOW_H
#define QARCORE_SMARTPARTS_GOFIXEDFLOW_H

#include "smartparts/GORecordPart.h"

class PRJAmbientP;

// A fixed-flow device: an opening that drives a given flow, with the ambient the flow comes from.
// The part keeps its data as its 800-byte kind record.
class GOFixedFlow : public GORecordPartOf<GOFixedFlow> {
public:
    static constexpr int typeCode = 30;

    GOFixedFlow(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJAmbientP* flowAmbient);
    GOFixedFlow(const GOFixedFlow& other) = default;
    ~GOFixedFlow() override = default;

    bool setFromRecord(const KindRecord& record, PRJAmbientP* flowAmbient);
    PRJAmbientP* getFlowAmbient() const;

    static const RecordPartRow row;
};

#endif
