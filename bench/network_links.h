/*
 * Fills a part with a full mesh, n(n-1)/2 links for n present nodes, for benchmarks to share.
 */
#ifndef QARCORE_BENCH_NETWORK_LINKS_H
#define QARCORE_BENCH_NETWORK_LINKS_H

#include "smartparts/GONetwork.h"

#include <vector>

// Links every pair of the nodes the part's package has, at 1 K/W.
inline void linkEveryNodePair(GONetwork& part)
{
    const std::vector<std::uint64_t> nodes = part.getPresentNodeIds();
    // Starting b after a leaves out self-links and reversed pairs; fewer than two nodes add
    // nothing.
    for (std::size_t a = 0; a < nodes.size(); ++a)
        for (std::size_t b = a + 1; b < nodes.size(); ++b) {
            NetworkLinkSpec link;
            GONetwork::linkEndOf(static_cast<std::int64_t>(nodes[a]), link.fromNode, link.fromJunction);
            GONetwork::linkEndOf(static_cast<std::int64_t>(nodes[b]), link.toNode, link.toJunction);
            link.value = 1.0f;
            part.addLink(link);
        }
}

#endif
