/*
 * Holds one request, calculate or delete, as a code plus the edit state inherited from Property.
 * The model's value comes in through initialise and leaves the state set; a user's choice comes in
 * through setValue or its text and marks it edited, which is what getModifiedValue reports.
 */
#include "datasets/setup/AuxiliaryVariableProperty.h"

#include <utility>

namespace qardata {

namespace {
constexpr const char* calculateText = "calculate";
constexpr const char* deleteText = "delete";
} // namespace

AuxiliaryVariableProperty::AuxiliaryVariableProperty(std::string name_, unsigned id_)
    : Property(std::move(name_), typeCode, id_)
{
}

AuxiliaryVariableProperty::~AuxiliaryVariableProperty() = default;

Property* AuxiliaryVariableProperty::clone() const { return nullptr; }

void AuxiliaryVariableProperty::getUnits(std::vector<Property*>& units) const
{
    for (const auto& member : members)
        units.push_back(member.get());
}

bool AuxiliaryVariableProperty::merge(Property&) { return false; }

void AuxiliaryVariableProperty::getDisplayString(std::string& text, unsigned&) const
{
    if (value == calculate)
        text = calculateText;
    else if (value == remove)
        text = deleteText;
}

bool AuxiliaryVariableProperty::setFromDisplayString(const std::string& text, unsigned)
{
    if (text == calculateText)
        return setValue(calculate);
    if (text == deleteText)
        return setValue(remove);
    return false;
}

bool AuxiliaryVariableProperty::isModified() const { return state == StateDifferEdited; }

// A pending request does not block this: after setValue(3), initialise(0) stores 0 with the state
// set, and getModifiedValue then returns false. A second initialise is refused until the state
// changes.
bool AuxiliaryVariableProperty::initialise(unsigned code)
{
    if (state == StateSet || state == StateDiffer)
        return false;
    value = code;
    state = StateSet;
    return true;
}

bool AuxiliaryVariableProperty::setValue(unsigned code)
{
    value = code;
    state = StateDifferEdited;
    return true;
}

// Leaves code untouched when nothing was requested.
bool AuxiliaryVariableProperty::getModifiedValue(unsigned& code) const
{
    if (!isModified())
        return false;
    code = value;
    return true;
}

void AuxiliaryVariableProperty::addMember(Property* member)
{
    if (member)
        members.emplace_back(member);
}

// Destroys the unit properties, so pointers obtained from getUnits must not be used afterwards.
void AuxiliaryVariableProperty::clearMembers() { members.clear(); }

} // namespace qardata
