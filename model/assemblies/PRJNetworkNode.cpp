/*
 * Implements a node of a thermal network: an assembly that can carry a thermal attribute, an
 * optional capacitance and links to other nodes. While the node is a child of its network
 * assembly, its sheet reads and edits links through that assembly. Outside it, the node owns its
 * links itself as pending links, to be handed back or destroyed with it. networkAssembly remembers
 * the last assembly given and can differ from the parent, so the sheet code goes through
 * memberAssembly before it touches links.
 */
#include "model/assemblies/PRJNetworkNode.h"

#include "datasets/network/NetworkLink.h"
#include "datasets/network/NetworkNodeDataSet.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/SheetHiding.h"
#include "model/attributes/PRJProperty.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/ObjectAttachments.h"
#include "core/NearlyEqual.h"

#include <cstring>

namespace {

constexpr const char* thermalKind = "thermal";
constexpr ObjectAttachments::Row nodeRows[] = {{PRJNetworkNode::thermalCode, thermalKind}};

// The view is built afresh for each call over the node's own attachments, so it holds no state
// that could go stale. The constructors declare its kinds once.
ObjectAttachments rowsOf(const PRJNetworkNode& node) { return ObjectAttachments(node, nodeRows); }

} // namespace

PRJNetworkNode::PRJNetworkNode() { declareKinds(); }

PRJNetworkNode::PRJNetworkNode(const ReferenceIdentity& identity) : PRJAssembly(identity) { declareKinds(); }

PRJNetworkNode::PRJNetworkNode(const PRJTransfObjRecord& record) : PRJAssembly(record) { declareKinds(); }

// Pending links are not copied, since their owner is the source node. The assembly pointer does
// come along, although the copy is not yet a child of that assembly.
PRJNetworkNode::PRJNetworkNode(const PRJNetworkNode& other)
    : PRJAssembly(other), capacitanceFlag(other.capacitanceFlag), capacitance(other.capacitance),
      networkAssembly(other.networkAssembly), nodeNumber(other.nodeNumber)
{
    declareKinds();
}

PRJNetworkNode& PRJNetworkNode::operator=(const PRJNetworkNode& other)
{
    // Equal serials make the assignment do nothing, which covers self-assignment but also a copy
    // that still shares its source's serial. Otherwise the capacitance and assembly pointer are
    // taken over, while the node number and pending links stay as they were.
    if (!hasDifferentSerial(other))
        return *this;
    PRJAssembly::operator=(other);
    copyNetworkData(other);
    return *this;
}

PRJNetworkNode::~PRJNetworkNode() { clearPendingLinks(); }

void PRJNetworkNode::declareKinds() { rowsOf(*this).declareKinds(); }

void PRJNetworkNode::accept(QARVisitor& visitor)
{
    // An early return skips the base class's accept as well as the node's own visit, so nothing
    // below an unavailable node is reached from here.
    if (!hasProductFeatures(static_cast<std::uint32_t>(getStatus())) && !visitor.visitsUnavailableObjects())
        return;
    visitor.visit(this);
    PRJAssembly::accept(visitor);
}

PRJTransfObj* PRJNetworkNode::clone() const
{
    auto* copy = new PRJNetworkNode(*this);
    copy->renewSerial();
    return copy;
}

// ---------------------------------------------------------------------------
// Children and attributes

bool PRJNetworkNode::addChild(PRJTransfObj* child)
{
    if (!child || !acceptsChildType(child->getObjectType()))
        return false;
    return PRJAssembly::addChild(child);
}

// The type is checked before the base class is called, as in addChild, so neither way of adding
// can bring in a child the node does not accept. A null child is refused first because its type is
// asked for.
bool PRJNetworkNode::insertChildAt(int position, PRJTransfObj* child)
{
    if (!child || !acceptsChildType(child->getObjectType()))
        return false;
    return PRJAssembly::insertChildAt(position, child);
}

// The second argument, the face, is ignored here and in the three methods that follow: a node has
// attributes for the whole object, so face 0 and face 5 give the same result.
bool PRJNetworkNode::attachAttribute(PRJProperty* attribute, int) { return rowsOf(*this).attach(attribute); }

bool PRJNetworkNode::detachAttribute(int code, int) { return rowsOf(*this).detach(code); }

PRJProperty* PRJNetworkNode::getAttribute(int code, int) const { return rowsOf(*this).get(code); }

int PRJNetworkNode::getAttributeState(int code, int) const { return rowsOf(*this).origin(code); }

void PRJNetworkNode::attachThermal(PRJProperty* attribute)
{
    // Detaching first makes this a replacement, and a null attribute simply leaves the node
    // without a thermal one.
    attachmentTable().detach(thermalKind, "object");
    if (attribute)
        attachmentTable().attach(attribute, thermalKind, "object");
}

void PRJNetworkNode::detachThermal() { attachmentTable().detach(thermalKind, "object"); }

PRJProperty* PRJNetworkNode::getThermal() const { return rowsOf(*this).get(thermalCode); }

int PRJNetworkNode::getThermalOrigin() const { return rowsOf(*this).origin(thermalCode); }

QARDoubleBox PRJNetworkNode::getHaloBox() const
{
    QARDoubleBox box = PRJTransfObj::getHaloBox();
    // A box without volume is marked invalid unless it is collapsed: extents of 2, 3 and 0
    // multiply to 0, so valid becomes 0.
    if (box.collapsed == 0 && nearlyEqual(box.volume(), 0.0))
        box.valid = 0;
    return box;
}

bool PRJNetworkNode::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo)
{
    return PRJTransfObj::getPowerValue(power, memo);
}

bool PRJNetworkNode::getAttachedValue(double& value) const { return PRJTransfObj::getAttachedValue(value); }

// ---------------------------------------------------------------------------
// Capacitance and assembly

std::uint32_t PRJNetworkNode::setCapacitance(const double& value)
{
    capacitanceFlag = 1;
    capacitance = value;
    return 1;
}

// Just the flag is dropped; the number stays in place, so switching the flag on again on the sheet
// brings it back. The result is the flag as it was, which tells the caller whether anything
// changed.
std::uint32_t PRJNetworkNode::clearCapacitance()
{
    const std::uint32_t had = capacitanceFlag;
    capacitanceFlag = 0;
    return had;
}

std::uint32_t PRJNetworkNode::copyNetworkData(const PRJNetworkNode& other)
{
    capacitanceFlag = other.capacitanceFlag;
    capacitance = other.capacitance;
    networkAssembly = other.networkAssembly;
    return capacitanceFlag;
}

void PRJNetworkNode::setNetworkAssembly(PRJNetworkAssembly* assembly)
{
    // Null is ignored, so a node cannot be made to forget its last assembly this way;
    // memberAssembly compares with the parent for that reason.
    if (assembly)
        networkAssembly = assembly;
}

// A node that has had no assembly may join whichever is given. Otherwise serial and name must both
// match, so a different object with the same identity is accepted, while one with the same serial
// and another name is not.
bool PRJNetworkNode::canJoin(const PRJNetworkAssembly* assembly) const
{
    if (!assembly)
        return false;
    if (!networkAssembly)
        return true;
    ReferenceIdentity theirs;
    assembly->getIdentity(theirs);
    qarserial mine;
    networkAssembly->getSerial(mine);
    return mine == theirs.serial && std::strncmp(networkAssembly->getName(), theirs.name, sizeof theirs.name) == 0;
}

// ---------------------------------------------------------------------------
// Pending links

void PRJNetworkNode::addPendingLink(const PRJEntity* from, const PRJEntity* to, double value)
{
    if (from && to)
        pendingLinks.push_back(std::make_unique<qardata::NetworkLink>(from, to, value));
}

bool PRJNetworkNode::getPendingLink(std::int32_t position, qardata::NetworkLink*& link) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= pendingLinks.size())
        return false;
    qardata::NetworkLink* entry = pendingLinks[static_cast<std::size_t>(position)].get();
    if (!entry)
        return false;
    // The output is written on success alone, and the node keeps ownership of the link it hands
    // out.
    link = entry;
    return true;
}

bool PRJNetworkNode::removePendingLink(qardata::NetworkLink* link)
{
    for (auto it = pendingLinks.begin(); it != pendingLinks.end(); ++it)
        if (it->get() == link) {
            // Release must precede erase, which would otherwise destroy the link. After a true
            // result the caller owns it; after false nothing has changed.
            it->release();
            pendingLinks.erase(it);
            return true;
        }
    return false;
}

void PRJNetworkNode::clearPendingLinks()
{
    while (!pendingLinks.empty())
        pendingLinks.pop_back();
}

void PRJNetworkNode::adoptPendingLink(std::unique_ptr<qardata::NetworkLink> link)
{
    if (link)
        pendingLinks.push_back(std::move(link));
}

// ---------------------------------------------------------------------------
// Sheet

void PRJNetworkNode::hideLocationProperties(qardata::LocationDataSet* sheet) const
{
    if (!sheet)
        return;
    using namespace sheethiding;
    hide(*sheet, Size | Position | LocalizeGrid | Collapse | DeActivate,
         Surface | SurfaceExchange | GridConstraint | Radiation | Material);
}

PRJNetworkAssembly* PRJNetworkNode::memberAssembly() const
{
    // Links are shown and edited only through the assembly that holds the
    // node: a node taken out carries its links itself, and the assembly it
    // last belonged to may be gone.
    return networkAssembly && getParent() == networkAssembly ? networkAssembly : nullptr;
}

// Builds one row per link that touches this node, whichever end it is. For node A with links A to
// B at 5 and C to A at 2, the rows are B 5 and C 2, and a link from B to C is passed over.
void PRJNetworkNode::fillNodeResistances(qardata::NetworkNodeDataSet& sheet) const
{
    sheet.resistances.clear();
    PRJNetworkAssembly* assembly = memberAssembly();
    if (!assembly)
        return;
    const std::vector<qardata::NetworkLink*> links = assembly->getLinks();
    if (links.empty())
        return;
    qardata::NetworkNodeMap map;
    assembly->buildNodeMap(map);
    qarserial mine;
    getSerial(mine);
    AttributeNotifierInterface* notifier = sheet.getAttachments().getAttributeNotifier();
    for (const qardata::NetworkLink* link : links) {
        if (!link)
            continue;
        const ReferenceIdentity* other = nullptr;
        if (link->fromIdentity().serial == mine)
            other = &link->toIdentity();
        else if (link->toIdentity().serial == mine)
            other = &link->fromIdentity();
        else
            continue;
        // The map is searched with the reversed serial, whereas the ends above are compared in the
        // form getSerial gives. An other end that is not a child of the assembly yields no row.
        auto found = map.find(other->serial.reversed());
        if (found != map.end())
            sheet.resistances.addResistance(notifier, found->second, link->getValue());
    }
}

// Each row that names a node sets the link from this node to it, updating one that already exists.
// Links with no matching row are left alone, so leaving a row out does not remove its link.
void PRJNetworkNode::applyNodeResistances(const std::vector<std::unique_ptr<qardata::NodeResistance>>& rows)
{
    PRJNetworkAssembly* assembly = memberAssembly();
    if (!assembly)
        return;
    for (const auto& row : rows)
        if (row && row->getNode())
            assembly->addLink(this, row->getNode(), row->getValue(), false, 0, 0);
}

void PRJNetworkNode::getData(qardata::DataSet* dataSet)
{
    if (auto* sheet = dynamic_cast<qardata::NetworkNodeDataSet*>(dataSet)) {
        hideLocationProperties(sheet);
        sheet->capacitance.initialise(capacitance);
        sheet->hasCapacitance.initialise(capacitanceFlag != 0);
        fillNodeResistances(*sheet);
    } else {
        hideLocationProperties(dynamic_cast<qardata::LocationDataSet*>(dataSet));
    }
    // The node is filled as a placed object, not as an assembly.
    PRJTransfObj::getData(dataSet);
}

void PRJNetworkNode::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<qardata::NetworkNodeDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::NetworkNodeDataSet*>(oldSet);
    if (next && old) {
        double value = 0.0;
        if (next->capacitance.getModifiedValue(value)) {
            old->capacitance.setModifiedValue(capacitance);
            // The member is written directly because setCapacitance would also raise the flag.
            // Number and flag are separate edits here: a new number on a node without capacitance
            // leaves the flag at 0.
            capacitance = value;
        }
        bool on = false;
        if (next->hasCapacitance.getModifiedValue(on)) {
            old->hasCapacitance.setModifiedValue(capacitanceFlag != 0);
            capacitanceFlag = on ? 1 : 0;
        }
        const std::vector<std::unique_ptr<qardata::NodeResistance>>* rows = nullptr;
        if (next->resistances.getResistances(rows) && rows)
            applyNodeResistances(*rows);
    }
    // The name is copied before the base class applies its edits, because the links identify their
    // ends by name as well as serial. After a change from N1 to N2, the assembly needs both the
    // node and N1 to find the ends to rename.
    const std::string before = getName();
    PRJTransfObj::setData(newSet, oldSet, record);
    if (before != getName())
        if (PRJNetworkAssembly* assembly = memberAssembly())
            assembly->renameNodeInLinks(this, before);
}
