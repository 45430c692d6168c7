#ifndef QARCORE_SMARTPARTS_GOFIXEDFLOW_H
#define QARCORE_SMARTPARTS_GOFIXEDFLOW_H

#include <cstdint>
#include <memory>

#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJFixedFlowP.h"
#include "smartparts/GOGenericObject.h"
#include "smartparts/GORecordPart.h"
#include "smartparts/GroupLinks.h"

namespace qardata {
class GroupAttachmentDataSet;
class LocationDataSet;
} // namespace qardata

using FixedFlowRecord = PRJFixedFlowP::Record;

// A fixed-flow opening: a flat rectangle, sizeX by sizeY in the part's own
// x-y plane, through which air enters or leaves the model at a prescribed
// volume flow rate or normal velocity. The flow settings live in a
// fixed-flow attribute that the part owns (made by the first record it
// takes); air that enters takes its conditions from an ambient linked to
// the part. In a data-centre model the part may belong to a cold aisle, a
// hot aisle and their sub-groups. It expands into one fixed-flow primitive
// carrying the attribute.
//
// The record is the attribute's, with the part's identity, sizes, their
// display unit and the linked ambient written over it.
class GOFixedFlow : public GroupLinks<GOGenericObject> {
public:
    static constexpr int typeCode = 30;
    static constexpr std::size_t ambientOffset = 136;
    enum Problem : std::uint32_t { NoAttribute = 1, BadSizeX = 2, BadSizeY = 3 };

    // Sizes 1 by 1 and no attribute: not valid until a record is applied.
    GOFixedFlow();
    explicit GOFixedFlow(const qarserial& storedSerial);
    explicit GOFixedFlow(const PRJTransfObjRecord& geometry);
    GOFixedFlow(const FixedFlowRecord& record, PRJAmbientP* ambient);
    GOFixedFlow(const PRJTransfObjRecord& geometry, const FixedFlowRecord& record, PRJAmbientP* ambient);
    // The factory's form, from the kind record as the host hands it over.
    GOFixedFlow(const PRJTransfObjRecord& geometry, const KindRecord& kind, PRJAmbientP* ambient);
    GOFixedFlow(const GOFixedFlow& other);
    // The other part's sizes, unit and attribute values; not valid when
    // the other has no attribute.
    GOFixedFlow& operator=(const GOFixedFlow& other);
    ~GOFixedFlow() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return true; }
    bool acceptsAttachmentKind(int kind, int level) const override;
    // Only the ambient, at the object level.
    PRJProperty* getAttribute(int kind, int level) const override;
    int getAttributeState(int kind, int level) const override;
    // Flat at z = 0 over the size when valid, else the empty box; not
    // expanded for it.
    QARDoubleBox getLocalBox() const override;
    // The four aisle kinds; setting or clearing one keeps the attribute's
    // identity copy and marks the part for rebuilding.
    unsigned linkedGroupKinds() const override { return grouplinks::aisles; }
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // A fixed flow's grid is never split.
    bool gridSpaceFlag() const override { return false; }
    // The constraint of the part's own grid space once gridding linked one.
    PRJGridConstraintP* getGridConstraintOverride(int direction, int analysisMask) const override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    // Links the ambient and hands it to the attribute; the part is not
    // rebuilt for it.
    void attachAmbient(PRJAmbientP* ambient) override;
    void detachAmbient() override;
    PRJAmbientP* getAmbient() const override;
    void applySize(const CGVector& extents) override;
    int expand() override;
    std::uint32_t countPrimitives() const override { return isValid() == 1 ? 1u : 0u; }

    void setAmbient(PRJAmbientP* ambient) { attachAmbient(ambient); }
    void clearAmbient() { detachAmbient(); }
    FixedFlowRecord& getRecord(FixedFlowRecord& record) const;
    // Returns 1 when the part is valid afterwards, else 0; the record's
    // identity is not applied.
    int setFromRecord(const FixedFlowRecord& record, PRJAmbientP* ambient);
    int setFromRecord(const KindRecord& kind, PRJAmbientP* ambient);
    // The validity test: an attribute and both sizes positive and finite.
    std::uint32_t checkValidity();

    // The steps of getData and setData on their own.
    void prepareLocationSheet(qardata::LocationDataSet& sheet) const;
    void initialiseGroups(qardata::GroupAttachmentDataSet& groups) const;
    static void invalidateFaceAttachments(qardata::LocationDataSet& edited, qardata::LocationDataSet& previous);
    void applyGroupChanges(qardata::GroupAttachmentDataSet& edited, qardata::GroupAttachmentDataSet& previous,
                           qardata::DataChangeRecord& record);

    double getSizeX() const { return sizeX; }
    double getSizeY() const { return sizeY; }
    std::uint32_t getConstructionLengthUnit() const { return constructionUnit; }
    PRJFixedFlowP* getFlowAttribute() const { return flowAttribute.get(); }

    static FixedFlowRecord frontOf(const KindRecord& kind);

private:
    void declareKinds();
    void takeRecordSizes(const FixedFlowRecord& record);
    void groupLinkChanged(grouplinks::Kind kind, Interface::IEntity* group) override;

    double sizeX = 1.0;
    double sizeY = 1.0;
    std::uint32_t constructionUnit = 0;
    std::unique_ptr<PRJFixedFlowP> flowAttribute;
};

#endif
