/*
 * Builds and maintains the common part of an object's sheet. The constructor registers the
 * properties under their ids, and fillPropertySheet later gathers them into one group before the
 * nested attachment and note sheets add theirs. Merging, resetting and marking as modified act on
 * the sheet's own properties and are also handed on to nested sheets. A separate static path
 * creates loose search criteria, whose lengths share one unit held at file level.
 */
#include "datasets/object/LocationDataSet.h"

#include "properties/PropertySheet.h"

namespace qardata {

namespace {
const std::string unseen("UNSEEN_STRING");

// The one length unit that the position and size criteria are shown in.
std::unique_ptr<LengthUnit> findUnit;
// Declared after the unit it points to, so that it is destroyed first at exit.
std::unique_ptr<UnitProxy> findProxy;
} // namespace

namespace testing {
void resetLocationFindUnit()
{
    // The proxy was built from a raw pointer to the unit, so it must go before the unit does.
    findProxy.reset();
    findUnit.reset();
}
} // namespace testing

// Both triplets use one proxy over lengthUnit, so a single unit choice serves size and position.
// Members are constructed in declaration order: lengthUnit has to stay declared ahead of
// unitProxy, and unitProxy ahead of the triplets.
LocationDataSet::LocationDataSet(AttributeNotifierInterface* notifier)
    : name("name", 1, NameId, unseen), collapse(CollapseId), deActivate("deActivate", 2, DeActivateId, false),
      localizeGrid("localizeGrid", 2, LocalizeGridId, false), hide("hide", 2, HideId, false),
      ignoreGeometry("ignoreGeometry", 2, IgnoreGeometryId, false), lengthUnit(0), unitProxy(&lengthUnit),
      size("sizeX", "sizeY", "sizeZ", 1.0, 2.0, 3.0, &unitProxy),
      position("positionX", "positionY", "positionZ", 4.0, 5.0, 6.0, &unitProxy),
      location("location", "Object", 1), attachments(notifier)
{
    size.setMinimum(0.0, 1);
    size.setMaximum(1e15, 2);
    position.setMinimum(-1e15, 2);
    position.setMaximum(1e15, 2);

    addProperty(LengthUnitId, &lengthUnit);
    insertProperty(&name);
    insertProperty(&deActivate);
    insertProperty(&localizeGrid);
    insertProperty(&hide);
    insertProperty(&ignoreGeometry);
    // An object that can ignore its geometry says so in its get-data.
    ignoreGeometry.setValid(false);
    // Each triplet is registered as a whole and also by component. The loops rely on consecutive
    // ids: SizeXId + 2 is 136, which is SizeZId.
    addProperty(SizeId, &size);
    for (unsigned i = 0; i < 3; ++i)
        addProperty(SizeXId + i, size.getMember(i));
    addProperty(PositionId, &position);
    for (unsigned i = 0; i < 3; ++i)
        addProperty(PositionXId + i, position.getMember(i));
    insertProperty(&collapse);
}

LocationDataSet::~LocationDataSet() { location.clearMembers(); }

// Copies property by property, and a value is taken over only when the source's getValue succeeds;
// otherwise the target keeps its own. The body does not touch the attachments, the group
// attachments or the notes.
LocationDataSet& LocationDataSet::operator=(const LocationDataSet& other)
{
    if (this == &other)
        return *this;
    std::string text;
    if (other.name.getValue(text))
        name.initialise(text);
    bool flag = false;
    if (other.deActivate.getValue(flag))
        deActivate.initialise(flag);
    if (other.localizeGrid.getValue(flag))
        localizeGrid.initialise(flag);
    if (other.hide.getValue(flag))
        hide.initialise(flag);
    size = other.size;
    position = other.position;
    unsigned index = 0;
    if (other.collapse.Value<unsigned>::getValue(index))
        collapse.initialise(index);
    if (other.lengthUnit.Value<unsigned>::getValue(index))
        lengthUnit.initialise(index);
    copyGeometryFields(other);
    return *this;
}

void LocationDataSet::updateDeActivateState()
{
    // Starts as false, so an object whose value cannot be read counts as active.
    bool on = false;
    deActivate.Value<bool>::getValue(on);
    // A de-activated object can always be re-activated.
    if (!on)
        deActivate.setEnabledState(deactivationAllowed ? Property::Enabled : Property::EnabledWithReason);
}

void LocationDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Emptying the group first keeps a repeated fill from listing the properties twice. With a
    // null sheet the group is still filled, but attached to nothing.
    location.clearMembers();
    if (sheet)
        sheet->addGroup(&location);
    location.addMember(&name);
    for (Property* p : std::initializer_list<Property*>{&position, &size, &collapse, &localizeGrid, &deActivate,
                                                        &hide, &ignoreGeometry})
        if (p->isValid())
            location.addMember(p);
    updateDeActivateState();
    // The nested sheets follow the location group, with the notes last.
    attachments.fillPropertySheet(sheet);
    if (groupAttachments)
        groupAttachments->fillPropertySheet(sheet);
    notes.fillPropertySheet(sheet);
}

bool LocationDataSet::merge(DataSet* other)
{
    auto* that = dynamic_cast<LocationDataSet*>(other);
    if (!that)
        return DataSet::merge(other);
    // The results are stored before they are combined, so that a true one cannot short-circuit the
    // remaining merges.
    bool r1 = attachments.merge(that->getNestedDataSet());
    bool r2 = false;
    if (groupAttachments) {
        // Groups that the other object lacks cannot be merged and are disabled. If only the other
        // object has them, nothing happens here.
        if (that->groupAttachments)
            r2 = groupAttachments->merge(that->groupAttachments.get());
        else
            groupAttachments->disableGroups();
    }
    bool own = DataSet::merge(other);
    return r1 || r2 || own;
}

void LocationDataSet::resetAllStates()
{
    DataSet::resetAllStates();
    attachments.resetAllStates();
    if (groupAttachments)
        groupAttachments->resetAllStates();
    notes.resetAllStates();
}

void LocationDataSet::setAllModified()
{
    attachments.setAllModified();
    if (groupAttachments)
        groupAttachments->setAllModified();
    notes.setAllModified();
    DataSet::setAllModified();
}

void LocationDataSet::setAllPropertyFlags(bool flag)
{
    if (groupAttachments)
        groupAttachments->setAllPropertyFlags(flag);
    DataSet::setAllPropertyFlags(flag);
}

DataSet* LocationDataSet::createNew() { return new LocationDataSet(attachments.getAttributeNotifier()); }

DataSet* LocationDataSet::getNestedDataSet() { return &attachments; }

DataSet* LocationDataSet::getNoteDataSet() { return &notes; }

void LocationDataSet::createGroupAttachmentDataSet()
{
    // Repeated calls keep the existing data set and its contents.
    if (!groupAttachments)
        groupAttachments = std::make_unique<GroupAttachmentDataSet>(attachments.getAttributeNotifier());
}

void LocationDataSet::buildFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    // The criteria are allocated here and no pointer to them is kept, so releasing them falls to
    // the holder of the list.
    list.push_back(new Value<std::string>("name", 1, NameId, unseen));
    static const std::pair<const char*, unsigned> switches[] = {
        {"deActivate", DeActivateId}, {"localizeGrid", LocalizeGridId}, {"hide", HideId},
        {"ignoreGeometry", IgnoreGeometryId}};
    for (const auto& s : switches)
        list.push_back(new Value<bool>(s.first, 2, s.second, false));
    list.push_back(new CollapseEnum(CollapseId));
    // Created on first use and reused by later calls. The length criteria receive a raw pointer to
    // this proxy, so they must not be used after resetLocationFindUnit.
    if (!findUnit) {
        findUnit = std::make_unique<LengthUnit>(0);
        findProxy = std::make_unique<UnitProxy>(findUnit.get());
    }
    // The keys differ from those of the sheet's components, but the ids are the same.
    static const std::pair<const char*, unsigned> lengths[] = {
        {"findPositionX", PositionXId}, {"findPositionY", PositionYId}, {"findPositionZ", PositionZId},
        {"findSizeX", SizeXId},         {"findSizeY", SizeYId},         {"findSizeZ", SizeZId}};
    for (const auto& l : lengths)
        list.push_back(new NumericValue<double>(l.first, 4, l.second, 0.0, findProxy.get()));
    AttachmentDataSet::buildFindPropertyList(list, notifier);
}

} // namespace qardata
