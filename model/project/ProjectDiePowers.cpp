// The power sources and plain power values of a die, edited by the host
// through the die's identity.
#include <cstring>
#include <vector>

#include "datasets/die/DieDiscreteSourceRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/project/ProjectObserver.h"
#include "model/project/Project.h"
#include "smartparts/GODie.h"

namespace {

// The payload starts at byte 56 of the command, and the power and name offsets count from there:
// the power lies at command byte 56 + 32 = 88 and the name at 96.
constexpr std::size_t payloadOffset = 56;
constexpr std::size_t powerOffset = 32;
constexpr std::size_t nameOffset = 40;
// These two are positions passed to KindRecord::getInt32, not offsets into a command.
constexpr std::size_t powerListWord = 92;
constexpr std::size_t powerListModeWord = 100;

// Copies the bytes because the offset need not be aligned for a double. There is no bounds check,
// so callers test the command's length first.
double doubleAt(const unsigned char* bytes, std::size_t offset) {
    double value = 0.0;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

}  // namespace

GODie* Project::dieOf(const ReferenceIdentity& identity) const {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    return object && object->getObjectType() == GODie::typeCode ? dynamic_cast<GODie*>(object) : nullptr;
}

std::int32_t Project::addDiePowerSource(const unsigned char* command, std::size_t length) {
    if (!command || length < dieCommandSize) return 0;
    GODie* die = dieOf(identitybytes::read(command));
    if (!die) return 0;
    editFlag_ = 1;
    const unsigned char* payload = command + payloadOffset;
    qardata::DieDiscreteSourceRecord source;
    source.xStart = doubleAt(payload, 0);
    source.xEnd = doubleAt(payload, 8);
    source.yStart = doubleAt(payload, 16);
    source.yEnd = doubleAt(payload, 24);
    source.power = doubleAt(payload, powerOffset);
    std::memcpy(source.name, payload + nameOffset, qardata::DieDiscreteSourceRecord::nameSize);
    // The command's name need not be terminated; a name is at most 32
    // characters.
    source.name[qardata::DieDiscreteSourceRecord::maxNameLength] = '\0';
    die->discreteSources.push_back(source);
    return 1;
}

std::int32_t Project::addDiePowerValue(const unsigned char* command, std::size_t length) {
    if (!command || length < dieCommandSize) return 0;
    GODie* die = dieOf(identitybytes::read(command));
    if (!die) return 0;
    editFlag_ = 1;
    // The power is read from the same place as for a source, which lets addDiePower pass one
    // command to either method.
    die->totalCoverageValues.push_back(doubleAt(command + payloadOffset, powerOffset));
    return 1;
}

std::int32_t Project::addDiePower(const unsigned char* command, std::size_t length) {
    if (!command || length < dieCommandSize) return 0;
    const unsigned char* payload = command + payloadOffset;
    // The four extents decide the kind. Extents 0, 2, 0, 1 with power 5 add a source, while four
    // zeros with power 5 add the plain value 5.
    for (std::size_t i = 0; i < 4; ++i)
        if (doubleAt(payload, 8 * i) != 0.0) return addDiePowerSource(command, length);
    return addDiePowerValue(command, length);
}

std::int32_t Project::clearDiePowerSources(const ReferenceIdentity& identity) {
    GODie* die = dieOf(identity);
    if (!die) return 0;
    // The observer is told before the lists are cleared, while the die still holds its sources.
    if (changeObserver_) changeObserver_->dieSourcesRemoving(die);
    editFlag_ = 1;
    die->discreteSources.clear();
    die->totalCoverageValues.clear();
    return 1;
}

// A result of 1 means only that the die was found; it is also returned when the record's words or
// the number of powers lead to no change.
std::int32_t Project::setDiePowers(const ReferenceIdentity& identity, const std::vector<double>& powers) {
    GODie* die = dieOf(identity);
    if (!die) return 0;
    editFlag_ = 1;
    KindRecord record;
    die->getRecord(record);
    if (record.getInt32(powerListWord) != 1) return 1;
    const std::int32_t mode = record.getInt32(powerListModeWord);
    // Mode 0 changes only the power of existing sources, matched by position, and keeps their
    // extents and names. It needs one power per source: two powers for three sources change
    // nothing.
    if (mode == 0) {
        if (powers.size() == die->discreteSources.size())
            for (std::size_t i = 0; i < powers.size(); ++i) die->discreteSources[i].power = powers[i];
    } else if (mode == 1) {
        // Mode 1 replaces the whole list, so any number of powers is accepted and an empty one
        // clears it.
        die->totalCoverageValues = powers;
    }
    return 1;
}
