/*
 * Checks the sheets for an object's location and for cutouts and solution domains: their layout,
 * property ids, limits, merging and find criteria. A data set owns its properties, and filling a
 * sheet arranges them in groups; merging then marks in the first data set what differs from the
 * second. Tests that build the location find list also reset the answers kept between calls, so
 * that they do not depend on test order.
 */
#include "HostNotifier.h"

#include "datasets/object/CutoutDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/PropertySheet.h"
#include "properties/SplitterProperty.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

namespace {

std::vector<std::string> groupNames(const PropertySheet& sheet)
{
    std::vector<std::string> names;
    for (Group* g : sheet.getGroups())
        names.push_back(g->getName());
    return names;
}

// Splitters become "|", so a separator counts as a member in the sizes and lists compared below.
std::vector<std::string> members(Group* g)
{
    std::vector<std::string> keys;
    for (Property* p : g->getMembers())
        keys.push_back(dynamic_cast<SplitterProperty*>(p) ? "|" : p->getName());
    return keys;
}

// A sheet holding only a number, to merge with.
class OtherSheet : public DataSet {
public:
    // Registers the address of its own member. The number 128 is also the id of the name in a
    // LocationDataSet, while the value here is an int.
    OtherSheet() : value("x", 3, 128, 1) { insertProperty(&value); }
    void fillPropertySheet(PropertySheet*) override {}
    DataSet* createNew() override { return new OtherSheet(); }
    Value<int> value;
};

} // namespace

TEST(LocationDataSet, FreshSheetLayout)
{
    HostNotifier host;
    LocationDataSet s(&host);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    // A second fill of the same sheet appends the three groups again, giving six names, but the
    // location group must still list each member once.
    s.fillPropertySheet(&sheet); // refilling does not duplicate members
    const std::vector<std::string> want = {"location", "attachments", "notes",
                                           "location", "attachments", "notes"};
    EXPECT_EQ(groupNames(sheet), want);
    auto* location = dynamic_cast<LogicalGroup*>(sheet.getGroups()[0]);
    EXPECT_EQ(location->getTitle(), "Object");
    const std::vector<std::string> shown = {"name", "UNSEEN_STRING", "UNSEEN_STRING", "collapse",
                                            "localizeGrid", "deActivate", "hide"};
    EXPECT_EQ(members(location), shown);
    // The sheet shows the data set's own fields, not copies, so the data set has to outlive the
    // sheet's use of them.
    EXPECT_EQ(location->getMembers()[1], &s.position);
    EXPECT_EQ(location->getMembers()[2], &s.size);
}

TEST(LocationDataSet, PropertiesByIdAndTheirLimits)
{
    LocationDataSet s(nullptr);
    struct Row {
        unsigned id;
        const char* key;
    };
    const Row rows[] = {{128, "name"},  {129, "deActivate"}, {130, "localizeGrid"}, {132, "hide"},
                        {134, "sizeX"}, {136, "sizeZ"},      {138, "positionX"},    {140, "positionZ"},
                        {141, "collapse"}, {142, "ignoreGeometry"}, {1152, "materialAttachment"}};
    for (const auto& r : rows) {
        Property* p = s.getProperty(r.id);
        ASSERT_NE(p, nullptr) << r.id;
        EXPECT_EQ(p->getName(), r.key);
    }
    EXPECT_EQ(s.getProperty(131), &s.lengthUnit);
    EXPECT_FALSE(s.ignoreGeometry.isValid());
    s.createGroupAttachmentDataSet();
    ASSERT_NE(s.getGroupAttachmentDataSet(), nullptr);
    // Creating the group data set does not make its properties reachable by id from here: 1280
    // still gives null.
    EXPECT_EQ(s.getProperty(1280), nullptr);
    EXPECT_EQ(s.getProperty(7), nullptr); // the note is reached only through its own sheet
    // The check answers 0 for a value within the limits. A size of 0.0 gives 1, so a size has to
    // be above zero; a position may be as low as -1e15, while 2e15 gives 2.
    EXPECT_EQ(s.size.getMember(0)->getLimits().check(0.0), 1u);
    EXPECT_EQ(s.position.getMember(0)->getLimits().check(-1e15), 0u);
    EXPECT_EQ(s.position.getMember(0)->getLimits().check(2e15), 2u);
}

TEST(LocationDataSet, DeActivateShowsWhetherItMayBeSwitched)
{
    LocationDataSet s(nullptr);
    // An object that is active but may not be switched off gets EnabledWithReason, and this is
    // worked out while the sheet is filled, so the flag must be set before that.
    s.deactivationAllowed = false;
    s.deActivate.initialise(false);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ(s.deActivate.getEnabledState(), Property::EnabledWithReason);
    LocationDataSet on(nullptr);
    on.deactivationAllowed = false;
    // Already deactivated, so the fill must not overwrite the enabled state.
    on.deActivate.initialise(true);
    on.deActivate.setEnabledState(Property::Disabled);
    on.fillPropertySheet(&sheet);
    EXPECT_EQ(on.deActivate.getEnabledState(), Property::Disabled); // left as the object set it
}

TEST(LocationDataSet, MergeOverASelection)
{
    LocationDataSet a(nullptr);
    OtherSheet other;
    // No expectation follows: merging with a data set of another type only has to come through.
    a.merge(&other); // only the own map is compared
    LocationDataSet withGroups(nullptr);
    withGroups.createGroupAttachmentDataSet();
    LocationDataSet plain(nullptr);
    // One side has aisle groups and the other has none, so the merged groups cannot be edited and
    // are disabled.
    withGroups.merge(&plain);
    EXPECT_FALSE(withGroups.getGroupAttachmentDataSet()->getGroupsGroup()->isEnabled());
}

TEST(LocationDataSet, CopyAssignmentInitialisesFromTheOther)
{
    LocationDataSet from(nullptr);
    from.name.initialise("copied");
    from.size.getMember(1)->initialise(7.0);
    LocationDataSet to(nullptr);
    // Assigning to an existing object exercises operator= rather than the copy constructor.
    to = from;
    std::string text;
    EXPECT_TRUE(to.name.getValue(text));
    EXPECT_EQ(text, "copied");
    double y = 0;
    EXPECT_TRUE(to.size.getMember(1)->getValue(y));
    EXPECT_DOUBLE_EQ(y, 7.0);
    // createNew returns a new object owned by the caller, and the type must be the same as the
    // source's.
    std::unique_ptr<DataSet> fresh(from.createNew());
    EXPECT_NE(dynamic_cast<LocationDataSet*>(fresh.get()), nullptr);
}

TEST(LocationDataSet, FindCriteria)
{
    // Clears the occupancy answer so that this list is built from the null host given here.
    qardata::testing::resetOccupancyCriterion();
    std::vector<Property*> list;
    LocationDataSet::buildFindPropertyList(list, nullptr);
    // Guards the fixed indexes below, the highest of which is 12.
    ASSERT_GT(list.size(), 12u);
    EXPECT_EQ(list[0]->getName(), "name");
    // A find criterion shares its id with the sheet's property, 138 for the X position, but has
    // its own key, so the two must not be matched by name.
    EXPECT_EQ(list[6]->getId(), 138u);
    EXPECT_EQ(list[6]->getName(), "findPositionX");
    EXPECT_EQ(list[11]->getName(), "findSizeZ");
    // The attachment criteria follow the twelve location ones, at indexes 0 to 11.
    EXPECT_EQ(list[12]->getName(), "materialAttachment");
    for (Property* p : list)
        delete p;
    // The length unit and the occupancy answer outlive the list, so both are cleared for the tests
    // that run later.
    qardata::testing::resetLocationFindUnit();
    qardata::testing::resetOccupancyCriterion();
}

TEST(CutoutDataSet, CutOutAndSolutionDomainDifferInTitleAndKeys)
{
    // One class serves both uses; the constructor flag alone picks the title, the group kind and
    // the prefix of the property keys.
    for (bool domain : {false, true}) {
        CutoutDataSet s(nullptr, domain);
        PropertySheet sheet;
        s.fillPropertySheet(&sheet);
        auto* boundaries = dynamic_cast<LogicalGroup*>(sheet.getGroups()[0]);
        ASSERT_NE(boundaries, nullptr);
        EXPECT_EQ(boundaries->getName(), "boundaries");
        EXPECT_EQ(boundaries->getTitle(), domain ? "SolutionDomain" : "Cutout");
        EXPECT_EQ(boundaries->getKind(), domain ? 2u : 1u);
        EXPECT_EQ(members(boundaries).size(), 3u); // boundary group, separator, ambients
        // The boundary types of the faces start at 153 with the high X face and end at 158 with
        // the low Z face, for both uses.
        EXPECT_EQ(s.getProperty(153)->getName(),
                  domain ? "systemX0HighDomainBoundaryType" : "cutoutX0HighDomainBoundaryType");
        EXPECT_EQ(s.getProperty(158)->getName(),
                  domain ? "systemZ0LowDomainBoundaryType" : "cutoutZ0LowDomainBoundaryType");
        // The new data set must carry the flag over, or a solution domain would come back as a
        // cutout.
        std::unique_ptr<DataSet> fresh(s.createNew());
        auto* copy = dynamic_cast<CutoutDataSet*>(fresh.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->isSolutionDomain(), domain);
    }
}

TEST(CutoutDataSet, IdsAndDefaults)
{
    CutoutDataSet s(nullptr, false);
    // Each face group has an id for itself and one for its main entry, 151 and 152 for boundary
    // types, 143 and 144 for ambients; the faces follow.
    EXPECT_EQ(s.getProperty(151), s.getBoundaryTypeGroup());
    EXPECT_EQ(s.getProperty(143), s.getAmbientAttachments());
    EXPECT_EQ(s.getProperty(144)->getName(), "ambientAttachment");
    EXPECT_EQ(s.getProperty(150)->getName(), "ambientZ0Low");
    EXPECT_EQ(s.getProperty(152)->getName(), "faces");
    for (unsigned i = 0; i < 6; ++i) {
        unsigned index = 9;
        // The qualified call picks the Value<unsigned> version of getValue explicitly. Reading a
        // part must leave it unset.
        s.getBoundaryTypeGroup()->getPart(i)->Value<unsigned>::getValue(index);
        EXPECT_EQ(s.getBoundaryTypeGroup()->getPart(i)->getState(), StateUnset);
    }
    // Without the ambients the separator goes as well, so three members shrink to the boundary
    // group alone.
    s.getAmbientAttachments()->setValid(false);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ(members(sheet.getGroups()[0]).size(), 1u);
}

TEST(CutoutDataSet, FindListHasSevenAmbientCriteria)
{
    std::vector<Property*> list;
    CutoutDataSet::getFindPropertyList(list, nullptr);
    // Stops before the fixed indexes are used on a shorter list. The entries are owned by the
    // caller and deleted at the end.
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0]->getId(), 143u);
    EXPECT_EQ(list[6]->getName(), "verboseAmbientZ0Low");
    for (Property* p : list)
        delete p;
}

TEST(LocationDataSet, MergingTwoObjectsMarksWhatDiffersInBothParts)
{
    HostNotifier host;
    // Both attributes have type 2, so the merge can tell them apart only as objects, not by type.
    struct Attr : PRJProperty {
        std::uint32_t getType() const override { return 2; }
        PRJProperty* clone() const override { return new Attr(*this); }
    } steel, copper;
    LocationDataSet first(&host), second(&host);
    first.name.initialise("left");
    second.name.initialise("right");
    for (LocationDataSet* s : {&first, &second}) {
        s->size.getMember(0)->initialise(2.0);
        // The size is the same on both sides while name and material differ, giving the merge one
        // equal and two unequal properties.
        s->getAttachments().initMaterialAttachment(s == &first ? &steel : &copper, false);
    }
    // The result lands in first: name and material become StateDiffer, the equal size stays
    // StateSet. The material shows that the merge also reaches the nested attachments.
    first.merge(&second);
    EXPECT_EQ(first.name.getState(), StateDiffer);
    EXPECT_EQ(first.size.getMember(0)->getState(), StateSet);
    EXPECT_EQ(first.getAttachments().getProperty(1152)->getState(), StateDiffer);
}
