/*
 * Gives the nodes of a compact package network their ids and names, works out which nodes the
 * present package has, and takes away the links of nodes it has lost. Fixed nodes and junctions
 * share one range of ids: the fixed ones are 1 to 16 and junction j is 16 + j. getPresentNodeIds
 * derives the nodes from the package record and the junction count, and both the link choices and
 * the pruning rest on it. The removals end in removeNodeLinks, which hands each lost row to a
 * network sheet, when one is given, so that it can be put back. Pruning reads the record as it
 * stands, so the new package values must be stored first.
 */
#include "smartparts/GONetwork.h"

#include "datasets/compact/CompactComponentDataSet.h"
#include "datasets/compact/CompactComponentNetworkData.h"
#include "properties/NetworkLinkListener.h"

#include <algorithm>
#include <array>

namespace {

// Also the offset between a junction's number and its id, so junction 3 has id 19.
constexpr std::uint32_t fixedNodes = 16;
// The selector for which getStringNodes offers network nodes; every other selector gets junction
// numbers.
constexpr unsigned generalTableId = 186;

// The names of the fixed nodes by code. The second side node of the leads
// is code 11 and the first end node code 10: the codes pair the side and
// end nodes, not the order of the names.
constexpr const char* fixedNodeNames[fixedNodes] = {
    "Top Inner",     "Bottom Inner",        "Top Outer",           "Bottom Outer",
    "Internal Node 1", "Internal Node 2",   "Package Side",        "Package End",
    "Leads Side 1",  "Leads End 1",         "Leads Side 2",        "Leads End 2",
    "Leads Connect Side 1", "Leads Connect End 1", "Leads Connect Side 2", "Leads Connect End 2"};

// Ids 1 to 36: the fixed nodes, then "Junction 1" to "Junction 20". Built
// on first use and kept until the process ends.
const std::array<std::string, fixedNodes + GONetwork::namedJunctions + 1>& nodeNames()
{
    // A local static is initialised once, and the references handed out by getNodeName stay valid
    // because it is not rebuilt. The extra element leaves index 0 unused, so a name stands at its
    // own id.
    static const std::array<std::string, fixedNodes + GONetwork::namedJunctions + 1> names = [] {
        std::array<std::string, fixedNodes + GONetwork::namedJunctions + 1> made;
        for (std::uint32_t code = 1; code <= fixedNodes; ++code)
            made[code] = fixedNodeNames[code - 1];
        for (std::uint64_t j = 1; j <= GONetwork::namedJunctions; ++j)
            made[fixedNodes + j] = "Junction " + std::to_string(j);
        return made;
    }();
    return names;
}

const std::string& unknownNodeName()
{
    static const std::string name = "unknown Node";
    return name;
}

// The candidates that a package may lack, in the order they are pruned.
constexpr std::uint32_t optionalNodes[] = {7, 8, 9, 10, 11, 12};
// Present only in a package with leads, so removeLeadNodes drops them without asking the record.
constexpr std::uint32_t leadNodes[] = {9, 10, 11, 12};

} // namespace

// ---------------------------------------------------------------------------
// Node ids

std::int64_t GONetwork::nodeIdOf(std::uint32_t code, std::int32_t junction)
{
    return static_cast<std::int64_t>(PRJNetwork::effectiveId(code, junction));
}

// The inverse of nodeIdOf. An id up to 16 becomes a code with junction 0, a higher one becomes
// code 0 with a junction number: id 20 gives code 0, junction 4.
void GONetwork::linkEndOf(std::int64_t id, std::uint32_t& code, std::int32_t& junction)
{
    if (id <= static_cast<std::int64_t>(fixedNodes)) {
        code = static_cast<std::uint32_t>(id);
        junction = 0;
    } else {
        code = 0;
        junction = static_cast<std::int32_t>(id - fixedNodes);
    }
}

const std::string& GONetwork::getNodeName(std::uint64_t id)
{
    const auto& names = nodeNames();
    // Id 0 names no node, and junctions past the twentieth have no entry, so id 37 is already
    // unknown.
    if (id == 0 || id >= names.size())
        return unknownNodeName();
    return names[id];
}

// ---------------------------------------------------------------------------
// Choices

void GONetwork::getStringNodes(std::vector<qardata::StringNode>& nodes, std::uint64_t context, unsigned selector)
{
    if (selector == generalTableId)
        listNetworkNodes(nodes, context);
    else
        listJunctions(nodes);
}

// Adds the node at the other end of each link that touches this one, whichever end it stands at.
// The set counts several links to one neighbour once, which the comparison with n - 1 in
// listNetworkNodes needs.
void GONetwork::collectLinkedNodes(std::uint64_t node, std::set<std::uint64_t>& linked) const
{
    if (!network)
        return;
    for (const NetworkLinkRecord& link : network->getLinks()) {
        const std::uint64_t from = PRJNetwork::effectiveId(link.fromNode, link.fromJunction);
        const std::uint64_t to = PRJNetwork::effectiveId(link.toNode, link.toJunction);
        if (from == node)
            linked.insert(to);
        else if (to == node)
            linked.insert(from);
    }
}

// Lists each present node, but marks as unavailable those a new link from fromNode cannot end at:
// fromNode itself, its neighbours, and nodes already linked to all the others.
void GONetwork::listNetworkNodes(std::vector<qardata::StringNode>& nodes, std::uint64_t fromNode) const
{
    const std::vector<std::uint64_t> candidates = getPresentNodeIds();
    const std::uint64_t n = candidates.size();
    std::set<std::uint64_t> linkedToFrom;
    collectLinkedNodes(fromNode, linkedToFrom);
    // A cheap bound for the search below: a node needs n - 1 different neighbours to be full, so
    // with 8 candidates and fewer than 7 links no set has to be built for each candidate.
    const std::uint64_t links = network ? network->getLinks().size() : 0;
    for (std::uint64_t candidate : candidates) {
        bool unavailable = false;
        if (candidate == fromNode || linkedToFrom.count(candidate) != 0) {
            unavailable = true;
        } else if (links + 1 >= n) {
            // A node linked to every other candidate takes no further link.
            std::set<std::uint64_t> linked;
            collectLinkedNodes(candidate, linked);
            unavailable = linked.size() == n - 1;
        }
        nodes.push_back({getNodeName(candidate), candidate, unavailable});
    }
}

// The choices are the junction numbers 1, 2, ...; names exist for the
// first twenty junctions, and a junction past them is not offered.
void GONetwork::listJunctions(std::vector<qardata::StringNode>& nodes) const
{
    const std::uint64_t count = std::min<std::uint64_t>(getNodeCount(), namedJunctions);
    // The name is looked up at 16 + j, but the value offered is the plain junction number j,
    // unlike the ids that listNetworkNodes offers.
    for (std::uint64_t j = 1; j <= count; ++j)
        nodes.push_back({getNodeName(fixedNodes + j), j, false});
}

void GONetwork::setLinkResistance(const NetworkLinkSpec& link)
{
    if (network)
        network->setLinkValue(link);
}

// ---------------------------------------------------------------------------
// Present nodes and pruning

bool GONetwork::hasSidesNode() const
{
    if (record.packageType != 1)
        return true;
    // A package with leads loses its sides node in two cases: a raised core with quad leads at
    // half height, and a flat top with quad leads at full height. Dual and mono leads keep it.
    return !((record.topStyle == 1 && record.leadsInterconnect == 0) ||
             (record.topStyle == 0 && record.leadsInterconnect == 1));
}

// Looks only at the record and the junction count, not at the links. A flat-topped package with
// half-height quad leads, two side nodes, four lead nodes and one junction gives 1 to 12 and 17.
std::vector<std::uint64_t> GONetwork::getPresentNodeIds() const
{
    std::vector<std::uint64_t> ids = {1, 2, 3, 4, 5, 6};
    if (hasSidesNode()) {
        ids.push_back(7);
        if (record.numberOfSideNodes == 2)
            ids.push_back(8);
    }
    if (record.packageType == 1) {
        ids.push_back(9);
        // With two lead nodes the second is 10, an end, for quad leads, and 11, the second side,
        // for dual and mono leads.
        if (record.numberOfLeadsNodes >= 2)
            ids.push_back(record.leadsInterconnect == 0 || record.leadsInterconnect == 1 ? 10 : 11);
        if (record.numberOfLeadsNodes == 4) {
            ids.push_back(11);
            ids.push_back(12);
        }
    }
    const std::uint64_t junctions = getNodeCount();
    for (std::uint64_t j = 1; j <= junctions; ++j)
        ids.push_back(fixedNodes + j);
    return ids;
}

// Gives null when the sheet's object does not listen for link changes; removeLinksAtId then
// removes the links without a notice.
NetworkLinkListener* GONetwork::listenerOf(const qardata::CompactComponentNetworkData& networkData)
{
    return dynamic_cast<NetworkLinkListener*>(networkData.getObject());
}

void GONetwork::removeLinksAtId(qardata::CompactComponentNetworkData* networkData, std::int64_t id)
{
    if (!network)
        return;
    NetworkLinkListener* listener = networkData ? listenerOf(*networkData) : nullptr;
    qarserial part;
    getSerial(part);
    // Each link at the node goes once, by its position: removing by its two
    // ends would take the later links between the same nodes with it and
    // then report and record them a second time.
    std::uint64_t i = 0;
    while (i < network->getLinks().size()) {
        // A copy, because the notice after the removal still needs the values of the link that has
        // gone.
        const NetworkLinkRecord link = network->getLinks()[i];
        const std::int64_t from = nodeIdOf(link.fromNode, link.fromJunction);
        const std::int64_t to = nodeIdOf(link.toNode, link.toJunction);
        if (from != id && to != id) {
            // The index moves on only past a link that stays; after a removal another link may
            // stand at the same position and has to be tested too.
            ++i;
            continue;
        }
        if (networkData)
            networkData->setResistanceRows(CCResistanceRow(static_cast<std::uint64_t>(from),
                                                           static_cast<std::uint64_t>(to), link.value));
        network->removeLinkAt(i);
        if (listener)
            listener->linkRemoved(
                part, NetworkLinkSpec{link.fromNode, link.fromJunction, link.toNode, link.toJunction, link.value});
    }
}

// The pending row is a link still being filled in. It counts as standing at its from node when
// that is set and at its to node otherwise; a row with neither end set stays. The sheet gets it
// before it is reset.
void GONetwork::dropPendingRowAt(qardata::CompactComponentNetworkData* networkData, std::int64_t id)
{
    if (!pendingRow)
        return;
    auto from = static_cast<std::int64_t>(pendingRow->getFromNode());
    auto to = static_cast<std::int64_t>(pendingRow->getToNode());
    const std::int64_t named = from != noNode ? from : to;
    if (named == noNode || named != id)
        return;
    if (networkData)
        networkData->setResistanceRows(*pendingRow);
    pendingRow.reset();
}

// Takes a fixed node as its code with junction 0, or a junction as code 0 with its number.
// Finished links go first, then the pending row.
void GONetwork::removeNodeLinks(qardata::CompactComponentNetworkData* networkData, std::uint32_t code,
                                std::int32_t junction)
{
    const std::int64_t id = nodeIdOf(code, junction);
    removeLinksAtId(networkData, id);
    dropPendingRowAt(networkData, id);
}

// Tests nodes 7 to 12 only, because 1 to 6 belong to each package. When the lead nodes of a
// package fall from four to one, the links at 10, 11 and 12 go.
void GONetwork::pruneAbsentNodes(qardata::CompactComponentNetworkData* networkData)
{
    const std::vector<std::uint64_t> present = getPresentNodeIds();
    for (std::uint32_t id : optionalNodes)
        if (std::find(present.begin(), present.end(), id) == present.end())
            removeNodeLinks(networkData, id, 0);
}

void GONetwork::removeSidesAndEndsNodes(qardata::CompactComponentNetworkData* networkData)
{
    // The ends node 8 exists only beside the sides node 7, so when 7 is absent both lose their
    // links.
    if (hasSidesNode())
        return;
    removeNodeLinks(networkData, 7, 0);
    removeNodeLinks(networkData, 8, 0);
}

void GONetwork::removeLeadNodes(qardata::CompactComponentNetworkData* networkData)
{
    for (std::uint32_t id : leadNodes)
        removeNodeLinks(networkData, id, 0);
}

void GONetwork::removeEndsNode(qardata::CompactComponentNetworkData* networkData)
{
    removeNodeLinks(networkData, 8, 0);
}

void GONetwork::removeJunctionLinks(qardata::CompactComponentNetworkData* networkData, std::int32_t junction)
{
    removeNodeLinks(networkData, 0, junction);
}

// Writes the new leads choice to the sheet and not to the record; applyLeadsData reads that sheet
// later in the same setData. Full heights are the odd codes and half heights lie one below, so
// dual leads at full height go from 3 to 2.
void GONetwork::correctLeadHeight(const qardata::CompactComponentData& data,
                                  const qardata::CompactComponentData& oldData)
{
    if (data.isAllModified() || record.packageType != 1 || record.topStyle != 1)
        return;
    qardata::CompactComponentLeadsData* leadsData = data.getLeadsData();
    qardata::CompactComponentLeadsData* oldLeadsData = oldData.getLeadsData();
    const std::int32_t leads = record.leadsInterconnect;
    if (leads == 1 || leads == 3 || leads == 5) {
        // A raised core leaves no room for full-height leads: the sheet
        // takes the half-height arrangement of the same sides.
        if (leadsData)
            leadsData->leadsInterconnect.modelSetValue(leads - 1);
        if (oldLeadsData)
            oldLeadsData->leadsInterconnect.modelSetValue(leads);
    }
    // The record holds the new top style here but still the old leads choice. If that choice
    // changes as well, applyLeadsData prunes again.
    pruneAbsentNodes(oldData.getNetworkData());
}
