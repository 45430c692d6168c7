/*
 * Owns the two assembly trees of a project and manages the solution domains, which are children of
 * the system assembly. Domains are looked up by the bits of their status word and made on demand,
 * so getDomain may change the tree while findDomain does not. Replacing an assembly carries its
 * children over to the new one. Tree change counts are compared with stored marks to tell whether
 * either tree has changed since markTrees.
 */
#include "model/project/PRJGeometricModel.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/SearchCriteria.h"

namespace {
constexpr int domainType = 10;
constexpr int regionType = 17;
constexpr int fluidKind = 1;
}  // namespace

PRJGeometricModel::PRJGeometricModel() = default;

PRJGeometricModel::PRJGeometricModel(std::uint32_t flags) {
    if (flags != standardModel) return;
    system_ = std::make_unique<PRJAssembly>();
    system_->setName("System");
    root_ = std::make_unique<PRJAssembly>();
    root_->setName("Root Assembly");
    // Comes after system_ is set, because the domain is added to that assembly and nothing is made
    // without it.
    getDomain(0);
}

PRJGeometricModel::~PRJGeometricModel() {
    // The explicit resets fix the order; left to the members, root_ would go first, as it is
    // declared last.
    system_.reset();
    root_.reset();
}

void PRJGeometricModel::accept(QARVisitor& visitor) {
    visitor.visit(this);
    // Mode 3 skips both trees, but endVisit still follows, so visit and endVisit stay paired.
    if (visitor.getTraversalMode() != 3) {
        if (system_) system_->accept(visitor);
        if (root_) root_->accept(visitor);
    }
    visitor.endVisit(this);
}

namespace {

bool matchesMask(const PRJTransfObj* child, std::uint32_t mask) {
    if (child->getObjectType() != domainType) return false;
    const auto status = static_cast<std::uint32_t>(child->getStatus());
    // A non-zero mask needs all its bits in the status: mask 6 matches status 7 but not status 5.
    return mask != 0 ? (status & mask) == mask : hasProductFeatures(status);
}

}  // namespace

// A product without an analysis word still has a domain some analysis
// finds: mask 0 then stands for the thermal one.
std::uint32_t PRJGeometricModel::effectiveMask(std::uint32_t mask) {
    return mask == 0 && getProductFeatureMasks().analysis == 0 ? ProductFeature::Thermal : mask;
}

PRJOverAll* PRJGeometricModel::findDomain(std::uint32_t mask) const {
    if (!system_) return nullptr;
    mask = effectiveMask(mask);
    for (auto it = system_->beginChildren(); it != system_->endChildren(); ++it)
        if (matchesMask(*it, mask))
            if (auto* domain = dynamic_cast<PRJOverAll*>(*it)) return domain;
    return nullptr;
}

PRJOverAll* PRJGeometricModel::getDomain(std::uint32_t mask) {
    if (!system_) return nullptr;
    if (PRJOverAll* found = findDomain(mask)) return found;
    mask = effectiveMask(mask);
    // A mask still 0 here means the product's analysis word is not zero, so that word becomes the
    // new domain's status.
    const std::uint32_t made = mask != 0 ? mask : getProductFeatureMasks().analysis;
    auto domain = std::make_unique<PRJOverAll>(static_cast<int>(made));
    domain->setName("Domain");
    // The tree owns the domain only once addChild accepts it; on refusal the unique_ptr deletes it
    // and the caller gets null.
    if (!system_->addChild(domain.get())) return nullptr;
    return domain.release();
}

void PRJGeometricModel::replaceDomain(PRJTransfObjRecord& record) {
    if (!system_) return;
    auto domain = std::make_unique<PRJOverAll>(record);
    const std::int32_t given = record.getInt32(PRJTransfObjRecord::Status);
    // A record without a status takes the product's analysis word, or the thermal bit when that
    // word is 0 too.
    domain->setStatus(given != 0 ? given : static_cast<std::int32_t>(effectiveMask(getProductFeatureMasks().analysis)));
    identitybytes::write(record.data() + PRJTransfObjRecord::Identity, domain.get());
    record.setInt32(PRJTransfObjRecord::Status, domain->getStatus());
    for (auto it = system_->beginChildren(); it != system_->endChildren(); ++it) {
        // Compares the whole status, unlike findDomain: a new domain with status 2 leaves one with
        // status 6 in place.
        if ((*it)->getObjectType() != domainType || (*it)->getStatus() != domain->getStatus()) continue;
        qarserial serial;
        (*it)->getSerial(serial);
        delete system_->removeChild(serial);
        // The removal changed the child list, so the iterator must not be used again.
        break;
    }
    if (system_->addChild(domain.get())) domain.release();
}

void PRJGeometricModel::replaceAssembly(std::unique_ptr<PRJAssembly>& slot, const PRJTransfObjRecord& record) {
    // Made before the slot is emptied, so an exception while building leaves the present assembly
    // in place.
    auto made = std::make_unique<PRJAssembly>(record);
    std::unique_ptr<PRJAssembly> old = std::move(slot);
    if (old) {
        std::vector<PRJTransfObj*> children;
        // Works on a copy of the child list, since each removeChild alters the list itself.
        old->getChildren(children);
        for (PRJTransfObj* child : children) {
            qarserial serial;
            child->getSerial(serial);
            PRJTransfObj* moved = old->removeChild(serial);
            // A child the new assembly refuses stays with the old one and
            // goes with it, rather than belonging to nothing.
            if (moved && !made->addChild(moved)) old->addChild(moved);
        }
    }
    // The old assembly is deleted when the function returns, after its children have moved.
    slot = std::move(made);
}

void PRJGeometricModel::replaceSystemAssembly(const PRJTransfObjRecord& record) { replaceAssembly(system_, record); }

void PRJGeometricModel::setRootAssembly(const PRJTransfObjRecord& record) { replaceAssembly(root_, record); }

bool PRJGeometricModel::treesChangedSinceMark() const {
    // A missing tree never counts as changed, whatever its mark holds.
    return (root_ && root_->getTreeChangeCount() != rootMark_) ||
           (system_ && system_->getTreeChangeCount() != systemMark_);
}

void PRJGeometricModel::markTrees() {
    rootMark_ = root_ ? root_->getTreeChangeCount() : 0;
    systemMark_ = system_ ? system_->getTreeChangeCount() : 0;
}

std::int32_t PRJGeometricModel::hasRegionFluid() const {
    if (!root_) return 0;
    std::deque<PRJTransfObj*> regions;
    // The limit 0 collects all regions, because the first one found may be collapsed or have no
    // fluid.
    collectObjectsOfType(regions, root_.get(), regionType, 0);
    for (const PRJTransfObj* region : regions)
        if (region->getCollapsedTo() == 0 && region->getAttribute(fluidKind, 0)) return 1;
    return 0;
}

