/*
 * Holds one attachment property or group per attribute kind, registers them with the data set by
 * id and lists the valid ones in a single group for the object's sheet. The constructor settles
 * which kinds and faces start out invalid, and the object then switches them on or off.
 * fillPropertySheet reads the kinds' flags at the moment it runs, so they have to be settled
 * before a fill. Search criteria are separate, newly allocated properties and do not depend on any
 * data set's flags.
 */
#include "datasets/attribute/AttachmentDataSet.h"

#include "properties/AttributeNotifierInterface.h"
#include "properties/PropertySheet.h"

namespace qardata {

namespace {

// Attribute-type codes of the attachment kinds.
enum Kind : unsigned {
    // The codes are given to the properties as their kind and matched in the switches below. 12 to
    // 14 are not listed, so they end in the default branches.
    Fluid = 1,
    Material = 2,
    Surface = 3,
    Resistance = 4,
    Thermal = 5,
    Source = 6,
    Transient = 7,
    Radiation = 8,
    Ambient = 9,
    SurfaceExchange = 10,
    GridConstraint = 11,
    Occupancy = 15
};

// Comes after faces 0 to 5, of which 0 to 3 are the X and Y sides.
constexpr unsigned slopeFace = 6;

// Whether occupancy is offered among the search criteria: asked of the host
// once per process and kept.
int occupancyOffered = -1;

// Each row becomes one AttachmentProperty in buildFindPropertyList. A row for a single face
// carries the kind of its group: 1155 and 1161 are both Surface.
struct Criterion {
    const char* key;
    unsigned id;
    unsigned kind;
};

// The attachment search criteria, in the order the find engine lists them.
// A face or axis group's whole-object criterion carries the group's id.
constexpr Criterion criteria[] = {
    {"materialAttachment", 1152, Material},
    {"surfaceAttachment", 1153, Surface},
    {"verboseSurfaceX0High", 1155, Surface},
    {"verboseSurfaceX0Low", 1156, Surface},
    {"verboseSurfaceY0High", 1157, Surface},
    {"verboseSurfaceY0Low", 1158, Surface},
    {"verboseSurfaceZ0High", 1159, Surface},
    {"verboseSurfaceZ0Low", 1160, Surface},
    {"verboseSurfaceSlope", 1161, Surface},
    {"surfaceExchangeAttachment", 1162, SurfaceExchange},
    {"verboseSurfaceExchangeX0High", 1164, SurfaceExchange},
    {"verboseSurfaceExchangeX0Low", 1165, SurfaceExchange},
    {"verboseSurfaceExchangeY0High", 1166, SurfaceExchange},
    {"verboseSurfaceExchangeY0Low", 1167, SurfaceExchange},
    {"verboseSurfaceExchangeZ0High", 1168, SurfaceExchange},
    {"verboseSurfaceExchangeZ0Low", 1169, SurfaceExchange},
    {"verboseSurfaceExchangeSlope", 1170, SurfaceExchange},
    {"thermalAttachment", 1171, Thermal},
    {"radiationAttachment", 1172, Radiation},
    {"verboseRadiationX0High", 1174, Radiation},
    {"verboseRadiationX0Low", 1175, Radiation},
    {"verboseRadiationY0High", 1176, Radiation},
    {"verboseRadiationY0Low", 1177, Radiation},
    {"verboseRadiationZ0High", 1178, Radiation},
    {"verboseRadiationZ0Low", 1179, Radiation},
    {"verboseRadiationSlope", 1180, Radiation},
    {"gridConstraintAttachment", 1181, GridConstraint},
    {"verboseGridConstraintX0", 1183, GridConstraint},
    {"verboseGridConstraintY0", 1184, GridConstraint},
    {"verboseGridConstraintZ0", 1185, GridConstraint},
    {"sourceAttachment", 1186, Source},
    {"resistanceAttachment", 1187, Resistance},
    {"ambientAttachment", 1188, Ambient},
    {"verboseAmbientX0High", 1190, Ambient},
    {"verboseAmbientX0Low", 1191, Ambient},
    {"verboseAmbientY0High", 1192, Ambient},
    {"verboseAmbientY0Low", 1193, Ambient},
    {"verboseAmbientZ0High", 1194, Ambient},
    {"verboseAmbientZ0Low", 1195, Ambient},
    {"verboseAmbientSlope", 1196, Ambient},
    {"fluidAttachment", 1197, Fluid},
    {"transientAttachment", 1198, Transient},
};

} // namespace

namespace testing {
// Back to -1, the state of not having asked, so that the next buildFindPropertyList puts the
// question to its own host; 0 and 1 are kept answers.
void resetOccupancyCriterion() { occupancyOffered = -1; }
} // namespace testing

// Each id is also that of the member's whole-object search criterion, so change the two together.
// The members are given host and not notifier, because notifier is declared after them and is
// still unset while they are built.
AttachmentDataSet::AttachmentDataSet(AttributeNotifierInterface* host)
    : material("materialAttachment", host, Material, 1152),
      surface(Surface, "surfaceAttachment", host, 1153),
      surfaceExchange(SurfaceExchange, "surfaceExchangeAttachment", host, 1162),
      thermal("thermalAttachment", host, Thermal, 1171),
      radiation(Radiation, "radiationAttachment", host, 1172),
      source("sourceAttachment", host, Source, 1186),
      resistance("resistanceAttachment", host, Resistance, 1187),
      ambient(Ambient, "ambientAttachment", host, 1188),
      fluid("fluidAttachment", host, Fluid, 1197),
      transient("transientAttachment", host, Transient, 1198),
      gridConstraint(host, 1181),
      occupancy("occupancyAttachment", host, Occupancy, 1199),
      attachments("attachments", "Object", 1),
      notifier(host)
{
    // Ambient has faces too but is left out, so the shape methods below never change its faces.
    shapeGroups[0] = &surface;
    shapeGroups[1] = &surfaceExchange;
    shapeGroups[2] = &radiation;

    // These six stay off the sheet until the object calls their validate method. The other kinds
    // work the opposite way and are taken off by an invalidate method.
    for (Property* p : std::initializer_list<Property*>{&source, &occupancy, &resistance, &ambient, &fluid, &transient})
        p->setValid(false);
    // The slope face applies only to some shapes. The prism and tet methods turn it on again for
    // the three shape groups, not for ambient.
    for (FaceAttachmentProperty* g : {&surface, &surfaceExchange, &radiation, &ambient})
        g->setSubPropertyValid(slopeFace, false);

    // Registration order does not set the display order: source comes before occupancy here, but
    // after it in fillPropertySheet.
    insertProperty(&material);
    for (AttachmentPropertyGroup* g : std::initializer_list<AttachmentPropertyGroup*>{&surface, &surfaceExchange}) {
        insertProperty(g);
        g->collectProperties(this);
    }
    insertProperty(&thermal);
    for (AttachmentPropertyGroup* g : std::initializer_list<AttachmentPropertyGroup*>{&radiation, &gridConstraint}) {
        insertProperty(g);
        g->collectProperties(this);
    }
    insertProperty(&source);
    insertProperty(&occupancy);
    insertProperty(&resistance);
    insertProperty(&ambient);
    ambient.collectProperties(this);
    insertProperty(&fluid);
    insertProperty(&transient);
}

// The group points at sibling members, and splitter, declared after it, is destroyed before it.
// Emptying the group first keeps it from holding pointers to dead members.
AttachmentDataSet::~AttachmentDataSet() { attachments.clearMembers(); }

void AttachmentDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // Starting afresh keeps a second fill from listing members twice and drops those that have
    // become invalid since.
    attachments.clearMembers();
    auto add = [this](Property& p) {
        if (p.isValid())
            attachments.addMember(&p);
    };
    // A face or axis group stands between two separators of its own.
    auto addFramed = [this](Property& g) {
        if (!g.isValid())
            return;
        // One splitter object serves for every separator: with all four framed groups valid it is
        // added eight times, twice in a row between neighbouring groups.
        attachments.addMember(&splitter);
        attachments.addMember(&g);
        attachments.addMember(&splitter);
    };
    add(material);
    addFramed(surface);
    addFramed(surfaceExchange);
    add(thermal);
    addFramed(radiation);
    addFramed(gridConstraint);
    add(occupancy);
    add(source);
    add(resistance);
    add(ambient);
    add(fluid);
    add(transient);
    // The list is rebuilt even without a sheet, but an empty group is never handed over, so no
    // empty tab content arises from it.
    if (sheet && !attachments.getMembers().empty())
        sheet->addGroup(&attachments);
}

// Only the host is passed on; attachments and validity start again as the constructor sets them.
DataSet* AttachmentDataSet::createNew() { return new AttachmentDataSet(notifier); }

void AttachmentDataSet::setAttachmentOfKind(PRJProperty* attribute, unsigned kind)
{
    // The false is the inherited flag: an attribute set by kind counts as the object's own. The
    // face and grid groups have setters without that flag.
    switch (kind) {
    case Fluid: fluid.setAttachment(attribute, false); break;
    case Material: material.setAttachment(attribute, false); break;
    case Surface: surface.setAttachment(attribute); break;
    case Resistance: resistance.setAttachment(attribute, false); break;
    case Thermal: thermal.setAttachment(attribute, false); break;
    case Source: source.setAttachment(attribute, false); break;
    case Transient: transient.setAttachment(attribute, false); break;
    case Radiation: radiation.setAttachment(attribute); break;
    case Ambient: ambient.setAttachment(attribute); break;
    case SurfaceExchange: surfaceExchange.setAttachment(attribute); break;
    case GridConstraint: gridConstraint.setAttachment(attribute); break;
    case Occupancy: occupancy.setAttachment(attribute, false); break;
    default: break;
    }
}

// Faces not listed keep their state, so successive calls add up. The count must match the array,
// as nothing here checks it.
void AttachmentDataSet::setShapeFaces(const unsigned* faces, std::size_t count, bool valid)
{
    for (FaceAttachmentProperty* g : shapeGroups)
        for (std::size_t i = 0; i < count; ++i)
            g->setSubPropertyValid(faces[i], valid);
}

void AttachmentDataSet::invalidateFaceAttachments()
{
    static const unsigned all[] = {0, 1, 2, 3, 4, 5, 6};
    setShapeFaces(all, 7, false);
}

// Hides faces 0 and 2 and shows the slope, but does not bring back faces hidden earlier: after
// invalidateFaceAttachments only face 6 would be valid.
void AttachmentDataSet::setPrismFaceAttachmentValidity()
{
    static const unsigned hidden[] = {0, 2};
    setShapeFaces(hidden, 2, false);
    validateSlopeFaceAttachments();
}

// Hides face 4 as well as the prism's two. Starting with 0 to 5 valid, this leaves 1, 3, 5 and the
// slope.
void AttachmentDataSet::setTetFaceAttachmentValidity()
{
    static const unsigned hidden[] = {0, 2, 4};
    setShapeFaces(hidden, 3, false);
    validateSlopeFaceAttachments();
}

void AttachmentDataSet::validateSlopeFaceAttachments() { setShapeFaces(&slopeFace, 1, true); }

// Faces 4, 5 and the slope keep whatever state they had.
void AttachmentDataSet::invalidateXYFaceAttachments()
{
    static const unsigned sides[] = {0, 1, 2, 3};
    setShapeFaces(sides, 4, false);
}

bool AttachmentDataSet::isFaceGroupFlagClear(unsigned kind) const
{
    switch (kind) {
    case Surface: return surface.isMixed();
    case Radiation: return radiation.isMixed();
    case Ambient: return ambient.isMixed();
    case SurfaceExchange: return surfaceExchange.isMixed();
    // Grid constraint ends here too, although it has a group of its own.
    default: return false;
    }
}

void AttachmentDataSet::buildFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* host)
{
    for (const auto& c : criteria)
        list.push_back(new AttachmentProperty(c.key, host, c.kind, c.id));
    // Only the first call asks. A missing host gives 1, and that answer is kept like any other,
    // whichever host comes later.
    if (occupancyOffered < 0)
        occupancyOffered = (host && host->isThermalProduct()) ? 0 : 1;
    if (occupancyOffered == 1)
        list.push_back(new AttachmentProperty("occupancyAttachment", host, Occupancy, 1199));
}

} // namespace qardata
