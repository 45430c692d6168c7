// The host's numbered operations: a code and a plain block. Five
// dispatchers share the codes by range; each keeps one table row per code
// of its range with the number of bytes the code reads, so that a short
// block is refused before anything is read, and the lookup is an index.
#include <array>
#include <cstring>
#include <string>

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/PRJEntity.h"
#include "model/objects/IdentityBytes.h"
#include "datasets/network/NetworkLink.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/project/KindRecordBlock.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectNumberedOperations.h"
#include "model/project/ProjectObserver.h"
#include "model/setup/RecordIdentity.h"

namespace {

// The kind record that operation 319 stages for a later 301: one for the
// whole process, whichever project staged it.
struct StagedKindRecord {
    std::int32_t type = 0;
    std::array<unsigned char, NumberedOperations::stagedRecordSize> record{};
};
StagedKindRecord staged;

constexpr std::int32_t monitorPointType = 13;
constexpr std::int32_t timeFunctionKind = 12;
constexpr std::int32_t sourceKind = 6;
constexpr std::int32_t saveTimesPart = 3;
constexpr std::int32_t assemblyType = 5;
constexpr std::int32_t holeType = 50;
constexpr std::int32_t enclosureType = 26;
constexpr std::size_t geometryAt = 112;
constexpr std::size_t holeFaceAt = 104;

KindRecord stagedRecord() {
    KindRecord record;
    record.assign(staged.record.data());
    return record;
}

}  // namespace

namespace qarcore::testing {
void resetStagedKindRecord() { staged = StagedKindRecord(); }
std::int32_t stagedKindType() { return staged.type; }
}  // namespace qarcore::testing

// ---------------------------------------------------------------------------
// The block

std::int32_t NumberedOperations::Block::int32(std::size_t at) const {
    std::int32_t value = 0;
    if (has(at + 4)) std::memcpy(&value, data + at, 4);
    return value;
}

float NumberedOperations::Block::float32(std::size_t at) const {
    float value = 0.0f;
    if (has(at + 4)) std::memcpy(&value, data + at, 4);
    return value;
}

qarserial NumberedOperations::Block::serial(std::size_t at) const {
    std::uint32_t w[4] = {0, 0, 0, 0};
    if (has(at + 16)) std::memcpy(w, data + at, 16);
    // Exchange order, as the look-ups by serial take it.
    return qarserial(w[0], w[1], w[2], w[3]).reversed();
}

ReferenceIdentity NumberedOperations::Block::identity(std::size_t at) const {
    ReferenceIdentity identity;
    identity.serial = serial(at);
    if (has(at + 16)) {
        const std::size_t room = std::min(length - (at + 16), ReferenceIdentity::nameSize - 1);
        std::size_t n = 0;
        while (n < room && data[at + 16 + n] != '\0') ++n;
        std::memcpy(identity.name, data + at + 16, n);
        identity.name[n] = '\0';
    }
    return identity;
}

std::string NumberedOperations::Block::text(std::size_t at) const {
    if (!has(at)) return std::string();
    std::size_t n = 0;
    while (at + n < length && data[at + n] != '\0') ++n;
    return std::string(reinterpret_cast<const char*>(data + at), n);
}

// ---------------------------------------------------------------------------
// The dispatch

template <std::size_t N>
std::int32_t NumberedOperations::dispatch(Project& project, const Table<N>& table, std::int32_t code, Block& block) {
    const Row* row = nullptr;
    if (code >= table.first && code < table.first + static_cast<std::int32_t>(N)) {
        row = &table.rows[static_cast<std::size_t>(code - table.first)];
        if (row->code != code) row = nullptr;
    }
    if (!row || !row->run || !block.has(row->length)) {
        project.statusCode_ = table.status;
        return 0;
    }
    return row->run(project, block);
}

// ---------------------------------------------------------------------------
// Object operations

std::int32_t NumberedOperations::deleteNamed(Project& project, Block& block) {
    return project.deleteObject(block.serial(0));
}

std::int32_t NumberedOperations::deleteAndPurge(Project& project, Block& block) {
    const std::int32_t result = project.deleteObject(block.serial(0));
    project.purgeUnusedBlockCorrections();
    return result;
}

std::int32_t NumberedOperations::deleteNamedAt52(Project& project, Block& block) {
    return project.deleteObject(block.serial(52));
}

std::int32_t NumberedOperations::renameObject(Project& project, Block& block) {
    return project.renameObject(block.identity(0)) ? 1 : 0;
}

PRJTransfObjRecord NumberedOperations::geometryRecord(const Block& block) {
    PRJTransfObjRecord record;
    record.assign(block.data + geometryAt, PRJTransfObjRecord::size);
    return record;
}

void NumberedOperations::writeBack(Block& block, const PRJTransfObjRecord& record) {
    std::memcpy(block.data + geometryAt, record.data(), PRJTransfObjRecord::size);
}

bool NumberedOperations::takesStagedKindRecord(std::int32_t type) {
    return (type >= 20 && type <= 49) || (type >= 75 && type <= 78) || type == 18 || type == 52 || type == 70;
}

std::int32_t NumberedOperations::insertOrUpdateObject(Project& project, Block& block) {
    PRJTransfObjRecord record = geometryRecord(block);
    const std::int32_t type = record.getInt32(PRJTransfObjRecord::ObjectType);
    const qarserial serial = block.serial(geometryAt);
    PRJGeometricModel* model = project.getPRJGeometricModel();
    // The first two assemblies without a serial make the model's trees:
    // the system assembly first, then the root assembly; later ones go
    // under the root.
    if (type == assemblyType && serial.reversed().isNull() && model) {
        if (!model->getSystemAssembly() || !model->getRootAssembly()) {
            const bool system = !model->getSystemAssembly();
            if (system)
                model->replaceSystemAssembly(record);
            else
                model->setRootAssembly(record);
            const PRJEntity* made = system ? static_cast<const PRJEntity*>(model->getSystemAssembly())
                                           : static_cast<const PRJEntity*>(model->getRootAssembly());
            identitybytes::write(block.data + geometryAt, made);
            return 1;
        }
        identitybytes::write(block.data, model->getRootAssembly());
    }
    const qarserial parent = block.serial(0);
    PRJTransfObj* made = nullptr;
    std::int32_t result = 0;
    if (takesStagedKindRecord(type) && type == staged.type) {
        KindRecordBlock kind(static_cast<std::uint32_t>(type), stagedRecord());
        result = project.createObjectFromRecord(made, serial, parent, record, &kind);
    } else if (type == holeType && type == staged.type) {
        std::memcpy(staged.record.data(), block.data + geometryAt, identitybytes::size);
        const auto* owner = dynamic_cast<const PRJTransfObj*>(project.findBySerial(parent));
        // A hole in a face of an enclosure is the enclosure's own operation,
        // on the face the block names.
        if (owner && owner->getObjectType() == enclosureType) {
            PRJHoleRecord hole;
            hole.assign(staged.record.data());
            return addHole(project, parent, block.int32(holeFaceAt), hole);
        }
        KindRecordBlock kind(static_cast<std::uint32_t>(type), stagedRecord());
        result = project.createObjectFromRecord(made, serial, parent, record, &kind);
    } else if (type == assemblyType) {
        result = project.addContainerFromRecord(block.identity(0), record) ? 1 : 0;
    } else {
        result = project.createObjectFromRecord(made, serial, parent, record, nullptr);
    }
    writeBack(block, record);
    return result;
}

std::int32_t NumberedOperations::placeObject(Project& project, Block& block) {
    const PRJTransfObjRecord record = geometryRecord(block);
    return project.applyGeometryRecord(block.identity(0), record, block.int32(104) < 0 ? 1 : 0) ? 1 : 0;
}

std::int32_t NumberedOperations::linkBlockCorrection(Project& project, Block& block) {
    return project.linkBlockCorrection(block.identity(0), block.identity(52)) ? 1 : 0;
}

std::int32_t NumberedOperations::stageKindRecord(Project&, Block& block) {
    staged.type = block.int32(52);
    std::memcpy(staged.record.data(), block.data + 56, stagedRecordSize);
    return 1;
}

std::int32_t NumberedOperations::findOrCreateBlockCorrection(Project& project, Block& block) {
    return project.findOrCreateBlockCorrection(block.identity(0));
}

// ---------------------------------------------------------------------------
// Attribute operations: kind at 104, the attribute block (kind, id word,
// record) from 104 to 591, the object or copy identity at 52, level and
// face at 592 and 596, the source sub-kind at 600.

namespace {
constexpr std::size_t attributeBlockAt = 104;
constexpr std::size_t attributeRecordAt = 112;
constexpr std::size_t attributeEnd = attributeBlockAt + Project::attributeBlockSize;
}  // namespace

Project::AttributeBlock NumberedOperations::attributeBlock(const Block& block) {
    Project::AttributeBlock out;
    out.assign(block.data + attributeBlockAt);
    return out;
}

// Time functions and the source entries of a source attribute have their
// own operations.
bool NumberedOperations::isEntryOfAttribute(const Block& block, std::int32_t sourceSubKind) {
    const std::int32_t kind = block.int32(attributeBlockAt);
    return kind == timeFunctionKind ||
           (kind == sourceKind && block.has(604) && block.int32(600) == sourceSubKind);
}

std::int32_t NumberedOperations::addAttribute(Project& project, Block& block) {
    if (isEntryOfAttribute(block, 1)) return addEntry(project, block);
    const std::int32_t kind = block.int32(attributeBlockAt);
    // An attribute the project holds already is not added twice.
    if (project.findAttribute(block.serial(attributeRecordAt), kind)) return 1;
    return project.addAttribute(block.data + attributeBlockAt, Project::attributeBlockSize);
}

std::int32_t NumberedOperations::setAttribute(Project& project, Block& block) {
    if (isEntryOfAttribute(block, 2)) return setEntry(project, block);
    return project.setAttribute(block.identity(attributeRecordAt), attributeBlock(block));
}

std::int32_t NumberedOperations::duplicateAttribute(Project& project, Block& block) {
    ReferenceIdentity copy = block.identity(52);
    const std::int32_t result =
        project.duplicateAttribute(block.identity(attributeRecordAt), copy, block.int32(attributeBlockAt));
    // The copy's new serial goes back where its identity came from.
    const qarserial serial = copy.serial.reversed();
    const std::uint32_t words[4] = {serial.index(), serial.seconds(), serial.userId(), serial.machineId()};
    std::memcpy(block.data + 52, words, 16);
    return result;
}

std::int32_t NumberedOperations::deleteAttribute(Project& project, Block& block) {
    if (isEntryOfAttribute(block, 3)) return removeEntry(project, block);
    return project.deleteAttribute(block.identity(attributeRecordAt), block.int32(attributeBlockAt));
}

std::int32_t NumberedOperations::detachAttribute(Project& project, Block& block) {
    return project.detachAttribute(block.identity(52), block.int32(attributeBlockAt), block.int32(592),
                                   block.int32(596));
}

std::int32_t NumberedOperations::noEffect(Project&, Block&) { return 1; }

// ---------------------------------------------------------------------------
// Project operations: the record from byte 0.

std::int32_t NumberedOperations::setPreferences(Project& project, Block& block) {
    project.preferences_.assign(block.data);
    project.modeFlag_ = project.preferences_.getInt32(0) == 1 ? 1 : 0;
    return 1;
}

std::int32_t NumberedOperations::setIdentity(Project& project, Block& block) {
    const ProjectRecord record = recordAt<ProjectRecord>(block, 0);
    project.data_.setTitle(record.getText(ProjectRecord::Title, ProjectRecord::titleLength).c_str());
    project.setName(record.getText(ProjectRecord::Name, ReferenceIdentity::nameSize - 1).c_str());
    project.setSerial(record.getSerial(ProjectRecord::Serial).reversed());
    project.flagA_ = record.getInt32(ProjectRecord::GridderFlag) != 0;
    project.stateValue_ = record.getInt32(ProjectRecord::StateValue);
    return 1;
}

template <class R, void (Project::*Set)(const R&)>
std::int32_t NumberedOperations::setRecord(Project& project, Block& block) {
    (project.*Set)(recordAt<R>(block, 0));
    return 1;
}

std::int32_t NumberedOperations::setDisplayUnits(Project& project, Block& block) {
    std::memcpy(project.displayUnits_.units.data(), block.data, sizeof project.displayUnits_.units);
    return 1;
}

std::int32_t NumberedOperations::setTextField(Project& project, Block& block) {
    // The text ends at its NUL or at the end of the block, whichever comes
    // first.
    project.setTextField(block.text(0).c_str());
    return 1;
}

std::int32_t NumberedOperations::setSettings52(Project& project, Block& block) {
    std::memcpy(project.settings52_, block.data, sizeof project.settings52_);
    return 1;
}

std::int32_t NumberedOperations::setDomainRecord(Project& project, Block& block) {
    PRJTransfObjRecord record;
    record.assign(block.data, PRJTransfObjRecord::size);
    const std::int32_t result = project.setDomainRecord(record);
    std::memcpy(block.data, record.data(), PRJTransfObjRecord::size);
    return result;
}

std::int32_t NumberedOperations::setEMDomainWords(Project& project, Block& block) {
    std::int32_t words[5];
    for (std::size_t i = 0; i < 5; ++i) words[i] = block.int32(4 * i);
    project.setEMDomainWords(words);
    return 1;
}

std::int32_t NumberedOperations::setConcentration(Project& project, Block& block) {
    return project.setConcentration(recordAt<PRJModelData::ConcentrationRecord>(block, 0)) ? 1 : 0;
}

std::int32_t NumberedOperations::setStateTwo(Project& project, Block&) {
    project.setStateToTwo();
    return 1;
}

// ---------------------------------------------------------------------------
// Set-up operations: the item or owner named by bytes 0 to 15, the item's
// record from byte 56.

namespace {
constexpr std::size_t setupDataAt = 56;
}  // namespace

std::int32_t NumberedOperations::storeInitialValue(Project& project, Block& block) {
    project.getInitVarList()->put(block.int32(52), recordAt<PRJInitVar::Record>(block, setupDataAt));
    return 1;
}

std::int32_t NumberedOperations::setVarControl(Project& project, Block& block) {
    project.setVarControl(recordAt<PRJVarControl::Record>(block, setupDataAt));
    return 1;
}

std::int32_t NumberedOperations::setSolControl(Project& project, Block& block) {
    project.setSolControl(recordAt<PRJSolControl::Record>(block, setupDataAt));
    return 1;
}

std::int32_t NumberedOperations::addInitialSubDomain(Project& project, Block& block) {
    PRJTransfObjRecord record;
    record.assign(block.data + setupDataAt, PRJTransfObjRecord::size);
    const std::int32_t result = project.addInitialSubDomain(record);
    std::memcpy(block.data + setupDataAt, record.data(), PRJTransfObjRecord::size);
    return result;
}

std::int32_t NumberedOperations::applyObjectRecord(Project& project, Block& block) {
    PRJTransfObjRecord record;
    record.assign(block.data + setupDataAt, PRJTransfObjRecord::size);
    return project.applyObjectRecord(record);
}

std::int32_t NumberedOperations::removeInitialSubDomain(Project& project, Block& block) {
    return project.removeInitialSubDomain(block.serial(0));
}

std::int32_t NumberedOperations::addGridPatch(Project& project, Block& block) {
    GridPatchRecord record = recordAt<GridPatchRecord>(block, setupDataAt);
    const bool added = project.addGridPatch(record);
    writeBack(block, setupDataAt, record);
    return added ? 1 : 0;
}

std::int32_t NumberedOperations::removeGridPatch(Project& project, Block& block) {
    return project.removeGridPatch(block.serial(0)) ? 1 : 0;
}

std::int32_t NumberedOperations::addTimePatch(Project& project, Block& block) {
    PRJTimePatch::Record record = recordAt<PRJTimePatch::Record>(block, setupDataAt);
    const bool added = project.addTimePatch(record);
    writeBack(block, setupDataAt, record);
    return added ? 1 : 0;
}

std::int32_t NumberedOperations::changeTimePatch(Project& project, Block& block) {
    return project.changeTimePatch(recordAt<PRJTimePatch::Record>(block, setupDataAt)) ? 1 : 0;
}

std::int32_t NumberedOperations::removeTimePatch(Project& project, Block& block) {
    return project.removeTimePatch(block.serial(0)) ? 1 : 0;
}

std::int32_t NumberedOperations::addView(Project& project, Block& block) {
    PRJView::Record record = recordAt<PRJView::Record>(block, setupDataAt);
    const std::int32_t result = project.addView(record);
    writeBack(block, setupDataAt, record);
    return result;
}

std::int32_t NumberedOperations::changeView(Project& project, Block& block) {
    return project.changeView(recordAt<PRJView::Record>(block, setupDataAt));
}

std::int32_t NumberedOperations::removeView(Project& project, Block& block) {
    return project.removeView(block.serial(0));
}

std::int32_t NumberedOperations::setRange(Project& project, Block& block) {
    project.setRange(recordAt<PRJRange::Record>(block, setupDataAt));
    return 1;
}

std::int32_t NumberedOperations::setSubDomainValue(Project& project, Block& block) {
    return project.setInitialSubDomainValue(block.serial(0), block.int32(108), block.float32(120));
}

template <bool First, bool Add>
std::int32_t NumberedOperations::editOutputList(Project& project, Block& block) {
    PRJEMCOutputLists& lists = project.emOutputLists_;
    const float value = block.float32(setupDataAt);
    if (Add) {
        if (First)
            lists.addToFirst(value);
        else
            lists.addToSecond(value);
    } else if (First) {
        lists.removeFromFirst(value);
    } else {
        lists.removeFromSecond(value);
    }
    return 1;
}

template <bool Add>
std::int32_t NumberedOperations::editSaveTimes(Project& project, Block& block) {
    const float value = block.float32(setupDataAt);
    if (Add)
        project.saveTimes_.addSaveTime(value);
    else
        project.saveTimes_.removeSaveTime(value);
    if (project.changeObserver_) project.changeObserver_->transientSetupChanged(saveTimesPart);
    return 1;
}

template <bool Append>
std::int32_t NumberedOperations::editNotes(Project& project, Block& block) {
    const std::string text = block.text(setupDataAt);
    return Append ? project.appendNotesText(block.serial(0), text.c_str())
                  : project.setNotesText(block.serial(0), text.c_str());
}

std::int32_t NumberedOperations::setVarTerminator(Project& project, Block& block) {
    return project.setVarTerminator(recordAt<PRJVarTerminator::Record>(block, setupDataAt));
}

std::int32_t NumberedOperations::removeVarTerminator(Project& project, Block& block) {
    return project.removeVarTerminator(recordAt<PRJVarTerminator::Record>(block, setupDataAt));
}

// ---------------------------------------------------------------------------
// The tables. Every code of a range has its row, in code order; a row
// without an operation is a code the dispatcher refuses.

namespace {
using NO = NumberedOperations;
constexpr std::size_t objectRecord = 112 + PRJTransfObjRecord::size;
constexpr std::size_t holeEnd = 112 + PRJHoleRecord::size;
constexpr std::size_t componentEnd = 112 + 192;
constexpr std::size_t pointEnd = NO::pointAt + 8;
constexpr std::size_t abscissaEnd = NO::pointAt + 4;
// A network part's link entry: two nodes with their sides, and the value.
constexpr std::size_t linkEnd = 56 + 20;
constexpr std::size_t assemblyLinkEnd = 56 + NetworkLinkExchangeRecord::size;
}  // namespace

const NumberedOperations::Table<63> NumberedOperations::objectTable = {301, 18, {{
    {301, objectRecord, insertOrUpdateObject},
    {302, 0, nullptr},
    {303, 108, moveObject},
    {304, 16, deleteNamed},
    {305, objectRecord, placeObject},
    {306, 49, renameObject},
    {307, 0, nullptr}, {308, 0, nullptr}, {309, 0, nullptr}, {310, 0, nullptr}, {311, 0, nullptr},
    {312, 0, nullptr}, {313, 0, nullptr}, {314, 0, nullptr}, {315, 0, nullptr}, {316, 0, nullptr},
    {317, 16, deleteAndPurge},
    {318, 56 + stagedRecordSize, setKindRecord},
    {319, 56 + stagedRecordSize, stageKindRecord},
    {320, holeEnd, addHole},
    {321, holeEnd, changeHole},
    {322, 68, deleteNamedAt52},
    {323, componentEnd, addComponent},
    {324, componentEnd, setComponent},
    {325, 68, deleteMember},
    {326, 52, findOrCreateBlockCorrection},
    {327, 104, linkBlockCorrection},
    {328, pointEnd, curvePoint<&Project::insertDeviceCurvePoint>},
    {329, pointEnd, curvePoint<&Project::replaceDeviceCurvePoint>},
    {330, abscissaEnd, curveAbscissa<&Project::removeDeviceCurvePoint>},
    {331, pointEnd, curvePoint<&Project::insertHtcCurvePoint>},
    {332, pointEnd, curvePoint<&Project::replaceHtcCurvePoint>},
    {333, abscissaEnd, curveAbscissa<&Project::removeHtcCurvePoint>},
    {334, linkEnd, addNetworkLink},
    {335, linkEnd, setNetworkLinkValue},
    {336, pointEnd, removeNetworkLinksOfNode},
    {337, pointEnd, setNetworkNode},
    {338, pointEnd, replaceNetworkNode},
    {339, abscissaEnd, removeNetworkNode},
    {340, pointEnd, curvePoint<&Project::insertResistanceCurvePoint>},
    {341, pointEnd, curvePoint<&Project::replaceResistanceCurvePoint>},
    {342, abscissaEnd, curveAbscissa<&Project::removeResistanceCurvePoint>},
    {343, pointEnd, curvePoint<&Project::insertTransientPoint>},
    {344, pointEnd, curvePoint<&Project::replaceTransientPoint>},
    {345, abscissaEnd, curveAbscissa<&Project::removeTransientPoint>},
    {346, assemblyLinkEnd, addAssemblyLink},
    {347, Project::dieCommandSize, addDiePower},
    {348, 16, clearDiePowerSources},
    {349, pointEnd, curvePoint<&Project::insertCapacityCurvePoint>},
    {350, pointEnd, curvePoint<&Project::replaceCapacityCurvePoint>},
    {351, abscissaEnd, curveAbscissa<&Project::removeCapacityCurvePoint>},
    {352, pointEnd, curvePoint<&Project::insertSourceCurvePoint>},
    {353, pointEnd, curvePoint<&Project::replaceSourceCurvePoint>},
    {354, abscissaEnd, curveAbscissa<&Project::removeSourceCurvePoint>},
    {355, 64, setNetworkNodeValue},
    {356, pointEnd, curvePoint<&Project::insertTemperaturePoint>},
    {357, pointEnd, curvePoint<&Project::replaceTemperaturePoint>},
    {358, abscissaEnd, curveAbscissa<&Project::removeTemperaturePoint>},
    {359, pointEnd, curvePoint<&Project::insertSecondTemperaturePoint>},
    {360, abscissaEnd, curveAbscissa<&Project::removeSecondTemperaturePoint>},
    {361, 16, clearFanCurve},
    {362, Project::fanCurvePointsOffset, setFanCurve},
    {363, 16, clearAssemblyLinks},
}}};

const NumberedOperations::Table<11> NumberedOperations::attributeTable = {401, 19, {{
    {401, attributeEnd, addAttribute},
    {402, attributeEnd, setAttribute},
    {403, attributeEnd, duplicateAttribute},
    {404, 0, nullptr},
    {405, 0, nullptr},
    {406, attributeEnd, deleteAttribute},
    {407, 0, nullptr},
    {408, 600, attachAttribute},
    {409, 600, detachAttribute},
    {410, 0, noEffect},
    {411, 0, noEffect},
}}};

const NumberedOperations::Table<26> NumberedOperations::projectTable = {601, 20, {{
    {601, 128, setPreferences},
    {602, ProjectRecord::size, setIdentity},
    {603, PRJModelData::Record::size, setRecord<PRJModelData::Record, &Project::setModelData>},
    {604, PRJEMCSolCntl::Record::size, setRecord<PRJEMCSolCntl::Record, &Project::setEMCSolCntl>},
    {605, PRJEMCAdvCntl::Record::size, setRecord<PRJEMCAdvCntl::Record, &Project::setEMCAdvCntl>},
    {606, PRJFarField::Record::size, setRecord<PRJFarField::Record, &Project::setFarField>},
    {607, PRJCylindricalSurface::Record::size,
     setRecord<PRJCylindricalSurface::Record, &Project::setCylindricalSurface>},
    {608, PRJEMModelData::Record::size, setRecord<PRJEMModelData::Record, &Project::setEMModelData>},
    {609, PRJTurbulence::Record::size, setRecord<PRJTurbulence::Record, &Project::setTurbulence>},
    {610, 0, nullptr},
    {611, PRJTransientControl::Record::size,
     setRecord<PRJTransientControl::Record, &Project::setTransientControl>},
    {612, PRJGravity::Record::size, setRecord<PRJGravity::Record, &Project::setGravity>},
    {613, PRJGlobalSettings::Record::size, setRecord<PRJGlobalSettings::Record, &Project::setGlobalSettings>},
    {614, PRJOverallControl::Record::size, setRecord<PRJOverallControl::Record, &Project::setOverallControl>},
    {615, PRJGridSmooth::Record::size, setRecord<PRJGridSmooth::Record, &Project::setGridSmooth>},
    {616, PRJTransfObjRecord::size, setDomainRecord},
    {617, sizeof(DisplayUnitRecord::units), setDisplayUnits},
    {618, 0, setTextField},
    {619, 52, setSettings52},
    {620, PRJEMCCellCombining::Record::size,
     setRecord<PRJEMCCellCombining::Record, &Project::setEMCCellCombining>},
    {621, PRJEMCBroadbandEmission::Record::size,
     setRecord<PRJEMCBroadbandEmission::Record, &Project::setEMCBroadbandEmission>},
    {622, 20, setEMDomainWords},
    {623, PRJModelData::ConcentrationRecord::size, setConcentration},
    {624, 0, nullptr},
    {625, 0, nullptr},
    {626, 0, setStateTwo},
}}};

namespace {
constexpr std::size_t at56(std::size_t size) { return setupDataAt + size; }
constexpr std::size_t wirePointRecordSize = 160;
}  // namespace

const NumberedOperations::Table<39> NumberedOperations::setupTable = {701, 21, {{
    {701, at56(PRJInitVar::Record::size), storeInitialValue},
    {702, at56(PRJVarControl::Record::size), setVarControl},
    {703, at56(PRJSolControl::Record::size), setSolControl},
    {704, 0, nullptr}, {705, 0, nullptr}, {706, 0, nullptr}, {707, 0, nullptr}, {708, 0, nullptr},
    {709, 0, nullptr},
    {710, at56(PRJTransfObjRecord::size), addInitialSubDomain},
    {711, at56(PRJTransfObjRecord::size), applyObjectRecord},
    {712, 16, removeInitialSubDomain},
    {713, at56(GridPatchRecord::size), addGridPatch},
    {714, at56(GridPatchRecord::size), changeGridPatch},
    {715, 16, removeGridPatch},
    {716, at56(PRJTimePatch::Record::size), addTimePatch},
    {717, at56(PRJTimePatch::Record::size), changeTimePatch},
    {718, 16, removeTimePatch},
    {719, 0, nullptr}, {720, 0, nullptr}, {721, 0, nullptr},
    {722, at56(PRJView::Record::size), addView},
    {723, at56(PRJView::Record::size), changeView},
    {724, 16, removeView},
    {725, at56(4), setMonitorPointOption},
    {726, at56(wirePointRecordSize), setWirePointRecord},
    {727, Project::FaceStateRecord::size, setFaceState},
    {728, at56(PRJRange::Record::size), setRange},
    {729, 124, setSubDomainValue},
    {730, 60, editOutputList<true, true>},
    {731, 60, editSaveTimes<true>},
    {732, 60, editSaveTimes<false>},
    {733, 60, editOutputList<true, false>},
    {734, 60, editOutputList<false, true>},
    {735, 60, editOutputList<false, false>},
    {736, setupDataAt, editNotes<false>},
    {737, setupDataAt, editNotes<true>},
    {738, at56(PRJVarTerminator::Record::size), setVarTerminator},
    {739, at56(PRJVarTerminator::Record::size), removeVarTerminator},
}}};

// ---------------------------------------------------------------------------
// The dispatchers

std::int32_t Project::doObjectOperation(std::int32_t code, unsigned char* record, std::size_t length, void* extra) {
    NO::Block block{record, length, extra};
    editFlag_ = 1;
    // Monitor points change no geometry that the grid depends on.
    const bool monitorPoint = code >= 301 && code <= 306 && block.int32(168) == monitorPointType;
    if (!monitorPoint) setChangeFlagB(1);
    return NO::dispatch(*this, NO::objectTable, code, block);
}

std::int32_t Project::doAttributeOperation(std::int32_t code, unsigned char* record, std::size_t length,
                                           void* extra) {
    NO::Block block{record, length, extra};
    editFlag_ = 1;
    return NO::dispatch(*this, NO::attributeTable, code, block);
}

std::int32_t Project::doProjectOperation(std::int32_t code, unsigned char* record, std::size_t length) {
    NO::Block block{record, length, nullptr};
    // The display preferences and units are the user's, not the model's.
    if (code != 601 && code != 617) editFlag_ = 1;
    return NO::dispatch(*this, NO::projectTable, code, block);
}

std::int32_t Project::doSetupOperation(std::int32_t code, unsigned char* record, std::size_t length) {
    NO::Block block{record, length, nullptr};
    editFlag_ = 1;
    return NO::dispatch(*this, NO::setupTable, code, block);
}

std::int32_t Project::doKeypointOperation(std::int32_t code, unsigned char* record, std::size_t length) {
    static constexpr std::int32_t notServed = 20;
    NO::Block block{record, length, nullptr};
    const std::int32_t axis = block.int32(0);
    const std::int32_t count = block.int32(4);
    const bool served = code >= 806 && code <= 808 && block.has(8) && axis >= 0 && axis <= 3;
    // The count is the host's word: the block must hold that many positions.
    const bool counted = code == 808 || (count >= 0 && (length - 8) / 4 >= static_cast<std::size_t>(count));
    if (!served || !counted) {
        statusCode_ = notServed;
        return 0;
    }
    const std::size_t n = code == 808 ? 0 : static_cast<std::size_t>(count);
    std::vector<float> positions(n);
    if (n > 0) std::memcpy(positions.data(), record + 8, 4 * n);
    if (code == 806)
        deactivatedKeypoints_.add(axis, positions.data(), n);
    else if (code == 807)
        deactivatedKeypoints_.remove(axis, positions.data(), n);
    else
        deactivatedKeypoints_.clear(axis);
    editFlag_ = 1;
    return 1;
}
