#include "datasets/attribute/AttachmentDataSet.h"

#include "model/attributes/PRJProperty.h"

// The attachment sheet files an attribute under the kind the attribute
// reports: defined with the attributes, whose class it asks.

namespace qardata {

void AttachmentDataSet::setAttachmentByType(PRJProperty* attribute)
{
    if (attribute)
        setAttachmentOfKind(attribute, attribute->getType());
}

} // namespace qardata
