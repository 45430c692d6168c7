#ifndef QARCORE_PROPERTIES_ENUMPROPERTYGROUP_H
#define QARCORE_PROPERTIES_ENUMPROPERTYGROUP_H

#include "properties/EnumValue.h"
#include "properties/PropertyGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace qardata {

class DataSet;

// Like choices, one per part of an object (the faces of the solution
// domain), plus a main choice that stands for all parts at once: while the
// valid parts agree it shows their common value, otherwise it shows that
// values differ.
class EnumPropertyGroup : public PropertyGroup {
public:
    // Takes over the prototype and clones it once per name; the clones take
    // the ids that follow the prototype's own, in order.
    EnumPropertyGroup(unsigned id, EnumValue* prototype, const std::vector<std::string>& partNames);
    ~EnumPropertyGroup() override;

    Property* clone() const override;
    void getUnits(std::vector<Property*>& units) const override;
    // Throws std::bad_cast when other is not a choice group.
    bool merge(Property& other) override;
    bool hasValue() const override;
    void getSubProperties(std::vector<Property*>& out) const override;
    Property* getMainProperty() const override;

    // Registers the prototype and every part with the data set.
    void collectProperties(DataSet* dataSet);
    void setSubPropertyValid(unsigned index, bool valid);
    bool isSubPropertyValid(unsigned index) const;
    EnumValue* getPrototype() const { return prototype.get(); }
    std::size_t getPartCount() const { return parts.size(); }
    EnumValue* getPart(unsigned index) const;

    // Run by the model after filling the parts: shows their common value on
    // the prototype, or marks it as differing.
    void updatePrototype();
    // Writes the first valid part and returns whether all valid parts hold
    // one index; true and nothing written when no part is valid.
    bool getCommonPart(EnumValue*& part) const;
    void setPartsMatch(bool match);

private:
    std::unique_ptr<EnumValue> prototype;
    std::vector<std::unique_ptr<EnumValue>> parts;
};

} // namespace qardata

#endif
