#include "model/assemblies/PRJAssembly.h"

#include <vector>

#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"

namespace {

// Copies keep the names of the originals' children, so renaming is off
// while they are added.
class UniqueNamesOff {
public:
    UniqueNamesOff() : wasOn_(PRJComposite::isUniqueChildNames()) { PRJComposite::disableUniqueChildNames(); }
    ~UniqueNamesOff() {
        if (wasOn_) PRJComposite::enableUniqueChildNames();
    }
    UniqueNamesOff(const UniqueNamesOff&) = delete;
    UniqueNamesOff& operator=(const UniqueNamesOff&) = delete;

private:
    bool wasOn_;
};

}  // namespace

void PRJAssembly::addClonesOf(const PRJAssembly& source) {
    UniqueNamesOff off;
    for (auto it = source.beginChildren(); it != source.endChildren(); ++it) {
        PRJTransfObj* copy = (*it)->clone();
        if (!copy) break;
        if (!addChild(copy)) delete copy;
    }
}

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
    for (auto it = other.beginChildren(); it != other.endChildren(); ++it) {
        PRJTransfObj* copy = (*it)->clone();
        if (!copy) break;
        clones.push_back(copy);
    }
    clearChildren();
    UniqueNamesOff off;
    for (PRJTransfObj* copy : clones)
        if (!addChild(copy)) delete copy;
    return *this;
}

PRJTransfObj* PRJAssembly::clone() const {
    auto* copy = new PRJAssembly(*this);
    copy->renewSerial();
    return copy;
}

void PRJAssembly::accept(QARVisitor& visitor) {
    if (!hasProductFeatures(static_cast<std::uint32_t>(getStatus())) && !visitor.visitsUnavailableObjects()) return;
    PRJComposite::accept(visitor);
    visitor.endVisit(this);
}
