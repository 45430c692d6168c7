/*
 * Turns a solid's attribute codes into a kind and a level of the object's attachment table, and
 * reads the entries back with fallbacks. Attaching, detaching and looking up by code start from
 * the same row of kindRows, so they agree on where an attribute is kept. A per-face kind is sought
 * at the face and then at AllFaces, and a surface finish may come from the material last. get and
 * origin follow that order separately, so a change to one needs the same change in the other.
 */
#include "model/objects/SolidFaceAttachments.h"

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/AttachmentTable.h"
#include "model/objects/PRJTransfObj.h"

namespace {

const char* const objectLevel = "object";
const char* const allFacesLevel = "AllFaces";

// perFace picks the level: true files the entry under the face's level name, false under "object",
// where the caller's face index plays no part.
struct KindRow {
    int code;
    const char* kind;
    bool perFace;
};

// Which kind and level an attribute-type code selects on a solid.
constexpr KindRow kindRows[] = {
    {SolidFaceAttachments::material, "material", false},
    {SolidFaceAttachments::surface, "surfacefinish", true},
    {SolidFaceAttachments::thermal, "thermal", false},
    {SolidFaceAttachments::radiation, "radiation", true},
    {SolidFaceAttachments::surfaceExchange, "surfaceexchange", true},
};

// A code without a row, such as resistance (4), gives null; attach and detach then return false,
// get returns null and origin returns none.
const KindRow* rowOf(int code)
{
    for (const KindRow& row : kindRows)
        if (row.code == code)
            return &row;
    return nullptr;
}

// "blockcorrection" has no row in kindRows, so it is reached through attachBlockCorrection and
// blockCorrection, not by a code.
const char* const declaredKinds[] = {"surfacefinish", "surfaceexchange", "radiation",
                                     "thermal",       "material",        "blockcorrection"};

} // namespace

void SolidFaceAttachments::declareKinds(PRJTransfObj& object)
{
    // Declaring a kind the copied table already holds keeps its entries.
    for (const char* kind : declaredKinds)
        object.attachmentTable().addKind(kind);
}

std::string SolidFaceAttachments::faceLevel(int face) const
{
    // The range check keeps an index such as -1 or 8 from reading outside the eight names.
    return face >= 0 && face < 8 ? levels_[face] : "";
}

bool SolidFaceAttachments::attach(PRJProperty* attribute, int face)
{
    if (!attribute)
        return false;
    const KindRow* row = rowOf(static_cast<int>(attribute->getType()));
    if (!row)
        return false;
    object_.attachmentTable().attach(attribute, row->kind, row->perFace ? faceLevel(face) : objectLevel);
    return true;
}

bool SolidFaceAttachments::detach(int code, int face)
{
    const KindRow* row = rowOf(code);
    if (!row)
        return false;
    object_.attachmentTable().detach(row->kind, row->perFace ? faceLevel(face) : objectLevel);
    return true;
}

PRJProperty* SolidFaceAttachments::find(const char* kind, const std::string& level) const
{
    // An entry that is not a PRJProperty reads as null, just like a missing one.
    return dynamic_cast<PRJProperty*>(object_.attachmentTable().find(kind, level));
}

// The face's own entry hides the one at AllFaces. state is written on every path, so it is valid
// after a null result too.
PRJProperty* SolidFaceAttachments::faceAttribute(const char* kind, int face, int& state) const
{
    if (PRJProperty* own = find(kind, faceLevel(face))) {
        state = atFace;
        return own;
    }
    if (PRJProperty* all = find(kind, allFacesLevel)) {
        state = atAllFaces;
        return all;
    }
    state = none;
    return nullptr;
}

PRJProperty* SolidFaceAttachments::get(int code, int face) const
{
    const KindRow* row = rowOf(code);
    if (!row)
        return nullptr;
    if (!row->perFace)
        return find(row->kind, objectLevel);
    int state = none;
    PRJProperty* found = faceAttribute(row->kind, face, state);
    // Only a surface finish goes on to the material; radiation or surface exchange found at
    // neither level stays null.
    if (found || code != surface)
        return found;
    // A face without a finish of its own shows its material's finish.
    auto* materialAttribute = dynamic_cast<PRJMaterialP*>(find("material", objectLevel));
    if (!materialAttribute)
        return nullptr;
    return materialAttribute->getSurfaceFinish();
}

int SolidFaceAttachments::origin(int code, int face) const
{
    const KindRow* row = rowOf(code);
    if (!row)
        return none;
    if (!row->perFace) {
        AttachOrigin* found = object_.attachmentTable().findOrigin(row->kind, objectLevel);
        if (dynamic_cast<LocalOrigin*>(found))
            return onObject;
        return dynamic_cast<InheritedOrigin*>(found) ? inherited : none;
    }
    int state = none;
    faceAttribute(row->kind, face, state);
    if (state != none || code != surface)
        return state;
    // The finish takes the origin of the material that supplies it: onObject for a local material,
    // inherited for one handed down.
    return origin(material, 0);
}

void SolidFaceAttachments::inheritMaterial(PRJProperty* material)
{
    // Inside this function the parameter hides the enumerator of the same name, so material here
    // is the attribute and not code 2.
    AttachmentTable& table = object_.attachmentTable();
    if (material)
        table.attachInherited(material, "material", objectLevel);
    else
        table.detachInherited("material", objectLevel);
}

void SolidFaceAttachments::attachBlockCorrection(Interface::IEntity* group)
{
    AttachmentTable& table = object_.attachmentTable();
    // The old group comes off first, so a null group leaves none attached.
    table.detach("blockcorrection", objectLevel);
    if (group)
        table.attach(group, "blockcorrection", objectLevel);
}

PRJEntity* SolidFaceAttachments::blockCorrection() const
{
    return dynamic_cast<PRJEntity*>(object_.attachmentTable().find("blockcorrection", objectLevel));
}

int SolidFaceAttachments::solidTypeCode() const
{
    bool hasMaterial = get(material, 0) != nullptr;
    auto* thermalAttribute = dynamic_cast<PRJThermalP*>(get(thermal, 0));
    if (!thermalAttribute)
        return hasMaterial ? 11 : 10;
    std::uint32_t model = thermalAttribute->getThermalModel();
    // Without a material, model 1 gives 11 and the others 10. With one, model 1 gives 21, models 2
    // and 3 give 10, and the rest 11.
    if (!hasMaterial)
        return model == 1 ? 11 : 10;
    // Models 2 and 3 take no conduction from the material; model 1 is the
    // conducting model proper. Codes beyond the known models are read as a
    // plain conducting solid, as models 0 and 4 to 6 are.
    if (model == 1)
        return 21;
    return model == 2 || model == 3 ? 10 : 11;
}
