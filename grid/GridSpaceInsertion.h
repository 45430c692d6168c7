#ifndef QARCORE_GRID_GRIDSPACEINSERTION_H
#define QARCORE_GRID_GRIDSPACEINSERTION_H

class GridSpace;

// The two steps by which the nesting insertion removes a partial overlap
// between two grid spaces: which faces of the first reach into (or out of)
// the second, and pulling those faces back to the faces of the object that
// asked for the first. Face flags are x low, x high, y low, y high, z low,
// z high, each 0 or 1.
namespace gridinsertion {
// The box relation of the cached boxes. For a partial overlap the flags of
// the faces of a to pull back are set; a face contact clears them (there is
// nothing to pull back there); other relations leave them alone.
int overlapFaces(GridSpace* a, GridSpace* b, int faces[6]);
// Pulls flagged faces of a back onto the cached box of a's creating object
// and clears that object's inflation flag on the face; the space's box and
// line-set ranges then follow its cached box.
void deflate(GridSpace* a, GridSpace* b, const int faces[6]);
}  // namespace gridinsertion

#endif
