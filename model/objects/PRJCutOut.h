#ifndef QARCORE_MODEL_OBJECTS_PRJCUTOUT_H
#define QARCORE_MODEL_OBJECTS_PRJCUTOUT_H

#include "model/objects/PRJCuboid.h"

#include <cstddef>
#include <string>

// A box that bounds a part of the solution domain and says how each of its
// six faces behaves as a boundary: open, a symmetry plane, or a third state
// without a keyword. Ambient attributes hang on its faces, one per face or
// one for all faces at once.
class PRJCutOut : public PRJCuboid {
public:
    // Face boundary states.
    enum Boundary { Open = 0, Symmetry = 1, State2 = 2 };

    // The plain exchange record of a cut-out: the serial in bytes 0 to 15,
    // the position as three floats at 56 and the size as three floats at 68.
    static constexpr std::size_t plainRecordSize = 80;

    PRJCutOut();
    explicit PRJCutOut(const qarserial& serial);
    explicit PRJCutOut(const PRJTransfObjRecord& record);
    PRJCutOut(const qarserial& serial, const CGVector& position, const CGVector& size);
    // Fields beyond `length` read as 0.
    PRJCutOut(const unsigned char* plainRecord, std::size_t length);
    PRJCutOut(const PRJCutOut& other);
    PRJCutOut& operator=(const PRJCutOut& other);
    ~PRJCutOut() override;

    void setFromRecord(const unsigned char* plainRecord, std::size_t length);

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override;
    bool acceptsAttachmentKind(int kind, int level) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int kind, int face) override;
    PRJProperty* getAttribute(int kind, int face) const override;
    int getAttributeState(int kind, int face) const override;
    PRJProperty* getAttributeForGlobalFace(int kind, int globalFace) const override;
    std::ostream& dump(std::ostream& out) const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;

    virtual void setFaceOpen(const int& face);
    virtual void setFaceSymmetry(const int& face);
    virtual void setFaceState2(const int& face);
    virtual int getFaceBoundary(const int& face) const;
    virtual int getGlobalFaceBoundary(const int& globalFace) const;

    // The ambient work without the type test.
    void attachAmbient(PRJProperty* ambient, int face);
    void detachAmbient(int face);
    PRJProperty* findAmbient(int face) const;
    int findAmbientState(int face) const;

    // The level name of a face: "AllFaces", "XHigh" ... "ZLow"; empty for
    // any other code.
    static std::string faceLevel(int face);

protected:
    static const std::string& ambientKind();
    void setFace(int face, int state);
    static int faceIndex(int face) { return (face >= 0 && face <= 6) ? face : 0; }
    void readPlacement(const unsigned char* plainRecord, std::size_t length);

    std::int32_t faceBoundary[7] = {0, 0, 0, 0, 0, 0, 0};
};

#endif
