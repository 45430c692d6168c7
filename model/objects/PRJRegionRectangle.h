#ifndef QARCORE_MODEL_OBJECTS_PRJREGIONRECTANGLE_H
#define QARCORE_MODEL_OBJECTS_PRJREGIONRECTANGLE_H

#include "model/objects/PRJRectangle.h"

// A flat region of the model (type 16) with a mean-flow flag; the flat
// counterpart of the region cuboid. It adds nothing to grid requests.
class PRJRegionRectangle : public PRJRectangle {
public:
    static constexpr int typeCode = 16;

    PRJRegionRectangle() = default;
    explicit PRJRegionRectangle(const ReferenceIdentity& identity) : PRJRectangle(identity) {}
    // The flag is not in the record: the object factory passes 1.
    PRJRegionRectangle(const PRJTransfObjRecord& record, std::int32_t meanFlow)
        : PRJRectangle(record), fMeanFlow(meanFlow)
    {
    }
    PRJRegionRectangle(const qarserial& serial, const CGVector& position, const double size[2])
        : PRJRectangle(serial, position, size)
    {
    }
    PRJRegionRectangle(const PRJRegionRectangle& other) = default;
    PRJRegionRectangle& operator=(const PRJRegionRectangle& other);
    ~PRJRegionRectangle() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    std::ostream& dump(std::ostream& out) const override;
    void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) override;

    void setMeanFlow(std::int32_t value) { fMeanFlow = value; }
    std::int32_t getMeanFlow() const { return fMeanFlow; }
    // Takes the place of the other object's global box: resized to its
    // extents, then moved onto its minimum corner. Always true.
    bool fitToObject(const PRJTransfObj& other);

private:
    std::int32_t fMeanFlow = 0;
};

#endif
