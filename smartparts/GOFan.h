#ifndef QARCORE_SMARTPARTS_GOFAN_H
#define QARCORE_SMARTPARTS_GOFAN_H

#include <memory>

#include "smartparts/GORecordPart.h"

class PRJFanP;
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
    // The copy has a copy of the fan attribute.
    GOFan(const GOFan& other);
    ~GOFan() override;

    bool setFromRecord(const KindRecord& record, PRJTransientP* transient, PRJMaterialP* housing, PRJMaterialP* hub);
    // Without a transient: the fan keeps none.
    bool setFromRecord(const KindRecord& record, PRJMaterialP* housing, PRJMaterialP* hub);
    PRJMaterialP* getHousing() const;
    PRJMaterialP* getHub() const;
    PRJTransientP* getTransient() const;
    // The fan's own attribute with its fan curve; null when it has none.
    // The fan owns it.
    PRJFanP* getFanAttribute() const { return fan_.get(); }
    // Takes the attribute over (null removes the held one).
    void setFanAttribute(PRJFanP* attribute);

    static const RecordPartRow row;

private:
    std::unique_ptr<PRJFanP> fan_;
};

#endif
