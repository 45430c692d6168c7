#ifndef QARCORE_PROPERTIES_STRINGNODENAMEPROPERTY_H
#define QARCORE_PROPERTIES_STRINGNODENAMEPROPERTY_H

#include "properties/NodeNamePropertyInterface.h"
#include "properties/StringNodeProviderInterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qardata {

// Names a node of a compact thermal network (a junction, the end of a
// resistance) by the number its part gives it. A chosen node heads the
// list, alone or, with showAll, followed by every node offered.
class StringNodeNameProperty : public NodeNamePropertyInterface {
public:
    static constexpr std::uint64_t NoNode = ~std::uint64_t(0);

    StringNodeNameProperty();
    explicit StringNodeNameProperty(std::string name);
    StringNodeNameProperty(const StringNodeNameProperty&) = default;
    ~StringNodeNameProperty() override;

    Property* clone() const override;
    // Whether a node is chosen and the provider still lists it.
    bool hasValue() const override;
    // The user's choice from the latest list; always an edit.
    bool setValue(unsigned index) override;
    bool getChoices(unsigned& selectedIndex, std::vector<std::string>& names) override;
    bool refersToModelNode() const override;
    PRJTransfObj* getCurrentNode() const override;

    void initialiseNode(StringNodeProviderInterface* provider, std::uint64_t id,
                        std::uint64_t context, unsigned selector);
    void setNode(StringNodeProviderInterface* provider, std::uint64_t id);
    bool getModifiedNode(std::uint64_t& id) const;
    std::uint64_t getNode() const { return chosenId; }
    void setShowAll(bool flag) { showAll = flag; }

private:
    void rebuild(std::vector<std::string>& names);
    bool listsChosen() const;

    StringNodeProviderInterface* provider = nullptr;
    std::uint64_t chosenId = NoNode;
    std::uint64_t context = NoNode;
    std::vector<StringNode> nodes;
    bool showAll = false;
    unsigned selector = 0;
};

} // namespace qardata

#endif
