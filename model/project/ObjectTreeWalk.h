#ifndef QARCORE_MODEL_PROJECT_OBJECTTREEWALK_H
#define QARCORE_MODEL_PROJECT_OBJECTTREEWALK_H

#include <functional>

class PRJTransfObj;

// Visits the object and then, depth first, what the model holds below it:
// the child list of assemblies, heat pipes, network nodes and assemblies,
// PCB nets and smart assemblies; the six panels of an enclosure; the
// members of every other smart part. The primitives a smart part builds are
// its own and not visited. A null object visits nothing.
void forEachInObjectTree(PRJTransfObj* object, const std::function<void(PRJTransfObj*)>& visit);

// Whether the candidate is the object or lies below it in that walk.
bool isInObjectTree(const PRJTransfObj* object, const PRJTransfObj* candidate);

#endif
