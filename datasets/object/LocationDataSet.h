#ifndef QARCORE_DATASETS_OBJECT_LOCATIONDATASET_H
#define QARCORE_DATASETS_OBJECT_LOCATIONDATASET_H

#include "datasets/attribute/AttachmentDataSet.h"
#include "datasets/attribute/GeometryDataSet.h"
#include "datasets/attribute/GroupAttachmentDataSet.h"
#include "datasets/object/NoteDataSet.h"
#include "properties/DoubleTriplet.h"
#include "properties/Group.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/GridCollapseSolarEnums.h"

#include <memory>
#include <string>
#include <vector>

class AttributeNotifierInterface;
class PRJProperty;

namespace qardata {

// The part of the property sheet that every geometric object shares, and
// the base of every object sheet: name, activation, grid localisation, hide
// and ignore-geometry switches, collapse, size and position in a length
// unit of the user's choice, the attribute attachments, the notes and, for
// the objects that need them, the aisle and cooler groups.
class LocationDataSet : public GeometryDataSet {
public:
    enum Id : unsigned {
        NameId = 128,
        DeActivateId = 129,
        LocalizeGridId = 130,
        LengthUnitId = 131,
        HideId = 132,
        SizeId = 133,
        SizeXId = 134,
        SizeYId = 135,
        SizeZId = 136,
        PositionId = 137,
        PositionXId = 138,
        PositionYId = 139,
        PositionZId = 140,
        CollapseId = 141,
        IgnoreGeometryId = 142
    };

    explicit LocationDataSet(AttributeNotifierInterface* notifier);
    ~LocationDataSet() override;
    LocationDataSet& operator=(const LocationDataSet& other);

    bool merge(DataSet* other) override;
    void resetAllStates() override;
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    DataSet* createNew() override;
    DataSet* getNestedDataSet() override;
    DataSet* getNoteDataSet() override;
    void setAllPropertyFlags(bool flag) override;

    GroupAttachmentDataSet* getGroupAttachmentDataSet() { return groupAttachments.get(); }
    void createGroupAttachmentDataSet();
    void setAttachmentByType(PRJProperty* attribute) { attachments.setAttachmentByType(attribute); }
    void setPositionXEnabled(bool enabled) { position.getMember(0)->setEnabled(enabled); }
    void setPositionYEnabled(bool enabled) { position.getMember(1)->setEnabled(enabled); }
    void setPositionZEnabled(bool enabled) { position.getMember(2)->setEnabled(enabled); }
    void updateDeActivateState();
    AttachmentDataSet& getAttachments() { return attachments; }

    static void buildFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    // The shared properties, which the objects fill and read.
    Value<std::string> name;
    CollapseEnum collapse;
    Value<bool> deActivate;
    Value<bool> localizeGrid;
    Value<bool> hide;
    Value<bool> ignoreGeometry;
    LengthUnit lengthUnit;
    UnitProxy unitProxy;
    DoubleTriplet size;
    DoubleTriplet position;
    bool deactivationAllowed = true;

protected:
    LogicalGroup location;
    AttachmentDataSet attachments;
    NoteDataSet notes;
    std::unique_ptr<GroupAttachmentDataSet> groupAttachments;
};

namespace testing {
// Releases the length unit shared by the search criteria.
void resetLocationFindUnit();
} // namespace testing

} // namespace qardata

#endif
