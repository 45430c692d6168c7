/*
 * Exercises the surface exchange sheet from the outside: its starting values and units, the inputs
 * each combination of choices opens, the edits it refuses, and the lists it fills. The tests build
 * a sheet, set its choices, then call updateEnabledStates before they read enabled flags. The
 * curve takes part in sheet-wide operations but cannot be looked up by id, so the tests reach its
 * graph property through the curve data set. The last test needs no sheet, because the search
 * criteria come from a static function.
 */
#include "datasets/attribute/SurfaceExchangeDataSet.h"

#include "SheetProbe.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;
using Id = SurfaceExchangeDataSet::Id;

namespace {

// Every id whose enabled state follows the choices.
const std::initializer_list<unsigned> dependants = {
    Id::SurfaceCoefficientTypeId,   Id::VolumeCoefficientTypeId,    Id::SpecifiedCoeffValueId,
    Id::ConstantCoeffValueId,       Id::ReferenceTemperatureTypeId, Id::SpecifiedTempValueId,
    Id::ExtentOfHeatTransferDeltaId, Id::WettedAreaVolumeTransferRatioId};

// The pointer is dereferenced unchecked, so callers count on a sheet having its graph property
// from construction on.
GraphProperty& chartOf(SurfaceExchangeDataSet& sheet) { return *sheet.getCurveDataSet().getGraphProperty(); }

} // namespace

TEST(SurfaceExchangeSheet, FreshSheetIsACalculatedSurfaceExchange)
{
    SurfaceExchangeDataSet sheet;
    EXPECT_EQ(sheet.getTitle(), "SurfaceExchange");
    for (unsigned id : {Id::HeatTransferMethodId, Id::SurfaceCoefficientTypeId, Id::VolumeCoefficientTypeId,
                        Id::ReferenceTemperatureTypeId})
        EXPECT_EQ(dynamic_cast<EnumValue*>(sheet.getProperty(id))->getStoredValue(), 0u) << id;
    // This is the one number that cannot start at zero under its own bound: the edit test below
    // sees 0.0 refused for it.
    EXPECT_EQ(sheet.getWettedAreaVolumeTransferRatio().getStoredValue(), 1.0);
    for (unsigned id : {Id::SpecifiedCoeffValueId, Id::ConstantCoeffValueId, Id::SpecifiedTempValueId,
                        Id::ExtentOfHeatTransferDeltaId})
        EXPECT_EQ(dynamic_cast<NumericValue<double>*>(sheet.getProperty(id))->getStoredValue(), 0.0) << id;
    // The two coefficients share one unit choice.
    EXPECT_EQ(sheet.getSpecifiedCoeffValue().getUnitProxy(), sheet.getConstantCoeffValue().getUnitProxy());
    // Addresses are compared, not values. The proxy has to lead to this sheet's own unit member,
    // and an equal unit on another sheet would not do.
    EXPECT_EQ(sheet.getSpecifiedCoeffValue().getUnitProxy()->getUnit(), &sheet.getHtcUnit());
    EXPECT_EQ(sheet.getWettedAreaVolumeTransferRatio().getUnitProxy()->getUnit(), &sheet.getInverseLengthUnit());
    // The curve shows speed against resistance in the sheet's own units.
    EXPECT_EQ(sheet.getCurveDataSet().getFirstUnit(), &sheet.getVelocityUnit());
    EXPECT_EQ(sheet.getCurveDataSet().getSecondUnit(), &sheet.getResistanceUnit());
    EXPECT_EQ(chartOf(sheet).getName(), "surfaceExchangeChart");

    // Method 0 closes the volume side, and surface type 0 is the calculated one, which needs
    // neither a coefficient nor a reference temperature. That leaves the surface type as the only
    // open dependant.
    sheet.updateEnabledStates();
    EXPECT_EQ(probe::enabledAmong(sheet, dependants), std::set<unsigned>{Id::SurfaceCoefficientTypeId});
    EXPECT_FALSE(chartOf(sheet).isEnabled());
    // The method and the units are not among the dependants: they stay open even while the values
    // that use them are closed.
    for (unsigned id : {Id::HeatTransferMethodId, Id::HtcUnitId, Id::TemperatureUnitId, Id::LengthUnitId,
                        Id::InverseLengthUnitId})
        EXPECT_TRUE(sheet.getProperty(id)->isEnabled()) << id;
}

TEST(SurfaceExchangeSheet, ChoicesEnableWhatTheyUse)
{
    // The four numbers are stored indices. The set is complete: a dependant id that is missing
    // from it must be closed, not merely unmentioned.
    struct Case {
        unsigned method, surfaceType, volumeType, referenceType;
        std::set<unsigned> enabled;
        bool chart;
    };
    // In the last row, 1 1 1 1, method 1 opens the volume type and the extent, and volume type 1
    // swaps the constant coefficient, the area ratio and the reference type for the chart.
    // Reference type 1 then opens no temperature, because the reference choice itself is closed.
    // Surface type 1 has no effect under method 1.
    const Case cases[] = {
        {0, 1, 0, 0, {Id::SurfaceCoefficientTypeId, Id::SpecifiedCoeffValueId, Id::ReferenceTemperatureTypeId}, false},
        {0, 1, 0, 1,
         {Id::SurfaceCoefficientTypeId, Id::SpecifiedCoeffValueId, Id::ReferenceTemperatureTypeId,
          Id::SpecifiedTempValueId},
         false},
        // A specified reference of a calculated surface coefficient stays closed.
        {0, 0, 0, 1, {Id::SurfaceCoefficientTypeId}, false},
        {1, 0, 0, 0,
         {Id::VolumeCoefficientTypeId, Id::ExtentOfHeatTransferDeltaId, Id::ConstantCoeffValueId,
          Id::WettedAreaVolumeTransferRatioId, Id::ReferenceTemperatureTypeId},
         false},
        {1, 1, 0, 1,
         {Id::VolumeCoefficientTypeId, Id::ExtentOfHeatTransferDeltaId, Id::ConstantCoeffValueId,
          Id::WettedAreaVolumeTransferRatioId, Id::ReferenceTemperatureTypeId, Id::SpecifiedTempValueId},
         false},
        {1, 1, 1, 1, {Id::VolumeCoefficientTypeId, Id::ExtentOfHeatTransferDeltaId}, true},
    };
    for (const Case& c : cases) {
        // A new sheet for each row, so that no flag or curve left by an earlier row can satisfy a
        // later one.
        SurfaceExchangeDataSet sheet;
        sheet.getHeatTransferMethod().initialise(c.method);
        sheet.getSurfaceCoefficientType().initialise(c.surfaceType);
        sheet.getVolumeCoefficientType().initialise(c.volumeType);
        sheet.getReferenceTemperatureType().initialise(c.referenceType);
        sheet.updateEnabledStates();
        // Four digits name the failing row, for example 1001 for method 1 with a specified
        // reference temperature.
        const std::string label = std::to_string(c.method) + std::to_string(c.surfaceType) +
                                  std::to_string(c.volumeType) + std::to_string(c.referenceType);
        EXPECT_EQ(probe::enabledAmong(sheet, dependants), c.enabled) << label;
        EXPECT_EQ(chartOf(sheet).isEnabled(), c.chart) << label;
        // Opening the profile gives it an editable curve.
        EXPECT_EQ(chartOf(sheet).getActiveCurve() != nullptr, c.chart) << label;
    }
}

TEST(SurfaceExchangeSheet, CodesEqualIndicesAndUnknownCodesReadAsTheFirst)
{
    SurfaceExchangeDataSet sheet;
    // Code 1 is taken as index 1, while 5 and -1 match no entry and fall back to index 0.
    sheet.getHeatTransferMethod().modelInitialiseValue(1);
    sheet.getSurfaceCoefficientType().modelInitialiseValue(5);
    sheet.getVolumeCoefficientType().modelInitialiseValue(-1);
    EXPECT_EQ(sheet.getHeatTransferMethod().getStoredValue(), 1u);
    EXPECT_EQ(sheet.getSurfaceCoefficientType().getStoredValue(), 0u);
    EXPECT_EQ(sheet.getVolumeCoefficientType().getStoredValue(), 0u);
    // Host edits are stricter than model values: an index outside the list is refused instead of
    // falling back to the first entry.
    EXPECT_FALSE(sheet.getHeatTransferMethod().setValue(2));
    EXPECT_FALSE(sheet.getReferenceTemperatureType().setValue(7));
}

TEST(SurfaceExchangeSheet, HostEditsStayWithinTheLowerBounds)
{
    struct Case {
        unsigned id;
        double value;
        bool accepted;
    };
    // The bounds are probed from both sides. The ratio's minimum is exclusive, so 0.0 fails and
    // 1e-9 passes. The temperature's and the coefficient's are inclusive, so -273.15 and 0.0 pass
    // while -273.2 and -0.1 fail.
    const Case cases[] = {
        {Id::WettedAreaVolumeTransferRatioId, 0.0, false}, {Id::WettedAreaVolumeTransferRatioId, -1.0, false},
        {Id::WettedAreaVolumeTransferRatioId, 1e-9, true}, {Id::SpecifiedTempValueId, -273.15, true},
        {Id::SpecifiedTempValueId, -273.2, false},         {Id::SpecifiedCoeffValueId, 0.0, true},
        {Id::SpecifiedCoeffValueId, -0.1, false},          {Id::ConstantCoeffValueId, -5.0, false},
        {Id::ExtentOfHeatTransferDeltaId, -1e-3, false},   {Id::ExtentOfHeatTransferDeltaId, 2.0, true},
    };
    for (const Case& c : cases) {
        SurfaceExchangeDataSet sheet;
        auto* p = dynamic_cast<NumericValue<double>*>(sheet.getProperty(c.id));
        // Kept to show that a refused edit leaves the old value in place: 1.0 for the ratio, 0.0
        // for the others.
        const double before = p->getStoredValue();
        EXPECT_EQ(p->setValue(c.value), c.accepted) << c.id << " " << c.value;
        EXPECT_EQ(p->getStoredValue(), c.accepted ? c.value : before) << c.id << " " << c.value;
    }
    SurfaceExchangeDataSet sheet;
    const auto& ratio = sheet.getWettedAreaVolumeTransferRatio().getLimits();
    // The check yields 0 for a value within the limits and, for the exclusive minimum, 1 for the
    // bound itself.
    EXPECT_EQ(ratio.check(0.0), 1u);
    EXPECT_EQ(ratio.check(1e-9), 0u);
    EXPECT_EQ(sheet.getSpecifiedTempValue().getLimits().check(-273.15), 0u);
    EXPECT_EQ(ratio.minimumMessage, "");
}

TEST(SurfaceExchangeSheet, FillPlacesTheSeparatorSecondAndTheChartAfterTheCoefficients)
{
    // Each method closes the other one's inputs, yet the same list is expected for both: being
    // disabled does not remove a property from the sheet.
    for (unsigned method : {0u, 1u}) {
        SurfaceExchangeDataSet data;
        data.getHeatTransferMethod().initialise(method);
        data.updateEnabledStates();
        // Validity does decide membership. The extent, id 156, is marked invalid here and is
        // therefore absent from the expected list.
        data.getExtentOfHeatTransferDelta().setValid(false);
        PropertySheet sheet;
        data.fillPropertySheet(&sheet);
        ASSERT_EQ(sheet.getGroups().size(), 2u);
        // Members appear in the sheet's own order, not by id: chart 143 stands between 152 and
        // 157. It is listed although neither method opens it here.
        const std::vector<std::string> expected = {
            "name:2177",                       "heatTransferMethod:148",    "UNUSED_STRING:0",
            "surfaceCoefficientType:149",      "volumeCoefficientType:150", "specifiedCoeffValue:151",
            "constantCoeffValue:152",          "surfaceExchangeChart:143",  "wettedAreaVolumeTransferRatio:157",
            "referenceTemperatureType:154",    "specifiedTempValue:155"};
        EXPECT_EQ(probe::memberKeys(*probe::groupAt(sheet, 0)), expected) << method;
    }
}

TEST(SurfaceExchangeSheet, TheCurveIsNotFoundByIdButFollowsTheSheetWideOperations)
{
    SurfaceExchangeDataSet sheet;
    // 153 is a gap in the sheet's ids, between the constant coefficient and the reference type,
    // and has to yield null rather than a neighbour.
    EXPECT_EQ(sheet.getProperty(153), nullptr);
    EXPECT_EQ(sheet.getProperty(chartOf(sheet).getId()), nullptr);
    EXPECT_EQ(sheet.getProperty(Id::HtcUnitId), &sheet.getHtcUnit());
    EXPECT_EQ(sheet.getProperty(Id::InverseLengthUnitId), &sheet.getInverseLengthUnit());
    EXPECT_EQ(sheet.getVelocityUnit().getName(), "velocityUnit");

    // A reserved-name attribute flags its whole sheet, the chart included,
    // so the host cannot edit its curve either.
    sheet.setAllPropertyFlags(true);
    EXPECT_TRUE(chartOf(sheet).getFlag());
    EXPECT_TRUE(sheet.getHeatTransferMethod().getFlag());
    EXPECT_TRUE(sheet.getNoteDataSet()->getNoteProperty()->getFlag());
    sheet.setAllPropertyFlags(false);
    EXPECT_FALSE(chartOf(sheet).getFlag());

    sheet.setAllModified();
    EXPECT_EQ(chartOf(sheet).getState(), StateEdited);
    EXPECT_EQ(sheet.getHeatTransferMethod().getState(), StateEdited);
    // A reset goes all the way back to unset, so the edit marks made just before are lost for the
    // chart as well.
    sheet.resetAllStates();
    EXPECT_EQ(chartOf(sheet).getState(), StateUnset);
    EXPECT_EQ(sheet.getHeatTransferMethod().getState(), StateUnset);

    // createNew hands over a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<DataSet> fresh(sheet.createNew());
    auto* other = dynamic_cast<SurfaceExchangeDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getTitle(), "SurfaceExchange");
    // The new sheet's curve must point at the new sheet's unit. A pointer to the first sheet's
    // unit would dangle once that sheet is gone.
    EXPECT_EQ(other->getCurveDataSet().getFirstUnit(), &other->getVelocityUnit());
}

TEST(SurfaceExchangeSheet, FindListKeepsTheSheetsIdsUnderItsOwnKeys)
{
    probe::FindList find;
    SurfaceExchangeDataSet::getFindPropertyList(find.items);
    // Some criteria have other names than the sheet's properties but the same ids: 151 is
    // specifiedCoeffValue on the sheet and specifiedSurfaceCoefficient here. The chart has no
    // criterion.
    const std::vector<std::string> expected = {
        "heatTransferMethod:148",         "surfaceCoefficientType:149",      "volumeCoefficientType:150",
        "specifiedSurfaceCoefficient:151", "constantVolumeCoefficient:152",   "referenceTemperatureType:154",
        "specifiedReferenceTemperature:155", "extentOfHeatTransferDelta:156", "wettedAreaVolumeTransferRatio:157"};
    EXPECT_EQ(find.keys(), expected);
    // Entries run parallel to the criteria above; -1 marks a choice, which has no unit.
    const int units[] = {-1, -1, -1, UnitEnum::HeatXFerCoeff, UnitEnum::HeatXFerCoeff, -1, UnitEnum::Temperature,
                         UnitEnum::Length, UnitEnum::InverseLength};
    for (std::size_t i = 0; i < find.items.size(); ++i)
        EXPECT_EQ(find.unitTypeAt(i), units[i]) << i;
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(find.items[8])->getStoredValue(), 1.0);
    EXPECT_NE(dynamic_cast<SurfaceVolumeExchangeTypeEnum*>(find.items[2]), nullptr);
}
