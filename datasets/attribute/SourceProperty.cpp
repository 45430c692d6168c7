/*
 * Translates between quantity indexes and solver variable codes, and decides which quantities are
 * offered for a source. Both directions go through quantityAt, which joins the seven leading rows,
 * the fifteen concentrations and the potential into one index range. rebuildItems first lets
 * askHost store the notifier's answers in mutable fields, then tests each quantity against them
 * with isVariableAvailable and fills the code and item lists in step. refreshHostState renews only
 * the stored answers, so availability can differ from the offered lists until the next rebuild.
 */
#include "datasets/attribute/SourceProperty.h"

#include "datasets/attribute/ConcentrationProperty.h"
#include "properties/AttributeNotifierInterface.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace qardata {

namespace {
// What the model must solve for a quantity to be offered.
enum class Needs { Flow, FlowWithZ, Heat, Turbulence, Concentration, Potential };

// A row's index is its position in the table and is not stored. Index and code must not be mixed
// up: zVelocity is index 3 with code 4, and temperature is index 4 with code 7.
struct Quantity {
    const char* keyword;
    unsigned variable;
    Needs needs;
};

// Index order; the concentrations, indexes 7 to 21, come from the
// concentration choice's own table.
constexpr Quantity leading[] = {
    {"pressure", 1, Needs::Flow},  {"xVelocity", 2, Needs::Flow}, {"yVelocity", 3, Needs::Flow},
    {"zVelocity", 4, Needs::FlowWithZ}, {"temperature", 7, Needs::Heat}, {"keTurb", 5, Needs::Turbulence},
    {"dissTurb", 6, Needs::Turbulence},
};
constexpr Quantity potential{"potential", 104, Needs::Potential};

constexpr int leadingCount = static_cast<int>(sizeof(leading) / sizeof(leading[0]));
constexpr int potentialIndex = SourceProperty::quantityCount - 1;
// With 7 leading rows and 15 concentrations the potential lands on 7 + 15 = 22. Adding or removing
// a quantity in one place only stops the build here, before stored indexes can shift unnoticed.
static_assert(leadingCount == SourceProperty::firstConcentrationIndex, "concentrations follow the flow quantities");
static_assert(potentialIndex == SourceProperty::firstConcentrationIndex + ConcentrationProperty::count,
              "the potential follows the concentrations");

constexpr int flowOnlyType = 1;
constexpr int conductionOnlyType = 2;

// The quantity of an index, with a concentration's row made up on the way.
bool quantityAt(int index, Quantity& q)
{
    if (index >= 0 && index < leadingCount) {
        q = leading[index];
        return true;
    }
    if (index == potentialIndex) {
        q = potential;
        return true;
    }
    // Only 7 to 21 pass this test, the other valid indexes having returned above. Index 9, for
    // example, becomes concentration number 2. On failure q keeps its former content, so callers
    // must check the result before reading it.
    if (index < SourceProperty::firstConcentrationIndex || index >= potentialIndex)
        return false;
    const int number = index - SourceProperty::firstConcentrationIndex;
    const char* keyword = ConcentrationProperty::keywordForIndex(number);
    if (!keyword)
        return false;
    q = {keyword, ConcentrationProperty::variableForIndex(number), Needs::Concentration};
    return true;
}

// Searches the indexes in order and quietly gives -1 for an unknown code; code 7 gives 4 and code
// 104 gives 22.
int indexOfVariable(int variableCode)
{
    Quantity q{};
    for (int index = 0; index < SourceProperty::quantityCount; ++index)
        if (quantityAt(index, q) && static_cast<int>(q.variable) == variableCode)
            return index;
    return -1;
}
} // namespace

SourceProperty::SourceProperty(std::string key, AttributeNotifierInterface* notifier, unsigned id,
                               bool rebuildOnRequest)
    : DynamicEnumProperty(std::move(key), notifier, id, rebuildOnRequest)
{
    // A virtual call inside a constructor runs this class's own version, so the lists are filled
    // as soon as the property exists.
    rebuildItems();
}

SourceProperty::~SourceProperty() = default;

Property* SourceProperty::clone() const { return new SourceProperty(*this); }

void SourceProperty::askHost() const
{
    // Without a host the stored answers stay as they are. In a new property they are all false,
    // which offers the seven leading quantities but no concentration and no potential.
    AttributeNotifierInterface* host = getOwner();
    if (!host)
        return;
    std::vector<unsigned> active;
    host->getActiveConcentrations(active);
    // Cleared first, so that a concentration the host no longer lists does not stay active.
    concentrationActive.fill(false);
    for (unsigned code : active) {
        // A host code that names no concentration sets nothing.
        const int number = ConcentrationProperty::numberOfVariable(static_cast<int>(code));
        if (number >= 0)
            concentrationActive[static_cast<unsigned>(number)] = true;
    }
    // Any solution type other than 1 or 2 leaves both flags false, so neither flow nor heat is
    // ruled out.
    const int solution = host->getSolutionType();
    flowOnly = solution == flowOnlyType;
    conductionOnly = solution == conductionOnlyType;
    zVelocityExcluded = host->isZVelocityExcluded();
    turbulenceAbsent = !host->isTurbulenceModelled();
    potentialModelled = host->isPotentialModelled();
}

void SourceProperty::refreshHostState() { askHost(); }

void SourceProperty::rebuildItems() const
{
    askHost();
    // Both lists are emptied and refilled together, so that position n in one belongs to position
    // n in the other. A conduction-only model without potential ends up with temperature alone,
    // stored as code 4.
    codes.clear();
    items.clear();
    Quantity q{};
    for (int index = 0; index < quantityCount; ++index) {
        if (!quantityAt(index, q) || !isVariableAvailable(static_cast<int>(q.variable)))
            continue;
        codes.push_back(static_cast<unsigned>(index));
        EnumValueItem item;
        item.keyword = q.keyword;
        items.push_back(item);
    }
}

int SourceProperty::mapValue(int variableCode)
{
    // Callers must check for -1 before using the result as an index.
    const int index = indexOfVariable(variableCode);
    if (index < 0)
        std::printf("SourceProperty::mapValue invalid value <%d>\n", variableCode);
    return index;
}

unsigned SourceProperty::variableForIndex(int index)
{
    Quantity q{};
    return quantityAt(index, q) ? q.variable : 0;
}

bool SourceProperty::isTransportScalarVariable(int variableCode)
{
    return ConcentrationProperty::numberOfVariable(variableCode) >= 0;
}

const char* SourceProperty::keywordForIndex(int index)
{
    Quantity q{};
    return quantityAt(index, q) ? q.keyword : nullptr;
}

bool SourceProperty::isConcentrationActive(int variableCode) const
{
    const int number = ConcentrationProperty::numberOfVariable(variableCode);
    // The sign test must come first, because a code that is no concentration gives a negative
    // number that would index outside the array.
    return number >= 0 && concentrationActive[static_cast<unsigned>(number)];
}

bool SourceProperty::isVariableAvailable(int variableCode) const
{
    // Uses indexOfVariable rather than mapValue, so asking about an unknown code prints nothing:
    // quantityAt refuses the -1 and the answer is false.
    const int index = indexOfVariable(variableCode);
    Quantity q{};
    if (!quantityAt(index, q))
        return false;
    switch (q.needs) {
    case Needs::Flow:
        return !conductionOnly;
    case Needs::FlowWithZ:
        return !conductionOnly && !zVelocityExcluded;
    case Needs::Heat:
        return !flowOnly;
    case Needs::Turbulence:
        return !conductionOnly && !turbulenceAbsent;
    case Needs::Concentration:
        return !conductionOnly && isConcentrationActive(variableCode);
    case Needs::Potential:
        // Unlike the flow quantities, the potential remains available in a conduction-only model;
        // only a flow-only solution rules it out.
        return potentialModelled && !flowOnly;
    }
    return false;
}

} // namespace qardata
