#ifndef QARCORE_SMARTPARTS_GOCOMPONENT_H
#define QARCORE_SMARTPARTS_GOCOMPONENT_H

#include <cstdint>
#include <memory>

#include "smartparts/GOGenericObject.h"
#include "smartparts/GORecordPart.h"
#include "smartparts/PCBComponentRecord.h"

class PRJMaterialP;
class PRJSourceP;
class PRJSurfaceP;
class PRJThermalP;
struct ReferenceIdentity;
namespace qardata {
class LocationDataSet;
class PCBComponentDataSet;
}  // namespace qardata

// A component, or a regular pattern of identical components, on one side
// of a printed circuit board. The board holds it as a member, tells it how
// the board treats component power, and asks it for its power and footprint.
// The component is modelled in one of three ways: applied over the board
// (no geometry; the board takes its power), as a discrete footprint (a thin
// source on the board's surface) or as a solid block with a material and
// junction-to-surface resistances.
//
// Every user parameter lives in the component's exchange record, which it
// keeps whole. The component keeps itself seated flat on its board: after
// any placement its relative transform is a pure translation and its
// position fields say where it sits.
class GOComponent : public GOGenericObject {
public:
    static constexpr int typeCode = 40;
    using Record = PCBComponentRecord;

    GOComponent();
    // The serial (stored order; a null one is replaced by a new serial).
    explicit GOComponent(const qarserial& storedSerial);
    // The serial and name of an exchange identity: how a board makes a
    // component from a record.
    explicit GOComponent(const ReferenceIdentity& identity);
    explicit GOComponent(const PRJTransfObjRecord& geometry);
    GOComponent(const Record& record, PRJProperty* material);
    GOComponent(const PRJTransfObjRecord& geometry, const Record& record, PRJProperty* material);
    // The project's record factory hands the kind record in its largest
    // form; the component takes its front 192 bytes.
    GOComponent(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* material);
    // The record and the valid flag; the board's settings, the owned
    // attributes and the rotation start afresh.
    GOComponent(const GOComponent& other);
    GOComponent& operator=(const GOComponent& other);
    ~GOComponent() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool hasVolume() const override;
    // Only about the board's normal.
    bool isAxisAllowed(int globalAxis) const override;
    void resetTransform() override;
    void scale(double sx, double sy, double sz) override;
    void rotateAboutAxis(const CGVector& axis, const CGVector& point, double degrees) override;
    void rotate(char axis, double degrees) override;
    void translate(const CGVector& by) override;
    void translate(double dx, double dy, double dz) override;
    void mirror(const CGVector& normal, const CGVector& point) override;
    void transform(const CGTransform& by) override;
    bool canResize() const override { return true; }
    // Material (at level "component", whatever the face) and radiation.
    bool acceptsAttachmentKind(int kind, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int kind, int face) override;
    PRJProperty* getAttribute(int kind, int face) const override;
    int getAttributeState(int kind, int face) const override;
    // The local box through the cumulative transform, without expanding.
    QARDoubleBox getAngledGlobalBox() const override;
    // The pattern's extent when the component is valid and explicit (height
    // only for a solid block that keeps its power), else the empty box.
    QARDoubleBox getLocalBox() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // The total power; always true.
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    void buildAssembly(AssemblyConversion& result) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    // The size of the whole pattern in the component's frame.
    void applySize(const CGVector& extents) override;
    int expand() override;
    std::uint32_t countPrimitives() const override;
    // Clearing the primitives only deletes them; surface finishes and
    // thermal attributes of the component are not passed on to them.
    void releasePrimitiveThermals() override {}
    void applySurfaceFinish() override {}
    void applyThermal() override {}

    // ---- record exchange ----
    int setFromRecord(const Record& record, PRJProperty* material);
    int setFromRecord(const KindRecord& record, PRJMaterialP* material);
    // The stored record with the component's identity and its material's.
    const Record& getRecord();
    const Record& getStoredRecord() const { return record_; }
    PRJProperty* getMaterial() const;

    // ---- services for the board ----
    void placeOnBoard();
    // 1 when nothing changed; otherwise the result of revalidate.
    int setBoardDissipation(int mode, float percentage);
    float getTotalPower() const;
    float getFootprintArea() const;
    // The share of the component's power that the board takes on a side.
    float getBoardSidePower(int side) const;
    // The angle the component has been turned by about the board's normal,
    // kept below a full turn (a negative sum stays negative). It stands in
    // for the placeable object's rotation angle, which a seated component
    // never keeps.
    void addRotationAngle(double degrees);
    double getRotationAngle() const { return rotationAngle_; }
    int getBoardDissipationMode() const { return boardDissipationMode_; }
    float getDissipationPercentage() const { return dissipationPercentage_; }

    // ---- data ----
    int getSideOfBoard() const;
    int getNumberInX0() const;
    int getNumberInY0() const;
    float getLengthX0() const;
    float getWidthY0() const;
    float getHeightZ0() const;
    float getPowerPerPackage() const;
    bool isModelledExplicitly() const;
    bool isSolidComponent() const;
    bool isLumped() const;
    bool isDeActive() const { return isDeactivated() == 1; }
    // The pattern's extents in double precision.
    double getPatternExtentX() const;
    double getPatternExtentY() const;

    int revalidate();

    // ---- expansion steps ----
    int buildBlock(const CGVector& origin, const CGVector& size);
    PRJThermalP* makeComponentThermal();
    PRJSourceP* makeDiscreteSource();
    PRJSurfaceP* makeJunctionBoardSurface();
    PRJSurfaceP* makeJunctionCaseSurface();
    PRJSurfaceP* makeJunctionXSidesSurface();
    PRJSurfaceP* makeJunctionYSidesSurface();
    void discardAssemblyDescription(AssemblyConversion& result);
    PRJSurfaceP* getJunctionSurface(int which) const { return surfaces_[which].get(); }
    PRJSourceP* getDiscreteSource() const { return source_.get(); }
    PRJThermalP* getComponentThermal() const { return thermal_.get(); }

    // ---- sheet steps ----
    static void hideUnusedProperties(qardata::LocationDataSet& sheet);
    void fillDataSet(qardata::PCBComponentDataSet& sheet);
    void applyDataSet(qardata::PCBComponentDataSet& newSheet, qardata::PCBComponentDataSet& oldSheet,
                      qardata::DataChangeRecord& changes);

    // The junction surfaces, in the order they are made and attached.
    enum Surface { BoardSurface = 0, CaseSurface, XSidesSurface, YSidesSurface, SurfaceCount };

private:
    void setUp();
    void seat();
    void attachMaterial(PRJProperty* material) override;
    // True for a solid block that keeps its power (board mode 1).
    bool isSolidBlock() const;
    std::uint64_t packageCount() const;
    PRJSurfaceP* makeSurface(Surface which, const char* name, float fluid, float solid);
    PRJSurfaceP* makeJunctionSurface(Surface which);
    // The rules that fail, in table order; stops at the first when asked.
    int collectProblems(std::vector<std::uint32_t>* problems) const;

    Record record_;
    std::int32_t boardDissipationMode_ = 1;
    float dissipationPercentage_ = 0.0f;
    std::unique_ptr<PRJSurfaceP> surfaces_[SurfaceCount];
    std::unique_ptr<PRJSourceP> source_;
    std::unique_ptr<PRJThermalP> thermal_;
    double rotationAngle_ = 0.0;
};

#endif
