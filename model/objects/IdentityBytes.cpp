/*
 * Packs a serial and a name into a fixed-size block and unpacks them again, keeping the name
 * bounded and terminated both ways.
 */
#include "model/objects/IdentityBytes.h"

#include "model/entity/PRJEntity.h"

#include <cstring>

namespace identitybytes {

void write(unsigned char* at, const PRJEntity* entity)
{
    ReferenceIdentity id;
    if (entity)
        entity->getIdentity(id);
    write(at, id);
}

void write(unsigned char* at, const ReferenceIdentity& identity)
{
    ReferenceIdentity id = identity;
    id.name[ReferenceIdentity::nameSize - 1] = '\0';
    // Clearing the block first leaves no stale bytes behind the name or in the padding, and it
    // supplies the terminator that the name copy below leaves out.
    std::memset(at, 0, size);
    std::memcpy(at, &id.serial, sizeof id.serial);
    std::memcpy(at + offsetof(ReferenceIdentity, name), id.name, std::strlen(id.name));
}

ReferenceIdentity read(const unsigned char* at)
{
    ReferenceIdentity id;
    std::memcpy(&id.serial, at, sizeof id.serial);
    const unsigned char* name = at + offsetof(ReferenceIdentity, name);
    std::size_t n = 0;
    while (n + 1 < ReferenceIdentity::nameSize && name[n] != 0)
        ++n;
    std::memcpy(id.name, name, n);
    id.name[n] = '\0';
    return id;
}

} // namespace identitybytes
