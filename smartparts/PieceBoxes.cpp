/*
 * Grows a smart part's cached box by the boxes of its pieces.
 */
#include "smartparts/PieceBoxes.h"

#include <vector>

#include "smartparts/GOGenericObject.h"

bool unitePieceSingleBoxes(const GOGenericObject& part, QARDoubleBox& box, int dimension) {
    part.getCachedSingleBox(box, 3);
    std::vector<PRJTransfObj*> pieces;
    part.getChildren(pieces);
    part.getMembers(pieces);
    bool contributed = false;
    for (const PRJTransfObj* piece : pieces) {
        QARDoubleBox own;
        // The call stands left of the or, so every piece is asked even after one has contributed.
        contributed = piece->getGridSpaceSingleBox(own, dimension) || contributed;
        box = box.unite(own);
    }
    return contributed;
}
