/*
 * Maps each group kind to its attachment name, group number, entity class and sheet property, and
 * keeps the links themselves in a part's attachment table. link and linked both take the
 * attachment name from row and use the same level, so what one stores the other finds. link also
 * asks isGroupOfKind before attaching, which keeps a group of one kind from being stored under
 * another.
 */
#include "smartparts/AisleGroups.h"

#include "datasets/attribute/GroupAttachmentDataSet.h"
#include "model/entity/AttachmentTable.h"
#include "model/project/PRJGroup.h"
#include "model/project/PRJCRACGroup.h"
#include "properties/CIGroupAttachmentProperty.h"

namespace aislegroups {

namespace {
constexpr KindRow rows[] = {
    {grouplinks::coldAisle, "coldaisle", 1},
    {grouplinks::coldAisleSub, "coldaislesub", 3},
    {grouplinks::hotAisle, "hotaisle", 0},
    {grouplinks::hotAisleSub, "hotaislesub", 2},
    {grouplinks::cracGroup, "cracgroup", 4},
};
constexpr const char* objectLevel = "object";
} // namespace

const KindRow& row(grouplinks::Kind kind) {
    // Rows are matched by their kind field, so their order is free except for the first, which is
    // the answer for a kind not listed.
    for (const KindRow& r : rows)
        if (r.kind == kind) return r;
    return rows[0];
}

// A null group gives false for every kind, as dynamic_cast of null is null; link therefore deals
// with null before asking.
bool isGroupOfKind(const Interface::IEntity* group, grouplinks::Kind kind) {
    switch (kind) {
    case grouplinks::coldAisle: return dynamic_cast<const PRJColdAisle*>(group) != nullptr;
    case grouplinks::coldAisleSub: return dynamic_cast<const PRJColdAisleSub*>(group) != nullptr;
    case grouplinks::hotAisle: return dynamic_cast<const PRJHotAisle*>(group) != nullptr;
    case grouplinks::hotAisleSub: return dynamic_cast<const PRJHotAisleSub*>(group) != nullptr;
    case grouplinks::cracGroup: return dynamic_cast<const PRJCRACGroup*>(group) != nullptr;
    default: return false;
    }
}

ReferenceIdentity identityOf(const Interface::IEntity* group) {
    ReferenceIdentity identity;
    if (group) group->getIdentity(identity);
    return identity;
}

bool link(AttachmentTable& table, grouplinks::Kind kind, Interface::IEntity* group) {
    const char* name = row(kind).attachmentKind;
    table.addKind(name);
    if (!group) {
        table.detach(name, objectLevel);
        return true;
    }
    // A refused group returns before attach, and detach is not called either, so a link already
    // held under this kind is not replaced.
    if (!isGroupOfKind(group, kind)) return false;
    table.attach(group, name, objectLevel);
    return true;
}

PRJEntity* linked(const AttachmentTable& table, grouplinks::Kind kind) {
    // The cast gives null both when nothing is found and when the entity found is not a PRJEntity.
    return dynamic_cast<PRJEntity*>(table.find(row(kind).attachmentKind, objectLevel));
}

qardata::CIGroupAttachmentProperty& property(qardata::GroupAttachmentDataSet& sheet, grouplinks::Kind kind) {
    switch (kind) {
    case grouplinks::coldAisle: return sheet.coldAisleGroup;
    case grouplinks::coldAisleSub: return sheet.coldAisleSubGroup;
    case grouplinks::hotAisle: return sheet.hotAisleGroup;
    case grouplinks::hotAisleSub: return sheet.hotAisleSubGroup;
    // The cooling-unit kind has no case of its own and is served here.
    default: return sheet.coolerGroup;
    }
}

} // namespace aislegroups
