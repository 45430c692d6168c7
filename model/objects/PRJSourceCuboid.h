#ifndef QARCORE_MODEL_OBJECTS_PRJSOURCECUBOID_H
#define QARCORE_MODEL_OBJECTS_PRJSOURCECUBOID_H

#include "model/objects/PRJCuboid.h"

namespace qardata {
class LocationDataSet;
class SourceCuboidDataSet;
} // namespace qardata

// A cuboid that only carries a source (object type 4): at most one source,
// one electromagnetic source and one occupancy, all for the cuboid as a
// whole. Source and occupancy exclude each other on the sheet. A cuboid
// collapsed to a plate applies its source on one side of the plate.
class PRJSourceCuboid : public PRJCuboid {
public:
    static constexpr int typeCode = 4;
    static constexpr int sourceCode = 6;
    static constexpr int occupancyCode = 15;
    static constexpr int emSourceCode = 17;

    PRJSourceCuboid();
    explicit PRJSourceCuboid(const ReferenceIdentity& identity);
    explicit PRJSourceCuboid(const PRJTransfObjRecord& record);
    PRJSourceCuboid(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size);
    PRJSourceCuboid(const PRJSourceCuboid& other);
    PRJSourceCuboid& operator=(const PRJSourceCuboid& other);
    ~PRJSourceCuboid() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // A source only without an occupancy and the other way round.
    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int code, int face) override;
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    std::ostream& dump(std::ostream& out) const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // Look-ups with the global side on which the source acts.
    void* queryBoxObject() const override;
    std::vector<void*> queryBoxItems() const override;
    // The heat the cuboid puts into the model, from its source or else its
    // occupancy.
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    // The heat of an attached total source.
    bool getAttachedValue(double& value) const override;

    void setSide(int side) { fSide = side; }
    int getSide() const { return fSide; }
    // Links without a type check; null removes the entry.
    void attachSource(PRJProperty* source);
    void attachEMSource(PRJProperty* source);
    void attachOccupancy(PRJProperty* occupancy);
    void detachSource();
    void detachEMSource();
    void detachOccupancy();
    PRJProperty* getSource() const;
    PRJProperty* getEMSource() const;
    PRJProperty* getOccupancy() const;
    // Whether an attached source has an active electric-potential entry, of
    // the linear option or of any other.
    bool hasPotentialSource() const;
    bool hasLinearPotentialSource() const;
    bool hasNonLinearPotentialSource() const;

    // The attachment part of the sheet exchange, for sheets of the right
    // class; each ends with the common object values.
    void fillAttachmentSheet(qardata::LocationDataSet& sheet);
    void applyAttachmentSheet(qardata::LocationDataSet& next, qardata::LocationDataSet& old,
                              qardata::DataChangeRecord& record);

private:
    void declareKinds();
    void link(const char* kind, PRJProperty* attribute);
    PRJProperty* linked(const char* kind) const;
    int sourceSide() const;

    std::int32_t fSide = 0;
};

namespace qarcore::testing {
// Forgets the host's product flag that the source cuboids' sheets remember.
void resetSourceCuboidProductFlags();
} // namespace qarcore::testing

#endif
