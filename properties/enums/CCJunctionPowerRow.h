#ifndef QARCORE_PROPERTIES_ENUMS_CCJUNCTIONPOWERROW_H
#define QARCORE_PROPERTIES_ENUMS_CCJUNCTIONPOWERROW_H

#include <cstdint>

// One row of a compact component's junction power table: the power that
// goes to one node of its network. The node is the handle by which the
// table's node cell names it; all bits set means no node is chosen yet.
class CCJunctionPowerRow {
public:
    using NodeHandle = std::uint64_t;
    static constexpr NodeHandle kNoNode = ~NodeHandle(0);

    CCJunctionPowerRow() = default;
    CCJunctionPowerRow(NodeHandle n, double p) : node(n), power(p) {}

    NodeHandle getNode() const { return node; }
    double getPower() const { return power; }
    void setNode(NodeHandle n) { node = n; }
    void setPower(double p) { power = p; }

private:
    NodeHandle node = kNoNode;
    double power = 0.0;
};

#endif
