/*
 * Keeps the six values of one loss law as numeric rows with consecutive ids from a base, and
 * opens, fills or lists them together. The order of the six is shared by the rows, the getters,
 * the record positions and the criteria keys, so a change to one of them has to be made in all. An
 * owner sets the whole block's state first and applies the formula rules after that. The search
 * criteria need no block: they are built from the base alone.
 */
#include "datasets/attribute/ResistanceLossData.h"

#include "datasets/attribute/DefaultedCriteria.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"

#include <array>
#include <utility>

namespace qardata {

namespace {

// Unit positions of the rows, in the order the proxies are given.
enum Unit : int { Length, InverseLength };

constexpr double unitLoss = 1.0;
constexpr unsigned advancedFormula = 1;
constexpr unsigned approachVelocity = 0;

// Where each value sits in the stored record.
constexpr std::size_t recordFloat[] = {0, 3, 3, 5, 1, 7};

// Ties a base to its criteria keys in id order: keys[i] belongs to id base + i, so "planarLength"
// at position 4 goes with 2186.
struct Block {
    unsigned base;
    const char* keys[6];
};

// The criteria keys by block base.
constexpr unsigned planarBase = 2182;
// The bases repeat those in ResistanceDataSet::Id; a base changed in one place only would no
// longer find its keys.
constexpr Block blocks[] = {
    {planarBase,
     {"planarFreeAreaRatio", "planarLossCoeff", "planarACoeff", "planarBCoeff", "planarLength", "planarIndex"}},
    {2188,
     {"x0DirectionFreeAreaRatio", "x0LossCoeff", "x0DirectionACoeff", "x0DirectionBCoeff", "x0DirectionLength",
      "x0DirectionIndex"}},
    {2194,
     {"y0DirectionFreeAreaRatio", "y0LossCoeff", "y0DirectionACoeff", "y0DirectionBCoeff", "y0DirectionLength",
      "y0DirectionIndex"}},
    {2200,
     {"z0DirectionFreeAreaRatio", "z0LossCoeff", "z0DirectionACoeff", "z0DirectionBCoeff", "z0DirectionLength",
      "z0DirectionIndex"}},
};

constexpr const char* sheetKeys[] = {"freeAreaRatio", "lossCoefficient", "aCoefficient",
                                     "bCoefficient",  "lengthScale",     "index"};

// A block takes the ids base to base + 5, here 2188 to 2193 for x0, so bases must lie at least six
// apart.
std::array<rows::NumericRow, 6> lossRows(unsigned base)
{
    return {{{sheetKeys[0], base, unitLoss, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
             {sheetKeys[1], base + 1, unitLoss, InverseLength, rows::inclusive(0.0), rows::none},
             {sheetKeys[2], base + 2, unitLoss, InverseLength, rows::inclusive(0.0), rows::none},
             {sheetKeys[3], base + 3, unitLoss, InverseLength, rows::inclusive(0.0), rows::none},
             {sheetKeys[4], base + 4, unitLoss, Length, rows::inclusive(0.0), rows::none},
             // An index may be any number: the framework's open range.
             {sheetKeys[5], base + 5, unitLoss, rows::noUnit, rows::none, rows::none}}};
}

} // namespace

// Both kinds of block use the same rows; the null link at the InverseLength position is what
// leaves planar coefficients without a unit.
ResistanceLossData::ResistanceLossData(DataSet* owner, unsigned base, UnitProxy* lengthLink, std::string name)
    : ResistanceLossData(owner, base, lengthLink, nullptr, std::move(name))
{
}

ResistanceLossData::ResistanceLossData(DataSet* owner, unsigned base, UnitProxy* lengthLink,
                                       UnitProxy* inverseLengthLink, std::string name)
    : numbers(*owner, lossRows(base).data(), 6, {lengthLink, inverseLengthLink})
{
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers.at(i)->setVariableName(name);
}

ResistanceLossData::~ResistanceLossData() = default;

void ResistanceLossData::addToGroup(Group& group) { numbers.appendValid(group); }

void ResistanceLossData::setEnabled(bool enabled)
{
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers.at(i)->setEnabled(enabled);
}

void ResistanceLossData::applyFormulaRules(const ResistanceFormulaTypeEnum& formula,
                                           const LossCoefficientTypeEnum& basis)
{
    // All six states are set below, whatever they were, so calling this for a closed block would
    // reopen part of it. With the standard formula and basis 0 only the loss coefficient is open;
    // with the advanced formula and another basis everything but the loss coefficient is.
    const bool advanced = formula.getStoredValue() == advancedFormula;
    getFreeAreaRatio().setEnabled(basis.getStoredValue() != approachVelocity);
    getLossCoefficient().setEnabled(!advanced);
    for (NumericValue<double>* value : {&getACoefficient(), &getBCoefficient(), &getLengthScale(), &getIndex()})
        value->setEnabled(advanced);
}

bool ResistanceLossData::modelInitialiseValues(const LossRecord& record)
{
    bool all = true;
    // The call stands before "all", so a value that refuses its float does not keep the later ones
    // from being filled. A record of {0.5, 20, 0, 8, 0, 2, 0, 1} gives ratio 0.5, loss and A
    // coefficient 8, B coefficient 2, length 20 and index 1; floats 2, 4 and 6 are not read.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        all = numbers.at(i)->initialise(static_cast<double>(record[recordFloat[i]])) && all;
    return all;
}

void ResistanceLossData::getFindPropertyList(std::vector<Property*>& list, unsigned base)
{
    // A base of no block gives criteria without keys, shown per length.
    static constexpr const char* unnamed[6] = {"", "", "", "", "", ""};
    const char* const* keys = unnamed;
    for (const Block& block : blocks)
        if (block.base == base)
            keys = block.keys;
    // There are no unit links to tell the kinds of block apart here, so the base decides.
    const int coefficient = base == planarBase ? rows::noUnit : InverseLength;
    // The sheet rows all carry 1 in this place; among the criteria only the free area ratio does,
    // the other five carry 0.
    const DefaultedCriterionRow criteria[] = {{keys[0], base, unitLoss, rows::noUnit},
                                              {keys[1], base + 1, 0.0, coefficient},
                                              {keys[2], base + 2, 0.0, coefficient},
                                              {keys[3], base + 3, 0.0, coefficient},
                                              {keys[4], base + 4, 0.0, Length},
                                              {keys[5], base + 5, 0.0, rows::noUnit}};
    appendDefaultedCriteria(list, criteria,
                            {rows::criteriaProxy<LengthUnit>(), rows::criteriaProxy<InverseLengthUnit>()});
}

} // namespace qardata
