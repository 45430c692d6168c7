#ifndef QARCORE_MODEL_OBJECTS_PRJREGIONCUBOID_H
#define QARCORE_MODEL_OBJECTS_PRJREGIONCUBOID_H

#include "model/objects/PRJCuboid.h"

// A box that marks a region of space rather than a solid (object type 17):
// it may give the region a fluid of its own and carry an electromagnetic
// output attribute, both for the box as a whole. The gridder and the holes
// also use region cuboids as named auxiliary boxes.
class PRJRegionCuboid : public PRJCuboid {
public:
    static constexpr int typeCode = 17;
    static constexpr int fluidCode = 1;
    static constexpr int emOutputCode = 16;

    // A new box requires the running product's analysis features.
    PRJRegionCuboid();
    explicit PRJRegionCuboid(const ReferenceIdentity& identity);
    PRJRegionCuboid(const PRJTransfObjRecord& record, int meanFlow);
    PRJRegionCuboid(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size);
    PRJRegionCuboid(const PRJRegionCuboid& other);
    PRJRegionCuboid& operator=(const PRJRegionCuboid& other);
    ~PRJRegionCuboid() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int code, int face) override;
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    std::ostream& dump(std::ostream& out) const override;
    // The location sheet offers the fluid alone.
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // A region constrains no grid.
    void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) override;

    // Links without a type check; null removes the entry.
    void attachFluid(PRJProperty* fluid);
    void attachEMOutput(PRJProperty* output);
    void detachFluid();
    void detachEMOutput();
    PRJProperty* getFluid() const;
    PRJProperty* getEMOutput() const;
    // Takes the size and place of the other object's global box.
    void fitToObject(const PRJTransfObj& other);
    void setMeanFlow(int value) { fMeanFlow = value; }
    int getMeanFlow() const { return fMeanFlow; }

private:
    void declareKinds();
    void link(const char* kind, PRJProperty* attribute);
    PRJProperty* linked(const char* kind) const;

    std::int32_t fMeanFlow = 0;
};

#endif
