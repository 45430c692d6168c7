#include "properties/NodeNamePropertyInterface.h"

#include <utility>
#include <vector>

namespace qardata {

namespace {
constexpr unsigned kNodeNameType = 11;
} // namespace

NodeNamePropertyInterface::NodeNamePropertyInterface()
    : NodeNamePropertyInterface("UNSEENSTRING") {}

NodeNamePropertyInterface::NodeNamePropertyInterface(std::string name_)
    : AbstractNameChoiceProperty(std::move(name_), kNodeNameType, 0, NoIndex) {}

NodeNamePropertyInterface::~NodeNamePropertyInterface() = default;

bool NodeNamePropertyInterface::merge(Property& other) {
    auto& that = dynamic_cast<NodeNamePropertyInterface&>(other);
    unsigned mine = NoIndex, theirs = NoIndex;
    std::vector<std::string> myNames, theirNames;
    const bool iHave = getChoices(mine, myNames);
    const bool theyHave = that.getChoices(theirs, theirNames);
    bool agree = mine == theirs && myNames.size() == theirNames.size();
    if (agree && iHave && theyHave) {
        // Both name a node that is no longer among the candidates: nothing
        // shows that they name the same one, so they do not agree.
        agree = mine < myNames.size() && myNames[mine] == theirNames[theirs];
    }
    setValid(agree);
    setEnabled(isEnabled() && that.isEnabled());
    return agree;
}

bool NodeNamePropertyInterface::refersToModelNode() const { return true; }

} // namespace qardata
