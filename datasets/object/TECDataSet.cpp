/*
 * Builds the property sheet of the cooler from a table of its own numbers, an attached ceramic
 * material and two hot-side points, and ties the bounds of related values together. The
 * constructor registers the units first and then creates the points, which show their values
 * through the sheet's proxies. Filling takes two steps: fillPropertySheet adds the cooler's own
 * rows to the construction group, and refreshDependentProperties refills one group per point.
 * refreshLimits reads stored values and replaces bounds, so it has to run again after those values
 * change.
 */
#include "datasets/object/TECDataSet.h"

#include "properties/PropertySheet.h"

#include <cfloat>
#include <cmath>

namespace qardata {

const std::string gHotSide1("hotSide1");
const std::string gHotSide2("hotSide2");

namespace {
constexpr unsigned materialKind = 2;
// Positions in the proxy list that the constructor hands to numbers; the two orders must agree.
enum Unit : int { Current = 0, SizeLength };

constexpr rows::NumericRow coolerRows[] = {
    {"operationalCurrent", TECDataSet::OperationalCurrentId, 0.1, Current, rows::exclusive(0.0), rows::none},
    {"ceramicThickness", TECDataSet::CeramicThicknessId, 0.1, SizeLength, rows::exclusive(0.0), rows::none},
};

// The bounds the sheet starts with, to which refreshLimits returns a bound
// that it cannot derive.
constexpr double noUpperBound = static_cast<double>(FLT_MAX);
constexpr double sizeMinimum = 0.0;      // the construction size's own minimum, exclusive
constexpr double absoluteZero = -273.15; // the hot-side temperature's own minimum, inclusive

// Sets an exclusive upper bound (mode 1). isfinite rejects NaN and both infinities, so a source
// without a usable number does not become a bound.
void setDerivedMaximum(NumericValue<double>& value, double bound)
{
    if (std::isfinite(bound))
        value.setMaximum(bound, 1, "");
    else
        value.setMaximum(noUpperBound, 1, gMaximumNumericLimit);
}

// The caller passes the mode of the fallback because the two own bounds differ: zero is excluded
// for a size, absolute zero is allowed for a temperature. A derived bound is exclusive either way.
void setDerivedMinimum(NumericValue<double>& value, double bound, double ownBound, unsigned ownMode)
{
    if (std::isfinite(bound))
        value.setMinimum(bound, 1, "");
    else
        value.setMinimum(ownBound, ownMode, "");
}
} // namespace

// Members are initialised in the order of their declaration: the proxies before numbers, which
// takes their addresses, and numbers before the two references bound to its rows. The indexes 0
// and 1 follow the order of coolerRows.
TECDataSet::TECDataSet(AttributeNotifierInterface* notifier)
    : GenObjSizeDataSet(notifier, "TEC"), currentUnit(0), powerUnit(0), temperatureUnit(0),
      temperatureDifferenceUnit(0), voltageUnit(0), currentProxy(&currentUnit), powerProxy(&powerUnit),
      temperatureProxy(&temperatureUnit), temperatureDifferenceProxy(&temperatureDifferenceUnit),
      voltageProxy(&voltageUnit), numbers(*this, coolerRows, {&currentProxy, &sizeUnitProxy}),
      operationalCurrent(*numbers.at(0)), ceramicThickness(*numbers.at(1)),
      ceramicMaterial("ceramicMaterial", notifier, materialKind, CeramicMaterialId), hotSide1(gHotSide1, "TEC", 1),
      hotSide2(gHotSide2, "TEC", 1)
{
    ceramicMaterial.setExtraFlag(true);
    addProperty(CurrentUnitId, &currentUnit);
    addProperty(PowerUnitId, &powerUnit);
    addProperty(TemperatureUnitId, &temperatureUnit);
    addProperty(TemperatureDifferenceUnitId, &temperatureDifferenceUnit);
    addProperty(VoltageUnitId, &voltageUnit);
    insertProperty(&ceramicMaterial);
    // The points come after the sheet's units, so lookups of the unit ids
    // find the units that the sheet shows.
    hotSide1Data = std::make_unique<TECHotSideData>(*this, HotSide1BaseId, gHotSide1, &currentProxy, &powerProxy,
                                                    &temperatureProxy, &temperatureDifferenceProxy, &voltageProxy);
    hotSide2Data = std::make_unique<TECHotSideData>(*this, HotSide2BaseId, gHotSide2, &currentProxy, &powerProxy,
                                                    &temperatureProxy, &temperatureDifferenceProxy, &voltageProxy);
}

TECDataSet::~TECDataSet()
{
    // Each data object is declared after its group and so destroyed before it; emptying the groups
    // here keeps them from listing values that are gone.
    hotSide2.clearMembers();
    hotSide1.clearMembers();
}

void TECDataSet::fillPropertySheet(PropertySheet* sheet)
{
    constructionGroup.clearMembers();
    GenObjSizeDataSet::fillPropertySheet(sheet);
    rows::appendValid(constructionGroup, {&operationalCurrent, &ceramicThickness, &ceramicMaterial});
}

void TECDataSet::refreshDependentProperties(PropertySheet& sheet)
{
    hotSide1.clearMembers();
    sheet.addGroup(&hotSide1);
    hotSide1Data->fillGroup(hotSide1);
    hotSide2.clearMembers();
    sheet.addGroup(&hotSide2);
    hotSide2Data->fillGroup(hotSide2);
}

DataSet* TECDataSet::createNew() { return new TECDataSet(attachments.getAttributeNotifier()); }

// The four stored values are read before a bound is set. With a height of 4 and ceramics of 1, the
// ceramics must stay below 2 and the height above 2; with temperatures of 25 and 50, the first
// point must stay below 50 and the second above 25.
void TECDataSet::refreshLimits()
{
    NumericValue<double>& sizeZ0 = *constructionSize.getMember(2);
    NumericValue<double>& t1 = hotSide1Data->value(TECHotSideData::HotSideTemperature);
    NumericValue<double>& t2 = hotSide2Data->value(TECHotSideData::HotSideTemperature);
    const double z = sizeZ0.getStoredValue();
    const double thickness = ceramicThickness.getStoredValue();
    const double temperature1 = t1.getStoredValue();
    const double temperature2 = t2.getStoredValue();
    setDerivedMaximum(ceramicThickness, 0.5 * z);
    setDerivedMinimum(sizeZ0, 2.0 * thickness, sizeMinimum, 1);
    setDerivedMaximum(t1, temperature2);
    setDerivedMinimum(t2, temperature1, absoluteZero, 2);
}

void TECDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    GenObjSizeDataSet::getFindPropertyList(list);
    list.push_back(new NumericValue<double>("operationalCurrent", rows::doubleType, OperationalCurrentId, 0.1,
                                            rows::criteriaProxy<CurrentUnit>()));
    list.push_back(new NumericValue<double>("ceramicThickness", rows::doubleType, CeramicThicknessId, 0.1,
                                            rows::criteriaProxy<LengthUnit>()));
    list.push_back(new AttachmentProperty("ceramicMaterial", notifier, materialKind, CeramicMaterialId));
    TECHotSideData::appendFindPropertyList(list, HotSide1BaseId, gHotSide1);
    TECHotSideData::appendFindPropertyList(list, HotSide2BaseId, gHotSide2);
}

} // namespace qardata
