/*
 * Checks what an attachment data set shows on a property sheet, which attribute it reports as
 * changed and which faces stay valid for a shape. The tests drive the data set through its init,
 * set and invalidate calls, then read the result back from the sheet, by property id or from a
 * face group. The answer about occupancy behind the find criteria is kept between data sets, so
 * the test that counts those criteria resets it first. The closing tests cover the aisle and
 * cooler groups, whose enabled states follow the host's answers.
 */
#include "HostNotifier.h"
#include "tests/model/objects/Attributes.h"

#include "datasets/attribute/AttachmentDataSet.h"
#include "datasets/attribute/GroupAttachmentDataSet.h"
#include "properties/PropertySheet.h"
#include "properties/SplitterProperty.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

namespace {

using Attribute = TypedAttribute;

// The keys of the members the sheet shows, "|" for a separator.
std::vector<std::string> shown(const PropertySheet& sheet)
{
    std::vector<std::string> keys;
    // Groups are flattened into one list, so a group boundary leaves no mark in the result; only a
    // splitter yields "|".
    for (Group* g : sheet.getGroups())
        for (Property* p : g->getMembers())
            keys.push_back(dynamic_cast<SplitterProperty*>(p) ? "|" : p->getName());
    return keys;
}

} // namespace

TEST(AttachmentDataSet, FreshSheetShowsTheSolidAttachmentsBetweenSeparators)
{
    // The data set keeps a pointer to its notifier, as the last check shows. Declaring the host
    // first means it is destroyed last.
    HostNotifier host;
    AttachmentDataSet a(&host);
    PropertySheet sheet;
    a.fillPropertySheet(&sheet);
    ASSERT_EQ(sheet.getGroups().size(), 1u);
    auto* group = dynamic_cast<LogicalGroup*>(sheet.getGroups()[0]);
    EXPECT_EQ(group->getName(), "attachments");
    EXPECT_EQ(group->getTitle(), "Object");
    // Order counts here, since vectors compare element by element. Two "|" in a row are two
    // separate splitters: one closes an entry and the next opens the following one, so they must
    // not be folded together.
    const std::vector<std::string> want = {"materialAttachment", "|", "UNSEENSTRING", "|", "|", "UNSEENSTRING", "|",
                                           "thermalAttachment",  "|", "UNSEENSTRING", "|", "|", "UNSEENSTRING", "|"};
    EXPECT_EQ(shown(sheet), want);
    EXPECT_EQ(a.getAttributeNotifier(), &host);
}

TEST(AttachmentDataSet, NothingValidPushesNothing)
{
    AttachmentDataSet a(nullptr);
    // The fresh sheet shows six entries besides its separators, and six kinds are invalidated
    // here. With none left to show, the separators vanish too and not even an empty group is
    // pushed.
    a.invalidateMaterialAttachment();
    a.invalidateSurfaceAttachment();
    a.invalidateSurfaceExchangeAttachment();
    a.invalidateThermalAttachment();
    a.invalidateRadiationAttachment();
    a.invalidateGridConstraintAttachment();
    PropertySheet sheet;
    a.fillPropertySheet(&sheet);
    EXPECT_TRUE(sheet.getGroups().empty());
}

TEST(AttachmentDataSet, PropertiesAreFoundByTheirIds)
{
    AttachmentDataSet a(nullptr);
    struct Row {
        unsigned id;
        const char* key;
    };
    const Row rows[] = {{1152, "materialAttachment"}, {1154, "surfaceAttachment"}, {1161, "surfaceSlope"},
                        {1171, "thermalAttachment"},  {1183, "gridDirX"},          {1185, "gridDirZ"},
                        {1186, "sourceAttachment"},   {1196, "ambientSlope"},      {1199, "occupancyAttachment"}};
    // A missing id ends the test at the ASSERT, before the null pointer could be used for its
    // name. The streamed id tells which row failed.
    for (const auto& r : rows) {
        Property* p = a.getProperty(r.id);
        ASSERT_NE(p, nullptr) << r.id;
        EXPECT_EQ(p->getName(), r.key) << r.id;
    }
    // Lookup by id does not depend on validity: 1186 and 1161 were found in the loop above and are
    // still invalid on a fresh data set.
    EXPECT_FALSE(a.getProperty(1186)->isValid());
    EXPECT_FALSE(a.getProperty(1161)->isValid());
    EXPECT_TRUE(a.getProperty(1155)->isValid());
    // 1200 lies just past 1199, the highest id in the table, and an unknown id gives null.
    EXPECT_EQ(a.getProperty(1200), nullptr);
}

TEST(AttachmentDataSet, InitialisingKeepsAnEarlierFillOrEdit)
{
    HostNotifier host;
    AttachmentDataSet a(&host);
    Attribute first(2), second(2);
    // Filling in a value does not count as an edit. Even a second init with a different attribute
    // leaves the material unchanged as far as getChangedMaterialAttachment is concerned.
    a.initMaterialAttachment(&first, false);
    a.initMaterialAttachment(&second, false);
    PRJProperty* changed = nullptr;
    EXPECT_FALSE(a.getChangedMaterialAttachment(changed));
    // Only the set call marks an edit. The attribute then handed back is the very object passed
    // in, compared by address.
    a.setMaterialAttachment(&second, false);
    EXPECT_TRUE(a.getChangedMaterialAttachment(changed));
    EXPECT_EQ(changed, &second);
    // An attachment that does not apply reports no change even when set.
    a.setResistanceAttachment(&first, false);
    EXPECT_FALSE(a.getChangedResistanceAttachment(changed));
}

TEST(AttachmentDataSet, SetByTypeFollowsTheAttributeKind)
{
    HostNotifier host;
    AttachmentDataSet a(&host);
    Attribute thermal(5), timeFunction(12), untyped(1000);
    // Kinds 12 and 1000 and a null pointer must leave the thermal and material attachments alone.
    // They go first, so that the two false answers are read before the kind 5 attribute makes the
    // thermal one report a change.
    a.setAttachmentByType(&timeFunction);
    a.setAttachmentByType(&untyped);
    a.setAttachmentByType(nullptr);
    PRJProperty* changed = nullptr;
    EXPECT_FALSE(a.getChangedThermalAttachment(changed));
    EXPECT_FALSE(a.getChangedMaterialAttachment(changed));
    a.setAttachmentByType(&thermal);
    EXPECT_TRUE(a.getChangedThermalAttachment(changed));
    EXPECT_EQ(changed, &thermal);
}

TEST(AttachmentDataSet, FaceValidityForShapes)
{
    AttachmentDataSet a(nullptr);
    a.invalidateFaceAttachments();
    // Each face group is indexed 0 to 6, and invalidating the faces reaches every one of the seven
    // in both groups checked.
    for (unsigned f = 0; f < 7; ++f) {
        EXPECT_FALSE(a.getSurfaceAttachmentGroup()->isSubPropertyValid(f));
        EXPECT_FALSE(a.getRadiationAttachmentGroup()->isSubPropertyValid(f));
    }
    EXPECT_TRUE(a.getAmbientAttachmentGroup()->isSubPropertyValid(0)); // ambient untouched
    AttachmentDataSet prism(nullptr);
    prism.setPrismFaceAttachmentValidity();
    // A prism loses indexes 0 and 2 and keeps 1, 3, 4, 5 and 6.
    const bool want[7] = {false, true, false, true, true, true, true};
    for (unsigned f = 0; f < 7; ++f)
        EXPECT_EQ(prism.getSurfaceExchangeAttachmentGroup()->isSubPropertyValid(f), want[f]) << f;
    AttachmentDataSet tec(nullptr);
    // This variant splits the faces between indexes 3 and 4: the first becomes invalid, the second
    // stays valid.
    tec.invalidateXYFaceAttachments();
    EXPECT_FALSE(tec.getSurfaceAttachmentGroup()->isSubPropertyValid(3));
    EXPECT_TRUE(tec.getSurfaceAttachmentGroup()->isSubPropertyValid(4));
    // Kind 5 is the one setAttachmentByType files as thermal. It has no face group, so the answer
    // is false whatever the faces hold.
    EXPECT_FALSE(tec.isFaceGroupFlagClear(5));
}

// The answer follows whether the kind's face group shows faces that carry
// different attributes, not the group's general property flag.
TEST(AttachmentDataSet, FaceGroupFlagClearAnswersWhetherTheFacesDiffer)
{
    struct Row {
        unsigned kind;
        // Pointer to the accessor of the group that belongs to the kind, so that one loop body can
        // serve four groups. It is called below as (a.*r.group)().
        FaceAttachmentProperty* (AttachmentDataSet::*group)();
    };
    const Row rows[] = {{3, &AttachmentDataSet::getSurfaceAttachmentGroup},
                        {8, &AttachmentDataSet::getRadiationAttachmentGroup},
                        {9, &AttachmentDataSet::getAmbientAttachmentGroup},
                        {10, &AttachmentDataSet::getSurfaceExchangeAttachmentGroup}};
    for (const auto& r : rows) {
        // A new host and data set for each row keep one kind's flag and faces from affecting the
        // next.
        HostNotifier host;
        AttachmentDataSet a(&host);
        FaceAttachmentProperty* group = (a.*r.group)();
        Attribute one(r.kind), other(r.kind);
        EXPECT_FALSE(a.isFaceGroupFlagClear(r.kind)) << "fresh, kind " << r.kind;
        // Setting and clearing the general flag while the faces agree must not move the answer; it
        // stays false three times.
        group->setFlag(true);
        EXPECT_FALSE(a.isFaceGroupFlagClear(r.kind)) << "flag set, kind " << r.kind;
        group->setFlag(false);
        EXPECT_FALSE(a.isFaceGroupFlagClear(r.kind)) << "flag clear, kind " << r.kind;

        // Every face first gets the same attribute, then part 1 alone gets another. The group is
        // asked whether it is mixed only after updateMainAttachment has run over the parts.
        group->initialiseAll(&one, false);
        group->initialisePartAttachment(1, &other, true);
        group->updateMainAttachment(false);
        ASSERT_TRUE(group->isMixed()) << r.kind;
        EXPECT_TRUE(a.isFaceGroupFlagClear(r.kind)) << "mixed, kind " << r.kind;

        // Giving part 1 the common attribute again removes the only difference, so the mixed state
        // has to be dropped and not just kept once reached.
        group->initialisePartAttachment(1, &one, true);
        group->updateMainAttachment(false);
        ASSERT_FALSE(group->isMixed()) << r.kind;
        EXPECT_FALSE(a.isFaceGroupFlagClear(r.kind)) << "uniform again, kind " << r.kind;
    }
    // Kinds without a face group never answer true, even while every face
    // group is mixed.
    HostNotifier host;
    AttachmentDataSet a(&host);
    // Both attributes are of kind 3, so what makes the groups mixed below is two distinct objects,
    // not two kinds.
    Attribute one(3), other(3);
    for (FaceAttachmentProperty* group : {a.getSurfaceAttachmentGroup(), a.getRadiationAttachmentGroup(),
                                          a.getAmbientAttachmentGroup(), a.getSurfaceExchangeAttachmentGroup()}) {
        group->initialiseAll(&one, false);
        group->initialisePartAttachment(1, &other, true);
        group->updateMainAttachment(false);
    }
    // Kinds 3, 8, 9 and 10 are left out because they own the face groups and would answer true
    // here.
    for (unsigned kind : {0u, 1u, 2u, 4u, 5u, 6u, 7u, 11u, 15u})
        EXPECT_FALSE(a.isFaceGroupFlagClear(kind)) << kind;
}

TEST(AttachmentDataSet, FindCriteriaAskTheHostOnceWhetherOccupancyIsOffered)
{
    // The host's answer is kept beyond a single call, so one left by an earlier test would decide
    // the counts below.
    qardata::testing::resetOccupancyCriterion();
    HostNotifier thermal;
    // A thermal product is not offered the occupancy criterion, so this first list ends with the
    // transient one.
    thermal.thermalProduct = true;
    std::vector<Property*> list;
    AttachmentDataSet::buildFindPropertyList(list, &thermal);
    std::size_t without = list.size();
    EXPECT_EQ(list.front()->getName(), "materialAttachment");
    EXPECT_EQ(list.back()->getName(), "transientAttachment");
    // This host would offer occupancy, since its thermalProduct is false, but it is not asked: the
    // list keeps the first length.
    HostNotifier other;
    std::vector<Property*> again;
    AttachmentDataSet::buildFindPropertyList(again, &other); // the first answer is kept
    EXPECT_EQ(again.size(), without);
    // The list builder allocates the properties and the caller owns them, so each list is deleted
    // here.
    for (Property* p : list)
        delete p;
    for (Property* p : again)
        delete p;
    // After the reset the same host is asked afresh, and exactly one more criterion appears, at
    // the end of the list.
    qardata::testing::resetOccupancyCriterion();
    std::vector<Property*> offered;
    AttachmentDataSet::buildFindPropertyList(offered, &other);
    EXPECT_EQ(offered.size(), without + 1);
    EXPECT_EQ(offered.back()->getName(), "occupancyAttachment");
    EXPECT_EQ(offered.back()->getId(), 1199u);
    for (Property* p : offered)
        delete p;
}

TEST(GroupAttachmentDataSet, ShowsTheAisleGroupsUntilTheCoolerIsValidated)
{
    HostNotifier host;
    GroupAttachmentDataSet g(&host);
    PropertySheet sheet;
    g.fillPropertySheet(&sheet);
    const std::vector<std::string> want = {"hotAisleGroup", "coldAisleGroup", "hotAisleSubGroup", "coldAisleSubGroup"};
    EXPECT_EQ(shown(sheet), want);
    // One call covers both hot groups; the cold ones are switched off singly. The cooler group is
    // not valid by default, so nothing remains to show.
    g.invalidateHotAisleGroups();
    g.coldAisleGroup.setValid(false);
    g.coldAisleSubGroup.setValid(false);
    // A second sheet is needed because the first still holds the group pushed earlier.
    PropertySheet none;
    g.fillPropertySheet(&none);
    EXPECT_TRUE(none.getGroups().empty());
}

TEST(GroupAttachmentDataSet, EnabledStatesFollowTheHost)
{
    struct Row {
        bool aisles, subGroups, cooler;
        bool group, aisle, sub, coolerEnabled;
    };
    // The enclosing group is enabled when aisles or the cooler are available. In row one the
    // cooler alone enables it while the aisle entries stay disabled; in row two aisles without
    // subgroups enable the aisle entries only.
    const Row rows[] = {{false, false, true, true, false, false, true}, {true, false, false, true, true, false, false},
                        {true, true, false, true, true, true, false}, {false, false, false, false, false, false, false}};
    for (const auto& r : rows) {
        HostNotifier host;
        host.aisleGroups = r.aisles;
        host.aisleSubGroups = r.subGroups;
        GroupAttachmentDataSet g(&host);
        // The cooler's validity and the host's answers must be in place before updateGroupStates,
        // which derives the enabled states from them.
        if (r.cooler)
            g.validateCoolerGroup();
        g.updateGroupStates();
        EXPECT_EQ(g.getGroupsGroup()->isEnabled(), r.group);
        EXPECT_EQ(g.hotAisleGroup.isEnabled(), r.aisle);
        EXPECT_EQ(g.coldAisleGroup.isEnabled(), r.aisle);
        EXPECT_EQ(g.hotAisleSubGroup.isEnabled(), r.sub);
        EXPECT_EQ(g.coolerGroup.isEnabled(), r.coolerEnabled);
        EXPECT_EQ(g.isCoolerGroupValid(), r.cooler);
    }
}
