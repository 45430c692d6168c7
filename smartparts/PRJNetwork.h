#ifndef QARCORE_SMARTPARTS_PRJNETWORK_H
#define QARCORE_SMARTPARTS_PRJNETWORK_H

#include "model/objects/PRJCuboid.h"
#include "smartparts/CompactNetworkParameters.h"

#include <cstdint>
#include <deque>

// The power of one junction of a package, in W.
struct NetworkJunctionPower {
    float power = 0.0f;
    std::int32_t junction = 0;
};

// The same entry as callers hand it over: junction number first.
struct NetworkJunctionPowerPair {
    std::int32_t junction = 0;
    float power = 0.0f;
};

// One thermal resistance (K/W) of a package network between two nodes. A
// node id of 0 names a junction by its junction number.
struct NetworkLinkRecord {
    float value = 0.0f;
    std::uint32_t fromNode = 0;
    std::uint32_t toNode = 0;
    std::int32_t fromJunction = 0;
    std::int32_t toJunction = 0;
};

// A link as callers hand it over; the fields map onto NetworkLinkRecord by
// name.
struct NetworkLinkSpec {
    std::uint32_t fromNode = 0;
    std::int32_t fromJunction = 0;
    std::uint32_t toNode = 0;
    std::int32_t toJunction = 0;
    float value = 0.0f;
};

// The thermal network of a compact model of an electronic package, kept by
// the compact network smart part for its whole life: the power dissipated at
// each junction, the resistances between the nodes of the package network
// and a copy of the part's parameters, which say how the fixed nodes of the
// package (1 "Top Inner" to 16 "Leads Connect End 2") are merged and laid
// out. Junctions follow the fixed nodes: junction k is node 16 + k.
class PRJNetwork : public PRJCuboid {
public:
    static constexpr int typeCode = 67;

    // Empty tables and all-zero parameters.
    PRJNetwork();
    // The tables of the source (when there is one) carried over, then the
    // lead links made to follow the new parameters.
    PRJNetwork(const PRJTransfObjRecord& record, const CompactNetworkParameters& parameters,
               const PRJNetwork* source);
    PRJNetwork(const PRJNetwork& other);
    PRJNetwork& operator=(const PRJNetwork& other);
    ~PRJNetwork() override;

    // Only the network's own visit; the network has no children.
    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // The network reports no box with a grid constraint.
    void visitGridConstraint(KeyListable*, TransientTimeCollector*) override {}
    bool gridSpaceFlag() const override { return false; }

    const CompactNetworkParameters& getParameters() const { return parameters; }

    // ---- junction powers, in ascending junction order ----
    std::uint64_t getNodeCount() const { return nodes.size(); }
    const std::deque<NetworkJunctionPower>& getNodes() const { return nodes; }
    // Sets the power of the junction, inserting it in order when new.
    void setNode(const NetworkJunctionPowerPair& pair);
    // Removes the junction of the pair's number; the power plays no part.
    void removeNode(const NetworkJunctionPowerPair& pair);
    // A position at or past the count removes nothing.
    void removeNodeAt(std::uint64_t position);
    // (0, 0.0) past the count.
    void getNodeAt(NetworkJunctionPowerPair& out, std::uint64_t position) const;
    // Summed in table order in single precision.
    float getTotalPower() const;
    void scalePowers(double factor);
    // Each junction takes the power at the same position of the other's
    // table, 0 past its end; returns this table's count.
    std::uint64_t copyPowersFrom(const PRJNetwork& other);

    // ---- links ----
    // 1 for the two-resistor model, whose single link is implicit.
    std::uint64_t getLinkCount() const;
    const std::deque<NetworkLinkRecord>& getLinks() const { return links; }
    // Replaces every link between the same two nodes (either direction) by
    // the new one, at the end.
    void addLink(const NetworkLinkSpec& spec);
    // Every link between the link's two nodes (either direction).
    void removeLink(const NetworkLinkSpec& spec);
    // Every link one of whose ends is the node (compared as links are
    // matched: a junction by its effective id).
    void removeLinksOf(std::uint32_t node, std::int32_t junction);
    void removeLinkAt(std::uint64_t position);
    // The first link between the two nodes takes the value.
    void setLinkValue(const NetworkLinkSpec& spec);
    // The implicit junction link for the two-resistor model; all zero past
    // the count.
    void getLinkAt(NetworkLinkSpec& out, std::uint64_t position) const;
    // Appends every link one of whose ends is exactly (node, junction).
    void collectLinksAt(std::deque<NetworkLinkRecord>& out, std::uint32_t node, std::int32_t junction) const;

    // ---- node indices and package layout ----
    std::uint64_t getNodeIndexCount() const;
    // The 1-based index of a node among the network's nodes.
    std::uint64_t getNodeIndex(std::uint32_t node, std::int32_t junction) const;
    std::uint32_t getMergedNodeId(std::uint32_t node) const;
    // Three 10-bit node indices packed into one code; 0 for an index that
    // does not fit.
    std::uint32_t getNodeCode(std::uint32_t node) const;
    bool layoutTestDualQuad() const;
    bool layoutTestQuad() const;

    // The id of an end as links are compared: a junction is 16 + its
    // number (17 for a number below 1).
    static std::uint32_t effectiveId(std::uint32_t node, std::int32_t junction);

private:
    void rebuildLeadLinks();
    void removeLinksBetween(std::uint32_t a, std::int32_t ja, std::uint32_t b, std::int32_t jb);

    CompactNetworkParameters parameters;
    std::deque<NetworkJunctionPower> nodes;
    std::deque<NetworkLinkRecord> links;
};

#endif
