/*
 * Gives several solid shapes the same handling of attributes attached to the whole body or to
 * single faces. Storage and lookup go through a face-attachment helper, while this layer decides
 * which kinds a face takes and announces material changes. It also reports the time points of a
 * transient thermal attribute and adjusts the property sheet for a face.
 */
#include "model/objects/FacedSolid.h"

#include "datasets/object/LocationDataSet.h"
#include "model/objects/TransientTimeCollector.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/PRJPrism.h"
#include "model/objects/PRJTet.h"

namespace {
bool isFaceCode(int code)
{
    return code == SolidFaceAttachments::surface || code == SolidFaceAttachments::radiation ||
           code == SolidFaceAttachments::surfaceExchange;
}
} // namespace

// The helper is built anew for each call. The const_cast lets const queries and modifying calls
// share this one accessor, so const callers must only read through it.
template <typename Shape>
SolidFaceAttachments FacedSolid<Shape>::faces() const
{
    return SolidFaceAttachments(const_cast<FacedSolid&>(*this), faceLevels());
}

// Material and thermal kinds are accepted whatever the face; the face kinds depend on what the
// shape allows at that face.
template <typename Shape>
bool FacedSolid<Shape>::acceptsAttachmentKind(int code, int face) const
{
    if (code == SolidFaceAttachments::material || code == SolidFaceAttachments::thermal)
        return true;
    return isFaceCode(code) && takesFaceKindsAt(face);
}

template <typename Shape>
bool FacedSolid<Shape>::attachAttribute(PRJProperty* attribute, int face)
{
    const bool attached = faces().attach(attribute, face);
    // The attribute is dereferenced only after a successful attach, and a refused one triggers no
    // material notice.
    if (attached && attribute->getType() == SolidFaceAttachments::material)
        materialChanged();
    return attached;
}

template <typename Shape>
bool FacedSolid<Shape>::detachAttribute(int code, int face)
{
    const bool detached = faces().detach(code, face);
    if (detached && code == SolidFaceAttachments::material)
        materialChanged();
    return detached;
}

template <typename Shape>
PRJProperty* FacedSolid<Shape>::getAttribute(int code, int face) const
{
    return faces().get(code, face);
}

template <typename Shape>
int FacedSolid<Shape>::getAttributeState(int code, int face) const
{
    return faces().origin(code, face);
}

template <typename Shape>
void FacedSolid<Shape>::attachBlockCorrection(Interface::IEntity* group)
{
    faces().attachBlockCorrection(group);
}

template <typename Shape>
void FacedSolid<Shape>::detachBlockCorrection()
{
    // Detaching is attaching null.
    faces().attachBlockCorrection(nullptr);
}

template <typename Shape>
PRJEntity* FacedSolid<Shape>::getBlockCorrection() const
{
    return faces().blockCorrection();
}

// Unlike attachAttribute, this takes the inheritance route and sends the material notice every
// time, with no success test.
template <typename Shape>
void FacedSolid<Shape>::setMaterial(PRJProperty* material)
{
    faces().inheritMaterial(material);
    materialChanged();
}

template <typename Shape>
int FacedSolid<Shape>::getSolidTypeCode() const
{
    return faces().solidTypeCode();
}

template <typename Shape>
int FacedSolid<Shape>::localFaceOf(int globalFace) const
{
    // Only codes 1 to 6 are translated into the object's own frame; others, such as 0, pass
    // through unchanged.
    return globalFace >= 1 && globalFace <= 6 ? this->getLocalFace(globalFace) : globalFace;
}

template <typename Shape>
void FacedSolid<Shape>::reportThermalTimes(TransientTimeCollector* times)
{
    if (!times)
        return;
    // The thermal attribute is looked up at face 0. A missing one, one of another class or one
    // without transient data ends the report quietly.
    auto* thermal = dynamic_cast<PRJThermalP*>(getAttribute(SolidFaceAttachments::thermal, 0));
    const PRJTransientP* transient = thermal ? thermal->getTransient() : nullptr;
    if (!transient)
        return;
    for (const PRJTransientSubFunction* function : transient->getTimeFunctions()) {
        // The collector receives addresses of these locals, which last only for this pass of the
        // loop.
        const float start = function->getTStart();
        const float end = function->getTEnd();
        times->reportTimePoint(this, &start);
        times->reportTimePoint(this, &end);
    }
}

// The caller passes the attachment method that shapes the sheet. The result is false, with nothing
// altered, when the data set is not a location sheet; collapse additionally marks the collapse
// field as not valid.
template <typename Shape>
bool FacedSolid<Shape>::adjustFaceSheet(qardata::DataSet* dataSet, void (qardata::AttachmentDataSet::*shape)(),
                                        bool collapse)
{
    auto* sheet = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!sheet)
        return false;
    (sheet->getAttachments().*shape)();
    if (collapse)
        sheet->collapse.setValid(false);
    return true;
}

// The member bodies live in this source file, so each base shape needs an explicit instantiation
// here; using another shape without one would fail at link time.
template class FacedSolid<PRJTet>;
template class FacedSolid<PRJPrism>;
template class FacedSolid<PRJTransfObj>;
