#ifndef QARCORE_SMARTPARTS_AISLEGROUPS_H
#define QARCORE_SMARTPARTS_AISLEGROUPS_H

#include <cstddef>

#include "core/ReferenceIdentity.h"
#include "smartparts/GroupLinks.h"

class AttachmentTable;
class PRJEntity;
namespace Interface {
class IEntity;
}
namespace qardata {
class CIGroupAttachmentProperty;
class DataChangeRecord;
class GroupAttachmentDataSet;
} // namespace qardata
class AttributeNotifierInterface;

// The room groups a data-centre part can belong to, as data: the
// attachment kind that holds the link at the level "object", the number the
// group sheet and the host's notifier use, and the class a group of the
// kind has. A part keeps a copy of each linked group's identity in its own
// attribute; the rows say which.
namespace aislegroups {

struct KindRow {
    grouplinks::Kind kind;
    const char* attachmentKind;
    // 0 hot aisle, 1 cold aisle, 2 hot-aisle sub-group, 3 cold-aisle
    // sub-group, 4 cooling-unit group.
    unsigned groupNumber;
};

const KindRow& row(grouplinks::Kind kind);

// Whether the entity is a group of the kind (a cold aisle for the cold-aisle
// kind, and so on): links to anything else are refused.
bool isGroupOfKind(const Interface::IEntity* group, grouplinks::Kind kind);
// The group's identity; the empty identity for null.
ReferenceIdentity identityOf(const Interface::IEntity* group);

// Attaches the group under the kind (declaring the kind first) and answers
// true, or refuses a group of another kind with false. Null detaches.
bool link(AttachmentTable& table, grouplinks::Kind kind, Interface::IEntity* group);
PRJEntity* linked(const AttachmentTable& table, grouplinks::Kind kind);

// The group property of a kind in a group sheet (hot aisle, cold aisle,
// their sub-groups and the cooler group).
qardata::CIGroupAttachmentProperty& property(qardata::GroupAttachmentDataSet& sheet, grouplinks::Kind kind);

// One step of applying an edited group sheet, for the kind: when the
// edited property holds an edit naming another group than the part's
// current one, the previous sheet takes the current group, the part leaves
// it and joins the edited one (through its own clear and set operations,
// so its attribute and expanded flag follow) and the notifier, when there
// is one, hears of both; the kind's number goes into the change record.
// Returns whether the part's group changed.
template <class Part>
bool applyGroupEdit(Part& part, grouplinks::Kind kind, qardata::GroupAttachmentDataSet& edited,
                    qardata::GroupAttachmentDataSet& previous, qardata::DataChangeRecord& record);

} // namespace aislegroups

#endif
