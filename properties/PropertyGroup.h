#ifndef QARCORE_PROPERTIES_PROPERTYGROUP_H
#define QARCORE_PROPERTIES_PROPERTYGROUP_H

#include "properties/Property.h"

#include <vector>

namespace qardata {

// A main property plus a row of like sub-properties that stand for the
// parts of one thing (the faces of a block, the axes of a constraint).
// While the valid sub-properties agree the group is uniform and the main
// property can show their common value.
class PropertyGroup : public Property {
public:
    PropertyGroup(unsigned type, unsigned id);
    PropertyGroup(const PropertyGroup&) = delete;
    PropertyGroup& operator=(const PropertyGroup&) = delete;
    ~PropertyGroup() override;

    Property* clone() const override;
    bool merge(Property& other) override = 0;

    // Appends the valid sub-properties in order.
    virtual void getSubProperties(std::vector<Property*>& out) const = 0;
    virtual Property* getMainProperty() const = 0;

    // Whether the parts of the shown object or objects disagree.
    bool isMixed() const { return !uniform; }

protected:
    bool uniform = true;
};

} // namespace qardata

#endif
