#ifndef QARCORE_SMARTPARTS_GOSLOPINGPLATE_H
#define QARCORE_SMARTPARTS_GOSLOPINGPLATE_H

#include <cstddef>
#include <cstdint>

#include "core/RecordBuffer.h"
#include "smartparts/GOGenericObject.h"
#include "smartparts/GORecordPart.h"

class PRJGridConstraintP;

// The sloping plate's plain exchange record: the serial at 0, the name at
// 16 (40 bytes, terminated), the data as floats and words from byte 56 on.
using SlopingPlateRecord = RecordBuffer<100>;

// The data of a sloping plate, as its record carries it.
struct GOSlopingPlateData {
    double widthX0 = 1.0;
    double lengthY0 = 1.0;
    double angle = 45.0;
    double thicknessZ0 = 0.0;
    std::uint32_t lengthUnit = 0;
    std::uint32_t angleUnit = 0;
    // Carried by the record, copies and assignment; nothing reads it.
    std::uint32_t carriedWord = 1;
    // 0 thick, 1 thin.
    std::uint32_t modelingLevel = 1;
    double opposite = 0.7071067811865476;
    double adjacent = 0.7071067811865476;
    // 0 length and angle are given, 1 the two sides.
    std::uint32_t defineUsing = 0;
};

// A plate of width widthX0 along x that rises at an angle from the part's y
// axis towards z. A thin plate is one sloping-plate primitive; a thick one a
// staircase of right prisms and cuboids, whose inner prisms carry two grid
// constraints that the part makes from the size of its steps.
class GOSlopingPlate : public GOGenericObject {
public:
    static constexpr int typeCode = 25;
    enum Problem : std::uint32_t { BadWidth = 1, BadLength = 2, BadAngle = 3, BadThickness = 5 };
    enum Level : std::uint32_t { Thick = 0, Thin = 1 };

    GOSlopingPlate();
    explicit GOSlopingPlate(const qarserial& storedSerial);
    explicit GOSlopingPlate(const PRJTransfObjRecord& geometry);
    // Data from bytes 56 to 99; identity and name are not read.
    explicit GOSlopingPlate(const SlopingPlateRecord& record);
    GOSlopingPlate(const PRJTransfObjRecord& geometry, const SlopingPlateRecord& record);
    // The kind record as the host hands it over: the plate's record is its
    // front.
    GOSlopingPlate(const PRJTransfObjRecord& geometry, const KindRecord& record);
    GOSlopingPlate(const GOSlopingPlate& other);
    // The target keeps its own grid constraints.
    GOSlopingPlate& operator=(const GOSlopingPlate& other);
    ~GOSlopingPlate() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool hasVolume() const override { return true; }
    bool canBuildAssembly() const override { return data.modelingLevel == Thick; }
    bool canResize() const override { return true; }
    bool acceptsAttachmentKind(int kind, int face) const override;
    QARDoubleBox getLocalBox() const override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    void applySize(const CGVector& extents) override;
    int expand() override;
    // The current number of pieces of a valid part, without expanding.
    std::uint32_t countPrimitives() const override;
    void applySurfaceFinish() override;
    void applySurfaceExchange() override;
    void applyRadiation() override;
    void applyThermal() override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // Copies of a thick plate's pieces, with copies of its two grid
    // constraints (entries 0 and 1) and of each distinct power share.
    void buildAssembly(AssemblyConversion& result) override;
    // With the plate not realised, its bottom and top faces stand for it.
    void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) override;
    // The part's frame turned about x by the slope angle.
    CGTransform getLocalAxisTransform() const override;
    bool gridSpaceFlag() const override { return false; }
    PRJGridConstraintP* getGridConstraintOverride(int direction, int analysisMask) const override;

    // The global boxes of a valid thick plate's bottom and top faces; the
    // empty box carried into the global frame for any other plate.
    QARDoubleBox getBottomFaceBox() const;
    QARDoubleBox getTopFaceBox() const;

    // 1 when the part is valid afterwards; fewer bytes than the record's
    // are refused (0) and change nothing.
    int setFromRecord(const SlopingPlateRecord& record);
    int setFromRecord(const unsigned char* bytes, std::size_t length);
    bool setFromRecord(const KindRecord& record);
    SlopingPlateRecord& getRecord(SlopingPlateRecord& record) const;
    KindRecord& getRecord(KindRecord& record) const;

    // Recomputes the sides from length and angle, or length and angle from
    // the sides, as defineUsing says.
    void deriveValues();
    // Sets the valid flag from the data and answers it.
    std::uint32_t validate();
    const GOSlopingPlateData& plateData() const { return data; }

    PRJGridConstraintP* getGridConstraintY() const { return gridConstraintY; }
    PRJGridConstraintP* getGridConstraintZ() const { return gridConstraintZ; }

private:
    void applyFaceKind(int kind);
    void makeGridConstraints(double stepWidth, double stepHeight);
    void deleteGridConstraints();

    GOSlopingPlateData data;
    PRJGridConstraintP* gridConstraintY = nullptr;
    PRJGridConstraintP* gridConstraintZ = nullptr;
};

#endif
