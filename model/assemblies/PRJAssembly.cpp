/*
 * Copies an assembly with its children and combines what the children report into boxes, power and
 * an attached value. These sums go down the tree by calling the same method on each child that
 * counts, so nested assemblies add up level by level. The status decides much of this: it can mark
 * the assembly as ignored, and otherwise its bits say for which product features the object is
 * present. The sheet methods at the end show that ignored state and change it.
 */
#include "model/assemblies/PRJAssembly.h"

#include <cstdio>
#include <vector>

#include "datasets/object/LocationDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"

namespace {

constexpr int monitorPointType = 13;


// An invalid box adds nothing, and an invalid total is replaced and not united, so that its unset
// bounds never enter the result.
void unite(QARDoubleBox& total, const QARDoubleBox& box) {
    if (!box.valid) return;
    if (!total.valid)
        total = box;
    else
        total.uniteInPlace(box);
}

}  // namespace

// A child that does not copy (an initial sub-domain clones to nothing) is
// left out of the copy; the children after it are still copied.
void PRJAssembly::addClonesOf(const PRJAssembly& source) {
    UniqueNamesPause off;
    for (auto it = source.beginChildren(); it != source.endChildren(); ++it) {
        PRJTransfObj* copy = (*it)->clone();
        if (!copy) continue;
        // A child that was refused has no owner, so it is deleted here.
        if (!addChild(copy)) delete copy;
    }
}

PRJAssembly::PRJAssembly(const PRJComposite& container) : PRJComposite(container) {}

PRJAssembly::PRJAssembly(const PRJAssembly& other) : PRJComposite(other) {
    addClonesOf(other);
    // Computed anew from the copied children.
    const float none[6] = {0, 0, 0, 0, 0, 0};
    setSingleBox(none);
    const int flags[6] = {0, 0, 0, 0, 0, 0};
    setGridSpaceSingleBoxFlags(flags);
}

PRJAssembly& PRJAssembly::operator=(const PRJAssembly& other) {
    if (this == &other) return *this;
    PRJComposite::operator=(other);
    // The source may lie in this assembly's own tree, which is destroyed
    // below: clone its children while it is still there.
    std::vector<PRJTransfObj*> clones;
    // These clones belong to no one until addChild accepts them; one that is refused is deleted in
    // the loop below.
    for (auto it = other.beginChildren(); it != other.endChildren(); ++it)
        if (PRJTransfObj* copy = (*it)->clone()) clones.push_back(copy);
    clearChildren();
    UniqueNamesPause off;
    for (PRJTransfObj* copy : clones)
        if (!addChild(copy)) delete copy;
    return *this;
}

PRJTransfObj* PRJAssembly::clone() const {
    auto* copy = new PRJAssembly(*this);
    // The power memo is keyed by serial, so a copy that kept the serial of its source would be
    // given the source's entry.
    copy->renewSerial();
    return copy;
}

void PRJAssembly::accept(QARVisitor& visitor) {
    // Returning here passes over the whole subtree, and the visitor gets no endVisit for it
    // either.
    if (!hasProductFeatures(static_cast<std::uint32_t>(getStatus())) && !visitor.visitsUnavailableObjects()) return;
    PRJComposite::accept(visitor);
    visitor.endVisit(this);
}

// ---------------------------------------------------------------------------
// Boxes

QARDoubleBox PRJAssembly::getAngledGlobalBoxCopy() const {
    QARDoubleBox total = getAngledGlobalBox();
    for (auto it = beginChildren(); it != endChildren(); ++it) {
        const PRJTransfObj* child = *it;
        if (!hasProductFeatures(static_cast<std::uint32_t>(child->getStatus()))) continue;
        // Monitor points and children that bear no box must not widen the total.
        if (child->getObjectType() == monitorPointType || !bearsBox(child)) continue;
        unite(total, child->getHaloBox());
    }
    return total;
}

// The result tells whether a child contributed. A box taken from the cache alone still gives
// false.
bool PRJAssembly::getSingleBox(QARDoubleBox& box, int dimension) const {
    getCachedSingleBox(box, 3);
    bool any = false;
    for (auto it = beginChildren(); it != endChildren(); ++it) {
        QARDoubleBox part;
        if (!(*it)->getGridSpaceSingleBox(part, dimension)) continue;
        any = true;
        if (!box.valid) {
            box = part;
            // The child's return value is what counts, so the flag is set here whatever the part
            // carried; without it the next part could replace this one instead of being united
            // with it.
            box.valid = 1;
        } else {
            box.uniteInPlace(part);
        }
    }
    return any;
}

// ---------------------------------------------------------------------------
// Power

bool PRJAssembly::isIgnoredOrDeactivated() const { return getStatus() == ignoredStatus || isDeactivated() == 1; }

// The parts are added to what power holds on entry, and that total goes into the memo, so callers
// start from 0.0 as the loop here does for its children. Children with 5.0 and 7.5 and a third
// without power give 12.5 and true.
bool PRJAssembly::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) {
    if (isIgnoredOrDeactivated()) {
        std::printf("Assembly De-Activated or ignored <%s>\n", getName());
        return false;
    }
    // Keyed like every map of the model's serials, in stored order, as the
    // smart parts key their entries in the same memo.
    const qarserial key = serial();
    auto known = memo.find(key);
    // An assembly found to have no power is remembered as well, so its false answer comes from the
    // memo without another walk.
    if (known != memo.end()) {
        power = known->second.first;
        return known->second.second;
    }
    bool any = false;
    for (auto it = beginChildren(); it != endChildren(); ++it) {
        // Skipped before the call, so a deactivated child assembly does not print its message.
        if ((*it)->isDeactivated() == 1) continue;
        double part = 0.0;
        if ((*it)->getPowerValue(part, memo)) {
            power += part;
            any = true;
        }
    }
    memo[key] = std::make_pair(power, any);
    return any;
}

// Unlike the power, the value is reset first, so it is 0.0 whenever the result is false, and
// nothing is remembered between calls.
bool PRJAssembly::getAttachedValue(double& value) const {
    value = 0.0;
    if (isIgnoredOrDeactivated()) return false;
    bool any = false;
    for (auto it = beginChildren(); it != endChildren(); ++it) {
        if ((*it)->isDeactivated() == 1) continue;
        double part = 0.0;
        if ((*it)->getAttachedValue(part)) {
            value += part;
            any = true;
        }
    }
    return any;
}

// ---------------------------------------------------------------------------
// Sheet

void PRJAssembly::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        using namespace sheethiding;
        hide(*sheet, Size | Collapse, Surface | SurfaceExchange | Thermal | Radiation);
        // Only an assembly below the root can be ignored.
        if (getParent()) {
            sheet->ignoreGeometry.setValid(true);
            sheet->ignoreGeometry.initialise(getStatus() == ignoredStatus);
        }
    }
    PRJTransfObj::getData(dataSet);
}

void PRJAssembly::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    auto* next = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    if (next && old && getParent()) {
        next->ignoreGeometry.setValid(true);
        bool ignore = false;
        if (next->ignoreGeometry.getModifiedValue(ignore)) {
            // The old sheet must take the present state before setStatus replaces it, or the
            // earlier value would be lost.
            old->ignoreGeometry.setModifiedValue(getStatus() == ignoredStatus);
            // Ending the ignored state puts the analysis feature mask back as the status, the same
            // bits that accept tests.
            setStatus(ignore ? ignoredStatus : static_cast<std::int32_t>(getProductFeatureMasks().analysis));
            record.setModelChanged();
            record.setDisplayChanged();
            record.setPowerChanged();
            record.setStatusChanged();
            record.setPresenceChanged();
            record.setChangeFlag20();
        }
    }
    PRJTransfObj::setData(newSet, oldSet, record);
}
