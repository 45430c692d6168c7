// The find engine's results over seeded random trees and queries, held
// against the results it gave when they were recorded. Every case runs a
// find and a few follow-up steps (cycling, deleting, filtering, another
// find) and writes everything the host saw into a transcript: selections,
// expansions, hidden flags, leaf results, the order of the host calls, the
// notified states, how often each sheet was asked for, and whether the
// step had the host build its model (how many times is no result). Each
// transcript is kept as a hash, so a change in any result, order or call
// shows, while the stored file stays small.
//
// With QARCORE_FIND_RESULTS_WRITE set to a path the test writes the hashes
// there instead of checking them, and writes the transcripts beside them.
#include "tests/interface/find/FindHost.h"

#include "interface/FindTypeInterface.h"
#include "interface/QueryConstraint.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "properties/AttTypeEnum.h"
#include "properties/AttachmentProperty.h"
#include "properties/AttachmentPropertyGroup.h"
#include "properties/NumericValue.h"
#include "properties/Value.h"
#include "properties/enums/GeomTypeEnum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace findtest;

namespace {

// Only the engine's own output is standardised, so draws go through it
// directly rather than through the library's distributions.
using Rng = std::mt19937;
// The remainder of one engine output, so the result runs from 0 to n - 1 and n must not be 0. A
// call uses up one output even when n is 1.
unsigned pick(Rng& r, unsigned n) { return static_cast<unsigned>(r() % n); }
bool chance(Rng& r, unsigned percent) { return r() % 100 < percent; }
// The length N comes from the array type, so adding an entry to a table changes which entry a
// given output selects, and with it the recorded hashes.
template <typename T, std::size_t N>
const T& pickOf(Rng& r, const T (&table)[N]) {
    return table[pick(r, static_cast<unsigned>(N))];
}

// The literal "\xB0" "C" is split because a hex escape swallows every hex digit that follows, and
// C is one. The last piece has 33 characters, more than common std::string implementations keep
// inside the object itself.
const char* const kPieces[] = {"chip", "CHIP", "Chip", "block", "Block", "ch", "iP", "\xB0" "C", "x", "", "fan",
                               "\xE9t\xE9", "a long name past the short buffer"};
// Three entries are 1.0 or barely above it: a comparison whose tolerance lies between 1e-8 and
// 1e-6 takes the second for equal to 1.0 and the third for different.
const double kValues[] = {0.0, 0.1, 1.0, 1.0 + 1e-8, 1.0 + 1e-6, 3.0, -2.0};
const GuiGeometryNodeInterfaceType kKinds[] = {geometryCuboid, geometryAssembly, geometryFan,
                                               geometryEnclosure, geometryDie, geometryPcb};
const GuiAttributeInterfaceType kAttributeTypes[] = {attributeMaterial, attributeThermal};

// Joins zero, one or two pieces; as a piece may itself be empty, an empty text is more frequent
// than one in three.
std::string randomText(Rng& r) {
    std::string s;
    for (unsigned n = pick(r, 3); n > 0; --n)
        s += pickOf(r, kPieces);
    // The explicit length 3 keeps the zero byte and the b after it; built from the bare literal
    // the string would end after the a.
    if (chance(r, 5))
        s += std::string("a\0b", 3);
    return s;
}

// A property's state as a sheet may hand it over: set or not, disabled,
// not valid.
template <typename P, typename T>
P* dressed(Rng& r, P* p, T value) {
    // All three chances are drawn whatever the others gave, so a call uses the same number of
    // engine outputs each time. The value was drawn by the caller already and is dropped when the
    // property stays uninitialised.
    if (chance(r, 85))
        p->initialise(value);
    if (chance(r, 10))
        p->setEnabled(false);
    if (chance(r, 8))
        p->setValid(false);
    return p;
}

// A node that is no interface node; the find does not list it.
class PlainNode : public qarguinodes::GuiNode {
public:
    explicit PlainNode(qarguinodes::GuiNode* parent) : GuiNode(0, parent) {}
    unsigned getGuiNodeType() const override { return 0; }
    std::string getName() const override { return "plain"; }
};

// Counts how often the sheet of an attribute node is asked for. The counter is mutable because
// getData is const, and Transcript::snapshot sets it back to 0 after writing it out.
class CountedAttNode : public AttNode {
public:
    using AttNode::AttNode;
    qardata::DataSet* getData(bool flag) const override {
        ++sheetRequests;
        return AttNode::getData(flag);
    }
    mutable int sheetRequests = 0;
};

// Owns everything the find works on. The model and the node factory are declared first so that
// they are destroyed last, after the nodes and properties built with them. The sheet makers
// capture this, so a World must stay at the address where it was built.
struct World {
    qarguinodes::GuiNodeFactory factory;
    Model model;
    std::vector<std::unique_ptr<GeoNode>> geometry;
    std::vector<std::unique_ptr<PlainNode>> plain;
    std::vector<std::unique_ptr<PRJProperty>> attributes;
    std::unique_ptr<AttFactory> materialFactory;
    std::unique_ptr<AttFactory> thermalFactory;
    std::vector<std::unique_ptr<CountedAttNode>> attributeNodes;
    std::map<const qarguinodes::GuiNode*, std::string> label;

    AttFactory& factoryOf(GuiAttributeInterfaceType type) {
        return type == attributeMaterial ? *materialFactory : *thermalFactory;
    }
    // Keeps creation order, which matters because sheetFrom selects from the result by index.
    std::vector<PRJProperty*> attributesOf(GuiAttributeInterfaceType type) const {
        std::vector<PRJProperty*> out;
        for (const auto& n : attributeNodes)
            if (n->getGuiAttributeInterfaceType() == type)
                out.push_back(n->getProperty());
        return out;
    }

    // The sheet of a node, the same every time it is asked for.
    SheetMaker sheetFrom(std::uint32_t seed) {
        // Each call starts a fresh engine from the stored seed and builds a new Sheet. Nothing is
        // drawn from the case's own engine, so a find that asks for sheets more or less often does
        // not shift the random choices of later steps.
        return [this, seed] {
            Rng r(seed);
            auto* s = new Sheet;
            // The names and ids of hide, power, count, label and the enum with id 310 appear again
            // in randomCriterion. Change them in both places together, or the criteria no longer
            // name the properties the sheets hold.
            if (chance(r, 70))
                s->add(dressed(r, new qardata::Value<bool>("hide", 2, 132, false), chance(r, 50)));
            if (chance(r, 40))
                s->add(dressed(r, new qardata::NumericValue<double>("power", 4, 1, 0.0, nullptr), pickOf(r, kValues)));
            // The cast to int comes before the subtraction, giving -1 to 3; in unsigned arithmetic
            // a draw of 0 would wrap to 4294967295.
            if (chance(r, 50))
                s->add(dressed(r, new qardata::NumericValue<int>("count", 3, 300, 0, nullptr),
                               static_cast<int>(pick(r, 5)) - 1));
            if (chance(r, 50))
                s->add(dressed(r, new qardata::Value<std::string>("label", 1, 400, ""), randomText(r)));
            if (chance(r, 40)) {
                auto* e = new qardata::GeomTypeEnum(true);
                e->setId(310);
                // Up to two alternative values, drawn apart from each other and from the main
                // value, so they can repeat one another or equal it.
                for (unsigned n = pick(r, 3); n > 0; --n)
                    e->getAlternativeValues().push_back(pick(r, 6));
                s->add(dressed(r, e, pick(r, 6)));
            }
            for (GuiAttributeInterfaceType type : kAttributeTypes) {
                if (!chance(r, 60))
                    continue;
                // Looked up when the sheet is built, not when its maker is assigned, so an
                // attribute's sheet can attach a property created after it, or its own.
                const std::vector<PRJProperty*> candidates = attributesOf(type);
                // Null when the world has no attribute of this type, and in 15 of 100 cases
                // otherwise. With no candidates the || stops before the chance is drawn, and pick
                // is not reached with 0.
                PRJProperty* chosen = candidates.empty() || chance(r, 15) ? nullptr : candidates[pick(r, static_cast<unsigned>(candidates.size()))];
                const unsigned id = factoryOf(type).getVariableId();
                const unsigned kind = type == attributeMaterial ? PRJMaterialP().getType() : PRJThermalP().getType();
                // In 30 of 100 cases the attachment is split into parts. The group's main
                // attachment and its two parts are drawn separately, so they may name different
                // properties, the same one or none.
                if (chance(r, 30)) {
                    auto* g = new qardata::AttachmentPropertyGroup(kind, &model.notifier, id, "faces", {"a", "b"});
                    g->getAttachmentProperty()->initialiseAttachment(chosen);
                    for (unsigned i = 0; i < 2; ++i) {
                        PRJProperty* part = candidates.empty() || chance(r, 30)
                                                ? nullptr
                                                : candidates[pick(r, static_cast<unsigned>(candidates.size()))];
                        g->initialisePartAttachment(i, part, false);
                        if (chance(r, 20))
                            g->setSubPropertyValid(i, false);
                    }
                    s->add(g);
                } else {
                    auto* a = new qardata::AttachmentProperty("attachment", &model.notifier, kind, id);
                    // Leaves some attachments uninitialised, which is a different state from one
                    // initialised with a null property.
                    if (chance(r, 85))
                        a->initialiseAttachment(chosen);
                    if (chance(r, 10))
                        a->setEnabled(false);
                    s->add(a);
                }
            }
            return s;
        };
    }

    // Attributes come first, then the geometry. The order of the draws is part of each recorded
    // case, so even an exchange of two independent steps here gives other worlds for the same
    // seeds.
    World(Rng& r, int count) {
        materialFactory = std::make_unique<AttFactory>(attributeMaterial, &model.notifier);
        thermalFactory = std::make_unique<AttFactory>(attributeThermal, &model.notifier);
        for (unsigned n = pick(r, 6); n > 0; --n) {
            const bool material = chance(r, 60);
            if (material)
                attributes.push_back(std::make_unique<PRJMaterialP>());
            else
                attributes.push_back(std::make_unique<PRJThermalP>());
            // The notifier is told of the property before a node refers to it. The node gets a
            // plain pointer; the attributes vector remains the owner.
            model.notifier.know(attributes.back().get());
            attributeNodes.push_back(std::make_unique<CountedAttNode>(
                material ? *materialFactory : *thermalFactory, attributes.back().get(), randomText(r)));
            label[attributeNodes.back().get()] = "a" + std::to_string(attributeNodes.size() - 1);
            if (chance(r, 60))
                attributeNodes.back()->makeSheet = sheetFrom(static_cast<std::uint32_t>(r()));
        }
        // Puts null entries into the host's list now and then. They go in front of a node, so the
        // list never ends with one.
        for (const auto& n : attributeNodes) {
            if (chance(r, 10))
                model.attributes.all.push_back(nullptr);
            model.attributes.all.push_back(n.get());
        }

        for (int i = 0; i < count; ++i) {
            GeoNode* parent = nullptr;
            if (i > 0) {
                // Half the nodes go under one of the latest, for depth.
                const unsigned back = chance(r, 50) ? pick(r, std::min<unsigned>(static_cast<unsigned>(i), 4))
                                                    : pick(r, static_cast<unsigned>(i));
                // back is at most i - 1, so the index cannot wrap and a parent is always older
                // than its child. With i = 10 and back = 3 the parent is geometry[6]; in the half
                // that draws from the latest, back is 0 to 3 at most.
                parent = geometry[static_cast<std::size_t>(i) - 1 - back].get();
            }
            // Drawn in a statement of its own, ahead of the kind: C++ leaves the order of
            // evaluating function arguments open, and the recorded cases need a fixed one.
            std::string text = randomText(r);
            // The first node is the root assembly and costs no draw. That kind is absent from
            // kKinds, so no other node has it and no criterion asks for it.
            const GuiGeometryNodeInterfaceType kind = i == 0 ? geometryRootAssembly : pickOf(r, kKinds);
            geometry.push_back(std::make_unique<GeoNode>(parent, factory, std::move(text), kind));
            GeoNode* n = geometry.back().get();
            label[n] = "g" + std::to_string(i);
            // This power is drawn independently of the power property the node's sheet may hold,
            // so the two can disagree or only one of them may exist.
            if (chance(r, 60)) {
                n->hasPower = true;
                n->power = pickOf(r, kValues);
            }
            if (chance(r, 60))
                n->makeSheet = sheetFrom(static_cast<std::uint32_t>(r()));
            // A plain node gets no label, so name() would show it as "?" if it ever reached the
            // host.
            if (chance(r, 4))
                plain.push_back(std::make_unique<PlainNode>(n));
        }
        model.geometry.root = geometry.empty() ? nullptr : geometry[0].get();
    }
    // Releases the nodes in a fixed order: plain ones before the geometry they hang under, then
    // geometry from the root on, each parent ahead of its children, then the attribute nodes. The
    // properties and factories follow as members, after the nodes that use them.
    ~World() {
        plain.clear();
        for (auto& n : geometry)
            n.reset();
        attributeNodes.clear();
    }

    // Labels stand in for addresses, which differ from run to run and would change the hashes.
    std::string name(const qarguinodes::GuiNode* n) const {
        auto found = label.find(n);
        return found == label.end() ? "?" : found->second;
    }
};

// --- criteria ---

// Now and then a criterion is added twice.
struct Query : OwnedQuery {
    void addMaybeTwice(QueryConstraint* c) {
        add(c);
        if (pick(rngForTwice, 20) == 0)
            query.addConstraint(c);
    }
    // A separate engine, so that this decision takes nothing from the case's own sequence of
    // draws.
    Rng rngForTwice{7};
};

QueryConstraint::CriteriaType sheetCriteriaType(Rng& r) {
    const unsigned k = pick(r, 3);
    return k == 0 ? QueryConstraint::COMMON_CRITERIA
                  : (k == 1 ? QueryConstraint::GEOMETRY_CRITERIA : QueryConstraint::ATTRIBUTE_CRITERIA);
}

// The object type has to fit the criteria type: a geometry kind, an attribute type, or 0 for
// common criteria, where nothing is drawn.
unsigned objectTypeFor(Rng& r, QueryConstraint::CriteriaType type) {
    if (type == QueryConstraint::GEOMETRY_CRITERIA)
        return pickOf(r, kKinds);
    if (type == QueryConstraint::ATTRIBUTE_CRITERIA)
        return pickOf(r, kAttributeTypes);
    return 0;
}

// Draws one of eleven numbers; name and hide take two each and so come up twice as often as the
// others. The result is a new object that the caller must hand to a Query.
QueryConstraint* randomCriterion(Rng& r) {
    switch (pick(r, 11)) {
    case 0:
    case 1: {
        auto* c = new StringQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                            new qardata::Value<std::string>("name", 1, 128, "UNSEEN_STRING"), 0);
        // In 8 of 100 cases no value is set and the criterion goes into the query as constructed.
        if (chance(r, 92))
            c->setValue(randomText(r));
        c->setPartialMatch(chance(r, 60));
        c->setCaseSensitive(chance(r, 40));
        return c;
    }
    case 2: {
        auto* c = new EnumQueryConstraint(QueryConstraint::COMMON_CRITERIA, new qardata::GeomTypeEnum(true), 0);
        c->setValue(FindGeomTypeInterface::getGeomTypeEnumValue(pickOf(r, kKinds)));
        c->setIsPositive(chance(r, 70));
        return c;
    }
    case 3: {
        auto* c = new DoubleQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                            new qardata::NumericValue<double>("power", 4, 1, 0.0, nullptr), 0);
        c->setValue(pickOf(r, kValues));
        // The draw of 0 to 5 is cast straight to the enum, so operators are chosen by number;
        // renumbering the enum changes the recorded cases.
        c->setComparisonOperatorType(static_cast<ComparisonOperatorList::ComparisonOperatorType>(pick(r, 6)));
        return c;
    }
    case 4: {
        // No sheet made by sheetFrom holds this property, unlike those of the cases that follow.
        auto* c = new BoolQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                          new qardata::Value<bool>("deKeypointed", 2, 4, false), 0);
        c->setValue(chance(r, 50));
        return c;
    }
    case 5:
    case 6: {
        const auto type = sheetCriteriaType(r);
        auto* c = new BoolQueryConstraint(type, new qardata::Value<bool>("hide", 2, 132, false), objectTypeFor(r, type));
        c->setValue(chance(r, 50));
        return c;
    }
    case 7: {
        const auto type = sheetCriteriaType(r);
        auto* c = new IntegerQueryConstraint(type, new qardata::NumericValue<int>("count", 3, 300, 0, nullptr),
                                             objectTypeFor(r, type));
        c->setValue(static_cast<int>(pick(r, 5)) - 1);
        c->setComparisonOperatorType(static_cast<ComparisonOperatorList::ComparisonOperatorType>(pick(r, 6)));
        return c;
    }
    case 8: {
        const auto type = sheetCriteriaType(r);
        auto* c = new StringQueryConstraint(type, new qardata::Value<std::string>("label", 1, 400, ""),
                                            objectTypeFor(r, type));
        c->setValue(randomText(r));
        c->setPartialMatch(chance(r, 50));
        c->setCaseSensitive(chance(r, 50));
        return c;
    }
    case 9: {
        const auto type = sheetCriteriaType(r);
        auto* e = new qardata::GeomTypeEnum(true);
        e->setId(310);
        auto* c = new EnumQueryConstraint(type, e, objectTypeFor(r, type));
        c->setValue(pick(r, 6));
        c->setIsPositive(chance(r, 60));
        return c;
    }
    // Reached for the draw 10 only.
    default: {
        auto* e = new qardata::AttTypeEnum(true);
        e->setId(3);
        auto* c = new EnumQueryConstraint(QueryConstraint::COMMON_CRITERIA, e, 0);
        c->setValue(FindAttTypeInterface::getAttTypeEnumValue(pickOf(r, kAttributeTypes)));
        c->setIsPositive(chance(r, 70));
        return c;
    }
    }
}

void randomQuery(Rng& r, Query& q) {
    q.query.setLogicalOperator(chance(r, 50) ? FindQuery::AND : FindQuery::OR);
    // The count is drawn once, at the start of the loop, and may be 0, so a query without criteria
    // is among the cases.
    for (unsigned n = pick(r, 5); n > 0; --n)
        q.addMaybeTwice(randomCriterion(r));
}

// --- the transcript ---

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    // The bytes are read as unsigned because a signed char such as 0xE9 would be sign-extended and
    // flip the upper bits of h, making the hash depend on the platform. Overflow in the
    // multiplication wraps, as defined for unsigned types. The stored hashes depend on both
    // constants.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

class Transcript {
public:
    Transcript(World& w, StateRecorder& states) : world(w), recorder(states) {}

    // Everything the host saw since the last snapshot; then forgotten.
    std::string snapshot(const std::string& step) {
        // The spacing and the order of the sections go into the hash as well, so any change of
        // format here calls for recording the results again.
        std::ostringstream out;
        out << step << '\n';
        GeometryManager& g = world.model.geometry;
        AttributeManager& a = world.model.attributes;
        out << "glog";
        for (const std::string& s : g.log)
            out << ' ' << s;
        out << "\ngsel" << list(g.selected) << "\nexpanded" << list(g.expanded) << "\nleaves" << list(g.leafResults)
            << "\nghidden" << hidden(g.hiddenCalls) << "\nbuilt " << (g.builds > 0) << "\nalog";
        for (const std::string& s : a.log)
            out << ' ' << s;
        out << "\nasel" << list(a.selected) << "\nahidden" << hidden(a.hiddenCalls) << "\nstates";
        // A state reads as its result count and two flags: "3-n" stands for three results with
        // cycling possible to the next but not to the previous.
        for (const FindState& s : recorder.states)
            out << ' ' << s.getResultsCount() << (s.getIsCycleEnabled(CYCLE_PREVIOUS) ? 'p' : '-')
                << (s.getIsCycleEnabled(CYCLE_NEXT) ? 'n' : '-');
        out << "\nsheets";
        // Counts stand in creation order, geometry before the bar and attributes after it, so "1 0
        // | 2" means g0 was asked once, g1 not at all and a0 twice.
        for (const auto& n : world.geometry) {
            out << ' ' << n->sheetRequests;
            n->sheetRequests = 0;
        }
        out << " |";
        for (const auto& n : world.attributeNodes) {
            out << ' ' << n->sheetRequests;
            n->sheetRequests = 0;
        }
        out << '\n';
        // Forgetting what was written keeps each step's text to that step alone.
        g.log.clear();
        g.selected.clear();
        g.expanded.clear();
        g.leafResults.clear();
        g.hiddenCalls.clear();
        g.builds = 0;
        a.log.clear();
        a.selected.clear();
        a.hiddenCalls.clear();
        recorder.states.clear();
        return out.str();
    }

private:
    // A template because the host's collections need not share one container type. A null entry is
    // written as "-", apart from the "?" of an unlabelled node.
    template <typename Nodes>
    std::string list(const Nodes& nodes) const {
        std::string s;
        for (const GuiInterface* n : nodes)
            s += ' ' + (n ? world.name(n) : std::string("-"));
        return s;
    }
    std::string hidden(const std::vector<std::pair<GuiInterface*, bool>>& calls) const {
        std::string s;
        for (const auto& c : calls)
            s += ' ' + world.name(c.first) + (c.second ? '+' : '-');
        return s;
    }

    World& world;
    StateRecorder& recorder;
};

// Mixes both sorts of node whatever the last find looked for, and can add a null and a repeat of
// the first entry. The repeat is itself null when the null is all the list holds.
std::list<GuiInterface*> randomNodes(Rng& r, World& w) {
    std::list<GuiInterface*> out;
    for (const auto& n : w.geometry)
        if (chance(r, 15))
            out.push_back(n.get());
    for (const auto& n : w.attributeNodes)
        if (chance(r, 25))
            out.push_back(n.get());
    if (chance(r, 10))
        out.push_back(nullptr);
    if (!out.empty() && chance(r, 20))
        out.push_back(out.front());
    return out;
}

FindAction randomAction(Rng& r) {
    FindAction action;
    action.setFindGeometryOrAttributes(chance(r, 75) ? FIND_GEOMETRY : FIND_ATTRIBUTES);
    action.setFindSelectMode(chance(r, 50) ? SELECT_ALL : SELECT_ONE);
    action.setFilterEnabled(chance(r, 50));
    return action;
}

// One case: a world, a find and a few steps after it; the transcript of
// each step.
std::vector<std::string> runCase(std::uint32_t seed) {
    // World, queries, actions and steps draw from this one engine, so a draw added, dropped or
    // moved shifts all later ones. No draw depends on what the manager answers, so the number of
    // steps follows from the seed alone.
    Rng r(seed);
    const unsigned sizes[] = {1, 2, 5, 12, 40, 120, 400};
    // Gives 1 to 409 geometry nodes.
    World world(r, static_cast<int>(pickOf(r, sizes) + pick(r, 10)));
    GuiCommonFindInterfaceManager manager(&world.model);
    StateRecorder recorder;
    manager.setGuiCommonFindNotifierInterface(&recorder);
    Transcript transcript(world, recorder);
    std::vector<std::string> steps;

    // Queries of earlier finds stay alive until the case ends, and the unique_ptr keeps each at
    // its address when the vector grows.
    std::vector<std::unique_ptr<Query>> queries;
    queries.push_back(std::make_unique<Query>());
    randomQuery(r, *queries.back());
    manager.find(queries.back()->query, randomAction(r));
    steps.push_back(transcript.snapshot("find"));
    for (unsigned n = pick(r, 6); n > 0; --n) {
        switch (pick(r, 6)) {
        case 0:
        case 1: {
            const CycleSelectDirection d = chance(r, 70) ? CYCLE_NEXT : CYCLE_PREVIOUS;
            // The answer goes into the step's title and so into the hash.
            const bool moved = manager.cycleSelect(d);
            steps.push_back(transcript.snapshot(std::string("cycle ") + (d == CYCLE_NEXT ? "next " : "previous ") +
                                                (moved ? "moved" : "refused")));
            break;
        }
        case 2:
            // The nodes are only reported as deleted; the World still owns them, and a later step
            // may name them again.
            manager.deleteNodes(randomNodes(r, world));
            steps.push_back(transcript.snapshot("delete"));
            break;
        case 3:
            // The argument is evaluated before snapshot runs, so the host calls made by
            // removeFilter belong to this step.
            steps.push_back(transcript.snapshot(manager.removeFilter() ? "unfilter on" : "unfilter off"));
            break;
        case 4:
            manager.applyFilter(randomNodes(r, world));
            steps.push_back(transcript.snapshot("filter"));
            break;
        default:
            queries.push_back(std::make_unique<Query>());
            randomQuery(r, *queries.back());
            manager.find(queries.back()->query, randomAction(r));
            steps.push_back(transcript.snapshot("find again"));
            break;
        }
    }
    return steps;
}

// Stored results cover exactly these seeds; another count means recording again.
constexpr std::uint32_t kCases = 1000;

// Seed and step are written before std::hex takes effect and stay decimal: the first step of seed
// 12 begins with "12.0".
std::string resultLine(std::uint32_t seed, std::size_t step, const std::string& text) {
    std::ostringstream out;
    out << seed << '.' << step << ' ' << std::hex << fnv1a(text);
    return out.str();
}

TEST(FindResults, AgreeWithTheRecordedResults) {
    // Set ahead of both branches, so that recording and checking run under the same setting.
    qarcoreinterface::testing::setCalvane(true);
    const char* write = std::getenv("QARCORE_FIND_RESULTS_WRITE");
    if (write && *write) {
        std::ofstream hashes(write, std::ios::binary);
        std::ofstream texts(std::string(write) + ".transcripts", std::ios::binary);
        for (std::uint32_t seed = 1; seed <= kCases; ++seed) {
            const std::vector<std::string> steps = runCase(seed);
            for (std::size_t i = 0; i < steps.size(); ++i) {
                hashes << resultLine(seed, i, steps[i]) << '\n';
                texts << "== " << seed << '.' << i << '\n' << steps[i];
            }
        }
        // Comes before GTEST_SKIP, which returns from the test.
        qarcoreinterface::testing::resetFindFirstUseState();
        GTEST_SKIP() << "results written to " << write;
    }

    std::ifstream stored(std::string(QARCORE_TEST_SOURCE_DIR) + "/find_results.txt", std::ios::binary);
    ASSERT_TRUE(stored.good()) << "the recorded results are missing";
    std::vector<std::string> expected;
    for (std::string line; std::getline(stored, line);)
        if (!line.empty())
            expected.push_back(line);
    // Lines are matched by position across all cases, so next runs on from one seed to the
    // following.
    std::size_t next = 0;
    int mismatches = 0;
    for (std::uint32_t seed = 1; seed <= kCases; ++seed) {
        const std::vector<std::string> steps = runCase(seed);
        for (std::size_t i = 0; i < steps.size(); ++i, ++next) {
            const std::string line = resultLine(seed, i, steps[i]);
            // Guards the indexing below; it stops the test when there are more steps than stored
            // lines.
            ASSERT_LT(next, expected.size()) << "more steps than recorded at " << line;
            // The && increments the counter for mismatches only. All are counted, but just the
            // first three print their transcript.
            if (line != expected[next] && ++mismatches <= 3)
                ADD_FAILURE() << "recorded " << expected[next] << ", now " << line << ":\n" << steps[i];
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Catches stored lines left over at the end, which the loop alone would not notice.
    EXPECT_EQ(next, expected.size());
    qarcoreinterface::testing::resetFindFirstUseState();
}

} // namespace
