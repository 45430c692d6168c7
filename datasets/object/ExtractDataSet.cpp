/*
 * Holds the two sizes of a flat rectangle in a length unit of their own, and the setup and search
 * criteria that openings share through the openings namespace. The constructor registers the unit,
 * then adjusts the inherited location part; fillPropertySheet lists the sizes above that part.
 */
#include "datasets/object/ExtractDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
constexpr rows::NumericRow sizeRows[] = {
    {"sizeX0", 143, 0.01, 0, rows::exclusive(0.0), rows::none},
    {"sizeY0", 144, 0.01, 0, rows::exclusive(0.0), rows::none},
};
// The keys differ from those of the sheet's rows, but the ids 143 and 144 are the same.
constexpr rows::CriterionRow sizeCriteria[] = {{"verboseSizeX0", 143, 0}, {"verboseSizeY0", 144, 0}};
constexpr unsigned lengthUnitId = 145;
} // namespace

namespace openings {
void prepareLocation(LocationDataSet& sheet, const char* deActivateReason)
{
    sheet.localizeGrid.setValid(false);
    sheet.deActivate.setMessageKey(deActivateReason);
}

void appendSizeCriteria(std::vector<Property*>& list)
{
    rows::appendCriteria(list, sizeCriteria, {rows::criteriaProxy<LengthUnit>()});
}
} // namespace openings

ExtractDataSet::ExtractDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), sizeUnit(0), sizeProxy(&sizeUnit), sizes(*this, sizeRows, {&sizeProxy}),
      sizeX0(*sizes.at(0)), sizeY0(*sizes.at(1)), construction("constructionData", "Extract", 1)
{
    addProperty(lengthUnitId, &sizeUnit);
    openings::prepareLocation(*this, "mustHaveAtLeastOneActiveExtract");
}

ExtractDataSet::~ExtractDataSet() { construction.clearMembers(); }

void ExtractDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Emptied first so that filling again does not repeat the sizes.
    construction.clearMembers();
    if (sheet)
        sheet->addGroup(&construction);
    sizes.appendValid(construction);
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* ExtractDataSet::createNew() { return new ExtractDataSet(attachments.getAttributeNotifier()); }

void ExtractDataSet::getFindPropertyList(std::vector<Property*>& list) { openings::appendSizeCriteria(list); }

} // namespace qardata
