#ifndef QARCORE_PROPERTIES_STRINGNODEPROVIDERINTERFACE_H
#define QARCORE_PROPERTIES_STRINGNODEPROVIDERINTERFACE_H

#include <cstdint>
#include <string>
#include <vector>

namespace qardata {

// One node of a compact network as its part lists it: the text shown, its
// number (never all bits set) and whether it is left out of the general
// list (it may still be the chosen one).
struct StringNode {
    std::string name;
    std::uint64_t id = 0;
    bool excluded = false;
};

// Lists the nodes of a compact network that a property may name. The
// selector picks which nodes; the context is the provider's own number
// (the node at the other end of a resistance, which it marks excluded).
// Objects are never destroyed through this interface.
class StringNodeProviderInterface {
public:
    // Appends, in offering order; never clears the vector.
    virtual void getStringNodes(std::vector<StringNode>& nodes, std::uint64_t context,
                                unsigned selector) = 0;

protected:
    ~StringNodeProviderInterface() = default;
};

} // namespace qardata

#endif
