/*
 * Keeps two tables for a package model, junction powers sorted by junction number and links
 * between nodes, beside a copy of the parameters that decide how the fixed nodes are treated.
 * Links are edited by reducing both ends to effective ids and comparing them without regard to
 * direction, so a junction may be named in more than one way. Building from a record carries over
 * the source's tables and then replaces the lead links to suit the new parameters; plain copying
 * takes all three as they are. Queries translate nodes and junctions into 1-based indices, which
 * getNodeCode packs into one word.
 */
#include "smartparts/PRJNetwork.h"

#include "model/entity/QARVisitor.h"

#include <algorithm>

namespace {

// A link has no direction here: 9 to 13 and 13 to 9 are the same pair.
bool sameEnds(std::uint32_t fa, std::uint32_t ta, std::uint32_t fb, std::uint32_t tb)
{
    return (fa == fb && ta == tb) || (fa == tb && ta == fb);
}

// The lead-node pairs that the parameters decide, in the order they are
// cleared.
struct LeadPair {
    std::uint32_t from, to;
};
// Covers every pair rebuildLeadLinks can add, so no lead link made for earlier parameters outlives
// a change of them.
constexpr LeadPair leadPairs[] = {{9, 13}, {11, 15}, {10, 14}, {12, 16}};

// The largest number ten bits hold, 2^10 - 1; a larger index would spill into the neighbouring
// field of the packed code.
constexpr std::uint64_t largestPackedIndex = 1023;

} // namespace

// Maps both ways of naming an end onto one number. Node 9 stays 9 whatever its junction, and
// junction 3 becomes 19. Junctions 0 and 1 both become 17, so links that differ only in that are
// treated as the same.
std::uint32_t PRJNetwork::effectiveId(std::uint32_t node, std::int32_t junction)
{
    if (node != 0)
        return node;
    return junction >= 1 ? 16u + static_cast<std::uint32_t>(junction) : 17u;
}

PRJNetwork::PRJNetwork() = default;

PRJNetwork::PRJNetwork(const PRJTransfObjRecord& record, const CompactNetworkParameters& parameters,
                       const PRJNetwork* source)
    : PRJCuboid(record), parameters(parameters)
{
    if (source) {
        links = source->links;
        nodes = source->nodes;
    }
    // Must follow the copying of the tables: it clears the lead links that came with the source
    // before adding those of the new parameters. Values set by hand on these pairs are lost.
    rebuildLeadLinks();
}

// The lead links are copied, not rebuilt, so values changed since they were made survive in the
// copy.
PRJNetwork::PRJNetwork(const PRJNetwork& other)
    : PRJCuboid(other), parameters(other.parameters), nodes(other.nodes), links(other.links)
{
}

PRJNetwork& PRJNetwork::operator=(const PRJNetwork& other)
{
    if (this == &other)
        return *this;
    PRJCuboid::operator=(other);
    parameters = other.parameters;
    links = other.links;
    nodes = other.nodes;
    return *this;
}

PRJNetwork::~PRJNetwork()
{
    links.clear();
    nodes.clear();
}

void PRJNetwork::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJNetwork::clone() const
{
    auto* copy = new PRJNetwork(*this);
    copy->renewSerial();
    return copy;
}

// ---------------------------------------------------------------------------
// Junction powers

void PRJNetwork::setNode(const NetworkJunctionPowerPair& pair)
{
    // Dropping the old entry first keeps junction numbers unique; the insertion below then lands
    // before the first larger number, or at the end. With junctions 1 and 4 present, junction 3
    // goes between them.
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                               [&](const NetworkJunctionPower& e) { return e.junction == pair.junction; }),
                nodes.end());
    auto at = std::find_if(nodes.begin(), nodes.end(),
                           [&](const NetworkJunctionPower& e) { return e.junction >= pair.junction; });
    nodes.insert(at, NetworkJunctionPower{pair.power, pair.junction});
}

void PRJNetwork::removeNode(const NetworkJunctionPowerPair& pair)
{
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                               [&](const NetworkJunctionPower& e) { return e.junction == pair.junction; }),
                nodes.end());
}

void PRJNetwork::removeNodeAt(std::uint64_t position)
{
    if (position < nodes.size())
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(position));
}

void PRJNetwork::getNodeAt(NetworkJunctionPowerPair& out, std::uint64_t position) const
{
    out = NetworkJunctionPowerPair{};
    if (position < nodes.size()) {
        out.junction = nodes[position].junction;
        out.power = nodes[position].power;
    }
}

float PRJNetwork::getTotalPower() const
{
    float total = 0.0f;
    for (const NetworkJunctionPower& e : nodes)
        total += e.power;
    return total;
}

// The junction numbers stay unique and sorted, so each entry keeps its
// place when only its power changes.
void PRJNetwork::scalePowers(double factor)
{
    // The product is formed in double and rounded to float once per entry.
    for (NetworkJunctionPower& e : nodes)
        e.power = static_cast<float>(static_cast<double>(e.power) * factor);
}

std::uint64_t PRJNetwork::copyPowersFrom(const PRJNetwork& other)
{
    // Entries are matched by position, not by junction number, and this table neither grows nor
    // shrinks.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i].power = i < other.nodes.size() ? other.nodes[i].power : 0.0f;
    return nodes.size();
}

// ---------------------------------------------------------------------------
// Links

std::uint64_t PRJNetwork::getLinkCount() const { return parameters.modelType == 0 ? 1 : links.size(); }

void PRJNetwork::removeLinksBetween(std::uint32_t a, std::int32_t ja, std::uint32_t b, std::int32_t jb)
{
    const std::uint32_t from = effectiveId(a, ja);
    const std::uint32_t to = effectiveId(b, jb);
    links.erase(std::remove_if(links.begin(), links.end(),
                               [&](const NetworkLinkRecord& l) {
                                   return sameEnds(effectiveId(l.fromNode, l.fromJunction),
                                                   effectiveId(l.toNode, l.toJunction), from, to);
                               }),
                links.end());
}

void PRJNetwork::addLink(const NetworkLinkSpec& spec)
{
    // Clearing the pair first leaves at most one link between two nodes, but a replaced link moves
    // to the end and the positions of those after it shift.
    removeLinksBetween(spec.fromNode, spec.fromJunction, spec.toNode, spec.toJunction);
    links.push_back(NetworkLinkRecord{spec.value, spec.fromNode, spec.toNode, spec.fromJunction, spec.toJunction});
}

void PRJNetwork::removeLink(const NetworkLinkSpec& spec)
{
    removeLinksBetween(spec.fromNode, spec.fromJunction, spec.toNode, spec.toJunction);
}

void PRJNetwork::removeLinksOf(std::uint32_t node, std::int32_t junction)
{
    const std::uint32_t id = effectiveId(node, junction);
    links.erase(std::remove_if(links.begin(), links.end(),
                               [&](const NetworkLinkRecord& l) {
                                   return effectiveId(l.fromNode, l.fromJunction) == id ||
                                          effectiveId(l.toNode, l.toJunction) == id;
                               }),
                links.end());
}

void PRJNetwork::removeLinkAt(std::uint64_t position)
{
    if (position < links.size())
        links.erase(links.begin() + static_cast<std::ptrdiff_t>(position));
}

void PRJNetwork::setLinkValue(const NetworkLinkSpec& spec)
{
    const std::uint32_t from = effectiveId(spec.fromNode, spec.fromJunction);
    const std::uint32_t to = effectiveId(spec.toNode, spec.toJunction);
    // Changes the value in place, keeping the link's position and stored direction; without a
    // match nothing is added.
    for (NetworkLinkRecord& l : links)
        if (sameEnds(effectiveId(l.fromNode, l.fromJunction), effectiveId(l.toNode, l.toJunction), from, to)) {
            l.value = spec.value;
            return;
        }
}

void PRJNetwork::getLinkAt(NetworkLinkSpec& out, std::uint64_t position) const
{
    out = NetworkLinkSpec{};
    // The stored table is not consulted for this model, even if it holds links.
    if (parameters.modelType == 0) {
        // The two-resistor model's one link, from the junction to the top.
        out.toNode = 1;
        out.value = parameters.junctionToCaseResistance;
        return;
    }
    if (position >= links.size())
        return;
    const NetworkLinkRecord& l = links[position];
    out = NetworkLinkSpec{l.fromNode, l.fromJunction, l.toNode, l.toJunction, l.value};
}

void PRJNetwork::collectLinksAt(std::deque<NetworkLinkRecord>& out, std::uint32_t node, std::int32_t junction) const
{
    // Compares the raw fields, unlike the removals: a link stored with junction 0 is not found
    // when asking for junction 1. Matches are added to whatever the caller's deque already holds.
    for (const NetworkLinkRecord& l : links)
        if ((l.fromNode == node && l.fromJunction == junction) || (l.toNode == node && l.toJunction == junction))
            out.push_back(l);
}

void PRJNetwork::rebuildLeadLinks()
{
    for (const LeadPair& pair : leadPairs) {
        if (links.empty())
            break;
        removeLinksBetween(pair.from, 0, pair.to, 0);
    }
    // Tested after the clearing, so switching to another model or package type still removes the
    // old lead links.
    if (parameters.modelType != 1 || parameters.packageType != 1)
        return;
    const float xo = parameters.interconnectInner;
    const float yo = parameters.interconnectOuter;
    // Two equal resistances in parallel act as half of one. Where getMergedNodeId folds 11 into 9
    // and 15 into 13, the links 9-13 and 11-15 become one: with an inner value of 8, two links of
    // 8 are replaced by a single link of 4.
    const float halfXo = 0.5f * xo;
    const float halfYo = 0.5f * yo;
    auto lead = [this](std::uint32_t from, std::uint32_t to, float value) {
        addLink(NetworkLinkSpec{from, 0, to, 0, value});
    };
    switch (parameters.numberOfLeadsNodes) {
    case 1:
        lead(9, 13, halfXo);
        break;
    case 2:
        if (parameters.leadsInterconnect == 2 || parameters.leadsInterconnect == 3) {
            lead(9, 13, xo);
            lead(11, 15, xo);
        } else {
            lead(9, 13, halfXo);
            lead(10, 14, halfYo);
        }
        break;
    case 4:
        lead(9, 13, xo);
        lead(11, 15, xo);
        lead(10, 14, yo);
        lead(12, 16, yo);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Node indices and layout

std::uint64_t PRJNetwork::getNodeIndexCount() const
{
    if (parameters.modelType == 0)
        return 2;
    // Sixteen fixed nodes plus the junctions; with no more than one junction, the 17 or 9 below
    // likewise includes one place for it.
    if (nodes.size() > 1)
        return 16 + nodes.size();
    return parameters.packageType != 0 ? 17 : 9;
}

// Folds lead nodes that the parameters treat as one onto the lowest id of their group; other ids
// pass through unchanged.
std::uint32_t PRJNetwork::getMergedNodeId(std::uint32_t node) const
{
    if (parameters.numberOfLeadsNodes == 1) {
        if (node == 10 || node == 11 || node == 12)
            node = 9;
        if (node == 14 || node == 15 || node == 16)
            node = 13;
    } else if (parameters.numberOfLeadsNodes == 2 && parameters.leadsInterconnect < 2) {
        switch (node) {
        case 11: return 9;
        case 15: return 13;
        case 12: return 10;
        case 16: return 14;
        default: break;
        }
    }
    return node;
}

// Index 1 belongs to the first junction in the table, fixed node n has n + 1, and later junctions
// follow from 18. With junctions 1, 2 and 5, junction 5 is at position 2 and gets 19, which equals
// getNodeIndexCount. A junction not in the table falls back to 1.
std::uint64_t PRJNetwork::getNodeIndex(std::uint32_t node, std::int32_t junction) const
{
    const std::uint32_t merged = getMergedNodeId(node);
    if (merged != 0)
        return static_cast<std::uint64_t>(merged) + 1;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].junction == junction)
            return i == 0 ? 1 : 17 + static_cast<std::uint64_t>(i);
    return 1;
}

std::uint32_t PRJNetwork::getNodeCode(std::uint32_t node) const
{
    const std::uint64_t index = getNodeIndex(node, parameters.displayedJunction);
    // Indices start at 1, so 0 cannot be mistaken for a real code.
    if (index > largestPackedIndex)
        return 0;
    const auto m = static_cast<std::uint32_t>(index);
    std::uint32_t a = m;
    std::uint32_t b = m;
    if (node == 3 || node == 4) {
        // The outer faces take the package side and end nodes (indices 8, 9).
        a = 8;
        b = parameters.numberOfSideNodes == 2 ? 9 : 8;
    }
    // The node's own index fills the low ten bits. Node 5 gives 6 in all three fields, 6297606;
    // node 3 with two side nodes gives 4, 8 and 9, which is 9445380.
    return m | (a << 10) | (b << 20);
}

// Passes any package type but 1. For type 1, top style 1 rejects leadsInterconnect 0 to 3, while
// other styles reject just 1 and 3.
bool PRJNetwork::layoutTestDualQuad() const
{
    if (parameters.packageType != 1)
        return true;
    const std::int32_t leads = parameters.leadsInterconnect;
    if (parameters.topStyle == 1)
        return leads < 0 || leads > 3;
    return leads != 1 && leads != 3;
}

// Differs from the dual quad test in the rejected values: with package type 1 and top style 1, a
// leadsInterconnect of 2 passes here and fails there.
bool PRJNetwork::layoutTestQuad() const
{
    if (parameters.packageType != 1)
        return true;
    const std::int32_t leads = parameters.leadsInterconnect;
    if (parameters.topStyle == 1)
        return leads != 0 && leads != 1;
    return leads != 1;
}
