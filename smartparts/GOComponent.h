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
    // A copy starts again from no rotation of its own.
    GOComponent(const GOComponent& other) : GORecordPartOf(other) {}
    ~GOComponent() override = default;

    bool setFromRecord(const KindRecord& record, PRJMaterialP* package);
    PRJMaterialP* getPackage() const;

    // The angle the component has been turned by about the board's normal,
    // kept below a full turn (a negative sum stays negative).
    void addRotationAngle(double degrees);
    double getRotationAngle() const { return rotationAngle_; }

    static const RecordPartRow row;

private:
    double rotationAngle_ = 0.0;
};

#endif
