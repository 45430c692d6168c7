/*
 * Keeps a package record and the PRJNetwork built from it in step, and answers the part's size,
 * power, attributes and data check from them. A record enters through a constructor or
 * setFromRecord, which attach the fill material, store the record, call createNetwork and finish
 * with revalidate. The valid flag ties these steps together: checkData finds nothing while it is
 * set, and getLocalBox gives a default box while it is not 1. The node and link methods forward to
 * the network; some build it first when it is absent, the others then do nothing or give an empty
 * answer.
 */
#include "smartparts/GONetwork.h"

#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/ProjectAttributeKinds.h"

#include <cmath>
#include <cstring>

namespace {

// Product-feature bits 1 and 4: the part belongs to the thermal products.
constexpr std::int32_t networkStatus = 5;
using projectattributes::surfaceKind;
// Surface levels run from 0, the whole part, through the faces 1 to 6; this one is refused for
// attachment and bounds the lookup in getAttribute.
constexpr int slopeFace = 7;
const char* const materialKindName = "material";
const char* const fillLevel = "fill";
const char* const surfaceFinishKind = "surfacefinish";

// A target size that counts as zero for a resize.
bool isZeroTarget(double s)
{
    // This is the relative comparison of nearlyEqual with zero as the other operand. Near zero the
    // quotient is about a * 2^24, so sizes up to roughly 2^-46 count as zero; for large sizes it
    // approaches 2. The added 2^-24 keeps an exact zero from dividing 0 by 0.
    const double a = std::fabs(s);
    return a / (a / 2.0 + std::ldexp(1.0, -24)) <= std::ldexp(1.0, -22);
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and lifecycle

void GONetwork::initialiseEmpty()
{
    setStatus(networkStatus);
    attachmentTable().addKind(materialKindName);
}

void GONetwork::revalidate()
{
    // The flag must be cleared first, since checkData returns 0 at once for a part that is already
    // valid.
    setValid(0);
    // An empty list asks checkData for the number of problems only; no codes are stored.
    std::vector<std::uint32_t> none;
    if (checkData(none) == 0)
        setValid(1);
}

GONetwork::GONetwork()
{
    initialiseEmpty();
    revalidate();
}

GONetwork::GONetwork(const qarserial& storedSerial) : GOGenericObject(storedSerial)
{
    initialiseEmpty();
    revalidate();
}

GONetwork::GONetwork(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry)
{
    initialiseEmpty();
    revalidate();
}

// A general model (2 is met in stored records and means the same) starts
// with its first junction.
void GONetwork::initialiseFromRecord(const GONetworkRecord& source, PRJMaterialP* fill)
{
    initialiseEmpty();
    attachFill(fill);
    record = source;
    // The record has to be in place by now, because createNetwork builds from the member and not
    // from the source argument.
    createNetwork();
    if (record.modelType != 0 && network)
        network->setNode(NetworkJunctionPowerPair{1, 0.0f});
    revalidate();
}

GONetwork::GONetwork(const GONetworkRecord& source, PRJMaterialP* fill) { initialiseFromRecord(source, fill); }

GONetwork::GONetwork(const PRJTransfObjRecord& geometry, const GONetworkRecord& source, PRJMaterialP* fill)
    : GOGenericObject(geometry)
{
    initialiseFromRecord(source, fill);
}

GONetwork::GONetwork(const PRJTransfObjRecord& geometry, const KindRecord& source, PRJMaterialP* fill)
    : GONetwork(geometry, GONetworkRecord::read(source.data()), fill)
{
}

GONetwork::GONetwork(const GONetwork& other)
    : GOGenericObject(other), qardata::StringNodeProviderInterface(other), record(other.record)
{
    initialiseEmpty();
    if (other.network)
        network.reset(static_cast<PRJNetwork*>(other.network->clone()));
    // Rebuilds the cloned network from this part's own identity and record; the clone serves as
    // the old network whose nodes and links are carried over.
    createNetwork();
    revalidate();
    setExpanded(0);
}

GONetwork& GONetwork::operator=(const GONetwork& other)
{
    // Assigning a part to itself skips the copying but still runs the check below.
    if (this != &other) {
        std::memcpy(junctionPosition, other.junctionPosition, sizeof junctionPosition);
        record = other.record;
        network.reset(other.network ? static_cast<PRJNetwork*>(other.network->clone()) : nullptr);
        createNetwork();
        releaseSharedAttributes();
        // The attachments, the fill material among them, come with the base.
        GOGenericObject::operator=(other);
        setExpanded(0);
    }
    revalidate();
    return *this;
}

GONetwork::~GONetwork()
{
    // The built network assembly is the part's own even while expanded.
    GONetwork::clearPrimitives();
    // clearPrimitives has to run before the members are destroyed: builtAttributes is declared
    // after builtNetwork, so by itself it would be destroyed first, while the built objects still
    // refer to those attributes.
    network.reset();
    pendingRow.reset();
    releaseSharedAttributes();
}

void GONetwork::releaseSharedAttributes()
{
    sharedMaterial.reset();
    for (std::shared_ptr<PRJSurfaceP>& finish : sideSurfaceFinish)
        finish.reset();
    sharedRadiation.reset();
}

PRJTransfObj* GONetwork::clone() const
{
    auto* copy = new GONetwork(*this);
    // getPowerValue counts each serial once, so a clone that kept the serial of its original would
    // drop out of a project total. The caller owns the clone.
    copy->renewSerial();
    return copy;
}

void GONetwork::attachFill(PRJMaterialP* fill)
{
    // A null fill removes the present one, so applying a record without a fill material does not
    // leave the old material attached.
    if (fill)
        attachmentTable().attach(fill, materialKindName, fillLevel);
    else
        attachmentTable().detach(materialKindName, fillLevel);
}

PRJMaterialP* GONetwork::getFillMaterial() const
{
    // Null both when nothing is attached at the fill level and when the attachment is not a
    // material.
    return dynamic_cast<PRJMaterialP*>(attachmentTable().find(materialKindName, fillLevel));
}

// ---------------------------------------------------------------------------
// Record

int GONetwork::createNetwork()
{
    PRJTransfObjRecord geometry;
    ReferenceIdentity identity;
    getIdentity(identity);
    identitybytes::write(geometry.data() + PRJTransfObjRecord::Identity, identity);
    geometry.setInt32(PRJTransfObjRecord::ObjectType, PRJNetwork::typeCode);
    // The extents come from getLocalBox, so they follow the record and also the valid flag as it
    // stands at this call.
    const CGVector size = getLocalBox().getSize();
    const double extents[3] = {size.x, size.y, size.z};
    for (int i = 0; i < 3; ++i) {
        geometry.setDouble(PRJTransfObjRecord::Size + 8 * i, extents[i]);
        // A step of 32 bytes is four doubles, the distance between diagonal elements of a 3 by 3
        // matrix.
        geometry.setDouble(PRJTransfObjRecord::Matrix + 32 * i, extents[i]);
    }
    geometry.setDouble(PRJTransfObjRecord::Scale, 1.0);
    // The old network is passed in as the source of nodes and links, so it must stay alive until
    // the new one is complete; only then does the move replace it.
    std::unique_ptr<PRJNetwork> made(new PRJNetwork(geometry, record, network.get()));
    network = std::move(made);
    // The shown junction is one of the nodes: at least the first, at most
    // the last; a negative index compares as a large unsigned one.
    const std::uint64_t count = network->getNodeCount();
    // With 3 nodes, a stored 0 becomes 1, 5 becomes 3 and -1 becomes 3. With no nodes the result
    // is 0.
    std::uint64_t shown = static_cast<std::uint32_t>(std::max<std::int32_t>(1, record.displayedJunction));
    if (record.displayedJunction < 0)
        shown = count;
    if (shown > count)
        shown = count;
    record.displayedJunction = static_cast<std::int32_t>(shown);
    return 1;
}

void GONetwork::ensureNetwork()
{
    if (!network)
        createNetwork();
}

void GONetwork::getRecord(GONetworkRecord& out) const
{
    // Starts from the stored record and then overwrites what is held elsewhere: identity, fill
    // material and first junction power. The member itself stays unchanged, including a model type
    // of 2.
    out = record;
    getIdentity(out.identity);
    if (const PRJMaterialP* fill = getFillMaterial())
        fill->getIdentity(out.fillMaterial);
    else
        out.fillMaterial = ReferenceIdentity();
    out.junctionPower = 0.0f;
    if (network && network->getNodeCount() > 0)
        out.junctionPower = network->getNodes().front().power;
    if (out.modelType == 2)
        out.modelType = 1;
}

KindRecord& GONetwork::getRecord(KindRecord& out) const
{
    GONetworkRecord r;
    getRecord(r);
    // The package record fills only the front of the kind record, so the rest is cleared to keep
    // old contents out.
    out.clear();
    r.write(out.data());
    return out;
}

bool GONetwork::setFromRecord(const GONetworkRecord& source, PRJMaterialP* fill)
{
    // The fill is attached before the check, which looks at its conductivity type. A record that
    // fails the check is still kept, with the part left not valid; nothing is rolled back as it is
    // in applySize.
    attachFill(fill);
    record = source;
    createNetwork();
    setExpanded(0);
    revalidate();
    return isValid() == 1;
}

bool GONetwork::setFromRecord(const KindRecord& source, PRJMaterialP* fill)
{
    return setFromRecord(GONetworkRecord::read(source.data()), fill);
}

std::uint64_t GONetwork::getNodeCount() const { return network ? network->getNodeCount() : 0; }

std::uint64_t GONetwork::getLinkCount() const { return network ? network->getLinkCount() : 0; }

std::uint32_t GONetwork::nearlyEqual(float a, float b)
{
    // The difference is divided by the mean magnitude. For 1 and 1 + 2^-22 the quotient is just
    // under 2^-22, so they are equal; for 1 and 1 + 3 * 2^-23 it is about 1.5 * 2^-22, so they are
    // not.
    const double x = a;
    const double y = b;
    double d = (std::fabs(x) + std::fabs(y)) / 2.0;
    // Keeps two zeros from giving 0 / 0, which would compare as unequal.
    if (x == 0.0 || y == 0.0)
        d += std::ldexp(1.0, -24);
    return std::fabs(x - y) / d <= std::ldexp(1.0, -22) ? 1u : 0u;
}

// ---------------------------------------------------------------------------
// Network accessors

std::uint64_t GONetwork::getNodeId(std::uint32_t code, std::int32_t junction)
{
    ensureNetwork();
    return PRJNetwork::effectiveId(network->getMergedNodeId(code), junction);
}

void GONetwork::setDisplayedJunction(std::int32_t index)
{
    // Follows the clamping of createNetwork: 0 means the first junction, and a negative index
    // turns into a large unsigned value that is cut to the last. Without nodes the result is 0.
    std::uint64_t shown = static_cast<std::uint32_t>(index == 0 ? 1 : index);
    const std::uint64_t count = getNodeCount();
    if (shown > count)
        shown = count;
    record.displayedJunction = static_cast<std::int32_t>(shown);
}

void GONetwork::setJunctionNodePower(std::int32_t junction, float power)
{
    ensureNetwork();
    // With no node yet, the call falls through and setNode receives the junction. Once a node
    // exists, a power for any other junction number is ignored.
    if (record.modelType == 0 && network->getNodeCount() > 0) {
        // The two-resistor model has one junction: only its power changes.
        NetworkJunctionPowerPair first;
        network->getNodeAt(first, 0);
        if (first.junction == junction)
            network->setNode(NetworkJunctionPowerPair{junction, power});
        return;
    }
    network->setNode(NetworkJunctionPowerPair{junction, power});
}

void GONetwork::removeNodeAt(std::uint64_t index)
{
    if (network)
        network->removeNodeAt(index);
}

void GONetwork::removeNodes(const NetworkJunctionPowerPair& entry)
{
    if (network)
        network->removeNode(entry);
}

NetworkJunctionPowerPair& GONetwork::getNodeAt(NetworkJunctionPowerPair& out, std::uint64_t index) const
{
    // Reset first, so that the caller gets a default entry and not its old contents when there is
    // no network.
    out = NetworkJunctionPowerPair{};
    if (network)
        network->getNodeAt(out, index);
    return out;
}

float GONetwork::getTotalPower() const { return network ? network->getTotalPower() : 0.0f; }

void GONetwork::scalePower(double factor)
{
    ensureNetwork();
    network->scalePowers(factor);
}

void GONetwork::addLink(const NetworkLinkSpec& link)
{
    ensureNetwork();
    network->addLink(link);
}

void GONetwork::removeLinkAt(std::uint64_t index)
{
    if (network)
        network->removeLinkAt(index);
}

void GONetwork::removeMatchingLinks(const NetworkLinkSpec& link)
{
    if (network)
        network->removeLink(link);
}

NetworkLinkSpec& GONetwork::getLinkAt(NetworkLinkSpec& out, std::uint64_t index) const
{
    out = NetworkLinkSpec{};
    if (network)
        network->getLinkAt(out, index);
    return out;
}

void GONetwork::copyNodePowers(const GONetwork& other)
{
    if (network && other.network)
        network->copyPowersFrom(*other.network);
}

bool GONetwork::isGeneralPeripheral() const { return record.modelType != 0 && record.packageType == 1; }

// ---------------------------------------------------------------------------
// The object's operations

void GONetwork::accept(QARVisitor& visitor) { visitor.visit(this); }

// The slope level is excluded here and in getAttribute, so both must change together.
bool GONetwork::acceptsAttachmentKind(int kind, int level) const { return kind == surfaceKind && level != slopeFace; }

PRJProperty* GONetwork::getAttribute(int kind, int level) const
{
    if (kind != surfaceKind)
        return GOGenericObject::getAttribute(kind, level);
    // The six faces and the part as a whole; a network part has no slope.
    if (level < 0 || level >= slopeFace)
        return nullptr;
    // A face without a finish of its own takes that of the whole part: level 3 is looked up first,
    // then level 0. A request for level 0 has no further fallback and may give null.
    Interface::IEntity* finish = attachmentTable().find(surfaceFinishKind, faceLevelName(static_cast<std::uint32_t>(level)));
    if (!finish && level != 0)
        finish = attachmentTable().find(surfaceFinishKind, faceLevelName(0));
    return dynamic_cast<PRJProperty*>(finish);
}

void GONetwork::leadAllowance(float& dx, float& dy) const
{
    dx = 0.0f;
    dy = 0.0f;
    // Only general models with package type 1 have leads that reach beyond the body; for the rest
    // both allowances stay 0.
    if (record.modelType == 0 || record.packageType != 1)
        return;
    // Styles 0 and 1 add leads at both ends of X and Y, 2 and 3 at both ends of Y, and 4 and 5 at
    // one end of Y. With a yoExtent of 0.5, dy is 1.0 for style 2 and 0.5 for style 4.
    switch (record.leadsInterconnect) {
    case 0:
    case 1:
        dx = 2.0f * record.xoExtent;
        dy = 2.0f * record.yoExtent;
        break;
    case 2:
    case 3:
        dy = 2.0f * record.yoExtent;
        break;
    case 4:
    case 5:
        dy = record.yoExtent;
        break;
    default:
        break;
    }
}

float GONetwork::bodyThickness() const
{
    // The two models keep their thicknesses in separate fields, so the model type decides which
    // ones make up the height.
    if (record.modelType == 0)
        return record.twoRBottomThickness + record.twoRTopThickness;
    return record.bottomLayerThicknessZ0 + record.middleLayerThicknessZ0 + record.topLayerThicknessZ0;
}

QARDoubleBox GONetwork::getLocalBox() const
{
    // Callers that need real extents must have a valid part; otherwise they get a default box.
    if (isValid() != 1)
        return QARDoubleBox();
    float dx = 0.0f;
    float dy = 0.0f;
    leadAllowance(dx, dy);
    const float x = record.bodyLengthX0 + dx;
    const float y = record.bodyWidthY0 + dy;
    return QARDoubleBox(0.0, x, 0.0, y, 0.0, bodyThickness());
}

void GONetwork::applySize(const CGVector& extents)
{
    // Signs are dropped further down, so a negative target sizes the part like its positive value.
    // A target of zero along any axis leaves the whole part as it was.
    const double targets[3] = {extents.x, extents.y, extents.z};
    for (double s : targets)
        if (isZeroTarget(s))
            return;
    const GONetworkRecord kept = record;
    float dx = 0.0f;
    float dy = 0.0f;
    leadAllowance(dx, dy);
    const float oldX = record.bodyLengthX0;
    const float oldY = record.bodyWidthY0;
    const float oldZ = bodyThickness();
    // The target includes the leads, whose extents are not scaled, so the allowance comes off
    // first. A body of 10 with xoExtent 1 at both ends measures 12; a target of 22 gives a body of
    // 20, a factor of 2, and a core of 6 becomes 12. A target of 2.5 would leave a body of 0.5,
    // shorter than the lead extent, and the check refuses it.
    record.bodyLengthX0 = static_cast<float>(std::fabs(targets[0]) - dx);
    record.bodyWidthY0 = static_cast<float>(std::fabs(targets[1]) - dy);
    const double fx = static_cast<double>(record.bodyLengthX0) / oldX;
    const double fy = static_cast<double>(record.bodyWidthY0) / oldY;
    const double fz = std::fabs(targets[2]) / oldZ;
    auto scale = [](float& value, double factor) { value = static_cast<float>(value * factor); };
    // The thicknesses of both models are scaled, whichever one is in use, so the unused set keeps
    // its proportion to the body.
    for (float* t : {&record.twoRTopThickness, &record.bottomLayerThicknessZ0, &record.middleLayerThicknessZ0,
                     &record.topLayerThicknessZ0, &record.twoRBottomThickness})
        scale(*t, fz);
    scale(record.topCoreLengthX0, fx);
    scale(record.bottomCoreLengthX0, fx);
    scale(record.topCoreWidthY0, fy);
    scale(record.bottomCoreWidthY0, fy);
    // A package of zero extent scales by an infinite factor into sizes that
    // are not numbers, which no comparison of the check would catch: such a
    // resize is refused like one the check refuses.
    bool finite = true;
    for (float v : {record.bodyLengthX0, record.bodyWidthY0, record.twoRTopThickness, record.bottomLayerThicknessZ0,
                    record.middleLayerThicknessZ0, record.topLayerThicknessZ0, record.twoRBottomThickness,
                    record.topCoreLengthX0, record.bottomCoreLengthX0, record.topCoreWidthY0,
                    record.bottomCoreWidthY0})
        finite = finite && std::isfinite(v);
    // Cleared so that checkData really examines the new sizes. For a two-resistor model it finds
    // nothing anyway, which leaves the finite test as the only ground for refusal.
    setValid(0);
    std::vector<std::uint32_t> none;
    if (finite && checkData(none) == 0) {
        setValid(1);
        setExpanded(0);
        return;
    }
    // Undone by restoring the kept values: undoing by inverse factors would
    // not give them back exactly.
    record = kept;
    revalidate();
}

bool GONetwork::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo)
{
    const qarserial key = serial();
    // A part already in the memo answers false and leaves power untouched, so the caller must not
    // add it again.
    if (memo.count(key) != 0)
        return false;
    power = static_cast<double>(getTotalPower());
    memo[key] = std::make_pair(power, true);
    return true;
}

void GONetwork::clearPrimitives()
{
    // The network's objects hold its attributes through their attachments:
    // the objects go first.
    builtNetwork.reset();
    builtAttributes.clear();
    // Points into the built network destroyed above and owns nothing, so it must not outlive it.
    networkAssembly = nullptr;
    converted = 0;
    GOGenericObject::clearPrimitives();
}

void GONetwork::visitJunctionNodes(QARVisitor& visitor)
{
    if (!network)
        return;
    for (const NetworkJunctionPower& node : network->getNodes())
        visitor.visit(this, static_cast<std::uint32_t>(node.junction), node.power);
}

// ---------------------------------------------------------------------------
// Data check

int GONetwork::checkData(std::vector<std::uint32_t>& problems)
{
    // Already valid parts are not examined again, so a caller that has changed the record must
    // clear the flag first. Two-resistor models have no rules here, not even for the fill.
    if (isValid() == 1 || record.modelType == 0)
        return 0;
    int count = 0;
    auto raise = [&](std::uint32_t code) {
        ++count;
        // Codes are stored only when the caller passes a list that is not empty, and they start at
        // index 1; entry 0 is left alone. With a list of one entry, problems 1 and 11 end up at
        // indices 1 and 2, and the list grows to three entries.
        if (!problems.empty()) {
            if (problems.size() <= static_cast<std::size_t>(count))
                problems.resize(static_cast<std::size_t>(count) + 1, 0);
            problems[static_cast<std::size_t>(count)] = code;
        }
    };
    const GONetworkRecord& r = record;
    // The bottom core may be as large as the body, while the top core must be smaller in both
    // directions. The top core is tested only when the bottom one passes, so at most one of the
    // two codes is raised.
    if (r.bottomCoreLengthX0 > r.bodyLengthX0 || r.bottomCoreWidthY0 > r.bodyWidthY0)
        raise(1);
    else if (r.topCoreLengthX0 >= r.bodyLengthX0 || r.topCoreWidthY0 >= r.bodyWidthY0)
        raise(2);
    // Each branch stops at its first problem, so one call reports at most one package code.
    // Together with the core and fill tests, the count never exceeds 3.
    if (r.packageType != 1) {
        const float area = r.bodyLengthX0 * r.bodyWidthY0;
        if (r.standoffAreaInnerBallsPins >= area)
            raise(8);
        else if (r.standoffAreaOuterBallsPins >= area)
            raise(9);
    } else if (r.topStyle == 1 && r.leadsInterconnect == 1) {
        raise(3);
    } else if (r.topStyle == 1 && r.leadsInterconnect == 3) {
        raise(4);
    } else if (r.standoffThickness > r.bottomLayerThicknessZ0 + r.middleLayerThicknessZ0) {
        // Lead packages only: the standoff may reach up to the top of the middle layer but not
        // beyond it.
        raise(5);
    } else if (r.xoExtent > r.bodyLengthX0) {
        raise(6);
    } else if (r.yoExtent > r.bodyWidthY0) {
        raise(7);
    }
    // A missing fill is no problem; one that is present must have conductivity type 0.
    if (const PRJMaterialP* fill = getFillMaterial())
        if (fill->getConductivityType() != 0)
            raise(11);
    return count;
}
