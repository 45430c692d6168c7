// The searches of the model tree: by type with and without limit and
// filters, active objects by type or predicate, by name, and by the find
// criteria; with the model-level checks for monitor points and regions.
#include <cstring>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJComposite.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJTransfObj.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/SearchCriteria.h"
#include "smartparts/GOGenericObject.h"
#include "smartparts/SmartAssembly.h"

namespace {

constexpr std::uint32_t smartAssemblyType = 49;
constexpr int enclosureType = 26;
constexpr int monitorPointType = 13;
constexpr int regionType = 17;
constexpr int fluidKind = 1;
constexpr std::int32_t ignoredStatus = 16;

// The containers the walks by type and name descend into.
bool isTypeWalkContainer(int type) {
    return type == 5 || type == 54 || type == 53 || type == 52 || type == 70 || type == 49;
}
// The containers a find request descends into as containers; smart parts
// are searched through their members instead.
bool isFindContainer(int type) { return type == 5 || type == 54 || type == 53 || type == 52 || type == 70; }
// The range takes in type 49, which the type walks treat as a container, and enclosureType (26),
// which findInSmartPart handles ahead of the other parts.
bool isSmartPartType(int type) { return (type >= 20 && type <= 49) || (type >= 75 && type <= 78); }

std::uint32_t typeOf(const PRJTransfObj* object) { return static_cast<std::uint32_t>(object->getObjectType()); }

// A smart assembly carries a second type code in its kind record; an object of another class has
// none and gives false.
bool recordNamesType(const PRJTransfObj* object, std::uint32_t type) {
    const auto* assembly = dynamic_cast<const SmartAssembly*>(object);
    return assembly && assembly->getKindRecord().getUInt32(SmartAssembly::objectTypeOffset) == type;
}

// A limit of 0 means no limit. The size counts what out held on entry: with 2 entries there and a
// limit of 5, the search stops after 3 more. The test is for equality, so it has to follow each
// single push.
bool limitReached(const std::deque<PRJTransfObj*>& out, std::uint32_t limit) {
    return limit != 0 && out.size() == limit;
}

// Returns true when the limit stopped the search.
bool byType(std::deque<PRJTransfObj*>& out, const PRJComposite* container, std::uint32_t type, std::uint32_t limit) {
    if (!container) return false;
    std::vector<PRJTransfObj*> children;
    // The qualified call runs PRJComposite's own getChildren even where a derived class overrides
    // it.
    container->PRJComposite::getChildren(children);
    for (PRJTransfObj* child : children) {
        // A smart assembly also matches by the type in its record: a search for 26 takes a child
        // of type 49 whose record says 26. A search for 49 matches on the object type alone.
        if (typeOf(child) == type || (type != smartAssemblyType && typeOf(child) == smartAssemblyType &&
                                      recordNamesType(child, type))) {
            out.push_back(child);
            if (limitReached(out, limit)) return true;
        }
        // A match does not end the descent, so a matching container comes before its own matching
        // contents. If the cast fails, the null container ends that branch.
        if (isTypeWalkContainer(child->getObjectType()))
            if (byType(out, dynamic_cast<const PRJComposite*>(child), type, limit)) return true;
    }
    return false;
}

struct Filter {
    std::uint32_t type;
    std::uint32_t limit;
    bool skipDeactivated;
};

// The product test looks at the status bits and applies only where the caller passes productFilter
// as true.
bool usable(const PRJTransfObj* object, const Filter& f, bool productFilter) {
    if (f.skipDeactivated && object->isDeactivated() == 1) return false;
    return !productFilter || hasProductFeatures(static_cast<std::uint32_t>(object->getStatus()));
}

bool filtered(std::deque<PRJTransfObj*>& out, const PRJComposite* container, const Filter& f, bool productFilter);

// One child or member of the filtered walk; true when the limit stopped it.
bool filteredElement(std::deque<PRJTransfObj*>& out, PRJTransfObj* element, const Filter& f, bool productFilter) {
    // An element that fails here is dropped with everything below it, so an active object inside a
    // deactivated container is not found.
    if (!usable(element, f, productFilter)) return false;
    if (typeOf(element) == f.type) {
        out.push_back(element);
        if (limitReached(out, f.limit)) return true;
    }
    // Any composite is entered, not just the listed container types. The product filter is
    // switched off from here down, so it tests only the direct children and members of the
    // container the search started from.
    if (const auto* inner = dynamic_cast<const PRJComposite*>(element)) return filtered(out, inner, f, false);
    return false;
}

bool filtered(std::deque<PRJTransfObj*>& out, const PRJComposite* container, const Filter& f, bool productFilter) {
    if (!container) return false;
    std::vector<PRJTransfObj*> children;
    for (auto it = container->beginChildren(); it != container->endChildren(); ++it) children.push_back(*it);
    // Children are walked before members, which decides what a limit lets through.
    for (PRJTransfObj* child : children)
        if (filteredElement(out, child, f, productFilter)) return true;
    // Only smart parts go on to a second pass over their members; for other containers the
    // children are all there is.
    if (!isSmartPartType(container->getObjectType())) return false;
    const auto* part = dynamic_cast<const GOGenericObject*>(container);
    if (!part) return false;
    std::vector<PRJTransfObj*> members;
    part->getMembers(members);
    for (PRJTransfObj* member : members)
        if (filteredElement(out, member, f, productFilter)) return true;
    return false;
}

template <class Take>
void active(const PRJComposite* container, const Take& take) {
    if (!container) return;
    std::vector<PRJTransfObj*> children;
    // The walk runs over a copy of the child list, so take does not work under live iterators.
    for (auto it = container->beginChildren(); it != container->endChildren(); ++it) children.push_back(*it);
    for (PRJTransfObj* child : children) {
        // Skipping here also skips the whole subtree of a deactivated or ignored container.
        if (child->isDeactivated() == 1 || child->getStatus() == ignoredStatus) continue;
        take(child);
        if (isTypeWalkContainer(child->getObjectType())) active(dynamic_cast<const PRJComposite*>(child), take);
    }
}

// Holds the caller's pattern pointer and references to its two filter values, so it must not
// outlive the call it is built for.
struct FindCriteria {
    const char* pattern;
    int typeFilter;
    bool substring;
    bool ignoreCase;
    const int& localizedGridFilter;
    const int& collapseFilter;
};

void findIn(std::deque<PRJTransfObj*>& out, const std::vector<PRJTransfObj*>& elements, const FindCriteria& c);

// Works in turn with findIn: this picks the elements to look at, findIn tests them and comes back
// here for smart parts nested inside. The part itself is not tested.
void findInSmartPart(std::deque<PRJTransfObj*>& out, const PRJComposite* part, const FindCriteria& c) {
    if (!part) return;
    std::vector<PRJTransfObj*> elements;
    // An enclosure is searched through its children, the other smart parts through their members.
    if (part->getObjectType() == enclosureType) {
        for (auto it = part->beginChildren(); it != part->endChildren(); ++it) elements.push_back(*it);
    } else if (const auto* generic = dynamic_cast<const GOGenericObject*>(part)) {
        // A smart assembly keeps its members as its children.
        if (dynamic_cast<const SmartAssembly*>(part))
            part->PRJComposite::getChildren(elements);
        else
            generic->getMembers(elements);
    }
    findIn(out, elements, c);
}

void findIn(std::deque<PRJTransfObj*>& out, const std::vector<PRJTransfObj*>& elements, const FindCriteria& c) {
    for (PRJTransfObj* child : elements) {
        // The result of the match does not affect the descent, so a container that fails the
        // criteria is still searched inside.
        if (matchesSearchCriteria(child, c.pattern, c.typeFilter, c.substring, c.ignoreCase, c.localizedGridFilter,
                                  c.collapseFilter))
            out.push_back(child);
        const int type = child->getObjectType();
        const auto* composite = dynamic_cast<const PRJComposite*>(child);
        if (!composite) continue;
        if (isFindContainer(type)) {
            std::vector<PRJTransfObj*> inner;
            composite->PRJComposite::getChildren(inner);
            findIn(out, inner, c);
        } else if (isSmartPartType(type)) {
            // Type 49 ends up here, because isFindContainer leaves it out.
            findInSmartPart(out, composite, c);
        }
    }
}

}  // namespace

void PRJGeometricModel::collectObjectsOfType(std::deque<PRJTransfObj*>& out, const PRJComposite* container,
                                             std::uint32_t type, std::uint32_t limit) {
    // The returned flag only serves to unwind the recursion; callers see the limit through the
    // size of out.
    byType(out, container, type, limit);
}

void PRJGeometricModel::collectObjectsOfTypeFiltered(std::deque<PRJTransfObj*>& out, const PRJComposite* container,
                                                     std::uint32_t type, std::uint32_t limit, bool skipDeactivated,
                                                     bool productFilter) {
    filtered(out, container, Filter{type, limit, skipDeactivated}, productFilter);
}

void PRJGeometricModel::collectActiveObjectsOfType(std::deque<PRJTransfObj*>& out, const PRJComposite* container,
                                                   std::uint32_t type) {
    active(container, [&](PRJTransfObj* child) {
        if (typeOf(child) == type) out.push_back(child);
    });
}

void PRJGeometricModel::collectActiveObjectsMatching(const PRJComposite* container, const ObjectPredicate& predicate,
                                                     std::vector<PRJTransfObj*>& out) {
    active(container, [&](PRJTransfObj* child) {
        if (predicate(child)) out.push_back(child);
    });
}

// Searches depth first and returns the first hit, so a match nested in an earlier child wins over
// a later child at the top level. The null test also ends the recursion when the cast to
// PRJComposite fails.
PRJTransfObj* PRJGeometricModel::findObjectByName(const PRJComposite* container, const char* name) {
    if (!container || !name) return nullptr;
    std::vector<PRJTransfObj*> children;
    container->PRJComposite::getChildren(children);
    for (PRJTransfObj* child : children) {
        if (child->hasName(name)) return child;
        if (isTypeWalkContainer(child->getObjectType()))
            if (PRJTransfObj* found = findObjectByName(dynamic_cast<const PRJComposite*>(child), name)) return found;
    }
    return nullptr;
}

void PRJGeometricModel::findObjects(std::deque<PRJTransfObj*>& out, const PRJComposite* container,
                                    const char* pattern, int typeFilter, bool substring, bool ignoreCase,
                                    const int& localizedGridFilter, const int& collapseFilter) {
    if (!container) return;
    std::vector<PRJTransfObj*> children;
    // The container's children are taken whatever its type is; the container rules apply from the
    // next level down.
    container->PRJComposite::getChildren(children);
    findIn(out, children, FindCriteria{pattern, typeFilter, substring, ignoreCase, localizedGridFilter, collapseFilter});
}

void PRJGeometricModel::findObjectsInSmartPart(std::deque<PRJTransfObj*>& out, const PRJComposite* part,
                                               const char* pattern, int typeFilter, bool substring, bool ignoreCase,
                                               const int& localizedGridFilter, const int& collapseFilter) {
    findInSmartPart(out, part,
                    FindCriteria{pattern, typeFilter, substring, ignoreCase, localizedGridFilter, collapseFilter});
}

void PRJGeometricModel::collectActiveMonitorPoints(std::deque<PRJTransfObj*>& out) const {
    // Without a root the walk returns at once and out stays as it was.
    collectActiveObjectsOfType(out, root_.get(), monitorPointType);
}

void PRJGeometricModel::collectActiveRegions(std::deque<PRJTransfObj*>& out) const {
    collectActiveObjectsOfType(out, root_.get(), regionType);
}

bool PRJGeometricModel::hasActiveRegions() const {
    std::deque<PRJTransfObj*> regions;
    collectActiveRegions(regions);
    return !regions.empty();
}

std::int32_t PRJGeometricModel::hasUncollapsedActiveRegion() const {
    std::deque<PRJTransfObj*> regions;
    collectActiveRegions(regions);
    // A getCollapsedTo value of 0 counts as not collapsed; one such active region is enough for 1.
    for (const PRJTransfObj* region : regions)
        if (region->getCollapsedTo() == 0) return 1;
    return 0;
}

std::int32_t PRJGeometricModel::hasUncollapsedFluidRegion() const {
    if (!root_) return 0;
    std::deque<PRJTransfObj*> regions;
    collectActiveRegions(regions);
    for (const PRJTransfObj* region : regions)
        if (region->getCollapsedTo() == 0 && region->getAttribute(fluidKind, 0)) return 1;
    return 0;
}
