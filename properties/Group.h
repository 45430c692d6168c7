#ifndef QARCORE_PROPERTIES_GROUP_H
#define QARCORE_PROPERTIES_GROUP_H

#include "properties/Property.h"

#include <string>
#include <vector>

namespace qardata {

// A named list of member properties that stands wherever a property can.
// A plain group owns its members; it is also the base of composite values
// such as the triplet of doubles. Groups are built afresh by their data
// set and never copied: clone gives null.
class Group : public Property {
public:
    explicit Group(std::string name);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    // Destroys every member.
    ~Group() override;

    Property* clone() const override;
    // Members first, then the group itself.
    void setEnabled(bool enabled) override;
    void print() const override;
    // Hands out the members: the vector's contents are replaced by them.
    void getUnits(std::vector<Property*>& units) const override;
    // Spreads only validity and the disabled state; the members are merged
    // by their data set, where each is registered as a property of its own.
    bool merge(Property& other) override;
    // Resets the members; the group has no value of its own.
    void resetState() override;

    std::vector<Property*>& getMembers() { return members; }
    const std::vector<Property*>& getMembers() const { return members; }
    void addMember(Property* member) { members.push_back(member); }
    // Empties the list without destroying the members.
    void clearMembers() { members.clear(); }

protected:
    std::vector<Property*> members;
};

// A titled group that is the unit of sheet layout: the title is the tab the
// host shows it on. Its members are the data set's properties, which it
// only refers to; the list is rebuilt on every fill of the sheet.
class LogicalGroup : public Group {
public:
    // Kind 0 for attribute sheets, 1 for object and set-up sheets, 2 for the
    // sheets of the solution domain; kept for the host.
    LogicalGroup(std::string name, std::string title, unsigned kind);
    // Leaves the members alone: they belong to the data set.
    ~LogicalGroup() override;

    std::string getTitle() const { return title; }
    void setTitle(std::string newTitle) { title = std::move(newTitle); }
    unsigned getKind() const { return kind; }
    // The name and the title joined by an underscore.
    std::string getQualifiedName() const;
    // Appends the members, with every member group replaced by its own
    // members (one level deep).
    void getLeafMembers(std::vector<Property*>& out) const;

private:
    std::string title;
    unsigned kind;
};

} // namespace qardata

#endif
