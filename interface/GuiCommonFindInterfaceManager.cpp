#include "interface/GuiCommonFindInterfaceManager.h"

#include "datasets/attribute/AttachmentDataSet.h"
#include "interface/FindPropertyLists.h"
#include "interface/FindTypeInterface.h"
#include "interface/GuiCommonAttributeInterface.h"
#include "interface/GuiCommonGeometryInterface.h"
#include "interface/QueryConstraint.h"
#include "platform/ProductInterface.h"
#include "properties/AttTypeEnum.h"
#include "properties/DataSet.h"
#include "properties/NumericValue.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/GeomTypeEnum.h"
#include "properties/enums/GridCollapseSolarEnums.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <new>
#include <typeinfo>
#include <unordered_set>
#include <utility>

namespace qarcoreinterface {

namespace {

constexpr unsigned kPowerId = 1;
constexpr unsigned kGeometryTypeId = 2;
constexpr unsigned kAttributeTypeId = 3;
constexpr unsigned kDeKeypointedId = 4;
constexpr unsigned kNameId = 128;
constexpr unsigned kAttributeNameId = 2177;
constexpr unsigned kAttachmentObjectType = 9999;
constexpr unsigned kStringType = 1;
constexpr unsigned kBoolType = 2;
constexpr unsigned kDoubleType = 4;
const char* const kUnseenText = "UNSEEN_STRING";

struct ProductAnswer {
    bool known = false;
    bool calvane = false;
};

ProductAnswer& productAnswer() {
    static ProductAnswer answer;
    return answer;
}

template <typename T>
struct TypeSet {
    bool built = false;
    std::set<T> types;
};

TypeSet<GuiGeometryNodeInterfaceType>& smartpartTypes() {
    static TypeSet<GuiGeometryNodeInterfaceType> set;
    return set;
}

TypeSet<GuiAttributeInterfaceType>& attributeTypes() {
    static TypeSet<GuiAttributeInterfaceType> set;
    return set;
}

// The unit choices of the numeric criteria, shared by every criterion made
// and kept for the life of the library.
qardata::UnitProxy* powerUnitProxy() {
    static qardata::UnitProxy* proxy = new qardata::UnitProxy(new qardata::PowerUnit(0));
    return proxy;
}

qardata::UnitProxy* lengthUnitProxy() {
    static qardata::UnitProxy* proxy = new qardata::UnitProxy(new qardata::LengthUnit(0));
    return proxy;
}

GuiInterface* asInterface(qarguinodes::GuiNode* node) { return dynamic_cast<GuiInterface*>(node); }

// What a filter knows of the nodes that matter to it, looked up once for
// every node of the tree: whether a node is chosen, and whether a chosen
// node lies below it. Open addressing in a table of a power of two, with a
// multiplicative hash in place of the division a bucket index would take.
// No node is null, so null marks a free slot and is never held.
class NodeMarks {
public:
    enum : unsigned char { kChosen = 1, kAboveChosen = 2 };

    // Marks the given nodes chosen and every node of their parent chains
    // as lying above a chosen node. A chain stops at a node marked so
    // already: all of its own chain is marked then.
    template <typename Range>
    void markChosen(const Range& chosen) {
        std::size_t count = 0;
        for (const GuiInterface* node : chosen)
            count += node != nullptr;
        reset(count);
        for (const GuiInterface* node : chosen)
            if (node)
                mark(node, kChosen);
        for (const GuiInterface* node : chosen) {
            if (!node)
                continue;
            for (const qarguinodes::GuiNode* p = node->getParent(); p && !(of(p) & kAboveChosen); p = p->getParent())
                mark(p, kAboveChosen);
        }
    }
    unsigned char of(const qarguinodes::GuiNode* node) const {
        if (!node)
            return 0;
        for (std::size_t i = slotOf(node);; i = (i + 1) & mask) {
            if (keys[i] == node)
                return marks[i];
            if (!keys[i])
                return 0;
        }
    }

private:
    void reset(std::size_t expected) {
        std::size_t size = 16;
        while (size < 2 * expected)
            size *= 2;
        keys.assign(size, nullptr);
        marks.assign(size, 0);
        mask = size - 1;
        used = 0;
    }
    std::size_t slotOf(const qarguinodes::GuiNode* node) const {
        const std::uint64_t key = reinterpret_cast<std::uintptr_t>(node);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    void mark(const qarguinodes::GuiNode* node, unsigned char bits) {
        if (2 * (used + 1) > keys.size())
            grow();
        std::size_t i = slotOf(node);
        while (keys[i] && keys[i] != node)
            i = (i + 1) & mask;
        if (!keys[i]) {
            keys[i] = node;
            ++used;
        }
        marks[i] = static_cast<unsigned char>(marks[i] | bits);
    }
    void grow() {
        std::vector<const qarguinodes::GuiNode*> oldKeys;
        std::vector<unsigned char> oldMarks;
        oldKeys.swap(keys);
        oldMarks.swap(marks);
        const std::size_t size = 2 * oldKeys.size();
        keys.assign(size, nullptr);
        marks.assign(size, 0);
        mask = size - 1;
        for (std::size_t j = 0; j < oldKeys.size(); ++j)
            if (oldKeys[j]) {
                std::size_t i = slotOf(oldKeys[j]);
                while (keys[i])
                    i = (i + 1) & mask;
                keys[i] = oldKeys[j];
                marks[i] = oldMarks[j];
            }
    }

    std::vector<const qarguinodes::GuiNode*> keys;
    std::vector<unsigned char> marks;
    std::size_t mask = 0;
    std::size_t used = 0;
};

// The interface part of the tree nodes of one walk, remembered per class.
// A node's class and where its tree-node part lies in the whole object fix
// where its interface part lies, or that it has none; so the run-time type
// search, which would otherwise cost as much as the rest of the walk, runs
// once per kind of node rather than once per node. A few slots serve the
// handful of node classes a host has; a class that finds its slot taken is
// searched and takes it over.
class InterfaceOfNode {
public:
    GuiInterface* operator()(qarguinodes::GuiNode* node) {
        const std::type_info* type = &typeid(*node);
        char* whole = static_cast<char*>(dynamic_cast<void*>(node));
        const std::ptrdiff_t part = reinterpret_cast<char*>(node) - whole;
        Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % slots.size()];
        if (slot.type != type || slot.part != part) {
            GuiInterface* found = asInterface(node);
            slot = {type, part, found != nullptr, found ? reinterpret_cast<char*>(found) - whole : 0};
            return found;
        }
        return slot.isInterface ? std::launder(reinterpret_cast<GuiInterface*>(whole + slot.offset)) : nullptr;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t part = 0;
        bool isInterface = false;
        std::ptrdiff_t offset = 0;
    };
    std::array<Slot, 16> slots{};
};

// The sets built for the results: membership of the results, and of the
// ancestors of the results found by climbing, each chain stopped at an
// ancestor already seen.
using NodeSet = std::unordered_set<const qarguinodes::GuiNode*>;

template <typename Visit>
void climbAncestors(const std::vector<GuiInterface*>& nodes, NodeSet& seen, Visit visit) {
    for (GuiInterface* node : nodes) {
        if (!node)
            continue;
        for (qarguinodes::GuiNode* p = node->getParent(); p; p = p->getParent()) {
            if (!seen.insert(p).second)
                break;
            visit(p);
        }
    }
}

// Lends a manager's scratch to one operation and takes it back at its end.
// A call that comes back in from the host meanwhile finds none and works
// on scratch of its own.
template <typename Scratch>
class Lease {
public:
    explicit Lease(std::unique_ptr<Scratch>& home)
        : home(home), held(home ? std::move(home) : std::make_unique<Scratch>()) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { home = std::move(held); }
    Scratch& operator*() const { return *held; }
    Scratch* operator->() const { return held.get(); }

private:
    std::unique_ptr<Scratch>& home;
    std::unique_ptr<Scratch> held;
};

// The criteria joined by the operator: AND stops at the first criterion
// that fails (true for none), OR at the first that matches (false for none).
template <typename Range, typename Matches>
bool combine(const Range& criteria, FindQuery::LogicalOperator op, Matches matches) {
    const bool all = op == FindQuery::AND;
    for (const auto& c : criteria)
        if (matches(c) != all)
            return !all;
    return all;
}

} // namespace

FindModelInterface::~FindModelInterface() = default;
GuiCommonFindNotifierInterface::~GuiCommonFindNotifierInterface() = default;
FindSupplier::~FindSupplier() = default;

// One criterion of a find with what every node's match needs of it, worked
// out once per find.
struct GuiCommonFindInterfaceManager::Criterion {
    QueryConstraintInterface* constraint;
    unsigned id;
    // Whether a node of another type than the criterion's has no property.
    bool typeTested;
    unsigned objectType;
    // Set when the criterion is the library's own text criterion on the
    // name: the name property built for a node would always have a valid
    // value, so the text rule is applied to the name itself, with the
    // wanted text taken once (null when it has no valid value, which never
    // matches).
    const StringQueryConstraint* nameRule;
    const std::string* wantedName;
};

// What the walks of the trees need, kept between calls.
struct GuiCommonFindInterfaceManager::Walk {
    // One level of the walk: the children of a node still to be reached,
    // and the index of the node (or of its nearest listed ancestor).
    struct Level {
        std::list<qarguinodes::GuiNode*>::const_iterator next;
        std::list<qarguinodes::GuiNode*>::const_iterator end;
        std::ptrdiff_t parent;
    };
    std::vector<Level> levels;
    std::vector<GuiInterface*> nodes;
    // The nodes a filter keeps visible, and per node of the filter's walk
    // whether it is chosen or lies below a chosen node.
    NodeMarks marks;
    std::vector<char> underChosen;
};

// The properties that the manager builds for the special ids, made once
// per find and set anew from each node.
class GuiCommonFindInterfaceManager::SpecialProperties {
public:
    explicit SpecialProperties(bool calvane)
        : power("power", kDoubleType, kPowerId, 0.0, nullptr), geometryType(calvane), attributeType(calvane),
          deKeypointed("deKeypointed", kBoolType, kDeKeypointedId, false),
          name("name", kStringType, kNameId, std::string()) {
        geometryType.setId(kGeometryTypeId);
        attributeType.setId(kAttributeTypeId);
    }

    // The property for a special id on this node, or null when the id is
    // not special in this search or the node cannot answer it.
    const qardata::Property* build(GuiInterface* node, unsigned id, FindGeometryOrAttributes mode) {
        if (id == kNameId) {
            name.setId(mode == FIND_GEOMETRY ? kNameId : kAttributeNameId);
            return initialised(name, node->getName());
        }
        if (mode == FIND_GEOMETRY) {
            if (id != kPowerId && id != kGeometryTypeId && id != kDeKeypointedId)
                return nullptr;
            GuiCommonGeometryInterface* geometry = asGeometry(node);
            if (!geometry)
                return nullptr;
            if (id == kPowerId) {
                double value = 0.0;
                return geometry->getAbsolutePowerValue(value) ? initialised(power, value) : nullptr;
            }
            if (id == kGeometryTypeId)
                return initialised(geometryType,
                                   FindGeomTypeInterface::getGeomTypeEnumValue(geometry->getGuiGeometryNodeType()));
            return initialised(deKeypointed, geometry->anyNonKeypointedFaces());
        }
        if (id != kAttributeTypeId)
            return nullptr;
        GuiCommonAttributeInterface* attribute = asAttribute(node);
        if (!attribute)
            return nullptr;
        return initialised(attributeType,
                           FindAttTypeInterface::getAttTypeEnumValue(attribute->getGuiAttributeInterfaceType()));
    }

private:
    // Each node's kind is worked out once, however many criteria ask.
    GuiCommonGeometryInterface* asGeometry(GuiInterface* node) {
        if (node != geometryOf) {
            geometryOf = node;
            cachedGeometry = dynamic_cast<GuiCommonGeometryInterface*>(node);
        }
        return cachedGeometry;
    }
    GuiCommonAttributeInterface* asAttribute(GuiInterface* node) {
        if (node != attributeOf) {
            attributeOf = node;
            cachedAttribute = dynamic_cast<GuiCommonAttributeInterface*>(node);
        }
        return cachedAttribute;
    }

    // The state is cleared first, since initialise keeps a set value.
    template <typename P, typename T>
    static const qardata::Property* initialised(P& property, T value) {
        property.setState(qardata::StateUnset);
        property.initialise(std::move(value));
        return &property;
    }

    qardata::NumericValue<double> power;
    qardata::GeomTypeEnum geometryType;
    qardata::AttTypeEnum attributeType;
    qardata::Value<bool> deKeypointed;
    qardata::Value<std::string> name;
    GuiInterface* geometryOf = nullptr;
    GuiCommonGeometryInterface* cachedGeometry = nullptr;
    GuiInterface* attributeOf = nullptr;
    GuiCommonAttributeInterface* cachedAttribute = nullptr;
};

GuiCommonFindInterfaceManager::GuiCommonFindInterfaceManager(FindModelInterface* m) : model(m) {}

GuiCommonFindInterfaceManager::~GuiCommonFindInterfaceManager() = default;

bool GuiCommonFindInterfaceManager::isCalvane() {
    ProductAnswer& answer = productAnswer();
    if (!answer.known) {
        answer.calvane = productInterface::isProductCalvane();
        answer.known = true;
    }
    return answer.calvane;
}

// --- criteria supply ---

void GuiCommonFindInterfaceManager::getCommonGeometryCriteria(std::vector<qardata::Property*>& list) const {
    list.insert(list.begin(), new qardata::Value<std::string>("name", kStringType, kNameId, kUnseenText));
    list.push_back(new qardata::GeomTypeEnum(isCalvane()));
    list.push_back(new qardata::NumericValue<double>("power", kDoubleType, kPowerId, 0.0, powerUnitProxy()));
    struct Flag {
        const char* name;
        unsigned id;
    };
    static constexpr Flag kFlags[] = {
        {"deKeypointed", kDeKeypointedId}, {"deActivate", 129}, {"localizeGrid", 130}, {"hide", 132},
        {"ignoreGeometry", 142}};
    for (const Flag& flag : kFlags)
        list.push_back(new qardata::Value<bool>(flag.name, kBoolType, flag.id, false));
    list.push_back(new qardata::CollapseEnum(141));
    static constexpr Flag kExtents[] = {{"findPositionX", 138}, {"findPositionY", 139}, {"findPositionZ", 140},
                                        {"findSizeX", 134},     {"findSizeY", 135},     {"findSizeZ", 136}};
    for (const Flag& extent : kExtents)
        list.push_back(new qardata::NumericValue<double>(extent.name, kDoubleType, extent.id, 0.0, lengthUnitProxy()));
    qardata::AttachmentDataSet::buildFindPropertyList(list, model ? model->getAttributeNotifierInterface() : nullptr);
}

void GuiCommonFindInterfaceManager::getCommonAttributeCriteria(std::vector<qardata::Property*>& list) const {
    list.push_back(new qardata::Value<std::string>("name", kStringType, kNameId, kUnseenText));
    auto* type = new qardata::AttTypeEnum(isCalvane());
    type->setId(kAttributeTypeId);
    list.push_back(type);
}

void GuiCommonFindInterfaceManager::getGeometryCriteria(GuiGeometryNodeInterfaceType type,
                                                        std::vector<qardata::Property*>& list) const {
    getGeometryPropertyList(list, type, model ? model->getAttributeNotifierInterface() : nullptr);
}

void GuiCommonFindInterfaceManager::getAttributeCriteria(GuiAttributeInterfaceType type,
                                                         std::vector<qardata::Property*>& list) const {
    getAttributePropertyList(list, type, model ? model->getAttributeNotifierInterface() : nullptr);
}

const std::set<GuiGeometryNodeInterfaceType>& GuiCommonFindInterfaceManager::getSmartpartTypes() const {
    TypeSet<GuiGeometryNodeInterfaceType>& set = smartpartTypes();
    if (!set.built) {
        set.types = {geometryBlockWithHoles, geometryCooler,          geometryCylinder, geometryEnclosure,
                     geometryFan,            geometryFixedFlow,       geometryHole,     geometryPerforatedPlate,
                     geometryRack,           geometryRecirculation,   geometryResistance, geometrySlopingBlock,
                     geometrySource};
        if (isCalvane())
            set.types.insert({geometryCompactComponent, geometryDie, geometryHeatPipe, geometryHeatSink, geometryPcb,
                              geometryPcbComponent, geometryTec});
        else
            set.types.insert(geometrySquareDiffuser);
        set.built = true;
    }
    return set.types;
}

const std::set<GuiAttributeInterfaceType>& GuiCommonFindInterfaceManager::getAttributeTypes() const {
    TypeSet<GuiAttributeInterfaceType>& set = attributeTypes();
    if (!set.built) {
        set.types = {attributeFluid,  attributeGridConstraint, attributeMaterial, attributeRadiation,
                     attributeResistance, attributeSource,     attributeSurface,  attributeSurfaceExchange,
                     attributeThermal};
        if (!isCalvane())
            set.types.insert(attributeOccupancy);
        set.built = true;
    }
    return set.types;
}

// --- find ---

void GuiCommonFindInterfaceManager::setGuiCommonFindNotifierInterface(GuiCommonFindNotifierInterface* n) {
    notifier = n;
}

void GuiCommonFindInterfaceManager::notify() {
    if (notifier)
        notifier->onFindStateChanged(state);
}

void GuiCommonFindInterfaceManager::find(const FindQuery& query, const FindAction& action) {
    results.clear();
    std::list<QueryConstraint*> attributeCriteria;
    std::list<QueryConstraint*> commonCriteria;
    query.getAttributeConstraints(attributeCriteria);
    query.getCommonConstraints(commonCriteria);
    searchMode = action.getFindGeometryOrAttributes();
    const FindQuery::LogicalOperator op = query.getLogicalOperator();
    specials = std::make_unique<SpecialProperties>(isCalvane());

    auto describe = [this](QueryConstraintInterface* c, std::vector<Criterion>& out) {
        auto* plain = dynamic_cast<QueryConstraint*>(c);
        const bool ownKind = plain && ((searchMode == FIND_GEOMETRY &&
                                        plain->getCriteriaType() == QueryConstraint::GEOMETRY_CRITERIA) ||
                                       (searchMode == FIND_ATTRIBUTES &&
                                        plain->getCriteriaType() == QueryConstraint::ATTRIBUTE_CRITERIA));
        Criterion described{c, c->getAssociatedVariableId(), ownKind, plain ? plain->getObjectType() : 0, nullptr,
                            nullptr};
        // Only the class itself: a host's own kind may match otherwise.
        if (described.id == kNameId && typeid(*c) == typeid(StringQueryConstraint)) {
            described.nameRule = static_cast<const StringQueryConstraint*>(c);
            const auto* wanted = static_cast<const qardata::Value<std::string>*>(described.nameRule->getProperty());
            if (wanted && wanted->hasValue() && wanted->isValid())
                described.wantedName = &wanted->getStoredValue();
        }
        out.push_back(described);
    };

    std::vector<Criterion> criteria;
    for (QueryConstraint* c : commonCriteria)
        describe(c, criteria);
    if (searchMode == FIND_GEOMETRY) {
        std::list<QueryConstraint*> geometryCriteria;
        query.getGeometryConstraints(geometryCriteria);
        for (QueryConstraint* c : geometryCriteria)
            describe(c, criteria);
        std::list<QueryConstraintInterface*> groups;
        if (preProcessAttributeData(attributeCriteria, op, groups)) {
            for (QueryConstraintInterface* g : groups)
                describe(g, criteria);
            // Each node is matched as the walk reaches it, in the order the
            // walk lists it.
            Lease<Walk> scratch(walk);
            walkGeometryTree(*scratch, [this, &criteria, op](GuiInterface* node, std::ptrdiff_t) {
                if (criteria.empty() ? op == FindQuery::AND : matchConstraints(criteria, op, node))
                    results.push_back(node);
            });
            shrinkResults();
        }
        for (QueryConstraintInterface* g : groups)
            delete g;
    } else {
        for (QueryConstraint* c : attributeCriteria)
            describe(c, criteria);
        Lease<Walk> scratch(walk);
        scratch->nodes.clear();
        getAllAttributeNodes(scratch->nodes);
        matchConstraints(criteria, op, results, scratch->nodes);
        shrinkResults();
    }
    specials.reset();

    cyclePosition = 0;
    state.setResultsCount(static_cast<int>(results.size()));
    selectMode = action.getFindSelectMode();
    if (action.getFilterEnabled())
        filterState = searchMode == FIND_GEOMETRY ? GEOMETRY_FILTER : ATTRIBUTE_FILTER;
    else if (filterState != NO_FILTER)
        removeFilter();
    actOnResults();
    notify();
}

bool GuiCommonFindInterfaceManager::preProcessAttributeData(const std::list<QueryConstraint*>& criteria,
                                                            FindQuery::LogicalOperator op,
                                                            std::list<QueryConstraintInterface*>& out) {
    if (criteria.empty())
        return true;
    std::map<unsigned, std::list<QueryConstraint*>> byType;
    for (QueryConstraint* c : criteria)
        byType[c->getObjectType()].push_back(c);
    bool ok = true;
    for (const auto& group : byType) {
        ok = buildAttributeQueryConstraints(group.first, group.second, op, out);
        if (!ok)
            break;
    }
    return ok;
}

bool GuiCommonFindInterfaceManager::buildAttributeQueryConstraints(unsigned type,
                                                                   const std::list<QueryConstraint*>& criteria,
                                                                   FindQuery::LogicalOperator op,
                                                                   std::list<QueryConstraintInterface*>& out) {
    GuiCommonAttributeManagerInterface* manager = model ? model->getAttributeManager() : nullptr;
    std::list<GuiInterface*> nodes;
    if (manager)
        manager->getAttributes(static_cast<GuiAttributeInterfaceType>(type), nodes);
    std::list<QueryConstraintInterface*> made;
    for (GuiInterface* node : nodes)
        if (QueryConstraintInterface* c = createAttachmentQueryConstraint(node, criteria, op))
            made.push_back(c);
    if (!made.empty())
        out.push_back(new GroupQueryConstraint(made));
    return !made.empty() || op == FindQuery::OR;
}

QueryConstraintInterface* GuiCommonFindInterfaceManager::createAttachmentQueryConstraint(
    GuiInterface* node, const std::list<QueryConstraint*>& criteria, FindQuery::LogicalOperator op) {
    auto* attribute = dynamic_cast<GuiCommonAttributeInterface*>(node);
    if (!attribute)
        return nullptr;
    std::unique_ptr<qardata::DataSet> sheet(attribute->getData(true));
    const bool passed = combine(criteria, op, [&sheet](const QueryConstraint* c) {
        const qardata::Property* p = sheet ? sheet->getProperty(c->getAssociatedVariableId()) : nullptr;
        return p && c->matchProperty(p);
    });
    sheet.reset();
    if (!passed)
        return nullptr;
    qardata::AttachmentProperty* held = attribute->getAttachmentProperty();
    if (!held)
        return nullptr;
    return new AttachmentQueryConstraint(QueryConstraint::COMMON_CRITERIA, held, kAttachmentObjectType);
}

const qardata::Property* GuiCommonFindInterfaceManager::getVariableProperty(GuiInterface* node,
                                                                           const Criterion& criterion) {
    if (specials)
        if (const qardata::Property* built = specials->build(node, criterion.id, searchMode))
            return built;
    return getDataSetVariableProperty(node, criterion);
}

const qardata::Property* GuiCommonFindInterfaceManager::getDataSetVariableProperty(GuiInterface* node,
                                                                                  const Criterion& criterion) {
    if (!currentDataSet)
        currentDataSet.reset(node->getData(true));
    if (!currentDataSet)
        return nullptr;
    if (criterion.typeTested && node->getGuiNodeType() != criterion.objectType)
        return nullptr;
    return currentDataSet->getProperty(criterion.id);
}

bool GuiCommonFindInterfaceManager::matchConstraints(const std::vector<Criterion>& criteria,
                                                     FindQuery::LogicalOperator op, GuiInterface* node) {
    const bool result = combine(criteria, op, [this, node](const Criterion& c) {
        if (c.nameRule)
            return c.wantedName && c.nameRule->match(node->getName(), *c.wantedName);
        const qardata::Property* p = getVariableProperty(node, c);
        return p && c.constraint && c.constraint->matchProperty(p);
    });
    currentDataSet.reset();
    return result;
}

void GuiCommonFindInterfaceManager::matchConstraints(const std::vector<Criterion>& criteria,
                                                     FindQuery::LogicalOperator op,
                                                     std::vector<GuiInterface*>& out,
                                                     const std::vector<GuiInterface*>& nodes) {
    if (criteria.empty()) {
        if (op == FindQuery::AND)
            out.insert(out.end(), nodes.begin(), nodes.end());
        return;
    }
    for (GuiInterface* node : nodes)
        if (matchConstraints(criteria, op, node))
            out.push_back(node);
}

void GuiCommonFindInterfaceManager::shrinkResults() {
    // A find with few results after one with many gives the room back.
    if (results.capacity() > 2 * results.size() + 4096)
        results.shrink_to_fit();
}

template <typename Visit>
void GuiCommonFindInterfaceManager::walkGeometryTree(Walk& w, Visit visit) {
    w.levels.clear();
    GuiCommonGeometryManagerInterface* manager = model ? model->getGeometryManager() : nullptr;
    if (!manager)
        return;
    manager->buildModel();
    GuiInterface* root = manager->getRootNode();
    if (!root)
        return;
    // An explicit stack of the levels entered: the host's tree may be far
    // deeper than the call stack allows. A child that is not an interface
    // node is not listed, but its own children are. Each children list is
    // read as the walk goes, one entry ahead of the child being visited,
    // so that reading the list overlaps with the work on each child; a
    // child visited leaves the list without harm to the walk.
    std::ptrdiff_t listed = 0;
    InterfaceOfNode interfaceOf;
    auto enter = [&](qarguinodes::GuiNode* n, std::ptrdiff_t parent) {
        std::ptrdiff_t self = parent;
        if (GuiInterface* node = interfaceOf(n)) {
            self = listed++;
            visit(node, parent);
        }
        const std::list<qarguinodes::GuiNode*>& children = n->getChildren();
        if (!children.empty())
            w.levels.push_back({children.begin(), children.end(), self});
    };
    enter(root, -1);
    while (!w.levels.empty()) {
        Walk::Level& top = w.levels.back();
        if (top.next == top.end) {
            w.levels.pop_back();
            continue;
        }
        qarguinodes::GuiNode* child = *top.next;
        ++top.next;
        const std::ptrdiff_t parent = top.parent;
        if (child)
            enter(child, parent);
    }
}


void GuiCommonFindInterfaceManager::getAllAttributeNodes(std::vector<GuiInterface*>& nodes) {
    GuiCommonAttributeManagerInterface* manager = model ? model->getAttributeManager() : nullptr;
    if (!manager)
        return;
    std::list<GuiInterface*> all;
    manager->getAllAttributes(all);
    for (GuiInterface* node : all)
        if (node)
            nodes.push_back(node);
}

// --- acting on the results ---

void GuiCommonFindInterfaceManager::actOnResults() {
    GuiCommonGeometryManagerInterface* geometry = model ? model->getGeometryManager() : nullptr;
    GuiCommonAttributeManagerInterface* attributes = model ? model->getAttributeManager() : nullptr;
    if (searchMode == FIND_GEOMETRY) {
        if (geometry) {
            NodeSet seen;
            climbAncestors(results, seen, [geometry](qarguinodes::GuiNode* ancestor) {
                if (GuiInterface* node = asInterface(ancestor))
                    geometry->expandNode(node);
            });
        }
    } else if (attributes) {
        attributes->prepareResults();
    }
    if (filterState != NO_FILTER && !results.empty())
        performFilter();
    if (searchMode == FIND_GEOMETRY) {
        if (!geometry)
            return;
        if (results.empty())
            geometry->clearSelection();
        else if (selectMode == SELECT_ALL)
            geometry->selectNodes(std::list<GuiInterface*>(results.begin(), results.end()),
                                  geometry->getSelectedNodes());
        else
            actOnCycle();
    } else {
        if (!attributes)
            return;
        if (results.empty() || selectMode == SELECT_ALL)
            attributes->selectNodes(std::list<GuiInterface*>(results.begin(), results.end()), true);
        else
            actOnCycle();
    }
}

void GuiCommonFindInterfaceManager::setCycleFlags() {
    state.setIsCycleEnabled(CYCLE_PREVIOUS, cyclePosition != 0);
    state.setIsCycleEnabled(CYCLE_NEXT, cyclePosition + 1 < results.size());
}

void GuiCommonFindInterfaceManager::actOnCycle() {
    if (cyclePosition >= results.size())
        return;
    GuiInterface* current = results[cyclePosition];
    if (searchMode == FIND_GEOMETRY) {
        if (GuiCommonGeometryManagerInterface* geometry = model ? model->getGeometryManager() : nullptr)
            geometry->selectNodes(std::list<GuiInterface*>{current}, geometry->getSelectedNodes());
    } else if (GuiCommonAttributeManagerInterface* attributes = model ? model->getAttributeManager() : nullptr) {
        attributes->selectNodes(std::list<GuiInterface*>{current}, true);
    }
    setCycleFlags();
}

bool GuiCommonFindInterfaceManager::cycleSelect(CycleSelectDirection direction) {
    if (results.empty())
        return false;
    if (direction == CYCLE_PREVIOUS) {
        if (cyclePosition == 0)
            return false;
        --cyclePosition;
    } else if (direction == CYCLE_NEXT) {
        if (cyclePosition + 1 >= results.size())
            return false;
        ++cyclePosition;
    } else {
        return false;
    }
    actOnCycle();
    notify();
    return true;
}

// --- filtering ---

void GuiCommonFindInterfaceManager::applyFilter(const std::list<GuiInterface*>& given) {
    Lease<Walk> scratch(walk);
    scratch->marks.markChosen(given);
    filterToChosen(*scratch);
}

void GuiCommonFindInterfaceManager::filterToChosen(Walk& w) {
    const NodeMarks& marks = w.marks;
    if (filterState == GEOMETRY_FILTER) {
        GuiCommonGeometryManagerInterface* geometry = model ? model->getGeometryManager() : nullptr;
        if (!geometry)
            return;
        // A node stays when it is chosen, lies below a chosen node (parents
        // come before their children, so this is known as the walk reaches
        // it), or has a chosen node below it (its mark from the chosen
        // nodes' parent chains). Each node is told as the walk reaches it.
        std::vector<char>& underChosen = w.underChosen;
        underChosen.clear();
        walkGeometryTree(w, [&underChosen, &marks, geometry](GuiInterface* node, std::ptrdiff_t parent) {
            const unsigned char mark = marks.of(node);
            const bool under = (mark & NodeMarks::kChosen) ||
                               (parent >= 0 && underChosen[static_cast<std::size_t>(parent)]);
            underChosen.push_back(under);
            geometry->setHiddenByFilter(node, !(under || (mark & NodeMarks::kAboveChosen)));
        });
        geometry->filterApplied();
        return;
    }
    GuiCommonAttributeManagerInterface* attributes = model ? model->getAttributeManager() : nullptr;
    if (!attributes)
        return;
    w.nodes.clear();
    getAllAttributeNodes(w.nodes);
    for (GuiInterface* node : w.nodes)
        attributes->setHiddenByFilter(node, !(marks.of(node) & NodeMarks::kChosen));
    attributes->filterApplied();
}

void GuiCommonFindInterfaceManager::performFilter() {
    Lease<Walk> scratch(walk);
    Walk& w = *scratch;
    w.marks.markChosen(results);
    filterToChosen(w);
    if (filterState != GEOMETRY_FILTER)
        return;
    GuiCommonGeometryManagerInterface* geometry = model ? model->getGeometryManager() : nullptr;
    if (!geometry)
        return;
    // A result is a leaf result when it has children but no other result
    // below it, that is when it lies on no other result's parent chain.
    std::list<GuiInterface*> leaves;
    for (GuiInterface* r : results)
        if (!(w.marks.of(r) & NodeMarks::kAboveChosen)) {
            auto* g = dynamic_cast<GuiCommonGeometryInterface*>(r);
            if (g && g->hasChildren())
                leaves.push_back(r);
        }
    if (!leaves.empty())
        geometry->markLeafResults(leaves);
}

bool GuiCommonFindInterfaceManager::removeFilter() {
    if (filterState == NO_FILTER)
        return false;
    if (filterState == GEOMETRY_FILTER) {
        if (GuiCommonGeometryManagerInterface* geometry = model ? model->getGeometryManager() : nullptr) {
            Lease<Walk> scratch(walk);
            walkGeometryTree(*scratch,
                             [geometry](GuiInterface* node, std::ptrdiff_t) { geometry->setHiddenByFilter(node, false); });
            geometry->filterRemoved();
        }
    } else if (GuiCommonAttributeManagerInterface* attributes = model ? model->getAttributeManager() : nullptr) {
        Lease<Walk> scratch(walk);
        scratch->nodes.clear();
        getAllAttributeNodes(scratch->nodes);
        for (GuiInterface* node : scratch->nodes)
            attributes->setHiddenByFilter(node, false);
        attributes->filterRemoved();
    }
    filterState = NO_FILTER;
    return true;
}

// --- results kept between calls ---

void GuiCommonFindInterfaceManager::deleteNodes(const std::list<GuiInterface*>& nodes) {
    if (results.empty())
        return;
    const NodeSet gone(nodes.begin(), nodes.end());
    // The current result moves back past every deleted result; when none
    // is left before it, the first remaining result becomes current.
    std::size_t newPosition = 0;
    bool found = false;
    std::vector<GuiInterface*> kept;
    kept.reserve(results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (gone.count(results[i]))
            continue;
        if (i <= cyclePosition) {
            newPosition = kept.size();
            found = true;
        }
        kept.push_back(results[i]);
    }
    results.swap(kept);
    cyclePosition = found ? newPosition : 0;
    if (selectMode == SELECT_ONE) {
        if (results.empty()) {
            state.setIsCycleEnabled(CYCLE_PREVIOUS, false);
            state.setIsCycleEnabled(CYCLE_NEXT, false);
        } else {
            setCycleFlags();
        }
    }
    state.setResultsCount(static_cast<int>(results.size()));
    notify();
}

void GuiCommonFindInterfaceManager::onProjectLoaded() {
    // The old project's nodes are gone: so is the room they took.
    std::vector<GuiInterface*>().swap(results);
    walk.reset();
    cyclePosition = 0;
    state.setResultsCount(0);
    filterState = NO_FILTER;
    state.setIsCycleEnabled(CYCLE_PREVIOUS, false);
    state.setIsCycleEnabled(CYCLE_NEXT, false);
    notify();
}

namespace testing {

void resetFindFirstUseState() {
    productAnswer() = ProductAnswer();
    smartpartTypes() = TypeSet<GuiGeometryNodeInterfaceType>();
    attributeTypes() = TypeSet<GuiAttributeInterfaceType>();
}

void setCalvane(bool calvane) {
    productAnswer().known = true;
    productAnswer().calvane = calvane;
}

} // namespace testing

} // namespace qarcoreinterface
