#ifndef QARCORE_MODEL_ENTITY_SERIALLIST_H
#define QARCORE_MODEL_ENTITY_SERIALLIST_H

#include "model/entity/Dlist.h"
#include "core/qarserial.h"

class PRJComposite;

// Reduces a list of chosen objects' serials (exchange order) to those of the
// chosen objects that no other chosen object contains, so that each chosen
// subtree of the model is named once, by its top object.
//
// Each serial is looked up in the root assembly's tree and, failing that, in
// the system assembly's (which may be null); serials that find no object are
// dropped. The serials of the top objects are added to output under the
// input's tag, as Dlist::add does: output is emptied first only when its tag
// differs, a serial it already holds is not added twice, and when nothing is
// added it keeps its contents and tag. They are added in input order.
// Afterwards output's reading starts at its first element.
void selectTopLevelSerials(const Dlist<qarserial>& input, PRJComposite* rootAssembly, Dlist<qarserial>& output,
                           PRJComposite* systemAssembly);

#endif
