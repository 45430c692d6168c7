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

// The aisle and CRAC-group links of a smart part, each held as the
// attachment of its kind ("coldaisle", "coldaislesub", "hotaisle",
// "hotaislesub", "cracgroup") at the level "object"; joining makes the part
// a user of the group, leaving releases it. Which kinds a part takes is its
// answer to linkedGroupKinds.
template <class Base>
class GroupLinks : public Base {
public:
    using Base::Base;

    // The grouplinks::Kind bits of the kinds the part takes.
    virtual unsigned linkedGroupKinds() const = 0;

    bool canLinkColdAisle() const override { return takes(grouplinks::coldAisle); }
    void setColdAisle(Interface::IEntity* group) override { link("coldaisle", group); }
    void clearColdAisle() override { link("coldaisle", nullptr); }
    PRJEntity* getColdAisle() const override { return linked("coldaisle"); }
    bool canLinkColdAisleSub() const override { return takes(grouplinks::coldAisleSub); }
    void setColdAisleSub(Interface::IEntity* group) override { link("coldaislesub", group); }
    void clearColdAisleSub() override { link("coldaislesub", nullptr); }
    PRJEntity* getColdAisleSub() const override { return linked("coldaislesub"); }
    bool canLinkHotAisle() const override { return takes(grouplinks::hotAisle); }
    void setHotAisle(Interface::IEntity* group) override { link("hotaisle", group); }
    void clearHotAisle() override { link("hotaisle", nullptr); }
    PRJEntity* getHotAisle() const override { return linked("hotaisle"); }
    bool canLinkHotAisleSub() const override { return takes(grouplinks::hotAisleSub); }
    void setHotAisleSub(Interface::IEntity* group) override { link("hotaislesub", group); }
    void clearHotAisleSub() override { link("hotaislesub", nullptr); }
    PRJEntity* getHotAisleSub() const override { return linked("hotaislesub"); }
    bool canLinkBothAisles() const override { return takes(grouplinks::bothAisles); }
    bool canLinkBothAisleSubs() const override { return takes(grouplinks::bothAisles); }
    bool canLinkCracGroup() const override { return takes(grouplinks::cracGroup); }
    void setCracGroup(Interface::IEntity* group) override { link("cracgroup", group); }
    void clearCracGroup() override { link("cracgroup", nullptr); }
    PRJEntity* getCracGroup() const override { return linked("cracgroup"); }

private:
    bool takes(unsigned kind) const { return (linkedGroupKinds() & kind) != 0; }
    void link(const char* kind, Interface::IEntity* group) {
        this->attachmentTable().addKind(kind);
        if (group)
            this->attachmentTable().attach(group, kind, "object");
        else
            this->attachmentTable().detach(kind, "object");
    }
    PRJEntity* linked(const char* kind) const {
        return dynamic_cast<PRJEntity*>(this->attachmentTable().find(kind, "object"));
    }
};

#endif
