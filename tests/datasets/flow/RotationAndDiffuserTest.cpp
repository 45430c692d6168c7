/*
 * Pins down two property sheets, one for a rotatable resistance object and one for a square
 * diffuser. The tests build a data set on a ModelHost, then read it back through property ids,
 * limit checks, the groups of a filled sheet and the static list of find criteria. Ids, keys and
 * their order are literals, so renumbering or reordering a property fails here. State has to be
 * set up before the call that reads it, as a filled sheet shows the validity its properties had at
 * that moment.
 */
#include "tests/datasets/choices/ModelHost.h"
#include "tests/datasets/flow/SheetProbe.h"

#include "datasets/object/ResistanceObjectDataSet.h"
#include "datasets/object/SquareDiffuserDataSet.h"
#include "properties/AttachmentProperty.h"
#include "properties/Value.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;
using Keys = std::vector<std::string>;

TEST(ResistanceObjectDataSet, RotationMembersAndBounds)
{
    ModelHost host;
    ResistanceObjectDataSet s(&host);
    EXPECT_EQ(&s.rotate, s.getProperty(143));
    EXPECT_EQ(&s.angleUnit, s.getProperty(144));
    EXPECT_EQ(&s.about, s.getProperty(145));
    EXPECT_EQ(&s.name, s.getProperty(128));
    // The range includes both ends: 90.0 passes and 90.5 does not. The check looks at the limits
    // alone and leaves s.rotate unset.
    for (double v : {-90.0, 0.0, 90.0})
        EXPECT_TRUE(accepts(s.rotate, v)) << v;
    for (double v : {-90.5, 90.5})
        EXPECT_FALSE(accepts(s.rotate, v)) << v;
    EXPECT_EQ("availableInLocalCoordinateSystemOnly", s.rotate.getMessageKey());
    EXPECT_EQ("availableInLocalCoordinateSystemOnly", s.about.getMessageKey());

    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ((Keys{"rotationData", "location", "attachments", "notes"}), groupKeys(sheet));
    EXPECT_EQ("ResistanceObject", dynamic_cast<LogicalGroup*>(sheet.getGroups()[0])->getTitle());
    // Ids 143 to 145 hold three properties but the group lists two, because the angle unit gets no
    // row of its own.
    EXPECT_EQ((Keys{"rotate", "about"}), memberKeys(sheet.getGroups()[0]));
}

TEST(ResistanceObjectDataSet, RotationStateByVariantSwitchAndRequest)
{
    // Only the host is shared. A new data set per block keeps the enabled states left by one case
    // out of the next.
    ModelHost host;
    {
        ResistanceObjectDataSet s(&host);
        // The arguments are the variant and the rotation switch. Variant 3 with rotation on leaves
        // "none" and the first two axes.
        s.setRotationState(3, 1);
        EXPECT_EQ((Keys{"none", "xAxis", "yAxis"}), keywordsOf(s.about));
        PropertySheet sheet;
        s.fillPropertySheet(&sheet);
        EXPECT_TRUE(sheet.getGroups()[0]->isEnabled());
        // Variant 0 keeps the list; variants past the three axes too.
        s.setRotationState(0, 1);
        EXPECT_EQ((Keys{"none", "xAxis", "yAxis"}), keywordsOf(s.about));
        s.setRotationState(7, 1);
        EXPECT_EQ((Keys{"none", "xAxis", "yAxis"}), keywordsOf(s.about));
        // No variant is taken while rotation is off.
        s.setRotationState(1, 0);
        EXPECT_EQ((Keys{"none", "xAxis", "yAxis"}), keywordsOf(s.about));
    }
    {
        ResistanceObjectDataSet s(&host);
        // Filling comes before the switch, so the Disabled read below shows that setRotationState
        // reaches a group already handed to a sheet.
        PropertySheet sheet;
        s.fillPropertySheet(&sheet);
        // Starting from Disabled makes the later Enabled meaningful: the call must have written
        // it. Without the request flag, switching off disables the group and leaves its members
        // enabled.
        s.angleUnit.setEnabledState(Property::Disabled);
        s.setRotationState(2, 0);
        EXPECT_EQ(unsigned(Property::Disabled), sheet.getGroups()[0]->getEnabledState());
        EXPECT_EQ(unsigned(Property::Enabled), s.rotate.getEnabledState());
        EXPECT_EQ(unsigned(Property::Enabled), s.about.getEnabledState());
        EXPECT_EQ(unsigned(Property::Enabled), s.angleUnit.getEnabledState());
    }
    {
        ResistanceObjectDataSet s(&host);
        // With the request flag set, switching off disables rotate and about themselves. The angle
        // unit starts at EnabledWithReason, which differs from both other states, so a write to it
        // would show.
        s.setRequestFlag(true);
        s.angleUnit.setEnabledState(Property::EnabledWithReason);
        s.setRotationState(2, 0);
        EXPECT_EQ(unsigned(Property::Disabled), s.rotate.getEnabledState());
        EXPECT_EQ(unsigned(Property::Disabled), s.about.getEnabledState());
        EXPECT_EQ(unsigned(Property::EnabledWithReason), s.angleUnit.getEnabledState());
    }
}

TEST(ResistanceObjectDataSet, CreateNewAndCriteria)
{
    ModelHost host;
    ResistanceObjectDataSet s(&host);
    // A value other than the default proves that createNew carries over the host but not the
    // contents.
    s.rotate.initialise(45.0);
    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* r = dynamic_cast<ResistanceObjectDataSet*>(fresh.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(&host, r->getAttachments().getAttributeNotifier());
    EXPECT_EQ(0.0, r->rotate.getStoredValue());
    EXPECT_EQ(0u, r->rotate.getState());

    Criteria c;
    ResistanceObjectDataSet::getFindPropertyList(c.list);
    EXPECT_EQ((Keys{"rotate", "about"}), c.keys());
    // Id 144 is absent since the unit is no criterion.
    EXPECT_EQ((std::vector<unsigned>{143, 145}), c.ids());
    EXPECT_NE(nullptr, dynamic_cast<RotateAxisEnum*>(c.list[1]));
}

TEST(SquareDiffuserDataSet, MembersBoundsAndLayout)
{
    ModelHost host;
    SquareDiffuserDataSet s(&host);
    const std::pair<unsigned, Property*> expected[] = {
        {143, &s.constructionLengthUnit}, {144, &s.lengthX0}, {146, &s.thicknessZ0}, {147, &s.x0High},
        {150, &s.y0Low}, {151, &s.volRateUnit}, {152, &s.volumeFlowRate}, {153, &s.angleUnit},
        {154, &s.jetAngle}, {155, &s.ambientConditions}};
    for (const auto& e : expected)
        EXPECT_EQ(e.second, s.getProperty(e.first)) << e.first;
    EXPECT_EQ("constructionLengthUnit", s.constructionLengthUnit.getName());
    EXPECT_EQ(9u, s.ambientConditions.getAttachmentKind());

    // Zero fails for the three lengths, so their lower bound is exclusive, whereas the volume flow
    // rate below accepts 0.0.
    for (NumericValue<double>* v : {&s.lengthX0, &s.widthY0, &s.thicknessZ0}) {
        EXPECT_FALSE(accepts(*v, 0.0));
        EXPECT_TRUE(accepts(*v, 0.3));
    }
    EXPECT_TRUE(accepts(s.volumeFlowRate, 0.0));
    EXPECT_FALSE(accepts(s.volumeFlowRate, -0.1));
    for (double a : {0.0, 80.0})
        EXPECT_TRUE(accepts(s.jetAngle, a));
    for (double a : {-1.0, 81.0})
        EXPECT_FALSE(accepts(s.jetAngle, a));

    // Invalid properties get no row, so the four jets must be marked before the sheet is filled.
    // Their separator "|activeJets" stays.
    for (Property* p : {static_cast<Property*>(&s.x0High), static_cast<Property*>(&s.y0High),
                        static_cast<Property*>(&s.x0Low), static_cast<Property*>(&s.y0Low)})
        p->setValid(false);
    s.updateEnabledStates();
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ("SquareDiffuser", dynamic_cast<LogicalGroup*>(sheet.getGroups()[0])->getTitle());
    EXPECT_EQ((Keys{"lengthX0", "widthY0", "thicknessZ0", "|activeJets", "volumeFlowRate", "jetAngle",
                    "ambientConditions"}),
              memberKeys(sheet.getGroups()[0]));
}

TEST(SquareDiffuserDataSet, CreateNewAndCriteria)
{
    ModelHost host;
    SquareDiffuserDataSet s(&host);
    s.x0High.initialise(true);
    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* d = dynamic_cast<SquareDiffuserDataSet*>(fresh.get());
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(&host, d->getAttachments().getAttributeNotifier());
    EXPECT_FALSE(d->x0High.getStoredValue());

    Criteria c;
    SquareDiffuserDataSet::getFindPropertyList(c.list, &host);
    EXPECT_EQ((Keys{"lengthX0", "widthY0", "thicknessZ0", "jetX0High", "jetY0High", "jetX0Low", "jetY0Low",
                    "volumeFlowRate", "jetAngle", "ambientConditions"}),
              c.keys());
    // The gaps at 143, 151 and 153 are the three unit properties.
    EXPECT_EQ((std::vector<unsigned>{144, 145, 146, 147, 148, 149, 150, 152, 154, 155}), c.ids());
    // Positions 0, 7 and 8 are lengthX0, volumeFlowRate and jetAngle. As criteria they accept
    // -1e6, which the sheet's own limits reject, yet they keep a unit proxy.
    for (unsigned i : {0u, 7u, 8u}) {
        auto* v = dynamic_cast<NumericValue<double>*>(c.list[i]);
        ASSERT_NE(nullptr, v);
        EXPECT_TRUE(accepts(*v, -1e6));
        EXPECT_NE(nullptr, v->getUnitProxy());
    }
    auto* lengthProxy = dynamic_cast<NumericValue<double>*>(c.list[0])->getUnitProxy();
    EXPECT_EQ("constructionLengthUnit", lengthProxy->getUnit()->getName());
    auto* ambient = dynamic_cast<AttachmentProperty*>(c.list[9]);
    ASSERT_NE(nullptr, ambient);
    // The ambient criterion resolves through the host, which is why this list builder takes it as
    // an argument.
    EXPECT_EQ(&host, ambient->getResolver());
}
