#ifndef QARCORE_PROPERTIES_ABSTRACTNAMECHOICEPROPERTY_H
#define QARCORE_PROPERTIES_ABSTRACTNAMECHOICEPROPERTY_H

#include "properties/NumericValue.h"

#include <string>
#include <vector>

class AttributeNotifierInterface;
class PRJProperty;

namespace qardata {

// A choice of one named item of the model (an attribute, a group, a model
// object). The list is rebuilt from the model on every request and never
// kept for the host; the value is the index of the selected entry in the
// latest list. As text a choice is a name plus an occurrence: how many
// entries before it bear the same name, so equal names stay apart.
class AbstractNameChoiceProperty : public NumericValue<unsigned int> {
public:
    // No index fixed since the property took a new item to refer to.
    static constexpr unsigned NoIndex = 0xFFFFFFFFu;

    AbstractNameChoiceProperty(std::string name, unsigned type, unsigned id, unsigned value);
    AbstractNameChoiceProperty(unsigned type, unsigned value);
    AbstractNameChoiceProperty(const AbstractNameChoiceProperty&) = default;
    ~AbstractNameChoiceProperty() override;

    Property* clone() const override = 0;
    // The selected name and its occurrence; both left alone when the list
    // has no entry at the selected index.
    void getDisplayString(std::string& text, unsigned& occurrence) const override;
    // Selects the entry of that name and occurrence as a user edit; false
    // and nothing changed when there is none.
    bool setFromDisplayString(const std::string& text, unsigned occurrence) override;
    // A name choice stores its choice as the same text the host sees.
    void getValueString(std::string& text, unsigned& occurrence) const override;
    void setFromValueString(const std::string& text, unsigned occurrence) override;

    // Rebuilds the list from the model, hands out the names and the
    // selected index, and returns whether the property has a value.
    virtual bool getChoices(unsigned& selectedIndex, std::vector<std::string>& names) = 0;

protected:
    // The merge of choices that refer to an item by number: an invalid or
    // disabled other spreads; otherwise they agree when the other has a
    // value and names the same item, and disagreement marks this one
    // differing. requireOwnValue skips the comparison while this one has
    // no value.
    bool mergeByNumber(const Property& other, bool sameNumber, bool requireOwnValue);
};

namespace detail {
// Whether an entry of a list built earlier is still among what the
// resolver offers now, so a deleted item's pointer is never passed on.
template <typename T>
bool stillOffered(const std::vector<T*>& offeredNow, const T* entry) {
    for (const T* item : offeredNow)
        if (item == entry)
            return true;
    return false;
}
} // namespace detail

// Refers to an attribute by the number the host's resolver gave it, so a
// renamed attribute shows its new name and a deleted one is no longer
// found. Number 0 refers to nothing.
class PropertyId {
public:
    PropertyId(AttributeNotifierInterface* resolver, unsigned kind);
    PropertyId(const PropertyId&) = default;
    PropertyId& operator=(const PropertyId&) = default;
    virtual ~PropertyId();

    // The attribute of the number, as the resolver finds it now; null for
    // number 0 or without a resolver (the resolver is then not asked).
    PRJProperty* getObject() const;
    // Null refers to nothing; the kind is kept.
    void setObject(PRJProperty* attribute);
    // Takes over the other's number and kind; keeps its own resolver.
    void assign(const PropertyId& other);
    // Equal numbers mean one attribute; kinds and resolvers are not compared.
    bool equals(const PropertyId& other) const { return id == other.id; }
    unsigned getKind() const { return kind; }
    unsigned getId() const { return id; }
    AttributeNotifierInterface* getResolver() const { return resolver; }

private:
    unsigned id = 0;
    AttributeNotifierInterface* resolver;
    unsigned kind;
};

} // namespace qardata

#endif
