/*
 * Answers the combined refresh questions by testing the raised flags and collected item numbers,
 * changing nothing.
 */
#include "model/objects/DataChangeRecord.h"

namespace qardata {

namespace {
// Attribute-type codes whose attachment changes what a surface looks like.
constexpr int materialType = 2;
constexpr int surfaceType = 3;
} // namespace

bool DataChangeRecord::isGeometryAffected() const
{
    return flags[ModelChanged] || flags[GridChanged];
}

// Depends on the recorded attribute types alone; no flag is consulted.
bool DataChangeRecord::isSurfaceAffected() const
{
    return hasChangedAttributeType(materialType) || hasChangedAttributeType(surfaceType);
}

bool DataChangeRecord::isViewAffected() const
{
    return flags[ValuesChanged] || flags[ModelChanged] || flags[NameChanged] || flags[PresenceChanged];
}

// Any attribute type or link counts here, whatever its number. A system grid change also arrives
// through GridChanged, which its setter raises too.
bool DataChangeRecord::isSolutionAffected() const
{
    return flags[ModelChanged] || flags[GridChanged] || flags[PowerChanged] || !changedAttributeTypes.empty()
        || !changedLinks.empty() || flags[MaterialValuesChanged];
}

} // namespace qardata
