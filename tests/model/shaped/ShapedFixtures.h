#ifndef QARCORE_TESTS_MODEL_SHAPED_SHAPEDFIXTURES_H
#define QARCORE_TESTS_MODEL_SHAPED_SHAPEDFIXTURES_H

#include "model/objects/PRJTransfObj.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GOHoledCuboid.h"

#include <sstream>
#include <string>

inline std::string dumpOf(const PRJTransfObj& object)
{
    std::ostringstream out;
    object.dump(out);
    return out.str();
}

// What the placeable-object base alone writes for the object.
inline std::string baseDumpOf(const PRJTransfObj& object)
{
    std::ostringstream out;
    object.PRJTransfObj::dump(out);
    return out.str();
}

// The geometry record of an object in its own place, unmoved and unscaled,
// with the given object-type word.
inline PRJTransfObjRecord unitRecord(int typeWord)
{
    PRJTransfObjRecord record;
    record.setInt32(PRJTransfObjRecord::ObjectType, typeWord);
    for (int i = 0; i < 3; ++i)
        record.setDouble(PRJTransfObjRecord::Matrix + 8 * (4 * i), 1.0);
    record.setDouble(PRJTransfObjRecord::Scale, 1.0);
    return record;
}

// A holed block at the origin, radius 1 with the flat faces at the radius:
// its pieces fill the square of side 2 around the hole, height 1.
inline GOHoledCuboid* newHoledSquare()
{
    GOCylinderData data;
    data.sizingRule = 2;
    data.modelingLevel = 1;
    data.radius = 1.0;
    data.height = 1.0;
    return new GOHoledCuboid(GOCylinder::recordOf(data));
}

#endif
