#ifndef QARCORE_GRID_GRIDSPACEPASSES_H
#define QARCORE_GRID_GRIDSPACEPASSES_H

// The indexes that grid spaces keep while a pass runs over many of them;
// private to the grid-space sources.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "grid/FaceContactIndex.h"
#include "grid/GridSpace.h"

// Below this many spaces the walks are as quick as any index.
constexpr std::size_t gridSpaceIndexThreshold = 8;

struct GridSpace::ContactPass {
    // The place of each live subspace in the subspace vector, and for each
    // place the live siblings in face contact with it, ascending.
    std::unordered_map<const GridSpace*, std::size_t> place;
    std::vector<std::vector<int>> touching;
};

struct GridSpace::HaloPass {
    // The spaces of the tree in pre-order, the root first, and their local
    // boxes by faces (entry k is spaces[k]).
    std::vector<GridSpace*> spaces;
    FaceContactIndex faces;
};

struct GridSpace::SiblingPass {
    // The non-null subspaces by faces (entry k is subspace number
    // entries[k]), and for each subspace number its places in the order,
    // ascending.
    FaceContactIndex faces;
    std::vector<int> entries;
    std::vector<std::vector<std::size_t>> places;
};

struct GridSpace::ChildIndex {
    // The places of each object's entries in the child vector, ascending:
    // the first apart, the rest, which few objects have, after it.
    struct Places {
        std::size_t first = 0;
        std::vector<std::size_t> more;
    };
    std::unordered_map<const PRJTransfObj*, Places> places;
    void add(const PRJTransfObj* object, std::size_t place) {
        const auto inserted = places.try_emplace(object);
        if (inserted.second)
            inserted.first->second.first = place;
        else
            inserted.first->second.more.push_back(place);
    }
};

// Pre-order over a subtree, null entries passed over.
template <class F>
void gridSpacePreOrder(GridSpace* top, F&& visit) {
    std::vector<GridSpace*> stack{top};
    while (!stack.empty()) {
        GridSpace* s = stack.back();
        stack.pop_back();
        visit(s);
        for (std::size_t i = s->subspaceCount(); i-- > 0;)
            if (GridSpace* c = s->subspaceAt(static_cast<int>(i))) stack.push_back(c);
    }
}

#endif
