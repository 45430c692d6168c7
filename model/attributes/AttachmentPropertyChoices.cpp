#include "properties/AttachmentProperty.h"

#include "model/attributes/PRJProperty.h"
#include "properties/AttributeNotifierInterface.h"

#include <algorithm>

// The attachment choice's list and the choice from it: the entries are the
// attributes' own names, so this part of the property sits beside the
// attributes it names.

namespace qardata {

namespace {

std::string nameOf(const PRJProperty* attribute) {
    const char* name = attribute->getName();
    return name != nullptr ? std::string(name) : std::string();
}

// What the resolver offers now; a null entry names nothing and is dropped.
std::vector<PRJProperty*> offered(AttributeNotifierInterface* resolver, unsigned kind) {
    std::vector<PRJProperty*> attributes;
    if (resolver == nullptr)
        return attributes;
    resolver->getAttributesOfType(kind, attributes);
    attributes.erase(std::remove(attributes.begin(), attributes.end(), nullptr), attributes.end());
    return attributes;
}

} // namespace

bool AttachmentProperty::setValue(unsigned index) {
    NumericValue<unsigned int>::setValue(index);
    if (index >= candidates.size())
        return false;
    PRJProperty* chosen = candidates[index];
    // The list may be older than the model: an attribute deleted since is
    // no longer offered, and its pointer must not reach the resolver.
    if (chosen != nullptr &&
        !detail::stillOffered(offered(getResolver(), getAttachmentKind()), chosen))
        return false;
    attachmentId.setObject(chosen);
    inherited = false;
    return true;
}

bool AttachmentProperty::getChoices(unsigned& selectedIndex, std::vector<std::string>& names) {
    const bool had = hasValue();
    buildChoices();
    selectedIndex = value;
    names = choiceNames;
    return had;
}

void AttachmentProperty::buildChoices() {
    value = 0;
    const std::vector<PRJProperty*> attributes = offered(getResolver(), getAttachmentKind());
    PRJProperty* current = attachmentId.getObject();
    candidates.clear();
    choiceNames.clear();
    if (inherited && current != nullptr) {
        choiceNames.push_back("[" + nameOf(current) + "]");
        candidates.push_back(nullptr);
    }
    if (!extraFlag) {
        choiceNames.push_back("noAttachment");
        candidates.push_back(nullptr);
    }
    bool found = false;
    for (PRJProperty* attribute : attributes) {
        if (!inherited && !found && current != nullptr && attribute == current) {
            value = static_cast<unsigned>(candidates.size());
            found = true;
        }
        choiceNames.push_back(nameOf(attribute));
        candidates.push_back(attribute);
    }
}

} // namespace qardata
