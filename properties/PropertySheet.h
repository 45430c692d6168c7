#ifndef QARCORE_PROPERTIES_PROPERTYSHEET_H
#define QARCORE_PROPERTIES_PROPERTYSHEET_H

#include <vector>

namespace qardata {

class Group;

// What the host receives as the layout of a data set: its top-level groups
// in display order (each carries its tab title) and the group to show
// first. The sheet owns neither the groups nor the data set; it is emptied
// before every refill so it never keeps groups of a replaced data set.
class PropertySheet {
public:
    static constexpr unsigned NoCurrentIndex = 0xFFFFFFFFu;

    PropertySheet();
    PropertySheet(const PropertySheet&) = default;
    PropertySheet& operator=(const PropertySheet&) = default;
    ~PropertySheet();

    void addGroup(Group* group);
    const std::vector<Group*>& getGroups() const { return groups; }
    // Shifts the others down; nothing happens on an empty list.
    void removeFirstGroup();
    // Empties the list; the current index is kept.
    void clear();

    void setCurrentIndex(unsigned index) { currentIndex = index; }
    unsigned getCurrentIndex() const { return currentIndex; }
    bool hasCurrentIndex() const { return currentIndex != NoCurrentIndex; }

private:
    std::vector<Group*> groups;
    unsigned currentIndex = NoCurrentIndex;
};

} // namespace qardata

#endif
