#ifndef QARCORE_MODEL_ATTRIBUTES_PRJSURFACEP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJSURFACEP_H

#include "model/attributes/PRJRecordAttribute.h"

// The surface attribute: roughness, contact resistances, emissivity,
// reflectivities and display colour of a face.
class PRJSurfaceP : public PRJRecordAttribute<PRJSurfaceP, 3, 152, 40> {
public:
    using PRJRecordAttribute::PRJRecordAttribute;
};

#endif
