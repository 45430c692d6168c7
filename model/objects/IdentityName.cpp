/*
 * Copies the name field into a zeroed buffer one byte longer, so setName always gets a terminated
 * string.
 */
#include "model/objects/IdentityName.h"

#include "model/entity/PRJEntity.h"

#include <cstring>

void takeIdentityName(PRJEntity& entity, const ReferenceIdentity& identity)
{
    char name[ReferenceIdentity::nameSize + 1] = {};
    std::memcpy(name, identity.name, ReferenceIdentity::nameSize);
    entity.setName(name);
}
