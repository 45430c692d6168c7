#ifndef QARCORE_PROPERTIES_ENUMVALUE_H
#define QARCORE_PROPERTIES_ENUMVALUE_H

#include "properties/EnumValueItem.h"
#include "properties/NumericValue.h"

#include <string>
#include <vector>

namespace qardata {

// A choice property: the value is the index of the selected item in the
// list that the class supplies. Lists belong to the class, not the
// object: getItems hands out a class-wide list (or the variant that
// applies to this object), which the caller must neither change nor free.
class EnumValue : public NumericValue<unsigned int> {
public:
    EnumValue(std::string name, unsigned initialIndex, unsigned id, unsigned type);
    // Copies the index, state and limits; alternative values are not copied.
    EnumValue(const EnumValue& other);
    ~EnumValue() override;

    Property* clone() const override = 0;
    // A user selection. Refused (false, nothing changed) for an index past
    // the list, outside the limits, or of a disabled item.
    bool setValue(unsigned index) override;
    // The item's keyword, or "Invalid Index".
    void valueToString(const unsigned& index, std::string& text) const override;
    // Exact, case-sensitive keyword match; without one, false and the item
    // count as the index.
    bool stringToValue(unsigned& index, const std::string& text) const override;

    virtual std::vector<EnumValueItem>* getItems() const = 0;
    virtual bool hasItemResources() const;
    virtual void getItemResourceName(std::string& text, unsigned index) const;
    virtual bool isEnumeration() const;
    virtual void copyVariant(EnumValue* other);

    std::vector<unsigned>& getAlternativeValues() { return alternativeValues; }
    const std::vector<unsigned>& getAlternativeValues() const { return alternativeValues; }
    bool getMatchesGroup() const { return matchesGroup; }
    void setMatchesGroup(bool matches) { matchesGroup = matches; }

protected:
    // Fills a class-wide list from its keywords while it is empty, so a list
    // is built once and every later call returns it untouched.
    static void fillItems(std::vector<EnumValueItem>& items, const char* const* keywords,
                          unsigned count);

    std::vector<unsigned> alternativeValues;
    bool matchesGroup = false;
};

} // namespace qardata

#endif
