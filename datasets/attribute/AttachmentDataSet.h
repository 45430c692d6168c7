#ifndef QARCORE_DATASETS_ATTRIBUTE_ATTACHMENTDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_ATTACHMENTDATASET_H

#include "properties/AttachmentProperty.h"
#include "properties/AttachmentPropertyGroup.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"

#include <vector>

class AttributeNotifierInterface;
class PRJProperty;

namespace qardata {

// Which attributes hang on an object: material, surface, surface exchange,
// thermal, radiation, source, resistance, ambient, fluid, transient, grid
// constraint and occupancy. Every object sheet nests one, so the attachment
// properties are found by id through the object sheet. The object decides
// which of them apply to it.
class AttachmentDataSet : public DataSet {
public:
    explicit AttachmentDataSet(AttributeNotifierInterface* notifier);
    ~AttachmentDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    AttributeNotifierInterface* getAttributeNotifier() const { return notifier; }
    LogicalGroup* getAttachmentsGroup() { return &attachments; }

    // One family per attachment: initialise as the model, set as an edit,
    // read back an edit.
    void initMaterialAttachment(PRJProperty* attribute, bool inherited) { material.initialiseAttachment(attribute, inherited); }
    void setMaterialAttachment(PRJProperty* attribute, bool inherited) { material.setAttachment(attribute, inherited); }
    bool getChangedMaterialAttachment(PRJProperty*& attribute) { return material.getModifiedAttachment(attribute); }
    void invalidateMaterialAttachment() { material.setValid(false); }

    void invalidateSurfaceAttachment() { surface.setValid(false); }
    void setSurfaceAttachment(PRJProperty* attribute) { surface.setAttachment(attribute); }
    FaceAttachmentProperty* getSurfaceAttachmentGroup() { return &surface; }

    void invalidateSurfaceExchangeAttachment() { surfaceExchange.setValid(false); }
    void setSurfaceExchangeAttachment(PRJProperty* attribute) { surfaceExchange.setAttachment(attribute); }
    FaceAttachmentProperty* getSurfaceExchangeAttachmentGroup() { return &surfaceExchange; }

    void initThermalAttachment(PRJProperty* attribute, bool inherited) { thermal.initialiseAttachment(attribute, inherited); }
    void setThermalAttachment(PRJProperty* attribute, bool inherited) { thermal.setAttachment(attribute, inherited); }
    bool getChangedThermalAttachment(PRJProperty*& attribute) { return thermal.getModifiedAttachment(attribute); }
    void invalidateThermalAttachment() { thermal.setValid(false); }

    void invalidateRadiationAttachment() { radiation.setValid(false); }
    void setRadiationAttachment(PRJProperty* attribute) { radiation.setAttachment(attribute); }
    FaceAttachmentProperty* getRadiationAttachmentGroup() { return &radiation; }

    void invalidateGridConstraintAttachment() { gridConstraint.setValid(false); }
    void setGridConstraintAttachment(PRJProperty* attribute) { gridConstraint.setAttachment(attribute); }
    GridConstraintProperty* getGridConstraintAttachmentGroup() { return &gridConstraint; }

    void initSourceAttachment(PRJProperty* attribute, bool inherited) { source.initialiseAttachment(attribute, inherited); }
    void setSourceAttachment(PRJProperty* attribute, bool inherited) { source.setAttachment(attribute, inherited); }
    bool getChangedSourceAttachment(PRJProperty*& attribute) { return source.getModifiedAttachment(attribute); }
    void validateSourceAttachment() { source.setValid(true); }
    void enableSourceAttachment(bool enabled) { source.setEnabled(enabled); }

    void initOccupancyAttachment(PRJProperty* attribute, bool inherited) { occupancy.initialiseAttachment(attribute, inherited); }
    void setOccupancyAttachment(PRJProperty* attribute, bool inherited) { occupancy.setAttachment(attribute, inherited); }
    bool getChangedOccupancyAttachment(PRJProperty*& attribute) { return occupancy.getModifiedAttachment(attribute); }
    void validateOccupancyAttachment() { occupancy.setValid(true); }
    void enableOccupancyAttachment(bool enabled) { occupancy.setEnabled(enabled); }

    void initResistanceAttachment(PRJProperty* attribute, bool inherited) { resistance.initialiseAttachment(attribute, inherited); }
    void setResistanceAttachment(PRJProperty* attribute, bool inherited) { resistance.setAttachment(attribute, inherited); }
    bool getChangedResistanceAttachment(PRJProperty*& attribute) { return resistance.getModifiedAttachment(attribute); }
    void validateResistanceAttachment() { resistance.setValid(true); }

    void validateAmbientAttachment() { ambient.setValid(true); }
    void setAmbientAttachment(PRJProperty* attribute) { ambient.setAttachment(attribute); }
    FaceAttachmentProperty* getAmbientAttachmentGroup() { return &ambient; }

    void initFluidAttachment(PRJProperty* attribute, bool inherited) { fluid.initialiseAttachment(attribute, inherited); }
    void setFluidAttachment(PRJProperty* attribute, bool inherited) { fluid.setAttachment(attribute, inherited); }
    bool getChangedFluidAttachment(PRJProperty*& attribute) { return fluid.getModifiedAttachment(attribute); }
    void validateFluidAttachment() { fluid.setValid(true); }

    void initTransientAttachment(PRJProperty* attribute, bool inherited) { transient.initialiseAttachment(attribute, inherited); }
    void setTransientAttachment(PRJProperty* attribute, bool inherited) { transient.setAttachment(attribute, inherited); }
    bool getChangedTransientAttachment(PRJProperty*& attribute) { return transient.getModifiedAttachment(attribute); }
    void validateTransientAttachment() { transient.setValid(true); }

    // Sets the attachment of the attribute's own kind as an edit.
    void setAttachmentByType(PRJProperty* attribute);

    void invalidateFaceAttachments();
    void setPrismFaceAttachmentValidity();
    void setTetFaceAttachmentValidity();
    void validateSlopeFaceAttachments();
    void invalidateXYFaceAttachments();
    // For a kind with a face group (surface, radiation, ambient, surface
    // exchange): whether that group's faces carry different attachments,
    // that is, the group is no longer uniform. False for any other kind.
    bool isFaceGroupFlagClear(unsigned kind) const;

    // Appends the attachment search criteria; the list owns them.
    static void buildFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

private:
    // Sets the attachment of the kind as an edit; other kinds set nothing.
    void setAttachmentOfKind(PRJProperty* attribute, unsigned kind);

    // The three face groups that follow the shape of a solid.
    FaceAttachmentProperty* shapeGroups[3];
    void setShapeFaces(const unsigned* faces, std::size_t count, bool valid);

    AttachmentProperty material;
    FaceAttachmentProperty surface;
    FaceAttachmentProperty surfaceExchange;
    AttachmentProperty thermal;
    FaceAttachmentProperty radiation;
    AttachmentProperty source;
    AttachmentProperty resistance;
    FaceAttachmentProperty ambient;
    AttachmentProperty fluid;
    AttachmentProperty transient;
    GridConstraintProperty gridConstraint;
    AttachmentProperty occupancy;
    LogicalGroup attachments;
    AttributeNotifierInterface* notifier;
    SplitterProperty splitter;
};

namespace testing {
// Forgets the kept answer whether occupancy is offered in searches.
void resetOccupancyCriterion();
} // namespace testing

} // namespace qardata

#endif
