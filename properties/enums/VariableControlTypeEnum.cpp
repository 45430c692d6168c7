/*
 * Keeps a choice of solver variable while translating between three numberings: the model's
 * variable id, the code (the index in kVariables) and the position in the current offer. The
 * stored value is the code; the model methods convert ids to and from it, while the list and text
 * methods go through positions. setAvailableVariables fills codeMap and items together, and until
 * it has run no position or keyword can be matched.
 */
#include "properties/enums/VariableControlTypeEnum.h"

#include "properties/enums/CodedEnum.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace qardata {

// A row's place is its code, so inserting or moving a row changes what stored codes mean. Ids
// follow no such order: temperature is code 4 with id 7, and concentration6 is code 10 with id 84.
const SolverVariableEntry VariableControlTypeEnum::kVariables[kVariableCount] = {
    {"pressure", 1},         {"xVelocity", 2},        {"yVelocity", 3},        {"zVelocity", 4},
    {"temperature", 7},      {"concentration1", 8},   {"concentration2", 9},   {"concentration3", 10},
    {"concentration4", 11},  {"concentration5", 12},  {"concentration6", 84},  {"concentration7", 85},
    {"concentration8", 86},  {"concentration9", 87},  {"concentration10", 88}, {"concentration11", 89},
    {"concentration12", 90}, {"concentration13", 91}, {"concentration14", 92}, {"concentration15", 93},
    {"keTurb", 5},           {"dissTurb", 6},         {"generation", 16},      {"turbVis", 15},
    {"density", 13},         {"viscosity", 14},       {"potential", 104},      {"meltFraction", 111}};

VariableControlTypeEnum::VariableControlTypeEnum(std::string name, unsigned id)
    : EnumValue(std::move(name), 0, id, kEnumTypeCode) {}

VariableControlTypeEnum::VariableControlTypeEnum(const VariableControlTypeEnum& other) : EnumValue(other) {}

VariableControlTypeEnum::~VariableControlTypeEnum() = default;

Property* VariableControlTypeEnum::clone() const { return new VariableControlTypeEnum(*this); }

// The pointer leads to this object's own list, which the next setAvailableVariables call rewrites;
// items is mutable so that this const method can hand it out.
std::vector<EnumValueItem>* VariableControlTypeEnum::getItems() const { return &items; }

// The map runs in ascending code order, the order in which items was filled, so the count reached
// is also the index in items. With ids 1 and 7 offered, the map holds codes 0 and 4, and code 4 is
// at position 1.
bool VariableControlTypeEnum::positionOfCode(unsigned code, unsigned& index) const {
    unsigned position = 0;
    for (const auto& entry : codeMap) {
        if (entry.first == code) {
            index = position;
            return true;
        }
        ++position;
    }
    return false;
}

std::string VariableControlTypeEnum::keywordOfCode(unsigned code) const {
    unsigned index = 0;
    std::string text;
    // A code that is not offered is passed as items.size(), one past the last position, so it
    // cannot be mistaken for an offered item.
    valueToString(positionOfCode(code, index) ? index : static_cast<unsigned>(items.size()), text);
    return text;
}

// The stored value is a code, so the text forms go through the offer
// rather than reading the code as a position.
void VariableControlTypeEnum::getDisplayString(std::string& text, unsigned&) const {
    text = keywordOfCode(value);
}

void VariableControlTypeEnum::getValueString(std::string& text, unsigned&) const {
    text = keywordOfCode(value);
}

void VariableControlTypeEnum::setFromValueString(const std::string& text, unsigned) {
    unsigned index = 0;
    // Text that matches no item leaves the stored code as it was. The advance below has no bound
    // of its own and relies on the position found lying within the offer.
    if (!stringToValue(index, text))
        return;
    auto it = codeMap.begin();
    std::advance(it, index);
    value = it->first;
}

bool VariableControlTypeEnum::setValue(unsigned index) {
    if (index >= codeMap.size())
        return false;
    auto it = codeMap.begin();
    std::advance(it, index);
    // The limits are checked against the code, not the position, because the code is what gets
    // stored; a refusal leaves both the value and the edited state alone.
    if (limits.check(it->first) != 0)
        return false;
    value = it->first;
    markEdited();
    return true;
}

bool VariableControlTypeEnum::getValue(unsigned& index) const {
    if (!hasValue() || !isValid())
        return false;
    return positionOfCode(value, index);
}

void VariableControlTypeEnum::setAvailableVariables(const std::vector<unsigned>& ids) {
    codeMap.clear();
    items.clear();
    // Walking the table rather than ids keeps the offer in code order and makes repeated or
    // unordered ids harmless. The stored value is not touched, so a code that drops out of the
    // offer stays stored and getValue then answers false.
    for (unsigned code = 0; code < kVariableCount; ++code) {
        const unsigned variableId = kVariables[code].variableId;
        if (variableId == 0 || std::find(ids.begin(), ids.end(), variableId) == ids.end())
            continue;
        EnumValueItem item;
        item.keyword = kVariables[code].name;
        codeMap[code] = item;
        items.push_back(item);
    }
}

bool VariableControlTypeEnum::findCode(int variableId, unsigned& code) {
    for (unsigned c = 0; c < kVariableCount; ++c) {
        if (static_cast<int>(kVariables[c].variableId) == variableId) {
            code = c;
            return true;
        }
    }
    std::printf("VariableControlTypeEnum::mapValue invalid value <%d>\n", variableId);
    return false;
}

unsigned VariableControlTypeEnum::mapValue(int variableId) {
    // Preset because findCode writes the code only on success.
    unsigned code = kUnknownVariable;
    findCode(variableId, code);
    return code;
}

bool VariableControlTypeEnum::modelInitialiseValue(int variableId) {
    unsigned code = 0;
    return findCode(variableId, code) && initialise(code);
}

void VariableControlTypeEnum::modelSetValue(int variableId) {
    unsigned code = 0;
    if (findCode(variableId, code))
        setModifiedValue(code);
}

bool VariableControlTypeEnum::modelGetModifiedValue(unsigned* variableId) const {
    unsigned code = 0;
    // The range check keeps a stored code outside the table from being used as an index; on any
    // failure the caller's variable is left unwritten.
    if (variableId == nullptr || !getModifiedValue(code) || code >= kVariableCount)
        return false;
    *variableId = kVariables[code].variableId;
    return true;
}

unsigned VariableControlTypeEnum::modelGetValue() const { return variableIdOfCode(static_cast<int>(value)); }

// Zero serves as "no variable", since no row of the table has that id; isVariableAvailable relies
// on this to turn down codes out of range.
unsigned VariableControlTypeEnum::variableIdOfCode(int code) {
    if (code < 0 || code >= static_cast<int>(kVariableCount))
        return 0;
    return kVariables[code].variableId;
}

bool VariableControlTypeEnum::isVariableAvailable(int code, const std::vector<unsigned>& ids) {
    const unsigned variableId = variableIdOfCode(code);
    return variableId != 0 && std::find(ids.begin(), ids.end(), variableId) != ids.end();
}

} // namespace qardata
