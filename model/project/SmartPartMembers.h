#ifndef QARCORE_MODEL_PROJECT_SMARTPARTMEMBERS_H
#define QARCORE_MODEL_PROJECT_SMARTPARTMEMBERS_H

#include <vector>

class PRJTransfObj;

// The members of a smart part in list order: a smart assembly's parts are
// its children, every other part keeps a member list apart. Nothing for an
// object that is no smart part.
void smartPartMembers(const PRJTransfObj* part, std::vector<PRJTransfObj*>& out);

#endif
