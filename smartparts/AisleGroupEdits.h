/*
 * Carries an edit of one group link from a group sheet to a part of any class that has the
 * matching get, set and clear operations. applyGroupEdit handles one kind per call: it reads the
 * edit, compares it with the part's present link, and only on a difference updates the previous
 * sheet, the part, the notifier and the change record. The detail helpers turn the kind into the
 * part's own methods.
 */
#ifndef QARCORE_SMARTPARTS_AISLEGROUPEDITS_H
#define QARCORE_SMARTPARTS_AISLEGROUPEDITS_H

// The body of aislegroups::applyGroupEdit, for the parts that apply group
// sheets.
#include "datasets/attribute/GroupAttachmentDataSet.h"
#include "model/entity/PRJEntity.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/CIGroupAttachmentProperty.h"
#include "smartparts/AisleGroups.h"

namespace aislegroups {

namespace detail {
// Every case is compiled whichever kind is passed, so a part class needs the operations of all
// five kinds.
template <class Part>
PRJEntity* current(const Part& part, grouplinks::Kind kind) {
    switch (kind) {
    case grouplinks::coldAisle: return part.getColdAisle();
    case grouplinks::coldAisleSub: return part.getColdAisleSub();
    case grouplinks::hotAisle: return part.getHotAisle();
    case grouplinks::hotAisleSub: return part.getHotAisleSub();
    case grouplinks::cracGroup: return part.getCracGroup();
    default: return nullptr;
    }
}
template <class Part>
void set(Part& part, grouplinks::Kind kind, PRJEntity* group) {
    switch (kind) {
    case grouplinks::coldAisle: group ? part.setColdAisle(group) : part.clearColdAisle(); break;
    case grouplinks::coldAisleSub: group ? part.setColdAisleSub(group) : part.clearColdAisleSub(); break;
    case grouplinks::hotAisle: group ? part.setHotAisle(group) : part.clearHotAisle(); break;
    case grouplinks::hotAisleSub: group ? part.setHotAisleSub(group) : part.clearHotAisleSub(); break;
    case grouplinks::cracGroup: group ? part.setCracGroup(group) : part.clearCracGroup(); break;
    default: break;
    }
}
} // namespace detail

template <class Part>
bool applyGroupEdit(Part& part, grouplinks::Kind kind, qardata::GroupAttachmentDataSet& edited,
                    qardata::GroupAttachmentDataSet& previous, qardata::DataChangeRecord& record) {
    PRJEntity* chosen = nullptr;
    if (!property(edited, kind).getModifiedGroup(chosen)) return false;
    PRJEntity* was = detail::current(part, kind);
    // Groups are compared by address. Choosing the present group again, or clearing a link that is
    // already empty, ends here with nothing recorded or notified.
    if (was == chosen) return false;
    AttributeNotifierInterface* notifier = edited.getAttributeNotifier();
    const unsigned number = row(kind).groupNumber;
    property(previous, kind).setGroup(was);
    // A move from group A to group B runs both blocks, the clear first; a pure removal runs only
    // this one and a first assignment only the next. Each notification follows the part's own
    // change.
    if (was) {
        detail::set(part, kind, nullptr);
        if (notifier) notifier->groupMemberRemoved(was, &part, number);
    }
    if (chosen) {
        detail::set(part, kind, chosen);
        if (notifier) notifier->groupMemberAdded(chosen, &part, number);
    }
    record.addChangedLink(static_cast<int>(number));
    return true;
}

} // namespace aislegroups

#endif
