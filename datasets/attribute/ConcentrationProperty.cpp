/*
 * Turns the host's active solver variables into the items of a choice, and translates between
 * variable code, concentration number and keyword. One table, indexed by number, serves every
 * direction. rebuildItems goes from code to number through mapValue, then from number to keyword,
 * and fills codes and items in step.
 */
#include "datasets/attribute/ConcentrationProperty.h"

#include "properties/AttributeNotifierInterface.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace qardata {

namespace {
struct Concentration {
    unsigned variable;
    const char* keyword;
};

// In variable-code order, which is also the order of the numbers.
constexpr Concentration concentrations[ConcentrationProperty::count] = {
    {8, "concentration1"},   {9, "concentration2"},   {10, "concentration3"},  {11, "concentration4"},
    {12, "concentration5"},  {84, "concentration6"},  {85, "concentration7"},  {86, "concentration8"},
    {87, "concentration9"},  {88, "concentration10"}, {89, "concentration11"}, {90, "concentration12"},
    {91, "concentration13"}, {92, "concentration14"}, {93, "concentration15"},
};

constexpr int conductionOnly = 2;

// Guards every table index taken from outside; mapValue's result for an unknown code, 15, fails
// it.
bool isNumber(int number) { return number >= 0 && number < ConcentrationProperty::count; }
} // namespace

ConcentrationProperty::ConcentrationProperty(std::string key, AttributeNotifierInterface* notifier, unsigned id,
                                             bool rebuildOnRequest)
    : DynamicEnumProperty(std::move(key), notifier, id, rebuildOnRequest)
{
    // The base constructor cannot dispatch to this override, so the first list is built here.
    rebuildItems();
}

ConcentrationProperty::~ConcentrationProperty() = default;

Property* ConcentrationProperty::clone() const { return new ConcentrationProperty(*this); }

void ConcentrationProperty::rebuildItems() const
{
    // Flagging by number first makes the result independent of the host's order and of repeats:
    // active codes 84, 9, 9 offer numbers 1 and 5.
    std::array<bool, count> offered{};
    if (AttributeNotifierInterface* host = getOwner()) {
        std::vector<unsigned> active;
        host->getActiveConcentrations(active);
        const bool solved = host->getSolutionType() != conductionOnly;
        for (unsigned code : active) {
            // Codes come from the host: one that names no concentration is
            // reported and flags nothing.
            int number = mapValue(static_cast<int>(code));
            if (isNumber(number))
                offered[static_cast<unsigned>(number)] = solved;
        }
    }
    codes.clear();
    items.clear();
    for (unsigned n = 0; n < offered.size(); ++n) {
        if (!offered[n])
            continue;
        // Stores the number, not the list position: in that example position 1 holds 5.
        codes.push_back(n);
        EnumValueItem item;
        item.keyword = concentrations[n].keyword;
        items.push_back(item);
    }
}

int ConcentrationProperty::numberOfVariable(int variableCode)
{
    for (int n = 0; n < count; ++n)
        if (static_cast<int>(concentrations[n].variable) == variableCode)
            return n;
    return -1;
}

// For example, 84 gives 5, while 13 is reported and gives 15.
int ConcentrationProperty::mapValue(int variableCode)
{
    int number = numberOfVariable(variableCode);
    if (number >= 0)
        return number;
    std::printf("ConcentrationProperty::mapValue invalid value <%d>\n", variableCode);
    return count;
}

unsigned ConcentrationProperty::variableForIndex(int number)
{
    // 0 can stand for no concentration because no table row uses it as a code.
    return isNumber(number) ? concentrations[number].variable : 0;
}

const char* ConcentrationProperty::keywordForIndex(int number)
{
    return isNumber(number) ? concentrations[number].keyword : nullptr;
}

} // namespace qardata
