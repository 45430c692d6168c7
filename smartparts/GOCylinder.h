#ifndef QARCORE_SMARTPARTS_GOCYLINDER_H
#define QARCORE_SMARTPARTS_GOCYLINDER_H

#include <cstddef>
#include <cstdint>

#include "core/RecordBuffer.h"
#include "smartparts/GORecordPart.h"

namespace qardata {
class LocationDataSet;
}

// The cylinder's plain exchange record: the serial at 0, the name at 16
// (36 bytes, terminated), the data from byte 52 on.
using GOCylinderRecord = RecordBuffer<88>;

// The data of a cylinder, as its record carries it.
struct GOCylinderData {
    // How the corner radius of the approximation follows from the radius: 0
    // the same area, 1 the same perimeter, 2 the flat faces at the radius;
    // any other value gives a corner radius of 0.
    std::uint32_t sizingRule = 0;
    // Carried by the record and by copies; nothing reads it.
    std::uint32_t recordWord = 1;
    // 1: cuboids and triangular prisms (a polygon); 0: cuboids only.
    std::uint32_t usePrisms = 1;
    // The quarter circle is cut into modelingLevel + 1 equal steps.
    std::int32_t modelingLevel = 0;
    double radius = 1.0;
    // The length along the part's own z axis.
    double height = 1.0;
    std::uint32_t constructionLengthUnit = 0;
};

// A solid circular cylinder along its own z axis. The solver and the gridder
// know no curved solids, so it expands into a symmetric staircase of solid
// cuboids, optionally smoothed by triangular prisms into a regular polygon
// of 4(n + 1) sides, with the area, the perimeter or the enclosing square of
// the circle as the sizing rule chooses. Its box and its visit come from its
// data, without expanding.
class GOCylinder : public GOGenericObject {
public:
    static constexpr int typeCode = 22;
    // The highest modelling level: beyond it the quarter circle's steps no
    // longer give exactly one centre square, and the pieces grow without
    // bound.
    static constexpr std::int32_t maxModelingLevel = 397;
    // Problem codes of checkData.
    enum Problem : std::uint32_t { BadLevel = 1, BadRadius = 2, BadHeight = 3 };

    GOCylinder();
    explicit GOCylinder(const qarserial& storedSerial);
    explicit GOCylinder(const PRJTransfObjRecord& geometry);
    // Data from bytes 52 to 87; identity and name are not read.
    explicit GOCylinder(const GOCylinderRecord& record);
    GOCylinder(const PRJTransfObjRecord& geometry, const GOCylinderRecord& record);
    // The kind record as the host hands it over: the cylinder's record is
    // its front.
    GOCylinder(const PRJTransfObjRecord& geometry, const KindRecord& record);
    GOCylinder(const GOCylinder& other);
    GOCylinder& operator=(const GOCylinder& other);
    ~GOCylinder() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool hasVolume() const override { return true; }
    bool canBuildAssembly() const override { return true; }
    bool canResize() const override { return true; }
    // Material and thermal at any face; surface finish and radiation on the
    // whole part only.
    bool acceptsAttachmentKind(int kind, int face) const override;
    QARDoubleBox getAngledGlobalBox() const override;
    // -e to e in x and y, 0 to the height in z; empty when not valid.
    QARDoubleBox getLocalBox() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    void getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const override;
    bool setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                   qardata::AttachmentPropertyGroup& oldProperty) override;
    // Copies of the primitives with a copy of each distinct power share.
    void buildAssembly(AssemblyConversion& result) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    // The radius from the changed (or smaller) of the x and y extents, the
    // height from z; extents that would make the part invalid change nothing.
    void applySize(const CGVector& extents) override;
    int expand() override;
    // 5n + 1 with prisms, n + 1 without, 0 when not valid: an estimate, not
    // the count expand makes.
    std::uint32_t countPrimitives() const override;
    // The thermal attribute reaches the primitives only as power shares.
    void applyThermal() override {}

    // 1 when the new data are valid, else 0.
    int setFromRecord(const GOCylinderRecord& record);
    bool setFromRecord(const KindRecord& record);
    // The record handed in as bytes: fewer than the record's 88 bytes, or
    // none, are refused (0) and change nothing.
    int setFromRecord(const unsigned char* bytes, std::size_t length);
    GOCylinderRecord& getRecord(GOCylinderRecord& record) const;
    // A record of the data alone (zero serial, empty name), as the parts
    // that build cylinders inside themselves hand them over.
    static GOCylinderRecord recordOf(const GOCylinderData& data);
    KindRecord& getRecord(KindRecord& record) const;
    // Sets the valid flag from the data and answers it.
    std::uint32_t validate();
    // The corner radius r of the approximation for the angular step.
    double effectiveRadius(double step) const;
    const GOCylinderData& cylinderData() const { return data; }

    static void hideLocationItems(qardata::LocationDataSet& sheet);
    static void hideFaceAttachments(qardata::LocationDataSet& sheet);

protected:
    // Whether the data pass the checks, leaving the valid flag as it is.
    bool dataPassesChecks() const;
    // The angular step of the data's level.
    double angularStep() const;
    // The staircase point of step i (i = -1 gives the origin).
    void stepPoint(int i, double r, double step, double& s, double& c) const;

    GOCylinderData data;
};

#endif
