#ifndef QARCORE_SMARTPARTS_GOPCB_H
#define QARCORE_SMARTPARTS_GOPCB_H

#include <cstdint>
#include <memory>

#include "smartparts/GOGenericObject.h"
#include "smartparts/PCBComponentRecord.h"
#include "smartparts/PCBRecord.h"

class GOComponent;
class PRJMaterialP;
class PRJPCBPrimitiveP;
class PRJSourceP;
namespace qardata {
class LocationDataSet;
class PCBConstructionData;
class PCBDataSet;
class PCBSummaryData;
}  // namespace qardata

// A printed circuit board: a rectangular board in the x-y plane of its own
// frame, with the compact components mounted on it as members. The board
// is described by its size, how it is modelled and two materials (a
// dielectric and a conductor, both the project's, attached under
// "material" at "dielectric" and "conductor"; a third at "emc" is only
// carried). The description lives in the board's exchange record, kept
// whole.
//
// On demand the board expands: a conducting board becomes a solid cuboid of
// a material mixed from the two (by volume, by mass or layer by layer), a
// non-conducting one a collapsed plate that carries the roughness and the
// component heights, and the power of the components smeared over a side
// becomes a planar source on that side. The mixed material, the plate's
// attribute and the two sources belong to the board and are refreshed in
// place by every expansion, so pointers to them stay good between
// expansions.
class GOPCB : public GOGenericObject {
public:
    static constexpr int typeCode = 24;
    using Record = PCBRecord;

    GOPCB();
    explicit GOPCB(const qarserial& storedSerial);
    explicit GOPCB(const PRJTransfObjRecord& geometry);
    // Each material may be null, which leaves its level empty.
    GOPCB(const Record& record, PRJMaterialP* dielectric, PRJMaterialP* conductor, PRJMaterialP* emc);
    GOPCB(const PRJTransfObjRecord& geometry, const Record& record, PRJMaterialP* dielectric,
          PRJMaterialP* conductor, PRJMaterialP* emc);
    // The record and the members; the owned attributes are made afresh by
    // the copy's first expansion. No validation: the copied flag stands.
    GOPCB(const GOPCB& other);
    // The base's assignment and the record; the owned attributes, the
    // selected layer and the invalid-edit mark stay this board's.
    GOPCB& operator=(const GOPCB& other);
    ~GOPCB() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool hasVolume() const override;
    bool canBuildAssembly() const override;
    bool canResize() const override { return true; }
    bool acceptsChildType(int type) const override;
    void cacheSingleBox() override;
    // Thermal and radiation, whatever the level.
    bool acceptsAttachmentKind(int kind, int level) const override;
    QARDoubleBox getAngledGlobalBox() const override;
    // The grown boxes of the primitives and then of the members.
    QARDoubleBox getAngledGlobalBoxCopy() const override;
    QARDoubleBox getLocalBox() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    bool getSingleBox(QARDoubleBox& box, int dimension) const override;
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    void getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const override;
    bool setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                   qardata::AttachmentPropertyGroup& oldProperty) override;
    void buildAssembly(AssemblyConversion& result) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    void clearPrimitives() override;
    // The requested overall size; the thickness is what remains below the
    // components' height. A size that fails validation is undone.
    void applySize(const CGVector& extents) override;
    bool addMember(PRJTransfObj* member) override;
    bool insertMember(PRJTransfObj* member) override;
    int expand() override;
    std::uint32_t countPrimitives() const override;
    // The board material is attached by the expansion itself.
    void applyMaterial() override {}
    // Also hands the board's radiation attribute to every member.
    void applyRadiation() override;

    // Each primitive accepts the visitor; the smeared sources only when
    // the component heights are key points.
    void acceptPrimitives(QARVisitor& visitor);

    // ---- record and members ----
    // The stored record with the board's identity and its materials'.
    const Record& getRecord();
    const Record& getStoredRecord() const { return record_; }
    int setFromRecord(const Record& record, PRJMaterialP* dielectric, PRJMaterialP* conductor, PRJMaterialP* emc);
    // Makes a component from the record (writing its identity back into
    // the caller's record) and adds it; the result of validate.
    int addComponentFromRecord(PCBComponentRecord& record, PRJMaterialP* material,
                               Interface::IEntity* blockCorrection);
    // 0 when no member has the serial (exchange order).
    int updateComponentFromRecord(const qarserial& serial, const PCBComponentRecord& record, PRJMaterialP* material);
    PRJMaterialP* getDielectricMaterial() const;
    PRJMaterialP* getConductorMaterial() const;
    PRJMaterialP* getEmcMaterial() const;
    PRJMaterialP* getBoardMaterial() const { return boardMaterial_.get(); }
    PRJPCBPrimitiveP* getPCBPrimitiveAttribute() const { return pcbPrimitive_.get(); }
    PRJSourceP* getSideSource(int side) const { return side == 0 ? topSource_.get() : bottomSource_.get(); }
    // Lets the host's file-reference handler re-resolve the board's file.
    int relocateFileReference();

    // ---- summaries (active components only) ----
    float getTotalComponentPower() const;
    float getComponentMeanHeight(int side) const;
    float getComponentCoverage(int side) const;
    float getInPlaneConductivity() const;
    float getNormalConductivity() const;
    float getLayeredInPlaneConductivity(float dielectric, float conductor) const;
    float getLayeredNormalConductivity(float dielectric, float conductor) const;

    // ---- data ----
    int getCompositionMode() const { return record_.getInt32(pcbrecord::compositionMode); }
    float getCompositionValue() const { return record_.getFloat(pcbrecord::compositionValue); }
    float getLengthX0() const { return record_.getFloat(pcbrecord::lengthX0); }
    float getWidthY0() const { return record_.getFloat(pcbrecord::widthY0); }
    float getThicknessZ0() const { return record_.getFloat(pcbrecord::thicknessZ0); }
    bool isConductingMode() const;
    std::uint32_t getCurrentLayer() const { return currentLayer_; }
    bool isLastDataInvalid() const { return lastDataInvalid_ != 0; }

    // ---- checks and expansion steps ----
    int validate();
    int makeBoardMaterial();
    void reapplyBoardMaterial();
    // The smeared power of the active components on a side.
    float getSmearedPower(int side) const;
    int updateComponentBoardSettings();

    // ---- sheet steps ----
    static void invalidateAttachmentProperties(qardata::LocationDataSet& sheet);
    void fillConstructionData(qardata::PCBConstructionData& data);
    void fillSummaryData(qardata::PCBSummaryData& data, AttributeNotifierInterface* notifier);
    bool getBoardMassLimits(double& low, double& high) const;

private:
    void setUp();
    void attachMaterials(PRJMaterialP* dielectric, PRJMaterialP* conductor, PRJMaterialP* emc);
    void tellComponent(GOComponent& component) const;
    void collectComponents(std::vector<GOComponent*>& out, bool activeOnly) const;
    // The sum of a figure over the active components on a side.
    float sumOverSide(int side, float (*each)(const GOComponent&)) const;
    void clearPrimitivesOnly();
    void addPrimitive(PRJTransfObj* primitive);
    PRJSourceP* refreshSideSource(int side, float power);
    bool makePCBPrimitiveAttribute();
    // The tests of validate; with a list every failed test is recorded and
    // nothing is reported, without one the first failure ends the tests.
    int runChecks(std::vector<std::uint32_t>* problems, bool report);
    void applyConstructionData(qardata::PCBConstructionData& next, qardata::PCBConstructionData& old,
                               qardata::DataChangeRecord& changes, bool& layersChanged);
    bool applyCompositionChange(qardata::PCBConstructionData& next, qardata::PCBConstructionData& old);

    Record record_;
    std::uint32_t currentLayer_ = 1;
    std::unique_ptr<PRJMaterialP> boardMaterial_;
    std::unique_ptr<PRJPCBPrimitiveP> pcbPrimitive_;
    std::unique_ptr<PRJSourceP> topSource_;
    std::unique_ptr<PRJSourceP> bottomSource_;
    std::uint8_t lastDataInvalid_ = 0;
};

#endif
