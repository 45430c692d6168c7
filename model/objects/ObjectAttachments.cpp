/*
 * Turns an attribute-type code into a kind by searching the rows, then works on the object's
 * attachment table under that kind at the single object level.
 */
#include "model/objects/ObjectAttachments.h"

#include "model/attributes/PRJProperty.h"
#include "model/objects/PRJTransfObj.h"

namespace {
const char* const objectLevel = "object";
}

void ObjectAttachments::declareKinds() const
{
    for (std::size_t i = 0; i < count_; ++i)
        object_.attachmentTable().addKind(rows_[i].kind);
}

const char* ObjectAttachments::kindOf(int code) const
{
    for (std::size_t i = 0; i < count_; ++i)
        if (rows_[i].code == code)
            return rows_[i].kind;
    return nullptr;
}

bool ObjectAttachments::attach(PRJProperty* attribute) const
{
    // A null attribute and a code without a row both end as a null kind, so one test refuses both
    // before the table is touched.
    const char* kind = attribute ? kindOf(static_cast<int>(attribute->getType())) : nullptr;
    if (!kind)
        return false;
    object_.attachmentTable().attach(attribute, kind, objectLevel);
    return true;
}

bool ObjectAttachments::detach(int code) const
{
    const char* kind = kindOf(code);
    if (!kind)
        return false;
    object_.attachmentTable().detach(kind, objectLevel);
    return true;
}

PRJProperty* ObjectAttachments::get(int code) const
{
    const char* kind = kindOf(code);
    // An entry that is not a PRJProperty comes back as null, so origin then reports 0 too.
    return kind ? dynamic_cast<PRJProperty*>(object_.attachmentTable().find(kind, objectLevel)) : nullptr;
}
