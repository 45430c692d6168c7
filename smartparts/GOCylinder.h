#ifndef QARCORE_SMARTPARTS_GOCYLINDER_H
#define QARCORE_SMARTPARTS_GOCYLINDER_H

#include "smartparts/GORecordPart.h"

// A cylinder built of cuboid slices around its axis.
// The part keeps its data as its 800-byte kind record.
class GOCylinder : public GORecordPartOf<GOCylinder> {
public:
    static constexpr int typeCode = 22;

    GOCylinder(const PRJTransfObjRecord& geometry, const KindRecord& record);
    GOCylinder(const GOCylinder& other) = default;
    ~GOCylinder() override = default;

    bool setFromRecord(const KindRecord& record);
    // The cylinder's own box: asking for it builds nothing.
    QARDoubleBox getAngledGlobalBox() const override { return PRJComposite::getAngledGlobalBox(); }
    QARDoubleBox getLocalBox() const override { return PRJComposite::getLocalBox(); }

    static const RecordPartRow row;
};

#endif
