#ifndef QARCORE_MODEL_PROJECT_PROJECTNUMBEREDOPERATIONS_H
#define QARCORE_MODEL_PROJECT_PROJECTNUMBEREDOPERATIONS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/ReferenceIdentity.h"
#include "model/project/Project.h"

// The code tables of the project's numbered operations and the steps that
// pick a code's arguments out of its block. Every read stays inside the
// block: a row says how many bytes its code reads, and the dispatcher
// refuses a shorter block before the operation runs.
struct NumberedOperations {
    static constexpr std::size_t stagedRecordSize = 800;

    // The host's block as one operation sees it.
    struct Block {
        unsigned char* data;
        std::size_t length;
        void* extra;

        bool has(std::size_t n) const { return n == 0 || (data && length >= n); }
        // 0 for a field past the end.
        std::int32_t int32(std::size_t at) const;
        float float32(std::size_t at) const;
        double float64(std::size_t at) const;
        // The serial at the offset, in exchange order; null past the end.
        qarserial serial(std::size_t at) const;
        // Serial and name at the offset; the name ends at its NUL, its 32nd
        // character or the end of the block.
        ReferenceIdentity identity(std::size_t at) const;
        // The text from the offset to its NUL or the end of the block.
        std::string text(std::size_t at) const;
    };

    using Handler = std::int32_t (*)(Project&, Block&);
    struct Row {
        std::int32_t code;
        // The bytes the code reads; a shorter block is refused.
        std::size_t length;
        // Null for a code the dispatcher refuses.
        Handler run;
    };
    template <std::size_t N>
    struct Table {
        std::int32_t first;
        // The status code of a refused code of the range.
        std::int32_t status;
        std::array<Row, N> rows;
    };

    static const Table<63> objectTable;
    static const Table<11> attributeTable;
    static const Table<26> projectTable;
    static const Table<39> setupTable;

    template <std::size_t N>
    static std::int32_t dispatch(Project& project, const Table<N>& table, std::int32_t code, Block& block);

    // Objects.
    static std::int32_t deleteNamed(Project& project, Block& block);
    static std::int32_t deleteAndPurge(Project& project, Block& block);
    static std::int32_t deleteNamedAt52(Project& project, Block& block);
    static std::int32_t renameObject(Project& project, Block& block);
    static PRJTransfObjRecord geometryRecord(const Block& block);
    static void writeBack(Block& block, const PRJTransfObjRecord& record);
    // The object types whose record comes with a staged kind record.
    static bool takesStagedKindRecord(std::int32_t type);
    static std::int32_t insertOrUpdateObject(Project& project, Block& block);
    static std::int32_t placeObject(Project& project, Block& block);
    static std::int32_t linkBlockCorrection(Project& project, Block& block);
    static std::int32_t stageKindRecord(Project& project, Block& block);
    static std::int32_t findOrCreateBlockCorrection(Project& project, Block& block);
    static std::int32_t moveObject(Project& project, Block& block);
    static std::int32_t setKindRecord(Project& project, Block& block);
    // A hole for the owner's face: on a side panel of an enclosure, or, for
    // a negative face, in a block (a cuboid becoming one) whose holes run
    // along the axis the negated face names.
    static std::int32_t addHole(Project& project, const qarserial& owner, std::int32_t face,
                                const class PRJHoleRecord& record);
    static std::int32_t addHole(Project& project, Block& block);
    static std::int32_t changeHole(Project& project, Block& block);
    static std::int32_t addComponent(Project& project, Block& block);
    static std::int32_t setComponent(Project& project, Block& block);
    static std::int32_t deleteMember(Project& project, Block& block);

    // Curve points of the owner named at 0: the point's abscissa and
    // ordinate at 56 and 60, a removal's abscissa alone at 56.
    static constexpr std::size_t pointAt = 56;
    template <std::int32_t (Project::*Edit)(const ReferenceIdentity&, float, float)>
    static std::int32_t curvePoint(Project& project, Block& block) {
        return (project.*Edit)(block.identity(0), block.float32(pointAt), block.float32(pointAt + 4));
    }
    template <std::int32_t (Project::*Edit)(const ReferenceIdentity&, float)>
    static std::int32_t curveAbscissa(Project& project, Block& block) {
        return (project.*Edit)(block.identity(0), block.float32(pointAt));
    }
    static std::int32_t clearFanCurve(Project& project, Block& block);
    static std::int32_t setFanCurve(Project& project, Block& block);

    // Compact network parts, network assemblies and nodes, dies.
    static std::int32_t addNetworkLink(Project& project, Block& block);
    static std::int32_t setNetworkLinkValue(Project& project, Block& block);
    static std::int32_t removeNetworkLinksOfNode(Project& project, Block& block);
    static std::int32_t setNetworkNode(Project& project, Block& block);
    static std::int32_t replaceNetworkNode(Project& project, Block& block);
    static std::int32_t removeNetworkNode(Project& project, Block& block);
    static std::int32_t addAssemblyLink(Project& project, Block& block);
    static std::int32_t clearAssemblyLinks(Project& project, Block& block);
    static std::int32_t setNetworkNodeValue(Project& project, Block& block);
    static std::int32_t addDiePower(Project& project, Block& block);
    static std::int32_t clearDiePowerSources(Project& project, Block& block);

    // Attributes.
    static Project::AttributeBlock attributeBlock(const Block& block);
    static bool isEntryOfAttribute(const Block& block, std::int32_t sourceSubKind);
    static std::int32_t addAttribute(Project& project, Block& block);
    static std::int32_t setAttribute(Project& project, Block& block);
    static std::int32_t duplicateAttribute(Project& project, Block& block);
    static std::int32_t deleteAttribute(Project& project, Block& block);
    static std::int32_t detachAttribute(Project& project, Block& block);
    static std::int32_t noEffect(Project& project, Block& block);
    static std::int32_t attachAttribute(Project& project, Block& block);
    // The entries of a time function's transient (named at 52) and of a
    // source attribute (the record's own identity): the entry record from
    // 112, a smart assembly holding the owner named at 0.
    static std::int32_t addEntry(Project& project, Block& block);
    static std::int32_t setEntry(Project& project, Block& block);
    static std::int32_t removeEntry(Project& project, Block& block);

    // Project records.
    // A record of the type from the block's bytes at the offset; the row
    // of the code has made sure that they are there.
    template <class R>
    static R recordAt(const Block& block, std::size_t at) {
        R record;
        record.assign(block.data + at);
        return record;
    }
    template <class R>
    static void writeBack(Block& block, std::size_t at, const R& record) {
        std::memcpy(block.data + at, record.data(), R::size);
    }
    template <class R, void (Project::*Set)(const R&)>
    static std::int32_t setRecord(Project& project, Block& block);
    static std::int32_t setPreferences(Project& project, Block& block);
    static std::int32_t setIdentity(Project& project, Block& block);
    static std::int32_t setDisplayUnits(Project& project, Block& block);
    static std::int32_t setTextField(Project& project, Block& block);
    static std::int32_t setSettings52(Project& project, Block& block);
    static std::int32_t setDomainRecord(Project& project, Block& block);
    static std::int32_t setEMDomainWords(Project& project, Block& block);
    static std::int32_t setConcentration(Project& project, Block& block);
    static std::int32_t setStateTwo(Project& project, Block& block);

    // Set-up lists and entries.
    static std::int32_t storeInitialValue(Project& project, Block& block);
    static std::int32_t setVarControl(Project& project, Block& block);
    static std::int32_t setSolControl(Project& project, Block& block);
    static std::int32_t addInitialSubDomain(Project& project, Block& block);
    static std::int32_t applyObjectRecord(Project& project, Block& block);
    static std::int32_t removeInitialSubDomain(Project& project, Block& block);
    static std::int32_t addGridPatch(Project& project, Block& block);
    static std::int32_t removeGridPatch(Project& project, Block& block);
    static std::int32_t addTimePatch(Project& project, Block& block);
    static std::int32_t changeTimePatch(Project& project, Block& block);
    static std::int32_t removeTimePatch(Project& project, Block& block);
    static std::int32_t addView(Project& project, Block& block);
    static std::int32_t changeView(Project& project, Block& block);
    static std::int32_t removeView(Project& project, Block& block);
    static std::int32_t setRange(Project& project, Block& block);
    static std::int32_t setSubDomainValue(Project& project, Block& block);
    template <bool First, bool Add>
    static std::int32_t editOutputList(Project& project, Block& block);
    template <bool Add>
    static std::int32_t editSaveTimes(Project& project, Block& block);
    template <bool Append>
    static std::int32_t editNotes(Project& project, Block& block);
    static std::int32_t setVarTerminator(Project& project, Block& block);
    static std::int32_t removeVarTerminator(Project& project, Block& block);
    static std::int32_t changeGridPatch(Project& project, Block& block);
    static std::int32_t setMonitorPointOption(Project& project, Block& block);
    static std::int32_t setWirePointRecord(Project& project, Block& block);
    static std::int32_t setFaceState(Project& project, Block& block);
};

namespace qarcore::testing {
// Empties the process-wide staged kind record.
void resetStagedKindRecord();
std::int32_t stagedKindType();
}  // namespace qarcore::testing

#endif
