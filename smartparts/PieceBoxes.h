#ifndef QARCORE_SMARTPARTS_PIECEBOXES_H
#define QARCORE_SMARTPARTS_PIECEBOXES_H

#include "core/QARBox.h"

class GOGenericObject;

// The single box that a smart part standing for its pieces gives the grid:
// its own cached box united with the single box of every primitive, then of
// every member, for the dimension (an axis index 0 to 2, or 3 for the whole
// box). True when one of the pieces gave a box of that dimension; the
// part's own box does not count, since the grid sees only the pieces.
bool unitePieceSingleBoxes(const GOGenericObject& part, QARDoubleBox& box, int dimension);

#endif
