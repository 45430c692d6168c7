/*
 * Builds the properties of one end fin, with ids counted from baseId, and keeps their enabled
 * state in step with the fin's choices. The constructor gives each one the side's name and
 * switches it off; refreshDependentProperties then turns on those that the style and bracket call
 * for and ends in refreshTaperLimits. Run a refresh after the side's switch, the style or the
 * bracket changes, since nothing here does so by itself.
 */
#include "datasets/heatsink/HeatSinkNonStandardFinData.h"

#include "datasets/heatsink/DerivedBounds.h"

#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/Units.h"

namespace qardata {

namespace {
// The rows of one side: ids are offsets from the side's base id; the style is +2 and the bracket +6.
constexpr rows::NumericRow lengthRows[] = {
    {"finHeight", 1, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"finUniformWidth", 3, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"finTaperBaseWidth", 4, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"finTaperTipWidth", 5, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"finFootLength", 7, 0.0, 0, rows::exclusive(0.0), rows::none},
    {"finFootThickness", 8, 0.0, 0, rows::exclusive(0.0), rows::none},
};
constexpr std::size_t lengthCount = sizeof(lengthRows) / sizeof(lengthRows[0]);

// A copy of lengthRows with the offsets turned into ids: with a baseId of 100, finHeight gets 101
// and finFootThickness 108. The shared table stays constant, so both sides can be built from it.
struct SideRows {
    explicit SideRows(unsigned baseId)
    {
        for (std::size_t i = 0; i < lengthCount; ++i) {
            table[i] = lengthRows[i];
            table[i].id = baseId + lengthRows[i].id;
        }
    }
    rows::NumericRow table[lengthCount];
};
} // namespace

// The SideRows temporary lives only until lengths is built. lengths must exist before the body
// runs, because accessors such as finHeight() look into it by position.
HeatSinkNonStandardFinData::HeatSinkNonStandardFinData(DataSet* owner, unsigned baseId, UnitProxy* lengthUnit,
                                                       std::string sideName)
    : finStyle("finStyle", baseId + 2), finBracket("finBracket", 2, baseId + 6, false),
      lengths(*owner, SideRows(baseId).table, lengthCount, {lengthUnit})
{
    owner->insertProperty(&finStyle);
    owner->insertProperty(&finBracket);
    for (Property* p : std::initializer_list<Property*>{&finHeight(), &finStyle, &finUniformWidth(),
                                                        &finTaperBaseWidth(), &finTaperTipWidth(), &finBracket,
                                                        &finFootLength(), &finFootThickness()}) {
        p->setVariableName(sideName);
        // Nothing of a fin applies until its side's switch is turned on.
        p->setEnabled(false);
    }
}

void HeatSinkNonStandardFinData::appendToGroup(Group& group)
{
    rows::appendValid(group, {&finHeight(), &finStyle, &finUniformWidth(), &finTaperBaseWidth(),
                              &finTaperTipWidth(), &finBracket, &finFootLength(), &finFootThickness()});
}

void HeatSinkNonStandardFinData::refreshDependentProperties(bool on)
{
    finHeight().setEnabled(on);
    finStyle.setEnabled(on);
    finBracket.setEnabled(on);
    const bool uniform = isUniform();
    const bool bracket = finBracket.getStoredValue();
    finUniformWidth().setEnabled(on && uniform);
    finTaperBaseWidth().setEnabled(on && !uniform);
    finTaperTipWidth().setEnabled(on && !uniform);
    finFootLength().setEnabled(on && bracket);
    finFootThickness().setEnabled(on && bracket);
    refreshTaperLimits(on);
}

// Acts only on style 1 with the side on; otherwise the limits stay as they last were. With a
// stored base of 3 and tip of 2, the base gets a minimum of 2 and the tip a maximum of 3.
void HeatSinkNonStandardFinData::refreshTaperLimits(bool on)
{
    if (!on || finStyle.getStoredValue() != 1)
        return;
    const double base = finTaperBaseWidth().getStoredValue();
    const double tip = finTaperTipWidth().getStoredValue();
    derived::setMinimum(finTaperBaseWidth(), tip, 2);
    derived::setMaximum(finTaperTipWidth(), base, 2);
}

void HeatSinkNonStandardFinData::appendFindPropertyList(std::vector<Property*>& list, unsigned baseId,
                                                        const std::string& sideName)
{
    UnitProxy* unit = rows::criteriaProxy<LengthUnit>();
    const rows::CriterionRow criteria[] = {{"findEndFinHeight", baseId + 1, 0},
                                           {"findEndFinUniformWidth", baseId + 3, 0}};
    // Only the criteria added from here on get the side's name; entries that the caller already
    // had keep theirs.
    const std::size_t first = list.size();
    rows::appendCriteria(list, criteria, {unit});
    for (std::size_t i = first; i < list.size(); ++i)
        list[i]->setVariableName(sideName);
}

} // namespace qardata
