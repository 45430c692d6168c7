// Kind records by serial: one table of the kinds that carry their own data
// record, the attributes each record names, and how the record is read from
// and applied to the object.
#include <array>
#include <cstring>

#include "model/assemblies/PRJHeatPipe.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJProperty.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/project/KindRecordBlock.h"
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
#include "smartparts/KindRecordFront.h"
#include "smartparts/PRJWirePoint.h"
#include "smartparts/SmartAssembly.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

constexpr std::int32_t notFound = 2;
constexpr std::int32_t notServed = 12;

using projectattributes::fluidKind;
using projectattributes::materialKind;
using projectattributes::resistanceKind;
using projectattributes::thermalKind;
using projectattributes::transientKind;
using projectattributes::ambientKind;
constexpr std::int32_t circuitKind = 18;

constexpr int monitorPointType = 13;
constexpr int pcbType = 24;
constexpr std::size_t fanTransientOffset = 324;
constexpr std::size_t pcbDefaultThermalOffset = 80;

using Attributes = std::array<PRJProperty*, 3>;

// The attribute of a kind a record names by the serial at its offset.
struct AttributeRef {
    std::int32_t kind;
    std::size_t offset;
};

struct KindRow {
    int code;
    std::array<AttributeRef, 3> attributes;
    std::size_t attributeCount;
    // False when the object is not of the row's class.
    bool (*fill)(PRJTransfObj& object, KindRecord& out);
    // -1 when the object is not of the row's class; else the object's answer
    // as a truth value.
    int (*apply)(PRJTransfObj& object, const KindRecord& record, const Attributes& attributes);
};

template <class Record>
void putFront(KindRecord& out, const Record& record) {
    static_assert(Record::size <= KindRecord::size, "a kind record holds every part's record");
    out.clear();
    std::memcpy(out.data(), record.data(), Record::size);
}

PRJMaterialP* materialOf(PRJProperty* p) { return dynamic_cast<PRJMaterialP*>(p); }

// Classes that fill a kind record themselves, and those that fill their own
// record, which becomes the front of the kind record.
template <class T>
bool fillWhole(PRJTransfObj& object, KindRecord& out) {
    auto* part = dynamic_cast<T*>(&object);
    if (!part) return false;
    out.clear();
    part->getRecord(out);
    return true;
}

template <class T, class Record>
bool fillOwn(PRJTransfObj& object, KindRecord& out) {
    auto* part = dynamic_cast<T*>(&object);
    if (!part) return false;
    Record own;
    part->getRecord(own);
    putFront(out, own);
    return true;
}

// Classes that hand out the record they keep.
template <class T>
bool fillKept(PRJTransfObj& object, KindRecord& out) {
    auto* part = dynamic_cast<T*>(&object);
    if (!part) return false;
    putFront(out, *part->getRecord());
    return true;
}

bool fillPCB(PRJTransfObj& object, KindRecord& out) {
    auto* board = dynamic_cast<GOPCB*>(&object);
    if (!board) return false;
    putFront(out, board->getRecord());
    return true;
}

bool fillComponent(PRJTransfObj& object, KindRecord& out) {
    auto* part = dynamic_cast<GOComponent*>(&object);
    if (!part) return false;
    putFront(out, part->getRecord());
    return true;
}

template <class T>
int answer(T result) {
    return result ? 1 : 0;
}

// The appliers: each casts to its class and hands the record with the
// attributes found for it.
template <class T>
int applyWhole(PRJTransfObj& object, const KindRecord& record, const Attributes&) {
    auto* part = dynamic_cast<T*>(&object);
    return part ? answer(part->setFromRecord(record)) : -1;
}

template <class T, class Record>
int applyOwn(PRJTransfObj& object, const KindRecord& record, const Attributes&) {
    auto* part = dynamic_cast<T*>(&object);
    return part ? answer(part->setFromRecord(kindRecordFront<Record>(record))) : -1;
}

int applyWirePoint(PRJTransfObj& object, const KindRecord& record, const Attributes&) {
    auto* point = dynamic_cast<PRJWirePoint*>(&object);
    return point ? answer(point->setFromRecord(kindRecordFront<WirePointRecord>(record), nullptr)) : -1;
}

int applyHeatSink(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* sink = dynamic_cast<GOHeatSink*>(&object);
    return sink ? answer(sink->setFromRecord(record, materialOf(a[0]), materialOf(a[1])))
                : -1;
}

int applyPCB(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* board = dynamic_cast<GOPCB*>(&object);
    return board ? answer(board->setFromRecord(kindRecordFront<PCBRecord>(record), materialOf(a[0]),
                                               materialOf(a[1]), materialOf(a[2])))
                 : -1;
}

// The transient slot is only looked at when the record names a transient.
int applyFan(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* fan = dynamic_cast<GOFan*>(&object);
    if (!fan) return -1;
    auto* base = materialOf(a[0]);
    auto* hub = materialOf(a[1]);
    if (identitybytes::read(record.data() + fanTransientOffset).serial.reversed().isNull())
        return answer(fan->setFromRecord(kindRecordFront<FanRecord>(record), base, hub));
    return answer(fan->setFromRecord(record, dynamic_cast<PRJTransientP*>(a[2]), base, hub));
}

int applyRecircDev(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* device = dynamic_cast<GORecircDev*>(&object);
    return device ? answer(device->setFromRecord(kindRecordFront<RecircDevRecord>(record),
                                                 dynamic_cast<PRJAmbientP*>(a[0]), dynamic_cast<PRJFluidP*>(a[1])))
                  : -1;
}

int applyFixedFlow(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* flow = dynamic_cast<GOFixedFlow*>(&object);
    return flow ? answer(flow->setFromRecord(record, dynamic_cast<PRJAmbientP*>(a[0]))) : -1;
}

int applySquareDiffuser(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* diffuser = dynamic_cast<GOSquareDiffuser*>(&object);
    return diffuser ? answer(diffuser->setFromRecord(record, dynamic_cast<PRJAmbientP*>(a[0]))) : -1;
}

int applyNetwork(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* network = dynamic_cast<GONetwork*>(&object);
    return network ? answer(network->setFromRecord(record, materialOf(a[0]))) : -1;
}

int applyComponent(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* part = dynamic_cast<GOComponent*>(&object);
    return part ? answer(part->setFromRecord(record, materialOf(a[0]))) : -1;
}

int applyWire(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* wire = dynamic_cast<GOWire*>(&object);
    return wire ? answer(wire->setFromRecord(kindRecordFront<WireRecord>(record), a[0], a[1])) : -1;
}

int applyHole(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* hole = dynamic_cast<PRJHole*>(&object);
    return hole ? answer(hole->setFromRecord(kindRecordFront<PRJHoleRecord>(record), a[0], a[1])) : -1;
}

int applyNet(PRJTransfObj& object, const KindRecord& record, const Attributes&) {
    auto* net = dynamic_cast<PRJZRNet*>(&object);
    if (!net) return -1;
    net->setFromRecord(kindRecordFront<PRJZRNetRecord>(record));
    return 1;
}

int applyDie(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* die = dynamic_cast<GODie*>(&object);
    return die ? answer(die->setFromRecord(record, materialOf(a[0]))) : -1;
}

int applyCooler(PRJTransfObj& object, const KindRecord& record, const Attributes& a) {
    auto* cooler = dynamic_cast<GOTEC*>(&object);
    return cooler ? answer(cooler->setFromRecord(record, a[0])) : -1;
}

constexpr AttributeRef none{0, 0};

const KindRow kindRows[] = {
    {18, {none, none, none}, 0, &fillOwn<PRJWirePoint, WirePointRecord>, &applyWirePoint},
    {22, {none, none, none}, 0, &fillWhole<GOCylinder>, &applyWhole<GOCylinder>},
    {23, {{{materialKind, 52}, {materialKind, 104}, none}}, 2, &fillWhole<GOHeatSink>, &applyHeatSink},
    {24, {{{materialKind, 112}, {materialKind, 164}, {materialKind, 216}}}, 3, &fillPCB, &applyPCB},
    {25, {none, none, none}, 0, &fillWhole<GOSlopingPlate>, &applyWhole<GOSlopingPlate>},
    {26, {none, none, none}, 0, &fillWhole<GOEnclosure>, &applyWhole<GOEnclosure>},
    {27, {none, none, none}, 0, &fillOwn<GOBlockWithHoles, GOBlockWithHolesRecord>,
     &applyOwn<GOBlockWithHoles, GOBlockWithHolesRecord>},
    {28, {{{materialKind, 212}, {materialKind, 264}, {transientKind, fanTransientOffset}}}, 3, &fillWhole<GOFan>,
     &applyFan},
    {29, {{{ambientKind, GORecircDev::ambientOffset}, {fluidKind, GORecircDev::fluidOffset}, none}}, 2,
     &fillOwn<GORecircDev, RecircDevRecord>, &applyRecircDev},
    {30, {{{ambientKind, 136}, none, none}}, 1, &fillOwn<GOFixedFlow, FixedFlowRecord>, &applyFixedFlow},
    {31, {{{ambientKind, 112}, none, none}}, 1, &fillOwn<GOSquareDiffuser, SquareDiffuserRecord>,
     &applySquareDiffuser},
    {32, {{{materialKind, 196}, none, none}}, 1, &fillWhole<GONetwork>, &applyNetwork},
    {34, {none, none, none}, 0, &fillOwn<GOPerforatedPlate, PerforatedPlateRecord>,
     &applyWhole<GOPerforatedPlate>},
    {35, {none, none, none}, 0, &fillOwn<GOSupplyRectangle, SupplyRectangleRecord>,
     &applyWhole<GOSupplyRectangle>},
    {36, {none, none, none}, 0, &fillOwn<GOExtractRectangle, ExtractRectangleRecord>,
     &applyWhole<GOExtractRectangle>},
    {40, {{{materialKind, 132}, none, none}}, 1, &fillComponent, &applyComponent},
    {41, {none, none, none}, 0, &fillOwn<GOMonitorArray, MonitorArrayRecord>,
     &applyOwn<GOMonitorArray, MonitorArrayRecord>},
    {42, {{{circuitKind, 76}, {circuitKind, 132}, none}}, 2, &fillOwn<GOWire, WireRecord>, &applyWire},
    {49, {none, none, none}, 0, &fillOwn<SmartAssembly, SmartAssembly::Record>,
     &applyOwn<SmartAssembly, SmartAssembly::Record>},
    {50, {{{materialKind, 100}, {resistanceKind, 152}, none}}, 2, &fillOwn<PRJHole, PRJHoleRecord>, &applyHole},
    {70, {none, none, none}, 0, &fillKept<PRJZRNet>, &applyNet},
    {75, {{{materialKind, 112}, none, none}}, 1, &fillWhole<GODie>, &applyDie},
    {76, {{{materialKind, 168}, none, none}}, 1, &fillWhole<GOTEC>, &applyCooler},
    {77, {none, none, none}, 0, &fillOwn<GOCRACUnit, CRACUnitRecord>, &applyOwn<GOCRACUnit, CRACUnitRecord>},
    {78, {none, none, none}, 0, &fillOwn<GORack, RackRecord>, &applyOwn<GORack, RackRecord>},
};

const KindRow* kindRowOf(std::uint32_t code) {
    for (const KindRow& row : kindRows)
        if (static_cast<std::uint32_t>(row.code) == code) return &row;
    return nullptr;
}

// The types whose kind records the project carries at all.
bool hasKindRecord(int type) {
    return type == 18 || type == 50 || type == 70 || (type >= 20 && type <= 49) || (type >= 75 && type <= 78);
}

} // namespace

bool Project::fillKindRecordChecked(KindRecordBlock& block, PRJTransfObj* object) {
    block.setTypeCode(0);
    if (!object) return true;
    const int type = object->getObjectType();
    if (!hasKindRecord(type)) {
        statusCode_ = notServed;
        return false;
    }
    block.setTypeCode(static_cast<std::uint32_t>(type));
    const KindRow* row = kindRowOf(static_cast<std::uint32_t>(type));
    if (!row || !row->fill(*object, block.record())) {
        block.record().clear();
        statusCode_ = notServed;
        return false;
    }
    return true;
}

KindRecordBlock& Project::fillKindRecordBlock(KindRecordBlock& block, PRJTransfObj* object) {
    fillKindRecordChecked(block, object);
    return block;
}

bool Project::getKindRecord(const ReferenceIdentity& identity, KindRecordBlock& block) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    if (!object) {
        block.setTypeCode(0);
        statusCode_ = notFound;
        return false;
    }
    return fillKindRecordChecked(block, object);
}

// The flags are raised first, as the host expects of every apply; then the
// row the block's type names applies the record, provided the object is of
// that row's class (a block of another kind is refused, nothing changed).
bool Project::applyKindRecordBody(PRJTransfObj& object, const KindRecordBlock& block) {
    const KindRow* row = kindRowOf(block.getTypeCode());
    if (!row) {
        statusCode_ = notServed;
        return false;
    }
    const KindRecord& record = block.record();
    Attributes attributes{nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < row->attributeCount; ++i)
        attributes[i] = attributeLists_->findBySerial(row->attributes[i].kind,
                                                      identitybytes::read(record.data() + row->attributes[i].offset)
                                                          .serial);
    const int result = row->apply(object, record, attributes);
    if (result < 0) {
        statusCode_ = notFound;
        return false;
    }
    if (row->code != pcbType) return true;
    if (object.isDeactivated() != 1) lowerLevelWord(1);
    PRJThermalP* thermal = record.getInt32(pcbDefaultThermalOffset) != 0 ? getDefaultConductingAttribute()
                                                                          : getDefaultNonConductingAttribute();
    if (thermal) attachAttribute(&object, thermal, thermalKind, 0, 0);
    return result != 0;
}

bool Project::applyKindRecord(PRJTransfObj* object, const KindRecordBlock& block) {
    setChangeFlagA(1);
    editFlag_ = 1;
    if (!object) {
        statusCode_ = notFound;
        return false;
    }
    return applyKindRecordBody(*object, block);
}

bool Project::setKindRecord(const ReferenceIdentity& identity, const KindRecordBlock& block) {
    auto* object = dynamic_cast<PRJTransfObj*>(findBySerial(identity.serial));
    if (!object) {
        statusCode_ = notFound;
        return false;
    }
    if (object->getObjectType() != monitorPointType) lowerLevelWord(0);
    if (changeObserver_) changeObserver_->objectChanging(object);
    if (hasKindRecord(object->getObjectType())) {
        setChangeFlagA(1);
        editFlag_ = 1;
        const bool result = applyKindRecordBody(*object, block);
        // The host pairs every changing call with a changed one, refusal or not.
        if (changeObserver_) changeObserver_->objectChanged(object);
        return result;
    }
    if (auto* pipe = dynamic_cast<PRJHeatPipe*>(object)) {
        PRJHeatPipeRecord own;
        std::memcpy(own.data(), block.record().data(), PRJHeatPipeRecord::size);
        pipe->setFromRecord(own);
        if (changeObserver_) changeObserver_->objectChanged(object);
        return true;
    }
    statusCode_ = notFound;
    return false;
}

bool Project::applyComponentRecord(GOComponent* component, const KindRecord& record) {
    if (!component) return false;
    editFlag_ = 1;
    PRJProperty* material =
        attributeLists_->findBySerial(materialKind, identitybytes::read(record.data() + 132).serial);
    component->setFromRecord(record, dynamic_cast<PRJMaterialP*>(material));
    return true;
}
