/*
 * Keeps one main choice and a list of cloned part choices in step. The constructor makes the parts
 * from the prototype, and collectProperties then registers them all with a data set under the ids
 * given here. Once the model has filled the parts, updatePrototype compares the valid ones and
 * carries the outcome to the prototype and to every part's match flag. Invalid parts are left out
 * of the comparison but still receive the flag.
 */
#include "properties/EnumPropertyGroup.h"

#include "properties/DataSet.h"
#include "properties/PropertyInternals.h"

namespace qardata {

namespace {
constexpr unsigned kEnumGroupType = 17;

// The stored index, whatever the state.
unsigned indexOf(const EnumValue& choice) { return choice.getStoredValue(); }
} // namespace

EnumPropertyGroup::EnumPropertyGroup(unsigned id_, EnumValue* prototype_,
                                     const std::vector<std::string>& partNames)
    : PropertyGroup(kEnumGroupType, id_), prototype(prototype_) {
    if (!prototype)
        return;
    unsigned nextId = prototype->getId();
    for (const std::string& partName : partNames) {
        // The unique_ptr holds the clone until its kind is known, so a clone that fails the cast
        // is destroyed when the loop moves on.
        std::unique_ptr<Property> copy(prototype->clone());
        auto* part = dynamic_cast<EnumValue*>(copy.get());
        // A choice class whose clone is not a choice cannot stand for a part.
        if (part == nullptr)
            continue;
        copy.release();
        // The id advances only for accepted clones: a prototype with id 40 and three names gives
        // parts 41, 42 and 43.
        part->setId(++nextId);
        part->setName(partName);
        parts.emplace_back(part);
    }
}

EnumPropertyGroup::~EnumPropertyGroup() = default;

// A choice group is not copied; callers get null and must be ready for it.
Property* EnumPropertyGroup::clone() const { return nullptr; }

void EnumPropertyGroup::getUnits(std::vector<Property*>& units) const {
    if (prototype)
        units.push_back(prototype.get());
}

bool EnumPropertyGroup::merge(Property& other) {
    auto& that = dynamic_cast<EnumPropertyGroup&>(other);
    return mergeMainAndParts(that, prototype.get(), that.prototype.get(), parts, that.parts);
}

bool EnumPropertyGroup::hasValue() const { return anyHasValue(prototype.get(), parts); }

void EnumPropertyGroup::getSubProperties(std::vector<Property*>& out) const {
    appendValid(parts, out);
}

Property* EnumPropertyGroup::getMainProperty() const { return prototype.get(); }

void EnumPropertyGroup::collectProperties(DataSet* dataSet) {
    if (dataSet == nullptr)
        return;
    dataSet->insertProperty(prototype.get());
    for (const auto& part : parts)
        dataSet->insertProperty(part.get());
}

void EnumPropertyGroup::setSubPropertyValid(unsigned index, bool v) {
    if (index < parts.size())
        parts[index]->setValid(v);
}

bool EnumPropertyGroup::isSubPropertyValid(unsigned index) const {
    return index < parts.size() && parts[index]->isValid();
}

EnumValue* EnumPropertyGroup::getPart(unsigned index) const {
    return index < parts.size() ? parts[index].get() : nullptr;
}

void EnumPropertyGroup::updatePrototype() {
    const EnumValue* first = nullptr;
    bool agree = true;
    for (const auto& part : parts) {
        if (!part->isValid())
            continue;
        if (first == nullptr)
            first = part.get();
        else if (indexOf(*part) != indexOf(*first))
            agree = false;
    }
    uniform = agree;
    // With no valid part, agree is still true but there is no value to show, so match is false and
    // the prototype is marked as differing. Valid parts at 2 and 2 beside an invalid one at 5 do
    // match, and the prototype is initialised with 2.
    const bool match = agree && first != nullptr;
    if (prototype) {
        if (match)
            prototype->initialise(indexOf(*first));
        else
            prototype->setState(StateDiffer);
    }
    setPartsMatch(match);
}

bool EnumPropertyGroup::getCommonPart(EnumValue*& part) const {
    EnumValue* first = nullptr;
    for (const auto& p : parts) {
        if (!p->isValid())
            continue;
        if (first == nullptr) {
            first = p.get();
            // Written before the remaining parts are compared, so the caller's pointer is set even
            // when the answer turns out false: for indices 1, 1, 4 it holds the first part.
            part = first;
        } else if (indexOf(*p) != indexOf(*first)) {
            return false;
        }
    }
    return true;
}

void EnumPropertyGroup::setPartsMatch(bool match) {
    for (const auto& part : parts)
        part->setMatchesGroup(match);
}

} // namespace qardata
