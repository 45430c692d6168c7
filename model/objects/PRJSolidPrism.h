#ifndef QARCORE_MODEL_OBJECTS_PRJSOLIDPRISM_H
#define QARCORE_MODEL_OBJECTS_PRJSOLIDPRISM_H

#include "model/objects/FacedSolid.h"
#include "model/objects/PRJPrism.h"

// The solid right triangular prism (type 2): five faces, x = 0, y = 0, the
// two ends and the sloping face, which stands where a cuboid has its +x and
// +y faces. Face index 1 and 7 both name the sloping face; index 3 names a
// face of its own, "Null", that no other index reaches.
class PRJSolidPrism : public FacedSolid<PRJPrism> {
public:
    static constexpr int typeCode = 2;

    PRJSolidPrism();
    explicit PRJSolidPrism(const qarserial& serial);
    explicit PRJSolidPrism(const PRJTransfObjRecord& record);
    PRJSolidPrism(const qarserial& serial, const CGVector& position, const CGVector& size);
    PRJSolidPrism(const PRJSolidPrism& other);
    PRJSolidPrism& operator=(const PRJSolidPrism& other) = default;
    ~PRJSolidPrism() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    PRJProperty* getAttributeForGlobalFace(int code, int globalFace) const override;
    // Null without a grid that is a project grid.
    void makeCellIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                          GeomGridInterface* grid) const override;
    void makeSlopeIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                           GeomGridInterface* grid) const override;
    // An object sheet shows the prism's faces and no collapse choice.
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // The thermal attribute's switching times, then the base's report.
    void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) override;

    SolidFaceAttachments::FaceLevels faceLevels() const override;
    static const char* faceLevelName(int face);

protected:
    bool takesFaceKindsAt(int face) const override { return face != 1 && face != 3; }

private:
    void declareKinds();
};

#endif
