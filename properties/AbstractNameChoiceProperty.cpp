#include "properties/AbstractNameChoiceProperty.h"

#include "properties/AttributeNotifierInterface.h"

#include <utility>

namespace qardata {

AbstractNameChoiceProperty::AbstractNameChoiceProperty(std::string name_, unsigned type_,
                                                       unsigned id_, unsigned value_)
    : NumericValue<unsigned int>(std::move(name_), type_, id_, value_, nullptr) {}

AbstractNameChoiceProperty::AbstractNameChoiceProperty(unsigned type_, unsigned value_)
    : AbstractNameChoiceProperty("UNSEENSTRING", type_, 0, value_) {}

AbstractNameChoiceProperty::~AbstractNameChoiceProperty() = default;

void AbstractNameChoiceProperty::getDisplayString(std::string& text, unsigned& occurrence) const {
    // Showing a choice means asking the model for the current list, which
    // refreshes the property's cached list and index: logically a read.
    auto* self = const_cast<AbstractNameChoiceProperty*>(this);
    unsigned selected = NoIndex;
    std::vector<std::string> names;
    self->getChoices(selected, names);
    if (selected >= names.size())
        return;
    unsigned before = 0;
    for (unsigned i = 0; i < selected; ++i)
        if (names[i] == names[selected])
            ++before;
    text = names[selected];
    occurrence = before;
}

bool AbstractNameChoiceProperty::setFromDisplayString(const std::string& text,
                                                      unsigned occurrence) {
    unsigned selected = NoIndex;
    std::vector<std::string> names;
    getChoices(selected, names);
    for (unsigned i = 0; i < names.size(); ++i) {
        if (names[i] != text)
            continue;
        if (occurrence == 0)
            return setValue(i);
        --occurrence;
    }
    return false;
}

void AbstractNameChoiceProperty::getValueString(std::string& text, unsigned& occurrence) const {
    getDisplayString(text, occurrence);
}

void AbstractNameChoiceProperty::setFromValueString(const std::string& text, unsigned occurrence) {
    setFromDisplayString(text, occurrence);
}

bool AbstractNameChoiceProperty::mergeByNumber(const Property& other, bool sameNumber,
                                               bool requireOwnValue) {
    if (!valid || (requireOwnValue && !hasValue()))
        return false;
    if (!other.isValid()) {
        setValid(false);
        return false;
    }
    if (other.getEnabledState() == Disabled) {
        setEnabled(false);
        return false;
    }
    const bool equal = other.hasValue() && sameNumber;
    if (!equal)
        state = StateDiffer;
    return equal;
}

PropertyId::PropertyId(AttributeNotifierInterface* resolver_, unsigned kind_)
    : resolver(resolver_), kind(kind_) {}

PropertyId::~PropertyId() = default;

PRJProperty* PropertyId::getObject() const {
    if (id == 0 || resolver == nullptr)
        return nullptr;
    return resolver->findAttribute(kind, id);
}

void PropertyId::setObject(PRJProperty* attribute) {
    id = (attribute != nullptr && resolver != nullptr) ? resolver->getAttributeId(attribute) : 0;
}

void PropertyId::assign(const PropertyId& other) {
    id = other.id;
    kind = other.kind;
}

} // namespace qardata
