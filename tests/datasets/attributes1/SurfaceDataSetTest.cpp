/*
 * Tests the surface sheet, which describes roughness, resistances, radiation factors and
 * appearance. Its numeric values are reached by id or by accessor, and those that have a unit
 * point to a unit property held by the same sheet. Edits by the host pass through inclusive
 * bounds, whereas loading a value does not. Filling lists the values in a fixed order whether or
 * not they are valid, and the find list offers a smaller set.
 */
#include "datasets/attribute/SurfaceDataSet.h"

#include "SheetProbe.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;
using Id = SurfaceDataSet::Id;

TEST(SurfaceSheet, FreshSheetIsABlackGreyBody)
{
    SurfaceDataSet sheet;
    EXPECT_EQ(sheet.getTitle(), "Surface");
    const std::pair<unsigned, double> values[] = {
        {Id::RoughnessId, 0.0},         {Id::SurfaceFluidResistanceId, 0.0}, {Id::SurfaceSolidResistanceId, 0.0},
        {Id::EmissivityId, 1.0},        {Id::AreaFactorId, 1.0},             {Id::SolarReflectivityId, 0.0},
        {Id::ElectricalResistanceId, 0.0}, {Id::ShininessId, 0.0},           {Id::BrightnessId, 0.0}};
    for (const auto& v : values) {
        // The cast checks that the id leads to a real-valued property; a missing id or another
        // type gives nullptr, and the assert stops the test before it is used.
        auto* p = dynamic_cast<NumericValue<double>*>(sheet.getProperty(v.first));
        ASSERT_NE(p, nullptr) << v.first;
        EXPECT_EQ(p->getStoredValue(), v.second) << v.first;
        EXPECT_EQ(p->getState(), StateUnset);
    }
    const Colour& colour = sheet.getColor().getStoredValue();
    EXPECT_EQ(colour.getRed(), 0.0);
    EXPECT_EQ(colour.getGreen(), 0.0);
    EXPECT_EQ(colour.getBlue(), 0.0);
    EXPECT_EQ(colour.getType(), 1);
    EXPECT_EQ(sheet.getColor().getType(), 15u);
    EXPECT_EQ(sheet.getShininess().getType(), 5u);
    // 101 positions match the accepted range of 0 to 100 when whole steps are counted with both
    // ends.
    EXPECT_EQ(sheet.getShininess().getPositionCount(), 101u);
    EXPECT_EQ(sheet.getShininess().getUnitProxy(), nullptr);
    EXPECT_FALSE(sheet.getShininess().getDisplayFlag());
    EXPECT_FALSE(sheet.getBrightness().getDisplayFlag());
    // Values are kept in the base unit and shown through their unit choice.
    EXPECT_EQ(sheet.getRoughness().getUnitProxy()->getUnit(), &sheet.getLengthUnit());
    EXPECT_EQ(sheet.getSurfaceSolidResistance().getUnitProxy()->getUnit(), &sheet.getResistanceUnit());
    EXPECT_EQ(sheet.getElectricalResistance().getUnitProxy()->getUnit(), &sheet.getElectricalResistanceUnit());
    EXPECT_EQ(sheet.getEmissivity().getUnitProxy(), nullptr);
}

TEST(SurfaceSheet, LooksUpValuesAndUnitsButNotTheSplitter)
{
    SurfaceDataSet sheet;
    EXPECT_EQ(sheet.getProperty(Id::ColorId), &sheet.getColor());
    EXPECT_EQ(sheet.getProperty(Id::LengthUnitId), &sheet.getLengthUnit());
    EXPECT_EQ(sheet.getProperty(Id::ResistanceUnitId), &sheet.getResistanceUnit());
    EXPECT_EQ(sheet.getProperty(Id::ElectricalResistanceUnitId), &sheet.getElectricalResistanceUnit());
    EXPECT_EQ(sheet.getProperty(Id::LengthUnitId)->getName(), "lengthUnit");
    // The splitter is a member of the sheet with id 0, but looking up 0 gives nullptr, so it can
    // be reached through its accessor and not by id.
    EXPECT_EQ(sheet.getSplitter().getName(), "UNUSED_STRING");
    EXPECT_EQ(sheet.getSplitter().getType(), 13u);
    EXPECT_EQ(sheet.getProperty(0), nullptr);
    EXPECT_EQ(sheet.getProperty(2191), nullptr);
}

TEST(SurfaceSheet, HostEditsStayWithinInclusiveBounds)
{
    struct Case {
        unsigned id;
        double value;
        bool accepted;
    };
    // Both ends of a range are tried along with a value just outside, such as 1.0 and 1.0001 for
    // emissivity. Area factor has a lower bound but takes 1e6, and roughness accepts even -5.0.
    const Case cases[] = {
        {Id::EmissivityId, 1.0, true},          {Id::EmissivityId, 0.0, true},
        {Id::EmissivityId, 1.0001, false},      {Id::EmissivityId, -0.01, false},
        {Id::SolarReflectivityId, 0.0, true},   {Id::SolarReflectivityId, 1.0, true},
        {Id::SolarReflectivityId, 1.0001, false}, {Id::SolarReflectivityId, -0.5, false},
        {Id::ShininessId, 100.0, true},         {Id::ShininessId, 100.5, false},
        {Id::ShininessId, -1.0, false},         {Id::BrightnessId, 0.0, true},
        {Id::BrightnessId, 101.0, false},       {Id::SurfaceFluidResistanceId, 0.0, true},
        {Id::SurfaceFluidResistanceId, -1.0, false}, {Id::SurfaceSolidResistanceId, -1e-6, false},
        {Id::AreaFactorId, -0.1, false},        {Id::AreaFactorId, 1e6, true},
        {Id::ElectricalResistanceId, -2.0, false}, {Id::RoughnessId, -5.0, true},
    };
    for (const Case& c : cases) {
        // A fresh sheet per case keeps an accepted edit from changing the starting value or state
        // of the next one.
        SurfaceDataSet sheet;
        auto* p = dynamic_cast<NumericValue<double>*>(sheet.getProperty(c.id));
        ASSERT_NE(p, nullptr);
        const double before = p->getStoredValue();
        EXPECT_EQ(p->setValue(c.value), c.accepted) << c.id << " " << c.value;
        // A refused edit must leave both value and state alone: emissivity given 1.0001 stays at
        // 1.0 and StateUnset.
        EXPECT_EQ(p->getStoredValue(), c.accepted ? c.value : before) << c.id << " " << c.value;
        EXPECT_EQ(p->getState(), c.accepted ? StateEdited : StateUnset);
    }
    // The model's values are not tested.
    SurfaceDataSet filled;
    // 2.0 is above emissivity's upper bound of 1, which setValue would enforce and initialise does
    // not.
    EXPECT_TRUE(filled.getEmissivity().initialise(2.0));
}

TEST(SurfaceSheet, ListsElevenValuesAfterTheNameValidOrNot)
{
    SurfaceDataSet data;
    // Two values are made invalid to show that the listing ignores validity; both still appear in
    // the expected keys.
    data.getElectricalResistance().setValid(false);
    data.getShininess().setValid(false);
    PropertySheet sheet;
    data.fillPropertySheet(&sheet);
    data.fillPropertySheet(&sheet);
    // A fill adds two groups, so the second one starts at index 2. Reading that group shows that a
    // repeated fill gives the complete list again.
    ASSERT_EQ(sheet.getGroups().size(), 4u);
    const std::vector<std::string> expected = {
        "name:2177",           "roughness:2179",        "surfaceFluidresistance:2181",
        "surfaceSolidresistance:2182", "emissivity:2183", "areaFactor:2184",
        "solarReflectivity:2185", "electricalResistance:2187", "UNUSED_STRING:0",
        "color:2188",          "shininess:2189",        "brightness:2190"};
    EXPECT_EQ(probe::memberKeys(*probe::groupAt(sheet, 2)), expected);
    EXPECT_EQ(probe::groupAt(sheet, 2)->getTitle(), "Surface");

    std::unique_ptr<DataSet> fresh(data.createNew());
    auto* other = dynamic_cast<SurfaceDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    // Validity is not carried over: the source's electrical resistance was made invalid above, and
    // the new sheet's is valid again.
    EXPECT_TRUE(other->getElectricalResistance().isValid());
}

TEST(SurfaceSheet, FindListHoldsSevenCriteria)
{
    probe::FindList find;
    SurfaceDataSet::getFindPropertyList(find.items);
    // Left out compared with the filled sheet are the name, the splitter, and the three appearance
    // values: color, shininess and brightness.
    const std::vector<std::string> expected = {
        "roughness:2179",  "surfaceFluidresistance:2181", "surfaceSolidresistance:2182", "emissivity:2183",
        "areaFactor:2184", "solarReflectivity:2185",      "electricalResistance:2187"};
    EXPECT_EQ(find.keys(), expected);
    // The units stand in the order of the keys above. -1 means no unit, as for emissivity, area
    // factor and solar reflectivity, which are plain ratios.
    const int units[] = {UnitEnum::Length, UnitEnum::ReciprocalOfHeatTransferCoefficient,
                         UnitEnum::ReciprocalOfHeatTransferCoefficient, -1, -1, -1,
                         UnitEnum::ElectricalResistanceArea};
    for (std::size_t i = 0; i < find.items.size(); ++i)
        EXPECT_EQ(find.unitTypeAt(i), units[i]) << i;
}
