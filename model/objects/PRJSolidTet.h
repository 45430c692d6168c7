#ifndef QARCORE_MODEL_OBJECTS_PRJSOLIDTET_H
#define QARCORE_MODEL_OBJECTS_PRJSOLIDTET_H

#include "model/objects/FacedSolid.h"
#include "model/objects/PRJTet.h"

namespace qardata {
class AttachmentDataSet;
}

// What the solid and the inverted tetrahedron share as solids of the
// model: the attachment protocol with their face tables, the two stored
// values, a cached material look-up, the faces of the object sheet and the
// switching times of their thermal attribute. The type code, kept by the
// tetrahedron base, selects the shape.
class PRJSolidTetrahedron : public FacedSolid<PRJTet> {
public:
    PRJSolidTetrahedron(const PRJSolidTetrahedron& other);
    PRJSolidTetrahedron& operator=(const PRJSolidTetrahedron& other);
    ~PRJSolidTetrahedron() override;

    // The base's reset, and the material cache with it.
    void resetCachedBox() override;
    std::ostream& dump(std::ostream& out) const override;
    // An object sheet shows the solid's faces and no collapse choice.
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // The thermal attribute's switching times, then the base's report.
    void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) override;

    void setFirstValue(float value) override { firstValue = value; }
    float getFirstValue() const override { return firstValue; }
    void setSecondValue(float value) override { secondValue = value; }
    float getSecondValue() const override { return secondValue; }
    // The material at "object" (local, else inherited), kept until the
    // cached box is reset or the material changes.
    PRJProperty* getMaterial() const override;

protected:
    // Each constructor of a concrete solid names its type.
    PRJSolidTetrahedron(int type);
    PRJSolidTetrahedron(int type, const qarserial& serial);
    PRJSolidTetrahedron(int type, const PRJTransfObjRecord& record);
    PRJSolidTetrahedron(int type, const qarserial& serial, const CGVector& position, const CGVector& size);

    void materialChanged() override { materialCache = nullptr; }
    // The face validity that the solid's shape gives the attachment sheet.
    virtual void shapeFaceSheet(qardata::AttachmentDataSet& sheet) const = 0;

private:
    void declareKinds();
    void adjustSheet(qardata::DataSet* dataSet) const;

    float firstValue = 0.0f;
    float secondValue = 0.0f;
    mutable PRJProperty* materialCache = nullptr;
};

// The solid tetrahedron (type 7): the corner x + y + z <= 1 of its box,
// with three right-angled faces on the low faces and the sloping face. It
// has no high faces: indices 1, 3 and 5 all name the one level "Null".
class PRJSolidTet : public PRJSolidTetrahedron {
public:
    static constexpr int typeCode = solidTetType;

    PRJSolidTet();
    explicit PRJSolidTet(const qarserial& serial);
    // The type is 7 whatever the record's type word holds.
    explicit PRJSolidTet(const PRJTransfObjRecord& record);
    PRJSolidTet(const qarserial& serial, const CGVector& position, const CGVector& size);
    PRJSolidTet(const PRJSolidTet& other) = default;
    PRJSolidTet& operator=(const PRJSolidTet& other);
    ~PRJSolidTet() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    SolidFaceAttachments::FaceLevels faceLevels() const override;
    static const char* faceLevelName(int face);

protected:
    bool takesFaceKindsAt(int face) const override { return face != 1 && face != 3 && face != 5; }
    void shapeFaceSheet(qardata::AttachmentDataSet& sheet) const override;
};

// The inverted tetrahedron (type 8): its box without the corner at
// (1, 1, 1), x + y + z <= 2. It keeps all six box faces, the high ones cut
// by the slope, and adds the sloping face.
class PRJSolidInvertedTet : public PRJSolidTetrahedron {
public:
    static constexpr int typeCode = invertedTetType;

    PRJSolidInvertedTet();
    explicit PRJSolidInvertedTet(const qarserial& serial);
    // The type is 8 whatever the record's type word holds.
    explicit PRJSolidInvertedTet(const PRJTransfObjRecord& record);
    PRJSolidInvertedTet(const qarserial& serial, const CGVector& position, const CGVector& size);
    PRJSolidInvertedTet(const PRJSolidInvertedTet& other) = default;
    PRJSolidInvertedTet& operator=(const PRJSolidInvertedTet& other);
    ~PRJSolidInvertedTet() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    SolidFaceAttachments::FaceLevels faceLevels() const override;
    static const char* faceLevelName(int face);

protected:
    bool takesFaceKindsAt(int) const override { return true; }
    void shapeFaceSheet(qardata::AttachmentDataSet& sheet) const override;
};

#endif
