#include "datasets/network/NetworkLink.h"

#include "model/entity/PRJEntity.h"

#include <cstring>
#include <string>

// The members of a network link that take the nodes themselves: they read
// the identity of each node from its entity, so they are defined with the
// network assemblies, which own both links and nodes.

namespace {

ReferenceIdentity identityOf(const PRJEntity& entity)
{
    ReferenceIdentity identity;
    return entity.getIdentity(identity);
}

} // namespace

namespace qardata {

NetworkLink::NetworkLink(const PRJEntity* fromNode, const PRJEntity* toNode, double v) : value(v)
{
    if (fromNode)
        from = identityOf(*fromNode);
    if (toNode)
        to = identityOf(*toNode);
}

bool NetworkLink::setFromNode(const PRJEntity* node)
{
    if (!node || sameIdentity(identityOf(*node), to))
        return false;
    from = identityOf(*node);
    return true;
}

bool NetworkLink::setToNode(const PRJEntity* node)
{
    if (!node || sameIdentity(identityOf(*node), from))
        return false;
    to = identityOf(*node);
    return true;
}

bool NetworkLink::matchesNodes(const PRJEntity* a, const PRJEntity* b) const
{
    if (!a || !b)
        return false;
    const ReferenceIdentity ia = identityOf(*a);
    const ReferenceIdentity ib = identityOf(*b);
    return (sameIdentity(ia, from) && sameIdentity(ib, to)) || (sameIdentity(ia, to) && sameIdentity(ib, from));
}

void NetworkLink::renameNode(const PRJEntity* node, std::string oldName)
{
    if (!node)
        return;
    qarserial serial;
    node->getSerial(serial);
    auto stillOld = [&](const ReferenceIdentity& end) {
        const std::size_t n = strnlen(end.name, ReferenceIdentity::nameSize);
        return n == oldName.size() && std::memcmp(end.name, oldName.data(), n) == 0;
    };
    if (from.serial == serial) {
        if (stillOld(from))
            from = identityOf(*node);
        return;
    }
    if (to.serial == serial && stillOld(to))
        to = identityOf(*node);
}

} // namespace qardata
