/*
 * Builds the sheet of a box whose faces carry boundary types and ambient attachments, for a
 * cut-out or, with the flag set, for the solution domain. The constructor creates and registers
 * the properties, and fillPropertySheet lists those that are valid in one group ahead of the
 * location part. The flag is fixed at construction and picks the face names, the group's title and
 * its number; createNew hands it on. The find criteria are objects of their own, made without any
 * sheet.
 */
#include "datasets/object/CutoutDataSet.h"

#include "properties/PropertySheet.h"
#include "properties/enums/RotationBoundaryEnums.h"

namespace qardata {

namespace {
constexpr unsigned ambientKind = 9;
constexpr unsigned slopeFace = 6;

const char* const cutoutNames[] = {"cutoutX0HighDomainBoundaryType", "cutoutX0LowDomainBoundaryType",
                                   "cutoutY0HighDomainBoundaryType", "cutoutY0LowDomainBoundaryType",
                                   "cutoutZ0HighDomainBoundaryType", "cutoutZ0LowDomainBoundaryType"};
const char* const systemNames[] = {"systemX0HighDomainBoundaryType", "systemX0LowDomainBoundaryType",
                                   "systemY0HighDomainBoundaryType", "systemY0LowDomainBoundaryType",
                                   "systemZ0HighDomainBoundaryType", "systemZ0LowDomainBoundaryType"};

struct Criterion {
    const char* key;
    unsigned id;
};
constexpr Criterion ambientCriteria[] = {
    {"ambientAttachment", 143},    {"verboseAmbientX0High", 145}, {"verboseAmbientX0Low", 146},
    {"verboseAmbientY0High", 147}, {"verboseAmbientY0Low", 148},  {"verboseAmbientZ0High", 149},
    {"verboseAmbientZ0Low", 150},
};
} // namespace

const std::vector<std::string>& CutoutDataSet::getBoundaryTypeNames(bool isSolutionDomain)
{
    // Both lists live until the program ends, so the returned reference stays good, and each is
    // filled on the first call that asks for it.
    static std::vector<std::string> cutout;
    static std::vector<std::string> system;
    std::vector<std::string>& list = isSolutionDomain ? system : cutout;
    if (list.empty())
        list.assign(isSolutionDomain ? std::begin(systemNames) : std::begin(cutoutNames),
                    isSolutionDomain ? std::end(systemNames) : std::end(cutoutNames));
    return list;
}

CutoutDataSet::CutoutDataSet(AttributeNotifierInterface* notifier, bool isSolutionDomain)
    : LocationDataSet(notifier), boundaryGroup("boundaries", isSolutionDomain ? "SolutionDomain" : "Cutout",
                                               isSolutionDomain ? 2 : 1),
      ambientAttachments(ambientKind, "ambientAttachment", notifier, 143), solutionDomain(isSolutionDomain)
{
    boundaryTypeGroup = std::make_unique<EnumPropertyGroup>(151, new BoundaryEnum(152),
                                                            getBoundaryTypeNames(isSolutionDomain));
    // The choices first, then the group; the first property registered
    // under an id keeps it, so 151 stays with the boundary group.
    boundaryTypeGroup->collectProperties(this);
    insertProperty(boundaryTypeGroup.get());
    // A box has no sloping face, so that sub-property is made invalid.
    ambientAttachments.setSubPropertyValid(slopeFace, false);
    insertProperty(&ambientAttachments);
    ambientAttachments.collectProperties(this);
}

// The group is declared first and so destroyed last; emptied here, it holds no pointers to
// properties that are already gone.
CutoutDataSet::~CutoutDataSet() { boundaryGroup.clearMembers(); }

void CutoutDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Cleared first, so that a second fill does not list the properties twice. With a null sheet
    // the group is still filled, just not added.
    boundaryGroup.clearMembers();
    if (sheet)
        sheet->addGroup(&boundaryGroup);
    if (boundaryTypeGroup->isValid())
        boundaryGroup.addMember(boundaryTypeGroup.get());
    if (ambientAttachments.isValid()) {
        // The splitter goes in only together with the attachments it sets apart.
        boundaryGroup.addMember(&splitter);
        boundaryGroup.addMember(&ambientAttachments);
    }
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* CutoutDataSet::createNew() { return new CutoutDataSet(attachments.getAttributeNotifier(), solutionDomain); }

void CutoutDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier)
{
    for (const auto& c : ambientCriteria)
        list.push_back(new AttachmentProperty(c.key, notifier, ambientKind, c.id));
}

} // namespace qardata
