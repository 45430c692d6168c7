/*
 * Sets up a trial grid space from another space, a box or key points on top of the base
 * constructor, then filters messages and disables the subspace lookup through two overrides.
 */
#include "grid/GridSpaceHelper.h"

#include <cstring>

GridSpaceHelper::GridSpaceHelper(GridSpace& source)
    : GridSpace(source.getLocalBox(), source.creatingObject(), source.isLive() ? 0 : 1) {
    initLineSetRanges();
    for (PRJTransfObj* o : source.childObjects())
        if (o) addChildObject(o, 3);
    if (creatingObject()) registerChild(creatingObject(), this);
}

GridSpaceHelper::GridSpaceHelper(const QARBox<double>& box, PRJTransfObj* creatingObject, int state)
    : GridSpace(box, creatingObject, state) {
    if (creatingObject) registerChild(creatingObject, this);
}

GridSpaceHelper::GridSpaceHelper(PRJKeyPointList& keyPoints) : GridSpace(keyPoints) {}

GridSpaceHelper::GridSpaceHelper() = default;

GridSpaceHelper::~GridSpaceHelper() = default;

// The note is matched anywhere in the text, not only at its start. A null text fails the first
// test and goes on to the base.
void GridSpaceHelper::message(int group, int level, int number, const char* text) {
    // A text shorter than the note cannot hold it.
    if (text && std::strlen(text) >= std::strlen(snappingNote) && std::strstr(text, snappingNote)) return;
    GridSpace::message(group, level, number, text);
}

GridSpace* GridSpaceHelper::findSubspaceContaining(const QARBox<double>&) { return nullptr; }
