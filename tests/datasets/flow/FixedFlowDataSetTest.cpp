/*
 * Checks the sheet of a fixed flow: the ids its properties are found under, their bounds, which of
 * them are enabled, and the layouts of the sheet and of the search criteria. The stored choices of
 * flow type, angle and direction drive refreshDependentProperties, which sets the enabled states
 * the tests then read. The search criteria come from a static function that needs no sheet, and
 * they differ from the sheet's own properties in a key and in a bound.
 */
#include "tests/datasets/choices/ModelHost.h"
#include "tests/datasets/flow/SheetProbe.h"

#include "datasets/object/FixedFlowDataSet.h"
#include "properties/AttachmentProperty.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;
using Keys = std::vector<std::string>;

TEST(FixedFlowDataSet, Registration)
{
    ModelHost host;
    FixedFlowDataSet s(&host);
    EXPECT_EQ(&s.velocityUnit, s.getProperty(6));
    EXPECT_EQ(&s.volRateUnit, s.getProperty(157));
    EXPECT_EQ(&s.constructionLengthUnit, s.getProperty(156));
    // The ids are fixed numbers by which a property is looked up, so moving one breaks this table.
    // Id 151 is not in it; the criteria test below ties that number to flowAngleY0N.
    const std::pair<unsigned, Property*> expected[] = {
        {143, &s.fixedFlowType}, {144, &s.normalVelocity}, {145, &s.volumeFlowRate}, {146, &s.lengthX0},
        {147, &s.lengthY0},      {148, &s.freeAreaRatio},  {149, &s.fixedFlowAngle}, {150, &s.flowAngleX0N},
        {152, &s.flowAngleZ0N},  {153, &s.fixedFlowDirectionType}, {154, &s.ambientConditions},
        {155, &s.transparentToSolar}};
    for (const auto& e : expected)
        EXPECT_EQ(e.second, s.getProperty(e.first)) << e.first;
    EXPECT_NE(nullptr, s.getGroupAttachmentDataSet());
    EXPECT_EQ(9u, s.ambientConditions.getAttachmentKind());
}

TEST(FixedFlowDataSet, FreshSheetIsGivenByVolumeFlowRate)
{
    ModelHost host;
    FixedFlowDataSet s(&host);
    EXPECT_EQ(0u, s.fixedFlowType.getIndex());
    EXPECT_EQ(0u, s.fixedFlowType.getState());
    // The enabled states are derived from the stored choices by this call, so it has to come
    // before they are read.
    s.refreshDependentProperties();
    EXPECT_TRUE(s.volumeFlowRate.isEnabled());
    EXPECT_FALSE(s.normalVelocity.isEnabled());
    EXPECT_TRUE(s.ambientConditions.isEnabled());
    EXPECT_TRUE(s.fixedFlowAngle.isEnabled());
    EXPECT_FALSE(s.flowAngleX0N.isEnabled());
}

TEST(FixedFlowDataSet, Bounds)
{
    ModelHost host;
    FixedFlowDataSet s(&host);
    // The length a new sheet starts with is itself out of bounds, so a fresh sheet does not pass
    // its own check until a length is entered.
    EXPECT_FALSE(accepts(s.lengthX0, s.lengthX0.getStoredValue()));
    EXPECT_FALSE(accepts(s.lengthY0, 0.0));
    EXPECT_TRUE(accepts(s.lengthY0, 0.2));
    // Of the three components, the Z0N one refuses 0, whereas the other two take values of either
    // sign and beyond 1.
    EXPECT_FALSE(accepts(s.flowAngleZ0N, 0.0));
    EXPECT_TRUE(accepts(s.flowAngleX0N, -3.0));
    EXPECT_TRUE(accepts(s.flowAngleY0N, 3.0));
    EXPECT_TRUE(accepts(s.volumeFlowRate, 0.0));
    EXPECT_FALSE(accepts(s.normalVelocity, -1.0));
    EXPECT_FALSE(accepts(s.freeAreaRatio, 1.5));
}

TEST(FixedFlowDataSet, RefreshByTypeAngleAndDirection)
{
    struct Case {
        unsigned type, angle, direction;
        bool velocity, volume, inflowOnly, components;
    };
    // Type 0 enables the volume rate and type 1 the velocity; an unknown type enables neither. The
    // ambient conditions and the angle choice need direction 0. The components need angle 1 and
    // are off for direction 1, but the last row shows that they stay on for the unknown direction
    // 7, although the angle choice itself is off there.
    const Case cases[] = {
        {0, 0, 0, false, true, true, false},
        {1, 0, 0, true, false, true, false},
        {0, 1, 0, false, true, true, true},
        {0, 1, 1, false, true, false, false},
        // Stored indexes past the lists, as a damaged record may give.
        {4, 1, 7, false, false, false, true},
    };
    for (const Case& c : cases) {
        ModelHost host;
        FixedFlowDataSet s(&host);
        // The index is stored without being held to the list, which is what lets the last case put
        // 4 and 7 into the sheet.
        s.fixedFlowType.initialise(c.type);
        s.fixedFlowAngle.initialise(c.angle);
        s.fixedFlowDirectionType.initialise(c.direction);
        s.refreshDependentProperties();
        EXPECT_EQ(c.velocity, s.normalVelocity.isEnabled());
        EXPECT_EQ(c.volume, s.volumeFlowRate.isEnabled());
        EXPECT_EQ(c.inflowOnly, s.ambientConditions.isEnabled());
        EXPECT_EQ(c.inflowOnly, s.fixedFlowAngle.isEnabled());
        for (Property* p : {&s.flowAngleX0N, &s.flowAngleY0N, &s.flowAngleZ0N})
            EXPECT_EQ(c.components, p->isEnabled()) << c.type << c.angle << c.direction;
    }
}

TEST(FixedFlowDataSet, SheetLayoutAndCriteria)
{
    ModelHost host;
    FixedFlowDataSet s(&host);
    // A property that is not valid is left out of the sheet, so the expected keys end at
    // ambientConditions. The criteria further down still contain transparentToSolar, because they
    // are not taken from this sheet.
    s.transparentToSolar.setValid(false);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ("FixedFlow", dynamic_cast<LogicalGroup*>(sheet.getGroups()[0])->getTitle());
    EXPECT_EQ((Keys{"fixedFlowType", "normalVelocity", "volumeFlowRate", "lengthX0", "lengthY0", "freeAreaRatio",
                    "fixedFlowDirectionType", "fixedFlowAngle", "flowAngleX0N", "flowAngleY0N", "flowAngleZ0N",
                    "ambientConditions"}),
              memberKeys(sheet.getGroups()[0]));
    // The caller owns what createNew returns.
    std::unique_ptr<DataSet> fresh(s.createNew());
    ASSERT_NE(nullptr, dynamic_cast<FixedFlowDataSet*>(fresh.get()));

    Criteria c;
    FixedFlowDataSet::getFindPropertyList(c.list, &host);
    EXPECT_EQ((Keys{"fixedFlowType", "normalVelocity", "volumeFlowRate", "lengthX0", "findlengthY0",
                    "freeAreaRatio", "fixedFlowDirectionType", "fixedFlowAngle", "flowAngleX0N", "flowAngleY0N",
                    "flowAngleZ0N", "ambientConditions", "transparentToSolar"}),
              c.keys());
    // The order is that of the keys above, not of the numbers: 153 stands before 149, as
    // fixedFlowDirectionType stands before fixedFlowAngle.
    EXPECT_EQ((std::vector<unsigned>{143, 144, 145, 146, 147, 148, 153, 149, 150, 151, 152, 154, 155}), c.ids());
    // Entry 10 is flowAngleZ0N. As a criterion it accepts the 0 that the sheet's own property
    // refuses, and it has no unit, unlike the velocity in entry 1.
    auto* z = dynamic_cast<NumericValue<double>*>(c.list[10]);
    ASSERT_NE(nullptr, z);
    EXPECT_TRUE(accepts(*z, 0.0));
    EXPECT_EQ(nullptr, z->getUnitProxy());
    EXPECT_NE(nullptr, dynamic_cast<NumericValue<double>*>(c.list[1])->getUnitProxy());
    EXPECT_EQ(&host, dynamic_cast<AttachmentProperty*>(c.list[11])->getResolver());
}
