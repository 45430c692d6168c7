#ifndef QARCORE_SMARTPARTS_GOFAN_H
#define QARCORE_SMARTPARTS_GOFAN_H

#include <cstdint>
#include <memory>

#include "model/attributes/PRJFanP.h"
#include "smartparts/GORecordPart.h"

class PRJMaterialP;
class PRJResistanceP;
class PRJSourceP;
class PRJTransientP;
namespace qardata {
class FanDataSet;
}

// The plain exchange record of a fan (376 bytes), shared with its fan
// attribute: the fan owns its identity, its sizes, model and location and
// the identities of its two materials; every other byte is the attribute's.
class FanRecord : public PRJFanP::Record {
public:
    enum Offset : std::size_t {
        Identity = 0,
        Name = 16,
        LengthUnit = 56,
        FanType = 60,
        HubDiameter = 64,
        OuterDiameter = 72,
        FanDepth = 80,
        FanModel = 88,
        PrimitiveLocation = 180,
        BaseMaterial = 212,
        HubMaterial = 264
    };
    static constexpr std::size_t nameSize = 40;
    static constexpr std::size_t materialNameSize = 36;

    FanRecord() = default;
    FanRecord(const PRJFanP::Record& record) : PRJFanP::Record(record) {}
};

// A fan: an axial fan (a disc with a hub) or a rectangular one, flat or,
// from its model on, three-dimensional with a cowl, a hub and a resistance
// sheet behind it. Its flow, power and curve are its fan attribute's, which
// it owns; a fan without one is never valid. It expands into the fan plane,
// the power source that heats the air by the fan's electrical power, and
// the parts of a three-dimensional model.
class GOFan : public GOGenericObject {
public:
    static constexpr int typeCode = 28;
    // The fan plane and the resistance sheet of the expansion.
    static constexpr int fanPrimitiveType = 61;

    // Models: 0 "simple2D", 1 "hub2D", 2 to 4 three-dimensional with 4, 8
    // and 12 facets, 5 and 6 with 8 and 12 facets and a square hub.
    enum Model : std::uint32_t { Simple2D = 0, Hub2D = 1, Facet4 = 2, Facet8 = 3, Facet12 = 4, Facet8Hub4 = 5,
                                 Facet12Hub4 = 6 };

    GOFan();
    explicit GOFan(const qarserial& storedSerial);
    // The constructors given a geometry record take from it what every
    // object takes (identity, state words, the placement transform at bytes
    // 192 to 295, status) and the fan's rotation (axis at 324, angle at 328,
    // its unit at 336). They do not read the position and size fields
    // (bytes 88 and 112): a fan built from a record whose place is given
    // only there sits at the origin until Project::applyGeometryRecord
    // places it. The fan's sizes come from the fan record.
    explicit GOFan(const PRJTransfObjRecord& geometry);
    // Any material may be null.
    GOFan(const FanRecord& record, PRJMaterialP* base, PRJMaterialP* hub);
    GOFan(const PRJTransfObjRecord& geometry, const FanRecord& record, PRJMaterialP* base, PRJMaterialP* hub);
    GOFan(const PRJTransfObjRecord& geometry, const FanRecord& record, PRJTransientP* transient,
          PRJMaterialP* base, PRJMaterialP* hub);
    // The record factory's form: the fan record at the front of the buffer.
    GOFan(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJTransientP* transient,
          PRJMaterialP* base, PRJMaterialP* hub);
    // A copy of the fan attribute; not checked again.
    GOFan(const GOFan& other);
    GOFan& operator=(const GOFan& other);
    ~GOFan() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return true; }
    // setSize (the smart part's) and setSizeInGlobal take the absolute value
    // of each size: a negative size sizes the fan as its magnitude and never
    // mirrors it. A rectangular fan takes x and y as its two lengths; an
    // axial fan takes z as its depth and x as its outer diameter (y when x
    // is its outer diameter already). Sizes the fan cannot take are refused
    // and the former ones kept.
    void setSizeInGlobal(double sx, double sy, double sz, int mode) override;
    void setGlobalSize(double sx, double sy, double sz, int mode) override;
    bool resizeFaces(const double deltas[3], int axisA, int sideA, int axisB, int sideB) override;
    bool acceptsAttachmentKind(int kind, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int kind, int face) override;
    PRJProperty* getAttribute(int kind, int face) const override;
    int getAttributeState(int kind, int face) const override;
    QARDoubleBox getAngledGlobalBox() const override;
    QARDoubleBox getGlobalBoxCopy() const override;
    QARDoubleBox getLocalBox() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    void getGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const override;
    bool gridSpaceFlag() const override { return false; }
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    void getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const override;
    bool setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                   qardata::AttachmentPropertyGroup& oldProperty) override;
    PRJGridConstraintP* getGridConstraintOverride(int direction, int analysisMask) const override;
    void attachMaterial(PRJProperty* material) override;
    void detachMaterial() override;

    // Codes of the problems of an invalid fan (see validate).
    int checkData(std::vector<std::uint32_t>& problems) override;
    // The fan attribute fills a fan-curve sheet the fan made.
    void emptyHook(qardata::DataSet* dataSet) override;
    void clearPrimitives() override;
    // New sizes (absolute values); sizes that fail the check are not kept.
    void applySize(const CGVector& extents) override;
    int expand() override;
    // A fixed answer per model, without expanding.
    std::uint32_t countPrimitives() const override;
    void applyMaterial() override {}
    void applyThermal() override {}

    FanRecord& getRecord(FanRecord& record) const;
    KindRecord& getRecord(KindRecord& record) const;
    // Takes the record (and the materials, either may be null); the fan
    // attribute is made from it or updated and loses its transient. 1 when
    // the fan is then valid.
    int setFromRecord(const FanRecord& record, PRJMaterialP* base, PRJMaterialP* hub);
    int setFromRecord(const FanRecord& record, PRJTransientP* transient, PRJMaterialP* base, PRJMaterialP* hub);
    int setFromRecord(const KindRecord& record, PRJTransientP* transient, PRJMaterialP* base, PRJMaterialP* hub);

    // The fan curve, kept by the fan attribute; nothing without one.
    void addCurvePoint(float flow, float pressure);
    void addCurvePoints(const std::vector<PRJFanP::CurvePair>& points);
    void removeCurvePoint(float flow);
    void removeCurvePointAt(std::size_t index);
    void clearCurve();

    PRJMaterialP* getBaseMaterial() const;
    PRJMaterialP* getHubMaterial() const;
    PRJProperty* getResistance() const;
    void attachResistance(PRJProperty* resistance);
    void detachResistance();
    bool hasResistance() const { return getResistance() != nullptr; }
    void setTransient(PRJTransientP* transient);
    void clearTransient();

    // The fan's own attribute; null when it has none. The fan owns it.
    PRJFanP* getFanAttribute() const { return fanAttribute.get(); }
    // Takes the attribute over (null removes the held one).
    void setFanAttribute(PRJFanP* attribute);

    // An axial fan of model 0, or any rectangular fan.
    bool isSimpleFan() const;
    bool isRectangular() const { return fanAttribute && fanAttribute->getFanType() == 1; }
    // A rectangular fan whose plane is tilted.
    bool isRotatedRectangle() const;
    // Writes the speed-scaled power; true when the fan is on and working.
    bool getElectricalPower(float& power) const;
    // The side of the square whose area equals the hub disc of a square
    // hub; 0 without a hub.
    static double squareHubDiagonal(double hub, double outer);
    // The open area between the hub and the outer diameter.
    static double annulusArea(double hub, double outer);
    // 1 when the fan's data hold and it may expand.
    std::uint32_t validate();

    std::uint32_t getFanModel() const { return fanModel; }
    double getHubDiameter() const { return hubDiameter; }
    double getOuterDiameter() const { return outerDiameter; }
    double getFanDepth() const { return fanDepth; }
    std::uint32_t getConstructionLengthUnit() const { return constructionLengthUnit; }
    std::uint32_t getPrimitiveLocation() const { return primitiveLocation; }
    void setFanModel(std::uint32_t model) { fanModel = model; }
    void setDiameters(double hub, double outer)
    {
        hubDiameter = hub;
        outerDiameter = outer;
    }
    void setFanDepth(double depth) { fanDepth = depth; }
    void setPrimitiveLocation(std::uint32_t location) { primitiveLocation = location; }

    // The resistance the sheets of fans without one of their own get,
    // made on first use and shared by every fan of the process.
    static PRJResistanceP* sharedDefaultResistance();

private:
    // A model code outside the list is taken as the sheet shows it:
    // "3D4Facet".
    std::uint32_t effectiveModel() const { return fanModel <= Facet12Hub4 ? fanModel : Facet4; }
    void declareKinds();
    void takeFields(const FanRecord& record);
    void takeRecord(const FanRecord& record, PRJTransientP* transient, bool withTransient);
    void attachMaterials(PRJMaterialP* base, PRJMaterialP* hub);
    void copyFields(const GOFan& other);
    float powerValue() const;
    // The flat hub, and the cowl, hub and sheet of a three-dimensional fan.
    void buildFlatHub();
    void buildThreeDimensional();
    QARDoubleBox rotatedPrimitiveBox(bool& found) const;

    std::uint32_t fanModel = 0;
    double hubDiameter = 1.0;
    double outerDiameter = 2.0;
    double fanDepth = 1.0;
    std::uint32_t constructionLengthUnit = 0;
    std::uint32_t primitiveLocation = 0;
    std::unique_ptr<PRJFanP> fanAttribute;
    // The "FanPower" source of the latest expansion, which the fan made.
    PRJSourceP* powerSource = nullptr;
};

namespace testing {
// Forgets the hosts' remembered answers whether they handle resistances.
void resetFanResistanceAnswers();
} // namespace testing

#endif
