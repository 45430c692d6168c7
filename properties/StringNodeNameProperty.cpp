#include "properties/StringNodeNameProperty.h"

#include <utility>

namespace qardata {

StringNodeNameProperty::StringNodeNameProperty() = default;

StringNodeNameProperty::StringNodeNameProperty(std::string name_)
    : NodeNamePropertyInterface(std::move(name_)) {}

StringNodeNameProperty::~StringNodeNameProperty() = default;

Property* StringNodeNameProperty::clone() const { return new StringNodeNameProperty(*this); }

bool StringNodeNameProperty::listsChosen() const {
    for (const StringNode& node : nodes)
        if (node.id == chosenId)
            return true;
    return false;
}

bool StringNodeNameProperty::hasValue() const {
    if (chosenId == NoNode)
        return false;
    if (nodes.empty()) {
        // Asking for the value refreshes the cached list: logically a read.
        std::vector<std::string> names;
        const_cast<StringNodeNameProperty*>(this)->rebuild(names);
    }
    return listsChosen();
}

bool StringNodeNameProperty::setValue(unsigned index) {
    markEdited();
    if (index >= nodes.size())
        return false;
    value = index;
    chosenId = nodes[index].id;
    return true;
}

void StringNodeNameProperty::rebuild(std::vector<std::string>& names) {
    nodes.clear();
    if (provider == nullptr)
        return;
    std::vector<StringNode> entries;
    provider->getStringNodes(entries, context, selector);
    value = NoIndex;
    if (chosenId != NoNode) {
        for (const StringNode& entry : entries) {
            if (entry.id == chosenId) {
                names.push_back(entry.name);
                nodes.push_back(entry);
                value = 0;
                break;
            }
        }
    }
    if (showAll || chosenId == NoNode) {
        for (const StringNode& entry : entries) {
            if (entry.excluded)
                continue;
            names.push_back(entry.name);
            nodes.push_back(entry);
        }
    }
}

bool StringNodeNameProperty::getChoices(unsigned& selectedIndex, std::vector<std::string>& names) {
    if (provider != nullptr) {
        rebuild(names);
        selectedIndex = value;
    }
    return hasValue();
}

bool StringNodeNameProperty::refersToModelNode() const { return false; }

PRJTransfObj* StringNodeNameProperty::getCurrentNode() const { return nullptr; }

void StringNodeNameProperty::initialiseNode(StringNodeProviderInterface* newProvider,
                                            std::uint64_t id, std::uint64_t newContext,
                                            unsigned newSelector) {
    provider = newProvider;
    selector = newSelector;
    if (state == StateSet || state == StateDiffer)
        return;
    chosenId = id;
    context = newContext;
    value = NoIndex;
    state = StateSet;
}

void StringNodeNameProperty::setNode(StringNodeProviderInterface* newProvider, std::uint64_t id) {
    chosenId = id;
    value = NoIndex;
    setModified();
    provider = newProvider;
}

bool StringNodeNameProperty::getModifiedNode(std::uint64_t& id) const {
    if (!valid || (state != StateDifferEdited && state != StateEdited))
        return false;
    id = chosenId;
    return true;
}

} // namespace qardata
