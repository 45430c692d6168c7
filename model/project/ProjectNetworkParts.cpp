// The nodes, links and record words of compact network parts, edited by the
// host through the part's identity, and the value of a network node.
#include <array>
#include <cmath>
#include <cstring>

#include "smartparts/PRJNetwork.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/project/Project.h"
#include "model/project/ProjectObserver.h"
#include "smartparts/GONetwork.h"

namespace {

std::uint32_t recordWord(const GONetwork* part, std::size_t offset) {
    if (!part) return 0;
    std::array<unsigned char, GONetworkRecord::size> bytes{};
    part->getPackageRecord().write(bytes.data());
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

// The object of the identity when it is of the class and its type code.
template <class T>
T* objectOf(const Project& project, const ReferenceIdentity& identity) {
    auto* object = dynamic_cast<T*>(project.findBySerial(identity.serial));
    return object && object->getObjectType() == T::typeCode ? object : nullptr;
}

GONetwork* networkPart(const Project& project, const ReferenceIdentity& identity) {
    return objectOf<GONetwork>(project, identity);
}

} // namespace

std::int32_t Project::addNetworkLink(const ReferenceIdentity& identity, const NetworkLinkSpec& link) {
    GONetwork* part = networkPart(*this, identity);
    if (!part || !std::isfinite(link.value)) return 0;
    editFlag_ = 1;
    if (changeObserver_) changeObserver_->networkLinksChanging(part, &link);
    part->addLink(link);
    if (changeObserver_) changeObserver_->networkLinksChanged(part);
    return 1;
}

std::int32_t Project::setNetworkLinkValue(const ReferenceIdentity& identity, const NetworkLinkSpec& link) {
    GONetwork* part = networkPart(*this, identity);
    if (!part || !std::isfinite(link.value)) return 0;
    editFlag_ = 1;
    part->setLinkResistance(link);
    if (changeObserver_) changeObserver_->networkLinksChanged(part);
    return 1;
}

std::int32_t Project::removeNetworkLinksOfNode(const ReferenceIdentity& identity, std::uint32_t node,
                                               std::int32_t side) {
    GONetwork* part = networkPart(*this, identity);
    if (!part) return 0;
    editFlag_ = 1;
    const std::array<std::uint32_t, 2> data{node, static_cast<std::uint32_t>(side)};
    if (changeObserver_) changeObserver_->networkLinksChanging(part, data.data());
    if (PRJNetwork* network = part->getNetwork()) network->removeLinksOf(node, side);
    if (changeObserver_) changeObserver_->networkLinksChanged(part);
    return 1;
}

std::int32_t Project::setNetworkNode(const ReferenceIdentity& identity, const NetworkJunctionPowerPair& node) {
    GONetwork* part = networkPart(*this, identity);
    if (!part || !std::isfinite(node.power)) return 0;
    editFlag_ = 1;
    part->setJunctionNodePower(node.junction, node.power);
    return 1;
}

std::int32_t Project::replaceNetworkNode(const ReferenceIdentity& identity, const NetworkJunctionPowerPair& node) {
    GONetwork* part = networkPart(*this, identity);
    if (!part || !std::isfinite(node.power)) return 0;
    editFlag_ = 1;
    part->removeNodes(node);
    part->setJunctionNodePower(node.junction, node.power);
    return 1;
}

std::int32_t Project::removeNetworkNode(const ReferenceIdentity& identity, std::int32_t index) {
    GONetwork* part = networkPart(*this, identity);
    // An index from outside is checked before anyone hears of a removal.
    if (!part || index < 0 || static_cast<std::uint64_t>(index) >= part->getNodeCount()) return 0;
    editFlag_ = 1;
    if (changeObserver_) changeObserver_->networkNodeRemoving(part, index);
    part->removeNodeAt(static_cast<std::uint64_t>(index));
    return 1;
}

std::int32_t Project::getNetworkNodeCount(const ReferenceIdentity& identity) const {
    const GONetwork* part = networkPart(*this, identity);
    return part ? static_cast<std::int32_t>(part->getNodeCount()) : 0;
}

std::int32_t Project::getNetworkNode(const ReferenceIdentity& identity, std::int32_t index,
                                     NetworkJunctionPowerPair& node) const {
    node = NetworkJunctionPowerPair{};
    const GONetwork* part = networkPart(*this, identity);
    if (!part) return 0;
    if (index >= 0) part->getNodeAt(node, static_cast<std::uint64_t>(index));
    return 1;
}

std::int32_t Project::getNetworkLinkCount(const ReferenceIdentity& identity) const {
    const GONetwork* part = networkPart(*this, identity);
    return part ? static_cast<std::int32_t>(part->getLinkCount()) : 0;
}

std::int32_t Project::getNetworkLink(const ReferenceIdentity& identity, std::int32_t index,
                                     NetworkLinkSpec& link) const {
    link = NetworkLinkSpec{};
    const GONetwork* part = networkPart(*this, identity);
    if (!part) return 0;
    if (index >= 0) part->getLinkAt(link, static_cast<std::uint64_t>(index));
    return 1;
}

std::uint32_t Project::getNetworkWord60(const ReferenceIdentity& identity) const {
    return recordWord(networkPart(*this, identity), 60);
}
std::uint32_t Project::getNetworkWord76(const ReferenceIdentity& identity) const {
    return recordWord(networkPart(*this, identity), 76);
}
std::uint32_t Project::getNetworkWord180(const ReferenceIdentity& identity) const {
    return recordWord(networkPart(*this, identity), 180);
}

std::int32_t Project::getNetworkWord248(const ReferenceIdentity& identity) const {
    const GONetwork* part = networkPart(*this, identity);
    return part ? part->getPackageRecord().displayedJunction : 1;
}

std::int32_t Project::setNetworkWord248(const ReferenceIdentity& identity, std::int32_t value) {
    GONetwork* part = networkPart(*this, identity);
    if (!part) return 0;
    part->setDisplayedJunction(value);
    return 1;
}

std::int32_t Project::setNetworkNodeValue(const ReferenceIdentity& identity, std::int32_t mark, double value) {
    auto* node = objectOf<PRJNetworkNode>(*this, identity);
    if (!node) return 0;
    if (mark == 1 && !std::isfinite(value)) return 0;
    editFlag_ = 1;
    if (mark == 1)
        node->setCapacitance(value);
    else
        node->clearCapacitance();
    return 1;
}

std::int32_t Project::setNetworkAssemblyLink(const ReferenceIdentity& identity, const NetworkLinkExchangeRecord& link) {
    auto* assembly = objectOf<PRJNetworkAssembly>(*this, identity);
    using L = NetworkLinkExchangeRecord;
    const double value = link.getDouble(L::valueOffset);
    if (!assembly || !std::isfinite(value)) return 0;
    editFlag_ = 1;
    return assembly->addLink(link.getIdentity(L::fromOffset), link.getIdentity(L::toOffset), value, false,
                             link.getUInt32(L::fromIndexOffset), link.getUInt32(L::toIndexOffset))
               ? 1
               : 0;
}

std::int32_t Project::setNetworkAssemblyOption1(const ReferenceIdentity& identity, std::uint32_t value) {
    auto* assembly = objectOf<PRJNetworkAssembly>(*this, identity);
    if (!assembly) return 0;
    editFlag_ = 1;
    assembly->setCapacitanceUnitIndex(value);
    return 1;
}

std::int32_t Project::setNetworkAssemblyOption2(const ReferenceIdentity& identity, std::uint32_t value) {
    auto* assembly = objectOf<PRJNetworkAssembly>(*this, identity);
    if (!assembly) return 0;
    editFlag_ = 1;
    assembly->setResistanceUnitIndex(value);
    return 1;
}
