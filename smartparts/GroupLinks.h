#ifndef QARCORE_SMARTPARTS_GROUPLINKS_H
#define QARCORE_SMARTPARTS_GROUPLINKS_H

#include "model/entity/PRJEntity.h"

// The group kinds a smart part can join besides its block correction.
namespace grouplinks {
enum Kind : unsigned {
    coldAisle = 1u,
    coldAisleSub = 2u,
    hotAisle = 4u,
    hotAisleSub = 8u,
    cracGroup = 16u,
    // The part may be in a cold and a hot aisle (and their sub-groups) at
    // once.
    bothAisles = 32u,
    aisles = coldAisle | coldAisleSub | hotAisle | hotAisleSub,
};
} // namespace grouplinks

class AttachmentTable;
namespace aislegroups {
bool link(AttachmentTable& table, grouplinks::Kind kind, Interface::IEntity* group);
PRJEntity* linked(const AttachmentTable& table, grouplinks::Kind kind);
} // namespace aislegroups

// The aisle and CRAC-group links of a smart part, each held as the
// attachment of its kind ("coldaisle", "coldaislesub", "hotaisle",
// "hotaislesub", "cracgroup") at the level "object"; joining makes the part
// a user of the group, leaving releases it. Which kinds a part takes is its
// answer to linkedGroupKinds; a kind it does not take, or a group of
// another kind (a hot aisle offered as a cold one), is refused. A part that
// keeps copies of its groups' identities hears of each change through
// groupLinkChanged.
template <class Base>
class GroupLinks : public Base {
public:
    using Base::Base;

    // The grouplinks::Kind bits of the kinds the part takes.
    virtual unsigned linkedGroupKinds() const = 0;

    bool canLinkColdAisle() const override { return takes(grouplinks::coldAisle); }
    void setColdAisle(Interface::IEntity* group) override { link(grouplinks::coldAisle, group); }
    void clearColdAisle() override { link(grouplinks::coldAisle, nullptr); }
    PRJEntity* getColdAisle() const override { return linked(grouplinks::coldAisle); }
    bool canLinkColdAisleSub() const override { return takes(grouplinks::coldAisleSub); }
    void setColdAisleSub(Interface::IEntity* group) override { link(grouplinks::coldAisleSub, group); }
    void clearColdAisleSub() override { link(grouplinks::coldAisleSub, nullptr); }
    PRJEntity* getColdAisleSub() const override { return linked(grouplinks::coldAisleSub); }
    bool canLinkHotAisle() const override { return takes(grouplinks::hotAisle); }
    void setHotAisle(Interface::IEntity* group) override { link(grouplinks::hotAisle, group); }
    void clearHotAisle() override { link(grouplinks::hotAisle, nullptr); }
    PRJEntity* getHotAisle() const override { return linked(grouplinks::hotAisle); }
    bool canLinkHotAisleSub() const override { return takes(grouplinks::hotAisleSub); }
    void setHotAisleSub(Interface::IEntity* group) override { link(grouplinks::hotAisleSub, group); }
    void clearHotAisleSub() override { link(grouplinks::hotAisleSub, nullptr); }
    PRJEntity* getHotAisleSub() const override { return linked(grouplinks::hotAisleSub); }
    bool canLinkBothAisles() const override { return takes(grouplinks::bothAisles); }
    bool canLinkBothAisleSubs() const override { return takes(grouplinks::bothAisles); }
    bool canLinkCracGroup() const override { return takes(grouplinks::cracGroup); }
    void setCracGroup(Interface::IEntity* group) override { link(grouplinks::cracGroup, group); }
    void clearCracGroup() override { link(grouplinks::cracGroup, nullptr); }
    PRJEntity* getCracGroup() const override { return linked(grouplinks::cracGroup); }

protected:
    // After a link of the kind was set (group) or cleared (null).
    virtual void groupLinkChanged(grouplinks::Kind, Interface::IEntity*) {}

private:
    bool takes(unsigned kind) const { return (linkedGroupKinds() & kind) != 0; }
    void link(grouplinks::Kind kind, Interface::IEntity* group) {
        if (!takes(kind)) return;
        if (aislegroups::link(this->attachmentTable(), kind, group)) groupLinkChanged(kind, group);
    }
    PRJEntity* linked(grouplinks::Kind kind) const { return aislegroups::linked(this->attachmentTable(), kind); }
};

#endif
