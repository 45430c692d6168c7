// The factory that turns a geometry record (and, for the kinds that have
// one, a kind record) into an object of the model: one row per type code.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJHeatPipe.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkCuboid.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/assemblies/PRJZRNet.h"
#include "pcbpowermap/ZRPMReadException.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJEMAttributes.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJRegionRectangle.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"
#include "model/objects/PRJRegionCuboid.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "model/attributes/DefaultMaterials.h"
#include "model/project/KindRecordBlock.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GODie.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GOFan.h"
#include "smartparts/GOFixedFlow.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/GOMonitorArray.h"
#include "smartparts/GONetwork.h"
#include "smartparts/GOPCB.h"
#include "smartparts/GOPerforatedPlate.h"
#include "smartparts/GORack.h"
#include "smartparts/GORecircDev.h"
#include "smartparts/GOSlopingPlate.h"
#include "smartparts/GOSquareDiffuser.h"
#include "smartparts/GOSupplyRectangle.h"
#include "smartparts/GOTEC.h"
#include "smartparts/GOWire.h"
#include "smartparts/PRJWirePoint.h"
#include "smartparts/SmartAssembly.h"

namespace {

using R = PRJTransfObjRecord;

// Codes the factory leaves in statusCode_. They go with a return of 0, except holeMadeBlock, which
// goes with a successful return of 1 and tells the caller that the parent changed its type.
constexpr std::int32_t notBuilt = 1;
constexpr std::int32_t notFound = 2;
constexpr std::int32_t serialExists = 6;
constexpr std::int32_t parentRefuses = 7;
constexpr std::int32_t assemblyRefuses = 8;
constexpr std::int32_t needsKindRecord = 23;
constexpr std::int32_t typeNotServed = 24;
constexpr std::int32_t holeMadeBlock = 38;

constexpr int solidCuboidType = 1;
constexpr int monitorPointType = 13;
constexpr int componentType = 40;
constexpr int blockWithHolesType = 27;
constexpr int enclosureType = 26;
constexpr int holeType = 50;
constexpr int pcbNetType = 70;

// List codes for ProjectAttributeLists::findBySerial(). A code has to match the class asked for in
// the cast, or the look-up yields null.
constexpr std::int32_t fluidKind = 1;
constexpr std::int32_t materialKind = 2;
constexpr std::int32_t resistanceKind = 4;
constexpr std::int32_t thermalKind = 5;
constexpr std::int32_t transientKind = 7;
constexpr std::int32_t ambientKind = 9;
constexpr std::int32_t circuitKind = 18;

// These types are refused without a kind record, and they take the block correction in the common
// step.
bool isSmartPart(int type) { return (type >= 20 && type <= 49) || (type >= 75 && type <= 78); }

// The parents whose children are their child list.
bool isChildListParent(int type) {
    // Type 49 is also a smart part by the test above, yet its children go through addChild(). The
    // placement code therefore asks this question first.
    return type == 5 || type == 49 || type == 52 || type == 53 || type == 54 || type == pcbNetType;
}

// The serial at the bytes in exchange order, as the look-ups take it.
qarserial serialAt(const unsigned char* record, std::size_t offset) {
    return identitybytes::read(record + offset).serial;
}

// Everything a row's builder reads and may change.
struct Build {
    Project& project;
    PRJTransfObjRecord& record;
    // Null when no kind record came or its type code did not match. Only rows with needsBlock set
    // may rely on it.
    KindRecordBlock* block;
    // May be null; the mapped look-ups then use the serial as it stands.
    const Project::SerialMap* map;
    PRJTransfObj* parent;
    // The block correction the object is given in the common step.
    PRJBlockCorrection* group;

    // Dereferences block unchecked, so a builder whose row does not need a block has to test it
    // first, as heatPipe() does.
    const KindRecord& kind() const { return block->record(); }
    ProjectAttributeLists& lists() const { return *project.getAttributeLists(); }
    template <class T>
    T* find(std::int32_t code, std::size_t offset) const {
        // Yields null when the list has no such serial or the entry is of another class. The map
        // is not consulted here, unlike in material() and ambient().
        return dynamic_cast<T*>(lists().findBySerial(code, serialAt(kind().data(), offset)));
    }
    PRJMaterialP* material(std::size_t offset) const {
        return project.findMaterialMapped(serialAt(kind().data(), offset), map);
    }
    PRJAmbientP* ambient(std::size_t offset) const {
        return project.findAmbientMapped(serialAt(kind().data(), offset), map);
    }
    void writeIdentityBack(PRJTransfObj& object) const { identitybytes::write(record.data(), &object); }
};

using Made = std::unique_ptr<PRJTransfObj>;
using Builder = Made (*)(Build&);

// One row per type code the factory serves: whether the kind record takes
// the geometry record's identity before the object is built, whether the
// object needs a kind record, and the builder with the row's own steps.
struct FactoryRow {
    int code;
    // Copying the identity makes both records name the same object. Some rows leave this false and
    // let their builder copy it, as die() and pcbNet() do.
    bool identityCopy;
    bool needsBlock;
    Builder build;
};

template <class T>
Made fromGeometry(Build& b) {
    return std::make_unique<T>(b.record);
}

Made regionCuboid(Build& b) { return std::make_unique<PRJRegionCuboid>(b.record, 1); }

Made regionRectangle(Build& b) { return std::make_unique<PRJRegionRectangle>(b.record, 1); }

// A wire point asking for a number (-1) takes the next after the model's
// largest; at the largest int there is no next, and it stays unnumbered.
Made wirePoint(Build& b) {
    constexpr std::size_t numberOffset = 100;
    // The number is written into the kind record before that record is copied into own, so the
    // point and the caller's record agree. With 7 as the largest number the new point gets 8; in a
    // model without numbered points it gets 1.
    if (b.kind().getInt32(numberOffset) == PRJWirePoint::unsetNumber) {
        const std::int32_t largest = b.project.getLargestWireNumber();
        if (largest < std::numeric_limits<std::int32_t>::max()) b.block->record().setInt32(numberOffset, largest + 1);
    }
    // The wire point's own record is the front of the kind record: its
    // values, its number and the transient it names come with it.
    WirePointRecord own;
    std::memcpy(own.data(), b.kind().data(), WirePointRecord::size);
    auto* transient = b.find<PRJTransientP>(transientKind, wirepointrecord::TransientSerial);
    return std::make_unique<PRJWirePoint>(b.record, own, transient);
}

// The recirculating devices write their own identity back into the kind
// record and join the aisles and CRAC group the geometry record names.
template <class T>
Made recirculating(Build& b, std::unique_ptr<T> device) {
    // Needs the finished device, since the identity is read from the object and not from the
    // geometry record.
    identitybytes::write(b.block->record().data(), device.get());
    b.project.linkRecircGroupsFromRecord(b.record, device.get());
    return device;
}

// The ambient and the fluid of a recirculation device are found in the
// project's lists by serial alone: no map reaches them.
Made recircDevice(Build& b) {
    auto device = std::make_unique<GORecircDev>(b.record, b.kind(),
                                                b.find<PRJAmbientP>(ambientKind, GORecircDev::ambientOffset),
                                                b.find<PRJFluidP>(fluidKind, GORecircDev::fluidOffset));
    return recirculating(b, std::move(device));
}

Made cracUnit(Build& b) { return recirculating(b, std::make_unique<GOCRACUnit>(b.record, b.kind())); }

Made rack(Build& b) { return recirculating(b, std::make_unique<GORack>(b.record, b.kind())); }

// Kinds built from their kind record alone.
template <class T>
Made fromKind(Build& b) {
    return std::make_unique<T>(b.record, b.kind());
}

void attachDefaultThermal(Build& b, PRJTransfObj* object, PRJThermalP* thermal) {
    // A project without the default leaves the object without a thermal attribute, and the build
    // goes on.
    if (thermal) b.project.attachAttribute(object, thermal, thermalKind, 0, 0);
}

Made heatSink(Build& b) {
    // Materials that neither the serial nor the map leads to arrive as null; the build is not
    // stopped here for them.
    auto sink = std::make_unique<GOHeatSink>(b.record, b.kind(), b.material(52), b.material(104));
    attachDefaultThermal(b, sink.get(), b.project.getDefaultConductingAttribute());
    return sink;
}

// The board's own block correction: named as the board with its group
// number, when the record names none.
void nameGroupAfter(PRJGroup* group, const char* format) {
    // Holds 15 characters and the terminator. The suffix "-%u" needs at most 11 for a 32-bit
    // number; snprintf cuts what goes beyond the buffer.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, format, static_cast<unsigned>(group->getGroupNumber()));
    std::string name = group->getName();
    // The name is shortened, not the suffix, so the group number stays readable. A name of full
    // length loses two characters to make room for "-3".
    const std::size_t room = PRJEntity::maxNameLength - std::strlen(suffix);
    if (name.size() > room) name.resize(room);
    name += suffix;
    group->setName(name.c_str());
}

PRJBlockCorrection* groupNamedAs(Project& project, const char* name) {
    ReferenceIdentity identity;
    identity.serial = qarserial(0, 0, 0, 0);
    std::strncpy(identity.name, name, ReferenceIdentity::nameSize - 1);
    return project.addBlockCorrection(identity);
}

Made pcb(Build& b) {
    auto board = std::make_unique<GOPCB>(b.record, b.kind(), b.material(112), b.material(164), b.material(216));
    // A nonzero value at 80 selects the conducting default, zero the other one.
    attachDefaultThermal(b, board.get(),
                         b.kind().getInt32(80) != 0 ? b.project.getDefaultConductingAttribute()
                                                    : b.project.getDefaultNonConductingAttribute());
    // Both name and serial must be empty before the board gets a group of its own; either one
    // alone counts as a named group, which the factory has already asked for. A board "Main" whose
    // group has number 3 gets the group "Main-3".
    if (identitybytes::read(b.record.data() + R::BlockCorrection).name[0] == '\0' &&
        serialAt(b.record.data(), R::BlockCorrection).reversed().isNull()) {
        if (PRJBlockCorrection* own = groupNamedAs(b.project, board->getName())) {
            nameGroupAfter(own, "-%u");
            // Replaces the factory's group, which reads this field back after the builder returns
            // and attaches it in the common step.
            b.group = own;
        }
    }
    return board;
}

Made enclosure(Build& b) { return std::make_unique<GOEnclosure>(b.record, b.kind()); }

Made blockWithHoles(Build& b) {
    GOBlockWithHolesRecord own;
    // The block's own record is the front of the larger kind record, so the copy stops at the size
    // of the smaller one.
    std::memcpy(own.data(), b.kind().data(), GOBlockWithHolesRecord::size);
    return std::make_unique<GOBlockWithHoles>(b.record, own);
}

Made fan(Build& b) {
    // The transient is found by serial alone, while the two materials may also be reached through
    // the map.
    auto* transient = b.find<PRJTransientP>(transientKind, 324);
    return std::make_unique<GOFan>(b.record, b.kind(), transient, b.material(212), b.material(264));
}

Made fixedFlow(Build& b) {
    auto flow = std::make_unique<GOFixedFlow>(b.record, b.kind(), b.ambient(136));
    // The links are made to the finished object, so this follows the construction.
    b.project.linkRecircGroupsFromRecord(b.record, flow.get());
    return flow;
}

Made squareDiffuser(Build& b) { return std::make_unique<GOSquareDiffuser>(b.record, b.kind(), b.ambient(112)); }

Made network(Build& b) { return std::make_unique<GONetwork>(b.record, b.kind(), b.material(196)); }

Made perforatedPlate(Build& b) {
    auto plate = std::make_unique<GOPerforatedPlate>(b.record, b.kind());
    b.project.linkColdAislesFromRecord(b.record, plate.get());
    return plate;
}

Made component(Build& b) {
    auto part = std::make_unique<GOComponent>(b.record, b.kind(), b.material(132));
    b.writeIdentityBack(*part);
    // Components on one board share a block correction: the first member's, or a new one when the
    // board is still empty. The factory attaches the group named in the record afterwards, if
    // there is one.
    if (auto* board = dynamic_cast<GOPCB*>(b.parent))
        if (PRJBlockCorrection* shared = b.project.getComponentBlockCorrection(board, nullptr))
            part->attachBlockCorrection(shared);
    return part;
}

Made wire(Build& b) {
    // A circuit that is not in the list is passed as null.
    return std::make_unique<GOWire>(b.record, b.kind(), b.find<PRJCircuitP>(circuitKind, 76),
                                    b.find<PRJCircuitP>(circuitKind, 132));
}

Made smartAssembly(Build& b) {
    SmartAssembly::Record own;
    std::memcpy(own.data(), b.kind().data(), SmartAssembly::Record::size);
    return std::make_unique<SmartAssembly>(b.record, own);
}

Made hole(Build& b) {
    PRJHoleRecord own;
    std::memcpy(own.data(), b.kind().data(), PRJHoleRecord::size);
    // Material and resistance are looked up by serial only; the map is not used for holes.
    auto made = std::make_unique<PRJHole>(b.record, own, b.find<PRJMaterialP>(materialKind, 100),
                                          b.find<PRJResistanceP>(resistanceKind, 152));
    b.writeIdentityBack(*made);
    return made;
}

Made networkAssembly(Build& b) { return std::make_unique<PRJNetworkAssembly>(b.record, false, false); }

// A heat pipe takes its own data from a kind record when one came with it.
Made heatPipe(Build& b) {
    auto pipe = std::make_unique<PRJHeatPipe>(b.record);
    // This row does not require a kind record, so block may be null and the pipe then keeps what
    // the geometry record gave it. When one came, the identity is copied first, so that
    // setFromRecord() sees the pipe's own identity.
    if (b.block) {
        std::memcpy(b.block->record().data(), b.record.data(), R::identitySize);
        PRJHeatPipeRecord own;
        std::memcpy(own.data(), b.block->record().data(), PRJHeatPipeRecord::size);
        pipe->setFromRecord(own);
    }
    return pipe;
}

// A PCB net reads its power map while it is made; a net that cannot be
// read is reported in the problem list under the parent's name and the
// object is not kept.
struct UnreadableNet {};

Made pcbNet(Build& b) {
    // The factory lets a block with another type code through for this type alone, so the code is
    // set here before the block is used.
    b.block->setTypeCode(pcbNetType);
    std::memcpy(b.block->record().data(), b.record.data(), R::identitySize);
    PRJZRNetRecord own;
    std::memcpy(own.data(), b.block->record().data(), PRJZRNetRecord::size);
    std::unique_ptr<PRJZRNet> net;
    try {
        net = std::make_unique<PRJZRNet>(b.record, own, b.project.getNetText().c_str());
    } catch (const zr::ZRPMReadException&) {
        net.reset();
    }
    // Only an unreadable data file refuses the net; one that names no file
    // ("XML_IMPORT", or a project without a directory) is made without a
    // power map.
    if (!net) {
        // The entry joins both names with "->", so a net "N1" under a parent shown as "Board" is
        // listed as "Board->N1".
        b.project.getProblemList().push_back(PRJTransfObj::getHierarchicalName(b.parent) + "->" +
                                             own.getIdentity().name);
        // UnreadableNet is no std::exception. The factory catches it separately and reports
        // notFound, where other failures of a builder end as notBuilt.
        throw UnreadableNet{};
    }
    // Copied back so that the caller's kind record matches the record the net was built from.
    std::memcpy(b.block->record().data(), own.data(), PRJZRNetRecord::size);
    return net;
}

// The default material of a kind, made when missing; its identity goes
// into the kind record at the offset.
PRJMaterialP* defaultMaterial(Build& b, void (*init)(PRJMaterialP::Record&, PRJSurfaceP::Record&), std::size_t at) {
    // init fills both records, and the material is then found or created from the pair. When that
    // gives nothing, the kind record keeps its old bytes and the caller gets null.
    PRJMaterialP::Record material;
    PRJSurfaceP::Record finish;
    init(material, finish);
    PRJMaterialP* found = b.project.findOrCreateMaterial(material.data(), PRJMaterialP::Record::size, finish.data(),
                                                         PRJSurfaceP::Record::size);
    if (found) identitybytes::write(b.block->record().data() + at, found);
    return found;
}

Made die(Build& b) {
    auto made = std::make_unique<GODie>(b.record);
    // The order matters: the identity goes in first, then defaultMaterial() writes the silicon's
    // identity into the kind record, and only then does setFromRecord() read that record.
    std::memcpy(b.block->record().data(), b.record.data(), PRJTransfObjRecord::identitySize);
    PRJMaterialP* silicon = defaultMaterial(b, &initSiliconMaterial, GODie::materialOffset);
    made->setFromRecord(b.kind(), silicon);
    return made;
}

Made cooler(Build& b) {
    auto made = std::make_unique<GOTEC>(b.record);
    std::memcpy(b.block->record().data(), b.record.data(), PRJTransfObjRecord::identitySize);
    // As for the die, the material's identity has to be in the kind record before setFromRecord()
    // reads it.
    PRJMaterialP* alumina = defaultMaterial(b, &initAluminaMaterial, 168);
    made->setFromRecord(b.kind(), alumina);
    return made;
}

// A new type needs a row here, and its code must also agree with isSmartPart() and with
// needsKind() in ProjectObjectEdits.cpp. Code 33 has no row: without a kind record it ends as
// needsKindRecord, with one as typeNotServed.
const FactoryRow factoryRows[] = {
    {1, false, false, &fromGeometry<PRJSolidCuboid>},
    {2, false, false, &fromGeometry<PRJSolidPrism>},
    {3, false, false, &fromGeometry<PRJResistanceCuboid>},
    {4, false, false, &fromGeometry<PRJSourceCuboid>},
    {7, false, false, &fromGeometry<PRJSolidTet>},
    {8, false, false, &fromGeometry<PRJSolidInvertedTet>},
    {12, false, false, &fromGeometry<PRJCutOut>},
    {13, false, false, &fromGeometry<PRJMonitorPoint>},
    {16, false, false, &regionRectangle},
    {17, false, false, &regionCuboid},
    {18, true, true, &wirePoint},
    {22, true, true, &fromKind<GOCylinder>},
    {23, true, true, &heatSink},
    {24, true, true, &pcb},
    {25, true, true, &fromKind<GOSlopingPlate>},
    {26, true, true, &enclosure},
    {27, true, true, &blockWithHoles},
    {28, true, true, &fan},
    {29, true, true, &recircDevice},
    {30, true, true, &fixedFlow},
    {31, true, true, &squareDiffuser},
    {32, true, true, &network},
    {34, true, true, &perforatedPlate},
    {35, false, true, &fromKind<GOSupplyRectangle>},
    {36, false, true, &fromKind<GOExtractRectangle>},
    {40, true, true, &component},
    {41, true, true, &fromKind<GOMonitorArray>},
    {42, true, true, &wire},
    {49, true, true, &smartAssembly},
    {50, true, true, &hole},
    {51, false, false, &fromGeometry<PRJNetworkCuboid>},
    {52, false, false, &heatPipe},
    {53, false, false, &fromGeometry<PRJNetworkNode>},
    {54, false, false, &networkAssembly},
    {70, false, true, &pcbNet},
    {71, false, false, &fromGeometry<PRJZRNetLayer>},
    {72, false, false, &fromGeometry<PRJZRNetVias>},
    {75, false, true, &die},
    {76, false, true, &cooler},
    {77, true, true, &cracUnit},
    {78, true, true, &rack},
};

// Null means the factory does not serve the code. Each code has one row, so the first match is the
// only one.
const FactoryRow* rowOf(int code) {
    for (const FactoryRow& row : factoryRows)
        if (row.code == code) return &row;
    return nullptr;
}

} // namespace

namespace {

// The attribute of the kind with the serial, or with the serial the map
// gives for it.
template <class T>
T* findMapped(const ProjectAttributeLists& lists, std::int32_t kind, const qarserial& serial,
              const Project::SerialMap* map) {
    // The serial itself goes first, so an attribute already in the project wins over the map. An
    // entry of another class counts as not found and leads on to the map, which is followed for
    // one step only.
    if (auto* found = dynamic_cast<T*>(lists.findBySerial(kind, serial))) return found;
    if (!map) return nullptr;
    auto mapped = map->find(serial);
    return mapped == map->end() ? nullptr : dynamic_cast<T*>(lists.findBySerial(kind, mapped->second.serial));
}

} // namespace

PRJMaterialP* Project::findMaterialMapped(const qarserial& serial, const SerialMap* map) const {
    return findMapped<PRJMaterialP>(*attributeLists_, materialKind, serial, map);
}

PRJAmbientP* Project::findAmbientMapped(const qarserial& serial, const SerialMap* map) const {
    return findMapped<PRJAmbientP>(*attributeLists_, ambientKind, serial, map);
}

// A board with members hands out the first member's block correction, which may be null. An empty
// board asks by the given serial first and otherwise makes a group named after itself.
PRJBlockCorrection* Project::getComponentBlockCorrection(GOPCB* board, const qarserial* serial) {
    if (!board) return nullptr;
    std::vector<PRJTransfObj*> members;
    board->getMembers(members);
    if (!members.empty()) return dynamic_cast<PRJBlockCorrection*>(members.front()->getBlockCorrection());
    if (serial) {
        ReferenceIdentity bySerial;
        bySerial.serial = *serial;
        if (PRJBlockCorrection* found = addBlockCorrection(bySerial)) return found;
    }
    PRJBlockCorrection* group = groupNamedAs(*this, board->getName());
    // For a board "Main" and group number 4 the name becomes "Main Comp-4", which keeps it apart
    // from the board's own "Main-4" form.
    if (group) nameGroupAfter(group, " Comp-%u");
    return group;
}

std::int32_t Project::getLargestWireNumber() const {
    // The index is brought up to date before the numbers are read. The last key is the largest: 3
    // and 7 give 7, while no numbers or only negative ones give 0.
    refreshSerialIndex();
    return wireNumbers_.empty() ? 0 : std::max(0, wireNumbers_.rbegin()->first);
}

// Keeps a count for each number, with sign +1 for a point that comes and -1 for one that goes. Two
// points numbered 4 give a count of 2; removing one leaves 4 in use, and removing the other erases
// it, so getLargestWireNumber() no longer sees it.
void Project::noteWireNumbers(const PRJTransfObj* object, int sign) const {
    const auto* point = dynamic_cast<const PRJWirePoint*>(object);
    if (!point || !point->isNumberSet()) return;
    auto& count = wireNumbers_[point->getNumber()];
    count += sign;
    if (count <= 0) wireNumbers_.erase(point->getNumber());
}

// Builds, indexes and places one object. It returns 1 with the object in out, then owned by its
// parent, or 0 with out null and the reason in statusCode_. The record is changed as well: it
// receives the identity of the new object.
std::int32_t Project::createObjectFromRecord(PRJTransfObj*& out, const qarserial& serial, const qarserial& parentSerial,
                                             PRJTransfObjRecord& record, KindRecordBlock* block,
                                             const SerialMap* map) {
    out = nullptr;
    // Sizes, transforms and names from outside are checked before anything
    // is looked up, made or changed for them.
    if (!record.check()) {
        statusCode_ = notBuilt;
        return 0;
    }
    const int type = record.getInt32(R::ObjectType);
    // A kind record of another type names nothing of this object.
    if (block && static_cast<int>(block->getTypeCode()) != type && type != pcbNetType) block = nullptr;

    // Runs ahead of the builders, as heatSink() and pcb() ask for the default thermal attributes.
    registerDefaultThermalsFromList();
    // A known serial updates the existing object from the record instead of making a second one,
    // and still returns 0. A hole without a kind record takes this path even with the check
    // switched off, since it can only mean an existing hole; a null serial skips it.
    if ((duplicateSerialCheck_ || (type == holeType && !block)) && !serial.reversed().isNull() &&
        findIndexedEntity(serial)) {
        ReferenceIdentity existing;
        existing.serial = serial;
        applyGeometryRecord(existing, record, 0);
        statusCode_ = serialExists;
        return 0;
    }
    if (type == holeType && !block) {
        statusCode_ = notFound;
        return 0;
    }
    PRJTransfObj* parent = nullptr;
    // Spares the look-up when children follow their parent directly. It relies on deleteObject()
    // clearing lastCreated_.
    if (lastCreated_ && lastCreated_->hasSerial(parentSerial))
        parent = lastCreated_;
    else
        parent = dynamic_cast<PRJTransfObj*>(findBySerial(parentSerial));
    if (!parent) {
        statusCode_ = notFound;
        return 0;
    }
    // The named block correction exists from here on, whatever follows.
    ReferenceIdentity groupIdentity = identitybytes::read(record.data() + R::BlockCorrection);
    PRJBlockCorrection* group = addBlockCorrection(groupIdentity);
    if (isSmartPart(type) && !block) {
        statusCode_ = needsKindRecord;
        return 0;
    }
    if (type != monitorPointType) lowerLevelWord(0);
    const FactoryRow* row = rowOf(type);
    if (!row) {
        statusCode_ = typeNotServed;
        return 0;
    }
    // Smart parts and holes without a block have already returned, so only types 18 and 70 can
    // stop here: the wire point with needsKindRecord, the net with notBuilt.
    if (row->needsBlock && !block) {
        statusCode_ = type == pcbNetType ? notBuilt : needsKindRecord;
        return 0;
    }
    // Done before the builder runs, because builders copy their own record out of the kind record.
    if (row->identityCopy && block) std::memcpy(block->record().data(), record.data(), R::identitySize);
    Build build{*this, record, block, map, parent, group};
    Made made;
    // Nothing a builder throws leaves the factory: the object is then not
    // built, whatever the reason.
    try {
        made = row->build(build);
    } catch (const UnreadableNet&) {
        statusCode_ = notFound;
        return 0;
    } catch (const std::exception&) {
        // The code for this case is set below, where a missing object ends as notBuilt.
        made.reset();
    }
    // pcb() may have put the board's own group here, so the local copy from before the build is
    // out of date.
    group = build.group;
    const bool takesGroup = type == 1 || type == 2 || type == 7 || type == 8 || isSmartPart(type);
    if (made && takesGroup && group) made->attachBlockCorrection(group);
    editFlag_ = 1;
    if (!made) {
        statusCode_ = notBuilt;
        return 0;
    }
    // A plain pointer for use below; made stays the owner until the placement has succeeded.
    PRJTransfObj* object = made.get();
    indexObjectTree(object);
    if (type != monitorPointType) setChangeFlagB(1);
    setChangeFlagA(1);
    identitybytes::write(record.data(), object);

    // A placement the parent refuses leaves the new object to nobody: it
    // leaves the index again and is destroyed, so nothing keeps using it.
    const auto refuse = [this, object, &made](std::int32_t code) {
        // The index entries are removed while the object still exists, then it is destroyed.
        unindexObjectTree(object);
        made.reset();
        statusCode_ = code;
        return 0;
    };
    bool placed = false;
    // The normal way in: the parent accepts the type and takes the object as a child or as a
    // member. Otherwise the special cases below decide.
    if (parent->isComposite() && parent->acceptsChildType(type)) {
        if (isChildListParent(parent->getObjectType())) {
            auto* composite = dynamic_cast<PRJComposite*>(parent);
            if (!composite || !composite->addChild(object)) return refuse(assemblyRefuses);
        } else if (auto* part = dynamic_cast<GOGenericObject*>(parent)) {
            part->addMember(object);
            // addMember() gives no result to test here; a parent pointer that does not lead to the
            // part means refusal.
            if (object->getParent() != parent) return refuse(parentRefuses);
        } else {
            return refuse(parentRefuses);
        }
        placed = true;
    }
    if (!placed) {
        // A solid cuboid cannot hold the hole, so it is first turned into a block with holes. That
        // destroys the old parent, which is why the block is fetched by parentSerial and parent is
        // set to it before its later use.
        if (type == holeType && parent->getObjectType() == solidCuboidType) {
            convertObject(parent, blockWithHolesType);
            auto* block = dynamic_cast<GOBlockWithHoles*>(findIndexedEntity(parentSerial));
            if (!block) return refuse(notFound);
            block->addMember(object);
            parent = block;
            statusCode_ = holeMadeBlock;
        } else if (parent->getObjectType() == 5) {
            // A parent of type 5 is still offered the object when acceptsChildType() said no; only
            // a failing addChild() refuses it.
            auto* composite = dynamic_cast<PRJComposite*>(parent);
            if (!composite || !composite->addChild(object)) return refuse(assemblyRefuses);
        } else {
            return refuse(parentRefuses);
        }
    }
    // From here on the parent owns the object. Releasing earlier would leak it on a refusal.
    made.release();
    if (geometricModel_) geometricModel_->markTrees();
    // Written a second time, so the record shows the identity the object has after its placement.
    identitybytes::write(record.data(), object);
    if (modeFlag_ != 0 && type != componentType && type != holeType) placeRecordGlobally(object, parent);
    // deleteObject() resets this pointer when the enclosure, or a tree that contains it, is
    // removed.
    if (type == enclosureType) lastEnclosure_ = object;
    out = object;
    // Comes last, so the observer meets an object that is indexed, placed and already in out.
    if (changeObserver_) changeObserver_->objectAdded(object);
    return 1;
}
