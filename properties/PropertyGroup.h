#ifndef QARCORE_PROPERTIES_PROPERTYGROUP_H
#define QARCORE_PROPERTIES_PROPERTYGROUP_H

#include "properties/Property.h"

#include <cstddef>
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
    // What the choice and attachment groups share: merging the main members
    // and every pair of parts by position (all are merged; true when any
    // pair agreed), after an invalid or disabled other group has spread.
    template <typename Main, typename Part>
    bool mergeMainAndParts(const PropertyGroup& other, Main* main, Main* otherMain,
                           const std::vector<Part>& parts, const std::vector<Part>& otherParts) {
        if (!other.isValid()) {
            setValid(false);
            return false;
        }
        if (!other.isEnabled()) {
            setEnabled(false);
            return false;
        }
        bool anyAgreed = main != nullptr && otherMain != nullptr && main->merge(*otherMain);
        for (std::size_t i = 0; i < parts.size() && i < otherParts.size(); ++i)
            if (parts[i]->merge(*otherParts[i]))
                anyAgreed = true;
        uniform = uniform && other.uniform;
        return anyAgreed;
    }

    template <typename Part>
    static bool anyHasValue(const Property* main, const std::vector<Part>& parts) {
        if (main != nullptr && main->hasValue())
            return true;
        for (const auto& part : parts)
            if (part->hasValue())
                return true;
        return false;
    }

    template <typename Part>
    static void appendValid(const std::vector<Part>& parts, std::vector<Property*>& out) {
        for (const auto& part : parts)
            if (part->isValid())
                out.push_back(part.get());
    }

    bool uniform = true;
};

} // namespace qardata

#endif
