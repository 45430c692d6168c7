#ifndef QARCORE_PROPERTIES_CCRESISTANCEROW_H
#define QARCORE_PROPERTIES_CCRESISTANCEROW_H

#include <cstdint>

// One thermal resistance between two nodes of a compact component's
// network, as a row of its resistance tables holds it. Node numbers are
// the network's own; all ones means no node. The resistance is in K/W.
class CCResistanceRow {
public:
    static constexpr std::uint64_t NoNode = ~std::uint64_t(0);

    CCResistanceRow() = default;
    CCResistanceRow(std::uint64_t fromNode, std::uint64_t toNode, double resistance)
        : fromNode(fromNode), toNode(toNode), resistance(resistance) {}

    std::uint64_t getFromNode() const { return fromNode; }
    std::uint64_t getToNode() const { return toNode; }
    double getResistance() const { return resistance; }
    void setFromNode(std::uint64_t node) { fromNode = node; }
    void setToNode(std::uint64_t node) { toNode = node; }
    void setResistance(double r) { resistance = r; }

private:
    std::uint64_t fromNode = NoNode;
    std::uint64_t toNode = NoNode;
    // Practically no conduction until the user gives a value.
    double resistance = 1.0e10;
};

#endif
