#include "grid/GridSpace.h"
#include "model/assemblies/PRJComposite.h"

void PRJComposite::moveChildrenToGridSpace() {
    GridSpace* owning = getOwningGridSpace();
    // A composite outside every grid space has nowhere to move them.
    if (!owning) return;
    for (PRJTransfObj* child : children_) {
        if (!child || child->getOwningGridSpace() == owning) continue;
        if (GridSpace* holder = child->getParentGridSpace()) holder->removeChild(child);
        owning->registerChild(child, getParentGridSpace() ? getParentGridSpace() : owning);
    }
}
