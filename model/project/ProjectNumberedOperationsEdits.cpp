// The numbered operations that edit what lives inside objects and
// attributes (holes, board components, members, curves, network links and
// nodes, die powers, attribute entries) and the set-up codes on single
// objects. Each picks its arguments out of the block at the offsets the
// host uses and hands them to the project's own operation; the dispatcher
// has already made sure that the block holds every byte read here.
#include <cstdint>
#include <cstring>
#include <limits>

#include "datasets/network/NetworkLink.h"
#include "smartparts/PRJNetwork.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/project/KindRecordBlock.h"
#include "model/project/Project.h"
#include "model/project/ProjectNumberedOperations.h"

namespace {

constexpr std::int32_t objectRangeStatus = 18;
// Where the object operations keep their second identity, their word and
// the inner object's record.
constexpr std::size_t secondAt = 52;
constexpr std::size_t wordAt = 104;
constexpr std::size_t innerRecordAt = 112;
// Where the edits of network parts and the set-up codes find their data.
constexpr std::size_t dataAt = 56;
// The face word of a hole edit that names no face.
constexpr std::int32_t noFace = -1;

using Block = NumberedOperations::Block;

NetworkLinkSpec linkAt(const Block& block, std::size_t at) {
    NetworkLinkSpec link;
    link.fromNode = static_cast<std::uint32_t>(block.int32(at));
    link.fromJunction = block.int32(at + 4);
    link.toNode = static_cast<std::uint32_t>(block.int32(at + 8));
    link.toJunction = block.int32(at + 12);
    link.value = block.float32(at + 16);
    return link;
}

NetworkJunctionPowerPair nodeAt(const Block& block, std::size_t at) {
    NetworkJunctionPowerPair node;
    node.junction = block.int32(at);
    node.power = block.float32(at + 4);
    return node;
}

}  // namespace

double NumberedOperations::Block::float64(std::size_t at) const {
    double value = 0.0;
    if (has(at + 8)) std::memcpy(&value, data + at, 8);
    return value;
}

// ---------------------------------------------------------------------------
// Objects

std::int32_t NumberedOperations::moveObject(Project& project, Block& block) {
    // The host's move always tells the observer.
    return project.moveObject(block.identity(0), block.identity(secondAt), block.int32(wordAt), true) ? 1 : 0;
}

std::int32_t NumberedOperations::setKindRecord(Project& project, Block& block) {
    // The block is read into a copy: the host's bytes stay the host's.
    const KindRecordBlock kind(static_cast<std::uint32_t>(block.int32(secondAt)),
                               recordAt<KindRecord>(block, dataAt));
    return project.setKindRecord(block.identity(0), kind) ? 1 : 0;
}

std::int32_t NumberedOperations::addHole(Project& project, const qarserial& owner, std::int32_t face,
                                         const PRJHoleRecord& record) {
    if (face >= 0) return project.addEnclosureHole(owner, face, record);
    // A negative face stands for the axis of the block's holes; the one
    // word whose negation has no value is no axis.
    if (face == std::numeric_limits<std::int32_t>::min()) {
        project.statusCode_ = objectRangeStatus;
        return 0;
    }
    return project.addBlockHole(owner, record, -face);
}

std::int32_t NumberedOperations::addHole(Project& project, Block& block) {
    return addHole(project, block.serial(0), block.int32(wordAt), recordAt<PRJHoleRecord>(block, innerRecordAt));
}

std::int32_t NumberedOperations::changeHole(Project& project, Block& block) {
    // The hole is the one its own record names.
    const PRJHoleRecord record = recordAt<PRJHoleRecord>(block, innerRecordAt);
    const qarserial hole = block.serial(innerRecordAt);
    const std::int32_t face = block.int32(wordAt);
    return face == noFace ? project.setHoleRecord(hole, record) : project.setEnclosureHoleRecord(hole, face, record);
}

std::int32_t NumberedOperations::addComponent(Project& project, Block& block) {
    return project.addPCBComponent(block.serial(0), recordAt<RecordBuffer<192>>(block, innerRecordAt), nullptr);
}

std::int32_t NumberedOperations::setComponent(Project& project, Block& block) {
    return project.setPCBComponentRecord(block.serial(0), block.serial(secondAt),
                                         recordAt<RecordBuffer<192>>(block, innerRecordAt));
}

std::int32_t NumberedOperations::deleteMember(Project& project, Block& block) {
    return project.deleteMember(block.serial(0), block.serial(secondAt));
}

// ---------------------------------------------------------------------------
// Fan curves

std::int32_t NumberedOperations::clearFanCurve(Project& project, Block& block) {
    return project.clearFanCurve(block.identity(0));
}

std::int32_t NumberedOperations::setFanCurve(Project& project, Block& block) {
    // The command form checks its count against the block's length.
    return project.setFanCurve(block.data, block.length);
}

// ---------------------------------------------------------------------------
// Compact network parts, network assemblies and nodes, dies

std::int32_t NumberedOperations::addNetworkLink(Project& project, Block& block) {
    return project.addNetworkLink(block.identity(0), linkAt(block, dataAt));
}

std::int32_t NumberedOperations::setNetworkLinkValue(Project& project, Block& block) {
    return project.setNetworkLinkValue(block.identity(0), linkAt(block, dataAt));
}

std::int32_t NumberedOperations::removeNetworkLinksOfNode(Project& project, Block& block) {
    return project.removeNetworkLinksOfNode(block.identity(0), static_cast<std::uint32_t>(block.int32(dataAt)),
                                            block.int32(dataAt + 4));
}

std::int32_t NumberedOperations::setNetworkNode(Project& project, Block& block) {
    return project.setNetworkNode(block.identity(0), nodeAt(block, dataAt));
}

std::int32_t NumberedOperations::replaceNetworkNode(Project& project, Block& block) {
    return project.replaceNetworkNode(block.identity(0), nodeAt(block, dataAt));
}

std::int32_t NumberedOperations::removeNetworkNode(Project& project, Block& block) {
    return project.removeNetworkNode(block.identity(0), block.int32(dataAt));
}

std::int32_t NumberedOperations::addAssemblyLink(Project& project, Block& block) {
    const NetworkLinkExchangeRecord link = recordAt<NetworkLinkExchangeRecord>(block, dataAt);
    return project.addNetworkLink(block.serial(0), &link);
}

std::int32_t NumberedOperations::clearAssemblyLinks(Project& project, Block& block) {
    return project.clearNetworkLinks(block.serial(0));
}

std::int32_t NumberedOperations::setNetworkNodeValue(Project& project, Block& block) {
    return project.setNetworkNodeValue(block.identity(0), block.int32(secondAt), block.float64(dataAt));
}

std::int32_t NumberedOperations::addDiePower(Project& project, Block& block) {
    return project.addDiePower(block.data, block.length);
}

std::int32_t NumberedOperations::clearDiePowerSources(Project& project, Block& block) {
    return project.clearDiePowerSources(block.identity(0));
}

// ---------------------------------------------------------------------------
// Attributes: attaching with level and face, and the entries of time
// functions and source attributes

namespace {
constexpr std::size_t kindAt = 104;
constexpr std::size_t levelAt = 592;
constexpr std::size_t faceAt = 596;
constexpr std::int32_t timeFunctionKind = 12;
}  // namespace

std::int32_t NumberedOperations::attachAttribute(Project& project, Block& block) {
    return project.attachAttributeByIdentity(block.identity(secondAt), block.identity(innerRecordAt),
                                             block.int32(kindAt), block.int32(levelAt), block.int32(faceAt));
}

std::int32_t NumberedOperations::addEntry(Project& project, Block& block) {
    if (block.int32(kindAt) == timeFunctionKind) {
        Project::TimeFunctionRecord record = recordAt<Project::TimeFunctionRecord>(block, innerRecordAt);
        const std::int32_t result = project.addTimeFunction(block.identity(secondAt), block.serial(0), record);
        // The host finds the new function's serial where it sent the record.
        writeBack(block, innerRecordAt, record);
        return result;
    }
    return project.setSourceVariable(recordAt<Project::SourceVariableRecord>(block, innerRecordAt), block.serial(0));
}

std::int32_t NumberedOperations::setEntry(Project& project, Block& block) {
    if (block.int32(kindAt) == timeFunctionKind)
        return project.setTimeFunction(block.identity(secondAt),
                                       recordAt<Project::TimeFunctionRecord>(block, innerRecordAt));
    return project.replaceSourceVariable(recordAt<Project::SourceVariableRecord>(block, innerRecordAt));
}

std::int32_t NumberedOperations::removeEntry(Project& project, Block& block) {
    if (block.int32(kindAt) == timeFunctionKind)
        return project.removeTimeFunction(block.identity(secondAt),
                                          recordAt<Project::TimeFunctionRecord>(block, innerRecordAt));
    return project.removeSourceVariable(recordAt<Project::SourceVariableRecord>(block, innerRecordAt));
}

// ---------------------------------------------------------------------------
// Set-up codes on single objects and grid patches

std::int32_t NumberedOperations::changeGridPatch(Project& project, Block& block) {
    return project.changeGridPatch(recordAt<GridPatchRecord>(block, dataAt)) ? 1 : 0;
}

std::int32_t NumberedOperations::setMonitorPointOption(Project& project, Block& block) {
    // Options above 2 are refused before the monitor point is looked for.
    const std::int32_t option = block.int32(dataAt);
    return project.setMonitorPointOption(block.serial(0), option);
}

std::int32_t NumberedOperations::setWirePointRecord(Project& project, Block& block) {
    return project.setWirePointRecord(block.serial(0), recordAt<RecordBuffer<160>>(block, dataAt));
}

std::int32_t NumberedOperations::setFaceState(Project& project, Block& block) {
    // The face-state record is the block itself: the domain or cut-out's
    // identity, then the face code and the state.
    return project.setFaceState(recordAt<Project::FaceStateRecord>(block, 0));
}
