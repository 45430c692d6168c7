/*
 * Holds a network of nodes as children together with the links that join them, and keeps the two
 * in step as nodes come, go and are copied. The links are raw pointers owned by one list, and each
 * names its ends both by identity and by child position. A node taken out carries its links away
 * as pending links, and adding a node turns pending links back into real ones once both ends are
 * present. Imported links may arrive before their nodes; resolveLinkPositions later gives them
 * identities from the positions.
 */
#include "model/assemblies/PRJNetworkAssembly.h"

#include "model/assemblies/PRJNetworkNode.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "core/qarserial.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <utility>

namespace {

// Room set aside to spare early reallocations; it is no limit on the number of links.
constexpr std::size_t reservedLinks = 12;
constexpr std::uint32_t capacitanceUnitCount = 2;
// Valid indices run from 0 to one below the count: 0 and 1 for capacitance, 0 to 2 for resistance.
constexpr std::uint32_t resistanceUnitCount = 3;

ReferenceIdentity identityOf(const PRJEntity& entity)
{
    ReferenceIdentity id;
    entity.getIdentity(id);
    return id;
}

bool bears(const PRJEntity& entity, const ReferenceIdentity& identity)
{
    return qardata::sameIdentity(identityOf(entity), identity);
}

// Accepts null and gives null for it, so callers can pass the result of a search straight in. The
// type code is tested before the cast, so an object that reports another code is not treated as a
// node.
PRJNetworkNode* asNode(PRJTransfObj* object)
{
    return object && object->getObjectType() == PRJNetworkNode::typeCode ? dynamic_cast<PRJNetworkNode*>(object)
                                                                           : nullptr;
}


} // namespace

PRJNetworkAssembly::PRJNetworkAssembly() { links.reserve(reservedLinks); }

// Within the parentheses of the initialisers the two flag names mean the parameters; outside them
// they mean the members.
PRJNetworkAssembly::PRJNetworkAssembly(const ReferenceIdentity& identity, bool createdBySmartPart, bool secondOption)
    : PRJAssembly(identity), createdBySmartPart(createdBySmartPart), secondOption(secondOption)
{
    links.reserve(reservedLinks);
}

PRJNetworkAssembly::PRJNetworkAssembly(const PRJTransfObjRecord& record, bool createdBySmartPart, bool secondOption)
    : PRJAssembly(record), createdBySmartPart(createdBySmartPart), secondOption(secondOption)
{
    links.reserve(reservedLinks);
}

// The copied nodes belong to the copy: left pointing at the source they
// would be refused when taken out and put back, and would point at nothing
// once the source is gone.
PRJNetworkAssembly::PRJNetworkAssembly(const PRJNetworkAssembly& other)
    : PRJAssembly(other), createdBySmartPart(other.createdBySmartPart), secondOption(other.secondOption)
{
    links.reserve(reservedLinks);
    // The base constructor cannot reach this class's addChild, which is where a node normally
    // learns its owner, so the owner is set by hand.
    for (auto it = beginChildren(); it != endChildren(); ++it)
        if (PRJNetworkNode* node = asNode(*it))
            node->setNetworkAssembly(this);
    copyLinksFrom(other);
}

PRJNetworkAssembly& PRJNetworkAssembly::operator=(const PRJNetworkAssembly& other)
{
    if (this == &other)
        return *this;
    PRJComposite::operator=(other);
    std::vector<PRJTransfObj*> clones;
    for (auto it = other.beginChildren(); it != other.endChildren(); ++it)
        if (PRJTransfObj* copy = (*it)->clone())
            clones.push_back(copy);
    // The links go before the children whose identities they name. By now the source has been
    // cloned in full, so nothing below depends on the old contents of this assembly.
    clearLinks();
    // The incomplete rows name children that are about to go.
    pendingResistance.reset();
    pendingCapacitance.reset();
    clearChildren();
    UniqueNamesPause off;
    for (PRJTransfObj* copy : clones) {
        // The clone of a node of the source joins this assembly instead.
        if (PRJNetworkNode* node = asNode(copy))
            node->setNetworkAssembly(this);
        // A refused clone has no owner yet and must be deleted here. Links that addChild may have
        // absorbed on the way do not last: copyLinksFrom empties the list before it fills it.
        if (!addChild(copy))
            delete copy;
    }
    copyLinksFrom(other);
    return *this;
}

PRJNetworkAssembly::~PRJNetworkAssembly()
{
    for (qardata::NetworkLink* link : links)
        delete link;
    links.clear();
    // Rows refer to children by pointer, so they are dropped here, before the base destructor
    // runs.
    pendingResistance.reset();
    pendingCapacitance.reset();
}

void PRJNetworkAssembly::accept(QARVisitor& visitor)
{
    // An assembly without product features is skipped together with what lies beneath it, unless
    // the visitor asks for unavailable objects. The test has to come before visit, or the visitor
    // would already have heard of it.
    if (!hasProductFeatures(static_cast<std::uint32_t>(getStatus())) && !visitor.visitsUnavailableObjects())
        return;
    visitor.visit(this);
    PRJAssembly::accept(visitor);
}

PRJTransfObj* PRJNetworkAssembly::clone() const
{
    auto* copy = new PRJNetworkAssembly(*this);
    copy->renewSerial();
    return copy;
}

// Rebuilds the source's links between this assembly's own children. The two child lists are paired
// by position, so the children must already be here and in the source's order. If a source link
// joins its children 0 and 2, the new link joins children 0 and 2 of this assembly.
void PRJNetworkAssembly::copyLinksFrom(const PRJNetworkAssembly& source)
{
    clearLinks();
    NodePairs pairs;
    auto mine = beginChildren();
    for (auto theirs = source.beginChildren(); theirs != source.endChildren() && mine != endChildren();
         ++theirs, ++mine)
        pairs.emplace_back(*mine, *theirs);
    std::cout << "assign theNodePairList size: " << source.links.size() << std::endl;
    for (const qardata::NetworkLink* link : source.links) {
        if (!link)
            continue;
        PRJTransfObj* from = findCopyOfNodeByIdentity(link->fromIdentity(), pairs);
        PRJTransfObj* to = findCopyOfNodeByIdentity(link->toIdentity(), pairs);
        // A link with an end outside the paired children is left out, because there is no copy for
        // it to name.
        if (from && to)
            links.push_back(new qardata::NetworkLink(from, to, link->getValue()));
    }
    capacitanceUnitIndex = source.capacitanceUnitIndex;
    resistanceUnitIndex = source.resistanceUnitIndex;
}

// ---------------------------------------------------------------------------
// Children

bool PRJNetworkAssembly::addChild(PRJTransfObj* child)
{
    // Only nodes that agree to join get in, and this is settled before the base class changes the
    // child list.
    PRJNetworkNode* node = asNode(child);
    if (!node || !node->canJoin(this))
        return false;
    if (!PRJAssembly::addChild(child))
        return false;
    // The order matters: absorption looks nodes up in the child list, so it can only work after
    // the base class has accepted the child.
    node->setNetworkAssembly(this);
    absorbNodeLinks(node, true);
    return true;
}

bool PRJNetworkAssembly::insertChildAt(int position, PRJTransfObj* child)
{
    PRJNetworkNode* node = asNode(child);
    if (!node || !node->canJoin(this))
        return false;
    if (!PRJAssembly::insertChildAt(position, child))
        return false;
    node->setNetworkAssembly(this);
    absorbNodeLinks(node, true);
    return true;
}

// Takes the child out and turns each link that touches it into a pending link on the node, so that
// adding the node again can restore them. If the serial belongs to no node here, links naming it
// are deleted and nothing is kept of them.
PRJTransfObj* PRJNetworkAssembly::removeChild(const qarserial& serial)
{
    PRJNetworkNode* node = asNode(findChildBySerial(serial));
    if (node) {
        // Pending links left from earlier are dropped, so the node leaves with just the links it
        // has in this assembly now.
        node->clearPendingLinks();
        // The node goes on naming this assembly after it has left the child list.
        node->setNetworkAssembly(this);
        forgetPendingRowsNaming(node);
    }
    // Runs from the back, so that erasing entry i does not shift the entries still to be looked
    // at.
    for (std::size_t i = links.size(); i-- > 0;) {
        qardata::NetworkLink* link = links[i];
        if (!link || (link->fromIdentity().serial != serial && link->toIdentity().serial != serial))
            continue;
        if (node) {
            PRJNetworkNode* from = asNode(findChildBySerial(link->fromIdentity().serial));
            PRJNetworkNode* to = asNode(findChildBySerial(link->toIdentity().serial));
            if (from && to)
                node->addPendingLink(from, to, link->getValue());
            else
                // The other end is no node here: the node keeps the link as
                // it stands, so that it is not lost.
                node->adoptPendingLink(std::make_unique<qardata::NetworkLink>(*link));
        }
        links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
        // The node has been given a link of its own by now, so the one from the list can go.
        delete link;
    }
    // Comes last because the loop above finds the ends through findChildBySerial, which needs the
    // leaving node to be still a child.
    return PRJAssembly::removeChild(serial);
}

// A node that leaves must not stay named by a row that outlives it.
void PRJNetworkAssembly::forgetPendingRowsNaming(const PRJTransfObj* node)
{
    // Rows are compared by pointer, and an empty one matches nothing.
    auto names = [node](const qardata::NetworkNodePair* row) {
        return row && (row->getFirst() == node || row->getSecond() == node);
    };
    if (names(pendingResistance.get()))
        pendingResistance.reset();
    if (names(pendingCapacitance.get()))
        pendingCapacitance.reset();
}

// What absorbing pending links asks over and over: the first direct child
// bearing a serial, and the links that may already join two nodes. Both are
// found here through sorted tables made once per absorption, where a scan of
// the children and of the links for every pending link made the filling of
// a fully linked network grow with the fourth power of its nodes. The tables
// only narrow the search: each candidate is still checked as the scans did.
class PRJNetworkAssembly::LinkLookup {
public:
    // The table holds pointers into the child list as it is now, so a lookup must not outlive a
    // change to the children.
    explicit LinkLookup(const PRJNetworkAssembly& network) : network(network)
    {
        std::size_t position = 0;
        for (auto it = network.beginChildren(); it != network.endChildren(); ++it)
            children.push_back(Child{(*it)->serial(), position++, *it});
        // Equal serials stay in list order, so the first found is the first
        // child bearing it.
        std::sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
            return a.serial < b.serial || (a.serial == b.serial && a.position < b.position);
        });
    }

    // The first child in list order bearing the serial (exchange order).
    PRJTransfObj* childBearing(const qarserial& exchange) const
    {
        // Children are sorted by their stored serial, while links and callers use the exchange
        // order, so the bytes are turned round before the search.
        const qarserial stored = exchange.reversed();
        const auto found = std::lower_bound(children.begin(), children.end(), stored,
                                            [](const Child& c, const qarserial& s) { return c.serial < s; });
        return found != children.end() && found->serial == stored ? found->object : nullptr;
    }

    // Sorts the links at the first call, then tests those with the right key and after them the
    // ones added since. Links from both groups must pass matchesNodes, because different pairs of
    // nodes can share a key.
    bool joins(const PRJEntity* a, const PRJEntity* b)
    {
        if (!linksSorted)
            sortLinks();
        qarserial from, to;
        a->getSerial(from);
        b->getSerial(to);
        const std::uint64_t key = keyOf(from, to);
        auto found = std::lower_bound(links.begin(), links.end(), Entry{key, nullptr},
                                      [](const Entry& x, const Entry& y) { return x.key < y.key; });
        for (; found != links.end() && found->key == key; ++found)
            if (found->link->matchesNodes(a, b))
                return true;
        for (const qardata::NetworkLink* link : added)
            if (link->matchesNodes(a, b))
                return true;
        return false;
    }

    // A link put into the list after the table was made.
    void note(qardata::NetworkLink* link)
    {
        // Before the table exists nothing needs noting: sortLinks will read the new link from the
        // network's own list. Afterwards the link goes into a separate list, which leaves the
        // sorted table in order.
        if (linksSorted)
            added.push_back(link);
    }

private:
    struct Child {
        qarserial serial;
        std::size_t position;
        PRJTransfObj* object;
    };
    struct Entry {
        std::uint64_t key;
        const qardata::NetworkLink* link;
    };

    // The same for both ends either way round; a link joins them either way.
    static std::uint64_t keyOf(const qarserial& a, const qarserial& b)
    {
        const SerialKeyHash hash;
        const std::uint64_t x = hash(a), y = hash(b);
        // The smaller hash is always the one multiplied. Hashes 2 and 5 give 2 times the constant,
        // combined with 5, whichever end comes first. The product may wrap round, which is well
        // defined for unsigned numbers and harmless for a key.
        return (x < y ? x : y) * 0x9E3779B97F4A7C15ull ^ (x < y ? y : x);
    }

    void sortLinks()
    {
        links.reserve(network.links.size());
        for (const qardata::NetworkLink* link : network.links)
            if (link)
                links.push_back(Entry{keyOf(link->fromIdentity().serial, link->toIdentity().serial), link});
        std::sort(links.begin(), links.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });
        linksSorted = true;
    }

    const PRJNetworkAssembly& network;
    std::vector<Child> children;
    // Made at the first question, from the links held then.
    std::vector<Entry> links;
    bool linksSorted = false;
    std::vector<const qardata::NetworkLink*> added;
};

// Turns the pending links of one node into real links wherever the other end is a child. The
// position moves on only when a pending link stays; after a removal the next one has taken its
// place. Each round therefore shortens the list or advances, and the loop ends.
void PRJNetworkAssembly::absorbPendingLinks(PRJNetworkNode* node, LinkLookup& lookup)
{
    std::size_t position = 0;
    while (position < node->getPendingLinkCount()) {
        qardata::NetworkLink* pending = nullptr;
        if (!node->getPendingLink(static_cast<std::int32_t>(position), pending)) {
            ++position;
            continue;
        }
        // The end that is not this node. It may refer into the pending link, so it must not be
        // used after that link is deleted.
        const ReferenceIdentity& other = bears(*node, pending->fromIdentity()) ? pending->toIdentity()
                                                                                : pending->fromIdentity();
        // Only a node of this assembly can be the other end; a pending link
        // whose end is not here yet waits for it.
        PRJTransfObj* found = lookup.childBearing(other.serial);
        if (!found) {
            ++position;
            continue;
        }
        // A link from the node to itself, or between two nodes already joined, makes no new link.
        // It is still removed from the pending list below, and the existing link keeps its own
        // value.
        const bool joined = found == node || lookup.joins(node, found);
        // Both ends are children and no link joins them yet: the link keeps
        // the pending link's direction.
        if (!joined) {
            links.push_back(bears(*found, pending->fromIdentity())
                                ? new qardata::NetworkLink(found, node, pending->getValue())
                                : new qardata::NetworkLink(node, found, pending->getValue()));
            // Without this a second pending link between the same two nodes, perhaps held by the
            // other node, would not be seen by joins and would be added twice.
            lookup.note(links.back());
        }
        // Removal hands the pending link back to this function, which then has to delete it. If
        // the node does not let go of it, the position must advance or the loop would meet the
        // same link for ever.
        if (node->removePendingLink(pending))
            delete pending;
        else
            ++position;
    }
}

// With others set, the pending links of the remaining nodes are tried too, since the missing end
// may be the node that has just come. Say A and B are linked and are taken out in that order: the
// link waits on A. When A returns it finds no B and keeps waiting; when B returns, this second
// pass finds the link on A and restores it.
void PRJNetworkAssembly::absorbNodeLinks(PRJNetworkNode* node, bool others)
{
    if (!node)
        return;
    // One lookup serves the whole call. That is sound because absorption adds links, which are
    // noted, and leaves the children as they are.
    LinkLookup lookup(*this);
    absorbPendingLinks(node, lookup);
    if (!others)
        return;
    for (auto it = beginChildren(); it != endChildren(); ++it)
        if (PRJNetworkNode* child = asNode(*it))
            if (child != node)
                absorbPendingLinks(child, lookup);
}

void PRJNetworkAssembly::relinkAllNodes()
{
    std::vector<PRJTransfObj*> children;
    // Gives each node child this assembly as its owner and retries its pending links. The loop
    // works on a copy of the child list.
    getChildren(children);
    for (PRJTransfObj* child : children)
        if (PRJNetworkNode* node = asNode(child)) {
            node->setNetworkAssembly(this);
            absorbNodeLinks(node, true);
        }
}

// Compares pointers, so an equal copy of a child does not count; isChildIdentity is the test by
// identity.
bool PRJNetworkAssembly::hasChild(const PRJTransfObj* object) const
{
    for (auto it = beginChildren(); it != endChildren(); ++it)
        if (*it == object)
            return true;
    return false;
}

bool PRJNetworkAssembly::isChildIdentity(const ReferenceIdentity& identity) const
{
    for (auto it = beginChildren(); it != endChildren(); ++it)
        if (bears(**it, identity))
            return true;
    return false;
}

bool PRJNetworkAssembly::hasChildWithIdentity(const ReferenceIdentity& identity) const
{
    return isChildIdentity(identity);
}

// The position counts children of whatever type. A child that is not a node gives false, as does a
// position past the end, and the identity is then left unchanged.
bool PRJNetworkAssembly::getChildIdentityAt(std::size_t position, ReferenceIdentity& identity) const
{
    std::size_t at = 0;
    for (auto it = beginChildren(); it != endChildren(); ++it, ++at)
        if (at == position) {
            if ((*it)->getObjectType() != PRJNetworkNode::typeCode)
                return false;
            (*it)->getIdentity(identity);
            return true;
        }
    return false;
}

// The first child bearing the identity wins, and the position is written only when one is found.
bool PRJNetworkAssembly::getChildPosition(const ReferenceIdentity& identity, std::size_t& position) const
{
    std::size_t at = 0;
    for (auto it = beginChildren(); it != endChildren(); ++it, ++at)
        if (bears(**it, identity)) {
            position = at;
            return true;
        }
    return false;
}

void PRJNetworkAssembly::buildNodeMap(qardata::NetworkNodeMap& map) const
{
    for (auto it = beginChildren(); it != endChildren(); ++it) {
        qarserial exchange;
        (*it)->getSerial(exchange);
        // The key is the serial in stored order, the same form that LinkLookup searches by.
        // Entries already in the map are not cleared first.
        map.emplace(exchange.reversed(), *it);
    }
}

// In each pair the first member is the copy and the second is the source it stands for.
PRJTransfObj* PRJNetworkAssembly::findCopyOfNode(const PRJTransfObj* source, const NodePairs& pairs)
{
    for (const auto& pair : pairs)
        if (pair.second == source && pair.first)
            return pair.first;
    return nullptr;
}

PRJTransfObj* PRJNetworkAssembly::findCopyOfNodeByIdentity(const ReferenceIdentity& identity, const NodePairs& pairs)
{
    for (const auto& pair : pairs)
        if (pair.second && bears(*pair.second, identity))
            return pair.first;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Links

bool PRJNetworkAssembly::addLink(const ReferenceIdentity& from, const ReferenceIdentity& to, double value,
                                 bool append, std::uint32_t fromPosition, std::uint32_t toPosition)
{
    // Two equal ends are refused only if the serial is set. Ends with unset serials look alike but
    // may still stand for different nodes, told apart by their positions.
    if (qardata::sameIdentity(from, to) && !qardata::isUnsetSerial(from.serial))
        return false;
    // Without append both ends must be children, and a link that already joins them is updated
    // instead of doubled. With append neither check is made, so links can be stored before their
    // nodes exist.
    if (!append) {
        if (!isChildIdentity(from) || !isChildIdentity(to))
            return false;
        for (qardata::NetworkLink* link : links)
            if (link && link->connects(from, to)) {
                link->setValue(value);
                link->setFromIndex(fromPosition);
                link->setToIndex(toPosition);
                return true;
            }
    }
    auto* link = new qardata::NetworkLink(from, to, value);
    link->setFromIndex(fromPosition);
    link->setToIndex(toPosition);
    links.push_back(link);
    return true;
}

bool PRJNetworkAssembly::addLink(const PRJEntity* from, const PRJEntity* to, double value, bool append,
                                 std::uint32_t fromPosition, std::uint32_t toPosition)
{
    if (!from || !to)
        return false;
    return addLink(identityOf(*from), identityOf(*to), value, append, fromPosition, toPosition);
}

bool PRJNetworkAssembly::setLink(PRJTransfObj* from, PRJTransfObj* to, double value)
{
    // Both positions are written as 0, also on a link that already exists. Call
    // updateLinkPositions before relying on them, since resolveLinkPositions would take both ends
    // to be child 0.
    return addLink(from, to, value, false, 0, 0);
}

bool PRJNetworkAssembly::importLink(const unsigned char* bytes, std::size_t length)
{
    // The length is checked first because assign is given no length and takes a whole record.
    if (!bytes || length != NetworkLinkExchangeRecord::size)
        return false;
    NetworkLinkExchangeRecord record;
    record.assign(bytes);
    const double value = record.getDouble(NetworkLinkExchangeRecord::valueOffset);
    // An infinite value or one that is not a number is refused before a link is made.
    if (!std::isfinite(value))
        return false;
    return addLink(record.getIdentity(NetworkLinkExchangeRecord::fromOffset),
                   record.getIdentity(NetworkLinkExchangeRecord::toOffset), value, true,
                   record.getUInt32(NetworkLinkExchangeRecord::fromIndexOffset),
                   record.getUInt32(NetworkLinkExchangeRecord::toIndexOffset));
}

// Takes over the link without looking for a duplicate or checking that its ends are children. An
// empty pointer is ignored.
void PRJNetworkAssembly::appendLink(std::unique_ptr<qardata::NetworkLink> link)
{
    if (link)
        links.push_back(link.release());
}

bool PRJNetworkAssembly::removeLinkBetweenNodes(const PRJEntity* a, const PRJEntity* b)
{
    for (auto it = links.begin(); it != links.end(); ++it)
        if (*it && (*it)->matchesNodes(a, b)) {
            delete *it;
            links.erase(it);
            // Returns at once, since the erase has made the iterator invalid. If several links
            // join the two nodes, only the first is removed.
            return true;
        }
    return false;
}

bool PRJNetworkAssembly::removeLink(const ReferenceIdentity& a, const ReferenceIdentity& b)
{
    for (auto it = links.begin(); it != links.end(); ++it)
        if (*it && (*it)->connects(a, b)) {
            delete *it;
            links.erase(it);
            return true;
        }
    return false;
}

void PRJNetworkAssembly::clearLinks()
{
    for (qardata::NetworkLink* link : links)
        delete link;
    links.clear();
}

// On true the assembly owns the link and will delete it; on false it still belongs to the caller.
// A pointer already in the list is refused, as it would otherwise be deleted twice.
bool PRJNetworkAssembly::adoptLink(qardata::NetworkLink* link)
{
    if (!link)
        return false;
    for (const qardata::NetworkLink* held : links)
        if (held == link || (held && held->connects(link->fromIdentity(), link->toIdentity())))
            return false;
    links.push_back(link);
    return true;
}

// The counterpart of adoptLink: the held link leaves the list without being deleted, so it passes
// to the caller. It is found by its ends and not by its address.
bool PRJNetworkAssembly::detachLink(const qardata::NetworkLink* link)
{
    if (!link)
        return false;
    for (auto it = links.begin(); it != links.end(); ++it)
        if (*it && (*it)->connects(link->fromIdentity(), link->toIdentity())) {
            links.erase(it);
            return true;
        }
    return false;
}

// The three results are written together or not at all. An empty place in the list gives false,
// just like a position past the end.
bool PRJNetworkAssembly::getLinkAt(std::size_t position, qarserial& from, qarserial& to, double& value) const
{
    if (position >= links.size() || !links[position])
        return false;
    from = links[position]->fromIdentity().serial;
    to = links[position]->toIdentity().serial;
    value = links[position]->getValue();
    return true;
}

// The link returned still belongs to the assembly, and the position holds only until the list next
// changes. When nothing is found the position is left as it was.
qardata::NetworkLink* PRJNetworkAssembly::findLinkBetweenNodes(const PRJEntity* a, const PRJEntity* b,
                                                               std::size_t& position) const
{
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i] && links[i]->matchesNodes(a, b)) {
            position = i;
            return links[i];
        }
    return nullptr;
}

qardata::NetworkLink* PRJNetworkAssembly::findLinkBetweenIdentities(const ReferenceIdentity& a,
                                                                    const ReferenceIdentity& b,
                                                                    std::size_t& position) const
{
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i] && links[i]->connects(a, b)) {
            position = i;
            return links[i];
        }
    return nullptr;
}

// Overwrites the identities in the links with those of the nodes at the stored positions. With
// three node children and positions 0 and 7, the first end takes the identity of child 0 and the
// second keeps the one it had. Unless keep is set, a link is dropped when neither position names a
// node, so this one stays.
void PRJNetworkAssembly::resolveLinkPositions(bool keep)
{
    std::vector<PRJTransfObj*> children;
    getChildren(children);
    auto nodeAt = [&children](std::uint32_t position) {
        return position < children.size() ? asNode(children[position]) : nullptr;
    };
    // Counts down because entries may be erased on the way.
    for (std::size_t i = links.size(); i-- > 0;) {
        qardata::NetworkLink* link = links[i];
        if (!link) {
            if (!keep)
                links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        bool resolved = false;
        if (PRJNetworkNode* from = nodeAt(link->getFromIndex())) {
            link->setFromNode(identityOf(*from));
            resolved = true;
        }
        if (PRJNetworkNode* to = nodeAt(link->getToIndex())) {
            link->setToNode(identityOf(*to));
            resolved = true;
        }
        if (!keep && !resolved) {
            links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
            delete link;
        }
    }
}

// The reverse of resolveLinkPositions: positions are worked out from identities. It is needed
// after children are inserted or removed, as that shifts the positions behind them. An end that is
// no child here keeps its old position.
void PRJNetworkAssembly::updateLinkPositions()
{
    for (qardata::NetworkLink* link : links) {
        if (!link)
            continue;
        std::size_t at = 0;
        if (getChildPosition(link->fromIdentity(), at))
            link->setFromIndex(static_cast<std::uint32_t>(at));
        if (getChildPosition(link->toIdentity(), at))
            link->setToIndex(static_cast<std::uint32_t>(at));
    }
}

// Links hold their own copy of each end's name, so renaming a node does not reach them by itself.
// The old name is passed along because the node already bears the new one.
void PRJNetworkAssembly::renameNodeInLinks(const PRJEntity* node, const std::string& oldName)
{
    for (qardata::NetworkLink* link : links)
        if (link)
            link->renameNode(node, oldName);
}

// ---------------------------------------------------------------------------
// Record and units

bool PRJNetworkAssembly::getRecord(NetworkAssemblyRecord& record) const
{
    record.setText(NetworkAssemblyRecord::Name, NetworkAssemblyRecord::nameSize, getName());
    record.setUInt32(NetworkAssemblyRecord::CapacitanceUnit, capacitanceUnitIndex);
    record.setUInt32(NetworkAssemblyRecord::ResistanceUnit, resistanceUnitIndex);
    return true;
}

void PRJNetworkAssembly::setFromRecord(const NetworkAssemblyRecord& record)
{
    char name[NetworkAssemblyRecord::nameSize] = {};
    // One byte less than the field is copied into a zeroed buffer, so the name is terminated even
    // if the record fills the whole field.
    std::memcpy(name, record.data() + NetworkAssemblyRecord::Name, NetworkAssemblyRecord::nameSize - 1);
    setName(name);
    // An index that names no unit would make the sheet show no unit at all.
    setCapacitanceUnitIndex(record.getUInt32(NetworkAssemblyRecord::CapacitanceUnit));
    setResistanceUnitIndex(record.getUInt32(NetworkAssemblyRecord::ResistanceUnit));
}

// An index out of range is ignored without notice and the earlier one stays: 1 is taken, 2 is not.
// A record with a bad index therefore still delivers its name and its other unit.
void PRJNetworkAssembly::setCapacitanceUnitIndex(std::uint32_t index)
{
    if (index < capacitanceUnitCount)
        capacitanceUnitIndex = index;
}

void PRJNetworkAssembly::setResistanceUnitIndex(std::uint32_t index)
{
    if (index < resistanceUnitCount)
        resistanceUnitIndex = index;
}
