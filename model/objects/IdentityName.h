#ifndef QARCORE_MODEL_OBJECTS_IDENTITYNAME_H
#define QARCORE_MODEL_OBJECTS_IDENTITYNAME_H

#include "core/ReferenceIdentity.h"

class PRJEntity;

// Names the entity after an exchange identity, whose name bytes come from
// outside and need not be terminated: at most the field's bound is read.
void takeIdentityName(PRJEntity& entity, const ReferenceIdentity& identity);

#endif
