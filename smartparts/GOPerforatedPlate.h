#ifndef QARCORE_SMARTPARTS_GOPERFORATEDPLATE_H
#define QARCORE_SMARTPARTS_GOPERFORATEDPLATE_H

#include <cstdint>
#include <memory>

#include "core/RecordBuffer.h"
#include "smartparts/GOGenericObject.h"
#include "smartparts/GORecordPart.h"
#include "smartparts/GroupLinks.h"

class PRJEMVentP;
class PRJResistanceP;
class PRJSourceP;
namespace qardata {
class GroupAttachmentDataSet;
class LocationDataSet;
class PerforatedPlateDataSet;
} // namespace qardata

using PerforatedPlateRecord = RecordBuffer<136>;

// The coefficients of the transitional range of a plate's loss
// coefficient for one free-area ratio.
struct PerforatedPlateLossCoefficients {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

// A perforated plate, typically a floor tile in front of a cold aisle: a
// flat rectangle with a thickness, pierced by holes of one shape (square,
// round or hexagonal) on a rectangular pitch. The plate's whole data stand
// in its record. It expands into one thin resistance primitive whose
// resistance it derives from the perforation (with a loss-coefficient
// curve over the Reynolds number for the automatic model) and, when flow
// straightening is on, a source primitive of the same shape that holds the
// in-plane velocities at zero. It may belong to a cold aisle and a
// cold-aisle sub-group.
class GOPerforatedPlate : public GroupLinks<GOGenericObject> {
public:
    static constexpr int typeCode = 34;
    enum Problem : std::uint32_t { BadSizeX = 2, BadSizeY = 3, BadFreeAreaRatio = 4 };
    // Record offsets.
    enum Field : std::size_t {
        SizeX = 52, SizeY = 56, Thickness = 60, HoleType = 68, HoleSize = 72, Coverage = 76, PitchX = 80,
        PitchY = 84, FreeAreaRatio = 88, ResistanceModel = 96, LossBasis = 104, LossCoefficient = 108,
        LengthScale = 112, ACoefficient = 116, BCoefficient = 120, PowerIndex = 124, StraightenFlow = 128,
        SourceSide = 132
    };
    enum HoleShape : std::uint32_t { Square = 0, Round = 1, Hexagonal = 2 };

    // A zero record: not valid.
    GOPerforatedPlate();
    explicit GOPerforatedPlate(const qarserial& storedSerial);
    explicit GOPerforatedPlate(const PRJTransfObjRecord& geometry);
    // The record kept as given.
    explicit GOPerforatedPlate(const PerforatedPlateRecord& record);
    // The factory's form: in the calculate case the kept record takes the
    // ratio calculated from the holes.
    GOPerforatedPlate(const PRJTransfObjRecord& geometry, const PerforatedPlateRecord& record);
    GOPerforatedPlate(const PRJTransfObjRecord& geometry, const KindRecord& kind);
    GOPerforatedPlate(const GOPerforatedPlate& other);
    GOPerforatedPlate& operator=(const GOPerforatedPlate&) = delete;
    ~GOPerforatedPlate() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return true; }
    // A plate has no material.
    PRJProperty* getAttribute(int kind, int level) const override;
    QARDoubleBox getLocalBox() const override;
    // A cold aisle and a cold-aisle sub-group, never a hot one; the
    // resistance keeps their identities.
    unsigned linkedGroupKinds() const override { return grouplinks::coldAisle | grouplinks::coldAisleSub; }
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    void clearPrimitives() override;
    void applySize(const CGVector& extents) override;
    int expand() override;
    std::uint32_t countPrimitives() const override;

    PerforatedPlateRecord& getRecord(PerforatedPlateRecord& record) const;
    // Returns 1 when the plate is valid afterwards, else 0.
    int setFromRecord(const PerforatedPlateRecord& record);
    int setFromRecord(const KindRecord& kind);
    std::uint32_t checkValidity();

    // The figures of the perforation, in single precision.
    float getHoleArea() const;
    float getHolePerimeter() const;
    float calculateFreeAreaRatio() const;
    // In MHz.
    float getHoleFrequency() const;
    // Coverage "calculate" with the automatic resistance model.
    bool isCalculateCase() const;
    // The ratio rule of the checks: a calculated ratio not above 1, and for
    // a plate with a face a ratio that gives the resistance numbers only.
    bool isFreeAreaRatioUsable() const;

    // The loss coefficient against the Reynolds number for a free-area
    // ratio, and its three ranges.
    static float getLossCoefficient(float reynolds, float ratio);
    static float getLaminarLossCoefficient(float reynolds, float ratio);
    static float getTransitionalLossCoefficient(float reynolds, float ratio);
    static float getTurbulentLossCoefficient(float ratio);
    static PerforatedPlateLossCoefficients interpolateLossTable(float ratio);

    const PerforatedPlateRecord& getStoredRecord() const { return record_; }
    PRJEMVentP* getVentAttribute() const { return vent_.get(); }
    PRJResistanceP* getResistanceAttribute() const { return resistance_.get(); }
    PRJSourceP* getSourceAttribute() const { return source_.get(); }

    static PerforatedPlateRecord frontOf(const KindRecord& kind);

private:
    // What the resistance takes from the plate: the ratio in use and the
    // direction block of the case.
    struct ResistanceCase {
        float ratio = 0.0f;
        float lengthScale = 0.0f;
        float a = 0.0f;
        float b = 0.0f;
        float index = 0.0f;
        std::uint32_t modelType = 0;
    };
    ResistanceCase resistanceCase() const;
    // Whether the case gives the resistance numbers only (and, for the
    // curve, a positive ratio).
    bool isResistanceUsable() const;
    void declareKinds();
    void refreshVent();
    void groupLinkChanged(grouplinks::Kind kind, Interface::IEntity* group) override;
    void shape(PRJTransfObj& primitive) const;
    void buildResistance(PRJTransfObj& primitive);
    void buildSource(PRJTransfObj& primitive);
    void rebuildLossCurve(float ratio);
    void applyPlateSheet(qardata::PerforatedPlateDataSet& edited, qardata::PerforatedPlateDataSet& previous,
                         qardata::DataChangeRecord& record);
    void applyGroupChanges(qardata::GroupAttachmentDataSet& edited, qardata::GroupAttachmentDataSet& previous,
                           qardata::DataChangeRecord& record);
    void fillGroups(qardata::GroupAttachmentDataSet& groups) const;
    float field(Field f) const { return record_.getFloat(f); }
    std::uint32_t code(Field f) const { return record_.getUInt32(f); }

    PerforatedPlateRecord record_;
    std::unique_ptr<PRJEMVentP> vent_;
    std::unique_ptr<PRJResistanceP> resistance_;
    std::unique_ptr<PRJSourceP> source_;
};

#endif
