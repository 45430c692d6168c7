#ifndef QARCORE_MODEL_OBJECTS_ANCHOREDRESIZE_H
#define QARCORE_MODEL_OBJECTS_ANCHOREDRESIZE_H

#include "core/CGTransform.h"
#include "core/CGVector.h"

class PRJTransfObj;

// The resizing of the sloping and flat primitives: the object's box, in its
// parent frame or in global coordinates, is brought to the requested extents
// while one anchor point stays fixed. Anchor mode 1 keeps the image of the
// local origin (the object's own corner), any other mode the box minimum.
// The object is moved to put the anchor at the origin, scaled by the
// reciprocal current extents and the requested ones, and moved back, each
// step a transform operation of its own.
//
// An axis keeps its extent when the request for it cannot be honoured: an
// extent that is not a finite number, a current extent of zero (a flat
// object has no scale to undo along it) and, by the rule, a nearly-zero
// request on the axes that refuse to collapse. A negative extent mirrors
// the object about the anchor.
struct AnchoredResize {
    enum ZeroRequest {
        keepExtent, // a nearly-zero request keeps the current extent
        flatten,    // a zero request flattens the object along that axis
    };

    ZeroRequest zeroRequest = keepExtent;
    // An axis code (1 to 3) that keeps its extent whatever is asked; 0 none.
    int fixedAxis = 0;

    void apply(PRJTransfObj& object, double sx, double sy, double sz, int mode, bool global) const;
};

// The unit normal of the plane through three local corners under a
// transform: (T(p1) - T(p0)) x (T(p2) - T(p0)), normalised; reversed when
// `mirrorTest` is set and the transform mirrors, so that it keeps pointing
// out of the solid.
CGVector slopeNormalOf(const CGTransform& t, const CGVector& p0, const CGVector& p1, const CGVector& p2,
                       bool mirrorTest);

#endif
