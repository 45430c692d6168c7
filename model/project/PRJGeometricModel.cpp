#include "model/project/PRJGeometricModel.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/QARVisitor.h"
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
    getDomain(1);
}

PRJGeometricModel::~PRJGeometricModel() {
    system_.reset();
    root_.reset();
}

void PRJGeometricModel::accept(QARVisitor& visitor) {
    visitor.visit(this);
    if (visitor.getTraversalMode() != 3) {
        if (system_) system_->accept(visitor);
        if (root_) root_->accept(visitor);
    }
    visitor.endVisit(this);
}

PRJTransfObj* PRJGeometricModel::findDomain(std::int32_t mask) const {
    if (!system_) return nullptr;
    for (auto it = system_->beginChildren(); it != system_->endChildren(); ++it)
        if ((*it)->getObjectType() == domainType && (*it)->getStatus() == mask) return *it;
    return nullptr;
}

PRJTransfObj* PRJGeometricModel::getDomain(std::int32_t mask) {
    if (!system_) return nullptr;
    if (PRJTransfObj* found = findDomain(mask)) return found;
    auto domain = std::make_unique<PRJOverAll>(mask);
    domain->setName("Domain");
    if (!system_->addChild(domain.get())) return nullptr;
    return domain.release();
}

bool PRJGeometricModel::treesChangedSinceMark() const {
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
    collectObjectsOfType(regions, root_.get(), regionType, true);
    for (const PRJTransfObj* region : regions)
        if (region->getCollapsedTo() == 0 && region->getAttribute(fluidKind, 0)) return 1;
    return 0;
}

void PRJGeometricModel::collectObjectsOfType(std::deque<PRJTransfObj*>& out, const PRJComposite* container, int type,
                                             bool recursive) {
    if (!container) return;
    for (auto it = container->beginChildren(); it != container->endChildren(); ++it) {
        PRJTransfObj* child = *it;
        if (child->getObjectType() == type) out.push_back(child);
        if (recursive)
            if (const auto* composite = dynamic_cast<const PRJComposite*>(child))
                collectObjectsOfType(out, composite, type, true);
    }
}

namespace {

// The containers a search by name descends into. Smart parts keep their
// members apart from the child list and are searched through it once they
// have one.
bool isSearchedContainer(int type) { return type == 5 || type == 54 || type == 53 || type == 52 || type == 70; }

}  // namespace

void PRJGeometricModel::findObjects(std::deque<PRJTransfObj*>& out, const PRJComposite* container,
                                    const char* pattern, int typeFilter, bool substring, bool ignoreCase,
                                    const int& localizedGridFilter, const int& collapseFilter) {
    if (!container) return;
    for (auto it = container->beginChildren(); it != container->endChildren(); ++it) {
        PRJTransfObj* child = *it;
        if (matchesSearchCriteria(child, pattern, typeFilter, substring, ignoreCase, localizedGridFilter,
                                  collapseFilter))
            out.push_back(child);
        if (!isSearchedContainer(child->getObjectType())) continue;
        if (const auto* composite = dynamic_cast<const PRJComposite*>(child))
            findObjects(out, composite, pattern, typeFilter, substring, ignoreCase, localizedGridFilter,
                        collapseFilter);
    }
}
